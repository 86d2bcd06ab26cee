// Player ratings: the repair on read, the bounds of the accessors, the composites and the value
// of a player at a position.
#include <math.h>

#include <functional>

#include "common/case_end_check.h"
#include "database/player_internal.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/test_league_doors.h"
#include "database_test_fixture.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

class RatingsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        Add_Team(0, "Boston", "Bulldogs");
    }

    // A player on team nTeam (0 unless given) with every rating at fValue.
    static void Add_Rated_Player(int nSlot, int nPosition, float fValue, int nTeam = 0) {
        Add_Player(nTeam, nSlot, 100 + nTeam * PLAYERS_PER_TEAM + nSlot, nPosition);
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            Set_Player_Rating(nTeam, nSlot, fValue, nRating);
    }

    static float Stored(int nSlot, int nRating) {
        return Get_Player_Record(0, nSlot)->afRatings[nRating];
    }
};

TEST_F(RatingsTest, BadStoredValuesAreRepairedAndWrittenBack) {
    struct CASE {
        int nRating;
        float fStored;
        float fExpected;
    };
    const CASE kCases[] = {
        {RATING_ACCURACY, NAN, 75.0f},  {RATING_PASS_BLOCKING, NAN, 78.0f},
        {RATING_SPEED, NAN, 70.0f},     {RATING_PUNT_DISTANCE, NAN, 75.0f},
        {RATING_TACKLING, 5.0f, 20.0f}, {RATING_POWER, -3.0f, 20.0f},
        {RATING_HANDS, 20.0f, 20.0f},   {RATING_VISION, 64.5f, 64.5f},
    };
    Add_Rated_Player(0, POS_WR, 60.0f);
    for (const CASE& c : kCases) {
        Set_Player_Rating(0, 0, c.fStored, c.nRating);
        EXPECT_EQ(Get_Player_Rating(0, 0, c.nRating), c.fExpected) << "rating " << c.nRating;
        EXPECT_EQ(Stored(0, c.nRating), c.fExpected) << "rating " << c.nRating;
    }
    EXPECT_EQ(Last_Error(), "");
}

TEST_F(RatingsTest, BadIndexesReadTheFloorAndUnknownIdsReport) {
    Add_Rated_Player(0, POS_QB, 80.0f);
    EXPECT_EQ(Get_Player_Rating(41, 0, RATING_SPEED), 20.0f);
    EXPECT_EQ(Get_Player_Rating(-1, 0, RATING_SPEED), 20.0f);
    EXPECT_EQ(Get_Player_Rating(0, 100, RATING_SPEED), 20.0f);
    EXPECT_EQ(Get_Player_Rating(0, 0, -1), 20.0f);
    EXPECT_EQ(Last_Error(), "");

    EXPECT_EQ(Get_Player_Rating(0, 0, 31), 0.0f);
    EXPECT_EQ(Last_Error(), "Unrecognized nRating in Get_Player_Rating(0,0,[31])");
}

// Past one roster's end lies the next team's: no slot outside the roster reads a player there.
TEST_F(RatingsTest, SlotsOutsideTheRosterReadTheFloorWithFullRostersAround) {
    Add_Team(1, "Chicago", "Hawks");
    for (int nTeam = 0; nTeam < 2; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Add_Rated_Player(nSlot, POS_QB, 80.0f, nTeam);
    }
    int nRead = 0;
    for (int n = 0; n < 2 * PLAYERS_PER_TEAM; n++) {
        for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
            nRead += Get_Player_Rating(0, PLAYERS_PER_TEAM + n, nRating) != RATING_FLOOR;
            nRead += Get_Player_Rating(1, -1 - n, nRating) != RATING_FLOOR;
        }
    }
    EXPECT_EQ(nRead, 0);
}

TEST_F(RatingsTest, StoredRatingsReadBackFromTheFirstToTheLast) {
    Add_Rated_Player(0, POS_QB, 80.0f);
    EXPECT_EQ(Get_Stored_Player_Rating(0, 0, 0), Stored(0, 0));
    EXPECT_EQ(Get_Stored_Player_Rating(0, 0, RATING_COUNT - 1), 80.0f);
    EXPECT_EQ(Get_Stored_Player_Rating(0, 0, RATING_COUNT), 0.0f);
}

TEST_F(RatingsTest, HugeValuesAreReportedButStored) {
    Add_Rated_Player(0, POS_QB, 80.0f);
    Set_Player_Rating(0, 0, 1500.0f, RATING_DISTANCE);
    EXPECT_EQ(Last_Error(), "fValue out of bounds in Set_Player_Rating(0,0,3,[1500.000000])");
    EXPECT_EQ(Stored(0, RATING_DISTANCE), 1500.0f);

    Clear_Errors();
    SAVED_STATE* pBefore = new SAVED_STATE(*Test_League_Block());
    Set_Player_Rating(41, 0, 50.0f, RATING_DISTANCE);
    Set_Player_Rating(0, 100, 50.0f, RATING_DISTANCE);
    Set_Player_Rating(0, 0, 50.0f, RATING_COUNT);
    EXPECT_EQ(memcmp(pBefore, Test_League_Block(), sizeof(SAVED_STATE)), 0);
    EXPECT_EQ(Last_Error(), "");
    delete pBefore;
}

// Health and Durability outside 0..120 are answered from the predicted grades, and the record
// keeps what it holds; inside the range, and for any other rating, the record answers.
TEST_F(RatingsTest, HealthOutsideItsRangeIsAnsweredFromTheGrades) {
    Add_Rated_Player(0, POS_QB, 80.0f);
    const float fHealth = Get_Player_Base_Rating(0, 0, RATING_HEALTH);
    const float fDurability = Get_Player_Base_Rating(0, 0, RATING_DURABILITY);
    const struct {
        int nRating;
        float fStored, fRead;
    } kCases[] = {
        {RATING_HEALTH, 150.0f, fHealth},         {RATING_HEALTH, 120.5f, fHealth},
        {RATING_HEALTH, 120.0f, 120.0f},          {RATING_DURABILITY, 110.0f, 110.0f},
        {RATING_DURABILITY, 121.0f, fDurability}, {RATING_SPEED, 150.0f, 150.0f},
    };
    for (const auto& c : kCases) {
        Set_Player_Rating(0, 0, c.fStored, c.nRating);
        EXPECT_EQ(Get_Player_Rating(0, 0, c.nRating), c.fRead) << c.nRating << " " << c.fStored;
        EXPECT_EQ(Stored(0, c.nRating), c.fStored);
    }
}

// Each base rating is one grade of the predicted line (here the grades cached as their own ids);
// a lineman's blocking ratings are his predicted line's stored blocking stats.
TEST_F(RatingsTest, BaseRatingsReadTheirGradeOfThePredictedLine) {
    const int kStats[RATING_COUNT] = {208, 209, 200, 201, 202, 203, 204, 227, 228,
                                      229, 230, 206, 207, 231, 232, 210, 211, 212,
                                      215, 216, 217, 218, 219, 220, 221, 223, 222};
    Add_Player(0, 0, 11, POS_QB);
    Add_Player(0, 1, 12, POS_G);
    Set_Player_Stat(0, 1, SEASON_PREDICTED, 5, 61);
    Set_Player_Stat(0, 1, SEASON_PREDICTED, 6, 62);
    Enable_Derived_Stat_Cache();
    for (int nSlot : {0, 1})
        for (int n = 0; n < DERIVED_STAT_CACHE2_SIZE; n++)
            gDerivedStatCache2[0][nSlot][n] = FIRST_GRADE_STAT + n;
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        EXPECT_EQ(Get_Player_Base_Rating(0, 0, nRating), (float)kStats[nRating]) << nRating;
    EXPECT_EQ(Get_Player_Base_Rating(0, 1, RATING_RUN_BLOCKING), 61.0f);
    EXPECT_EQ(Get_Player_Base_Rating(0, 1, RATING_PASS_BLOCKING), 62.0f);
    EXPECT_EQ(Get_Player_Base_Rating(0, 1, RATING_DISCIPLINE), 212.0f);
    memset(gDerivedStatCache2[0], 0, 2 * sizeof gDerivedStatCache2[0][0]);
    Disable_Derived_Stat_Cache();
}

TEST_F(RatingsTest, CompositesWeighTheirRatings) {
    for (int nSlot = 0; nSlot < 2; nSlot++) {
        Add_Rated_Player(nSlot, nSlot == 0 ? POS_QB : POS_RB, 50.0f);
        Set_Player_Rating(0, nSlot, 60.0f, RATING_POWER);
        Set_Player_Rating(0, nSlot, 80.0f, RATING_SPEED);
        Set_Player_Rating(0, nSlot, 70.0f, RATING_QUICKNESS);
        Set_Player_Rating(0, nSlot, 90.0f, RATING_VISION);
        Set_Player_Rating(0, nSlot, 40.0f, RATING_MOBILITY);
        Set_Player_Rating(0, nSlot, 30.0f, RATING_RECEIVING);
        Set_Player_Rating(0, nSlot, 20.0f, RATING_PASS_BLOCKING);
    }
    // 12 + 16 + 17.5 + 22.5 + 5; the quarterback's is averaged with Mobility 40.
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, RATING_RUSHING), 73.0f);
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 0, RATING_RUSHING), 56.5f);
    // 0.1 x (70 + 80 + 60 + 90 + 50 + 50) + 0.4 x 30
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, RATING_RECEIVING_SKILL), 52.0f);
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, RATING_PASSING), 50.0f);
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, RATING_BLOCKING), 35.0f);
}

TEST_F(RatingsTest, PositionValuesOfTheWorkedExamples) {
    Add_Rated_Player(0, POS_QB, 99.0f);  // raw 107.74, squeezed to 98.87
    Add_Rated_Player(1, POS_QB, 50.0f);  // raw 46, pulled up to 58
    Add_Rated_Player(2, POS_CB, 20.0f);
    Set_Player_Rating(0, 2, 90.0f,
                      RATING_PASS_COVERAGE);  // (0.65 x 8100 + 0.26 x 400 + 3900) / 125
    EXPECT_FLOAT_EQ(Compute_Position_Rating(0, 0, POS_QB), 98.87f);
    EXPECT_FLOAT_EQ(Get_Player_Overall_Rating(0, 1), 58.0f);
    EXPECT_FLOAT_EQ(Get_Player_Overall_Rating(0, 2), 74.152f);
    EXPECT_FLOAT_EQ(Compute_Position_Rating(0, 0, 15), 35.0f);
    EXPECT_FLOAT_EQ(Compute_Position_Rating(41, 0, POS_K), 40.5f);  // every rating reads 20
}

// Ratings stored far below the floor read as the floor, so no overall needs a broken-overall
// repair (below 25) wherever it is read.
TEST_F(RatingsTest, NoOverallFallsBelowThirtyFive) {
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        Add_Rated_Player(0, nPosition, -500.0f);
        EXPECT_GE(Get_Player_Overall_Rating(0, 0), 35.0f) << nPosition;
    }
}

TEST_F(RatingsTest, SpecialistsAreValuedTowardSeventyFive) {
    Add_Rated_Player(0, POS_C, 99.0f);
    Set_Player_Byte_Stat(0, 0, BYTE_EXPANDED_POSITION, ROLE_LS);
    EXPECT_FLOAT_EQ(Compute_Position_Rating(0, 0, 15), 60.0f);  // (0 + 150) / 3, then squeezed
    Set_Player_Byte_Stat(0, 0, BYTE_EXPANDED_POSITION, ROLE_ST);
    EXPECT_NEAR(Compute_Position_Rating(0, 0, POS_QB), 85.9133f, 1e-4);  // (107.74 + 150) / 3
}

TEST_F(RatingsTest, AFullbackBetterAsARunningBackTakesThatValueSqueezedAgain) {
    Add_Rated_Player(0, POS_FB, 99.0f);
    Set_Player_Rating(0, 0, 20.0f, RATING_PASS_BLOCKING);
    Set_Player_Rating(0, 0, 20.0f, RATING_RUN_BLOCKING);
    float fAsBack = Compute_Position_Rating(0, 0, POS_RB);
    ASSERT_GT(fAsBack, 90.0f);
    EXPECT_FLOAT_EQ(Get_Player_Overall_Rating(0, 0), (fAsBack + 90.0f) * 0.5f);
}

// A player's value at each position is kept against his version: every write through the record
// door that moves a value renews it, and a write behind the door leaves the kept value stale.
TEST_F(RatingsTest, KeptPositionValuesFollowEveryWriteToThePlayer) {
    Add_Rated_Player(0, POS_FB, 80.0f);
    Add_Rated_Player(1, POS_QB, 60.0f);
    auto fresh = [](int nPosition) {
        Set_Derived_Caches_On(0);
        float fValue = Compute_Position_Rating(0, 0, nPosition);
        Set_Derived_Caches_On(1);
        return fValue;
    };
    struct {
        const char* szChange;
        std::function<void()> change;
    } changes[] = {
        {"a rating", [] { Set_Player_Rating(0, 0, 95.0f, RATING_RUN_BLOCKING); }},
        {"a rating the running back's value reads",
         [] { Set_Player_Rating(0, 0, 40.0f, RATING_VISION); }},
        {"the expanded position",
         [] { Set_Player_Byte_Stat(0, 0, BYTE_EXPANDED_POSITION, ROLE_ST); }},
        {"another player in the slot", [] { Swap_Players(0, 0, 0, 1); }},
        {"a record copied in", [] { Copy_Player(0, 0, 0, 1); }},
        {"a rating that is not a number", [] { Set_Player_Rating(0, 0, NAN, RATING_POWER); }},
    };
    for (const auto& c : changes) {
        for (int nPosition : {POS_FB, POS_RB, POS_QB})
            Compute_Position_Rating(0, 0, nPosition);
        c.change();
        for (int nPosition : {POS_FB, POS_RB, POS_QB})
            EXPECT_EQ(Compute_Position_Rating(0, 0, nPosition), fresh(nPosition)) << c.szChange;
        EXPECT_EQ(Are_Kept_Position_Ratings_Current(), 1) << c.szChange;
    }
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    Test_Unnoted_Player_Record(0, 0)->afRatings[RATING_ACCURACY] -= 30.0f;
    EXPECT_EQ(Are_Kept_Position_Ratings_Current(), 0);

    // A position outside the fifteen is worked out and kept nowhere: the next slot's kept value
    // stays answered, and is named stale after a write behind the door.
    Set_Player_Rating(0, 0, 55.0f, RATING_ACCURACY);
    Add_Rated_Player(2, POS_QB, 60.0f);
    Compute_Position_Rating(0, 2, POS_QB);
    Compute_Position_Rating(0, 1, POSITION_COUNT);
    EXPECT_EQ(Are_Kept_Position_Ratings_Current(), 1);
    Test_Unnoted_Player_Record(0, 2)->afRatings[RATING_ACCURACY] -= 30.0f;
    EXPECT_EQ(Are_Kept_Position_Ratings_Current(), 0);
}

// Which ratings matter for a passer, a back, a guard, a linebacker and a kicker: each rating's
// group of positions, Receiving for receivers alone, the returns for backs (and the secondary),
// the kicking ratings for their own kicker.
TEST_F(RatingsTest, EachRatingMattersForItsGroupOfPositions) {
    const int kPositions[] = {POS_QB, POS_RB, POS_G, POS_LB, POS_K};
    const char* const kMatters[RATING_COUNT] = {
        "11111", "11111",                             // Health, Durability
        "10000", "10000", "10000", "10000", "10000",  // the quarterback's
        "11111",                                      // Speed
        "01000", "01000", "01000", "00000", "01000",  // Power ..; Receiving the 11th
        "01000", "01000",                             // the returns
        "00100", "00100", "00100",                    // blocking, Discipline
        "00010", "00010", "00010", "00010", "00010",  // defence
        "00001", "00001", "00000", "00000",           // field goals, punts
    };
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        std::string stMatters;
        for (int nPosition : kPositions)
            stMatters += Rating_Applies_To_Position(nPosition, nRating) ? '1' : '0';
        EXPECT_EQ(stMatters, kMatters[nRating]) << nRating;
    }
}

TEST_F(RatingsTest, LiftedRatingsOnlyWhereTheyMatter) {
    Add_Rated_Player(0, POS_QB, 30.0f);
    Add_Rated_Player(1, POS_WR, 30.0f);
    EXPECT_FLOAT_EQ(Get_Lifted_Rating(0, 0, RATING_ACCURACY), 50.0f);
    EXPECT_FLOAT_EQ(Get_Lifted_Rating(0, 1, RATING_ACCURACY), 30.0f);
    EXPECT_FLOAT_EQ(Get_Lifted_Rating(0, 1, RATING_RECEIVING), 50.0f);
    Set_Player_Rating(0, 1, 60.0f, RATING_RECEIVING);
    EXPECT_FLOAT_EQ(Get_Lifted_Rating(0, 1, RATING_RECEIVING), 60.0f);
}

TEST_F(RatingsTest, ScalingReachesTheTargetAndLeavesSpeedAlone) {
    Add_Rated_Player(0, POS_WR, 60.0f);
    Set_Player_Rating(0, 0, 55.0f, RATING_SPEED);
    Scale_Player_Ratings_To_Overall(0, 0, 85.0f);
    EXPECT_NEAR(Get_Player_Overall_Rating(0, 0) / 85.0f, 1.0f, 0.006f);
    EXPECT_EQ(Stored(0, RATING_SPEED), 55.0f);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        EXPECT_GE(Stored(0, nRating), 20.0f);
        EXPECT_LE(Stored(0, nRating), 99.0f);
    }

    float fBefore = Get_Player_Overall_Rating(0, 0);
    Scale_Player_Ratings_To_Overall(0, 0, 96.0f);
    Scale_Player_Ratings_To_Overall(0, 0, 49.0f);
    EXPECT_EQ(Get_Player_Overall_Rating(0, 0), fBefore);
}

TEST_F(RatingsTest, RepairAfterLoadFixesTheBlockingSpeedAndPowerOfRosteredPlayers) {
    Add_Rated_Player(0, POS_G, 60.0f);
    Set_Player_Rating(0, 0, NAN, RATING_RUN_BLOCKING);
    Set_Player_Rating(0, 0, 3.0f, RATING_SPEED);
    Set_Player_Rating(0, 0, NAN, RATING_ACCURACY);
    Repair_Missing_Ratings();
    EXPECT_EQ(Stored(0, RATING_RUN_BLOCKING), 78.0f);
    EXPECT_EQ(Stored(0, RATING_SPEED), 20.0f);
    EXPECT_TRUE(isnan(Stored(0, RATING_ACCURACY)));
}
