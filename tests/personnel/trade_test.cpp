// Trades: player, pick and cash values, the verdict, carrying a trade out, the trade rules, the
// computer's trade search, the counter offer and the trading block's search on the fixture league.
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league_writes.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "personnel/personnel_internal.h"
#include "personnel/value_test_support.h"

#define COMPUTER_TEAM_A 1
#define COMPUTER_TEAM_B 2

class TradeTest : public PersonnelValueTest {
protected:
    void SetUp() override {
        PersonnelValueTest::SetUp();
        gUserTeam = FIXTURE_HUMAN_TEAM;
        gDifficulty = 1;
        gCommissionerMode = 0;
        Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, 0);
        gDraftRound = NO_DRAFT_ROUND;
        Reset_Draft_Pick_Ownership();
        Project_Draft_Order();
    }

    static void Fill_Needs(TEAM_NEEDS needs, int nValue) {
        for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++)
            for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
                needs[nKind][nPosition] = nValue;
    }

    static TRADE_OFFER Make_Offer(int nTeam0, int nTeam1) {
        TRADE_OFFER offer;
        Init_Trade_Offer(&offer);
        offer.acTeam[0] = (int8_t)nTeam0;
        offer.acTeam[1] = (int8_t)nTeam1;
        return offer;
    }

    // The team's first player whose trade value is at least nLeast.
    static int Find_Valued_Player(int nTeam, int nLeast) {
        for (int nSlot = 0; nSlot < Find_Free_Player_Slot(nTeam); nSlot++) {
            if (Get_Player_Trade_Value(nTeam, nSlot) >= nLeast)
                return nSlot;
        }
        return NO_PLAYER;
    }

    // A roster of exactly nPlayers: copies of its own players added, or its last ones cleared.
    static void Set_Roster_Size(int nTeam, int nPlayers) {
        int nId = 900000 + nTeam * 1000;
        for (int nSlot = Find_Free_Player_Slot(nTeam); nSlot < nPlayers; nSlot++) {
            Copy_Player(nTeam, nSlot, nTeam, nSlot % FIXTURE_ROSTER_SIZE);
            Set_Player_ID(nTeam, nSlot, nId + nSlot);
        }
        for (int nSlot = nPlayers; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Clear_Player(nTeam, nSlot);
    }

    // The team's slots of players at the position, in slot order.
    static std::vector<int> Position_Slots(int nTeam, int nPosition) {
        std::vector<int> slots;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition)
                slots.push_back(nSlot);
        return slots;
    }

    static std::vector<int> Roster_Ids(int nTeam) {
        std::vector<int> ids;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            ids.push_back(Get_Player_ID(nTeam, nSlot));
        return ids;
    }
};

// ---- values ------------------------------------------------------------------------------------

TEST_F(TradeTest, DraftPickValuesFallThroughTheOrderAndTheYears) {
    ASSERT_EQ(Count_Active_Teams(), 32);
    // Each round's first, quarter, middle, three-quarter and last pick this year.
    const int kExpected[DRAFT_ROUNDS][5] = {
        {14800, 9803, 4810, 3833, 2985}, {2861, 2452, 2047, 1677, 1352},
        {1307, 1115, 923, 735, 577},     {553, 439, 331, 271, 217},
        {212, 187, 163, 148, 133},       {133, 118, 104, 84, 69},
        {69, 54, 39, 25, 10},
    };
    for (int nRound = 0; nRound < DRAFT_ROUNDS; nRound++) {
        const int kPlaces[5] = {0, 8, 16, 24, 31};
        for (int n = 0; n < 5; n++)
            EXPECT_EQ(Get_Draft_Pick_Trade_Value(0, nRound, kPlaces[n]), kExpected[nRound][n])
                << "round " << nRound << ", place " << kPlaces[n];
    }
    EXPECT_EQ(Get_Draft_Pick_Trade_Value(1, 0, 0), 11840);  // the first pick next year
    EXPECT_EQ(Get_Draft_Pick_Trade_Value(2, 0, 0), 9472);
    EXPECT_EQ(Get_Draft_Pick_Trade_Value(0, 7, 0), 0);  // no eighth round
}

// Picks offered together: a computer team's are worth a fifth more for each pick after the first;
// a person's a tenth less for each pick after the first and a fifth less for each trade he made.
TEST_F(TradeTest, PicksOfferedTogetherChangeTheirWorth) {
    struct CASE {
        int nTeam, nTrades, nPicks, nPerMille;
    } kCases[] = {
        {COMPUTER_TEAM_A, 0, 1, 1000},   {COMPUTER_TEAM_A, 0, 2, 1200},
        {COMPUTER_TEAM_A, 0, 3, 1400},   {FIXTURE_HUMAN_TEAM, 0, 1, 1000},
        {FIXTURE_HUMAN_TEAM, 0, 3, 800}, {FIXTURE_HUMAN_TEAM, 2, 2, 500},
        {FIXTURE_HUMAN_TEAM, 5, 1, 300},  // at most 70 % off
    };
    for (const CASE& c : kCases) {
        int nFirstPick = Find_Free_Player_Slot(c.nTeam);
        TRADE_OFFER offer = Make_Offer(c.nTeam, COMPUTER_TEAM_B);
        int nSum = 0;  // of the picks offered one at a time by a team that never traded
        Set_Team_Stat(c.nTeam, TEAM_TRADE_MODIFIER, 0);
        for (int n = 0; n < c.nPicks; n++) {
            TRADE_OFFER single = Make_Offer(c.nTeam, COMPUTER_TEAM_B);
            Append_Trade_Offer_Item(&single, 0, nFirstPick + n);
            nSum += Get_Trade_Side_Pick_Value(&single, 0);
            Append_Trade_Offer_Item(&offer, 0, nFirstPick + n);
        }
        ASSERT_GT(nSum, 0) << c.nTeam;
        Set_Team_Stat(c.nTeam, TEAM_TRADE_MODIFIER, c.nTrades);
        EXPECT_EQ(Get_Trade_Side_Pick_Value(&offer, 0), Mul_Div(nSum, c.nPerMille, 1000))
            << "team " << c.nTeam << ", " << c.nPicks << " picks";
    }
}

TEST_F(TradeTest, AgeTableAndTheLowPotentialCutOff) {
    Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_QB, 30, 5, 80.0f);
    EXPECT_EQ(Adjust_Trade_Value_For_Age(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, 1000), 1000);
    Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_QB, 20, 0, 80.0f);
    EXPECT_EQ(Adjust_Trade_Value_For_Age(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, 1000), 1650);
    Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_QB, 50, 20, 80.0f);
    EXPECT_EQ(Adjust_Trade_Value_For_Age(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, 1000), 100);

    // A 30-year-old whose potential (his overall) is below 65 is worth nothing in a trade.
    Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_QB, 30, 5, 50.0f);
    ASSERT_LT(Get_Player_Potential(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT), 65.0f);
    EXPECT_EQ(Get_Player_Trade_Value(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT), 0);

    Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_QB, 30, 5, 85.0f);
    EXPECT_GT(Get_Player_Trade_Value(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT), 0);
}

// A player worth nothing in a trade (potential below 65, aged 30) is worth less his salary
// burden: the salary above a normalised 1000 (the cap at its base, so unchanged) times the years
// left over one more, rounded; his value to a team of neutral finances at full weight is the same.
TEST_F(TradeTest, TheSalaryBurdenIsRounded) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 55000000);
    const int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_QB, 30, 5, 50.0f);
    ASSERT_EQ(Get_Player_Trade_Value(FREE_AGENT_TEAM, nSlot), 0);
    const struct {
        int nSalary, nYears, nValue;
    } kCases[] = {
        {1001, 1, -1},    // a half rounds away from zero
        {1003, 1, -2},    // 1.5
        {1004, 2, -3},    // 2.67
        {1000, 3, 0},     // nothing above the allowance
        {1400, 3, -300},  // exact
        {1006, 0, -3},    // at least a year left
    };
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_SALARY, c.nSalary);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT, c.nYears);
        EXPECT_EQ(Get_Player_Net_Trade_Value(FREE_AGENT_TEAM, nSlot, 0), c.nValue)
            << c.nSalary << " for " << c.nYears;
        EXPECT_EQ(Get_Player_Contract_Adjusted_Value(NO_TEAM, FREE_AGENT_TEAM, nSlot, 1000),
                  c.nValue)
            << c.nSalary << " for " << c.nYears;
    }
}

TEST_F(TradeTest, RosterTradeValueIsSummedWithoutOverflow) {
    int64_t nSum = 0;
    for (int nSlot = 0; nSlot < Find_Free_Player_Slot(COMPUTER_TEAM_A); nSlot++)
        nSum += Get_Player_Net_Trade_Value(COMPUTER_TEAM_A, nSlot, 0);
    int64_t nExpected = nSum * 2000;
    if (nExpected > INT32_MAX)
        nExpected = INT32_MAX;
    EXPECT_EQ(Get_Team_Roster_Trade_Value(COMPUTER_TEAM_A), nExpected);
    EXPECT_GE(Get_Team_Roster_Trade_Value(COMPUTER_TEAM_A), 0);
}

TEST_F(TradeTest, ContractMoneyLeftAndTheLateYearsDiscount) {
    int nProgress = Get_Season_Progress();
    struct {
        int nAge, nYears, nLateYears;  // prime end 30
    } kCases[] = {
        {26, 3, 0},  // ends before he passes his prime
        {29, 3, 2},  // two years beyond it
        {33, 2, 2},  // past it already: every year counts
    };
    for (const auto& c : kCases) {
        Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_WR, c.nAge, 5, 80.0f);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, VITAL_SALARY, 1500);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, VITAL_CONTRACT_YEARS_LEFT,
                              c.nYears);
        int nTime = c.nYears * 1000 - nProgress;
        EXPECT_EQ(Get_Remaining_Contract_Money(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT),
                  Mul_Div(1500, nTime, 1000));
        int nWorth = Get_Player_Worth(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT);
        EXPECT_EQ(Get_Contract_Value(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT),
                  Mul_Div(nWorth, nTime - 30 * c.nLateYears * (c.nLateYears + 1), 1000))
            << "age " << c.nAge;
    }
}

// A season far beyond any real one, though within what a saved file may hold (a million receiving
// yards, and a million on one kick and on one punt return), lifts a receiver's worth past
// 1,000,000 thousand: his contract counts a million a year, and the error log says so.
TEST_F(TradeTest, AWorthPastAMillionIsCappedAndReported) {
    const int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_WR, 24, 3, 90.0f);
    const int kMillion[] = {OFF_RECEIVING_YARDS, STAT_KICK_RETURN_YARDS, STAT_PUNT_RETURN_YARDS};
    for (int nStat : kMillion)
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, nStat, 1000000);
    Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, STAT_KICK_RETURNS, 1);
    Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, STAT_PUNT_RETURNS, 1);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT, 3);
    int nWorth = Get_Player_Worth(FREE_AGENT_TEAM, nSlot);
    ASSERT_GT(nWorth, 1000000);
    EXPECT_EQ(Get_Contract_Value(FREE_AGENT_TEAM, nSlot),
              Mul_Div(1000000, 3000 - Get_Season_Progress(), 1000));
    std::string stReported = "Get_Contract_Value exceeded $1 billion. (" + std::to_string(nWorth);
    EXPECT_NE(std::string(gRecentErrors).find(stReported), std::string::npos) << gRecentErrors;
}

// ---- the offer record --------------------------------------------------------------------------

TEST_F(TradeTest, ReversingTwiceRestoresTheOfferButItsDoneFlag) {
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, 3);
    Append_Trade_Offer_Item(&offer, 1, 7);
    Append_Trade_Offer_Item(&offer, 1, 9);
    offer.nCash = -250000;
    offer.nDone = 1;
    TRADE_OFFER twice = offer;
    Reverse_Trade_Offer(&twice);
    EXPECT_EQ(twice.acTeam[0], COMPUTER_TEAM_B);
    EXPECT_EQ(twice.aabItems[0][1], 9);
    EXPECT_EQ(twice.nCash, 250000);
    Reverse_Trade_Offer(&twice);
    EXPECT_EQ(twice.nDone, 0);
    twice.nDone = 1;
    EXPECT_EQ(memcmp(&twice, &offer, sizeof offer), 0);
}

// ---- the verdict -------------------------------------------------------------------------------

TEST_F(TradeTest, NothingReceivedNeverReachesAcceptance) {
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    int nGiven = Find_Valued_Player(COMPUTER_TEAM_B, 1);
    ASSERT_NE(nGiven, NO_PLAYER);

    struct {
        const char* szCase;
        int nTeam0, nTeam1, nGivenSlot, nCash;
    } kCases[] = {
        {"empty offer", COMPUTER_TEAM_A, COMPUTER_TEAM_B, NO_PLAYER, 0},
        {"a valued player for nothing", COMPUTER_TEAM_A, COMPUTER_TEAM_B, nGiven, 0},
        {"a few dollars", COMPUTER_TEAM_A, COMPUTER_TEAM_B, NO_PLAYER, 3000},
        {"the user asks for a player", FIXTURE_HUMAN_TEAM, COMPUTER_TEAM_B, nGiven, 0},
        {"the user is asked", COMPUTER_TEAM_A, FIXTURE_HUMAN_TEAM, NO_PLAYER, 0},
    };
    for (const auto& c : kCases) {
        TRADE_OFFER offer = Make_Offer(c.nTeam0, c.nTeam1);
        if (c.nGivenSlot != NO_PLAYER)
            Append_Trade_Offer_Item(&offer, 1, c.nGivenSlot);
        offer.nCash = c.nCash;
        EXPECT_LE(Evaluate_Trade_Offer(&offer, needs), 990) << c.szCase;
    }

    TRADE_OFFER empty = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    EXPECT_EQ(Evaluate_Trade_Offer(&empty, needs), 950);
    TRADE_OFFER nothing = Make_Offer(FIXTURE_HUMAN_TEAM, COMPUTER_TEAM_B);
    nothing.nCash = 999;
    EXPECT_EQ(Evaluate_Trade_Offer(&nothing, needs), NO_TRADE_VERDICT);
}

// With a cap of 55,000,000 cash keeps its size in thousands; a third of it is received. Below 21
// received the verdict is 950 plus what was received.
TEST_F(TradeTest, CashCountsAThirdOfItsCapShare) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 55000000);
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    const struct { int nCash, nVerdict; } kCases[] = {{30000, 960}, {60000, 970}};
    for (const auto& c : kCases) {
        TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
        offer.nCash = c.nCash;
        EXPECT_EQ(Evaluate_Trade_Offer(&offer, needs), c.nVerdict) << c.nCash;
    }
}

// Goodwill and the risk of dealing with the user weigh only offers the user takes part in.
TEST_F(TradeTest, GoodwillWeighsOnlyOffersOfTheUser) {
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    const struct {
        int nTeam0, nTeam1, nGoodwillShare;
    } kCases[] = {
        {COMPUTER_TEAM_A, COMPUTER_TEAM_B, 0},
        {COMPUTER_TEAM_A, FIXTURE_HUMAN_TEAM, 100},  // the user is asked
        {FIXTURE_HUMAN_TEAM, COMPUTER_TEAM_B, 100},  // the user offers
    };
    for (const auto& c : kCases) {
        int nSlot = Find_Valued_Player(c.nTeam0, 200);
        ASSERT_NE(nSlot, NO_PLAYER);
        TRADE_OFFER gift = Make_Offer(c.nTeam0, c.nTeam1);
        Append_Trade_Offer_Item(&gift, 0, nSlot);
        Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, 0);
        int nWithout = Evaluate_Trade_Offer(&gift, needs);
        Set_Universe_Stat(UNIVERSE_TRADE_GOODWILL, 1000);
        EXPECT_EQ(Evaluate_Trade_Offer(&gift, needs) - nWithout, c.nGoodwillShare)
            << c.nTeam0 << " to " << c.nTeam1;
    }
}

TEST_F(TradeTest, AGiftIsAcceptedAndNeedsWeighIt) {
    int nSlot = Find_Valued_Player(COMPUTER_TEAM_A, 200);
    ASSERT_NE(nSlot, NO_PLAYER);
    TRADE_OFFER gift = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&gift, 0, nSlot);
    TEAM_NEEDS low, high;
    Fill_Needs(low, 400);
    Fill_Needs(high, 2000);
    EXPECT_GE(Evaluate_Trade_Offer(&gift, low), 1000);
    EXPECT_GE(Evaluate_Trade_Offer(&gift, high), 1000);
    // Nothing given, the verdict stands near 10000 whatever the needs (what is received over a
    // tenth of itself); the needs weigh what is received.
    EXPECT_GT(Rate_Trade_Players_Received(&gift, high), Rate_Trade_Players_Received(&gift, low));

    // The same from the other side: giving him for nothing is not acceptable.
    Reverse_Trade_Offer(&gift);
    EXPECT_LT(Evaluate_Trade_Offer(&gift, high), 1000);
}

// The verdict is what is received per mille of the larger of its tenth and what is given: ten
// thousand once less than a tenth is given (here a player against cash, a third of it received).
TEST_F(TradeTest, TheVerdictMeasuresAgainstATenthOfWhatIsReceivedAtLeast) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 55000000);  // cash keeps its size in thousands
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    int nSlot = Find_Free_Player_Slot(COMPUTER_TEAM_B);
    Add_Test_Player(COMPUTER_TEAM_B, nSlot, POS_WR, 27, 5, 75.0f);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 1, nSlot);
    int nGiven = Rate_Trade_Players_Given(&offer, needs);
    ASSERT_GT(nGiven, 1000);
    ASSERT_LT(nGiven, 50000);  // the cash below stays an int
    const struct {
        int nTenths, nVerdict;  // received, in tenths of what is given
    } kCases[] = {{105, 10000}, {90, 9000}, {120, 10000}};
    for (const auto& c : kCases) {
        offer.nCash = nGiven * c.nTenths / 10 * 3 * 1000;
        EXPECT_NEAR(Evaluate_Trade_Offer(&offer, needs), c.nVerdict, 20) << c.nTenths;
    }
}

// What the team gives weighs against what it gets: a second player given lowers its verdict.
TEST_F(TradeTest, EachPlayerGivenLowersTheVerdict) {
    int nTaken = Find_Valued_Player(COMPUTER_TEAM_A, 200);
    int nGiven = Find_Valued_Player(COMPUTER_TEAM_B, 200);
    ASSERT_NE(nTaken, NO_PLAYER);
    ASSERT_NE(nGiven, NO_PLAYER);
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, nTaken);
    Append_Trade_Offer_Item(&offer, 1, nGiven);
    int nOne = Evaluate_Trade_Offer(&offer, needs);
    int nSecond = nGiven + 1;
    while (Get_Player_Trade_Value(COMPUTER_TEAM_B, nSecond) < 200)
        nSecond++;
    Append_Trade_Offer_Item(&offer, 1, nSecond);
    EXPECT_LT(Evaluate_Trade_Offer(&offer, needs), nOne);
}

TEST_F(TradeTest, UserCashCountsByDifficulty) {
    struct {
        int nDifficulty, nMoney, nExpected;
    } kCases[] = {
        {0, 1000, 1200},
        {3, 1000, 600},  // cash the user offers counts less when harder
        {0, -1000, -800},
        {3, -1000, -1400},  // cash he demands counts more
    };
    for (const auto& c : kCases) {
        gDifficulty = c.nDifficulty;
        EXPECT_EQ(Scale_User_Cash_For_Difficulty(c.nMoney), c.nExpected) << c.nDifficulty;
    }
}

// The risk of dealing with the user grows with the difficulty, by half when no player moves.
TEST_F(TradeTest, TheUsersRiskIsHalvedWhenNoPlayerMoves) {
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    TRADE_OFFER offer = Make_Offer(FIXTURE_HUMAN_TEAM, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM));  // a pick
    gDifficulty = 1;
    int nEasier = Evaluate_Trade_Offer(&offer, needs);
    gDifficulty = 2;
    EXPECT_EQ(nEasier - Evaluate_Trade_Offer(&offer, needs), 300 / 2);
}

// The pick bonus a signing must leave room for counts from the season's end to the draft.
TEST_F(TradeTest, NextPickBonusLimitAfterTheSeasonOnly) {
    gCurrentWeek = OFF_SEASON_WEEK;
    int nLimit = Get_Next_Pick_Bonus_Limit(FIXTURE_HUMAN_TEAM);
    EXPECT_GT(nLimit, 0);
    gPostseasonWeeks[0] = 18;
    gCurrentWeek = 5;
    EXPECT_EQ(Get_Next_Pick_Bonus_Limit(FIXTURE_HUMAN_TEAM), 0);
    gCurrentWeek = 18;
    memset(gPlayoffSlots, COMPUTER_TEAM_B, sizeof gPlayoffSlots);  // the champion is crowned
    ASSERT_TRUE(Is_Season_Complete());
    EXPECT_EQ(Get_Next_Pick_Bonus_Limit(FIXTURE_HUMAN_TEAM), nLimit);
}

TEST_F(TradeTest, FrozenVerdictRestoresCommissionerMode) {
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    for (int nMode : {0, 1}) {
        gCommissionerMode = nMode;
        Evaluate_Trade_Offer_Frozen(&offer, needs);
        EXPECT_EQ(gCommissionerMode, nMode);
    }
}

// ---- carrying a trade out ----------------------------------------------------------------------

TEST_F(TradeTest, ATradeMovesPlayersPicksAndCash) {
    gOwnerMode = 1;  // team cash is kept only in Owner Mode
    Set_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_CASH, 5000000);
    Set_Team_Financial_Stat(COMPUTER_TEAM_B, FIN_CASH, 1000000);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    int nIdA = Get_Player_ID(COMPUTER_TEAM_A, 4);
    int nIdB = Get_Player_ID(COMPUTER_TEAM_B, 20);
    int nPlayersA = Find_Free_Player_Slot(COMPUTER_TEAM_A);
    Append_Trade_Offer_Item(&offer, 0, 4);
    Append_Trade_Offer_Item(&offer, 0, nPlayersA);  // A's first pick
    Append_Trade_Offer_Item(&offer, 1, 20);
    offer.nCash = 2000000;
    int nYear, nRound, nColumn;
    ASSERT_TRUE(Find_Team_Draft_Pick(COMPUTER_TEAM_A, 0, &nYear, &nRound, &nColumn));

    ASSERT_EQ(Implement_Trade(&offer), 1);
    int nTeam, nSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nIdA));
    EXPECT_EQ(nTeam, COMPUTER_TEAM_B);
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nIdB));
    EXPECT_EQ(nTeam, COMPUTER_TEAM_A);
    EXPECT_EQ(Get_Draft_Pick_Owner(nYear, nRound, nColumn), COMPUTER_TEAM_B);
    EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_CASH), 3000000);
    EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER_TEAM_B, FIN_CASH), 3000000);
    EXPECT_EQ(Find_Free_Player_Slot(COMPUTER_TEAM_A), FIXTURE_ROSTER_SIZE);
    EXPECT_EQ(Find_Free_Player_Slot(COMPUTER_TEAM_B), FIXTURE_ROSTER_SIZE);
}

// A traded player's games go on the line the trade gave him: one line for the season and his new
// team.
TEST_F(TradeTest, ATradedPlayerHasOneLineForTheSeason) {
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    int nId = Get_Player_ID(COMPUTER_TEAM_A, 4);
    Append_Trade_Offer_Item(&offer, 0, 4);
    Append_Trade_Offer_Item(&offer, 1, 20);
    ASSERT_EQ(Implement_Trade(&offer), 1);
    int nTeam, nSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
    Add_Current_Season_Line_Stat(nTeam, nSlot, STAT_GAMES, 1);
    EXPECT_EQ(Fixture_Count_Season_Lines(nTeam, nSlot, Get_Season_Year(), COMPUTER_TEAM_B), 1);
    EXPECT_EQ(Get_Season_Line_Stat(Get_Current_Season_Line(nTeam, nSlot), STAT_GAMES), 1);
}

// A human-run team starts a newcomer worth more than its last starter at his position: he takes
// the starter's slot. One worth less leaves the starter where he is.
TEST_F(TradeTest, AHumanTeamStartsABetterNewcomer) {
    for (float fRating : {95.0f, 30.0f}) {
        Build_Fixture_League();
        Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
        int nStarter = Get_Position_Last_Starter(FIXTURE_HUMAN_TEAM, POS_QB);
        ASSERT_NE(nStarter, NO_SLOT_BYTE);
        int nStarterId = Get_Player_ID(FIXTURE_HUMAN_TEAM, nStarter);
        int nSlot = Add_Test_Player(COMPUTER_TEAM_B, 0, POS_QB, 27, 5, fRating);
        int nId = Get_Player_ID(COMPUTER_TEAM_B, nSlot);
        TRADE_OFFER offer = Make_Offer(FIXTURE_HUMAN_TEAM, COMPUTER_TEAM_B);
        Append_Trade_Offer_Item(&offer, 1, nSlot);
        ASSERT_EQ(Implement_Trade(&offer), 1);
        bool bBetter = fRating > 50.0f;
        EXPECT_EQ(Get_Player_ID(FIXTURE_HUMAN_TEAM, nStarter), bBetter ? nId : nStarterId);
    }
}

// The user's depth chart through a trade that takes a starting receiver and a starting guard away
// for a weaker quarterback: the starters who stay keep their places (his backup quarterback, whom
// he starts, too), each place left goes to a player of its own position, and the quarterback
// waits among the reserves.
TEST_F(TradeTest, TheUsersDepthChartKeepsEachPlayerAtHisOwnPosition) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    const int nTeam = FIXTURE_HUMAN_TEAM;
    Set_Team_Depth_Chart(nTeam);
    const int nBackup = Position_Slots(nTeam, POS_QB)[1];
    if (Get_Player_Depth_Chart_Score(nTeam, 0, POS_QB, 0) >=
        Get_Player_Depth_Chart_Score(nTeam, nBackup, POS_QB, 0))
        Swap_Players(nTeam, 0, nTeam, nBackup);
    std::vector<int> places;  // the offence's starter places that want each position
    for (int n = 0; n < 11; n++) {
        int nPosition = Get_Depth_Chart_Slot_Position(nTeam, UNIT_OFFENCE, n);
        ASSERT_EQ(Get_Player_Vital_Stat(nTeam, n, VITAL_POSITION), nPosition) << "place " << n;
        places.push_back(nPosition);
    }
    const int nReceiver = Position_Slots(nTeam, POS_WR)[0],
              nGuard = Position_Slots(nTeam, POS_G)[0];
    ASSERT_LT(nReceiver, 11);
    ASSERT_LT(nGuard, 11);
    std::vector<int> idsBefore = Roster_Ids(nTeam);
    int nQuarterback = Add_Test_Player(COMPUTER_TEAM_B, 0, POS_QB, 27, 5, 30.0f);
    int nNewcomerId = Get_Player_ID(COMPUTER_TEAM_B, nQuarterback);
    TRADE_OFFER offer = Make_Offer(nTeam, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, nReceiver);
    Append_Trade_Offer_Item(&offer, 0, nGuard);
    Append_Trade_Offer_Item(&offer, 1, nQuarterback);
    ASSERT_EQ(Implement_Trade(&offer), 1);

    for (int n = 0; n < 11; n++) {
        EXPECT_EQ(Get_Player_Vital_Stat(nTeam, n, VITAL_POSITION), places[n]) << "place " << n;
        if (n != nReceiver && n != nGuard) {
            EXPECT_EQ(Get_Player_ID(nTeam, n), idsBefore[n]) << "place " << n;
        }
    }
    int nFound, nSlot;
    ASSERT_TRUE(Get_Player_By_ID(&nFound, &nSlot, nNewcomerId));
    EXPECT_EQ(nFound, nTeam);
    int nEmpty;
    EXPECT_GE(nSlot, 11);
    EXPECT_LT(nSlot, Find_Team_Unit_Player(nTeam, UNIT_DEFENCE, &nEmpty));  // an offensive reserve
}

// A quarterback who comes for a linebacker joins the offence's reserves, not the linebacker's slot
// among the defence.
TEST_F(TradeTest, ANewcomerForAnotherUnitJoinsHisOwnUnit) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    const int nTeam = FIXTURE_HUMAN_TEAM;
    Set_Team_Depth_Chart(nTeam);
    int nQuarterback = Add_Test_Player(COMPUTER_TEAM_B, 0, POS_QB, 27, 5, 30.0f);
    int nNewcomerId = Get_Player_ID(COMPUTER_TEAM_B, nQuarterback);
    TRADE_OFFER offer = Make_Offer(nTeam, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, Position_Slots(nTeam, POS_LB).back());
    Append_Trade_Offer_Item(&offer, 1, nQuarterback);
    ASSERT_EQ(Implement_Trade(&offer), 1);
    int nFound, nSlot, nEmpty;
    ASSERT_TRUE(Get_Player_By_ID(&nFound, &nSlot, nNewcomerId));
    EXPECT_GE(nSlot, 11);
    EXPECT_LT(nSlot, Find_Team_Unit_Player(nTeam, UNIT_DEFENCE, &nEmpty));  // an offensive reserve
}

// A place whose noted starter has gone goes to the best player left for its position, the one
// standing in it or the unit's last player included.
TEST_F(TradeTest, APlaceItsStarterLeftGoesToTheBestPlayerForIt) {
    const int nTeam = FIXTURE_HUMAN_TEAM;
    for (bool bLastIsBest : {false, true}) {
        SCOPED_TRACE(bLastIsBest);
        Set_Team_Depth_Chart(nTeam);
        DEPTH_CHART_STARTERS starters;
        Note_Depth_Chart_Starters(nTeam, &starters);
        int nBest = 0;
        if (bLastIsBest) {
            nBest = Find_Team_Unit_Last_Player(nTeam, UNIT_OFFENCE);
            Add_Test_Player(nTeam, nBest, POS_QB, 27, 5, 99.0f);
        }
        const int nBestId = Get_Player_ID(nTeam, nBest);
        starters.anIds[UNIT_OFFENCE][0] = 999999;  // nobody's id: the noted quarterback has gone
        Restore_Depth_Chart_Starters(nTeam, &starters);
        EXPECT_EQ(Get_Player_ID(nTeam, 0), nBestId);
    }
}

// The team editor gives a team its own picks back, the first team too, and leaves the others'.
TEST_F(TradeTest, ATeamGetsItsOwnPicksBack) {
    for (int nTeam : {0, 5}) {
        Set_Draft_Pick_Owner(1, 2, nTeam, 7);
        Set_Draft_Pick_Owner(1, 2, 9, 7);
        Reset_Team_Draft_Picks(nTeam);
        EXPECT_EQ(Get_Draft_Pick_Owner(1, 2, nTeam), nTeam);
        EXPECT_EQ(Get_Draft_Pick_Owner(1, 2, 9), 7);
    }
}

TEST_F(TradeTest, AHumanTeamCountsThePicksItTradesAway) {
    TRADE_OFFER offer = Make_Offer(FIXTURE_HUMAN_TEAM, COMPUTER_TEAM_B);
    int nPlayers = Find_Free_Player_Slot(FIXTURE_HUMAN_TEAM);
    Append_Trade_Offer_Item(&offer, 0, nPlayers);
    Append_Trade_Offer_Item(&offer, 0, nPlayers + 1);
    int nBefore = Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_TRADE_MODIFIER);
    ASSERT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_TRADE_MODIFIER), nBefore + 2);
    EXPECT_EQ(Get_Team_Stat(COMPUTER_TEAM_B, TEAM_TRADE_MODIFIER), 0);
}

TEST_F(TradeTest, AnOverfullRosterRefusesTheTradeBeforeAnythingMoves) {
    Set_Roster_Size(COMPUTER_TEAM_A, PLAYERS_PER_TEAM);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, 0);
    Append_Trade_Offer_Item(&offer, 1, 1);
    Append_Trade_Offer_Item(&offer, 1, 2);
    offer.nCash = 100000;
    char szReason[TRADE_REASON_SIZE] = "";
    EXPECT_FALSE(Check_Trade_Legality(&offer, szReason));
    EXPECT_STREQ(szReason, "The Foxes do not have room for 1 more players.");

    std::vector<int> idsA = Roster_Ids(COMPUTER_TEAM_A), idsB = Roster_Ids(COMPUTER_TEAM_B);
    int nCashA = Get_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_CASH);
    EXPECT_EQ(Implement_Trade(&offer), 0);
    EXPECT_EQ(Last_Error(), "Invalid TRADE_OFFER passed to Implement_Trade()");
    EXPECT_EQ(Roster_Ids(COMPUTER_TEAM_A), idsA);
    EXPECT_EQ(Roster_Ids(COMPUTER_TEAM_B), idsB);
    EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_CASH), nCashA);
}

// ---- the trade rules ---------------------------------------------------------------------------

TEST_F(TradeTest, TradeRules) {
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    EXPECT_TRUE(Check_Trade_Legality(&offer, NULL)) << "an empty offer is legal";

    TRADE_OFFER twice = offer;
    Append_Trade_Offer_Item(&twice, 0, 5);
    Append_Trade_Offer_Item(&twice, 0, 5);
    EXPECT_FALSE(Validate_Trade_Offer(&twice)) << "one slot listed twice";

    TRADE_OFFER unowned = offer;
    Append_Trade_Offer_Item(&unowned, 0, FIXTURE_ROSTER_SIZE + 100);
    EXPECT_FALSE(Validate_Trade_Offer(&unowned)) << "a pick past the owned ones";

    TRADE_OFFER free = Make_Offer(FREE_AGENT_TEAM, COMPUTER_TEAM_B);
    EXPECT_FALSE(Validate_Trade_Offer(&free)) << "the free agents never trade";

    Set_Roster_Size(COMPUTER_TEAM_A, ROSTER_FLOOR);
    TRADE_OFFER thin = offer;
    Append_Trade_Offer_Item(&thin, 0, 0);
    Append_Trade_Offer_Item(&thin, 0, 1);
    Append_Trade_Offer_Item(&thin, 1, 0);
    char szReason[TRADE_REASON_SIZE] = "";
    EXPECT_FALSE(Check_Trade_Legality(&thin, szReason));
    EXPECT_STREQ(szReason, "Foxes would have less than 51 players.");
    // The search's measures of offers that are not valid or not legal.
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    for (auto Measure : {Get_Trade_Offer_Balance, Get_Trade_Offer_Gap}) {
        EXPECT_EQ(Measure(&twice, NULL, needs, needs), INVALID_TRADE_MEASURE);
        EXPECT_EQ(Measure(&thin, NULL, needs, needs), ILLEGAL_TRADE_MEASURE);
    }

    // Over the cap: a cheaper player for a dearer one is legal, the other way round is not. The
    // first team is paid little and stays under the cap; the second is above it.
    for (int nSlot = 0; nSlot < Find_Free_Player_Slot(COMPUTER_TEAM_A); nSlot++) {
        Set_Player_Vital_Stat(COMPUTER_TEAM_A, nSlot, VITAL_SALARY, 100);
        Set_Player_Vital_Stat(COMPUTER_TEAM_A, nSlot, VITAL_SIGNING_BONUS, 0);
    }
    Set_Player_Vital_Stat(COMPUTER_TEAM_B, 3, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(COMPUTER_TEAM_A, 3, VITAL_SALARY, 900);
    Set_Player_Vital_Stat(COMPUTER_TEAM_B, 3, VITAL_SALARY, 2000);
    int nPayrollB = Get_Team_Financial_Stat(COMPUTER_TEAM_B, FIN_PAYROLL);
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, (nPayrollB - 500) * 1000);
    ASSERT_LT(Get_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_PAYROLL) + 1100, nPayrollB - 500);
    TRADE_OFFER cap = offer;
    Append_Trade_Offer_Item(&cap, 0, 3);
    Append_Trade_Offer_Item(&cap, 1, 3);
    EXPECT_TRUE(Check_Trade_Legality(&cap, NULL));
    Set_Player_Vital_Stat(COMPUTER_TEAM_A, 3, VITAL_SALARY, 4000);
    EXPECT_FALSE(Check_Trade_Legality(&cap, szReason));
    EXPECT_STREQ(szReason, "Rangers would exceed league salary cap.");
}

TEST_F(TradeTest, AddingItemsToASide) {
    struct {
        const char* szCase;
        int nFilled;  // items 0..nFilled-1 already on side 0
        int nItem;
        int bCanAdd;
        int nStoredAt;  // where Add_Trade_Item writes it
    } kCases[] = {
        {"an empty side", 0, 7, 1, 0},
        {"after three items", 3, 7, 1, 3},
        {"an item already there", 3, 2, 0, 3},
        {"no item", 3, -1, 0, -1},
        {"the empty marker", 3, EMPTY_TRADE_ITEM, 0, -1},
        {"the fifteenth item", 14, 20, 1, 14},
        {"a sixteenth item replaces the fifteenth", 15, 20, 0, 14},
    };
    for (const auto& c : kCases) {
        TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
        for (int n = 0; n < c.nFilled; n++)
            Add_Trade_Item(&offer, 0, n);
        EXPECT_EQ(Can_Add_Trade_Item(&offer, 0, c.nItem), c.bCanAdd) << c.szCase;
        Add_Trade_Item(&offer, 0, c.nItem);
        if (c.nStoredAt >= 0) {
            EXPECT_EQ(offer.aabItems[0][c.nStoredAt], c.nItem) << c.szCase;
        }
        EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), 0) << c.szCase;
    }

    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    for (int n = 0; n < 4; n++)
        Add_Trade_Item(&offer, 1, 10 + n);
    Remove_Trade_Item(&offer, 1, 1);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), 3);
    EXPECT_EQ(offer.aabItems[1][1], 12);
    EXPECT_EQ(offer.aabItems[1][2], 13);
    Remove_Trade_Item(&offer, 1, 0);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), 2);
    EXPECT_EQ(offer.aabItems[1][0], 12);
    Add_Trade_Item(&offer, 1, 11);
    // An entry past the list removes nothing, also from a full list.
    for (int n = 3; n < TRADE_SIDE_ITEMS; n++)
        Add_Trade_Item(&offer, 1, 20 + n);
    ASSERT_EQ(Count_Trade_Offer_Items(&offer, 1), TRADE_SIDE_ITEMS);
    Remove_Trade_Item(&offer, 1, TRADE_SIDE_ITEMS);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), TRADE_SIDE_ITEMS);
}

TEST_F(TradeTest, RosterFloorDuringTheDraftAndTradesInDebt) {
    // Four rounds of the draft made: three picks of the first team still to come, floor 48.
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    Set_Roster_Size(COMPUTER_TEAM_A, 50);
    struct {
        const char* szCase;
        int bDraftOn;
        int nGiven, nReceived;
        int bLegal;
        const char* szReason;
    } kCases[] = {
        {"outside the draft, 50 to 49", 0, 2, 1, 0, "Foxes would have less than 51 players."},
        {"during the draft, 50 to 48", 1, 3, 1, 1, ""},
        {"during the draft, 50 to 47", 1, 4, 1, 0, "Foxes would have less than 48 players."},
        {"a thin roster may still grow", 0, 1, 2, 1, ""},
        {"a thin roster may trade one for one", 0, 1, 1, 1, ""},
    };
    for (const auto& c : kCases) {
        gDraftRound = c.bDraftOn ? 4 : NO_DRAFT_ROUND;
        gDraftPick = 0;
        TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
        for (int n = 0; n < c.nGiven; n++)
            Add_Trade_Item(&offer, 0, n);
        for (int n = 0; n < c.nReceived; n++)
            Add_Trade_Item(&offer, 1, n);
        char szReason[TRADE_REASON_SIZE] = "";
        EXPECT_EQ(Check_Trade_Legality(&offer, szReason), c.bLegal) << c.szCase;
        EXPECT_STREQ(szReason, c.szReason) << c.szCase;
    }
    gDraftRound = NO_DRAFT_ROUND;

    // In debt, the first team may not take on more salary than it sends; cash counts in Owner
    // Mode.
    gOwnerMode = 1;
    Set_Player_Vital_Stat(COMPUTER_TEAM_A, 3, VITAL_SALARY, 900);
    Set_Player_Vital_Stat(COMPUTER_TEAM_B, 3, VITAL_SALARY, 900);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Add_Trade_Item(&offer, 0, 3);
    Add_Trade_Item(&offer, 1, 3);
    Set_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_CASH, -1);
    EXPECT_FALSE(Is_Trade_Refused_For_Debt(&offer)) << "equal salaries";
    Set_Player_Vital_Stat(COMPUTER_TEAM_B, 3, VITAL_SALARY, 1500);
    EXPECT_TRUE(Is_Trade_Refused_For_Debt(&offer)) << "more salary in";
    Set_Team_Financial_Stat(COMPUTER_TEAM_A, FIN_CASH, 0);
    EXPECT_FALSE(Is_Trade_Refused_For_Debt(&offer)) << "not in debt";
}

// ---- the computer's trade search ---------------------------------------------------------------

TEST_F(TradeTest, WeightedPickFollowsTheWeights) {
    int anWeights[PLAYERS_PER_TEAM] = {};
    EXPECT_EQ(Pick_Weighted_Random_Index(anWeights), NO_WEIGHTED_INDEX);
    anWeights[17] = 5;
    for (int n = 0; n < 20; n++)
        EXPECT_EQ(Pick_Weighted_Random_Index(anWeights), 17);
}

// A team spares a player only beyond its starters, and a third as readily while the position is
// at its roster minimum (quarterbacks: one starter, two at least).
TEST_F(TradeTest, SurplusWeightGrowsWithThePlayersBeyondTheStarters) {
    TEAM_NEEDS own, other;
    Fill_Needs(own, 1000);
    Fill_Needs(other, 2000);  // weight 1000 before the roster's say
    std::vector<int> quarterbacks = Position_Slots(COMPUTER_TEAM_A, POS_QB);
    std::vector<int> receivers = Position_Slots(COMPUTER_TEAM_A, POS_WR);
    ASSERT_GE(quarterbacks.size(), 1u);
    ASSERT_GE(receivers.size(), 2u);
    int nFirst = quarterbacks[0];
    for (size_t n = 1; n < quarterbacks.size(); n++)
        Set_Player_Vital_Stat(COMPUTER_TEAM_A, quarterbacks[n], VITAL_POSITION, POS_WR);
    // A partner rating equal to his own lets his whole weight through.
    int nOwnRating = ((int)Get_Checked_Overall_Rating(COMPUTER_TEAM_A, nFirst) +
                      (int)Get_Player_Potential(COMPUTER_TEAM_A, nFirst) + 1) /
                     2;
    const struct { int nQuarterbacks, nWeight; } kCases[] = {{1, 0}, {2, 333}, {3, 1000}};
    for (const auto& c : kCases) {
        for (int n = 0; n < c.nQuarterbacks - 1; n++)
            Set_Player_Vital_Stat(COMPUTER_TEAM_A, receivers[n], VITAL_POSITION, POS_QB);
        ASSERT_EQ(Count_Team_Position_Players(COMPUTER_TEAM_A, POS_QB), c.nQuarterbacks);
        int anWeights[PLAYERS_PER_TEAM];
        Rate_Team_Players_For_Trade(COMPUTER_TEAM_A, COMPUTER_TEAM_B, own, other, nOwnRating,
                                    anWeights);
        EXPECT_EQ(anWeights[nFirst], c.nWeight) << c.nQuarterbacks << " quarterbacks";
    }
}

// An offer lists a position once a side: a player of a position already given is passed over
// and not drawn again.
TEST_F(TradeTest, ASearchedOfferListsAPositionOnceASide) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);
    std::vector<int> quarterbacks = Position_Slots(COMPUTER_TEAM_B, POS_QB);
    std::vector<int> receivers = Position_Slots(COMPUTER_TEAM_B, POS_WR);
    ASSERT_GE(quarterbacks.size(), 2u);
    ASSERT_GE(receivers.size(), 1u);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 1, quarterbacks[0]);
    int anWeights[PLAYERS_PER_TEAM] = {};
    anWeights[quarterbacks[1]] = 5;
    EXPECT_EQ(Add_Needed_Player_To_Trade_Offer(&offer, 0, anWeights), 0);
    EXPECT_EQ(anWeights[quarterbacks[1]], 0);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), 1);

    anWeights[receivers[0]] = 5;
    EXPECT_EQ(Add_Needed_Player_To_Trade_Offer(&offer, 0, anWeights), 1);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), 2);
    EXPECT_EQ(offer.aabItems[1][1], receivers[0]);
}

// A side rates by the value of its best player, whichever comes first, and a fifth of each other
// player's: a lone 82 rates 82, four more like him 88; a 68 listed first adds too little to show.
TEST_F(TradeTest, ASideRatesItsBestPlayerWholeAndTheOthersAFifth) {
    const int nFirst = Find_Free_Player_Slot(COMPUTER_TEAM_A);
    Add_Test_Player(COMPUTER_TEAM_A, nFirst, POS_CB, 27, 5, 70.0f);  // 68 with his potential
    for (int n = 1; n <= 5; n++)
        Add_Test_Player(COMPUTER_TEAM_A, nFirst + n, POS_WR, 27, 5, 80.0f);  // 82
    const struct {
        int nFrom, nCount, nRating;
    } kCases[] = {{0, 0, 30}, {1, 1, 82}, {0, 2, 82}, {1, 5, 88}};
    for (const auto& c : kCases) {
        TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
        for (int n = 0; n < c.nCount; n++)
            Append_Trade_Offer_Item(&offer, 0, nFirst + c.nFrom + n);
        EXPECT_EQ(Rate_Trade_Side_Players(&offer, 0), c.nRating) << c.nFrom << ", " << c.nCount;
    }
}

TEST_F(TradeTest, NoSurplusMeansNoComputerTrade) {
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Build_Computer_Trade_Offer(&offer, needs, needs);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 0), 0);
    EXPECT_EQ(Count_Trade_Offer_Items(&offer, 1), 0);
    EXPECT_LT(Evaluate_Trade_Offer_Frozen(&offer, needs), 1000);
}

// Each team is short where the other has plenty, in a few patterns of needs: the search builds
// offers that are always valid and legal and list a position once per side, and a trade both
// sides like moves its players and keeps the rosters within their limits and the cap.
TEST_F(TradeTest, ComputerTradeSearchMakesOnlyLegalTrades) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, FIXTURE_SALARY_CAP);
    struct {
        int nSpareNeed, nShortNeed, nPattern;
    } kNeedPatterns[] = {{400, 1100, 2}, {400, 1300, 2}, {400, 1900, 2},
                         {400, 1100, 3}, {400, 1300, 3}, {400, 1900, 3}};
    int nBuilt = 0, nMade = 0;
    for (const auto& pattern : kNeedPatterns) {
        TEAM_NEEDS needs0, needs1;
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            int bFirstSpares = nPosition % pattern.nPattern == 0;
            for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++) {
                needs0[nKind][nPosition] = bFirstSpares ? pattern.nSpareNeed : pattern.nShortNeed;
                needs1[nKind][nPosition] = bFirstSpares ? pattern.nShortNeed : pattern.nSpareNeed;
            }
        }
        for (int nPair = 0; nPair < 12; nPair++) {
            int nTeam0 = 1 + nPair * 2, nTeam1 = 2 + nPair * 2;
            TRADE_OFFER offer = Make_Offer(nTeam0, nTeam1);
            Build_Computer_Trade_Offer(&offer, needs0, needs1);
            ASSERT_TRUE(Validate_Trade_Offer(&offer));
            ASSERT_TRUE(Check_Trade_Legality(&offer, NULL));
            std::vector<int> aIds[TRADE_SIDES];
            for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
                int nTeam = offer.acTeam[nSide];
                int nCount = Count_Trade_Offer_Items(&offer, nSide);
                nBuilt += nCount;
                for (int i = 0; i < nCount; i++) {
                    aIds[nSide].push_back(Get_Player_ID(nTeam, offer.aabItems[nSide][i]));
                    for (int j = 0; j < i; j++)
                        EXPECT_NE(
                            Get_Player_Vital_Stat(nTeam, offer.aabItems[nSide][i], VITAL_POSITION),
                            Get_Player_Vital_Stat(nTeam, offer.aabItems[nSide][j], VITAL_POSITION));
                }
            }
            int nA = Evaluate_Trade_Offer_Frozen(&offer, needs1);
            Reverse_Trade_Offer(&offer);
            int nB = Evaluate_Trade_Offer_Frozen(&offer, needs0);
            Reverse_Trade_Offer(&offer);
            if (!Do_Computer_Trade_Verdicts_Agree(nB, nA))
                continue;
            ASSERT_EQ(Implement_Trade(&offer), 1);
            nMade++;
            for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
                for (int nId : aIds[nSide]) {
                    int nTeam, nSlot;
                    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nId));
                    EXPECT_EQ(nTeam, offer.acTeam[1 - nSide]);
                }
            }
            for (int nTeam : {nTeam0, nTeam1}) {
                EXPECT_GE(Find_Free_Player_Slot(nTeam), ROSTER_FLOOR);
                EXPECT_LE(Find_Free_Player_Slot(nTeam), PLAYERS_PER_TEAM);
                EXPECT_LE(Get_Team_Financial_Stat(nTeam, FIN_PAYROLL), FIXTURE_SALARY_CAP / 1000);
            }
        }
    }
    EXPECT_GT(nBuilt, 0) << "the search found players to offer";
    RecordProperty("trades made", nMade);  // one with the fixed seed
}

// Two computer teams trade only when both verdicts are above 1200.
TEST_F(TradeTest, ComputerTradesNeedBothVerdictsAbove1200) {
    const struct {
        int nVerdict0, nVerdict1, bAgree;
    } kCases[] = {{1201, 1201, 1}, {1200, 1201, 0}, {1201, 1200, 0}, {5000, 999, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(Do_Computer_Trade_Verdicts_Agree(c.nVerdict0, c.nVerdict1), c.bAgree)
            << c.nVerdict0 << " and " << c.nVerdict1;
}

// A trade both computer teams like goes through even when it takes a team's only kicker: the
// position's minimum is the week's refill to restore, not a reason to refuse.
TEST_F(TradeTest, AComputerTradeMayLeaveAPositionForTheRefill) {
    int nKicker = Position_Slots(COMPUTER_TEAM_A, POS_K)[0];
    ASSERT_EQ(Position_Slots(COMPUTER_TEAM_A, POS_K).size(), 1u);
    int nReceiver = Find_Free_Player_Slot(COMPUTER_TEAM_B);  // a reserve
    Add_Test_Player(COMPUTER_TEAM_A, nKicker, POS_K, 27, 5, 90.0f);
    Add_Test_Player(COMPUTER_TEAM_B, nReceiver, POS_WR, 27, 5, 78.0f);
    Set_Player_Vital_Stat(COMPUTER_TEAM_A, nKicker, VITAL_CONTRACT_YEARS_LEFT, 7);
    Set_Player_Vital_Stat(COMPUTER_TEAM_B, nReceiver, VITAL_CONTRACT_YEARS_LEFT, 7);
    int nKickerId = Get_Player_ID(COMPUTER_TEAM_A, nKicker);
    TRADE_OFFER offer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&offer, 0, nKicker);
    Append_Trade_Offer_Item(&offer, 1, nReceiver);
    // Each team wants what it gets and cares little for what it gives.
    TEAM_NEEDS needs0, needs1;
    Fill_Needs(needs0, 400);
    Fill_Needs(needs1, 400);
    for (int nKind = 0; nKind < NEED_KIND_COUNT; nKind++) {
        needs0[nKind][POS_WR] = 2000;
        needs1[nKind][POS_K] = 2000;
    }
    ASSERT_GT(Evaluate_Trade_Offer_Frozen(&offer, needs1), 1200);
    Reverse_Trade_Offer(&offer);
    ASSERT_GT(Evaluate_Trade_Offer_Frozen(&offer, needs0), 1200);
    Reverse_Trade_Offer(&offer);

    EXPECT_EQ(Carry_Out_Computer_Trade(&offer, needs0, needs1), 1);
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nKickerId));
    EXPECT_EQ(nTeam, COMPUTER_TEAM_B);
    EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM_A, POS_K), 0);
    Fill_Team_Position_Minimums(COMPUTER_TEAM_A);
    EXPECT_EQ(Count_Team_Position_Players(COMPUTER_TEAM_A, POS_K), 1);
}

// A proposal to the human team names the computer team first, and is made only when the computer
// team's verdict passes and the human team's would accept it (the offers vary with the draws).
TEST_F(TradeTest, AProposalComesFromTheComputerTeamWhenBothVerdictsTakeIt) {
    gCurrentWeek = 1;
    int anMade[2] = {};  // proposals made against the verdicts, with them
    for (int nTry = 0; nTry < 40 * FIXTURE_TEAM_COUNT; nTry++) {
        int nTeam = nTry % FIXTURE_TEAM_COUNT;
        if (nTeam == FIXTURE_HUMAN_TEAM)
            continue;
        SCOPED_TRACE(nTeam);
        TRADE_OFFER offer;
        int bMade = Build_Trade_Proposal(&offer, nTeam, FIXTURE_HUMAN_TEAM);
        EXPECT_EQ(offer.acTeam[0], nTeam);
        EXPECT_EQ(offer.acTeam[1], FIXTURE_HUMAN_TEAM);
        if (Count_Trade_Offer_Items(&offer, 0) == 0 || Count_Trade_Offer_Items(&offer, 1) == 0)
            continue;
        TEAM_NEEDS computerNeeds, humanNeeds;
        Get_Team_Needs(nTeam, computerNeeds);
        Get_Team_Needs(FIXTURE_HUMAN_TEAM, humanNeeds);
        int nHuman = Evaluate_Trade_Offer_Frozen(&offer, humanNeeds);
        Reverse_Trade_Offer(&offer);
        int nComputer = Evaluate_Trade_Offer_Frozen(&offer, computerNeeds);
        if (nHuman >= 1000 && nComputer > 1200)  // the human team would accept; the computer wants it
            anMade[1] += bMade;
        else
            anMade[0] += bMade;
    }
    EXPECT_EQ(anMade[0], 0);
    EXPECT_GT(anMade[1], 0);
}

// Computer teams trade only when both like the offer: the fixture league's teams are alike and
// have nothing the other wants, so twenty tries leave every roster as it was.
TEST_F(TradeTest, ComputerTeamsTradeOnlyWhenBothLikeTheOffer) {
    gCurrentWeek = 1;
    std::vector<std::vector<int>> before;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        before.push_back(Roster_Ids(nTeam));
    for (int nTry = 0; nTry < 20; nTry++)
        Run_Computer_Trades();
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        EXPECT_EQ(Roster_Ids(nTeam), before[(size_t)nTeam]) << nTeam;
}

// Two computer-run teams, each with a spare player where the other is weak, agree a trade within
// a few tries: players change sides between the two, and no other roster moves.
TEST_F(TradeTest, ComputerTeamsThatNeedEachOthersSparesTrade) {
    gCurrentWeek = 1;
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);  // only the verdicts decide
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        if (nTeam != COMPUTER_TEAM_A && nTeam != COMPUTER_TEAM_B)
            Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN);
    }
    // A copy of the team's second player at the spare position; every rating at the weak one 40.
    auto shape = [](int nTeam, int nSpare, int nWeak) {
        int nFree = Find_Free_Player_Slot(nTeam);
        Copy_Player(nTeam, nFree, nTeam, Position_Slots(nTeam, nSpare)[1]);
        Set_Player_ID(nTeam, nFree, 950000 + nTeam);
        for (int nSlot : Position_Slots(nTeam, nWeak))
            for (int nRating = RATING_ACCURACY; nRating < RATING_COUNT; nRating++)
                Set_Player_Rating(nTeam, nSlot, 40.0f, nRating);
        Set_Team_Depth_Chart(nTeam);
    };
    shape(COMPUTER_TEAM_A, POS_WR, POS_CB);
    shape(COMPUTER_TEAM_B, POS_CB, POS_WR);
    Compute_Position_Need_Averages();
    std::vector<std::vector<int>> before;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        before.push_back(Roster_Ids(nTeam));

    for (int nTry = 0; nTry < 10 && Roster_Ids(COMPUTER_TEAM_A) == before[COMPUTER_TEAM_A]; nTry++)
        Run_Computer_Trades();
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        if (nTeam != COMPUTER_TEAM_A && nTeam != COMPUTER_TEAM_B) {
            EXPECT_EQ(Roster_Ids(nTeam), before[(size_t)nTeam]) << nTeam;
        }
    }
    // Each team gave a player of its spare position to the other.
    for (int nFrom : {COMPUTER_TEAM_A, COMPUTER_TEAM_B}) {
        SCOPED_TRACE(nFrom);
        int nMoved = 0;
        for (int nId : before[(size_t)nFrom]) {
            int nTeam = NO_TEAM, nSlot = NO_PLAYER;
            if (nId == 0 || !Get_Player_By_ID(&nTeam, &nSlot, nId) || nTeam == nFrom)
                continue;
            EXPECT_EQ(nTeam, COMPUTER_TEAM_A + COMPUTER_TEAM_B - nFrom);
            EXPECT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION),
                      nFrom == COMPUTER_TEAM_A ? POS_WR : POS_CB);
            nMoved++;
        }
        EXPECT_GT(nMoved, 0);
    }
}

TEST_F(TradeTest, BalancingKeepsThePartnerAboveAcceptance) {
    TEAM_NEEDS needs;
    Fill_Needs(needs, 1000);
    int nSlot = Find_Valued_Player(COMPUTER_TEAM_A, 200);
    ASSERT_NE(nSlot, NO_PLAYER);
    gTradeOffer = Make_Offer(COMPUTER_TEAM_A, COMPUTER_TEAM_B);
    Append_Trade_Offer_Item(&gTradeOffer, 0, nSlot);
    int nEntry = Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs);
    ASSERT_GT(nEntry, 1000);

    TRADE_OFFER withPicks = gTradeOffer;
    for (auto balance : {Balance_Trade_Offer_With_Picks, Balance_Trade_Offer_With_Cash}) {
        TRADE_OFFER entry = gTradeOffer;
        int bChanged = balance(needs);
        int nAfter = Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs);
        if (bChanged) {
            EXPECT_GT(nAfter, 1000);
            EXPECT_LT(nAfter, nEntry);
        } else {
            EXPECT_EQ(memcmp(&entry, &gTradeOffer, sizeof entry), 0);
        }
        if (balance == Balance_Trade_Offer_With_Picks)
            withPicks = gTradeOffer;
        gTradeOffer = entry;
    }

    // The picks added are the one or two the partner likes least above 1000: here two of them,
    // as every single pick he would accept leaves him happier.
    ASSERT_EQ(Count_Trade_Offer_Items(&withPicks, 1), 2);
    int nChosen = Evaluate_Trade_Offer_Frozen(&withPicks, needs);
    int nPlayers = Find_Free_Player_Slot(COMPUTER_TEAM_B);
    for (int n = 0; n < Count_Team_Draft_Picks_Three_Years(COMPUTER_TEAM_B); n++) {
        TRADE_OFFER single = gTradeOffer;
        Append_Trade_Offer_Item(&single, 1, nPlayers + n);
        int nVerdict = Evaluate_Trade_Offer_Frozen(&single, needs);
        if (nVerdict > 1000 && nVerdict < nEntry) {
            EXPECT_GT(nVerdict, nChosen) << "pick " << n;
        }
    }

    // A partner that dislikes the offer is never balanced.
    Reverse_Trade_Offer(&gTradeOffer);
    TRADE_OFFER disliked = gTradeOffer;
    EXPECT_EQ(Balance_Trade_Offer_With_Picks(needs), 0);
    EXPECT_EQ(Balance_Trade_Offer_With_Cash(needs), 0);
    EXPECT_EQ(memcmp(&disliked, &gTradeOffer, sizeof disliked), 0);
}

// ---- the counter offer and the trading block's search -----------------------------------------

#define BLOCK_PARTNER 5

TEST_F(TradeTest, ACounterOfferSatisfiesThePartnerOrChangesNothing) {
    for (int nWanted : {0, 6, 20}) {
        Init_Trade_Offer(&gTradeOffer);
        gTradeOffer.acTeam[0] = FIXTURE_HUMAN_TEAM;
        gTradeOffer.acTeam[1] = BLOCK_PARTNER;
        Add_Trade_Item(&gTradeOffer, 1, nWanted);
        TRADE_OFFER before = gTradeOffer;
        TEAM_NEEDS needs;
        Get_Team_Needs(BLOCK_PARTNER, needs);
        if (Build_Counter_Offer()) {
            EXPECT_GE(Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs), 1000) << nWanted;
            EXPECT_GT(Count_Trade_Offer_Items(&gTradeOffer, 0), 0) << nWanted;
            EXPECT_EQ(memcmp(gTradeOffer.aabItems[1], before.aabItems[1], TRADE_SIDE_ITEMS), 0);
            EXPECT_TRUE(Check_Trade_Legality(&gTradeOffer, NULL)) << nWanted;
        } else {
            EXPECT_EQ(memcmp(&gTradeOffer, &before, sizeof before), 0) << nWanted;
        }
    }
}

// What stepping down from all the team's cash, one price step at a time, finds: the cash of the
// first accepted payment, or 1 when none is.
static int Step_Down_To_Payment(TRADE_OFFER* pWork, const TEAM_NEEDS needs, int nStep) {
    int nCash = Get_Team_Financial_Stat(pWork->acTeam[1], FIN_CASH);
    for (int nPaid = nCash / nStep * nStep; nPaid >= 0; nPaid -= nStep) {
        pWork->nCash = -nPaid;
        if (Evaluate_Trade_Offer_Frozen(pWork, needs) >= 1000)
            return -nPaid;
    }
    return 1;
}

TEST_F(TradeTest, TheCashSearchFindsWhatSteppingDownFinds) {
    gOwnerMode = 1;
    int nStep = Get_Price_Step(Get_Universe_Stat(UNIVERSE_INFLATION)) * 1000;
    int nPaying = 0;
    int nPartly = 0;  // payments below all the team's cash
    // Every fourth player of the user's on the block, against teams of different means.
    for (int nBlock = 0; nBlock < FIXTURE_ROSTER_SIZE; nBlock += 4) {
        for (int nTeam : {2, 9, 17, 23, 30}) {
            TRADE_OFFER work;
            Init_Trade_Offer(&work);
            work.acTeam[0] = FIXTURE_HUMAN_TEAM;
            work.acTeam[1] = (int8_t)nTeam;
            Set_Team_Financial_Stat(nTeam, FIN_CASH, 4000000 * (nTeam % 7) + 250000);
            Add_Trade_Item(&work, 0, nBlock);
            TEAM_NEEDS needs;
            Get_Team_Needs(nTeam, needs);
            int nExpected = Step_Down_To_Payment(&work, needs, nStep);
            work.nCash = 0;
            int bFound = Find_Trading_Block_Cash(&work, needs);
            EXPECT_EQ(bFound, nExpected != 1) << nBlock << " to " << nTeam;
            if (bFound) {
                EXPECT_EQ(work.nCash, nExpected) << nBlock << " to " << nTeam;
            }
            nPaying += nExpected < 0;
            nPartly += nExpected < 0 &&
                       -nExpected < Get_Team_Financial_Stat(nTeam, FIN_CASH) / nStep * nStep;
        }
    }
    EXPECT_GT(nPaying, 0) << "some team pays for the block";
    EXPECT_GT(nPartly, 0) << "some team pays less than all it has";
}

// What the user asks for reshapes his needs: a position keeps only its own, prospects only the
// age measure, veterans all but it, each raised by a third; any players, picks and cash leave
// them as they are.
TEST_F(TradeTest, TheBlocksRequestShapesTheUsersWants) {
    TEAM_NEEDS needs;
    Get_Team_Needs(FIXTURE_HUMAN_TEAM, needs);
    const struct {
        int nKind;
        bool (*pKept)(int nKindOfNeed, int nPosition);  // kept, else 0
        bool bRaised;
    } kCases[] = {
        {POS_WR, [](int, int nPosition) { return nPosition == POS_WR; }, true},
        {BLOCK_WANTS_PROSPECTS, [](int nKindOfNeed, int) { return nKindOfNeed == NEED_AGE; }, true},
        {BLOCK_WANTS_VETERANS, [](int nKindOfNeed, int) { return nKindOfNeed != NEED_AGE; }, true},
        {BLOCK_WANTS_ANY, [](int, int) { return true; }, false},
        {BLOCK_WANTS_PICKS, [](int, int) { return true; }, false},
        {BLOCK_WANTS_CASH, [](int, int) { return true; }, false},
    };
    for (const auto& c : kCases) {
        TEAM_NEEDS wants;
        Get_Trading_Block_Wants(FIXTURE_HUMAN_TEAM, c.nKind, wants);
        for (int nKindOfNeed = 0; nKindOfNeed < NEED_KIND_COUNT; nKindOfNeed++) {
            for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
                int nNeed = needs[nKindOfNeed][nPosition];
                int nWant = !c.pKept(nKindOfNeed, nPosition) ? 0
                            : c.bRaised                      ? nNeed * 4 / 3
                                                             : nNeed;
                EXPECT_EQ(wants[nKindOfNeed][nPosition], nWant)
                    << "kind " << c.nKind << ", measure " << nKindOfNeed << ", position "
                    << nPosition;
            }
        }
    }
}

TEST_F(TradeTest, IdenticalOffersAppearOnceAndIllegalOnesNotAtAll) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 0);  // the fixture's teams stand just above it
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.acTeam[0] = FIXTURE_HUMAN_TEAM;
    offer.acTeam[1] = 7;
    Add_Trade_Item(&offer, 0, 1);
    Add_Trade_Item(&offer, 1, 2);
    for (int n = 0; n < 36; n++) {  // a search's offers, cleared before the next
        gTradingBlockOffers[n] = offer;
        gTradingBlockOffers[n].acTeam[1] = (int8_t)(1 + n % 31);
    }
    Clear_Trading_Block_Offers();
    gTradingBlockOffers[0] = offer;
    gTradingBlockOffers[1] = offer;
    gTradingBlockOffers[2] = offer;
    gTradingBlockOffers[2].acTeam[1] = 8;
    gTradingBlockOffers[3] = offer;
    gTradingBlockOffers[3].acTeam[1] = 9;
    Add_Trade_Item(&gTradingBlockOffers[3], 1, FIXTURE_ROSTER_SIZE + 40);  // a pick it lacks
    TEAM_NEEDS needs;
    Get_Team_Needs(FIXTURE_HUMAN_TEAM, needs);
    EXPECT_EQ(Order_Trading_Block_Offers(BLOCK_WANTS_ANY, needs), 2);
    int nSevens = 0, nValid = 0;
    for (int n = 0; n < 36; n++) {
        nValid += Validate_Trade_Offer(&gTradingBlockOffers[n]);
        nSevens += gTradingBlockOffers[n].acTeam[1] == 7;
    }
    EXPECT_EQ(nValid, 2);
    EXPECT_EQ(nSevens, 1);
    EXPECT_TRUE(Validate_Trade_Offer(&gTradingBlockOffers[0]));
    EXPECT_TRUE(Validate_Trade_Offer(&gTradingBlockOffers[1]));
}
