// The check of the tables kept beside the league: each one worked out anew from the league and
// compared with what is kept. The tests run it at the end of every case and after every game of
// the engine's and the season's programs, the program after every game and league action when
// VANTO_CHECK_KEPT_TABLES is set, so a write that forgot to note itself is named where it ran.
#include <string.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/games.h"
#include "database/players.h"
#include "personnel/personnel.h"
#include "engine/engine_internal.h"

typedef struct KEPT_TABLE {
    const char* szName;
    int (*pfnIsCurrent)(void);
} KEPT_TABLE;

// In the order the work-outs read each other: a table is worked out from those checked before it
// (the roster index and the composite ratings under all the others).
static const KEPT_TABLE kKeptTables[] = {
    {"roster index", Are_Kept_Roster_Indexes_Current},
    {"composite ratings", Are_Kept_Composite_Ratings_Current},
    {"position ratings", Are_Kept_Position_Ratings_Current},
    {"potentials", Are_Kept_Potentials_Current},
    {"worths", Are_Kept_Worths_Current},
    {"team needs", Are_Kept_Team_Needs_Current},
    {"team payrolls", Are_Kept_Team_Payrolls_Current},
    {"league position lists", Are_Kept_League_Position_Lists_Current},
    {"unit ratings", Are_Kept_Unit_Ratings_Current},
    {"overall values", Are_Kept_Overall_Values_Current},
    {"depth-chart scores", Are_Kept_Depth_Chart_Scores_Current},
    {"depth-chart answers and spare orders", Are_Kept_Position_Answers_Current},
    {"lineup players", Are_Kept_Lineup_Players_Current},
    {"unit strengths", Are_Kept_Unit_Strengths_Current},
    {"event estimates", Are_Kept_Event_Estimates_Current},
    {"run-chance lineup weights", Are_Kept_Lineup_Weights_Current},
    {"receiver pairs", Are_Kept_Receiver_Pairs_Current},
    {"playbook facts", Are_Kept_Playbook_Facts_Current},
    {"matchup rows", Are_Kept_Matchup_Rows_Current},
    {"summary names", Are_Kept_Summary_Names_Current},
};

// A work-out of a kept value draws and writes nothing (else it would not have been kept); one
// that does is named as the table that differs, and the generator is put back either way. With
// the caches off nothing kept is answered, so nothing is checked.
const char* Check_Kept_Tables(void) {
    if (!Are_Derived_Caches_On())
        return "";
    static uint32_t s_auState[MT_STATE_WORDS];
    memcpy(s_auState, gMtState, sizeof s_auState);
    int nIndex = gMtIndex;
    const char* szStale = "";
    for (const KEPT_TABLE& table : kKeptTables) {
        uint64_t uDraws = Count_Random_Draws();
        uint64_t uVersion = Get_League_Players_Version();
        if (!table.pfnIsCurrent() || Count_Random_Draws() != uDraws ||
            Get_League_Players_Version() != uVersion) {
            szStale = table.szName;
            break;
        }
    }
    Set_Random_State_At(s_auState, nIndex);
    return szStale;
}

void Report_Stale_Kept_Tables_After_Game(GAME* pGame) {
    const char* szStale = Check_Kept_Tables();
    if (szStale[0] != '\0')
        Report_Error("after the game of teams %d at %d the kept %s differ from the league",
                     pGame->anTeams[VISITOR_SIDE], pGame->anTeams[HOME_SIDE], szStale);
}
