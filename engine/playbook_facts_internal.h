// What the play calls read of the two teams' playbooks that stays fixed while a game is played,
// worked out once per game (playbook_facts.cpp).
#pragma once

#include "engine/engine.h"
#include "engine/playbooks.h"

typedef struct OFFENSIVE_PLAY_FACTS {
    int bDrawable;     // named, and not the fixed kneel-down, punt or field goal
    int nClass;        // Get_Offensive_Play_Class of its type
    int nFormation;    // the formation's low byte, signed
    int nPrimarySpot;  // Get_Offensive_Play_Primary_Player
    int bHailMary;
    int nYardage;  // Get_Play_Yardage; worked out only for drawable runs, draws and passes
} OFFENSIVE_PLAY_FACTS;

typedef struct DEFENSIVE_PLAY_FACTS {
    int nFormation;
} DEFENSIVE_PLAY_FACTS;

// What the matchups read of an offensive play: whether it is a pass or a run, a pass's primary
// route depth and quickness, a run's type and hole; each worked out whatever the play's kind.
typedef struct OFFENCE_FACTS {
    int bPass;
    int bRun;
    int nDepth;
    int bQuick;
    int nType;  // -1 beyond the playbook
    int nHole;
} OFFENCE_FACTS;

void Find_Matchup_Facts(int nTeam, int nPlay, OFFENCE_FACTS* pOut);  // play_matchups.cpp

// The drawable plays of the classes the calls ask for (runs, draws, passes), in playbook order.
enum { CLASS_LIST_RUNS, CLASS_LIST_DRAWS, CLASS_LIST_PASSES, CLASS_LISTS };

typedef struct PLAYBOOK_FACTS {
    uint64_t
        uSerial;  // new at every working out, so what is kept from the facts can tell them apart
    int bInUse;   // the team has playbooks
    OFFENSIVE_PLAY_FACTS aOffence[OFFENSIVE_PLAY_COUNT];
    DEFENSIVE_PLAY_FACTS aDefence[DEFENSIVE_PLAY_COUNT];
    uint32_t uDoubleTeams;  // bit p for defensive play p with a double team (Has_Double_Team_Role)
    int anClassCounts[CLASS_LISTS];
    int8_t aanClassPlays[CLASS_LISTS][OFFENSIVE_PLAY_COUNT];
    OFFENCE_FACTS aMatchups[OFFENSIVE_PLAY_COUNT];  // Find_Matchup_Facts
} PLAYBOOK_FACTS;

// The facts of one of the open game's two teams, worked out on first use; NULL for another team
// or while no game is open.
const PLAYBOOK_FACTS* Get_Open_Game_Facts(int nTeam);

// Of a table kept for each of the open game's two teams' facts (its member uFacts holds their
// serial, 0 for none): the one kept for uFacts, else the older one, emptied by Empty and given to
// uFacts. Serials only grow, so the older one belongs to facts no longer in use.
template <typename KEPT, typename EMPTY>
KEPT* Find_Kept_For_Facts(KEPT (&aKept)[2], uint64_t uFacts, EMPTY Empty) {
    for (KEPT& kept : aKept) {
        if (kept.uFacts == uFacts)
            return &kept;
    }
    KEPT* pOut = aKept[0].uFacts < aKept[1].uFacts ? &aKept[0] : &aKept[1];
    pOut->uFacts = uFacts;
    Empty(pOut);
    return pOut;
}

// The list of a class's plays, or -1 for a class without one.
int Get_Class_List(int nClass);

// Begin_Game opens the facts for its game and closes them when it returns, so a playbook edited
// between games, or while a stopped game waits, is read anew.
void Open_Playbook_Facts(const GAME* pGame);
void Close_Playbook_Facts(void);

// The team's facts: kept for the open game's teams, else worked out into *pScratch.
const PLAYBOOK_FACTS* Get_Playbook_Facts(const GAME* pGame, int nTeam, PLAYBOOK_FACTS* pScratch);
