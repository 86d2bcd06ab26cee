// The college draft pool: rosters 38, 39 and 40 filled with new prospects at the end of a
// season, graded so that the class spreads from stars to backups.
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel_internal.h"

#define POOL_TEAM_COUNT_BASE 32
#define POOL_PROGRESS_STEPS 100
#define POOL_PROGRESS_EVERY 4
#define POOL_PROGRESS_WHOLE 400
#define SORT_BY_PROJECTED_RATING 3
#define SORT_BY_POTENTIAL 4
#define NAMED_PROSPECTS_FIRST 1
#define GRADE_TOP_OVERALL 82
#define GRADE_TOP_POTENTIAL 93
#define GRADE_RANGE 22
#define YOUNGEST_PROSPECT_AGE 17
#define TABLE_TOP_OVERALL 80
#define TABLE_BONUS_ROWS 3

// Turns a pool place into a table overall: the place counts slots across the pool rosters, and
// every ten places cost one point from 80, while the first three places get a bonus of (4 - place)
// / 2. For example, place 0 gives 82, places 1 and 2 give 81, place 3 gives 80 and place 25 gives
// 78.
int Get_Prospect_Table_Overall(int nTeam, int nSlot) {
    int nIndex = (nTeam - FIRST_DRAFT_POOL_TEAM) * PLAYERS_PER_TEAM + nSlot;
    int nOverall = TABLE_TOP_OVERALL - nIndex / 10;
    if (nIndex < TABLE_BONUS_ROWS)
        nOverall += (4 - nIndex) / 2;
    return nOverall;
}

// Puts one generated prospect in the first pool roster that has a free slot. It returns 0, adding
// nothing, when every pool roster is full.
int Add_Draft_Prospect(void) {
    for (int nTeam = FIRST_DRAFT_POOL_TEAM; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
        int nSlot = Find_Free_Player_Slot(nTeam);
        if (nSlot < PLAYERS_PER_TEAM) {
            Fabricate_Position_Player(nTeam, nSlot, Choose_Prospect_Position(), 1);
            return 1;
        }
    }
    return 0;
}

// Tops the pool up to the league's share of DRAFT_POOL_SIZE, rounded to the nearest whole prospect
// per 32 teams, so 32 active teams ask for exactly DRAFT_POOL_SIZE. The players already in the
// pool are subtracted from the target, and a zero or negative target adds nobody.
void Fill_Draft_Pool(void) {
    int nTeams = Count_Active_Teams();
    int nShare = (nTeams * DRAFT_POOL_SIZE + POOL_TEAM_COUNT_BASE / 2) / POOL_TEAM_COUNT_BASE;
    int nTarget = Min_Int(nShare, DRAFT_POOL_SIZE);
    nTarget -= Count_Draft_Pool_Players();
    Load_Draft_Talent();
    Open_Progress_Window("Setting Up College Draft...", POOL_PROGRESS_STEPS);
    for (int n = 0; n < nTarget; n++) {
        Add_Draft_Prospect();
        if (n % POOL_PROGRESS_EVERY == POOL_PROGRESS_EVERY - 1)
            Step_Progress_Window(1);
    }
    // Tops the bar up to its 100 steps: a target of 240 takes 60 steps in the loop and 40 here.
    Step_Progress_Window((POOL_PROGRESS_WHOLE - nTarget) / POOL_PROGRESS_EVERY);
    Close_Progress_Window();
}

// Sets a value down the pool in its present order: the first gets nTop, the last nearly
// nTop - 22.
static void Grade_Pool_In_Order(int nTop, int bPotential) {
    int nCount = Count_Draft_Pool_Players();
    for (int n = 0; n < nCount; n++) {
        int nTeam = NO_TEAM;
        int nSlot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &nTeam, &nSlot);
        // Integer grading down the present order: with 100 players and a top of 82, the first gets
        // 82 and the last 82 - 2178 / 100 = 61. An empty pool skips the loop, so it never divides
        // by zero.
        int nGrade = nTop - GRADE_RANGE * n / nCount;
        if (bPotential)
            Set_Player_Potential_For_Overall(nTeam, nSlot, nGrade);
        else
            Scale_Player_Ratings_To_Overall(nTeam, nSlot, (float)nGrade);
    }
}

// Grades the overall first and the potential second. Each grade uses its own sort, so a player's
// two grades can come from different places in the pool.
void Grade_Draft_Pool(void) {
    Sort_Draft_Pool_Players(NAMED_PROSPECTS_FIRST, SORT_BY_PROJECTED_RATING);
    Grade_Pool_In_Order(GRADE_TOP_OVERALL, 0);
    Sort_Draft_Pool_Players(NAMED_PROSPECTS_FIRST, SORT_BY_POTENTIAL);
    Grade_Pool_In_Order(GRADE_TOP_POTENTIAL, 1);

    for (int nTeam = FIRST_DRAFT_POOL_TEAM; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Age(nTeam, nSlot) <= YOUNGEST_PROSPECT_AGE) {
                Erase_Player_Season_Lines(nTeam, nSlot);
                Clear_Player(nTeam, nSlot);
            }
        }
        // Closes the gaps left by the removed young players.
        Compact_Team_Roster(nTeam);
    }
}

// Wipes every slot of the pool rosters, used or not, together with its season lines.
void Clear_Draft_Pool(void) {
    for (int nTeam = FIRST_DRAFT_POOL_TEAM; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            Erase_Player_Season_Lines(nTeam, nSlot);
            Clear_Player(nTeam, nSlot);
        }
    }
}
