// The standings report: each league's division tables and the season's playoff results.
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "reports/reports.h"
#include "reports/season_reports_internal.h"
#include "season/season.h"

// The two digits are the last two of the season year, put in by Start_Season_Report: a 2005 season
// writes Output\Stndng05.txt, replacing the old file of that name only once the new one is whole.
#define STANDINGS_FILE_FORMAT "Output\\Stndng%02d.txt"
// Write_Standings_Report writes nothing at all while this user preference is off.
#define PREF_STANDINGS_REPORT 79
// Each league owns a block of this many division numbers, used or not: league 0 has divisions 0 to
// 3 and league 1 starts at 4.
#define DIVISIONS_PER_LEAGUE 4
// Before this year the round at playoff slot 24 is headed LEAGUE CHAMPIONSHIPS, from it on
// CONFERENCE CHAMPIONSHIPS.
#define FIRST_CONFERENCE_TITLE_YEAR 1970
// Nine columns: the name 20 wide, W, L and T 3 wide, then PCT and the four stats 5 wide. The
// header row and every team row go through it, so the columns line up.
#define STANDINGS_ROW_FORMAT " %-20s %3s %3s %3s %5s %5s %5s %5s %5s"

// The four stats written after the five standings cells, into cells 5 to 8 in this order.
static const int kReportStatColumns[] = {STANDINGS_POINTS_SCORED, STANDINGS_POINTS_ALLOWED,
                                         STANDINGS_YARDS_PER_PLAY, STANDINGS_TURNOVER_MARGIN};

static void Write_Division(const char* szFile, int nDivision) {
    char szName[64];
    Get_Division_Name(nDivision, szName, sizeof szName);
    Upper_Case_First_Letter(szName);
    Append_Report_Format(szFile, STANDINGS_ROW_FORMAT, szName, "W", "L", "T", "PCT", "PF", "PA",
                          "Yds", "+/-");
    // The division's teams are counted first so that nPlace only asks Get_Division_Standings_Team
    // for places the division has.
    int nTeams = 0;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++)
        nTeams += Get_Team_Stat(nTeam, TEAM_DIVISION) == nDivision;
    for (int nPlace = 0; nPlace < nTeams; nPlace++) {
        char aszCells[9][32];
        // Cells 0 to 4 come from the standings table, under the header's name, W, L, T and PCT.
        for (int nColumn = 0; nColumn < 5; nColumn++)
            Get_Standings_Cell_Text(nDivision, nPlace, nColumn, aszCells[nColumn], 32);
        int nTeam = Get_Division_Standings_Team(nDivision, nPlace);
        for (int n = 0; n < 4; n++)
            Get_Team_Stat_Text(nTeam, kReportStatColumns[n], aszCells[5 + n], 32);
        Append_Report_Format(szFile, STANDINGS_ROW_FORMAT, aszCells[0], aszCells[1], aszCells[2],
                              aszCells[3], aszCells[4], aszCells[5], aszCells[6], aszCells[7],
                              aszCells[8]);
    }
    Append_Report_Line(szFile, "");
}

static void Write_League_Standings(const char* szFile, int nLeague) {
    char szLeague[64];
    Get_League_Name(nLeague, szLeague, sizeof szLeague);
    Upper_Case_First_Letter(szLeague);
    Append_Report_Line(szFile, "");
    Append_Report_Format(szFile, "%s (%d)", szLeague, Get_Season_Report_Year());
    Append_Report_Line(szFile, "");
    // Divisions are numbered across leagues in blocks: league 1 with three divisions writes
    // divisions 4, 5 and 6.
    int nFirst = nLeague * DIVISIONS_PER_LEAGUE;
    for (int nDivision = nFirst; nDivision < nFirst + Count_League_Divisions(nLeague); nDivision++)
        Write_Division(szFile, nDivision);
}

// The heading before the game of a pair of playoff slots, or NULL.
static const char* Get_Playoff_Heading(int nFirstSlot) {
    int nDivisions = Get_Max_League_Division_Count();
    switch (nFirstSlot) {
    // Only the first slot of a round carries its heading, so slots 0, 16, 24 and 28 are the only
    // ones headed; the first two rounds get theirs only with three divisions.
    case 0: return nDivisions == 3 ? "WILD CARD GAMES" : NULL;
    case 16: return nDivisions == 3 ? "DIVISION PLAYOFFS" : NULL;
    case 24:
        if (nDivisions < 2)
            return NULL;
        return Get_Season_Report_Year() < FIRST_CONFERENCE_TITLE_YEAR ? "LEAGUE CHAMPIONSHIPS"
                                                                      : "CONFERENCE CHAMPIONSHIPS";
    case 28: return Count_Active_Leagues() >= 2 ? "SUPER BOWL" : NULL;
    default: return NULL;
    }
}

static void Write_Playoff_Results(const char* szFile) {
    // Slots are read two at a time, one game each; with an odd count the last slot is not read.
    for (int nSlot = 0; nSlot + 1 < PLAYOFF_SLOT_COUNT; nSlot += 2) {
        const char* szHeading = Get_Playoff_Heading(nSlot);
        if (szHeading) {
            Append_Report_Line(szFile, "");
            Append_Report_Line(szFile, szHeading);
        }
        int nScoreA = Get_Playoff_Score(nSlot), nScoreB = Get_Playoff_Score(nSlot + 1);
        // Equal scores, 0-0 for a game not yet played among them, write no line, though the
        // round's heading above is still written.
        if (nScoreA == nScoreB)
            continue;
        // The higher score wins: slots 4 and 5 with 17 and 24 make slot 5 the winner, written
        // first as "defeat ..., 24-17".
        int nWinner = nScoreA > nScoreB ? nSlot : nSlot + 1;
        int nLoser = nWinner == nSlot ? nSlot + 1 : nSlot;
        char szWinner[64], szLoser[64];
        Get_Team_Short_Name(Get_Playoff_Team(nWinner), szWinner, sizeof szWinner);
        Get_Team_Short_Name(Get_Playoff_Team(nLoser), szLoser, sizeof szLoser);
        Append_Report_Format(szFile, " %s defeat %s, %d-%d", szWinner, szLoser,
                              Get_Playoff_Score(nWinner), Get_Playoff_Score(nLoser));
    }
    Append_Report_Line(szFile, "");
}

void Write_Standings_Report(void) {
    if (!Get_User_Preference(PREF_STANDINGS_REPORT))
        return;
    char szFile[64];
    if (!Start_Season_Report(STANDINGS_FILE_FORMAT, szFile, sizeof szFile))
        return;
    for (int nLeague = 0; nLeague < Count_Active_Leagues(); nLeague++)
        Write_League_Standings(szFile, nLeague);
    Write_Playoff_Results(szFile);
    Finish_Season_Report(szFile);
}
