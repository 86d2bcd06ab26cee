// The teams' weekly schedule rows: checked field access, the queries built on the opponent code,
// clearing games, and the calendar's play-by-play flag, which only the home team's row keeps.
//
// Opponent code: 0 no game, visitor + 1 in the home team's row, -1 - home in the visitor's row.
#include <stdlib.h>

#include "core/core.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/database_internal.h"

// Only teams 0..TOTAL_NUMBER_OF_TEAMS - 1 have schedule rows.
static int Is_Schedule_Team(int nTeam) {
    return nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS;
}

static int Is_Schedule_Week(int nWeek) {
    return nWeek >= 0 && nWeek < SCHEDULE_WEEKS;
}

// Every bad input yields 0, which for SCHEDULE_OPPONENT also means no game; a bad team or week is
// logged, a bad field is not.
int Get_Team_Schedule_Stat(int nTeam, int nWeek, int nField) {
    if (!Is_Schedule_Team(nTeam)) {
        Log_Debug_Line("Invalid nTeam in Get_Team_Schedule_Stat(%d,%d,%d)", nTeam, nWeek, nField);
        return 0;
    }
    if (!Is_Schedule_Week(nWeek)) {
        Log_Debug_Line("Invalid nWeek in Get_Team_Schedule_Stat(%d,%d,%d)", nTeam, nWeek, nField);
        return 0;
    }
    if (nField < 0 || nField >= SCHEDULE_FIELDS)
        return 0;
    return gTeams[nTeam].aanSchedule[nWeek][nField];
}

// Writes go through Edit_Team_Record with EDIT_TEAM_UNKEPT; an out-of-range field is dropped
// without a log line.
void Set_Team_Schedule_Stat(int nTeam, int nWeek, int nField, int nValue) {
    if (!Is_Schedule_Team(nTeam)) {
        Log_Debug_Line("Invalid nTeam in Set_Team_Schedule_Stat(%d,%d,%d)", nTeam, nWeek, nField);
        return;
    }
    if (!Is_Schedule_Week(nWeek)) {
        Log_Debug_Line("Invalid nWeek in Set_Team_Schedule_Stat(%d,%d,%d,%d)", nTeam, nWeek, nField,
                       nValue);
        return;
    }
    if (nField >= 0 && nField < SCHEDULE_FIELDS)
        Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aanSchedule[nWeek][nField] = nValue;
}

// The opponent code of a week, 0 outside weeks 0..21 or teams 0..40.
static int Get_Opponent_Code(int nTeam, int nWeek) {
    if (!Is_Schedule_Team(nTeam) || !Is_Schedule_Week(nWeek))
        return 0;
    return gTeams[nTeam].aanSchedule[nWeek][SCHEDULE_OPPONENT];
}

// 1 for home, 2 for away, 0 for no game: a home row holding 4 (visitor 3) gives 1, a visitor row
// holding -3 (home 2) gives 2.
int Get_Team_Home_Away(int nTeam, int nWeek) {
    if (!Is_Schedule_Week(nWeek))
        return 0;
    int nCode = Get_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT);
    if (nCode > 0)
        return 1;
    return nCode < 0 ? 2 : 0;
}

// Both signs decode to the other team: code 5 gives team 4, code -3 gives abs(-3) - 1 = team 2. A
// negative week passes the first test but reads 0 from Get_Team_Schedule_Stat, so it also gives
// NO_TEAM.
int Get_Team_Opponent(int nTeam, int nWeek) {
    if (nWeek >= SCHEDULE_WEEKS)
        return NO_TEAM;
    int nCode = Get_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT);
    return nCode == 0 ? NO_TEAM : abs(nCode) - 1;
}

// ---- counts over the regular weeks --------------------------------------------------------------

// Weeks 0..nWeeks - 1 whose opponent code passes the test against nValue.
static int Count_Weeks(int nTeam, int nWeeks, int (*pTest)(int nCode, int nValue), int nValue) {
    int nCount = 0;
    // The loop is capped at SCHEDULE_WEEKS even when nWeeks is larger; a team or week out of range
    // gives code 0.
    for (int nWeek = 0; nWeek < nWeeks && nWeek < SCHEDULE_WEEKS; nWeek++)
        nCount += pTest(Get_Opponent_Code(nTeam, nWeek), nValue);
    return nCount;
}

// The tests share one signature so that Count_Weeks can take any of them; only Is_Code uses
// nValue.
static int Is_Home_Code(int nCode, int nValue) {
    (void)nValue;
    return nCode > 0;
}

static int Is_Away_Code(int nCode, int nValue) {
    (void)nValue;
    return nCode < 0;
}

static int Is_Any_Game_Code(int nCode, int nValue) {
    (void)nValue;
    return nCode != 0;
}

static int Is_Code(int nCode, int nValue) {
    return nCode == nValue;
}

// Only the first REGULAR_SCHEDULE_WEEKS weeks are counted.
int Count_Team_Home_Games(int nTeam) {
    return Count_Weeks(nTeam, REGULAR_SCHEDULE_WEEKS, Is_Home_Code, 0);
}

int Count_Team_Away_Games(int nTeam) {
    return Count_Weeks(nTeam, REGULAR_SCHEDULE_WEEKS, Is_Away_Code, 0);
}

int Count_Team_Home_Games_Against(int nTeam, int nOther) {
    // The home row stores visitor + 1, so hosting team 3 is counted as code 4.
    return Count_Weeks(nTeam, REGULAR_SCHEDULE_WEEKS, Is_Code, nOther + 1);
}

int Count_Team_Away_Games_At(int nTeam, int nOther) {
    // The visitor row stores -1 - home, so playing at team 3 is counted as code -4.
    return Count_Weeks(nTeam, REGULAR_SCHEDULE_WEEKS, Is_Code, -1 - nOther);
}

int Count_Team_Games_Against(int nTeam, int nOther) {
    return Count_Team_Home_Games_Against(nTeam, nOther) + Count_Team_Away_Games_At(nTeam, nOther);
}

int Count_Team_Weeks_With_Game(int nTeam, int nWeeks) {
    return Count_Weeks(nTeam, nWeeks, Is_Any_Game_Code, 0);
}

// ---- games of a week ----------------------------------------------------------------------------

int Game_Scheduled_Today(int nTeam, int nWeek) {
    // The team bound here is LEAGUE_TEAM_COUNT, not TOTAL_NUMBER_OF_TEAMS, and failures go to
    // Report_Error rather than the debug log.
    if (nTeam < 0 || nTeam >= LEAGUE_TEAM_COUNT) {
        Report_Error("Invalid nTeam in Game_Scheduled_Today(%d,%d)", nTeam, nWeek);
        return 0;
    }
    if (!Is_Schedule_Week(nWeek)) {
        Report_Error("Invalid date in Game_Scheduled_Today(%d,%d)", nTeam, nWeek);
        return 0;
    }
    return Get_Opponent_Code(nTeam, nWeek) != 0;
}

static int Is_Schedulable_Team(int nTeam) {
    // FREE_AGENT_TEAM itself is included.
    return nTeam >= 0 && nTeam <= FREE_AGENT_TEAM;
}

// Zeroes only the opponent field of both rows; the other fields stay. It does not check that the
// two teams actually meet that week.
int Clear_Scheduled_Game(int nTeamA, int nTeamB, int nWeek) {
    if (!Is_Schedulable_Team(nTeamA) || !Is_Schedulable_Team(nTeamB)) {
        Report_Error("nTeam out of bounds in Clear_Scheduled_Game(%d,%d,%d)", nTeamA, nTeamB,
                     nWeek);
        return 0;
    }
    if (!Is_Schedule_Week(nWeek)) {
        Report_Error("Invalid date in Clear_Scheduled_Game(%d,%d,%d)", nTeamA, nTeamB, nWeek);
        return 0;
    }
    Edit_Team_Record(nTeamA, EDIT_TEAM_UNKEPT)->aanSchedule[nWeek][SCHEDULE_OPPONENT] = 0;
    Edit_Team_Record(nTeamB, EDIT_TEAM_UNKEPT)->aanSchedule[nWeek][SCHEDULE_OPPONENT] = 0;
    return 1;
}

// Every row becomes (0, 0, 0, -1, 0).
void Clear_Scheduled_Games(int nTeam) {
    if (!Is_Schedulable_Team(nTeam)) {
        Report_Error("nTeam out of bounds in Clear_Scheduled_Games(%d,%d,%d)", nTeam, 0,
                     SCHEDULE_WEEKS);
        return;
    }
    for (int nWeek = 0; nWeek < SCHEDULE_WEEKS; nWeek++) {
        int32_t* pRow = Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->aanSchedule[nWeek];
        for (int nField = 0; nField < SCHEDULE_FIELDS; nField++)
            pRow[nField] = 0;
        // The game index is set after the zeroing loop, so it ends as NO_GAME_INDEX and not 0.
        pRow[SCHEDULE_GAME_INDEX] = NO_GAME_INDEX;
    }
}

// ---- the calendar's play-by-play flag ----------------------------------------------------------

int Get_Team_Raw_PBP_Flag(int nTeam, int nWeek) {
    // Reads the team's own row without looking up the home team; a visitor's own row need not
    // match the calendar's flag.
    if (!Is_Valid_Team(nTeam) || !Is_Schedule_Week(nWeek))
        return 0;
    return gTeams[nTeam].aanSchedule[nWeek][SCHEDULE_PLAY_BY_PLAY];
}

// The team whose row keeps the flag of the team's game of the week: the home team; -1 when the
// team has no game that week.
static int Get_PBP_Flag_Holder(int nTeam, int nWeek) {
    // Worked example: a team visiting team 2 holds -3, and -1 - (-3) = 2 is the holder.
    int nCode = Get_Opponent_Code(nTeam, nWeek);
    if (nCode > 0)
        return nTeam;
    return nCode < 0 ? -1 - nCode : -1;
}

int Get_Calendar_PBP_Flag(int nTeam, int nWeek) {
    int nHolder = Get_PBP_Flag_Holder(nTeam, nWeek);
    // The holder's row is used only when the holder is active or is the free agent team.
    if (nHolder >= 0 && (Is_Team_Active(nHolder) || nHolder == FREE_AGENT_TEAM))
        return gTeams[nHolder].aanSchedule[nWeek][SCHEDULE_PLAY_BY_PLAY];
    // Falls back to the team's own row when there is no game or the holder is inactive, but only
    // for teams FREE_AGENT_TEAM..LAST_DRAFT_POOL_TEAM; any other team gets 0.
    if (nTeam >= FREE_AGENT_TEAM && nTeam <= LAST_DRAFT_POOL_TEAM)
        return Get_Team_Raw_PBP_Flag(nTeam, nWeek);
    return 0;
}

// Week comes before team here. A bad week reads code 0, so the holder is -1 and nothing is
// written; a team with no game that week is also left unchanged.
void Set_Calendar_PBP_Flag(int nWeek, int nTeam, int nValue) {
    if (!Is_Schedulable_Team(nTeam))
        return;
    int nHolder = Get_PBP_Flag_Holder(nTeam, nWeek);
    if (Is_Schedule_Team(nHolder))
        Edit_Team_Record(nHolder, EDIT_TEAM_UNKEPT)->aanSchedule[nWeek][SCHEDULE_PLAY_BY_PLAY] =
            nValue;
}

void Toggle_Calendar_PBP_Flag(int nTeam, int nWeek) {
    if (!Is_Schedule_Team(nTeam)) {
        Report_Error("Invalid nTeam in Toggle_Calendar_PBP_Flag(%d,%d)", nTeam, nWeek);
        return;
    }
    if (!Is_Schedule_Week(nWeek)) {
        Report_Error("Invalid nWeek in Toggle_Calendar_PBP_Flag(%d,%d)", nTeam, nWeek);
        return;
    }
    int nHolder = Get_PBP_Flag_Holder(nTeam, nWeek);
    if (!Is_Schedule_Team(nHolder))
        return;
    // The holder's current flag is read; any nonzero value becomes 0 and 0 becomes 1.
    // Set_Calendar_PBP_Flag finds the same holder again from nTeam.
    int nFlag = gTeams[nHolder].aanSchedule[nWeek][SCHEDULE_PLAY_BY_PLAY];
    Set_Calendar_PBP_Flag(nWeek, nTeam, nFlag == 0 ? 1 : 0);
}
