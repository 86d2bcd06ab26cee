// League texts and rules that read the league: team labels and names, week names, rank grades
// and the trading deadline.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/teams.h"
#include "fixtures/fixture_teams.h"
#include "platform/test_api.h"

// Each test starts from a reset platform and an empty league whose seasons start in 2000. A test
// that needs another first year or another set of teams calls Reset_League and Build_League again
// itself.
class LeagueTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Reset_League(2000);
    }

    // An empty league whose seasons start in the year, with 17 regular-season weeks.
    static void Reset_League(int nFirstYear) {
        Clear_League_Database();
        gUniverseStats[UNIVERSE_FIRST_YEAR] = nFirstYear;
        // The six postseason weeks follow the regular weeks 0 to 16. WeekNames expects them to
        // read as Wild Card, Division Round, Conference Championship, Super Bowl and then
        // Offseason for weeks 17 to 21.
        const int kPostseason[POSTSEASON_WEEK_COUNT] = {17, 18, 19, 20, 21, 22};
        memcpy(gPostseasonWeeks, kPostseason, sizeof(kPostseason));
    }

    // Two teams in each of the given divisions.
    static void Build_League(std::initializer_list<int> divisions) {
        // Teams are numbered from 0 in call order, two to a division. For example, {0, 4} makes
        // teams 0 and 1 in division 0 and teams 2 and 3 in division 4.
        int nTeam = 0;
        for (int nDivision : divisions) {
            Add_Team(nTeam++, "City", "Team", nDivision);
            Add_Team(nTeam++, "City", "Team", nDivision);
        }
    }

    template <typename FUNCTION>
    static std::string Text_Of(FUNCTION function, int n) {
        // The buffer starts as "untouched", so an expected "" shows that the function cleared the
        // text itself rather than leaving it as it was.
        char sz[TEXT_BUFFER_SIZE] = "untouched";
        function(n, sz, sizeof(sz));
        return sz;
    }
};

TEST_F(LeagueTextTest, TeamLabelsAndNames) {
    Add_Team(0, "Boston", "Bulldogs", 0);
    Add_Team(1, "Washington", "Football Team", 0);
    // With gDraftRound at 2, the pick label below is expected to name the third round.
    gDraftRound = 2;
    EXPECT_EQ(Text_Of(Get_Team_Label, 0), "Boston Bulldogs");
    EXPECT_EQ(Text_Of(Get_Team_Label, 36), "Free Agent");
    EXPECT_EQ(Text_Of(Get_Team_Label, 37), "Hall Of Fame Inductee");
    EXPECT_EQ(Text_Of(Get_Team_Label, 39), "Third Round Draft Pick");
    // No team 5 was added, so its label comes back empty rather than holding a default text.
    EXPECT_EQ(Text_Of(Get_Team_Label, 5), "");
    EXPECT_EQ(Text_Of(Get_Team_Label, 41), "");
    EXPECT_EQ(Text_Of(Get_Team_City, 36), "Free Agent");
    EXPECT_EQ(Text_Of(Get_Team_City, 255), "NFL Average");
    EXPECT_EQ(Text_Of(Get_Team_City, 37), "");
    EXPECT_EQ(Text_Of(Get_Team_Nickname, 0), "Bulldogs");
    EXPECT_EQ(Text_Of(Get_Team_Nickname, 38), "");
    EXPECT_EQ(Text_Of(Get_Team_Short_Name, 0), "Bulldogs");
    EXPECT_EQ(Text_Of(Get_Team_Short_Name, 1), "Washington");
    EXPECT_EQ(Text_Of(Get_Team_Short_Name, 40), "");
}

TEST_F(LeagueTextTest, ManagerFacesTurnOverAfterFifteenSeasons) {
    EXPECT_EQ(Text_Of(Get_Manager_Face_File, 5), "dialogs/faces/gm19.jpg");
    // The same manager index gives gm19 at the reset season and gm10 at season 40.
    gSeasonNumber = 40;
    EXPECT_EQ(Text_Of(Get_Manager_Face_File, 5), "dialogs/faces/gm10.jpg");
}

TEST_F(LeagueTextTest, WeekNames) {
    // Eight divisions of two teams with two wild cards is a field large enough that no short name
    // below says Bye Week.
    Build_League({0, 1, 2, 3, 4, 5, 6, 7});
    gUniverseStats[WILD_CARD_TEAMS] = 2;
    const struct {
        int nWeek;
        const char *szName, *szShort;
    } kWeeks[] = {
        {0, "Week 1", "Week 1"},
        {16, "Week 17", "Week 17"},
        {17, "Wild Card", "Wild Card"},
        {18, "Division Round", "Division"},
        {19, "Conference Championship", "Conference"},
        {20, "Super Bowl", "Super Bowl"},
        {21, "Offseason", "Offseason"},
        {OFF_SEASON_WEEK, "Offseason", "Offseason"},
    };
    for (const auto& week : kWeeks) {
        EXPECT_EQ(Text_Of(Get_Week_Name, week.nWeek), week.szName) << week.nWeek;
        EXPECT_EQ(Text_Of(Get_Week_Short_Name, week.nWeek), week.szShort) << week.nWeek;
    }
    // Week -1 stands for the current week. gCurrentWeek is zero-based, so 3 reads "Week 4".
    gCurrentWeek = 3;
    EXPECT_EQ(Text_Of(Get_Week_Name, -1), "Week 4");
}

TEST_F(LeagueTextTest, EarlySeasonsPlayTitleGames) {
    // The second reset is needed because Build_League numbers teams from 0 again. Without the
    // reset, teams 2 and 3 from the first build would stay in division 4.
    Reset_League(1969);
    Build_League({0, 4});
    EXPECT_EQ(Text_Of(Get_Week_Name, 19), "Title Games");
    Reset_League(1969);
    Build_League({0});
    EXPECT_EQ(Text_Of(Get_Week_Name, 19), "Title Game");
}

TEST_F(LeagueTextTest, RoundsASmallFieldSkipsAreByeWeeks) {
    const struct {
        std::initializer_list<int> divisions;
        int nWildCards;
        const char *szWildCard, *szDivision, *szConference;
    } kFields[] = {
        {{0, 1, 2, 3}, 0, "Bye Week", "Division", "Conference"},
        {{0, 1}, 0, "Bye Week", "Bye Week", "Conference"},
        {{0}, 0, "Bye Week", "Bye Week", "Bye Week"},
        {{0, 1, 2, 4}, 2, "Wild Card", "Division", "Conference"},
    };
    for (const auto& field : kFields) {
        // Resetting per field keeps teams from the previous, larger field from staying in the
        // league. Four divisions with no wild cards skip only the wild-card round, two divisions
        // also skip the division round, and one division skips all three rounds.
        Reset_League(2000);
        Build_League(field.divisions);
        gUniverseStats[WILD_CARD_TEAMS] = field.nWildCards;
        EXPECT_EQ(Text_Of(Get_Week_Short_Name, 17), field.szWildCard);
        EXPECT_EQ(Text_Of(Get_Week_Short_Name, 18), field.szDivision);
        EXPECT_EQ(Text_Of(Get_Week_Short_Name, 19), field.szConference);
        EXPECT_EQ(Text_Of(Get_Week_Name, 17), "Wild Card");  // the long names never say bye
    }
}

TEST_F(LeagueTextTest, RankGradesSpreadOverTheLeague) {
    // This builds 32 teams, eight in each of divisions 0 to 3. Ranks 0, 15, 16 and 31 are expected
    // to grade 13, 7, 7 and 1, and rank 40, past the last team, grades 0.
    for (int nTeam = 0; nTeam < 32; nTeam++)
        Add_Team(nTeam, "City", "Team", nTeam / 8);
    const int kGrades[][2] = {{0, 13}, {15, 7}, {16, 7}, {31, 1}, {40, 0}};
    for (const auto& grade : kGrades)
        EXPECT_EQ(Get_Rank_Grade(grade[0]), grade[1]) << grade[0];
}

TEST_F(LeagueTextTest, TradesStopAfterWeekElevenUntilTheChampionIsDecided) {
    Build_League({0, 4});
    gSuperBowl = 1;
    // Every playoff slot starts empty, so no champion is decided yet.
    memset(gPlayoffSlots, NO_TEAM, sizeof(gPlayoffSlots));
    const int kWeeks[][2] = {{0, 1}, {11, 1}, {12, 0}, {20, 0}, {OFF_SEASON_WEEK, 1}};
    for (const auto& week : kWeeks) {
        gCurrentWeek = week[0];
        EXPECT_EQ(Are_Trades_Allowed(), week[1]) << week[0];
    }
    // In week 21 trades stay closed until slot 30 holds a team. Once it does, trades reopen.
    gCurrentWeek = 21;
    EXPECT_EQ(Are_Trades_Allowed(), 0);
    gPlayoffSlots[30] = 2;
    EXPECT_EQ(Are_Trades_Allowed(), 1);
    gCurrentWeek = 12;
    gPlayoffSlots[30] = NO_TEAM;
    // Commissioner mode opens trades even in week 12, which is closed otherwise.
    gCommissionerMode = 1;
    EXPECT_EQ(Are_Trades_Allowed(), 1);
}
