// The schedule rows' checked access, the opponent queries and the calendar's play-by-play flag.
#include "database/database_internal.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database_test_fixture.h"

// Each test starts with teams 0 to 3 added, every week of their schedules cleared, and the debug
// log emptied, so that Debug_Output_Has sees only what the test itself logs.
class ScheduleRowsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        for (int nTeam = 0; nTeam < 4; nTeam++) {
            Add_Team(nTeam, "City", "Team");
            Clear_Scheduled_Games(nTeam);
        }
        Test_Clear_Debug_Output();
    }

    // A game is stored as a code in both teams' rows. The home row gets visitor + 1 and the
    // visitor row gets -1 - home. Visitor 0 at home 3 writes 1 for team 3 and -4 for team 0.
    // Neither code can be 0, which is kept for a week without a game.
    static void Put_Game(int nWeek, int nVisitor, int nHome) {
        Set_Team_Schedule_Stat(nHome, nWeek, SCHEDULE_OPPONENT, nVisitor + 1);
        Set_Team_Schedule_Stat(nVisitor, nWeek, SCHEDULE_OPPONENT, -1 - nHome);
    }

    static bool Debug_Output_Has(const char* szText) {
        return Test_Get_Debug_Output().find(szText) != std::string::npos;
    }
};

// The flag lives only in the home team's row. A write through either team lands there, and a read
// through either team returns it.
TEST_F(ScheduleRowsTest, BothTeamsShareTheHomeRowsFlag) {
    Put_Game(2, 0, 3);  // team 0 plays at team 3
    EXPECT_EQ(Get_Calendar_PBP_Flag(0, 2), 0);
    Set_Calendar_PBP_Flag(2, 0, 1);  // set through the visitor
    EXPECT_EQ(Get_Team_Schedule_Stat(3, 2, SCHEDULE_PLAY_BY_PLAY), 1);
    EXPECT_EQ(Get_Team_Schedule_Stat(0, 2, SCHEDULE_PLAY_BY_PLAY), 0);
    EXPECT_EQ(Get_Calendar_PBP_Flag(0, 2), 1);
    EXPECT_EQ(Get_Calendar_PBP_Flag(3, 2), 1);

    Toggle_Calendar_PBP_Flag(3, 2);
    EXPECT_EQ(Get_Calendar_PBP_Flag(0, 2), 0);
    Set_Team_Schedule_Stat(3, 2, SCHEDULE_PLAY_BY_PLAY, 7);
    Toggle_Calendar_PBP_Flag(0, 2);
    EXPECT_EQ(Get_Calendar_PBP_Flag(3, 2), 0);  // any value but 0 toggles to 0

    Set_Calendar_PBP_Flag(5, 1, 1);  // a bye: nothing is written
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 5, SCHEDULE_PLAY_BY_PLAY), 0);
    Set_Team_Schedule_Stat(FREE_AGENT_TEAM, 5, SCHEDULE_PLAY_BY_PLAY, 1);
    EXPECT_EQ(Get_Calendar_PBP_Flag(FREE_AGENT_TEAM, 5), 1);  // its own row
    // The bye and the free agent's own row leave no reported error.
    EXPECT_EQ(Last_Error(), "");

    // Bad indexes here are reported through Last_Error, with the call's arguments in the message.
    Toggle_Calendar_PBP_Flag(41, 2);
    EXPECT_EQ(Last_Error(), "Invalid nTeam in Toggle_Calendar_PBP_Flag(41,2)");
    Toggle_Calendar_PBP_Flag(0, 22);
    EXPECT_EQ(Last_Error(), "Invalid nWeek in Toggle_Calendar_PBP_Flag(0,22)");
}

// The row accessors log a bad index to the debug output, not Last_Error, and a bad read returns 0.
// Weeks 0 to 21 are accepted, and -1 and 22 are rejected.
TEST_F(ScheduleRowsTest, BadRowIndexesAreLoggedAndReadZero) {
    Set_Team_Schedule_Stat(1, 21, SCHEDULE_KICKOFF, 1630);
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 21, SCHEDULE_KICKOFF), 1630);
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 22, SCHEDULE_KICKOFF), 0);
    EXPECT_TRUE(Debug_Output_Has("Invalid nWeek in Get_Team_Schedule_Stat(1,22,2)"));
    EXPECT_EQ(Get_Team_Schedule_Stat(41, 0, SCHEDULE_KICKOFF), 0);
    EXPECT_TRUE(Debug_Output_Has("Invalid nTeam in Get_Team_Schedule_Stat(41,0,2)"));
    Set_Team_Schedule_Stat(2, -1, SCHEDULE_KICKOFF, 5);
    EXPECT_TRUE(Debug_Output_Has("Invalid nWeek in Set_Team_Schedule_Stat(2,-1,2,5)"));
    Set_Team_Schedule_Stat(41, 0, SCHEDULE_KICKOFF, 5);
    EXPECT_TRUE(Debug_Output_Has("Invalid nTeam in Set_Team_Schedule_Stat(41,0,2)"));
    Set_Team_Schedule_Stat(NO_TEAM, 0, SCHEDULE_KICKOFF, 5);
    EXPECT_TRUE(Debug_Output_Has("Invalid nTeam in Set_Team_Schedule_Stat(-128,0,2)"));
    // A number outside teams 0..40 has no week with a game.
    EXPECT_EQ(Count_Team_Home_Games(41), 0);
    EXPECT_EQ(Count_Team_Weeks_With_Game(NO_TEAM, 18), 0);
    EXPECT_EQ(Last_Error(), "");  // logged, not reported

    // Unlike the row accessors, Game_Scheduled_Today reports through Last_Error, and it rejects
    // team 36.
    EXPECT_EQ(Game_Scheduled_Today(36, 0), 0);
    EXPECT_EQ(Last_Error(), "Invalid nTeam in Game_Scheduled_Today(36,0)");
    EXPECT_EQ(Game_Scheduled_Today(0, 22), 0);
    EXPECT_EQ(Last_Error(), "Invalid date in Game_Scheduled_Today(0,22)");
}

TEST_F(ScheduleRowsTest, OpponentsAndHomeAndAwayCounts) {
    // Team 1's row gets 0 + 1 = 1 and team 0's gets -1 - 1 = -2, so each decodes to the other.
    Put_Game(0, 0, 1);  // team 0 at team 1
    Put_Game(1, 1, 0);
    Put_Game(2, 2, 0);
    Put_Game(17, 0, 2);                     // the last week the counts read
    Put_Game(18, 3, 0);                     // beyond them
    EXPECT_EQ(Get_Team_Opponent(1, 0), 0);  // an away code of -1 is team 0
    EXPECT_EQ(Get_Team_Opponent(0, 0), 1);
    // A week without a game and an out-of-range week both give NO_TEAM.
    EXPECT_EQ(Get_Team_Opponent(0, 3), NO_TEAM);
    EXPECT_EQ(Get_Team_Opponent(0, 22), NO_TEAM);
    // 2 marks an away game, 1 a home game and 0 no game.
    EXPECT_EQ(Get_Team_Home_Away(0, 0), 2);
    EXPECT_EQ(Get_Team_Home_Away(0, 1), 1);
    EXPECT_EQ(Get_Team_Home_Away(0, 3), 0);
    // Team 0 is home in weeks 1 and 2 and away in weeks 0 and 17. Week 18 lies past what these
    // counts read.
    EXPECT_EQ(Count_Team_Home_Games(0), 2);
    EXPECT_EQ(Count_Team_Away_Games(0), 2);
    EXPECT_EQ(Count_Team_Home_Games_Against(0, 1), 1);
    EXPECT_EQ(Count_Team_Away_Games_At(0, 2), 1);
    EXPECT_EQ(Count_Team_Games_Against(0, 2), 2);
    EXPECT_EQ(Count_Team_Weeks_With_Game(0, 18), 4);
    // A limit of 18 covers weeks 0, 1, 2 and 17. A limit of 30 adds only week 18, giving five.
    EXPECT_EQ(Count_Team_Weeks_With_Game(0, 30), 5);
    // Team 3 visits team 0 in week 18.
    EXPECT_EQ(Game_Scheduled_Today(3, 18), 1);
}

TEST_F(ScheduleRowsTest, ClearingGamesAndWholeSchedules) {
    Put_Game(4, 1, 2);
    Set_Team_Schedule_Stat(2, 4, SCHEDULE_GAME_INDEX, 12);
    // Clearing needs the visitor, the home team and the week, and it returns 1 once both codes are
    // zeroed.
    EXPECT_EQ(Clear_Scheduled_Game(1, 2, 4), 1);
    EXPECT_EQ(Get_Team_Opponent(1, 4), NO_TEAM);
    EXPECT_EQ(Get_Team_Opponent(2, 4), NO_TEAM);
    EXPECT_EQ(Get_Team_Schedule_Stat(2, 4, SCHEDULE_GAME_INDEX), 12);  // only the code is cleared

    Put_Game(4, 1, 2);
    Set_Team_Schedule_Stat(2, 4, SCHEDULE_KICKOFF, 1630);
    // A whole-schedule clear zeroes the opponent code and kickoff of every week and resets the
    // game index to NO_GAME_INDEX, not to 0.
    Clear_Scheduled_Games(2);
    for (int nWeek = 0; nWeek < SCHEDULE_WEEKS; nWeek++) {
        const int32_t* pRow = Get_Team_Record(2)->aanSchedule[nWeek];
        EXPECT_EQ(pRow[SCHEDULE_OPPONENT], 0);
        EXPECT_EQ(pRow[SCHEDULE_KICKOFF], 0);
        EXPECT_EQ(pRow[SCHEDULE_GAME_INDEX], NO_GAME_INDEX);
    }
    EXPECT_EQ(Last_Error(), "");

    // An out-of-range team or week returns 0 and is reported through Last_Error.
    EXPECT_EQ(Clear_Scheduled_Game(1, 37, 4), 0);
    EXPECT_EQ(Last_Error(), "nTeam out of bounds in Clear_Scheduled_Game(1,37,4)");
    EXPECT_EQ(Clear_Scheduled_Game(1, 2, 22), 0);
    EXPECT_EQ(Last_Error(), "Invalid date in Clear_Scheduled_Game(1,2,22)");
    Clear_Scheduled_Games(37);
    EXPECT_EQ(Last_Error(), "nTeam out of bounds in Clear_Scheduled_Games(37,0,22)");
}
