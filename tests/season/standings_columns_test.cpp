// The standings table's statistics texts for a fixture league: a team with three games and
// chosen totals, the league-average row, a team that has not played, and the blocking scores.
#include "database/games_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams_writes.h"
#include "personnel/personnel.h"
#include "season_test_fixture.h"

namespace {

constexpr int kPlayedTeam = 1;
constexpr int kIdleTeam = 2;

// Totals categories and stats, as the team totals hold them.
enum {
    S_RUSHING = 0,
    S_DEFENCE = 1,
    S_PASSING = 3,
    S_DEFENCE_RUSHING = 4,
    S_SACKED = 5,
    S_DEFENCE_PASSING = 7
};
enum {
    S_ATTEMPTS = 2,
    S_INTERCEPTIONS = 4,
    S_SACK_HALVES = 4,  // in the defence and sacked categories
    S_PASS_YARDS = 5,
    S_RUSH_YARDS = 8,
    S_FUMBLES_LOST = 13
};
enum {
    S_COMPLETIONS = 3,
    S_FORCED_FUMBLES = 5,  // in the defence category
    S_KNOCKDOWNS = 6,
    S_RUSHES = 7,
    S_DEF_INTERCEPTIONS = 7
};
enum { S_SACKS_TAKEN = 14, S_SACK_YARDS = 15 };

class StandingsColumnsTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        // Two wins and a loss, one of the wins at home.
        Set_Team_Record_Char(kPlayedTeam, YEARLY_WINS, 2);
        Set_Team_Record_Char(kPlayedTeam, YEARLY_LOSSES, 1);
        Set_Team_Record_Char(kPlayedTeam, YEARLY_HOME_WINS, 1);
        Set_Totals(S_PASSING, S_PASS_YARDS, 700);
        Set_Totals(S_PASSING, S_RUSH_YARDS, 20);
        Set_Totals(S_RUSHING, S_RUSH_YARDS, 300);
        Set_Totals(S_PASSING, S_ATTEMPTS, 90);
        Set_Totals(S_PASSING, S_SACKS_TAKEN, 10);
        Set_Totals(S_PASSING, S_SACK_YARDS, 50);
        Set_Totals(S_PASSING, S_INTERCEPTIONS, 1);
        Set_Totals(S_DEFENCE_PASSING, S_INTERCEPTIONS, 3);
        Set_Totals(S_DEFENCE_RUSHING, S_FUMBLES_LOST, 1);
    }

    static void Set_Totals(int nCategory, int nStat, int nValue) {
        Set_Team_Totals_Stat(kPlayedTeam, nCategory, TOTALS_CURRENT, nStat, nValue);
    }

    static std::string Team_Text(int nTeam, int nColumn) {
        char szText[64] = "";
        Get_Team_Stat_Text(nTeam, nColumn, szText, sizeof szText);
        return szText;
    }

    static std::string League_Text(int nColumn) {
        char szText[64] = "";
        Get_League_Average_Stat_Text(nColumn, szText, sizeof szText);
        return szText;
    }

    static void Set_Line_Rating(int nRating, float fValue) {
        for (int nSlot = 6; nSlot <= 10; nSlot++)
            Set_Player_Rating(kPlayedTeam, nSlot, fValue, nRating);
    }
};

struct STANDINGS_TEXT_CASE {
    int nColumn;
    const char* szTeam;
    const char* szLeague;
};

TEST_F(StandingsColumnsTest, ColumnsOfAPlayedTeamAndTheLeague) {
    // The league is this one team's totals over its three games.
    static const STANDINGS_TEXT_CASE kCases[] = {
        {STANDINGS_STREAK, "\x96", "\x96"},
        {STANDINGS_HOME_RECORD, "1-0", "1.000"},
        {STANDINGS_AWAY_RECORD, "1-1", ".000"},
        {STANDINGS_DIVISION_RECORD, "0-0", ".500"},  // each game a win and a loss
        {9, "340.0", "340.0"},                       // Total Yards: (700 + 20 + 300) / 3
        {11, "233.3", "233.3"},                      // Passing / Game
        {15, "0.3", "0.3"},                          // Turnovers
        {STANDINGS_TURNOVER_MARGIN, "+3", "\x96"},
        {STANDINGS_YARDS_PER_PLAY, "9.70", "9.70"},  // (1020 - 50) / 100 plays
        {31, "7.00", "6.50"},  // Yards / Pass: only the league takes the sack yards away
        {26, "3.0", "3.0"},    // Sacks / Game: nine
        {27, "2.0", "2.0"},    // Sacked / Game: six
        {STANDINGS_AGAINST_SPREAD, "0-0", ""},
        {STANDINGS_STAT_COLUMNS, "", ""},
    };
    Set_Totals(S_DEFENCE, S_SACK_HALVES, 18);
    Set_Totals(S_SACKED, S_SACK_HALVES, 12);
    for (const STANDINGS_TEXT_CASE& c : kCases) {
        SCOPED_TRACE(c.nColumn);
        EXPECT_EQ(Team_Text(kPlayedTeam, c.nColumn), c.szTeam);
        EXPECT_EQ(League_Text(c.nColumn), c.szLeague);
    }
    // Every column of a team in use has its text.
    for (int nColumn = 0; nColumn < STANDINGS_STAT_COLUMNS; nColumn++) {
        char szText[64];
        EXPECT_EQ(Get_Team_Stat_Text(kPlayedTeam, nColumn, szText, sizeof szText), 1) << nColumn;
    }
}

// The rushing, play, completion and defence columns, once the team has run and defended too.
TEST_F(StandingsColumnsTest, RushingPlayAndDefenceColumns) {
    static const struct {
        int nCategory, nStat, nValue;
    } kTotals[] = {
        {S_RUSHING, S_RUSHES, 40},
        {S_PASSING, S_RUSHES, 5},
        {S_PASSING, S_COMPLETIONS, 57},
        {S_DEFENCE_PASSING, S_PASS_YARDS, 600},
        {S_DEFENCE_PASSING, S_RUSH_YARDS, 15},
        {S_DEFENCE_RUSHING, S_RUSH_YARDS, 240},
        {S_DEFENCE_PASSING, S_FUMBLES_LOST, 2},
        {S_DEFENCE, S_DEF_INTERCEPTIONS, 2},
        {S_DEFENCE, S_FORCED_FUMBLES, 4},
        {S_DEFENCE, S_KNOCKDOWNS, 9},
    };
    for (const auto& total : kTotals)
        Set_Totals(total.nCategory, total.nStat, total.nValue);
    // The league is this one team over its three games, as above.
    static const STANDINGS_TEXT_CASE kCases[] = {
        {STANDINGS_LAST_3, "0-0", "\x96"},  // no game of its own is stored
        {STANDINGS_LAST_5, "0-0", "\x96"},
        {STANDINGS_CONFERENCE_RECORD, "0-0", ".500"},
        {10, "285.0", "285.0"},               // Yards Allowed: (600 + 15 + 240) / 3
        {12, "106.7", "106.7"},               // Rushing: (300 + 20) / 3
        {13, "200.0", "200.0"},               // Passing Allowed
        {14, "85.0", "85.0"},                 // Rushing Allowed: (240 + 15) / 3
        {STANDINGS_TAKEAWAYS, "2.0", "2.0"},  // 3 interceptions and 2 + 1 fumbles
        {STANDINGS_TURNOVER_MARGIN, "+5", "\x96"},
        {STANDINGS_YARDS_PER_PLAY, "6.69", "6.69"},  // 970 over 40 + 5 runs and 90 + 10 passes
        {28, "15.0", "15.0"},                        // Rushes / Game: 45
        {29, "33.3", "33.3"},                        // Passes / Game: 100
        {30, "7.11", "7.11"},                        // Yards / Rush: 320 over 45
        {32, "48.3", "48.3"},                        // Plays / Game: 145
        {STANDINGS_COMPLETION_PERCENT, "63.3%", "63.3%"},  // 57 of 90
        {34, "0.7", "0.7"},                                // Interceptions / Game
        {35, "1.3", "1.3"},                                // Forced Fumbles / Game
        {36, "3.0", "3.0"},                                // Knockdowns / Game
    };
    for (const STANDINGS_TEXT_CASE& c : kCases) {
        SCOPED_TRACE(c.nColumn);
        EXPECT_EQ(Team_Text(kPlayedTeam, c.nColumn), c.szTeam);
        EXPECT_EQ(League_Text(c.nColumn), c.szLeague);
    }
}

// The standings row of a team: its wins, losses and ties, then its winning share.
TEST_F(StandingsColumnsTest, AStandingsRowReadsTheTeamsRecord) {
    Set_Team_Record_Char(kPlayedTeam, YEARLY_TIES, 4);
    Set_Division_Standings_Team(0, 0, kPlayedTeam);
    const char* const kCells[] = {"2", "1", "4", ".571"};  // (2 + 4 / 2) of 7 games
    for (int nColumn = 1; nColumn <= 4; nColumn++) {
        char szCell[16];
        EXPECT_EQ(Get_Standings_Cell_Text(0, 0, nColumn, szCell, sizeof szCell), 1);
        EXPECT_STREQ(szCell, kCells[nColumn - 1]) << nColumn;
    }
}

// The totals take the playoff games in, so the per-game columns count them as games too.
TEST_F(StandingsColumnsTest, PerGameColumnsCountThePlayoffGames) {
    Set_Team_Record_Char(kPlayedTeam, YEARLY_PLAYOFF_WINS, 1);
    EXPECT_EQ(Team_Text(kPlayedTeam, 9), "255.0");  // Total Yards: 1020 over 2-1 and a playoff win
    EXPECT_EQ(League_Text(9), "255.0");
}

TEST_F(StandingsColumnsTest, ATeamWithoutGamesShowsDashesAndAnEvenMargin) {
    EXPECT_EQ(Team_Text(kIdleTeam, STANDINGS_POINTS_SCORED), "\x96");
    EXPECT_EQ(Team_Text(kIdleTeam, 9), "\x96");
    EXPECT_EQ(Team_Text(kIdleTeam, STANDINGS_TURNOVER_MARGIN), "0");
    EXPECT_EQ(Team_Text(kIdleTeam, STANDINGS_LAST_3), "0-0");
    // A league without a game has no even share of division or conference games yet.
    Set_Team_Record_Char(kPlayedTeam, YEARLY_WINS, 0);
    Set_Team_Record_Char(kPlayedTeam, YEARLY_LOSSES, 0);
    EXPECT_EQ(League_Text(STANDINGS_DIVISION_RECORD), "\x96");
    EXPECT_EQ(League_Text(STANDINGS_CONFERENCE_RECORD), "\x96");
    Set_Team_Stat(kIdleTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    char szText[8];
    EXPECT_EQ(Get_Team_Stat_Text(kIdleTeam, 9, szText, sizeof szText), 0);
}

// The columns that set the team against the league: the points, downs and possession of its
// stored game (the idle team has played it too), the yards ranks and the unit grades; the
// league's home share counts the home losses.
TEST_F(StandingsColumnsTest, PointsRanksAndGradesOfAPlayedTeam) {
    GAME* pGame = Get_Game_Record(0);
    Clear_Game(pGame);
    pGame->anTeams[HOME_SIDE] = kPlayedTeam;
    pGame->anTeams[VISITOR_SIDE] = kIdleTeam;
    pGame->anScores[HOME_SIDE] = 30;
    pGame->anScores[VISITOR_SIDE] = 9;
    static const struct {
        int nTotal, nHome, nVisitor;
    } kGameTotals[] = {
        {GAME_TOTAL_THIRD_DOWN_TRIES, 12, 8},        {GAME_TOTAL_THIRD_DOWN_MADE, 5, 2},
        {GAME_TOTAL_FOURTH_DOWN_TRIES, 3, 1},        {GAME_TOTAL_FOURTH_DOWN_MADE, 2, 0},
        {GAME_TOTAL_POSSESSION_SECONDS, 5490, 1320},
    };
    for (const auto& total : kGameTotals) {
        pGame->aanTeamTotals[HOME_SIDE][total.nTotal] = total.nHome;
        pGame->aanTeamTotals[VISITOR_SIDE][total.nTotal] = total.nVisitor;
    }
    Set_Team_Record_Char(kPlayedTeam, YEARLY_HOME_LOSSES, 2);
    static const STANDINGS_TEXT_CASE kCases[] = {
        {STANDINGS_POINTS_SCORED, "10.0", "13.0"},  // 30 points over three games
        {STANDINGS_POINTS_ALLOWED, "3.0", "13.0"},  // the league's 39 points over its three
        {STANDINGS_HOME_RECORD, "1-2", ".333"},     // the nearest thousandth of a third
        {STANDINGS_THIRD_DOWN, "42%", "35%"},       // 5 of 12; the league's 7 of 20
        {STANDINGS_FOURTH_DOWN, "67%", "50%"},      // 2 of 3; 2 of 4
        {STANDINGS_POSSESSION, "30:30", "37:50"},   // 5,490 seconds over three games; 6,810
        // The team's yards lead the league; its defence allowed none, level with every team.
        {18, "1st", "\x96"},
        {19, "32nd", "\x96"},
        {20, "1st", "\x96"},
        {21, "1st", "\x96"},
        {22, "32nd", "\x96"},
        {23, "32nd", "\x96"},
    };
    for (const STANDINGS_TEXT_CASE& c : kCases) {
        SCOPED_TRACE(c.nColumn);
        EXPECT_EQ(Team_Text(kPlayedTeam, c.nColumn), c.szTeam);
        EXPECT_EQ(League_Text(c.nColumn), c.szLeague);
    }
    for (int nColumn = STANDINGS_UNIT_GRADES; nColumn < STANDINGS_OFFENSIVE_LINE; nColumn++) {
        char szGrade[4];
        Get_Letter_Grade(Get_Rank_Grade(Get_Team_Stat_Rank(kPlayedTeam, nColumn)), szGrade,
                         sizeof szGrade);
        EXPECT_EQ(Team_Text(kPlayedTeam, nColumn), szGrade) << nColumn;
        EXPECT_NE(szGrade[0], '\0');
    }
}

TEST_F(StandingsColumnsTest, BlockingScoresLiftLowRatingsAndClamp) {
    Set_Line_Rating(RATING_RUN_BLOCKING, 60.0f);  // S = 300: (150000 + 125) / 250
    EXPECT_EQ(Get_Team_Run_Blocking_Score(kPlayedTeam), 600);
    Set_Line_Rating(RATING_PASS_BLOCKING, 10.0f);  // read as 20 each: S = 100, clamped
    EXPECT_EQ(Get_Team_Pass_Blocking_Score(kPlayedTeam), 500);
    EXPECT_EQ(Get_Stored_Player_Rating(kPlayedTeam, 8, RATING_PASS_BLOCKING), 20.0f);
    char szGrade[4];
    Get_Letter_Grade(Get_Rating_Grade(600), szGrade, sizeof szGrade);
    EXPECT_EQ(Team_Text(kPlayedTeam, STANDINGS_RUSH_BLOCKING), szGrade);
    Get_Letter_Grade(Get_Rating_Grade(500), szGrade, sizeof szGrade);
    EXPECT_EQ(Team_Text(kPlayedTeam, STANDINGS_PASS_BLOCKING), szGrade);
    // The line's grade: (600 + 500 - 500) x 2 / 3.
    Get_Letter_Grade(Get_Rating_Grade(400), szGrade, sizeof szGrade);
    EXPECT_EQ(Team_Text(kPlayedTeam, STANDINGS_OFFENSIVE_LINE), szGrade);
}

}  // namespace
