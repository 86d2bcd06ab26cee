// The Calendar page on the fixture league: the 20 statistics columns of a stored game, the lines
// of a game not yet played, and the rows the mouse finds.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "pages/pages.h"
#include "platform/test_api.h"

namespace {

// Team 1 plays team 5 twice: week 2 away, already played as stored game 3, and week 6 at home, not
// yet played. The current week is 4.
#define CALENDAR_TEAM 1
#define CALENDAR_OPPONENT 5
#define PLAYED_WEEK 2
#define COMING_WEEK 6
#define PLAYED_GAME_INDEX 3

class CalendarPageTest : public ::testing::Test {
protected:
    GAME* m_pGame = nullptr;

    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        // The team's first string is the label shown in the spread column, as in "-3.5 (VIS)".
        Set_Team_String(CALENDAR_TEAM, 0, "VIS");
        gCurrentWeek = 4;
        gDialogTeam = CALENDAR_TEAM;
        // Opponent codes are the team number plus one, negative for away and positive for home, so
        // team 0 still gets a nonzero code.
        Schedule(PLAYED_WEEK, -(CALENDAR_OPPONENT + 1), PLAYED_GAME_INDEX);  // away at 5
        // NO_GAME_INDEX marks a scheduled game with no stored record; Find_Calendar_Game reports
        // it as not set up, with this team at home.
        Schedule(COMING_WEEK, CALENDAR_OPPONENT + 1, NO_GAME_INDEX);
        m_pGame = Get_Game_Record(PLAYED_GAME_INDEX);
        // The record is zeroed first, so every statistic not set below reads as 0.
        memset(m_pGame, 0, sizeof *m_pGame);
        m_pGame->anTeams[VISITOR_SIDE] = CALENDAR_TEAM;
        m_pGame->anTeams[HOME_SIDE] = CALENDAR_OPPONENT;
        m_pGame->anScores[VISITOR_SIDE] = 24;
        m_pGame->anScores[HOME_SIDE] = 17;
        // Exactly 60 minutes, so the score carries no overtime mark; 3601 seconds would add
        // "(OT)".
        m_pGame->nClock = 3600;
        Set_Game_Info(m_pGame, GAME_INFO_YEAR, FIXTURE_FIRST_YEAR);
        // Lines are stored as tenths above GAME_INFO_OFFSET: 35 shows as a spread of -3.5 for the
        // visitor, and 445 shows as 44.5.
        Set_Game_Info(m_pGame, GAME_INFO_POINT_SPREAD, GAME_INFO_OFFSET + 35);
        Set_Game_Info(m_pGame, GAME_INFO_OVER_UNDER, GAME_INFO_OFFSET + 445);
        // Totals by index: rushes, rushing and passing yards, pass attempts, turnovers, sacks
        // made, third and fourth downs tried and made, possession seconds.
        const int kTotals[] = {5, 6, 9, 7, 10, 11, 14, 15, 16, 17, 18};
        // Worked through the columns: visitor yards 120 + 210 = 330 and home 80 + 150 = 230;
        // turnovers 1 against 3 give +2; 1925 seconds of possession is 32:05; third downs 5 of 12
        // show as 42% (5/12).
        const int kVisitor[] = {30, 120, 210, 35, 1, 2, 12, 5, 2, 1, 1925};
        const int kHome[] = {20, 80, 150, 30, 3, 4, 10, 4, 0, 0, 1675};
        for (size_t n = 0; n < sizeof kTotals / sizeof kTotals[0]; n++) {
            m_pGame->aanTeamTotals[VISITOR_SIDE][kTotals[n]] = (int16_t)kVisitor[n];
            m_pGame->aanTeamTotals[HOME_SIDE][kTotals[n]] = (int16_t)kHome[n];
        }
        // Visitor red zone: 4 trips, 2 touchdowns, 1 field goal, giving 75% (3/4) scoring and 50%
        // (2/4) touchdowns.
        m_pGame->aabTeamStats[VISITOR_SIDE][1] = 4;  // red-zone trips, touchdowns, field goals
        m_pGame->aabTeamStats[VISITOR_SIDE][2] = 2;
        m_pGame->aabTeamStats[VISITOR_SIDE][3] = 1;
    }

    static void Schedule(int nWeek, int nCode, int nIndex) {
        Set_Team_Schedule_Stat(CALENDAR_TEAM, nWeek, SCHEDULE_OPPONENT, nCode);
        Set_Team_Schedule_Stat(CALENDAR_TEAM, nWeek, SCHEDULE_GAME_INDEX, nIndex);
    }

    // Returns the text of one column for CALENDAR_TEAM in the given week.
    static std::string Cell(int nWeek, int nColumn) {
        char sz[64];
        Get_Calendar_Stat_Text(CALENDAR_TEAM, nWeek, nColumn, sz, sizeof sz);
        return sz;
    }
};

TEST_F(CalendarPageTest, EveryColumnOfAPlayedAwayGame) {
    const char* kTexts[CALENDAR_COLUMN_COUNT] = {
        "330", "230", "210",       "120",       "150",        "80",         "1",
        "3",   "+2",  "32:05",     "4.8",       "4.4",        "42% (5/12)", "50% (1/2)",
        "2",   "4",   "75% (3/4)", "50% (2/4)", "-3.5 (VIS)", "44.5"};
    for (int nColumn = 0; nColumn < CALENDAR_COLUMN_COUNT; nColumn++)
        EXPECT_EQ(Cell(PLAYED_WEEK, nColumn), kTexts[nColumn]) << nColumn;
    // The same game seen from the home side.
    char sz[64];
    // Gives the home team a schedule entry for the same stored game, so its columns read the home
    // side's figures.
    Set_Team_Schedule_Stat(CALENDAR_OPPONENT, PLAYED_WEEK, SCHEDULE_OPPONENT, CALENDAR_TEAM + 1);
    Set_Team_Schedule_Stat(CALENDAR_OPPONENT, PLAYED_WEEK, SCHEDULE_GAME_INDEX, PLAYED_GAME_INDEX);
    // From the home side the turnover margin flips to -2, fourth downs 0 of 0 show as 0%, and
    // third downs show 4 of 10.
    Get_Calendar_Stat_Text(CALENDAR_OPPONENT, PLAYED_WEEK, CALENDAR_TURNOVER_MARGIN, sz, sizeof sz);
    EXPECT_STREQ(sz, "-2");
    Get_Calendar_Stat_Text(CALENDAR_OPPONENT, PLAYED_WEEK, CALENDAR_FOURTH_DOWN, sz, sizeof sz);
    EXPECT_STREQ(sz, "0% (0/0)");
    Get_Calendar_Stat_Text(CALENDAR_OPPONENT, PLAYED_WEEK, CALENDAR_THIRD_DOWN, sz, sizeof sz);
    EXPECT_STREQ(sz, "40% (4/10)");
    m_pGame->aabTeamStats[HOME_SIDE][1] = 5;  // the home side's own red-zone trips, TDs, FGs
    m_pGame->aabTeamStats[HOME_SIDE][2] = 1;
    m_pGame->aabTeamStats[HOME_SIDE][3] = 2;
    Get_Calendar_Stat_Text(CALENDAR_OPPONENT, PLAYED_WEEK, CALENDAR_RED_ZONE_SCORING, sz,
                           sizeof sz);
    EXPECT_STREQ(sz, "60% (3/5)");
    Get_Calendar_Stat_Text(CALENDAR_OPPONENT, PLAYED_WEEK, CALENDAR_RED_ZONE_TOUCHDOWNS, sz,
                           sizeof sz);
    EXPECT_STREQ(sz, "20% (1/5)");
    // A column index one past the last gives empty text.
    EXPECT_EQ(Cell(PLAYED_WEEK, CALENDAR_COLUMN_COUNT), "");
}

// The score column puts the higher score first whichever side won, and marks a game whose
// clock ran past the 60 minutes.
TEST_F(CalendarPageTest, ScoreTextLeadsWithTheWinnerAndMarksOvertime) {
    // The higher score always comes first. OT appears once the clock passes 3600 seconds, even on
    // a tie.
    const struct {
        int nVisitor, nHome, nClock;
        const char* szText;
    } kCases[] = {{24, 17, 3600, "24-17"},
                  {10, 13, 3600, "13-10"},
                  {20, 20, 3601, "20-20 (OT)"},
                  {16, 19, 4500, "19-16 (OT)"}};
    for (const auto& c : kCases) {
        m_pGame->anScores[VISITOR_SIDE] = c.nVisitor;
        m_pGame->anScores[HOME_SIDE] = c.nHome;
        m_pGame->nClock = c.nClock;
        char sz[64];
        Format_Calendar_Score(m_pGame, sz, sizeof sz);
        EXPECT_STREQ(sz, c.szText);
    }
}

// The result column's letter is the team's own, seen from either side; a level score is a tie.
TEST_F(CalendarPageTest, ResultLetterIsTheTeamsOwn) {
    const struct {
        int nVisitor, nHome;
        const char *szVisitorLetter, *szHomeLetter;
    } kCases[] = {{24, 17, "W (", "L ("}, {17, 24, "L (", "W ("}, {20, 20, "T (", "T ("}};
    for (const auto& c : kCases) {
        m_pGame->anScores[VISITOR_SIDE] = c.nVisitor;
        m_pGame->anScores[HOME_SIDE] = c.nHome;
        CALENDAR_GAME game;
        char sz[64];
        ASSERT_TRUE(Find_Calendar_Game(CALENDAR_TEAM, PLAYED_WEEK, &game));
        Format_Calendar_Result(CALENDAR_TEAM, PLAYED_WEEK, &game, sz, sizeof sz);
        EXPECT_EQ(std::string(sz).rfind(c.szVisitorLetter, 0), 0u) << sz;
        // Flipping bHome on the same found record makes the formatter read the result as the home
        // team's.
        game.bHome = 1;  // the same record seen by the home team
        Format_Calendar_Result(CALENDAR_OPPONENT, PLAYED_WEEK, &game, sz, sizeof sz);
        EXPECT_EQ(std::string(sz).rfind(c.szHomeLetter, 0), 0u) << sz;
    }
}

// A game to come shows its kick-off on a twelve-hour clock; one to be watched is marked live
// from the current week on.
TEST_F(CalendarPageTest, ComingGameShowsItsKickoffAndLiveMark) {
    const struct {
        int nKickoff;
        const char* szTime;
    } kTimes[] = {{1300, "1:00"}, {1230, "12:30"}, {1005, "10:05"}, {2025, "8:25"}};
    for (const auto& c : kTimes) {
        Set_Team_Schedule_Stat(CALENDAR_TEAM, COMING_WEEK, SCHEDULE_KICKOFF, c.nKickoff);
        char sz[64];
        Format_Kickoff_Time(CALENDAR_TEAM, COMING_WEEK, sz, sizeof sz);
        EXPECT_STREQ(sz, c.szTime);
    }
    char szOpponent[64];
    Get_Team_Short_Name(CALENDAR_OPPONENT, szOpponent, sizeof szOpponent);
    CALENDAR_GAME game;
    ASSERT_TRUE(Find_Calendar_Game(CALENDAR_TEAM, COMING_WEEK, &game));
    const struct {
        int nCurrentWeek, bFlag;
        std::string stText;
    } kLive[] = {{COMING_WEEK, 1, std::string(szOpponent) + " (LIVE)"},
                 {COMING_WEEK - 1, 1, std::string(szOpponent) + " (LIVE)"},
                 {COMING_WEEK + 1, 1, szOpponent},
                 {COMING_WEEK, 0, szOpponent}};
    for (const auto& c : kLive) {
        gCurrentWeek = c.nCurrentWeek;
        Set_Calendar_PBP_Flag(COMING_WEEK, CALENDAR_TEAM, c.bFlag);
        char sz[64];
        Format_Calendar_Opponent(CALENDAR_TEAM, COMING_WEEK, &game, sz, sizeof sz);
        EXPECT_EQ(sz, c.stText) << c.nCurrentWeek << " " << c.bFlag;
    }
    ASSERT_TRUE(Find_Calendar_Game(CALENDAR_TEAM, PLAYED_WEEK, &game));
    char sz[64];
    Format_Calendar_Opponent(CALENDAR_TEAM, PLAYED_WEEK, &game, sz, sizeof sz);
    // The played week was scheduled away, so the opponent is prefixed "at ".
    EXPECT_EQ(sz, "at " + std::string(szOpponent));
}

TEST_F(CalendarPageTest, AComingGameShowsOnlyItsLinesAndAByeWeekNothing) {
    // An unplayed game shows every column before the point spread empty, and only the two lines
    // filled.
    for (int nColumn = 0; nColumn < CALENDAR_POINT_SPREAD; nColumn++)
        EXPECT_EQ(Cell(COMING_WEEK, nColumn), "") << nColumn;
    EXPECT_FALSE(Cell(COMING_WEEK, CALENDAR_POINT_SPREAD).empty());
    EXPECT_FALSE(Cell(COMING_WEEK, CALENDAR_OVER_UNDER).empty());
    // Week 7 has no game scheduled, so even its line columns are empty.
    EXPECT_EQ(Cell(COMING_WEEK + 1, CALENDAR_POINT_SPREAD), "");
    CALENDAR_GAME game;
    ASSERT_TRUE(Find_Calendar_Game(CALENDAR_TEAM, PLAYED_WEEK, &game));
    EXPECT_TRUE(game.bPlayed);
    EXPECT_FALSE(game.bHome);
    ASSERT_TRUE(Find_Calendar_Game(CALENDAR_TEAM, COMING_WEEK, &game));
    EXPECT_FALSE(game.bSetUp);
    EXPECT_EQ(game.nHome, CALENDAR_TEAM);
}

// A week outside the schedule or a team outside the league has no game and no texts.
TEST_F(CalendarPageTest, AWeekOrTeamOutsideTheLeagueHasNoGame) {
    const struct {
        int nTeam, nWeek;
    } kCases[] = {{CALENDAR_TEAM, -1}, {CALENDAR_TEAM, SCHEDULE_WEEKS}, {-1, PLAYED_WEEK}};
    for (const auto& c : kCases) {
        CALENDAR_GAME game;
        EXPECT_FALSE(Find_Calendar_Game(c.nTeam, c.nWeek, &game)) << c.nTeam << ", " << c.nWeek;
        char sz[64];
        Get_Calendar_Stat_Text(c.nTeam, c.nWeek, CALENDAR_POINT_SPREAD, sz, sizeof sz);
        EXPECT_STREQ(sz, "") << c.nTeam << ", " << c.nWeek;
    }
}

// A click on a coming week's row offers to play up to it.
TEST_F(CalendarPageTest, AComingWeeksRowOffersToPlayUpToIt) {
    // Postseason starts at week 18 here, keeping week 6 inside the regular season.
    for (int k = 0; k < POSTSEASON_WEEK_COUNT; k++)
        gPostseasonWeeks[k] = 18 + k;
    // Answering No makes the click ask but play nothing. With the current week 4, a click on week
    // 6 offers weeks 4 and 5, the "next 2 weeks", and the week stays 4.
    Test_Answer_Message_Box(IDNO);
    Click_Calendar_Page(300, Get_Calendar_Week_Top(COMING_WEEK) + 8);
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_EQ(Test_Get_Transcript()[0].stText, "Simulate the next 2 weeks?");
    EXPECT_EQ(gCurrentWeek, 4);
}

TEST_F(CalendarPageTest, RowsWithAGameAreTheHotSpots) {
    // Eight units down from the row top lands inside the played week's row.
    int yPlayed = Get_Calendar_Week_Top(PLAYED_WEEK) + 8;
    EXPECT_EQ(Get_Calendar_Week_At_Point(300, yPlayed), PLAYED_WEEK);
    EXPECT_EQ(Get_Calendar_Week_At_Point(300, Get_Calendar_Week_Top(COMING_WEEK)), COMING_WEEK);
    // Week 3 has no game, so its row is not a hot spot.
    EXPECT_EQ(Get_Calendar_Week_At_Point(300, Get_Calendar_Week_Top(PLAYED_WEEK + 1)), -1);
    EXPECT_EQ(Get_Calendar_Week_At_Point(640, yPlayed), -1);  // right of the rows
    EXPECT_NE(Is_Calendar_Page_Hot_Spot(300, yPlayed), 0);
    EXPECT_NE(Is_Calendar_Page_Hot_Spot(400, 80), 0);  // a column tab
    EXPECT_EQ(Is_Calendar_Page_Hot_Spot(700, yPlayed), 0);
    // The postseason rows sit 3 units lower.
    gPostseasonWeeks[0] = 18;
    // Row tops 17 and 18 are 19 apart, the usual row step plus the 3-unit gap before the first
    // postseason row.
    EXPECT_EQ(Get_Calendar_Week_Top(18) - Get_Calendar_Week_Top(17), 19);
}

}  // namespace
