// A new game's preferences, and the user's own choices kept when a saved game is loaded; the
// header texts of the pages' chosen columns.
#include "common/value_digest.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "setup/setup.h"
#include "startup_test_fixture.h"

namespace {

class StartupDefaultsTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        Build_Fixture_League();
        Ensure_Fame_File();
    }

    static std::string Column(void (*pfnName)(char*, int, int), int nIndex) {
        char szName[128] = "unchanged";
        pfnName(szName, sizeof szName, nIndex);
        return szName;
    }

    static std::string Skin() {
        char szSkin[64];
        Get_Skin_Name(szSkin, sizeof szSkin);
        return szSkin;
    }

    // The user's own choices, none of them a new game's.
    static void Choose_User_Settings() {
        for (int nPreference = PREF_STANDINGS_COLUMNS; nPreference <= PREF_CALENDAR_COLUMNS + 5;
             nPreference++)
            Set_User_Preference(nPreference, 3);
        gShowNewsTicker = 0;
        gStatPeriod = 2;
        Set_Skin_Name("ice");
    }

    static void Expect_User_Settings() {
        for (int nPreference = PREF_STANDINGS_COLUMNS; nPreference <= PREF_CALENDAR_COLUMNS + 5;
             nPreference++)
            EXPECT_EQ(Get_User_Preference(nPreference), 3) << nPreference;
        EXPECT_EQ(gShowNewsTicker, 0);
        EXPECT_EQ(gStatPeriod, 2);
        EXPECT_EQ(Skin(), "ice");
    }
};

TEST_F(StartupDefaultsTest, NewGameWritesItsPreferences) {
    Choose_User_Settings();
    Set_Team_String(FIXTURE_HUMAN_TEAM, TEAM_MANAGER_NAME, "Dana Reyes");
    gSelectedGame = 4;
    gOvertimePeriodLength = 0;
    Set_Saved_Game_Name("Another League");
    Set_New_Game_Defaults();

    // From the Standings columns to the preference after the Calendar's: the leaders' kind (117)
    // and that last one are the user's; the rest are a new game's.
    const std::vector<int> kColumns = {2, 0,  5,  7,  8, 46, 8,  17, 47, 48, 49, 2, 1,
                                       2, 11, 15, 24, 3, 0,  18, 2,  3,  4,  5,  3};
    std::vector<int> anColumns;
    for (int nPreference = PREF_STANDINGS_COLUMNS; nPreference <= PREF_CALENDAR_COLUMNS + 5;
         nPreference++)
        anColumns.push_back(Get_User_Preference(nPreference));
    EXPECT_EQ(anColumns, kColumns);
    EXPECT_EQ(gShowNewsTicker, 1);
    EXPECT_EQ(gStatPeriod, 1);
    EXPECT_EQ(gSelectedGame, -1);
    EXPECT_EQ(gTextDisplaySpeed, 300);
    EXPECT_EQ(gDialogTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(gUserTeam, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Get_User_Preference(PREF_LEAGUE_SHOWN), Get_Team_League(FIXTURE_HUMAN_TEAM));
    EXPECT_EQ(Skin(), "earth");
    char szManager[64];
    Get_Manager_Name(szManager, sizeof szManager);
    EXPECT_STREQ(szManager, "Dana Reyes");
    char szFameName[FAME_TEXT_SIZE];
    Get_Fame_File_User_Name(szFameName, sizeof szFameName);
    EXPECT_STREQ(szFameName, "Dana Reyes");
    EXPECT_EQ(gOvertimePeriodLength, 10);  // the rules of the season's year (2021)
    char szName[256], szDescription[256];
    Get_Saved_Game_Name(szName, sizeof szName);
    Format_Saved_Game_Description(szDescription, sizeof szDescription);
    EXPECT_STREQ(szName, szDescription);
}

// The first human team becomes the user's only while a person runs it.
TEST_F(StartupDefaultsTest, UserTeamIsTakenOnlyWhileAPersonRunsIt) {
    const struct {
        int bAllComputer, nControl, nUserTeam;
    } kCases[] = {
        {0, CONTROL_HUMAN, FIXTURE_HUMAN_TEAM}, {1, CONTROL_HUMAN, 7}, {0, CONTROL_COMPUTER, 7}};
    for (const auto& c : kCases) {
        gUserTeam = 7;
        gAllTeamsComputer = c.bAllComputer;
        Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_CONTROL, c.nControl);
        Set_New_Game_Defaults();
        EXPECT_EQ(gUserTeam, c.nUserTeam) << c.bAllComputer << " " << c.nControl;
    }
    gAllTeamsComputer = 0;
}

// Before 1966 the eighth Finances column is the average age, from then on the title wins.
TEST_F(StartupDefaultsTest, EighthFinancesColumnFollowsTheYear) {
    for (auto [nYear, nColumn] : {std::pair{1960, 9}, {1965, 9}, {1966, 1}}) {
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear - gSeasonNumber);
        Set_New_Game_Defaults();
        EXPECT_EQ(Get_User_Preference(PREF_FINANCES_LAST_COLUMN), nColumn) << nYear;
    }
}

// Loading a saved game keeps the user's columns, period, ticker and skin; only a file old
// enough to lack them gets a new game's.
TEST_F(StartupDefaultsTest, UserChoicesSurviveLoadingASavedGame) {
    Choose_User_Settings();
    ASSERT_EQ(Save_Game_File("mine.vnt"), SAVE_OK);
    Set_New_Game_Defaults();
    ASSERT_TRUE(Load_Universe("mine.vnt"));
    Expect_User_Settings();

    Run_New_Game_Defaults_Upgrade(GAME_FILE_VERSION);
    Expect_User_Settings();
    Run_New_Game_Defaults_Upgrade(SAVE_VERSION_NEW_GAME_DEFAULTS);
    EXPECT_EQ(Skin(), "earth");
    EXPECT_EQ(gStatPeriod, 1);
}

TEST_F(StartupDefaultsTest, ColumnNamesAndTheirEdges) {
    using NAME_FN = void (*)(char*, int, int);
    struct {
        NAME_FN pfnName;
        int nIndex;
        const char* szName;
    } kCases[] = {
        {Get_Team_Stat_Column_Name, 0, "Total\nYards"},
        {Get_Team_Stat_Column_Name, 19, "Over/Under"},
        {Get_Team_Stat_Column_Name, 20, ""},
        {Get_Team_Stat_Column_Name, -1, ""},
        {Get_Player_Leader_Column_Name, 21, "Tackles (Solo + Asst)"},
        {Get_Player_Leader_Column_Name, 29, "Cap Impact"},
        {Get_Player_Leader_Column_Name, 30, ""},
        {Get_Team_Info_Column_Name, 42, "Attendance"},
        {Get_Team_Info_Column_Name, 45, "Road Attendance"},
        {Get_Team_Info_Column_Name, 49, "Overall"},
        {Get_Team_Info_Column_Name, 50, ""},
        {Get_Team_Info_Column_Name, -2, ""},
        {Get_Standings_Column_Name, 39, "Record (vs. Spread)"},
        {Get_Standings_Column_Name, 47, "Pass Blocking"},
        {Get_Standings_Column_Name, 48, ""},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(Column(test.pfnName, test.nIndex), test.szName) << test.nIndex;

    // Every name of the four lists as the pages head their columns with them (the finances'
    // titles and cap columns, which follow the league, have their own test).
    const struct {
        NAME_FN pfnName;
        int nCount;
    } kLists[] = {{Get_Team_Stat_Column_Name, 20},
                  {Get_Player_Leader_Column_Name, 30},
                  {Get_Team_Info_Column_Name, 50},
                  {Get_Standings_Column_Name, 48}};
    ValueDigest digest;
    for (const auto& list : kLists)
        for (int nIndex = 0; nIndex < list.nCount; nIndex++)
            if (list.pfnName != Get_Team_Info_Column_Name || (nIndex != 2 && nIndex != 17))
                digest.Add(Column(list.pfnName, nIndex).c_str());
    EXPECT_EQ(digest.Value(), 0x5BB009A6EAAE6127ULL);
}

TEST_F(StartupDefaultsTest, FinancesTitlesAndCapColumnsFollowTheLeague) {
    char szLeague[64];
    Get_League_Name(1, szLeague, sizeof szLeague);
    Set_User_Preference(PREF_LEAGUE_SHOWN, 1);
    EXPECT_EQ(Column(Get_Team_Info_Column_Name, 2), std::string(szLeague) + " Titles");
    EXPECT_EQ(Column(Get_Team_Info_Column_Name, 17), "Cap Room");

    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    EXPECT_EQ(Column(Get_Team_Info_Column_Name, 17), "Payroll Budget");

    Set_User_Preference(PREF_LEAGUE_SHOWN, -1);
    EXPECT_EQ(Column(Get_Team_Info_Column_Name, 2), " Titles");
    EXPECT_TRUE(Contains(gRecentErrors, "Invalid Get_League_Name(-1) call."));
}

}  // namespace
