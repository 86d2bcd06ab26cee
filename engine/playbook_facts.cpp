// The playbook facts of the open game's two teams, opened on first use: a league team's facts are
// kept from game to game while its playbooks stand, and take a new serial in every game.
#include "database/players.h"
#include "database/teams.h"
#include "engine/engine_internal.h"
#include "engine/playbook_facts_internal.h"

#include <string.h>
#include <strings.h>

static const GAME* s_pGame = NULL;
static int s_anKeptTeams[2] = {NO_TEAM, NO_TEAM};
static PLAYBOOK_FACTS* s_apOpen[2];  // the open game's facts by s_anKeptTeams
static PLAYBOOK_FACTS s_aUnkept[2];  // for teams that keep none

// A team's facts and the version of the playbooks they were worked out from; they stand while the
// version and whether the team has playbooks (the facts' bInUse) stay.
typedef struct KEPT_TEAM_FACTS {
    int bKept;
    uint64_t uPlaybooksVersion;  // Get_Team_Playbooks_Version
    PLAYBOOK_FACTS facts;
} KEPT_TEAM_FACTS;

static KEPT_TEAM_FACTS s_aByTeam[TOTAL_NUMBER_OF_TEAMS];

static void Forget_Kept_Facts(void) {
    s_anKeptTeams[0] = s_anKeptTeams[1] = NO_TEAM;
}

void Open_Playbook_Facts(const GAME* pGame) {
    s_pGame = pGame;
    Forget_Kept_Facts();
}

void Close_Playbook_Facts(void) {
    s_pGame = NULL;
    Forget_Kept_Facts();
}

static int Is_Fixed_Special_Play(int nPlay) {
    return nPlay == KNEEL_DOWN_PLAY || nPlay == HARD_CODED_PUNT_PLAY ||
           nPlay == HARD_CODED_FIELD_GOAL_PLAY;
}

static void Find_Offensive_Facts(int nTeam, int nPlay, OFFENSIVE_PLAY_FACTS* pOut) {
    const OFFENSIVE_PLAY* pPlay = Get_Offensive_Play(nTeam, nPlay);
    pOut->nClass = Get_Offensive_Play_Class(pPlay->nType);
    pOut->nFormation = (int8_t)(pPlay->nFormation & 0xFF);
    pOut->nPrimarySpot = Get_Offensive_Play_Primary_Player(nTeam, nPlay);
    pOut->bHailMary = strcasecmp(pPlay->szName, "Hail Mary") == 0;
    pOut->bDrawable = pPlay->szName[0] != '\0' && !Is_Fixed_Special_Play(nPlay);
    int bCallable =
        pOut->nClass == CALL_RUN || pOut->nClass == CALL_DRAW || pOut->nClass == CALL_PASS;
    pOut->nYardage = pOut->bDrawable && bCallable ? Get_Play_Yardage(nTeam, nPlay) : 0;
}

int Get_Class_List(int nClass) {
    switch (nClass) {
    case CALL_RUN: return CLASS_LIST_RUNS;
    case CALL_DRAW: return CLASS_LIST_DRAWS;
    case CALL_PASS: return CLASS_LIST_PASSES;
    default: return -1;
    }
}

static void List_Class_Plays(PLAYBOOK_FACTS* pFacts) {
    for (int& nCount : pFacts->anClassCounts)
        nCount = 0;
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT && pFacts->bInUse; nPlay++) {
        const OFFENSIVE_PLAY_FACTS* pPlay = &pFacts->aOffence[nPlay];
        int nList = Get_Class_List(pPlay->nClass);
        if (pPlay->bDrawable && nList >= 0)
            pFacts->aanClassPlays[nList][pFacts->anClassCounts[nList]++] = (int8_t)nPlay;
    }
}

static uint64_t New_Facts_Serial(void) {
    static uint64_t s_uLastSerial = 0;
    return ++s_uLastSerial;
}

// Everything but the serial; what no play fills reads 0, so that two work-outs compare whole.
static void Work_Out_Playbook_Facts(int nTeam, PLAYBOOK_FACTS* pOut) {
    memset(pOut, 0, sizeof *pOut);
    pOut->bInUse = Get_Team_Offensive_Playbook(nTeam) != NULL;
    for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT; nPlay++) {
        Find_Offensive_Facts(nTeam, nPlay, &pOut->aOffence[nPlay]);
        Find_Matchup_Facts(nTeam, nPlay, &pOut->aMatchups[nPlay]);
    }
    static_assert(DEFENSIVE_PLAY_COUNT <= 32, "a bit for each defensive play");
    for (int nPlay = 0; nPlay < DEFENSIVE_PLAY_COUNT; nPlay++) {
        pOut->aDefence[nPlay].nFormation = Get_Defensive_Play_Formation(nTeam, nPlay);
        pOut->uDoubleTeams |= (uint32_t)(Has_Double_Team_Role(nTeam, nPlay) != 0) << nPlay;
    }
    List_Class_Plays(pOut);
}

static void Find_Playbook_Facts(int nTeam, PLAYBOOK_FACTS* pOut) {
    Work_Out_Playbook_Facts(nTeam, pOut);
    pOut->uSerial = New_Facts_Serial();
}

static int Do_Kept_Facts_Stand(int nTeam, const KEPT_TEAM_FACTS* pKept) {
    return pKept->bKept && pKept->uPlaybooksVersion == Get_Team_Playbooks_Version(nTeam) &&
           pKept->facts.bInUse == (Get_Team_Offensive_Playbook(nTeam) != NULL);
}

static int Keeps_Facts(int nTeam) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS && Are_Derived_Caches_On();
}

// The team's facts for the open game, into the unkept place n where the team keeps none. Twice a
// game: kept out of line, so that the lookup that calls it saves no registers.
[[gnu::noinline]] static PLAYBOOK_FACTS* Open_Team_Facts(int nTeam, int n) {
    if (!Keeps_Facts(nTeam)) {
        Find_Playbook_Facts(nTeam, &s_aUnkept[n]);
        return &s_aUnkept[n];
    }
    KEPT_TEAM_FACTS* pKept = &s_aByTeam[nTeam];
    if (!Do_Kept_Facts_Stand(nTeam, pKept)) {
        Work_Out_Playbook_Facts(nTeam, &pKept->facts);
        pKept->bKept = 1;
        pKept->uPlaybooksVersion = Get_Team_Playbooks_Version(nTeam);
    }
    pKept->facts.uSerial = New_Facts_Serial();
    return &pKept->facts;
}

const PLAYBOOK_FACTS* Get_Playbook_Facts(const GAME* pGame, int nTeam, PLAYBOOK_FACTS* pScratch) {
    if ((pGame != s_pGame) | (pGame == NULL)) {
        Find_Playbook_Facts(nTeam, pScratch);
        return pScratch;
    }
    int n = s_anKeptTeams[1] == nTeam;  // the teams alternate: a select, not a branch
    if (s_anKeptTeams[n] == nTeam && nTeam != NO_TEAM)
        return s_apOpen[n];
    n = s_anKeptTeams[0] == NO_TEAM ? 0 : 1;
    s_apOpen[n] = Open_Team_Facts(nTeam, n);
    s_anKeptTeams[n] = nTeam;
    return s_apOpen[n];
}

int Are_Kept_Playbook_Facts_Current(void) {
    static PLAYBOOK_FACTS s_fresh;
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        const KEPT_TEAM_FACTS* pKept = &s_aByTeam[nTeam];
        if (!Do_Kept_Facts_Stand(nTeam, pKept))
            continue;  // worked out again on the team's next game
        Work_Out_Playbook_Facts(nTeam, &s_fresh);
        s_fresh.uSerial = pKept->facts.uSerial;
        if (memcmp(&s_fresh, &pKept->facts, sizeof s_fresh) != 0)
            return 0;
    }
    return 1;
}

const PLAYBOOK_FACTS* Get_Open_Game_Facts(int nTeam) {
    if (s_pGame == NULL || nTeam == NO_TEAM ||
        (nTeam != s_pGame->anTeams[0] && nTeam != s_pGame->anTeams[1]))
        return NULL;
    return Get_Playbook_Facts(s_pGame, nTeam, NULL);
}
