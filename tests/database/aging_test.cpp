// Aging: the fraction that moves all ratings, the yearly change of growing and declining
// players, the yearly step inside the prime, the pull-back of very high ratings and the peak
// ages of the positions.
#include <math.h>
#include <string.h>

#include <functional>

#include "common/case_end_check.h"
#include "common/random_peek.h"
#include "database/database_internal.h"
#include "database/league_writes.h"
#include "database/players_writes.h"
#include "database/test_league_doors.h"
#include "personnel/new_player_test_support.h"

#define AGING_TEAM 0
#define AGING_SLOT 60

class AgingTest : public NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, 26, 60.0f);
    }

    static float Rating(int nRating) {
        return Stored_Rating(AGING_TEAM, AGING_SLOT, nRating);
    }
    static void Set_Rating(int nRating, float fValue) {
        Set_Player_Rating(AGING_TEAM, AGING_SLOT, fValue, nRating);
    }
    static void Set_Age(int nAge) {
        Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_BIRTH_DATE,
                              (Get_Season_Year() - nAge) * 10000 + 101);
    }
};

TEST_F(AgingTest, NegativeWeightedFractionFollowsTheWeights) {
    Modify_Player_Ratings(AGING_TEAM, AGING_SLOT, -0.1f, 1);
    EXPECT_FLOAT_EQ(Rating(RATING_HEALTH), 48.0f);    // weight 2.0
    EXPECT_FLOAT_EQ(Rating(RATING_VISION), 58.8f);    // weight 0.2
    EXPECT_FLOAT_EQ(Rating(RATING_DISTANCE), 52.8f);  // weight 1.2
    Modify_Player_Ratings(AGING_TEAM, AGING_SLOT, -0.5f, 0);
    EXPECT_FLOAT_EQ(Rating(RATING_HEALTH), 24.0f);
    EXPECT_EQ(Last_Error(), "");
}

TEST_F(AgingTest, PositiveFractionGrowsOwnRatingsTowardTheTop) {
    Set_Rating(RATING_RECEIVING, 70.0f);
    Modify_Player_Ratings(AGING_TEAM, AGING_SLOT, 0.1f, 0);
    EXPECT_FLOAT_EQ(Rating(RATING_RECEIVING), 77.0f);  // a receiver's own: 7 x 29 / 29
    EXPECT_FLOAT_EQ(Rating(RATING_SPEED), 60.0f + 7.0f * 39.0f / 29.0f);
    EXPECT_FLOAT_EQ(Rating(RATING_TACKLING), 67.0f);  // not his: the whole 7 points

    Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, 26, 60.0f);
    Modify_Player_Ratings(AGING_TEAM, AGING_SLOT, 0.1f, 1);
    EXPECT_FLOAT_EQ(Rating(RATING_SPEED), 60.0f);  // weighted growth leaves speed alone
}

TEST_F(AgingTest, OversizedFractionIsReportedAndApplied) {
    Modify_Player_Ratings(AGING_TEAM, AGING_SLOT, -1.5f, 0);
    EXPECT_EQ(Last_Error(),
              "fAdjustment too large in Modify_Player_Ratings(0, 60, [-1.500000], FALSE)");
    EXPECT_FLOAT_EQ(Rating(RATING_HANDS), -30.0f);
}

TEST_F(AgingTest, YearlyChangeByCareerStage) {
    struct CASE {
        int nAge;
        int nGrowthRate;
        int nDeclineRate;
        int nAgingSetting;
        float fExpected;
    };
    // Prime 25..30; a receiver peaks at 29, so the decline counts from (29 + 30) / 2 = 29.5.
    const CASE kCases[] = {
        {22, 100, 100, 0, 2.0f},   {22, 150, 100, 0, 3.0f},    {27, 100, 100, 0, 0.0f},
        {30, 100, 100, 0, 0.0f},   {31, 100, 100, 0, -1.5f},   {34, 100, 100, 0, -4.5f},
        {34, 100, 200, 0, -2.25f}, {34, 100, 100, 50, -6.75f},
    };
    for (const CASE& c : kCases) {
        Set_Age(c.nAge);
        Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_GROWTH_RATE, c.nGrowthRate);
        Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_DECLINE_RATE, c.nDeclineRate);
        Set_Universe_Stat(UNIVERSE_AGING, c.nAgingSetting);
        EXPECT_FLOAT_EQ(Get_Yearly_Aging_Change(AGING_TEAM, AGING_SLOT, 0), c.fExpected)
            << "age " << c.nAge;
    }
    // The random part lies within +-2 points.
    Set_Age(27);
    float fChange = Get_Yearly_Aging_Change(AGING_TEAM, AGING_SLOT, 1);
    EXPECT_GT(fChange, -2.0f);
    EXPECT_LT(fChange, 2.0f);
}

TEST_F(AgingTest, AYearInsideThePrimeCostsOnlySpeed) {
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 1);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        EXPECT_FLOAT_EQ(Rating(nRating), nRating == RATING_SPEED ? 58.7f : 60.0f) << nRating;

    Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, 25, 60.0f);
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 1);
    EXPECT_FLOAT_EQ(Rating(RATING_SPEED), 60.0f);  // not yet past 25
}

TEST_F(AgingTest, HighRatingsAreFoldedAndPulledBack) {
    Set_Rating(RATING_HANDS, 105.0f);
    Set_Rating(RATING_VISION, 120.0f);
    Set_Rating(RATING_POWER, 85.0f);
    Set_Rating(RATING_TACKLING, 113.0f);
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 0);
    // 105 folds to 93 and loses 100 / 400 x 8^4 / 41666.7.
    EXPECT_NEAR(Rating(RATING_HANDS), 93.0f - 0.25f * 4096.0f / 41666.7f, 1e-4);
    EXPECT_FLOAT_EQ(Rating(RATING_VISION), 120.0f);  // its fold, 78, is not above 85
    EXPECT_FLOAT_EQ(Rating(RATING_POWER), 85.0f);
    EXPECT_FLOAT_EQ(Rating(RATING_TACKLING), 113.0f);  // its fold, 85, is not above 85 either

    // Past 30 the loss doubles.
    Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, 31, 60.0f);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_PRIME_END, 33);
    Set_Rating(RATING_HANDS, 95.0f);
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 0);
    EXPECT_NEAR(Rating(RATING_HANDS), 95.0f - 2.0f * 0.25f * 10000.0f / 41666.7f, 1e-4);
}

// A star's real year trims every rating by the drawn share, 1 % and the draw's shortfall from
// his chance in tenths of a percent; a rating of 60 is far from any pull-back.
TEST_F(AgingTest, AStarsRealYearTrimsEveryRatingByTheDrawnShare) {
    Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, 25, 99.0f);
    Set_Rating(RATING_PUNT_DISTANCE, 60.0f);
    const int nOverall = (int)Get_Player_Overall_Rating(AGING_TEAM, AGING_SLOT);
    const int nChance = (100 * (nOverall - 80) + 50) / 100;
    Seed_Random(9);
    const int nDraw = Draw_Random(100);
    Seed_Random(9);
    ASSERT_LT(nDraw, nChance);
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 1);
    const float fTrim = (nChance - nDraw) / 1000.0f + 0.01f;
    EXPECT_NEAR(Rating(RATING_PUNT_DISTANCE), 60.0f * (1.0f - fTrim), 1e-4);
}

TEST_F(AgingTest, ProjectionDrawsNoRandomNumbers) {
    Set_Age(22);
    Set_Rating(RATING_RECEIVING, 92.0f);
    uint32_t uNext = Peek_Random_Number();
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 0);
    float fFirst = Rating(RATING_RECEIVING);
    EXPECT_EQ(Peek_Random_Number(), uNext);

    Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, 22, 60.0f);
    Set_Rating(RATING_RECEIVING, 92.0f);
    Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 0);
    EXPECT_EQ(Rating(RATING_RECEIVING), fFirst);
    EXPECT_EQ(Peek_Random_Number(), uNext);
}

// Projected years, worked on a copy of the ratings, end where as many years of ageing without
// draws end, a rating below the floor raised to it as the read repairs the record's; a record the
// copy cannot follow (Health above 120, a change the write or the step reports) is left
// unchanged, to be aged year by year.
TEST_F(AgingTest, ProjectedYearsEndWhereYearByYearAgingEnds) {
    struct CASE {
        const char* szName;
        int nAge;
        int nPrimeStart;
        int nRate;  // growth, or decline past the prime
        int nRating;
        float fValue;
        int nYears;
        int bProjected;
    };
    const CASE kCases[] = {
        {"own rating pulled back", 22, 25, 100, RATING_RECEIVING, 92.0f, 5, 1},
        {"folded from above 99", 22, 25, 100, RATING_HANDS, 105.0f, 3, 1},
        {"fast growth past 99", 21, 25, 250, RATING_TACKLING, 90.0f, 6, 1},
        {"growing past 25", 27, 29, 100, RATING_SPEED, 70.0f, 2, 1},
        {"old and declining", 34, 25, 100, RATING_HANDS, 95.0f, 4, 1},
        {"declined below the floor", 34, 25, 100, RATING_HEALTH, 21.0f, 2, 1},
        {"speed declined below the floor", 34, 25, 100, RATING_SPEED, 20.5f, 1, 1},
        {"speed read below the floor a year on", 34, 25, 100, RATING_SPEED, 20.5f, 2, 1},
        {"stored below the floor", 22, 25, 100, RATING_TACKLING, 12.0f, 3, 1},
        {"Health stored below the floor", 34, 25, 100, RATING_HEALTH, -5.0f, 2, 1},
        {"health above 120", 22, 25, 100, RATING_HEALTH, 125.0f, 1, 0},
        {"oversized decline", 34, 25, 1, RATING_HANDS, 60.0f, 1, 0},
        {"speed beyond the bound", 26, 25, 100, RATING_SPEED, 1500.0f, 1, 0},
    };
    for (const CASE& c : kCases) {
        auto Make = [&c]() {
            Make_Player(AGING_TEAM, AGING_SLOT, POS_WR, c.nAge, 60.0f);
            Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_PRIME_START, c.nPrimeStart);
            Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT,
                                  c.nAge < c.nPrimeStart ? VITAL_GROWTH_RATE : VITAL_DECLINE_RATE,
                                  c.nRate);
            Set_Rating(c.nRating, c.fValue);
        };
        Make();
        for (int nYear = 0; nYear < c.nYears; nYear++)
            Age_Player_Ratings(AGING_TEAM, AGING_SLOT, 0);
        float afAged[RATING_COUNT];
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            afAged[nRating] = Rating(nRating);

        Make();
        memset(gRecentErrors, 0, sizeof gRecentErrors);  // the year-by-year ageing may report
        float afProjected[RATING_COUNT];
        EXPECT_EQ(Project_Player_Ratings(AGING_TEAM, AGING_SLOT, c.nYears, afProjected),
                  c.bProjected)
            << c.szName;
        for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
            float fSetUp = nRating == c.nRating ? c.fValue : 60.0f;
            EXPECT_EQ(Rating(nRating), fSetUp) << c.szName << ", rating " << nRating;
            if (c.bProjected) {
                EXPECT_EQ(afProjected[nRating], afAged[nRating])
                    << c.szName << ", rating " << nRating;
            }
        }
        EXPECT_EQ(Last_Error(), "") << c.szName;
    }
    float afProjected[RATING_COUNT];
    EXPECT_EQ(Project_Player_Ratings(NO_TEAM, AGING_SLOT, 1, afProjected), 0);
}

// A young player's potential is kept against his version, the season and the ageing settings:
// each change it reads renews it, both where his ratings are projected on a copy and where his
// record is aged year by year (Health above 120), and a write behind the door is named stale.
TEST_F(AgingTest, KeptPotentialFollowsEveryChangeItReads) {
    Set_Age(21);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_PRIME_START, 26);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_GROWTH_RATE, 100);
    Set_Rating(RATING_RECEIVING, 84.0f);
    auto fresh = [] {
        Set_Derived_Caches_On(0);
        float fPotential = Get_Player_Potential(AGING_TEAM, AGING_SLOT);
        Set_Derived_Caches_On(1);
        return fPotential;
    };
    struct {
        const char* szChange;
        std::function<void()> change;
    } changes[] = {
        {"a rating", [] { Set_Rating(RATING_RECEIVING, 70.0f); }},
        {"the prime start",
         [] { Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_PRIME_START, 24); }},
        {"the growth rate",
         [] { Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_GROWTH_RATE, 200); }},
        {"the season", [] { gSeasonNumber++; }},
        {"a rating with Health above 120",
         [] {
             Set_Rating(RATING_HEALTH, 125.0f);
             Set_Rating(RATING_RECEIVING, 75.0f);
         }},
        {"a rating aged year by year", [] { Set_Rating(RATING_RECEIVING, 90.0f); }},
        {"a rating with Health back in range",
         [] {
             Set_Rating(RATING_HEALTH, 60.0f);
             Set_Rating(RATING_RECEIVING, 95.0f);
         }},
        {"the decline setting", [] { gAgingModifier = 2000; }},
    };
    for (const auto& c : changes) {
        float fBefore = Get_Player_Potential(AGING_TEAM, AGING_SLOT);
        c.change();
        float afRatings[RATING_COUNT];
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            afRatings[nRating] = Rating(nRating);
        float fAfter = Get_Player_Potential(AGING_TEAM, AGING_SLOT);
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            EXPECT_EQ(Rating(nRating), afRatings[nRating]) << c.szChange << ", rating " << nRating;
        EXPECT_EQ(Are_Kept_Potentials_Current(), 1) << c.szChange;
        EXPECT_EQ(fAfter, fresh()) << c.szChange;
        EXPECT_NE(fAfter, fBefore) << c.szChange;
    }
    // Nothing notes a write behind the door: the kept answer is given again, and named stale.
    float fKept = Get_Player_Potential(AGING_TEAM, AGING_SLOT);
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    Test_Unnoted_Player_Record(AGING_TEAM, AGING_SLOT)->afRatings[RATING_RECEIVING] -= 20.0f;
    EXPECT_EQ(Get_Player_Potential(AGING_TEAM, AGING_SLOT), fKept);
    EXPECT_EQ(Are_Kept_Potentials_Current(), 0);
}

// A player's worth is kept against his record too: a change the record's accessors note renews
// it, and a write behind the door gets the kept worth again and is named stale.
TEST_F(AgingTest, KeptWorthIsRenewedByANotedChangeOnly) {
    int nWorth = Get_Player_Worth(AGING_TEAM, AGING_SLOT);
    EXPECT_EQ(Are_Kept_Worths_Current(), 1);
    Set_Rating(RATING_RECEIVING, 90.0f);
    int nNoted = Get_Player_Worth(AGING_TEAM, AGING_SLOT);
    EXPECT_GT(nNoted, nWorth);
    EXPECT_EQ(Are_Kept_Worths_Current(), 1);
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    Test_Unnoted_Player_Record(AGING_TEAM, AGING_SLOT)->anVitalStats[VITAL_EXPERIENCE] = 5;
    EXPECT_EQ(Get_Player_Worth(AGING_TEAM, AGING_SLOT), nNoted);
    EXPECT_EQ(Are_Kept_Worths_Current(), 0);
}

// Health does not count in a receiver's overall: with Health above 120 his ratings are aged year
// by year in the record, and his potential ends where the projected one ends.
TEST_F(AgingTest, APotentialAgedYearByYearEndsWhereTheProjectedOneEnds) {
    Set_Age(21);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_PRIME_START, 26);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_GROWTH_RATE, 100);
    float fProjected = Get_Player_Potential(AGING_TEAM, AGING_SLOT);
    EXPECT_GT(fProjected, truncf(Get_Player_Overall_Rating(AGING_TEAM, AGING_SLOT)));
    Set_Rating(RATING_HEALTH, 125.0f);
    EXPECT_EQ(Get_Player_Potential(AGING_TEAM, AGING_SLOT), fProjected);
}

// The year-by-year ageing writes the record and puts it back: every version it hands out is
// counted as put back. A potential projected on a copy, or answered as kept, hands out none.
TEST_F(AgingTest, AgeingPutBackInTheRecordCountsItsVersionsAsPutBack) {
    Set_Age(21);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_PRIME_START, 26);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_GROWTH_RATE, 100);
    struct {
        const char* szCase;
        float fHealth;
        bool bPutBack;
    } cases[] = {{"projected on a copy", 60.0f, false}, {"aged in the record", 125.0f, true}};
    for (const auto& c : cases) {
        Set_Rating(RATING_HEALTH, c.fHealth);
        PLAYER before;
        Copy_Player_To_Memory(AGING_TEAM, AGING_SLOT, &before);
        uint64_t uLeague = Get_League_Players_Version();
        uint64_t uPutBack = Count_Put_Back_Versions();
        Get_Player_Potential(AGING_TEAM, AGING_SLOT);
        uint64_t uHanded = Get_League_Players_Version() - uLeague;
        EXPECT_EQ(uHanded > 0, c.bPutBack) << c.szCase;
        EXPECT_EQ(Count_Put_Back_Versions() - uPutBack, uHanded) << c.szCase;
        PLAYER after;
        Copy_Player_To_Memory(AGING_TEAM, AGING_SLOT, &after);
        EXPECT_EQ(memcmp(&after, &before, sizeof(PLAYER)), 0) << c.szCase;
        uLeague = Get_League_Players_Version();
        uPutBack = Count_Put_Back_Versions();
        Get_Player_Potential(AGING_TEAM, AGING_SLOT);
        EXPECT_EQ(Get_League_Players_Version(), uLeague) << c.szCase << ", kept";
        EXPECT_EQ(Count_Put_Back_Versions(), uPutBack) << c.szCase << ", kept";
    }
}

TEST_F(AgingTest, PeakAgesByPositionAndQuarterbackEra) {
    struct CASE {
        int nYear;
        int nPosition;
        int nPeak;
    };
    const CASE kCases[] = {
        {2022, POS_RB, 27}, {2022, POS_G, 30},  {2022, POS_K, 35},  {2022, 20, 35},
        {1969, POS_QB, 32}, {1970, POS_QB, 33}, {1990, POS_QB, 34}, {2022, POS_QB, 35},
        {1930, POS_QB, 32}, {2022, -3, 32},
    };
    for (const CASE& c : kCases) {
        Set_Season_Year(c.nYear);
        EXPECT_EQ(Get_Position_Peak_Age(c.nPosition), c.nPeak)
            << c.nYear << " position " << c.nPosition;
    }
    EXPECT_FLOAT_EQ(Get_Rating_Aging_Weight(RATING_KICK_RETURNS), 1.5f);
}

// A potential's grade is the number of the thresholds 59, 63, 66, 69, 75, 80, 85, 90 and 93 it
// reaches: a point below each the grade before it, at it the next.
TEST_F(AgingTest, PotentialGradeCountsTheThresholdsReached) {
    const int kThresholds[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};
    for (int n = 0; n < 9; n++) {
        for (int nPotential : {kThresholds[n] - 1, kThresholds[n]}) {
            Scale_Player_Ratings_To_Overall(AGING_TEAM, AGING_SLOT, (float)nPotential + 0.5f);
            ASSERT_EQ((int)Get_Player_Potential(AGING_TEAM, AGING_SLOT), nPotential);
            EXPECT_EQ(Get_Potential_Grade(AGING_TEAM, AGING_SLOT),
                      nPotential < kThresholds[n] ? n : n + 1)
                << "potential " << nPotential;
        }
    }
}

// What the age adds to or takes from a trade value of 1000: the youngest are worth the most, a
// bonus on top up to 26, nothing past 30 but a shrinking share, the table's ends for the rest.
TEST_F(AgingTest, TradeValueByAge) {
    const int kFirstAge = 19;
    const int kValues[] = {1650, 1650, 1600, 1525, 1450, 1375, 1300, 1225, 1150,
                           1100, 1050, 1000, 950,  900,  850,  800,  750,  700,
                           650,  600,  550,  500,  400,  300,  200,  100,  100};
    for (int n = 0; n < (int)(sizeof kValues / sizeof kValues[0]); n++) {
        Set_Age(kFirstAge + n);
        EXPECT_EQ(Adjust_Trade_Value_For_Age(AGING_TEAM, AGING_SLOT, 1000), kValues[n])
            << "age " << kFirstAge + n;
    }
}

// The salary over the allowance, spread over the years left and one more, is taken from the
// contract's value by the weight given; a receiving team without finances weighs it as it is.
TEST_F(AgingTest, ContractValueBearsTheSalaryByItsWeight) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 55000000);  // salaries read as they are
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_SALARY, 4000);
    Set_Player_Vital_Stat(AGING_TEAM, AGING_SLOT, VITAL_CONTRACT_YEARS_LEFT, 2);
    ASSERT_EQ(Get_Player_Trade_Value(AGING_TEAM, AGING_SLOT), 0);  // below the traded potential
    // A burden of 3000 * 2 / 3 = 2000; at 26 the rest is 120 % of it and 25 more.
    const struct {
        int nWeight;
        int nValue;
    } kCases[] = {{0, 25}, {500, -1175}, {1000, -2375}};
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Player_Contract_Adjusted_Value(NO_TEAM, AGING_TEAM, AGING_SLOT, c.nWeight),
                  c.nValue)
            << "weight " << c.nWeight;
}

// The kept potentials and worths follow their records from slot to slot: after swaps within a team
// and across teams, an arrangement and a removal, every slot answers for the record now in it.
TEST_F(AgingTest, KeptPotentialsAndWorthsAnswerForTheRecordNowInTheSlot) {
    const int kTeams[] = {AGING_TEAM, AGING_TEAM + 1};
    for (int nTeam : kTeams) {
        for (int nSlot = 0; nSlot < 4; nSlot++) {
            Make_Player(nTeam, nSlot, POS_WR, 21 + nSlot, 50.0f + 6.0f * nSlot + nTeam);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, nSlot);
        }
    }
    auto read_all = [&] {
        for (int nTeam : kTeams) {
            for (int nSlot = 0; nSlot < 4; nSlot++) {
                Get_Player_Potential(nTeam, nSlot);
                Get_Player_Worth(nTeam, nSlot);
            }
        }
    };
    static const uint8_t kArrangement[] = {2, 0, 3, 1};
    struct {
        const char* szMove;
        std::function<void()> move;
    } moves[] = {
        {"a swap within the team", [] { Swap_Players(AGING_TEAM, 0, AGING_TEAM, 3); }},
        {"a swap across teams", [] { Swap_Players(AGING_TEAM, 1, AGING_TEAM + 1, 2); }},
        {"an arrangement", [] { Arrange_Team_Players(AGING_TEAM, kArrangement, 4); }},
        {"a removal", [] { Remove_Player_Slot(AGING_TEAM + 1, 0); }},
    };
    for (const auto& m : moves) {
        read_all();
        m.move();
        for (int nTeam : kTeams) {
            for (int nSlot = 0; nSlot < 4; nSlot++) {
                float fKept = Get_Player_Potential(nTeam, nSlot);
                int nKept = Get_Player_Worth(nTeam, nSlot);
                Set_Derived_Caches_On(0);
                EXPECT_EQ(fKept, Get_Player_Potential(nTeam, nSlot))
                    << m.szMove << ", team " << nTeam << ", slot " << nSlot;
                EXPECT_EQ(nKept, Get_Player_Worth(nTeam, nSlot))
                    << m.szMove << ", team " << nTeam << ", slot " << nSlot;
                Set_Derived_Caches_On(1);
            }
        }
        EXPECT_EQ(Are_Kept_Potentials_Current(), 1) << m.szMove;
        EXPECT_EQ(Are_Kept_Worths_Current(), 1) << m.szMove;
    }
}
