// The computer's play calls: the situation rules, the weighted draw from the playbook, the
// defensive call and the matchup multipliers.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/value_digest.h"
#include "database/games.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"
#include "engine/playbook_facts_internal.h"
#include "engine/play_test_fixture.h"

#define HOME_KICKER_SLOT 51
#define PRO_DIVE 0
#define FOUR_THREE_CONTAIN 3

class PlayCallingTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        gTwoPointConversions = 0;
        Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, 10);
        Reset_Game_Play_Uses();
        // A weak kicker: field-goal range 30.
        Set_Player_Rating(TEST_HOME, HOME_KICKER_SLOT, 50, RATING_FG_DISTANCE);
        Set_Player_Rating(TEST_HOME, HOME_KICKER_SLOT, 50, RATING_FG_ACCURACY);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    }

    // Forty pass draws of the snap, seeded 1 to 40, each kept in order and counted by play.
    void Draw_Forty_Passes(std::vector<int>* pDraws, std::vector<int>* pCounts) {
        for (uint32_t uSeed = 1; uSeed <= 40; uSeed++) {
            Seed_Random(uSeed);
            Open_Snap_Memo(pGame);
            int nPlay = Find_Offensive_Play(CALL_PASS, pGame, 8);
            Close_Snap_Memo();
            pDraws->push_back(nPlay);
            (*pCounts)[nPlay]++;
        }
    }

    // Moves every pass of the home playbook to the punt formation, so that none is drawn outside a
    // punt situation; returns the first of them.
    static int Bar_Every_Pass(void) {
        OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(TEST_HOME);
        int nFirstPass = -1;
        for (int p = 0; p < TEAM_OFFENSIVE_PLAY_COUNT; p++) {
            if (Get_Offensive_Play_Class(pBook->aPlays[p].nType) != CALL_PASS)
                continue;
            if (nFirstPass < 0)
                nFirstPass = p;
            pBook->aPlays[p].nFormation = FORMATION_PUNT;
        }
        return nFirstPass;
    }

    // Bars every pass but the first one after the first pass whose designed gain is at least
    // nLeastYards, which stays open; returns it (-1 for none) and the first pass in *pFirstPass.
    static int Leave_One_Pass_Open(int nLeastYards, int* pFirstPass) {
        OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(TEST_HOME);
        int nFirstPass = -1, nOpen = -1;
        for (int p = 0; p < TEAM_OFFENSIVE_PLAY_COUNT && nOpen < 0; p++) {
            if (Get_Offensive_Play_Class(pBook->aPlays[p].nType) != CALL_PASS)
                continue;
            if (nFirstPass < 0)
                nFirstPass = p;
            else if (Get_Play_Yardage(TEST_HOME, p) >= nLeastYards)
                nOpen = p;
        }
        int nFormation = nOpen >= 0 ? pBook->aPlays[nOpen].nFormation : 0;
        Bar_Every_Pass();
        if (nOpen >= 0)
            pBook->aPlays[nOpen].nFormation = nFormation;
        *pFirstPass = nFirstPass;
        return nOpen;
    }

    // An answer read with the kept tables after a change, and read again worked out anew.
    template <typename READ>
    static auto Read_Kept_And_Anew(READ read) {
        auto kept = read();
        Set_Derived_Caches_On(0);
        auto anew = read();
        Set_Derived_Caches_On(1);
        return std::make_pair(kept, anew);
    }

    // Every defender of the visitors' 4-3 contain made a pass rusher between two reads: the edit
    // shows in the answer, and the answer read with the kept tables is the one worked out anew.
    template <typename READ>
    static void Expect_Rush_Edit_Followed(READ read) {
        auto before = read();
        DEFENSIVE_PLAY* pPlay =
            &Edit_Team_Defensive_Playbook(TEST_VISITOR)->aPlays[FOUR_THREE_CONTAIN];
        for (int nDefender = 0; nDefender < PLAY_DEFENDERS; nDefender++)
            pPlay->anRoles[nDefender] = 0;
        auto [kept, anew] = Read_Kept_And_Anew(read);
        EXPECT_NE(anew, before) << "the edit changes no rating";
        EXPECT_EQ(kept, anew);
    }

    // Ratings read twice alike, then the rush edit followed; the check finds the kept tables
    // current.
    template <typename READ>
    static void Expect_Kept_Ratings_Follow_Edit(READ read) {
        auto before = read();
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(read(), before);
        Expect_Rush_Edit_Followed(read);
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
};

TEST_F(PlayCallingTest, FourthDownAtTheThirtyEightPuntsOrGoesForIt) {
    ASSERT_LT(Get_Field_Goal_Range(pGame), 38);
    Set_Situation(FOURTH_DOWN, 2, 38, 600, 0, 0);
    EXPECT_TRUE(Is_Punt_Situation(pGame));
    EXPECT_EQ(Choose_Offensive_Play(pGame), HARD_CODED_PUNT_PLAY);
    Set_Situation(FOURTH_DOWN, 1, 38, 600, 0, 0);
    EXPECT_FALSE(Is_Punt_Situation(pGame));
    EXPECT_FALSE(Is_Field_Goal_Situation(pGame));
    int nCall = Choose_Offensive_Play(pGame);
    EXPECT_LT(nCall, KNEEL_DOWN_PLAY);
    EXPECT_TRUE(Is_Offensive_Play_Defined(TEST_HOME, nCall));
}

// The clock's situations at the edges of the halves and of regulation.
TEST_F(PlayCallingTest, ClockSituationsAtTheirEdges) {
    const struct {
        int nClock, bHalfAlmostOver, bLastTenSeconds, bOvertime;
    } kCases[] = {
        {1790, 0, 0, 0}, {1791, 1, 0, 0}, {1800, 0, 0, 0}, {3590, 0, 0, 0},
        {3591, 1, 1, 0}, {3599, 1, 1, 0}, {3600, 0, 0, 0}, {3601, 0, 0, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nClock);
        Set_Situation(FIRST_DOWN, 10, 50, c.nClock, 0, 0);
        EXPECT_EQ(Is_Half_Almost_Over(pGame), c.bHalfAlmostOver);
        EXPECT_EQ(Is_Last_Ten_Seconds_Of_Second_Half(pGame), c.bLastTenSeconds);
        EXPECT_EQ(Is_Game_In_Overtime(pGame), c.bOvertime);
    }
}

TEST_F(PlayCallingTest, KicksAndConversionsBySituation) {
    const struct {
        int nDown, nClock, nOffenceScore, nDefenceScore, nCall;
    } kCases[] = {
        {KICKOFF, 100, 0, 0, 0},
        {KICKOFF, 3500, 10, 14, 2},  // trailing by 4 with 100 seconds left: onside
        {KICKOFF, 3500, 20, 14, 1},  // leading by 6: squib
        {KICKOFF, 3400, 10, 14, 0},  // 200 seconds left
        {FREE_KICK, 3500, 10, 14, 0},
    };
    for (const auto& c : kCases) {
        Set_Situation(c.nDown, 10, 65, c.nClock, c.nOffenceScore, c.nDefenceScore);
        EXPECT_EQ(Choose_Offensive_Play(pGame), c.nCall) << c.nDown << " at " << c.nClock;
    }
    // With the two-point rule off the try is kicked and no number is drawn.
    Set_Situation(CONVERSION_ATTEMPT, 2, 2, 100, 12, 14);
    Seed_Random(FIXED_RANDOM_SEED);
    EXPECT_EQ(Choose_Offensive_Play(pGame), HARD_CODED_FIELD_GOAL_PLAY);
    uint32_t uNext = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    EXPECT_EQ(Random_Number(), uNext);
}

TEST_F(PlayCallingTest, TheDrawNeverAnswersWithAPlayOfAnotherClass) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    for (int nClass : {CALL_RUN, CALL_PASS}) {
        for (int k = 0; k < 50; k++) {
            int nPlay = Find_Offensive_Play(nClass, pGame, 7);
            EXPECT_EQ(Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, nPlay)), nClass);
        }
    }
    // The previous call is never drawn again.
    gLastOffensiveCall = Find_Offensive_Play(CALL_PASS, pGame, 7);
    for (int k = 0; k < 50; k++)
        EXPECT_NE(Find_Offensive_Play(CALL_PASS, pGame, 7), gLastOffensiveCall);
}

// A playbook whose plays of the class all weigh nothing falls back to its first play of the class,
// even when the first draw would land on play 0 of another class.
TEST_F(PlayCallingTest, AZeroWeightPlaybookGivesItsFirstPlayOfTheClass) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    int nFirstPass = Bar_Every_Pass();
    ASSERT_GT(nFirstPass, 0);
    ASSERT_NE(Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, 0)), CALL_PASS);
    EXPECT_EQ(Find_Offensive_Play(CALL_PASS, pGame, 7), nFirstPass);
}

// A play 13 distance steps from the target (three yards a step past a target of 10) weighs
// nothing, though one step nearer it still weighs: with it the only pass let in, the draw falls
// back to the first pass of the playbook.
TEST_F(PlayCallingTest, APlayThirteenStepsOffWeighsNothing) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    int nFirstPass;
    int nOpen = Leave_One_Pass_Open(INT_MIN, &nFirstPass);
    ASSERT_GT(nOpen, 0);
    int nYards = Get_Play_Yardage(TEST_HOME, nOpen);
    gLastOffensiveCall = -1;
    EXPECT_EQ(Find_Offensive_Play(CALL_PASS, pGame, nYards + 38), nOpen);       // 12 steps
    EXPECT_EQ(Find_Offensive_Play(CALL_PASS, pGame, nYards + 39), nFirstPass);  // 13 steps
}

// A play whose designed gain is the field's reach (the yard line and five) is drawn; a yard
// nearer the goal it weighs nothing, and with it the only pass let in the draw falls back to the
// first pass of the playbook. The list kept from the first snap serves the second.
TEST_F(PlayCallingTest, APlayPastTheFieldsReachWeighsNothing) {
    int nFirstPass;
    int nLong = Leave_One_Pass_Open(8, &nFirstPass);
    ASSERT_GT(nLong, 0);
    int nYards = Get_Play_Yardage(TEST_HOME, nLong);
    gLastOffensiveCall = -1;
    for (int nBeyond : {0, 1, 0}) {
        int nYardLine = nYards - 5 - nBeyond;
        Set_Situation(FIRST_DOWN, 10, nYardLine, 600, 0, 0);
        EXPECT_EQ(Find_Offensive_Play(CALL_PASS, pGame, nYards - 1),
                  nBeyond == 0 ? nLong : nFirstPass)
            << "yard line " << nYardLine;
    }
}

// A draw at the top of the key (the whole sum) falls on the last play let in that weighs
// something, whatever the count of those plays: the weights are gathered and summed eight places
// at a time, and every count up to a vector and a half leaves a last vector of another fill.
TEST_F(PlayCallingTest, TheTopDrawFallsOnTheLastPassLetIn) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    const int nTarget = 10;
    OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(TEST_HOME);
    std::vector<std::pair<int, int>> near;  // passes within three steps of the target, formation
    for (int p = 0; p < TEAM_OFFENSIVE_PLAY_COUNT; p++) {
        int nYards = Get_Play_Yardage(TEST_HOME, p);
        if (Get_Offensive_Play_Class(pBook->aPlays[p].nType) == CALL_PASS && nYards >= 5 &&
            nYards <= 16)
            near.push_back({p, pBook->aPlays[p].nFormation});
    }
    ASSERT_GE(near.size(), 12u);
    gLastOffensiveCall = -1;
    for (size_t nOpen = 1; nOpen <= 12; nOpen++) {
        Bar_Every_Pass();
        for (size_t k = 0; k < nOpen; k++)
            pBook->aPlays[near[k].first].nFormation = near[k].second;
        Queue_Draws({1.0});
        EXPECT_EQ(Find_Offensive_Play(CALL_PASS, pGame, nTarget), near[nOpen - 1].first)
            << nOpen << " passes let in";
    }
}

// The first fullback, predicted to carry nCarries times, at every spot of the home side: his
// load scales the weight of every run with a primary player.
static void Put_Fullback_Everywhere(GAME* pGame, int nCarries) {
    uint8_t nBack = Get_Team_Position_Player(TEST_HOME, POS_FB, 0);
    ASSERT_NE(nBack, NO_SLOT_BYTE);
    Set_Player_Stat(TEST_HOME, nBack, SEASON_PREDICTED, OFF_RUSHES, nCarries);
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++)
        pGame->aabOnField[HOME_SIDE][nSpot] = nBack;
}

static bool Was_Negative_Weight_Reported(void) {
    return std::string(gRecentErrors).find("Negative nChance in Find_Offensive_Play()") !=
           std::string::npos;
}

// A damaged record that weighs plays below nothing (a fullback predicted to lose carries) is
// reported, and those plays count nothing.
TEST_F(PlayCallingTest, ANegativeWeightIsReportedAndCountsNothing) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    Put_Fullback_Everywhere(pGame, -1000);
    gLastOffensiveCall = -1;
    gRecentErrors[0] = 0;
    int nPlay = Find_Offensive_Play(CALL_RUN, pGame, 3);
    EXPECT_EQ(Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, nPlay)), CALL_RUN);
    EXPECT_TRUE(Was_Negative_Weight_Reported());
}

// A huge load weighs his runs far past what small weights reach, and their sums past the int's
// limit: nothing is reported, the last call (weighing nothing) is never drawn again and every draw
// is a run.
TEST_F(PlayCallingTest, HugeWeightsAreSummedWithoutAReport) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    Put_Fullback_Everywhere(pGame, 1000000);
    gLastOffensiveCall = -1;
    gLastOffensiveCall = Find_Offensive_Play(CALL_RUN, pGame, 3);
    gRecentErrors[0] = 0;
    for (int k = 0; k < 20; k++) {
        int nPlay = Find_Offensive_Play(CALL_RUN, pGame, 3);
        EXPECT_NE(nPlay, gLastOffensiveCall);
        EXPECT_EQ(Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, nPlay)), CALL_RUN);
    }
    EXPECT_FALSE(Was_Negative_Weight_Reported());
}

// A spot's ratio is kept from snap to snap only while his scale reads the same: the fullback's
// load changed between snaps weighs the next snap's runs anew, as when nothing is kept.
TEST_F(PlayCallingTest, ASpotsKeptRatioFollowsItsPlayersLoad) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    uint8_t nBack = Get_Team_Position_Player(TEST_HOME, POS_FB, 0);
    ASSERT_NE(nBack, NO_SLOT_BYTE);
    auto Draw_Runs = [&](int bCachesOn) {
        Set_Derived_Caches_On(bCachesOn);
        std::vector<int> draws;
        for (int nCarries : {25, 2000, 25, 400}) {
            Set_Player_Stat(TEST_HOME, nBack, SEASON_PREDICTED, OFF_RUSHES, nCarries);
            for (uint32_t uSeed = 1; uSeed <= 20; uSeed++) {
                Seed_Random(uSeed);
                Open_Snap_Memo(pGame);
                draws.push_back(Find_Offensive_Play(CALL_RUN, pGame, 3));
                Close_Snap_Memo();
            }
        }
        Set_Derived_Caches_On(1);
        return draws;
    };
    std::vector<int> anew = Draw_Runs(0);
    EXPECT_EQ(Draw_Runs(1), anew);
}

// Outside a snap with the kept tables off, each draw lists the playbook as it stands: once the
// passes are barred the next draw falls back to the first of them.
TEST_F(PlayCallingTest, ADrawWithTheTablesOffListsThePlaybookAsItStands) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    Set_Derived_Caches_On(0);
    Find_Offensive_Play(CALL_PASS, pGame, 7);
    int nFirstPass = Bar_Every_Pass();
    int nAfter = Find_Offensive_Play(CALL_PASS, pGame, 7);
    Set_Derived_Caches_On(1);
    EXPECT_EQ(nAfter, nFirstPass);
}

TEST_F(PlayCallingTest, RunChanceFollowsTheBalanceAndTheClock) {
    Set_Situation(SECOND_DOWN, 6, 60, 600, 0, 0);
    int nEven = Get_Offensive_Run_Chance(pGame);
    EXPECT_GT(nEven, 0);
    EXPECT_LT(nEven, 1000);
    Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, 0);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), 1000);  // no pass weight left
    Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, 20);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), 0);
    // Leading late in the game, nobody passes.
    Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, 10);
    Set_Situation(SECOND_DOWN, 6, 60, 3500, 28, 0);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), 1000);
}

// Every player on the field rated 70, second down and 6 in the first quarter: the quarterback
// gives P 60 + 30 and Q 40, the back 10 and 3.2 x 15, the fullback 10 and 0, the tight end 30,
// each wide receiver 75. P = 290; Q = 88, plus a seventh, 100; 100 x 1000 / 390.
TEST_F(PlayCallingTest, RunChanceOfAnEvenOffence) {
    Rate_Side(HOME_SIDE, 70.0f);
    Set_Situation(SECOND_DOWN, 6, 60, 600, 0, 0);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), 256);
    // Everyone at 40 but a quarterback of 58, first and 10: P = 60 - 6 = 54 and Q = 40 x 1.2 = 48,
    // plus a seventh, 54. Weights that meet run half the time.
    Rate_Side(HOME_SIDE, 40.0f);
    Rate_Player(TEST_HOME, pGame->aabOnField[HOME_SIDE][0], 58.0f);
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), 500);
}

TEST_F(PlayCallingTest, DefensiveCallWithAnEmptyPlaybookIsUniform) {
    Fill_Play_Matchup_Table(pGame);
    DEFENSIVE_PLAYBOOK* pBook = Edit_Team_Defensive_Playbook(TEST_VISITOR);
    for (auto& play : pBook->aPlays)
        play.szName[0] = '\0';
    Fill_Play_Matchup_Table(pGame);
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    int nCall = Choose_Defensive_Play(pGame);
    EXPECT_GE(nCall, 0);
    EXPECT_LT(nCall, DEFENSIVE_PLAY_COUNT);
    EXPECT_EQ(gPlayMatchupTable[PRO_DIVE][0], 0);
}

// The defence's call reads its own plays' formations only, whatever its offensive playbook holds:
// a defence whose own offence has no run to call reports nothing.
TEST_F(PlayCallingTest, ADefensiveCallReadsOnlyTheDefensivePlays) {
    OFFENSIVE_PLAYBOOK* pOwnOffence = Edit_Team_Offensive_Playbook(TEST_VISITOR);
    for (int nPlay = 0; nPlay < TEAM_OFFENSIVE_PLAY_COUNT; nPlay++) {
        if (Is_Run_Play(TEST_VISITOR, nPlay))
            pOwnOffence->aPlays[nPlay].szName[0] = '\0';
    }
    Fill_Play_Matchup_Table(pGame);
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    Clear_Errors();
    for (uint32_t uSeed = 1; uSeed <= 5; uSeed++) {
        Seed_Random(uSeed);
        Choose_Defensive_Play(pGame);
    }
    EXPECT_EQ(Last_Error(), "");
}

// The defence's rows are kept from game to game: a play whose roles or formation change between
// two fills is rated anew, as when nothing is kept.
TEST_F(PlayCallingTest, TheMatchupTableFollowsAnEditedDefensivePlay) {
    auto Fill = [&] {
        Fill_Play_Matchup_Table(pGame);
        return std::vector<int>(&gPlayMatchupTable[0][0],
                                &gPlayMatchupTable[0][0] + sizeof gPlayMatchupTable / sizeof(int));
    };
    Expect_Rush_Edit_Followed(Fill);
}

// A defence keeps its plays' pass ratings by depth from game to game: every pass play rated
// against an edited play is rated anew, as when nothing is kept, and the check finds the kept
// ratings current.
TEST_F(PlayCallingTest, ThePassCallRatingsFollowAnEditedDefensivePlay) {
    auto Rate_Passes = [&] {
        std::vector<float> ratings;
        for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT; nPlay++) {
            if (!Is_Pass_Play(TEST_HOME, nPlay))
                continue;
            PASS_CALL_MULTIPLIERS fit =
                Get_Pass_Call_Multipliers(TEST_HOME, nPlay, TEST_VISITOR, FOUR_THREE_CONTAIN);
            ratings.push_back(fit.fCoverage);
            ratings.push_back(fit.fRush);
        }
        return ratings;
    };
    Expect_Kept_Ratings_Follow_Edit(Rate_Passes);
}

// A defensive call out of range is no play, in an open game as outside one: neutral ratings.
TEST_F(PlayCallingTest, ADefensiveCallOutOfRangeRatesNeutral) {
    Open_Playbook_Facts(pGame);
    for (int nCall : {-1, DEFENSIVE_PLAY_COUNT}) {
        PASS_CALL_MULTIPLIERS fit = Get_Pass_Call_Multipliers(TEST_HOME, 0, TEST_VISITOR, nCall);
        EXPECT_EQ(fit.fCoverage, 1.0f) << nCall;
        EXPECT_EQ(fit.fRush, 1.0f) << nCall;
        EXPECT_EQ(Get_Game_Pass_Rush_Multiplier(TEST_HOME, 0, TEST_VISITOR, nCall), 1000) << nCall;
    }
    Close_Playbook_Facts();
}

// The fits of runs at each hole are kept with the pass ratings: every run play rated against an
// edited play is rated anew, as when nothing is kept, and the check finds the kept fits current.
TEST_F(PlayCallingTest, TheRunFitsFollowAnEditedDefensivePlay) {
    auto Rate_Runs = [&] {
        std::vector<int> fits;
        for (int nPlay = 0; nPlay < OFFENSIVE_PLAY_COUNT; nPlay++) {
            if (Is_Run_Play(TEST_HOME, nPlay))
                fits.push_back(Get_Game_Pass_Rush_Multiplier(TEST_HOME, nPlay, TEST_VISITOR,
                                                             FOUR_THREE_CONTAIN));
        }
        return fits;
    };
    Expect_Kept_Ratings_Follow_Edit(Rate_Runs);
}

// A defensive play in a formation past the table is reported for each defender and rated with
// them all at the origin, kept or not.
TEST_F(PlayCallingTest, ADefensivePlayInAFormationPastTheTableLinesUpAtTheOrigin) {
    Edit_Team_Defensive_Playbook(TEST_VISITOR)->aPlays[FOUR_THREE_CONTAIN].nFormation =
        FORMATION_COUNT;
    auto [nKept, nAnew] = Read_Kept_And_Anew([&] {
        return Get_Game_Pass_Rush_Multiplier(TEST_HOME, PRO_DIVE, TEST_VISITOR,
                                             FOUR_THREE_CONTAIN);
    });
    EXPECT_EQ(nKept, nAnew);
    EXPECT_EQ(Last_Error(), "Invalid nFormation in Get_Formation_Coordinate(" +
                                std::to_string(FORMATION_COUNT) + "," +
                                std::to_string(PLAY_DEFENDERS - 1) + ")");
}

// The receivers' ratings behind the threat are kept while the team's players stay the same: the
// second receiver's fall between two calls shows in the second.
TEST_F(PlayCallingTest, TheReceiverThreatFollowsARatingChange) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    int nBefore = Get_Top_Receiver_Threat(pGame);
    uint8_t nSecond = Get_Team_Position_Player(TEST_HOME, POS_WR, 1);
    ASSERT_NE(nSecond, NO_SLOT_BYTE);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(TEST_HOME, nSecond, RATING_FLOOR, nRating);
    auto [nKept, nAnew] = Read_Kept_And_Anew([&] { return Get_Top_Receiver_Threat(pGame); });
    EXPECT_NE(nAnew, nBefore) << "the fall changes no threat";
    EXPECT_EQ(nKept, nAnew);
}

// The uniform draw of an all-zero playbook keeps the largest draw inside the playbook.
TEST_F(PlayCallingTest, TheLargestDrawOfAnEmptyDefensivePlaybookIsItsLastPlay) {
    DEFENSIVE_PLAYBOOK* pBook = Edit_Team_Defensive_Playbook(TEST_VISITOR);
    for (auto& play : pBook->aPlays)
        play.szName[0] = '\0';
    Fill_Play_Matchup_Table(pGame);
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    Seed_Random(7);
    Random_Number();  // the state is filled: the next draws read gMtState from gMtIndex on
    uint64_t uStart = Count_Random_Draws();
    Choose_Defensive_Play(pGame);
    int nDraws = (int)(Count_Random_Draws() - uStart);
    ASSERT_LT(nDraws, MT_STATE_WORDS - 1);
    Seed_Random(7);
    Random_Number();
    uint32_t auWords[MT_STATE_WORDS];
    memcpy(auWords, gMtState, sizeof auWords);
    auWords[gMtIndex + nDraws - 1] = Untemper(0xFFFFFFFFu);  // the last draw is exactly 1
    Set_Random_State_At(auWords, gMtIndex);
    EXPECT_EQ(Choose_Defensive_Play(pGame), DEFENSIVE_PLAY_COUNT - 1);
}

TEST_F(PlayCallingTest, MultipliersForAKnownMatchup) {
    // A dive at hole 1 against the 4-3 contain: the eleven defenders add -562 to 1000, and
    // 438 x 1000 / 900 rounds to 487.
    EXPECT_EQ(Get_Game_Pass_Rush_Multiplier(TEST_HOME, PRO_DIVE, TEST_VISITOR, FOUR_THREE_CONTAIN),
              487);
    // 0.487 lies below the floor: halfway to it gives 0.5956, then the floor.
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    EXPECT_NEAR(Get_Run_Defence_Multiplier(pGame, PRO_DIVE, FOUR_THREE_CONTAIN), 0.70422536f, 1e-6);
    // Twenty calls of the play bring the offence's modifier down to its floor of 500.
    gGameOffensivePlayUses[HOME_SIDE][PRO_DIVE] = 20;
    EXPECT_EQ(Get_Offensive_Play_Redundancy_Modifier(pGame, PRO_DIVE), 500);
    gGameDefensivePlayUses[VISITOR_SIDE][FOUR_THREE_CONTAIN] = 50;
    EXPECT_EQ(Get_Defensive_Play_Redundancy_Modifier(pGame, FOUR_THREE_CONTAIN), 500);
    // The focus of the prevent and of formation 38; any other formation is reported.
    EXPECT_EQ(Get_Defensive_Formation_Pass_Focus(36), 1375);
    EXPECT_EQ(Get_Defensive_Formation_Pass_Focus(38), 675);
    EXPECT_EQ(Get_Defensive_Formation_Pass_Focus(21), 1000);
    EXPECT_EQ(Last_Error(), "Invalid nFormation in Get_Defensive_Formation_Pass_Focus()");
}

// The two calls with the seed given, made without a snap and then within one: the same calls
// and the same draws either way. Returns the offence's call.
static int Expect_Snap_Calls_As_Without(GAME* pGame, uint32_t uSeed) {
    Seed_Random(uSeed);
    int nOffence = Choose_Offensive_Play(pGame);
    int nDefence = Choose_Defensive_Play(pGame);
    uint32_t uNext = Random_Number();
    Seed_Random(uSeed);
    Open_Snap_Memo(pGame);
    EXPECT_EQ(Choose_Offensive_Play(pGame), nOffence);
    EXPECT_EQ(Choose_Defensive_Play(pGame), nDefence);
    Close_Snap_Memo();
    EXPECT_EQ(Random_Number(), uNext);
    return nOffence;
}

// Each side's calls are counted; a call outside the playbook or a side that is neither counts
// nothing, yet is still the last call.
TEST_F(PlayCallingTest, OnlyAKnownSidesKnownCallsAreCounted) {
    Reset_Game_Play_Uses();
    for (int nSide : {-1, VISITOR_SIDE, HOME_SIDE, 2}) {
        for (int nCall : {-1, 0, 3, OFFENSIVE_PLAY_COUNT - 1, OFFENSIVE_PLAY_COUNT})
            Record_Offensive_Play_Use(nSide, nCall);
        for (int nCall : {-1, 0, 2, DEFENSIVE_PLAY_COUNT - 1, DEFENSIVE_PLAY_COUNT})
            Record_Defensive_Play_Use(nSide, nCall);
    }
    EXPECT_EQ(gLastOffensiveCall, OFFENSIVE_PLAY_COUNT);
    EXPECT_EQ(gLastDefensiveCall, DEFENSIVE_PLAY_COUNT);
    for (int nSide : {VISITOR_SIDE, HOME_SIDE}) {
        for (int nCall = 0; nCall < OFFENSIVE_PLAY_COUNT; nCall++)
            EXPECT_EQ(gGameOffensivePlayUses[nSide][nCall],
                      nCall == 0 || nCall == 3 || nCall == OFFENSIVE_PLAY_COUNT - 1)
                << nSide << "/" << nCall;
        for (int nCall = 0; nCall < DEFENSIVE_PLAY_COUNT; nCall++)
            EXPECT_EQ(gGameDefensivePlayUses[nSide][nCall],
                      nCall == 0 || nCall == 2 || nCall == DEFENSIVE_PLAY_COUNT - 1)
                << nSide << "/" << nCall;
    }
}

// Inside a snap the kept answers draw the same calls; the next snap works them out anew.
TEST_F(PlayCallingTest, ASnapsKeptAnswersLastOnlyThatSnap) {
    Fill_Play_Matchup_Table(pGame);
    for (int nDown : {FIRST_DOWN, SECOND_DOWN, THIRD_DOWN}) {
        Set_Situation(nDown, 6, 60, 600, 0, 0);
        for (uint32_t uSeed = 1; uSeed <= 20; uSeed++)
            Expect_Snap_Calls_As_Without(pGame, uSeed);
    }
    Open_Snap_Memo(pGame);
    EXPECT_LT(Get_Offensive_Run_Chance(pGame), 1000);
    Close_Snap_Memo();
    Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, 0);
    Open_Snap_Memo(pGame);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), 1000);
    EXPECT_NE(Get_Snap_Serial(pGame), 0u);
    EXPECT_EQ(Get_Snap_Serial(&gGames[1]), 0u);  // another game's snap keeps nothing
    Close_Snap_Memo();
}

// A snap keeps its draws' weights by class and target: targets a multiple of 64 apart, the
// classes in turn and more weighings than are kept draw, seed for seed, as outside a snap.
TEST_F(PlayCallingTest, ASnapsKeptWeightsTellTheirTargetsApart) {
    const int kDraws[][2] = {{CALL_PASS, 3},  {CALL_PASS, 67}, {CALL_RUN, 3},   {CALL_PASS, 3},
                             {CALL_PASS, -61}, {CALL_RUN, 67}, {CALL_DRAW, 3},  {CALL_PASS, 9},
                             {CALL_PASS, 12}, {CALL_PASS, 20}, {CALL_PASS, 30}, {CALL_PASS, 67},
                             {CALL_RUN, 3},   {CALL_PASS, 3}};
    Set_Situation(FIRST_DOWN, 10, 80, 600, 0, 0);
    std::vector<int> anOutside;
    for (uint32_t n = 0; n < std::size(kDraws); n++) {
        Seed_Random(n + 1);
        anOutside.push_back(Find_Offensive_Play(kDraws[n][0], pGame, kDraws[n][1]));
    }
    Open_Snap_Memo(pGame);
    for (uint32_t n = 0; n < std::size(kDraws); n++) {
        Seed_Random(n + 1);
        EXPECT_EQ(Find_Offensive_Play(kDraws[n][0], pGame, kDraws[n][1]), anOutside[n]) << n;
    }
    Close_Snap_Memo();
}

// The class of a drawn call, -1 for a call the situation makes.
static int Call_Class(int nCall) {
    if (nCall >= KNEEL_DOWN_PLAY)
        return -1;
    return Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, nCall));
}

// A snap's situation is read once and kept for its calls: in every situation, one after the
// other, the snap's calls and the draws they take are those made without a snap. At the end of a
// half a kick in reach is called, else a run, or a pass when the second half ends from the 3 to
// the 49.
TEST_F(PlayCallingTest, EverySituationCallsInASnapAsWithoutOne) {
    Fill_Play_Matchup_Table(pGame);
    const struct {
        int nDown, nToGo, nYardLine, nClock, nOffenceScore, nDefenceScore, nTimeouts, nCall, nClass;
    } kCases[] = {
        {FOURTH_DOWN, 2, 38, 600, 0, 0, 3, HARD_CODED_PUNT_PLAY, -1},
        {FIRST_DOWN, 10, 60, 3500, 0, 7, 3, -1, CALL_PASS},  // trailing late: the hurry-up
        {FOURTH_DOWN, 1, 38, 600, 0, 0, 3, -1, -1},          // goes for it
        {FOURTH_DOWN, 5, 20, 600, 0, 0, 3, HARD_CODED_FIELD_GOAL_PLAY, -1},
        {FIRST_DOWN, 10, 60, 3500, 7, 0, 3, -1, -1},
        {SECOND_DOWN, 8, 40, 3575, 0, 3, 3, HARD_CODED_FIELD_GOAL_PLAY, -1},
        {FIRST_DOWN, 10, 49, 3575, 0, 10, 3, -1, CALL_PASS},  // too far behind to kick
        {FIRST_DOWN, 10, 50, 3575, 0, 10, 3, -1, CALL_RUN},
        {FIRST_DOWN, 2, 2, 3575, 0, 10, 3, -1, CALL_RUN},
        {FIRST_DOWN, 10, 45, 1790, 0, 0, 3, -1, CALL_RUN},  // the first half's end
        {FIRST_DOWN, 10, 60, 3500, 28, 0, 0, KNEEL_DOWN_PLAY, -1},
        {THIRD_DOWN, 12, 70, 1200, 0, 0, 3, -1, -1},
        {FIRST_DOWN, 10, 20, 3700, 0, 0, 3, HARD_CODED_FIELD_GOAL_PLAY, -1},  // overtime
        {TURNOVER_ON_DOWNS, 10, 50, 900, 0, 0, 3, -1, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nDown << " at " << c.nYardLine << ", " << c.nClock);
        Set_Situation(c.nDown, c.nToGo, c.nYardLine, c.nClock, c.nOffenceScore, c.nDefenceScore);
        pGame->anTimeouts[VISITOR_SIDE] = c.nTimeouts;
        for (uint32_t uSeed = 1; uSeed <= 8; uSeed++) {
            int nOffence = Expect_Snap_Calls_As_Without(pGame, uSeed);
            if (c.nCall >= 0) {
                EXPECT_EQ(nOffence, c.nCall);
            }
            if (c.nClass >= 0) {
                EXPECT_EQ(Call_Class(nOffence), c.nClass);
            }
        }
    }
}

// At the end of a half the kick reaches 12 yards past the field-goal range.
TEST_F(PlayCallingTest, TheHalfsEndKicksUpToTwelveYardsPastTheRange) {
    Set_Situation(SECOND_DOWN, 8, 40, 3575, 0, 3);
    int nRange = Get_Field_Goal_Range(pGame);
    for (int nYardLine : {nRange + 12, nRange + 13}) {
        Set_Situation(SECOND_DOWN, 8, nYardLine, 3575, 0, 3);
        EXPECT_EQ(Choose_Offensive_Play(pGame) == HARD_CODED_FIELD_GOAL_PLAY,
                  nYardLine <= nRange + 12)
            << nYardLine;
    }
}

// As the second half ends a pass from midfield in aims two yards into the end zone.
TEST_F(PlayCallingTest, TheLastPassAimsTwoYardsIntoTheEndZone) {
    Fill_Play_Matchup_Table(pGame);
    for (int nYardLine : {12, 30, 49}) {
        Set_Situation(FIRST_DOWN, 10, nYardLine, 3575, 0, 10);
        for (uint32_t uSeed = 1; uSeed <= 6; uSeed++) {
            Seed_Random(uSeed);
            int nCall = Choose_Offensive_Play(pGame);
            Seed_Random(uSeed);
            EXPECT_EQ(nCall, Find_Offensive_Play(CALL_PASS, pGame, nYardLine + 2))
                << nYardLine << " " << uSeed;
        }
    }
}

// With the half almost over the hurry-up passes, but not from the 1, where a run may be drawn.
TEST_F(PlayCallingTest, TheHurryUpLeavesTheOneYardLineToTheDraw) {
    for (int nYardLine : {1, 2}) {
        Set_Situation(TURNOVER_ON_DOWNS, 1, nYardLine, 1795, 0, 0);
        int nRuns = 0;
        for (uint32_t uSeed = 1; uSeed <= 20; uSeed++) {
            Seed_Random(uSeed);
            nRuns += Call_Class(Choose_Offensive_Play(pGame)) != CALL_PASS;
        }
        EXPECT_EQ(nRuns > 0, nYardLine == 1) << nYardLine;
    }
}

// The draws kept for a game's snaps follow the calls the offence has made, its system and the
// situation: after every snap the most drawn pass is made again and is the last call, another
// play's count grows past the kept repeat rows, after every third the system changes, the down
// and the yard line let punts, field goals and long plays in and out, and every snap draws as
// when nothing is kept.
TEST_F(PlayCallingTest, KeptDrawsFollowThePlayUsesTheSystemAndTheSituation) {
    const int kSituations[][3] = {{FIRST_DOWN, 10, 60}, {FIRST_DOWN, 10, 60}, {FOURTH_DOWN, 9, 75},
                                  {SECOND_DOWN, 4, 6},  {SECOND_DOWN, 4, 2},  {FIRST_DOWN, 10, 60},
                                  {FOURTH_DOWN, 9, 75}, {FIRST_DOWN, 10, 60}};
    auto Play_Snaps = [&](int bCachesOn) {
        Set_Derived_Caches_On(bCachesOn);
        Reset_Game_Play_Uses();
        Set_Team_Stat(Offence(), TEAM_OFFENSIVE_SYSTEM, SYSTEM_DEFAULT);
        Open_Playbook_Facts(pGame);
        std::vector<int> draws;
        for (int nSnap = 0; nSnap < 8; nSnap++) {
            const int* pSituation = kSituations[nSnap];
            Set_Situation(pSituation[0], pSituation[1], pSituation[2], 600, 0, 0);
            std::vector<int> anCounts(OFFENSIVE_PLAY_COUNT);
            Draw_Forty_Passes(&draws, &anCounts);
            int nMost =
                (int)(std::max_element(anCounts.begin(), anCounts.end()) - anCounts.begin());
            int* anUses = gGameOffensivePlayUses[Get_Offensive_Side(pGame)];
            anUses[nMost] += 6;
            anUses[(nMost + 1 + nSnap) % OFFENSIVE_PLAY_COUNT] += 40;  // not the last call
            gLastOffensiveCall = nMost;
            Set_Team_Stat(Offence(), TEAM_OFFENSIVE_SYSTEM, (nSnap + 1) / 3 % 4);
        }
        Close_Playbook_Facts();
        Set_Derived_Caches_On(1);
        return draws;
    };
    std::vector<int> anew = Play_Snaps(0);
    EXPECT_EQ(Play_Snaps(1), anew);
}

// Two games of the same teams with a pass struck from the playbook between them: the second
// never draws it, and both games draw as with nothing kept.
TEST_F(PlayCallingTest, APassStruckBetweenGamesIsNeverDrawnInTheNext) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    auto Play_Games = [&](int bCachesOn, int* pStruck) {
        Set_Derived_Caches_On(bCachesOn);
        const OFFENSIVE_PLAYBOOK original = *Get_Team_Offensive_Playbook(Offence());
        std::vector<int> draws;
        for (int nGame = 0; nGame < 2; nGame++) {
            Open_Playbook_Facts(pGame);
            std::vector<int> anCounts(OFFENSIVE_PLAY_COUNT);
            Draw_Forty_Passes(&draws, &anCounts);
            Close_Playbook_Facts();
            if (nGame == 0) {
                if (*pStruck < 0)  // the pass drawn most
                    *pStruck = (int)(std::max_element(anCounts.begin(), anCounts.end()) -
                                     anCounts.begin());
                Edit_Team_Offensive_Playbook(Offence())->aPlays[*pStruck].szName[0] = '\0';
            } else {
                EXPECT_EQ(anCounts[*pStruck], 0);
            }
        }
        *Edit_Team_Offensive_Playbook(Offence()) = original;
        Set_Derived_Caches_On(1);
        return draws;
    };
    int nStruck = -1;
    std::vector<int> kept = Play_Games(1, &nStruck);
    EXPECT_EQ(Play_Games(0, &nStruck), kept);
}

// A league team's facts are kept from game to game while its plays stand, under a new serial in
// every game: the result counters written between games leave them, a play's edit renews them.
TEST_F(PlayCallingTest, PlaybookFactsLastFromGameToGameUntilAPlayChanges) {
    auto Open_Facts = [&]() {
        Open_Playbook_Facts(pGame);
        const PLAYBOOK_FACTS* pFacts = Get_Playbook_Facts(pGame, TEST_VISITOR, NULL);
        PLAYBOOK_FACTS facts = *pFacts;
        Close_Playbook_Facts();
        return facts;
    };
    PLAYBOOK_FACTS first = Open_Facts();
    Edit_Team_Defensive_Playbook_Counters(TEST_VISITOR)->aanPlays[FOUR_THREE_CONTAIN][0]++;
    PLAYBOOK_FACTS second = Open_Facts();
    EXPECT_GT(second.uSerial, first.uSerial);
    second.uSerial = first.uSerial;
    EXPECT_EQ(memcmp(&first, &second, sizeof first), 0);
    int nFormation = first.aDefence[FOUR_THREE_CONTAIN].nFormation == FORMATION_NICKEL
                         ? FORMATION_DIME
                         : FORMATION_NICKEL;
    Edit_Team_Defensive_Playbook(TEST_VISITOR)->aPlays[FOUR_THREE_CONTAIN].nFormation = nFormation;
    EXPECT_EQ(Open_Facts().aDefence[FOUR_THREE_CONTAIN].nFormation, nFormation);
    // What the matchups read of an offensive play and the double-teaming plays are renewed too.
    OFFENSIVE_PLAY* pPlay = &Edit_Team_Offensive_Playbook(TEST_VISITOR)->aPlays[0];
    pPlay->nHole = (pPlay->nHole + 1) % 10;
    Edit_Team_Defensive_Playbook(TEST_VISITOR)->aPlays[FOUR_THREE_CONTAIN].anRoles[0] =
        DOUBLE_TEAM_ROLE;
    PLAYBOOK_FACTS third = Open_Facts();
    EXPECT_EQ(third.aMatchups[0].nHole, pPlay->nHole);
    EXPECT_EQ((third.uDoubleTeams >> FOUR_THREE_CONTAIN) & 1u, 1u);
    EXPECT_STREQ(Check_Kept_Tables(), "");
}

// Rows of per-mille products are Mul_Div(value, factor, 1000) whether both fit in 12 bits, in 16
// bits or neither: values at and just past those widths, negative ones and products past 32 bits.
TEST_F(PlayCallingTest, RowsOfPerMilleProductsRoundAsMulDiv) {
    // 4099 x 5601 + 500 is past single floats' whole numbers and would round to the next thousand.
    // Widths adding up to 24 bits (8191 x 2047, 16383 x 1023) and to 32 (131071 x 32767) too.
    const int kValues[] = {0,     1,     499,   500,   1000,   1023,  2047,    4095,
                           4096,  4099,  5601,  8191,  16383,  32767, 65535,   65536,
                           131071, -1,   -1500, 2000000, INT32_MAX};
    // Past the row's width stands a guard that no width of arithmetic may reach.
    int anValues[MATCHUP_ROW_WIDTH + 1], anFactors[MATCHUP_ROW_WIDTH + 1];
    for (int a : kValues) {
        for (int b : kValues) {
            for (int p = 0; p <= MATCHUP_ROW_WIDTH; p++) {
                anValues[p] = p == 0 ? a : 999;  // the row's others decide nothing
                anFactors[p] = p == 0 ? b : 1001;
            }
            unsigned uBits = Per_Mille_Of_Row(anValues, Get_Row_Bits(anValues), anFactors,
                                              Get_Row_Bits(anFactors));
            EXPECT_EQ(anValues[0], Mul_Div(a, b, 1000)) << a << " x " << b;
            EXPECT_EQ(anValues[1], 1000);
            EXPECT_EQ(anValues[MATCHUP_ROW_WIDTH], 999) << a << " x " << b;
            EXPECT_EQ(uBits, Get_Row_Bits(anValues)) << a << " x " << b;
        }
    }
}

// Near every multiple of 1000 within the rows single floats carry (values of 23 bits by factors
// of 1, and of 22 bits by factors up to 3, whose products reach past 2^23), a row rounds as
// Mul_Div: one below some thousands past 10.7 million the quotient by the reciprocal comes out one
// over and is set right.
TEST_F(PlayCallingTest, RowsOfSingleFloatWidthRoundAsMulDivAtEveryThousand) {
    auto Sweep = [](int nValueBits, int nMostFactor) {
        SCOPED_TRACE(nValueBits);
        std::vector<std::pair<int, int>> aProducts;  // value, factor
        for (int nThousand = 1; nThousand * 1000 - 501 < nMostFactor << nValueBits; nThousand++) {
            for (int d = -1; d <= 1; d++) {
                int nProduct = nThousand * 1000 + d - 500;
                for (int f = 1; f <= nMostFactor; f++) {
                    if (nProduct % f == 0 && nProduct / f < 1 << nValueBits) {
                        aProducts.push_back({nProduct / f, f});
                        break;
                    }
                }
            }
        }
        for (size_t n = 0; n < aProducts.size(); n += MATCHUP_ROW_WIDTH) {
            int anValues[MATCHUP_ROW_WIDTH], anFactors[MATCHUP_ROW_WIDTH];
            for (int p = 0; p < MATCHUP_ROW_WIDTH; p++) {
                std::pair<int, int> product = aProducts[std::min(n + p, aProducts.size() - 1)];
                anValues[p] = product.first;
                anFactors[p] = product.second;
            }
            int anBefore[MATCHUP_ROW_WIDTH];
            memcpy(anBefore, anValues, sizeof anValues);
            unsigned uValueBits = Get_Row_Bits(anValues), uFactorBits = Get_Row_Bits(anFactors);
            ASSERT_LE(std::bit_width(uValueBits) + std::bit_width(uFactorBits), 24);
            Per_Mille_Of_Row(anValues, uValueBits, anFactors, uFactorBits);
            for (int p = 0; p < MATCHUP_ROW_WIDTH; p++)
                ASSERT_EQ(anValues[p], Mul_Div(anBefore[p], anFactors[p], 1000))
                    << anBefore[p] << " x " << anFactors[p];
        }
    };
    Sweep(23, 1);
    Sweep(22, 3);
}

// The weighed draw answers the first play whose running sum reaches the draw, else the last play,
// for small weights, zero ones and weights too wide (or negative) for the count of short sums.
TEST_F(PlayCallingTest, TheWeighedDrawIsTheFirstPlayWhoseSumReachesIt) {
    auto First_Reaching = [](const std::vector<int>& anWeights, int d) {
        int nSum = 0;
        for (int p = 0; p < DEFENSIVE_PLAY_COUNT - 1; p++) {
            nSum += anWeights[p];
            if (nSum >= d)
                return p;
        }
        return DEFENSIVE_PLAY_COUNT - 1;
    };
    std::vector<std::vector<int>> rows = {
        std::vector<int>(DEFENSIVE_PLAY_COUNT, 1000),
        std::vector<int>(DEFENSIVE_PLAY_COUNT, 0),
        std::vector<int>(DEFENSIVE_PLAY_COUNT, (1 << 26) - 1),
        std::vector<int>(DEFENSIVE_PLAY_COUNT, 70000000),  // past 2^26: drawn the long way
    };
    rows[1][DEFENSIVE_PLAY_COUNT - 1] = 5;  // every weight on the last play
    std::vector<int> mixed(DEFENSIVE_PLAY_COUNT, 0);
    mixed[3] = 700;
    mixed[4] = -300;  // a negative weight: the sums fall
    mixed[9] = 900;
    rows.push_back(mixed);
    for (const auto& anWeights : rows) {
        int anCumulative[MATCHUP_ROW_WIDTH];
        int nSum = 0;
        unsigned uBits = 0;
        for (int p = 0; p < DEFENSIVE_PLAY_COUNT; p++) {
            nSum += anWeights[p];
            anCumulative[p] = nSum;
            uBits |= (unsigned)anWeights[p];
        }
        for (int d : {0, 1, 400, 699, 700, 701, 1300, nSum / 2, nSum - 1}) {
            int anCopy[MATCHUP_ROW_WIDTH];
            memcpy(anCopy, anCumulative, sizeof anCopy);
            EXPECT_EQ(Find_Weighed_Play(anCopy, std::bit_width(uBits), d),
                      First_Reaching(anWeights, d))
                << anWeights[0] << " " << d;
        }
    }
}

// The run chance keeps what it reads of the players on the field while they stay the same: a
// rating change of the passer shows in the next chance.
TEST_F(PlayCallingTest, TheRunChanceFollowsARatingChangeOfThePasser) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    int nBefore = Get_Offensive_Run_Chance(pGame);
    int nPasser = pGame->aabOnField[Get_Offensive_Side(pGame)][0];
    ASSERT_LT(nPasser, PLAYERS_PER_TEAM);
    Rate_Player(Offence(), nPasser, RATING_FLOOR);
    auto [nKept, nAnew] = Read_Kept_And_Anew([&] { return Get_Offensive_Run_Chance(pGame); });
    EXPECT_NE(nAnew, nBefore) << "the fall changes no chance";
    EXPECT_EQ(nKept, nAnew);
}

// The lineup's weights are kept, but a back's carries (credited without a record write) are read
// at every chance: a season's load cuts his run weight.
TEST_F(PlayCallingTest, TheRunChanceFollowsTheBacksCarries) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    const uint8_t* anSlots = pGame->aabOnField[Get_Offensive_Side(pGame)];
    int nBack = -1;
    for (int nSpot = 0; nSpot <= PLAY_RECEIVERS && nBack < 0; nSpot++) {
        if (anSlots[nSpot] < PLAYERS_PER_TEAM &&
            Get_Player_Vital_Stat(Offence(), anSlots[nSpot], VITAL_POSITION) == POS_RB)
            nBack = anSlots[nSpot];
    }
    ASSERT_GE(nBack, 0);
    Rate_Player(Offence(), nBack, 99.0f);
    int nFresh = Get_Offensive_Run_Chance(pGame);
    EXPECT_EQ(Get_Offensive_Run_Chance(pGame), nFresh);
    Add_Player_Season_Credit(Offence(), nBack, OFF_RUSHES, 2000);
    auto [nKept, nAnew] = Read_Kept_And_Anew([&] { return Get_Offensive_Run_Chance(pGame); });
    EXPECT_LT(nAnew, nFresh);
    EXPECT_EQ(nKept, nAnew);
    EXPECT_STREQ(Check_Kept_Tables(), "");
}

// An empty spot weighs nothing, as a lineman there does.
TEST_F(PlayCallingTest, AnEmptySpotWeighsAsALineman) {
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    uint8_t* anSlots = pGame->aabOnField[Get_Offensive_Side(pGame)];
    int nLineman = anSlots[FORMATION_SPOTS - 1];
    ASSERT_LT(nLineman, PLAYERS_PER_TEAM);
    ASSERT_GT(Get_Player_Vital_Stat(Offence(), nLineman, VITAL_POSITION), POS_WR);
    anSlots[PLAY_RECEIVERS] = (uint8_t)nLineman;
    int nWithLineman = Get_Offensive_Run_Chance(pGame);
    for (int nEmpty : {255, PLAYERS_PER_TEAM}) {  // no player, and the first slot past the roster
        anSlots[PLAY_RECEIVERS] = (uint8_t)nEmpty;
        EXPECT_EQ(Get_Offensive_Run_Chance(pGame), nWithLineman) << nEmpty;
    }
}

// A try for two is a pass for a number below six times the run/pass balance, else a draw when the
// number ends in 8 or 9, else a run.
TEST_F(PlayCallingTest, TheTryForTwoIsAPassADrawOrARunByItsNumber) {
    gTwoPointConversions = 1;
    const struct {
        int nBalance, nNumber, nClass;
    } kCases[] = {
        {10, 59, CALL_PASS}, {10, 60, CALL_RUN}, {10, 67, CALL_RUN}, {10, 68, CALL_DRAW},
        {10, 99, CALL_DRAW}, {0, 7, CALL_RUN},   {0, 8, CALL_DRAW},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nNumber);
        Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, c.nBalance);
        Set_Situation(CONVERSION_ATTEMPT, 2, 2, 100, 12, 14);  // down by two after the touchdown
        Queue_Draws({(c.nNumber + 0.5) / 100});
        int nPlay = Choose_Offensive_Play(pGame);
        EXPECT_EQ(Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, nPlay)), c.nClass);
    }
}

// In overtime the field goal is tried on any down from ten yards inside the kicker's range.
TEST_F(PlayCallingTest, OvertimeKicksFromTenYardsInsideTheRange) {
    gOvertimeRule = 0;
    Set_Situation(FIRST_DOWN, 10, 20, REGULATION_SECONDS + 1, 0, 0);
    int nRange = Get_Field_Goal_Range(pGame);
    for (int nYardLine : {nRange - 11, nRange - 10, nRange - 9, nRange}) {
        Set_Situation(FIRST_DOWN, 10, nYardLine, REGULATION_SECONDS + 1, 0, 0);
        EXPECT_EQ(Choose_Offensive_Play(pGame) == HARD_CODED_FIELD_GOAL_PLAY,
                  nYardLine <= nRange - 10)
            << nYardLine;
    }
}

// The target by down turns at its draws (per mille): on first down it is halved below 700, else
// a pass aims 15 yards further below 400 less 20 a yard to go; on second down a pass aims further
// below 400 less 60 a yard; on third down a pass aims twice as far below 200. Each edge is tried on
// both sides against draws far to either side. The class draw makes a pass.
TEST_F(PlayCallingTest, TheTargetByDownTurnsAtItsEdges) {
    Set_Team_Stat(TEST_HOME, TEAM_RUN_PASS_BALANCE, 20);
    const struct {
        int nDown, nToGo;
        double dBefore;  // the target draw before the one tried, < 0 for none
        int nEdge;
    } kCases[] = {
        {FIRST_DOWN, 10, -1.0, 700},
        {FIRST_DOWN, 10, 0.9, 200},
        {SECOND_DOWN, 3, 0.1, 220},
        {THIRD_DOWN, 6, -1.0, 200},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "down " << c.nDown << ", edge " << c.nEdge);
        Set_Situation(c.nDown, c.nToGo, 60, 600, 0, 0);
        auto Call = [&](int k) {
            if (c.dBefore < 0.0)
                Queue_Draws({0.9999, Below(k, 1000)});
            else
                Queue_Draws({0.9999, c.dBefore, Below(k, 1000)});
            int nPlay = Choose_Offensive_Play(pGame);
            EXPECT_EQ(Get_Offensive_Play_Class(Get_Offensive_Play_Type(TEST_HOME, nPlay)),
                      CALL_PASS);
            return nPlay;
        };
        int nBelow = Call(0), nAbove = Call(999);
        ASSERT_NE(nBelow, nAbove);
        EXPECT_EQ(Call(c.nEdge - 1), nBelow);
        EXPECT_EQ(Call(c.nEdge), nAbove);
    }
}

// The calls of both teams over the offensive systems and a spread of situations, with the plays
// already called counting (a third of them often) and the last call barred, pinned in one digest: a changed weight or
// rule of either draw changes it, also where the golden game never goes. Last, the two-back
// system with its second back in for the first (whose carries it weighs double).
TEST_F(PlayCallingTest, SeededCallsOverTheSystemsAndSituationsArePinned) {
    const int kSituations[][6] = {
        // down, to go, yard line, clock, offence score, defence score
        {FIRST_DOWN, 10, 80, 300, 0, 0},    {SECOND_DOWN, 3, 45, 1200, 7, 3},
        {THIRD_DOWN, 8, 30, 2000, 10, 17},  {THIRD_DOWN, 1, 2, 2500, 14, 14},
        {FOURTH_DOWN, 1, 40, 3300, 13, 17}, {SECOND_DOWN, 12, 60, 3500, 20, 24},
        {FIRST_DOWN, 10, 25, 1750, 3, 0},   {FOURTH_DOWN, 6, 33, 3580, 21, 23},
        {SECOND_DOWN, 7, 95, 3450, 28, 10},
    };
    Fill_Play_Matchup_Table(pGame);
    Open_Playbook_Facts(pGame);
    ValueDigest digest;
    const uint8_t nFirstBack = pGame->aabOnField[HOME_SIDE][1];
    ASSERT_EQ(nFirstBack, Get_Team_Position_Player(TEST_HOME, POS_RB, 0));
    for (int nSystem = 0; nSystem < 5; nSystem++) {
        Set_Team_Stat(TEST_HOME, TEAM_OFFENSIVE_SYSTEM, Min_Int(nSystem, SYSTEM_TWO_BACK));
        pGame->aabOnField[HOME_SIDE][1] =
            nSystem > SYSTEM_TWO_BACK ? Get_Team_Position_Player(TEST_HOME, POS_RB, 1) : nFirstBack;
        Reset_Game_Play_Uses();
        for (int p = 0; p < OFFENSIVE_PLAY_COUNT; p += 3)
            gGameOffensivePlayUses[HOME_SIDE][p] = 30 + p;  // a third called often, some past 32
        for (const int* s : kSituations) {
            for (uint32_t uSeed = 1; uSeed <= 6; uSeed++) {
                Set_Situation(s[0], s[1], s[2], s[3], s[4], s[5]);
                Seed_Random(uSeed + 100 * (uint32_t)nSystem);
                Open_Snap_Memo(pGame);
                int nOffence = Choose_Offensive_Play(pGame);
                int nDefence = Choose_Defensive_Play(pGame);
                Close_Snap_Memo();
                digest.Add(nOffence);
                digest.Add(nDefence);
                if (nOffence >= 0 && nOffence < OFFENSIVE_PLAY_COUNT) {
                    gGameOffensivePlayUses[HOME_SIDE][nOffence]++;
                    gLastOffensiveCall = nOffence;
                }
            }
        }
    }
    Close_Playbook_Facts();
    EXPECT_EQ(digest.Value(), 0x57b5e298c4d13bc8ULL)
        << "new digest 0x" << std::hex << digest.Value() << "ULL";
}

// Defensive plays whose formations are shared out of playbook order, one of them a stray
// offensive formation: the calls over both schemes and situations whose suggestions differ (the
// last none of the defensive ones) are pinned in one digest, as the fits were worked out play by
// play, and the stray formation is reported.
TEST_F(PlayCallingTest, DefensiveCallsOverSharedAndStrayFormationsArePinned) {
    DEFENSIVE_PLAYBOOK* pBook = Edit_Team_Defensive_Playbook(TEST_VISITOR);
    const int kDefensiveFormations = FIRST_SPECIAL_FORMATION - FIRST_DEFENSIVE_FORMATION;
    for (int p = 0; p < DEFENSIVE_PLAY_COUNT; p++)
        pBook->aPlays[p].nFormation =
            FIRST_DEFENSIVE_FORMATION + (7 * p + 3) % kDefensiveFormations;
    pBook->aPlays[11].nFormation = FORMATION_PRO_SET;
    Fill_Play_Matchup_Table(pGame);
    const int kSituations[][4] = {
        // down, to go, yard line, clock
        {FIRST_DOWN, 10, 60, 600},
        {THIRD_DOWN, 12, 50, 1500},
        {THIRD_DOWN, 2, 40, 2500},
        {FIRST_DOWN, 10, 1, 3000},
        {FIRST_DOWN, 10, 10, REGULATION_SECONDS + 1},  // the field-goal block
    };
    Open_Playbook_Facts(pGame);
    Clear_Errors();
    ValueDigest digest;
    for (int nScheme = 0; nScheme < 2; nScheme++) {
        Set_Team_Stat(TEST_VISITOR, TEAM_DEFENSIVE_SCHEME, nScheme);
        for (const int* s : kSituations) {
            for (uint32_t uSeed = 1; uSeed <= 4; uSeed++) {
                Set_Situation(s[0], s[1], s[2], s[3], 0, 0);
                Seed_Random(uSeed + 10 * (uint32_t)nScheme);
                Open_Snap_Memo(pGame);
                digest.Add(Choose_Defensive_Play(pGame));
                Close_Snap_Memo();
            }
        }
    }
    Close_Playbook_Facts();
    EXPECT_NE(Last_Error().find("formation"), std::string::npos) << Last_Error();
    EXPECT_EQ(digest.Value(), 0x74e97415ab0b5d86ULL)
        << "new digest 0x" << std::hex << digest.Value() << "ULL";
}

// A stray formation is reported for each of its plays whenever the fits are worked out, as the
// defensive formations' fits are shared among their plays.
TEST_F(PlayCallingTest, EachPlayOfAStrayFormationIsReported) {
    DEFENSIVE_PLAYBOOK* pBook = Edit_Team_Defensive_Playbook(TEST_VISITOR);
    pBook->aPlays[4].nFormation = FORMATION_PRO_SET;
    pBook->aPlays[9].nFormation = FORMATION_PRO_SET;
    Fill_Play_Matchup_Table(pGame);
    Set_Situation(FIRST_DOWN, 10, 60, 600, 0, 0);
    Clear_Errors();
    Choose_Defensive_Play(pGame);
    std::string stErrors(gRecentErrors);
    const std::string stReport = "Invalid formation in Get_Defensive_Formation_System_Match";
    int nReports = 0;
    for (size_t nAt = stErrors.find(stReport); nAt != std::string::npos;
         nAt = stErrors.find(stReport, nAt + 1))
        nReports++;
    EXPECT_EQ(nReports, 2) << stErrors;
}

// A drive to the goal line and back out: as the yard line moves the field's reach lets fewer or
// more of the long plays in, and the plays listed and kept across the snaps draw as the playbook
// worked out anew, for the targets a list keeps and those past them.
TEST_F(PlayCallingTest, ADriveToTheGoalLineAndBackDrawsAsWorkedOutAnew) {
    Open_Playbook_Facts(pGame);
    std::vector<int> anYardLines;
    for (int nYardLine = 70; nYardLine >= 1; nYardLine--)
        anYardLines.push_back(nYardLine);
    for (int nYardLine = 2; nYardLine <= 70; nYardLine++)
        anYardLines.push_back(nYardLine);
    for (int nYardLine : anYardLines) {
        Set_Situation(FIRST_DOWN, 10, nYardLine, 600, 0, 0);
        for (int nClass : {CALL_RUN, CALL_PASS}) {
            for (int nTarget : {-1, 2, 9, 30, 70}) {
                auto draws = Read_Kept_And_Anew([&] {
                    std::vector<int> anPlays;
                    Open_Snap_Memo(pGame);
                    for (uint32_t uSeed = 1; uSeed <= 4; uSeed++) {
                        Seed_Random(uSeed * 1000 + (uint32_t)nYardLine);
                        anPlays.push_back(Find_Offensive_Play(nClass, pGame, nTarget));
                    }
                    Close_Snap_Memo();
                    return anPlays;
                });
                EXPECT_EQ(draws.first, draws.second)
                    << "yard line " << nYardLine << ", class " << nClass << ", target " << nTarget;
            }
        }
    }
    Close_Playbook_Facts();
}
