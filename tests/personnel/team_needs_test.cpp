// Team needs: the raw measures of a position, the league averages and the squeeze of the per-mille
// ratio into 400..2000.
#include <string.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/case_end_check.h"
#include "common/uncached_read.h"
#include "database/league_block_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "new_player_test_support.h"
#include "personnel/contracts_internal.h"
#include "personnel/personnel_internal.h"
#include "common/value_digest.h"

#define TEST_TEAM 3
#define KICKER_SLOT 51
#define PUNTER_SLOT 52

class TeamNeedsTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        gCommissionerMode = 0;
        for (int n = 0; n < NEED_KIND_COUNT * POSITION_COUNT; n++)
            Set_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n, 0);
    }
};

// A position without players: starter and depth need 2000, age need 4000 before the squeeze.
TEST_F(TeamNeedsTest, RawMeasuresOfShortAndThinPositions) {
    EXPECT_EQ(Get_Position_Starter_Need(TEST_TEAM, POS_K), 1200);  // a kicker and no backup
    EXPECT_EQ(Get_Position_Depth_Need(TEST_TEAM, POS_P), 1700);    // no room behind the starter
    Delete_Player(TEST_TEAM, KICKER_SLOT);
    EXPECT_EQ(Get_Position_Starter_Need(TEST_TEAM, POS_K), 2000);
    EXPECT_EQ(Get_Position_Depth_Need(TEST_TEAM, POS_K), 2000);
    EXPECT_EQ(Get_Position_Age_Need(TEST_TEAM, POS_K), 4000);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        for (int nNeed : {Get_Position_Starter_Need(TEST_TEAM, nPosition),
                          Get_Position_Depth_Need(TEST_TEAM, nPosition)}) {
            EXPECT_GE(nNeed, 400) << "position " << nPosition;
            EXPECT_LE(nNeed, 2000) << "position " << nPosition;
        }
    }
}

TEST_F(TeamNeedsTest, RatioToTheAverageIsSqueezed) {
    Delete_Player(TEST_TEAM, KICKER_SLOT);  // raw starter need 2000
    struct CASE {
        int nAverage;
        int nExpected;
    };
    const CASE kCases[] = {
        {1000, 1700},  // twice the average: 1400 + 600 / 2
        {2000, 1000},  // the average itself
        {2500, 800},   // the low end of the unsqueezed band
        {4000, 650},   // 500: 400 + 250
        {8000, 525},   // 250: 400 + 125
        {500, 2000},   // four times the average: capped
        {1250, 1500},  // 1600: 1400 + 100
    };
    for (const CASE& c : kCases) {
        Set_User_Preference((int)PREF_STARTER_NEED_AVERAGES + POS_K, c.nAverage);
        TEAM_NEEDS needs;
        Get_Team_Needs(TEST_TEAM, needs);
        EXPECT_EQ(needs[NEED_STARTER][POS_K], c.nExpected) << "average " << c.nAverage;
    }
    // Raw 4000 of the age measure against an average of 2000 also comes out at 1700.
    Set_User_Preference((int)PREF_AGE_NEED_AVERAGES + POS_K, 2000);
    TEAM_NEEDS needs;
    Get_Team_Needs(TEST_TEAM, needs);
    EXPECT_EQ(needs[NEED_AGE][POS_K], 1700);
}

// Averages still 0 are computed over the teams in use on the first call and stored.
TEST_F(TeamNeedsTest, AveragesAreComputedWhenMissing) {
    TEAM_NEEDS needs;
    Get_Team_Needs(TEST_TEAM, needs);
    int nSum = 0;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        nSum += Get_Position_Depth_Need(nTeam, POS_WR);
    EXPECT_EQ(Get_User_Preference((int)PREF_DEPTH_NEED_AVERAGES + POS_WR),
              nSum / FIXTURE_TEAM_COUNT);
    for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++) {
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            EXPECT_NE(Get_User_Preference((int)PREF_STARTER_NEED_AVERAGES + nKind * POSITION_COUNT +
                                          nPosition),
                      0);
            EXPECT_GE(needs[nKind][nPosition], 400);
            EXPECT_LE(needs[nKind][nPosition], 2000);
        }
    }

    // The off-season's recomputation replaces every stored average.
    std::vector<int> stored;
    for (int n = 0; n < NEED_KIND_COUNT * POSITION_COUNT; n++) {
        stored.push_back(Get_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n));
        Set_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n, 1);
    }
    Compute_Position_Need_Averages();
    for (int n = 0; n < NEED_KIND_COUNT * POSITION_COUNT; n++)
        EXPECT_EQ(Get_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n), stored[(size_t)n]) << n;
}

// The evaluation reads ratings free of scouting error and leaves the mode as it found it.
// Every position's age need on a few fixture teams, pinned: the age limits of the positions behind
// them.
TEST_F(TeamNeedsTest, AgeNeedsOfEveryPositionArePinned) {
    ValueDigest digest;
    for (int nTeam = 0; nTeam < 4; nTeam++)
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
            digest.Add(Get_Position_Age_Need(nTeam, nPosition));
    EXPECT_EQ(digest.Value(), 0x9129890200a64c29ULL) << "new value 0x" << std::hex << digest.Value();
}

// Each position's age limit: a player at it or past it adds only the aged credit to the position's
// future, one a year younger more. Every player of the position is given the age.
TEST_F(TeamNeedsTest, AgeLimitsOfThePositions) {
    const int kLimits[POSITION_COUNT] = {35,  // a quarterback's grows a year every 20 from 1950
                                         27, 29, 29, 29, 28, 30, 29, 29, 30, 29, 28, 28, 35, 35};
    ASSERT_EQ(Get_Season_Year(), 2022);
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        auto Need_At_Age = [&](int nAge) {
            for (int n = 0; n < Count_Team_Position_Players(TEST_TEAM, nPosition); n++)
                Set_Player_Vital_Stat(TEST_TEAM, Get_Team_Position_Player(TEST_TEAM, nPosition, n),
                                      VITAL_BIRTH_DATE, (Get_Season_Year() - nAge) * 10000 + 101);
            return Get_Position_Age_Need(TEST_TEAM, nPosition);
        };
        int nLimit = kLimits[nPosition];
        int nAged = Need_At_Age(nLimit);
        EXPECT_LT(Need_At_Age(nLimit - 1), nAged) << "position " << nPosition;
        EXPECT_EQ(Need_At_Age(nLimit + 3), nAged) << "position " << nPosition;
    }
}

TEST_F(TeamNeedsTest, CommissionerModeIsRestored) {
    for (int nMode : {0, 1}) {
        gCommissionerMode = nMode;
        TEAM_NEEDS needs;
        Get_Team_Needs(TEST_TEAM, needs);
        Average_Position_Needs(POS_QB);
        EXPECT_EQ(gCommissionerMode, nMode);
    }
}

// Wins make a team want quality, losses youth.
TEST_F(TeamNeedsTest, RecordMovesStarterAndAgeNeeds) {
    gCurrentWeek = 3;
    gPostseasonWeeks[0] = 19;
    int nStarter = Get_Position_Starter_Need(TEST_TEAM, POS_QB);
    int nAge = Get_Position_Age_Need(TEST_TEAM, POS_QB);
    for (int n = 0; n < 4; n++)
        Add_Team_Loss(TEST_TEAM, 1);
    EXPECT_EQ(Get_Team_Record_Need_Factor(TEST_TEAM), 200);
    EXPECT_LE(Get_Position_Starter_Need(TEST_TEAM, POS_QB), nStarter);
    EXPECT_GE(Get_Position_Age_Need(TEST_TEAM, POS_QB), nAge);
    EXPECT_EQ(Normalize_Worth_By_Position(1750, POS_QB), 1000);
    EXPECT_EQ(Normalize_Worth_By_Position(-40, POS_DT), 0);
}

// The raw measures are kept for each team: every change they read renews them, an injury moves
// none, and a write behind the door is answered as kept and named stale.
TEST_F(TeamNeedsTest, KeptNeedsFollowEveryChangeTheyRead) {
    gCurrentWeek = 3;  // the record read is this season's
    gPostseasonWeeks[0] = 19;
    for (int n = 0; n < NEED_KIND_COUNT * POSITION_COUNT; n++)
        Set_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n, 1000);
    const int nQuarterback = Get_Team_Position_Player(TEST_TEAM, POS_QB, 0);
    const int nKicker = Get_Team_Position_Player(TEST_TEAM, POS_K, 0);
    auto Read_Needs = [](std::vector<int>* pOut) {
        TEAM_NEEDS needs;
        Get_Team_Needs(TEST_TEAM, needs);
        pOut->assign(&needs[0][0], &needs[0][0] + NEED_KIND_COUNT * POSITION_COUNT);
    };
    struct {
        const char* szChange;
        std::function<void()> change;
        bool bMoves;
    } changes[] = {
        {"a rating", [=] { Set_Player_Rating(TEST_TEAM, nQuarterback, 30.0f, RATING_ACCURACY); },
         true},
        {"a win", [] { Add_Team_Win(TEST_TEAM, 1); }, true},
        {"a loss", [] { Add_Team_Loss(TEST_TEAM, 1); }, true},
        {"an injury", [=] { Set_Player_Vital_Stat(TEST_TEAM, nKicker, VITAL_INJURY_WEEKS, 4); },
         false},
        {"the season year", [] { gSeasonNumber += 3; }, true},
        {"a player gone", [=] { Delete_Player(TEST_TEAM, nKicker); }, true},
    };
    for (const auto& c : changes) {
        std::vector<int> before, after, fresh;
        Read_Needs(&before);
        c.change();
        Read_Needs(&after);
        Read_Uncached([&] { Read_Needs(&fresh); return 0; });
        EXPECT_EQ(after, fresh) << c.szChange;
        EXPECT_EQ(after != before, c.bMoves) << c.szChange;
        EXPECT_EQ(Are_Kept_Team_Needs_Current(), 1) << c.szChange;
    }
    std::vector<int> kept, fresh;
    Read_Needs(&kept);
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    Test_Unnoted_Player_Record(TEST_TEAM, nQuarterback)->anVitalStats[VITAL_BIRTH_DATE] =
        (Get_Season_Year() - 40) * 10000 + 101;
    std::vector<int> stale;
    Read_Needs(&stale);
    EXPECT_EQ(stale, kept);
    EXPECT_EQ(Are_Kept_Team_Needs_Current(), 0);
    Read_Uncached([&] { Read_Needs(&fresh); return 0; });
    EXPECT_NE(fresh, kept);  // the caches off answer nothing kept
}

// Working out a potential in the record writes and puts it back: the needs read over it are kept
// all the same, so a write behind the door afterwards is answered as kept.
TEST_F(TeamNeedsTest, KeptNeedsStandOverAPotentialAgedInTheRecord) {
    for (int n = 0; n < NEED_KIND_COUNT * POSITION_COUNT; n++)
        Set_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n, 1000);
    const int nQuarterback = Get_Team_Position_Player(TEST_TEAM, POS_QB, 0);
    // A birthday of its own each run, so that no potential kept in an earlier run answers for him.
    static int s_nRun = 0;
    Set_Player_Vital_Stat(TEST_TEAM, nQuarterback, VITAL_BIRTH_DATE,
                          (Get_Season_Year() - 21) * 10000 + 101 + s_nRun++ % 28);
    Set_Player_Vital_Stat(TEST_TEAM, nQuarterback, VITAL_PRIME_START, 28);
    Set_Player_Rating(TEST_TEAM, nQuarterback, 125.0f, RATING_HEALTH);
    TEAM_NEEDS kept, stale;
    uint64_t uPutBack = Count_Put_Back_Versions();
    Get_Team_Needs(TEST_TEAM, kept);
    EXPECT_GT(Count_Put_Back_Versions(), uPutBack);  // his ratings were aged in the record
    EXPECT_EQ(Are_Kept_Team_Needs_Current(), 1);
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    Test_Unnoted_Player_Record(TEST_TEAM, nQuarterback)->anVitalStats[VITAL_BIRTH_DATE] =
        (Get_Season_Year() - 40) * 10000 + 101;
    Get_Team_Needs(TEST_TEAM, stale);
    EXPECT_EQ(memcmp(stale, kept, sizeof kept), 0);
}

// One need worked out alone is the table's entry, read free of scouting error like the table. While
// an average is missing the whole table is worked out, so that every average is stored with it.
TEST_F(TeamNeedsTest, OneNeedAloneIsTheTablesEntry) {
    int nFirst = Get_Team_Need(TEST_TEAM, NEED_DEPTH, POS_WR);
    for (int n = 0; n < NEED_KIND_COUNT * POSITION_COUNT; n++)
        EXPECT_NE(Get_User_Preference((int)PREF_STARTER_NEED_AVERAGES + n), 0) << "average " << n;
    TEAM_NEEDS needs;
    Get_Team_Needs(TEST_TEAM, needs);
    EXPECT_EQ(nFirst, needs[NEED_DEPTH][POS_WR]);

    // Each entry alone first, after a change that renews the team's kept measures.
    Delete_Player(TEST_TEAM, KICKER_SLOT);
    int aanAlone[NEED_KIND_COUNT][POSITION_COUNT];
    for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++) {
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
            aanAlone[nKind][nPosition] = Get_Team_Need(TEST_TEAM, nKind, nPosition);
    }
    EXPECT_EQ(gCommissionerMode, 0);
    Get_Team_Needs(TEST_TEAM, needs);
    for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++) {
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
            EXPECT_EQ(aanAlone[nKind][nPosition], needs[nKind][nPosition])
                << "kind " << nKind << ", position " << nPosition;
    }
    const std::pair<int, int> kOffTable[] = {
        {-1, POS_QB}, {NEED_KIND_COUNT, POS_QB}, {NEED_AGE, -1}, {NEED_AGE, POSITION_COUNT}};
    for (auto [nKind, nPosition] : kOffTable)
        EXPECT_EQ(Get_Team_Need(TEST_TEAM, nKind, nPosition), 0) << nKind << ", " << nPosition;
}
