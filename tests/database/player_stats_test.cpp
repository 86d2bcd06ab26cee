// Player statistics: the stored kinds and career lines, the setter's checks, the derived ids,
// the passer rating, the cache of predicted values and the built-in tables.
#include <initializer_list>

#include "database/player_internal.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/test_league_doors.h"
#include "database_test_fixture.h"

// Only team 0 is added here, so team 1 is not in use in these tests.
class PlayerStatsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        Add_Team(0, "Boston", "Bulldogs");
        // The relative-rate test compares against the 2019 averages, and 2019 is the year set
        // here.
        gUniverseStats[UNIVERSE_FIRST_YEAR] = 2019;
        // Tests start with the cache off, so each derived read is worked out anew. Only the cache
        // test turns it on.
        Disable_Derived_Stat_Cache();
    }

    // Stats 0..n-1 of one kind from a list.
    static void Set_Stats(int nSlot, int nSeason, std::initializer_list<int> values) {
        // The post-increment gives the first value id 0, the next id 1, and so on. The player is
        // always on team 0.
        int nStat = 0;
        for (int nValue : values)
            Set_Player_Stat(0, nSlot, nSeason, nStat++, nValue);
    }

    // A stamped career line of the year linked as the player's link n.
    static int Link_Line(int nSlot, int n, int nLine, int nYear) {
        gSeasonLines[nLine].nYear = nYear;
        Set_Player_Season_Link(0, nSlot, n, nLine);
        // Returning the line index lets callers write gSeasonLines[Link_Line(...)] directly.
        return nLine;
    }
};

TEST_F(PlayerStatsTest, StoredKindsAndLinkedLinesReadBackWhatWasWritten) {
    Add_Player(0, 0, 7, POS_RB);
    // Each kind gets its own value, 100 + kind, so a read that landed in another kind would not
    // match.
    for (int nSeason = SEASON_CURRENT; nSeason <= SEASON_PREDICTED; nSeason++)
        Set_Player_Stat(0, 0, nSeason, 8, 100 + nSeason);
    for (int nSeason = SEASON_CURRENT; nSeason <= SEASON_PREDICTED; nSeason++)
        EXPECT_EQ(Get_Player_Stat(0, 0, nSeason, 8), 100 + nSeason);

    int nLine = Link_Line(0, 0, 12, 2018);
    Set_Player_Stat(0, 0, SEASON_FIRST_LINE, 8, 640);
    Add_Player_Stat(0, 0, SEASON_FIRST_LINE, 8, 5);
    Add_Player_Stat(0, 0, SEASON_CURRENT, 8, 5);
    // Adding to the linked kind reaches the line itself (640 + 5 = 645). The current kind reads
    // 100 + SEASON_CURRENT + 5 = 105, so SEASON_CURRENT is 0.
    EXPECT_EQ(gSeasonLines[nLine].anStats[8], 645);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_FIRST_LINE, 8), 645);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 8), 105);

    // Without a link nothing is read or written.
    Set_Player_Stat(0, 0, SEASON_FIRST_LINE + 1, 8, 99);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_FIRST_LINE + 1, 8), 0);
    Set_Player_Stat(0, 1, SEASON_CURRENT, 8, 9);  // an empty slot reads nothing it holds
    EXPECT_EQ(Get_Player_Stat(0, 1, SEASON_CURRENT, 8), 0);
    // One past the last kind reads 0.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_KIND_COUNT, 8), 0);
    // Has_Any_Season_Stat follows the links too: the linked line holds a value, and the unlinked
    // next one holds none.
    EXPECT_TRUE(Has_Any_Season_Stat(0, 0, SEASON_FIRST_LINE));
    EXPECT_FALSE(Has_Any_Season_Stat(0, 0, SEASON_FIRST_LINE + 1));
}

TEST_F(PlayerStatsTest, TheSetterReportsBadIndexesAndWritesNothing) {
    Add_Player(0, 0, 7, POS_RB);
    // Each case has one bad index and the exact message the setter leaves. nSeason shows as 1
    // because SEASON_PREVIOUS is passed.
    struct CASE {
        int nTeam, nSlot, nStat;
        const char* szExpected;
    };
    const CASE kCases[] = {
        {0, 100, 3,
         "Invalid nSlot in Set_Player_Stat(nTeam = 0, nSlot = 100, nSeason = 1, "
         "nStat = 3, nValue = 9)"},
        {0, -1, 3,
         "Invalid nSlot in Set_Player_Stat(nTeam = 0, nSlot = -1, nSeason = 1, "
         "nStat = 3, nValue = 9)"},
        {41, 0, 3,
         "Invalid nTeam in Set_Player_Stat(nTeam = 41, nSlot = 0, nSeason = 1, "
         "nStat = 3, nValue = 9)"},
        {0, 0, 20,
         "Invalid nStat in Set_Player_Stat(nTeam = 0, nSlot = 0, nSeason = 1, "
         "nStat = 20, nValue = 9)"},
    };
    // The league block is copied whole before the bad calls. The memcmp afterwards shows that none
    // of them changed a byte, including the two with a bad season kind.
    SAVED_STATE* pBefore = new SAVED_STATE(*Test_League_Block());
    for (const CASE& c : kCases) {
        // Clearing first makes each message come from this call alone.
        Clear_Errors();
        Set_Player_Stat(c.nTeam, c.nSlot, SEASON_PREVIOUS, c.nStat, 9);
        EXPECT_EQ(Last_Error(), c.szExpected);
    }
    // These two bad season kinds are checked only for writing nothing; their messages are not
    // compared.
    Set_Player_Stat(0, 0, -1, 3, 9);
    Set_Player_Stat(0, 0, SEASON_KIND_COUNT, 3, 9);
    EXPECT_EQ(memcmp(pBefore, Test_League_Block(), sizeof(SAVED_STATE)), 0);
    delete pBefore;
}

TEST_F(PlayerStatsTest, ClearingHistoryKeepsThePrediction) {
    Add_Player(0, 0, 7, POS_WR);
    for (int nSeason = SEASON_CURRENT; nSeason <= SEASON_PREDICTED; nSeason++)
        Set_Player_Stat(0, 0, nSeason, 10, 50);
    int nLine = Link_Line(0, 0, 3, 2018);
    gSeasonLines[nLine].anStats[10] = 44;
    // The clear empties the current, previous and career kinds and unstamps the linked line,
    // setting its year to 0. The predicted kind keeps its 50.
    Clear_Player_Stat_History(0, 0);
    EXPECT_FALSE(Has_Any_Season_Stat(0, 0, SEASON_CURRENT));
    EXPECT_FALSE(Has_Any_Season_Stat(0, 0, SEASON_PREVIOUS));
    EXPECT_FALSE(Has_Any_Season_Stat(0, 0, SEASON_CAREER));
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 10), 50);
    EXPECT_EQ(gSeasonLines[nLine].nYear, 0);
}

TEST_F(PlayerStatsTest, KickingLongestsAreTheLongestOfTheCareer) {
    Add_Player(0, 0, 7, POS_K);
    // Two lines hold 52 and 48 for stat 18, last season holds 45, and the stored career value is a
    // wrong -4.
    gSeasonLines[Link_Line(0, 0, 20, 2017)].anStats[18] = 52;
    gSeasonLines[Link_Line(0, 1, 21, 2018)].anStats[18] = 48;
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 18, 45);
    Set_Player_Stat(0, 0, SEASON_CAREER, 18, -4);
    // The career read takes the largest of these, 52, and the record afterwards holds 52 as well.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CAREER, 18), 52);
    EXPECT_EQ(Get_Player_Record(0, 0)->aanSeasonStats[SEASON_CAREER][18], 52);

    Set_Player_Stat(0, 0, SEASON_PREDICTED, 18, 70);
    // The predicted read does not return the stored 70 unchanged; this test pins it at 67.
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 18), 67);
}

TEST_F(PlayerStatsTest, PasserRatingLimits) {
    EXPECT_EQ(Compute_Passer_Rating(0, 0, 0, 0, 0), 395);  // the interception part alone
    EXPECT_EQ(Compute_Passer_Rating(100, 100, 2000, 20, 0), 1583);
    // The quarterback test stores 400, 260, 10, 3000 and 20 as stats 2 to 6 and reads this same
    // 937 as id 100. So stat 4 is passed here as the last argument and stats 5 and 6 as the third
    // and fourth.
    EXPECT_EQ(Compute_Passer_Rating(400, 260, 3000, 20, 10), 937);
    // With no completions and negative yards the rating reads 0.
    EXPECT_EQ(Compute_Passer_Rating(10, 0, -50, 0, 10), 0);
    // Counts far beyond the attempts, as a damaged file may hold them, still rate at the top.
    EXPECT_EQ(Compute_Passer_Rating(1, 100000000, 100000000, 100000000, 0), 1583);
}

TEST_F(PlayerStatsTest, AQuarterbackWithoutAttemptsRatesOnInterceptionsAlone) {
    Add_Player(0, 0, 7, POS_QB);
    for (int nStat = 101; nStat <= 107; nStat++)
        EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, nStat), 0) << "id " << nStat;
    // Id 100 equals Compute_Passer_Rating of an empty line, 395.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 100), 395);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 108), 2375);

    Set_Stats(0, SEASON_CURRENT, {16, 16, 400, 260, 10, 3000, 20});
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 100), 937);
    // Id 101 is 260 of 400 per mille, 650.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 101), 650);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 110), 1875);
}

TEST_F(PlayerStatsTest, DerivedStatsOfEachSide) {
    Add_Player(0, 0, 7, POS_RB);
    Add_Player(0, 1, 8, POS_K);
    Add_Player(0, 2, 9, POS_LB);
    // Rushes 200 for 900 yards and 8 scores; 40 catches for 330 and 2; 10 kick returns for 250.
    Set_Stats(0, SEASON_CURRENT, {16, 10, 1, 1, 0, 30, 120, 200, 900, 8, 40, 330, 2, 1, 10, 250});
    // 40 of 41 extra points; field goals 10/10, 8/9, 6/8 and 2/5.
    Set_Stats(1, SEASON_CURRENT, {16, 0, 0, 0, 0, 0, 0, 0, 41, 40, 10, 10, 9, 8, 8, 6, 5, 2, 54});
    // 60 solo tackles, 25 assists, 7 sacks.
    Set_Stats(2, SEASON_CURRENT, {16, 16, 60, 25, 7});
    struct CASE {
        int nSlot, nStat, nExpected;
    };
    // The cache test's arithmetic traces two of these. Id 112 is stat 8 x 100 / stat 7, here 900 x
    // 100 / 200 = 450. Id 147 is stat 2 + stat 3, here 60 + 25 = 85. The zeros are ids that give
    // nothing for that player's line.
    const CASE kCases[] = {
        {0, 112, 450},  {0, 113, 83},   {0, 114, 30},  {0, 111, 240}, {0, 118, 250}, {0, 130, 1230},
        {0, 131, 1480}, {0, 137, 1510}, {0, 139, 60},  {0, 106, 0},   {0, 121, 0},   {0, 119, 0},
        {1, 121, 26},   {1, 122, 32},   {1, 123, 813}, {1, 120, 976}, {1, 127, 400}, {1, 128, 947},
        {1, 129, 615},  {1, 139, 118},  {1, 138, 0},   {1, 130, 0},   {2, 147, 85},  {2, 146, 53},
        {2, 143, 35},   {2, 160, 725},  {2, 145, 11},  {1, 136, 32},
    };
    for (const CASE& c : kCases)
        EXPECT_EQ(Get_Player_Stat(0, c.nSlot, SEASON_CURRENT, c.nStat), c.nExpected)
            << "slot " << c.nSlot << ", id " << c.nStat;
}

TEST_F(PlayerStatsTest, UndefinedIdsReportAndReadZero) {
    Add_Player(0, 0, 7, POS_QB);
    // Ids between the defined ranges and far past them all read 0 and report. The message shows
    // season 1, SEASON_PREVIOUS.
    for (int nStat : {20, 116, 133, 154, 162, 174, 240, 1000}) {
        Clear_Errors();
        EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_PREVIOUS, nStat), 0);
        EXPECT_EQ(Last_Error(), "Unrecognized SEASON_STAT in Get_Player_Stat(0,0,1," +
                                    std::to_string(nStat) + ")");
    }
}

// Grades, summaries and card-game values are served at both ends of their id ranges; the ids
// just outside them are unknown.
TEST_F(PlayerStatsTest, GradeAndCardIdRangesEndWhereTheyShould) {
    Add_Player(0, 0, 7, POS_QB);
    // Per this table the known ranges are 200 to 233, 299 to 305, 400 to 412 and 420 to 430. Each
    // case sits at a range end or just outside one.
    const struct {
        int nStat;
        bool bKnown;
    } kCases[] = {
        {200, true},  {233, true},  {234, false}, {298, false}, {299, true},
        {305, true},  {306, false}, {399, false}, {400, true},  {412, true},
        {413, false}, {419, false}, {420, true},  {430, true},  {431, false},
    };
    for (const auto& c : kCases) {
        Clear_Errors();
        Get_Player_Stat(0, 0, SEASON_PREDICTED, c.nStat);
        // A known id leaves Last_Error empty, since errors were cleared just before. An unknown
        // one reports season 3, SEASON_PREDICTED.
        EXPECT_EQ(Last_Error(), c.bKnown ? ""
                                         : "Unrecognized SEASON_STAT in Get_Player_Stat(0,0,3," +
                                               std::to_string(c.nStat) + ")")
            << "id " << c.nStat;
    }
}

TEST_F(PlayerStatsTest, RelativeRatesCompareWithTheSeasonsLeagueAverages) {
    Add_Player(0, 0, 7, POS_QB);
    // Stats 2 to 6 are 500, 326, 17, 3600 and 24. 326, 24 and 17 of 500 give his 652, 48 and 34
    // per mille, and 3600 / 326 gives his 11.04.
    Set_Stats(0, SEASON_CURRENT, {16, 16, 500, 326, 17, 3600, 24});
    // The 2019 averages: completions 643, touchdowns 46, interceptions 22 per mille and 11.25
    // yards a completion; his are 652, 48, 34 and 11.04.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 172), Mul_Div(652, 1000, 643));
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 171), Mul_Div(48, 1000, 46));
    // Id 173 turns the ratio around: 2000 minus 34 x 1000 / 22 (1545), so more than the average
    // gives less.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 173), 2000 - 1545);  // 34 / 22, per mille
    // 1104 x 3000 / 1125 is 2944, so id 170 reads 944.
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 170), Mul_Div(1104, 3000, 1125) - 2000);
}

TEST_F(PlayerStatsTest, PredictedDerivedValuesAreCachedUntilCleared) {
    Add_Player(0, 0, 7, POS_RB);
    // Stat 7 is 200 and stat 8 is 800, so id 112 is 800 x 100 / 200 = 400. Stats 2 and 3 are 50
    // and 30, so id 147 is 80.
    Set_Stats(0, SEASON_PREDICTED, {16, 16, 50, 30, 0, 0, 0, 200, 800});
    Enable_Derived_Stat_Cache();
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 112), 400);
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 147), 80);
    // Writing stat 8 does not clear the cache: id 112 keeps its kept 400 rather than 1000 x 100 /
    // 200.
    Set_Player_Stat(0, 0, SEASON_PREDICTED, 8, 1000);
    Set_Player_Stat(0, 0, SEASON_PREDICTED, 2, 60);
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 112), 400);
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 147), 90);  // looked up, never stored
    Set_Player_Stat(0, 0, SEASON_CURRENT, 7, 10);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 8, 30);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 112), 300);  // other kinds are not cached

    Disable_Derived_Stat_Cache();
    // With the cache off the read is worked out again: 1000 x 100 / 200 = 500.
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 112), 500);
    Enable_Derived_Stat_Cache();
    // After the cache has been off, turning it back on does not bring back the stale 400.
    EXPECT_EQ(Get_Predicted_Stat(0, 0, 112), 500);
    EXPECT_TRUE(Is_Derived_Stat_Cache_Enabled());
}

TEST_F(PlayerStatsTest, RankCountsPlayersWithHigherValues) {
    Add_Player(0, 0, 7, POS_WR);
    Add_Player(0, 1, 8, POS_WR);
    Add_Player(0, 2, 9, POS_WR);
    Add_Player(1, 0, 10, POS_WR);  // team 1 is not in use
    Set_Player_Stat(0, 0, SEASON_CURRENT, 10, 10);
    Set_Player_Stat(0, 1, SEASON_CURRENT, 10, 20);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 10, 20);
    Set_Player_Stat(1, 0, SEASON_CURRENT, 10, 90);
    // Slot 0's 10 is below two 20s and ranks 3. Ties do not count as higher, so slot 2 ranks 1
    // beside slot 1. Team 1's 90 is not counted.
    EXPECT_EQ(Rank_Player_Stat(0, 0, SEASON_CURRENT, 10), 3);
    EXPECT_EQ(Rank_Player_Stat(0, 2, SEASON_CURRENT, 10), 1);
}

TEST_F(PlayerStatsTest, SmallScoreHelpers) {
    // Tenths are cut to whole units and held to 0..99: 1234 gives 99, -40 gives 0, 559 gives 55.
    EXPECT_EQ(Clamp_Tenths_To_99(1234), 99);
    EXPECT_EQ(Clamp_Tenths_To_99(-40), 0);
    EXPECT_EQ(Clamp_Tenths_To_99(559), 55);
    // b = 400 gives a root of 100: the score is a, at most 100.
    EXPECT_EQ(Blend_Root_Score(60, 400), 60);
    EXPECT_EQ(Blend_Root_Score(150, 400), 100);
    EXPECT_EQ(Blend_Root_Score(60, 0), 30);  // a / 2 against 50
}

TEST_F(PlayerStatsTest, GamesScaleFromLastSeasonUntilTheSeasonIsUnderWay) {
    Add_Player(0, 0, 7, POS_WR);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 0, 17);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 0, 8);
    gPostseasonWeeks[0] = 17;
    gCurrentWeek = 2;  // 118 per mille
    // At week 2 the answer still comes from last season: 17 games of 17 is 1000 per mille.
    EXPECT_EQ(Scale_Games_To_17(0, 0), 1000);
    gCurrentWeek = 8;
    // By week 8 it is 8000 / 17 = 470.6, which rounds to 471.
    EXPECT_EQ(Scale_Games_To_17(0, 0), 471);
}

TEST_F(PlayerStatsTest, AverageStatTableShapeAndSpotValues) {
    EXPECT_EQ(Get_Average_Stat(POS_QB, 5), 2400);
    EXPECT_EQ(Get_Average_Stat(POS_P, 3), 2000);
    EXPECT_EQ(Get_Average_Stat(POS_K, 18), 53);
    EXPECT_EQ(Get_Average_Stat(ROLE_NB, 15), 90);
    EXPECT_EQ(Get_Average_Stat(ROLE_FS, 7), 2);
    // The right tackle role shares the tackle row.
    EXPECT_EQ(Get_Average_Stat(ROLE_RT, 6), Get_Average_Stat(POS_T, 6));
    EXPECT_EQ(Get_Average_Stat(ROLE_ROLB, 4), 6);
    EXPECT_EQ(Last_Error(), "");
    // An unknown position or stat reads 0 and reports, with the bad argument shown in brackets.
    EXPECT_EQ(Get_Average_Stat(43, 0), 0);
    EXPECT_EQ(Last_Error(), "Invalid nPosition passed to Get_Average_Stat([43],0)");
    EXPECT_EQ(Get_Average_Stat(0, 20), 0);
    EXPECT_EQ(Last_Error(), "Invalid nStat passed to Get_Average_Stat(0,[20])");
}

TEST_F(PlayerStatsTest, HistoricalAndEraTables) {
    struct CASE {
        int nStat, nYear, nExpected;
    };
    // 1949 reads the same 466 as 1950, and 2030 reads 652 rather than 2019's 643.
    const CASE kCases[] = {
        {101, 1949, 466}, {101, 1950, 466},  {101, 2019, 643}, {101, 2030, 652},
        {113, 1950, 146}, {109, 1951, 1450}, {123, 2019, 831}, {115, 1980, 408},
    };
    for (const CASE& c : kCases)
        EXPECT_EQ(Get_Historical_Average_Stat(c.nStat, c.nYear), c.nExpected)
            << "id " << c.nStat << " in " << c.nYear;
    // The handled ids raise no message box.
    EXPECT_TRUE(Test_Get_Transcript().empty());

    // An unhandled id reads 0 and shows a Code Error box.
    EXPECT_EQ(Get_Historical_Average_Stat(110, 2000), 0);
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_EQ(Test_Get_Transcript()[0].stCaption, "Code Error");
    EXPECT_EQ(Test_Get_Transcript()[0].stText,
              "Unhandled nStat in int Get_Historical_Average_Stat()");

    EXPECT_EQ(Get_Smoothed_Era_Value(1950), 1105);
    EXPECT_EQ(Get_Smoothed_Era_Value(1980), 1493);
    EXPECT_EQ(Get_Smoothed_Era_Value(2040), 2081);
}

// Completion % asks for 224 attempts over 17 games: (224 x games + 8) / 17, this season scaled by
// the share of it played. A longer season counts as 17 games and its setting stays as it is.
TEST_F(PlayerStatsTest, LeaderMinimumHoldsAtItsThresholdForSeasonLengthAndProgress) {
    Add_Player(0, 0, 7, POS_QB);
    struct CASE {
        int nGames;
        int nSeason;
        int nWeek;
        int nWeeks;  // of the regular season
        int nThreshold;
    } const aCases[] = {
        {17, SEASON_PREVIOUS, 0, 18, 224}, {16, SEASON_PREVIOUS, 0, 18, 211},
        {20, SEASON_PREVIOUS, 0, 18, 224},
        {17, SEASON_CURRENT, 9, 18, 112},  // half the season: 224 x 500 / 1000
        {16, SEASON_CURRENT, 14, 23, 128},  // 211 x 609 / 1000 = 128.499 rounds down
        {16, SEASON_CAREER, 9, 18, 211},
    };
    // Category 3 is checked against stat 2 as its minimum.
    const int kCompletionPercent = 3, kPassAttempts = 2;
    for (const CASE& c : aCases) {
        // With 16 games the threshold is (224 x 16 + 8) / 17 = 3592 / 17 = 211. 20 games counts as
        // 17, giving 224, and week 14 of 23 is 609 per mille. The career kind is never scaled by
        // the season's share.
        gUniverseStats[UNIVERSE_SEASON_GAMES] = c.nGames;
        gPostseasonWeeks[0] = c.nWeeks;
        gCurrentWeek = c.nWeek;
        // One short of the threshold fails and the threshold itself passes, so each case pins the
        // exact boundary.
        Set_Player_Stat(0, 0, c.nSeason, kPassAttempts, c.nThreshold - 1);
        EXPECT_FALSE(Is_Leader_Qualified(0, 0, c.nSeason, kCompletionPercent)) << c.nGames;
        Set_Player_Stat(0, 0, c.nSeason, kPassAttempts, c.nThreshold);
        EXPECT_TRUE(Is_Leader_Qualified(0, 0, c.nSeason, kCompletionPercent)) << c.nGames;
        // The 20-game setting is still 20 after the check, though it counts as 17.
        EXPECT_EQ(gUniverseStats[UNIVERSE_SEASON_GAMES], c.nGames);
    }
    // A count without a minimum always qualifies.
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, kPassAttempts, 0);
    // Category 0 has no minimum, so zero attempts still qualify.
    EXPECT_TRUE(Is_Leader_Qualified(0, 0, SEASON_PREVIOUS, 0));
    // Short of the minimum the value is 0, read alone or together; no category past the table
    // qualifies.
    gUniverseStats[UNIVERSE_SEASON_GAMES] = 17;
    // 223 is one short of the 17-game minimum of 224.
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, kPassAttempts, 223);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 1, 150);  // completions
    EXPECT_EQ(Get_Leader_Stat_Value(0, 0, kCompletionPercent, SEASON_PREVIOUS), 0);
    int anValues[LEADER_CATEGORY_COUNT];
    // Only the completion bit is asked for, and the value is 0 just as when read alone.
    Get_Leader_Stat_Values(0, 0, SEASON_PREVIOUS, 1u << kCompletionPercent, anValues);
    EXPECT_EQ(anValues[kCompletionPercent], 0);
    // -1 and LEADER_CATEGORY_COUNT lie outside the table and never qualify.
    for (int nCategory : {-1, LEADER_CATEGORY_COUNT})
        EXPECT_FALSE(Is_Leader_Qualified(0, 0, SEASON_PREVIOUS, nCategory)) << nCategory;
}

// Read together, a player's leader values are those read one by one, in every season kind, for
// each side (a kicker's career longest looked up over his lines); a category not asked for is
// left alone. A kicker's career is no plain read; another player's is his record.
TEST_F(PlayerStatsTest, LeaderValuesReadTogetherAreThoseReadAlone) {
    // Slots 0 to 5 get these six positions, and slot 6 stays empty.
    const int kPositions[] = {POS_QB, POS_WR, POS_RB, POS_K, POS_P, POS_CB};
    for (int nSlot = 0; nSlot < 6; nSlot++) {
        Add_Player(0, nSlot, 7, kPositions[nSlot]);
        for (int nSeason : {SEASON_CURRENT, SEASON_PREVIOUS, SEASON_CAREER})
            for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
                Set_Player_Stat(0, nSlot, nSeason, nStat, 300 + 37 * nSlot + 11 * nStat - nSeason);
    }
    // The kicker's only linked line holds 2000 for stat 18, above his stored values, so his career
    // longest over his lines is 2000.
    gSeasonLines[Link_Line(3, 0, 20, 2017)].anStats[18] = 2000;
    gPostseasonWeeks[0] = 18;
    // Week 9 of 18 is half the season, which scales the current season's minimums.
    gCurrentWeek = 9;
    const uint32_t uAll = (1u << LEADER_CATEGORY_COUNT) - 1;
    for (int nSlot = 0; nSlot < 7; nSlot++) {  // slot 6 is empty
        for (int nSeason : {SEASON_CURRENT, SEASON_PREVIOUS, SEASON_CAREER}) {
            // The second mask drops categories 0 and 9, which must then keep -77.
            for (uint32_t uAsked : {uAll, uAll & ~1u & ~(1u << 9)}) {
                int anValues[LEADER_CATEGORY_COUNT + 1];
                for (int& nValue : anValues)
                    nValue = -77;
                // Bits above the last category are set as well, and the extra element past the
                // categories shows that none of them is written.
                Get_Leader_Stat_Values(0, nSlot, nSeason, uAsked | ~uAll, anValues);
                EXPECT_EQ(anValues[LEADER_CATEGORY_COUNT], -77);  // no category past the last
                for (int nCategory = 0; nCategory < LEADER_CATEGORY_COUNT; nCategory++) {
                    // Each category asked for equals its single read, and each one not asked for
                    // keeps -77.
                    int nExpected = uAsked & (1u << nCategory)
                                        ? Get_Leader_Stat_Value(0, nSlot, nCategory, nSeason)
                                        : -77;
                    EXPECT_EQ(anValues[nCategory], nExpected)
                        << "slot " << nSlot << " kind " << nSeason << " category " << nCategory;
                }
            }
        }
    }
    // The kicker's and punter's careers are not plain reads, so no pointer is given. The
    // receiver's is his record's career array.
    EXPECT_EQ(Get_Plain_Season_Stats(0, 3, SEASON_CAREER), nullptr);
    EXPECT_EQ(Get_Plain_Season_Stats(0, 4, SEASON_CAREER), nullptr);
    EXPECT_EQ(Get_Plain_Season_Stats(0, 1, SEASON_CAREER),
              Get_Player_Record(0, 1)->aanSeasonStats[SEASON_CAREER]);
    // The empty slot and the predicted kind give no pointer either.
    EXPECT_EQ(Get_Plain_Season_Stats(0, 6, SEASON_CAREER), nullptr);
    EXPECT_EQ(Get_Plain_Season_Stats(0, 1, SEASON_PREDICTED), nullptr);
}
