// League structure and settings: the universe stats, grouping of teams, counts, wild-card
// limits, the calendar, the draft-pick lookup and schedule records.
#include <fstream>

#include "database/database_internal.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "records_fixture.h"
#include "shell/shell.h"

class LeagueTest : public DatabaseTest {
protected:
    // nPerDivision teams in each of the given divisions, numbered upward from 0.
    static int Build_League(std::initializer_list<int> divisions, int nPerDivision) {
        int nTeam = 0;
        for (int nDivision : divisions)
            for (int i = 0; i < nPerDivision; i++)
                Add_Team(nTeam++, "City", "Team", nDivision);
        return nTeam;
    }
};

TEST_F(LeagueTest, SeasonGamesAreReadAsAtMost17AndRepaired) {
    gUniverseStats[UNIVERSE_SEASON_GAMES] = 18;
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 17);
    EXPECT_EQ(gUniverseStats[UNIVERSE_SEASON_GAMES], 17);
    gUniverseStats[UNIVERSE_SEASON_GAMES] = 16;
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SEASON_GAMES), 16);
}

// Each conference's playoff teams come from its own divisions: three division winners and no wild
// card cannot make a bracket, one division alone can.
TEST_F(LeagueTest, APlayoffFieldOfThreeIsTheFaultOfItsOwnConference) {
    Build_League({0, 1, 2, 4}, 2);
    gUniverseStats[WILD_CARD_TEAMS] = 0;
    char szWhy[256] = "";
    ASSERT_EQ(Find_League_Settings_Fault(szWhy, sizeof szWhy), 1);
    EXPECT_EQ(std::string(szWhy).rfind("conference 1 would send 3 teams", 0), 0u) << szWhy;
}

// The season's games and every playoff game must fit the league's game records: one over is
// refused with the counts.
TEST_F(LeagueTest, TheSeasonAndItsPlayoffsMustFitTheGameRecords) {
    Build_League({0, 1, 2, 4, 5, 6}, 6);
    gUniverseStats[UNIVERSE_SEASON_GAMES] = 16;
    char szWhy[256] = "";
    gUniverseStats[WILD_CARD_TEAMS] = 3;  // 288 season games, 5 + 5 + 1 in the playoffs
    EXPECT_EQ(Find_League_Settings_Fault(szWhy, sizeof szWhy), 0) << szWhy;
    gUniverseStats[WILD_CARD_TEAMS] = 4;
    ASSERT_EQ(Find_League_Settings_Fault(szWhy, sizeof szWhy), 1);
    EXPECT_STREQ(szWhy,
                 "36 teams playing 16 games and 13 playoff games need 301 game records, more than "
                 "the 300 a league holds; use fewer teams or fewer games a season");
}

// A list kind's column ids are read from its own row of settings only.
TEST_F(LeagueTest, ListColumnsAreReadFromTheListKindsOwnRow) {
    gListKind = LIST_KIND_FREE_AGENTS;
    const int anColumns[] = {4, 7};
    Set_Listview_Column_Preferences(2, 3, anColumns);
    gListKind = LIST_KIND_COLLEGE_DRAFT;
    Set_Listview_Column_Preferences(1, 0, anColumns);
    gListKind = LIST_KIND_FREE_AGENTS;
    EXPECT_EQ(Get_Listview_Column_Count_Preference(), 2);
    EXPECT_EQ(Get_Listview_Sort_Preference(), 3);
    const struct {
        int n;
        int nId;
    } kCases[] = {{0, 4},   {1, 7},
                  {2, -1},  {LISTVIEW_MAX_COLUMNS - 1, -1},
                  {-1, -1}, {LISTVIEW_MAX_COLUMNS, -1}};  // the sort and the next row's count
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Listview_Column_Preference(c.n), c.nId) << c.n;
    gListKind = LIST_KIND_ROSTER;
}

// Ids outside the column table and repeats go, the rest close up; the sort stays while its
// column does, and goes with it.
TEST_F(LeagueTest, ValidatedListColumnsKeepOnlyKnownColumnsOnce) {
    const int anColumns[] = {5, STAT_COLUMN_COUNT, 5, -3, 7, STAT_COLUMN_COUNT - 1};
    const struct {
        int nSort, nKeptSort;
    } kSorts[] = {{8, 8}, {-6, -6}, {0, 0}, {STAT_COLUMN_COUNT + 1, -1}};
    for (const auto& sort : kSorts) {
        Set_Listview_Column_Preferences(6, sort.nSort, anColumns);
        Validate_Listview_Column_Preferences();
        EXPECT_EQ(Get_Listview_Column_Count_Preference(), 3) << sort.nSort;
        EXPECT_EQ(Get_Listview_Sort_Preference(), sort.nKeptSort) << sort.nSort;
        const int kKept[] = {5, 7, STAT_COLUMN_COUNT - 1, -1};
        for (int n = 0; n < 4; n++)
            EXPECT_EQ(Get_Listview_Column_Preference(n), kKept[n]) << n;
    }
}

// The moved franchises keep their helmets up to the year they moved.
TEST_F(LeagueTest, MovedFranchisesByYear) {
    const struct {
        const char* szAbbreviation;
        int nYear, nFranchise;
    } kCases[] = {{"BAL", 1983, 13}, {"bal", 1984, 2},  {"STL", 1987, 0},
                  {"stl", 1988, 26}, {"PHX", 2020, 0},  {"Oak", 1990, 16}};
    for (const auto& c : kCases) {
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nYear);
        EXPECT_EQ(Get_Franchise_Index(c.szAbbreviation), c.nFranchise)
            << c.szAbbreviation << " " << c.nYear;
    }
}

// A cleared fantasy draft has no order and no player taken at any pick, the last round too.
TEST_F(LeagueTest, ClearedFantasyDraftHoldsNoPick) {
    for (int nRound : {0, 3, FANTASY_DRAFT_ROUNDS - 1}) {
        Set_Fantasy_Order_Team(nRound, DRAFT_COLUMNS - 1, 5);
        Set_Fantasy_Draft_Pick_Player(nRound, 0, 77);
    }
    Set_Fantasy_Draft_Position(4, 2);
    Clear_Fantasy_Draft_State();
    EXPECT_EQ(Get_Fantasy_Draft_Round(), 0);
    EXPECT_EQ(Get_Fantasy_Draft_Place(), 0);
    for (int nRound = 0; nRound < FANTASY_DRAFT_ROUNDS; nRound++) {
        for (int nPlace = 0; nPlace < DRAFT_COLUMNS; nPlace++) {
            ASSERT_EQ(Get_Fantasy_Order_Team(nRound, nPlace), 0) << nRound << "," << nPlace;
            ASSERT_EQ(Get_Fantasy_Draft_Pick_Player(nRound, nPlace), NO_FANTASY_PICK_PLAYER)
                << nRound << "," << nPlace;
        }
    }
}

// Trades close after week 11 until the champion is known; the off-season and Commissioner Mode
// allow them.
TEST_F(LeagueTest, TradesCloseFromWeek12UntilTheSeasonIsComplete) {
    gPostseasonWeeks[0] = 18;
    gSuperBowl = 0;
    const struct {
        int bCommissioner, nWeek, bChampion, bAllowed;
    } kCases[] = {
        {0, 11, 0, 1}, {0, 12, 0, 0}, {0, 17, 1, 0},  {0, 20, 0, 0},
        {0, 20, 1, 1}, {0, 100, 0, 1}, {1, 12, 0, 1},
    };
    for (const auto& c : kCases) {
        gCommissionerMode = c.bCommissioner;
        gCurrentWeek = c.nWeek;
        for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
            gPlayoffSlots[nSlot] = NO_TEAM;
        if (c.bChampion)
            gPlayoffSlots[28] = 3;
        EXPECT_EQ(Are_Trades_Allowed(), c.bAllowed) << c.nWeek << " " << c.bChampion;
    }
    gCommissionerMode = 0;
}

// The draft pool's prospects are counted and numbered over its three rosters in turn.
TEST_F(LeagueTest, DraftPoolPlayersAreNumberedOverItsRosters) {
    const int kRosters[][2] = {{FIRST_DRAFT_POOL_TEAM, 2}, {FIRST_DRAFT_POOL_TEAM + 1, 1},
                               {LAST_DRAFT_POOL_TEAM, 3}};
    int nId = 500;
    for (const auto& roster : kRosters)
        for (int nSlot = 0; nSlot < roster[1]; nSlot++)
            Add_Player(roster[0], nSlot, nId++, POS_QB);
    ASSERT_EQ(Count_Draft_Pool_Players(), 6);
    const int kFound[][2] = {{FIRST_DRAFT_POOL_TEAM, 0},     {FIRST_DRAFT_POOL_TEAM, 1},
                             {FIRST_DRAFT_POOL_TEAM + 1, 0}, {LAST_DRAFT_POOL_TEAM, 0},
                             {LAST_DRAFT_POOL_TEAM, 1},      {LAST_DRAFT_POOL_TEAM, 2},
                             {-1, -1}};  // past the end: untouched
    for (int n = 0; n < 7; n++) {
        int nTeam = -1, nSlot = -1;
        Get_Draft_Pool_Player(n, &nTeam, &nSlot);
        EXPECT_EQ(nTeam, kFound[n][0]) << n;
        EXPECT_EQ(nSlot, kFound[n][1]) << n;
    }
}

// A timing line in the debug log: the season year, the text, then the local time within the
// hour as milliseconds and as minutes, seconds and milliseconds.
TEST_F(LeagueTest, TimestampLineGivesTheTimeWithinTheHour) {
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
    const time_t nHour = 1700000000 - 1700000000 % 3600;
    Test_Use_Virtual_Clock(nHour + 34 * 60 + 56, 0);
    Log_Timestamp("Off-Season Started");
    std::ifstream log("debug.txt");
    std::string stLine, stLast;
    while (std::getline(log, stLine))
        if (!stLine.empty())
            stLast = stLine;
    int nMilliseconds = 0, nMinute = 0, nSecond = 0, nThousandths = 0;
    ASSERT_EQ(sscanf(stLast.c_str(), "2021,Off-Season Started,%d,%d:%d.%d", &nMilliseconds, &nMinute,
                     &nSecond, &nThousandths),
              4)
        << stLast;
    EXPECT_EQ(nMinute, 34);
    EXPECT_EQ(nSecond, 56);
    EXPECT_EQ(nMilliseconds, 34 * 60000 + 56 * 1000 + nThousandths);
}

// The Draft page opens on the round on the clock while the draft runs, else on the round last
// shown (the first when none was), and on next year's class once the pool holds more than 100.
TEST_F(LeagueTest, DraftPageOpensOnTheRoundAndTheClassOfThePool) {
    const struct {
        int nDraftRound, nShownRound, nProspects, nRound, nYear;
    } kCases[] = {
        {NO_DRAFT_ROUND, 0, 100, 1, 2023},
        {NO_DRAFT_ROUND, 3, 101, 3, 2024},
        {2, 5, 0, 3, 2023},
    };
    for (const auto& c : kCases) {
        Clear_League_Database();
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
        gSeasonNumber = 2;
        for (int n = 0; n < c.nProspects; n++)
            Add_Player(FIRST_DRAFT_POOL_TEAM + n / PLAYERS_PER_TEAM, n % PLAYERS_PER_TEAM, 900 + n,
                       POS_QB);
        gDraftRound = c.nDraftRound;
        Set_User_Preference(38, c.nShownRound);
        Set_Shown_Page(40070);
        EXPECT_EQ(Get_User_Preference(38), c.nRound) << c.nProspects;
        EXPECT_EQ(gDraftYear, c.nYear) << c.nProspects;
    }
}

// Of 32 teams the best rank is an A+ (13), the last a 1, the middle ranks a 7.
TEST_F(LeagueTest, RankGradesSpreadOverTheActiveTeams) {
    Build_League({0, 1, 4, 5}, 8);
    const int kGrades[][2] = {{0, 13}, {15, 7}, {16, 7}, {31, 1}, {40, 0}};
    for (const auto& c : kGrades)
        EXPECT_EQ(Get_Rank_Grade(c[0]), c[1]) << c[0];
}

TEST_F(LeagueTest, RatingsImportSettingIsOnOrOff) {
    Set_Ratings_Import_Setting(5);
    EXPECT_EQ(Get_Ratings_Import_Setting(), 1);
    Set_Ratings_Import_Setting(0);
    EXPECT_EQ(Get_Ratings_Import_Setting(), 0);
}

// Before 1970 the conference week is one title game, or several with two leagues; a short name
// is written like the long one.
TEST_F(LeagueTest, EarlyConferenceWeeksAreTitleGames) {
    const struct {
        std::initializer_list<int> divisions;
        const char* szName;
    } kCases[] = {{{0, 1}, "Title Game"}, {{0, 4}, "Title Games"}};
    for (const auto& c : kCases) {
        Clear_League_Database();
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1969);
        for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
            gPostseasonWeeks[n] = 17 + n;
        Build_League(c.divisions, 2);
        gUniverseStats[WILD_CARD_TEAMS] = 2;  // no round is a bye
        char szName[64] = "", szShort[64] = "";
        Get_Week_Name(19, szName, sizeof szName);
        Get_Week_Short_Name(19, szShort, sizeof szShort);
        EXPECT_STREQ(szName, c.szName);
        EXPECT_STREQ(szShort, c.szName);
    }
}

// The regular season's progress per mille, rounded: 0 before a schedule, 1000 once it is over.
TEST_F(LeagueTest, SeasonProgressAndTheCurrentSeasonRow) {
    const int kProgress[][3] = {{16, 8, 500},  {17, 16, 941}, {17, 0, 0},
                                {17, 20, 1000}, {0, 5, 0},    {17, 100, 1000}};
    for (const auto& c : kProgress) {
        gPostseasonWeeks[0] = c[0];
        gCurrentWeek = c[1];
        EXPECT_EQ(Get_Season_Progress(), c[2]) << c[0] << " " << c[1];
    }
    gSeasonNumber = 4;
    EXPECT_EQ(Get_Current_Season_Index(), 3);  // week 100: the season just ended
    gCurrentWeek = 5;
    EXPECT_EQ(Get_Current_Season_Index(), 4);
    Set_Universe_Extra_Stat(0, 6);
    EXPECT_EQ(Get_Universe_Extra_Stat(0), 6);
    Set_Universe_Extra_Stat(3, 8);  // extra stat n is universe stat 20 + n
    EXPECT_EQ(Get_Universe_Stat(23), 8);
    EXPECT_EQ(Get_Universe_Extra_Stat(3), 8);
    Set_Shuffling_Players(1);
    EXPECT_TRUE(Is_Recording_Season_Lines());
    Set_Shuffling_Players(0);
    EXPECT_FALSE(Is_Recording_Season_Lines());
}

TEST_F(LeagueTest, PercentageSettingsAndGoodwill) {
    Set_Universe_Stat(UNIVERSE_INJURY_FREQUENCY, -25);
    EXPECT_EQ(Modify_For_Universe_Stat(200, UNIVERSE_INJURY_FREQUENCY), 150);
    EXPECT_EQ(Last_Error(), "");

    gUniverseStats[UNIVERSE_TRADE_GOODWILL] = 1950;
    Adjust_Trade_Goodwill(150);
    EXPECT_EQ(gUniverseStats[UNIVERSE_TRADE_GOODWILL], 2000);
    gUniverseStats[UNIVERSE_TRADE_GOODWILL] = -2000;
    Adjust_Trade_Goodwill(-150);
    EXPECT_EQ(gUniverseStats[UNIVERSE_TRADE_GOODWILL], -2000);
}

TEST_F(LeagueTest, HeadShortsAreTheNamedSettingsByIndex) {
    gLeagueAverages[2] = 1120;
    EXPECT_EQ(Get_Head_Short(2), 1120);
    Set_Head_Short(9, -2);  // block offset 1,874
    EXPECT_EQ(gSuperBowl, -2);
    EXPECT_EQ(Get_Head_Short(9), -2);
    Set_Head_Short(84, 1);
    EXPECT_EQ(gNoSameDivisionDivisionalRound, 1);
    Set_Head_Short(85, 1);  // past the shorts: nothing
    EXPECT_EQ(gUniverseStats[0], 0);
    EXPECT_EQ(Test_League_Block()->abUnused5[0], 0);
}

TEST_F(LeagueTest, TextsAreCutToTheirFields) {
    std::string stLong(600, 'n');
    Set_Database_Notes(stLong.c_str());
    char szNotes[512];
    Get_Database_Notes(szNotes, sizeof(szNotes));
    EXPECT_EQ(strlen(szNotes), 511u);
    Set_Manager_Name(stLong.c_str());
    char szManager[128];
    Get_Manager_Name(szManager, sizeof(szManager));
    EXPECT_EQ(std::string(szManager), std::string(63, 'n'));
    Set_League_Abbreviation(1, "A Very Long League Name");
    char szLeague[LEAGUE_NAME_SIZE];
    Get_League_Name(1, szLeague, sizeof(szLeague));
    EXPECT_STREQ(szLeague, "A Very Long Lea");
    Set_Division_Name(7, "Southwestern Division");
    char szDivision[DIVISION_NAME_SIZE];
    Get_Division_Name(7, szDivision, sizeof(szDivision));
    EXPECT_STREQ(szDivision, "Southwester");
}

// The groups of every team at once are each team's own: a team numbered at or above the count of
// teams in use (here with team 3 out of use) has no division, a team out of use none at all.
TEST_F(LeagueTest, EveryTeamsGroupsAtOnceAreEachTeamsOwn) {
    Build_League({0, 1, 4, 5}, 8);
    Edit_Team_Record(3, EDIT_TEAM_SLOTS)->anStats[TEAM_CONTROL] = CONTROL_NOT_IN_USE;
    int anDivisions[LEAGUE_TEAM_COUNT], anLeagues[LEAGUE_TEAM_COUNT];
    Get_League_Team_Groups(anDivisions, anLeagues);
    EXPECT_EQ(anDivisions[31], DIVISION_COUNT);
    EXPECT_EQ(anDivisions[30], 5);
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        EXPECT_EQ(anDivisions[nTeam], Get_Team_Division(nTeam)) << nTeam;
        EXPECT_EQ(anLeagues[nTeam], Get_Team_League(nTeam)) << nTeam;
    }
}

TEST_F(LeagueTest, TeamGroupingAndClasses) {
    Build_League({0, 1, 4, 5}, 8);  // 32 teams
    EXPECT_EQ(Count_Active_Teams(), 32);
    EXPECT_EQ(Get_Team_Division(9), 1);
    EXPECT_EQ(Get_Team_League(20), 1);
    EXPECT_EQ(Get_Team_Division(36), 8);
    EXPECT_EQ(Get_Team_League(36), 2);
    EXPECT_EQ(Get_Team_Division(33), NO_TEAM);
    EXPECT_EQ(Get_Team_League(41), -1);
    EXPECT_TRUE(Are_Teams_In_Same_Division(8, 15));
    EXPECT_FALSE(Are_Teams_In_Same_Division(7, 8));
    EXPECT_EQ(Get_Nth_League_Team(1, 0), 16);
    EXPECT_EQ(Get_Nth_League_Team(1, 15), 31);
    EXPECT_EQ(Get_Nth_League_Team(1, 16), NO_TEAM);
    EXPECT_EQ(Get_Nth_Division_Team(5, 2), 26);
    EXPECT_EQ(Count_League_Divisions(0), 2);
    EXPECT_EQ(Count_League_Divisions(2), 0);  // past the leagues
    EXPECT_EQ(Count_League_Divisions(-1), 0);
    EXPECT_EQ(Count_Active_Leagues(), 2);
    EXPECT_EQ(Get_Max_Division_Team_Count(), 8);
    EXPECT_TRUE(Is_Valid_Team(40));
    EXPECT_FALSE(Is_Valid_Team(32));
    gUserTeam = 32;
    EXPECT_EQ(Get_User_Team(), 0);
    gUserTeam = 37;
    EXPECT_EQ(Get_User_Team(), 37);
    char szZone[16];
    Set_Team_Stat(3, TEAM_TIME_ZONE, 7);
    Get_Team_Time_Zone_Name(3, szZone, sizeof(szZone));
    EXPECT_STREQ(szZone, "Eastern");
    Get_Team_Time_Zone_Name(99, szZone, sizeof(szZone));
    EXPECT_STREQ(szZone, "Pacific");
}

TEST_F(LeagueTest, LeaguesWithoutTeamsEndTheActiveLeagues) {
    Build_League({4, 5}, 2);  // teams only in league 1
    EXPECT_EQ(Count_Active_Leagues(), 0);
    EXPECT_EQ(Get_Min_Wild_Card_Teams(), 1000);
    EXPECT_EQ(Get_Max_Wild_Card_Teams(), 0);
}

TEST_F(LeagueTest, WildCardLimitsFollowTheDivisionCount) {
    struct {
        std::initializer_list<int> divisions;
        int nMin, nMax;
    } kCases[] = {
        {{0, 1, 2}, 1, 5},
        {{0, 1, 2, 3}, 0, 4},
        {{0, 1}, 0, 0},
        {{0, 1, 2, 4, 5, 6, 7}, 0, 5},
    };
    for (const auto& testCase : kCases) {
        Clear_League_Database();
        Build_League(testCase.divisions, 2);
        EXPECT_EQ(Get_Min_Wild_Card_Teams(), testCase.nMin);
        EXPECT_EQ(Get_Max_Wild_Card_Teams(), testCase.nMax);
    }
}

TEST_F(LeagueTest, SwapLeaguesMovesDivisionsAndNames) {
    Build_League({0, 5}, 1);
    Set_League_Abbreviation(0, "AFL");
    Set_League_Abbreviation(1, "NFL");
    Swap_Leagues();
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 4);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_DIVISION), 1);
    char szName[LEAGUE_NAME_SIZE];
    Get_League_Name(0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "NFL");
    Set_Division_Name(6, "Empty");
    Clear_Unused_League_Names();
    Get_Division_Name(6, szName, sizeof(szName));
    EXPECT_STREQ(szName, "");
    Get_League_Name(1, szName, sizeof(szName));
    EXPECT_STREQ(szName, "AFL");
}

TEST_F(LeagueTest, CalendarOfTheSeasonWeeks) {
    gUniverseStats[UNIVERSE_FIRST_YEAR] = 2000;
    gSeasonNumber = 22;
    struct {
        int nWeek, nDay, nMonth, nCalendarYear;
    } kWeeks[] = {
        {0, 249, 8, 2022},
        {16, 361, 11, 2022},
        {17, 368, 0, 2023},
        {100, 104, 3, 2022},
    };
    for (const auto& week : kWeeks) {
        gCurrentWeek = week.nWeek;
        EXPECT_EQ(Get_Current_Day_Of_Year(), week.nDay) << week.nWeek;
        EXPECT_EQ(Get_Current_Month(), week.nMonth) << week.nWeek;
        EXPECT_EQ(Get_Current_Calendar_Year(), week.nCalendarYear) << week.nWeek;
    }
    Set_Current_Week(5);
    EXPECT_EQ(Get_Current_Week(), 5);
    gPostseasonWeeks[0] = 1;
    EXPECT_EQ(Get_Regular_Season_Week_Count(), 2);
}

TEST_F(LeagueTest, DraftPicksAreFoundInDraftOrderSkippingPicksMade) {
    int nTeams = Build_League({0}, 4);
    for (int nPlace = 0; nPlace < nTeams; nPlace++)
        gDraftOrder[nPlace] = (uint8_t)(3 - nPlace);
    for (int nYear = 0; nYear < DRAFT_YEARS; nYear++)
        for (int nRound = 0; nRound < DRAFT_ROUNDS; nRound++)
            for (int nColumn = 0; nColumn < nTeams; nColumn++)
                Set_Draft_Pick_Owner(nYear, nRound, nColumn, nColumn);
    Set_Draft_Pick_Owner(0, 0, 1, 2);  // team 2 owns team 1's first-round pick
    gDraftRound = NO_DRAFT_ROUND;

    int nYear, nRound, nColumn;
    ASSERT_EQ(Find_Team_Draft_Pick(2, 0, &nYear, &nRound, &nColumn), 1);
    EXPECT_EQ(nYear * 100 + nRound * 10 + nColumn, 2);  // its own pick comes first (place 1)
    ASSERT_EQ(Find_Team_Draft_Pick(2, 1, &nYear, &nRound, &nColumn), 1);
    EXPECT_EQ(nYear * 100 + nRound * 10 + nColumn, 1);
    EXPECT_EQ(Find_Team_Draft_Pick(2, 22, &nYear, &nRound, &nColumn), 0);

    gDraftRound = 0;  // the draft is on, three picks of round 0 made
    gDraftPick = 3;
    ASSERT_EQ(Find_Team_Draft_Pick(2, 0, &nYear, &nRound, &nColumn), 1);
    EXPECT_EQ(nYear * 100 + nRound * 10 + nColumn, 12);
}

// The draft board names the player a season's overall pick brought: both the year and the pick
// must match, whichever team he plays for today.
TEST_F(LeagueTest, DraftedPlayerIsFoundByYearAndOverallPick) {
    Build_League({0}, 3);
    const struct {
        int nTeam, nSlot, nDraftTeam, nYear, nRound, nOverall;
    } kPlayers[] = {
        {0, 4, 1, 2019, 2, 40},  // the same pick a year before
        {1, 2, 2, 2020, 1, 12},  // the same year, another pick
        {2, 7, 0, 2020, 2, 40},
    };
    int nId = 1;
    for (const auto& player : kPlayers) {
        Add_Player(player.nTeam, player.nSlot, nId++, POS_QB);
        Set_Player_Vital_Stat(player.nTeam, player.nSlot, VITAL_DRAFT_RECORD,
                              (player.nDraftTeam + 1) * DRAFT_RECORD_YEAR_FACTOR + player.nYear);
        Set_Player_Vital_Stat(player.nTeam, player.nSlot, VITAL_DRAFT_PICK,
                              player.nRound * DRAFT_OVERALL_PICK_FACTOR + player.nOverall);
    }
    int nTeam = -1, nSlot = -1;
    ASSERT_EQ(Find_Drafted_Player(2020, 40, &nTeam, &nSlot), 1);
    EXPECT_EQ(nTeam * 100 + nSlot, 207);
    ASSERT_EQ(Find_Drafted_Player(2019, 40, &nTeam, &nSlot), 1);
    EXPECT_EQ(nTeam * 100 + nSlot, 4);
    EXPECT_EQ(Find_Drafted_Player(2020, 41, &nTeam, &nSlot), 0);
    EXPECT_EQ(Find_Drafted_Player(2021, 12, &nTeam, &nSlot), 0);
}

TEST_F(LeagueTest, ScoringBaseAndDefaultAbbreviations) {
    const struct {
        int nYear;
        float fBase;
    } kYears[] = {{1935, 22.9f}, {1951, 22.9f}, {1978, 17.2f}, {2020, 22.8f}, {2030, 22.8f}};
    for (const auto& year : kYears) {
        gUniverseStats[UNIVERSE_FIRST_YEAR] = year.nYear;
        EXPECT_FLOAT_EQ(Get_Season_Scoring_Base(), year.fBase) << year.nYear;
    }
    char sz[8];
    Get_Default_Team_Abbreviation(31, sz, sizeof(sz));
    EXPECT_STREQ(sz, "WAS");
    Get_Default_Team_Abbreviation(32, sz, sizeof(sz));
    EXPECT_STREQ(sz, "");
}

TEST_F(ShortSeasonTest, ScheduleRecordShowsTiesOnlyWhenThereAreAny) {
    Play_Short_Season();
    const struct {
        int nTeam, nWeeks;
        const char* szRecord;
    } kRecords[] = {
        {0, 3, "2-1"},    // Archers: two wins, then a loss to the Dukes
        {0, 4, "3-1"},    // the playoff week counts when asked for
        {2, 3, "0-2-1"},  // Comets: a tie, then two losses
        {2, 1, "0-0-1"}, {4, 0, "0-0"},
    };
    for (const auto& record : kRecords) {
        char sz[TEAM_RECORD_TEXT_SIZE];
        Format_Team_Schedule_Record(record.nTeam, record.nWeeks, sz, sizeof(sz));
        EXPECT_STREQ(sz, record.szRecord) << record.nTeam << "," << record.nWeeks;
    }
}

// The interface sets only the preferences of what the screens show; a rule stays as it was and
// the refusal is reported.
TEST_F(LeagueTest, AViewPreferenceIsSetAndARulePreferenceRefused) {
    struct CASE {
        int nPreference;
        int bView;
    };
    const CASE cases[] = {
        {PREF_STAT_PANEL_PAGE, 1},   {PREF_USER_TEAM, 1},          {PREF_CURRENT_PAGE, 1},
        {PREF_CHOSEN_COLUMN, 1},     {PREF_CALENDAR_COLUMNS + 4, 1}, {PREF_OFF_SEASON_STEPS + 3, 1},
        {99, 1},                     {PREF_LIST_POSITION, 1},
        {PREF_DIFFICULTY, 0},        {PREF_SIMULATION_RUNNING, 0}, {PREF_CURRENT_WEEK, 0},
        {PREF_CALENDAR_COLUMNS + 5, 0}, {PREF_OFF_SEASON_STEPS + 4, 0}, {PREF_TEXT_DISPLAY_SPEED, 0},
        {-1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nPreference);
        Set_User_Preference(c.nPreference, 5);
        gRecentErrors[0] = '\0';
        Set_View_Preference(c.nPreference, 7);
        EXPECT_EQ(Is_View_Preference(c.nPreference), c.bView);
        if (c.nPreference >= 0) {
            EXPECT_EQ(Get_User_Preference(c.nPreference), c.bView ? 7 : 5);
        }
        EXPECT_EQ(strstr(Get_Recent_Errors(), "not a view setting") != NULL, !c.bView);
    }
}
