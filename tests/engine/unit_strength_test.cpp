// Unit strengths of known line-ups: the defence's strengths at league-mean and floor ratings, the
// offensive line's blocking, the skill positions' home, postseason and difficulty adjustments,
// and the soft limit itself.
#include <math.h>
#include <string.h>

#include "database/games.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "engine/engine_internal.h"
#include "engine/play_test_fixture.h"

namespace {

#define PRO_DIVE 0
#define FOUR_THREE_CONTAIN 3

class UnitStrengthTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
    }
};

TEST_F(UnitStrengthTest, QueuedDrawsComeOutInOrder) {
    Queue_Draws({0.25, Below(7, 10), Below(0, 3)});
    EXPECT_NEAR(Random_Unit(), 0.25, 1e-9);
    EXPECT_EQ(Random_Below(10), 7);
    EXPECT_EQ(Random_Below(3), 0);
    EXPECT_EQ(Random_Below(10), 5);  // the filler
}

TEST_F(UnitStrengthTest, SoftLimitPullsHalfwayBackThenClamps) {
    EXPECT_FLOAT_EQ(Soft_Limit(1.0f, 0.7042254f, 1.42f), 1.0f);
    EXPECT_NEAR(Soft_Limit(1.3f, 0.7518797f, 1.33f), (sqrtf(1.33f) + 1.3f) / 2, 1e-6);
    EXPECT_NEAR(Soft_Limit(0.8f, 0.7042254f, 1.42f), (sqrtf(0.7042254f) + 0.8f) / 2, 1e-6);
    EXPECT_FLOAT_EQ(Soft_Limit(2.0f, 0.7042254f, 1.42f), 1.42f);
    EXPECT_FLOAT_EQ(Soft_Limit(-1.0f, 0.5f, 2.0f), 0.5f);
}

TEST_F(UnitStrengthTest, ADefenceAtTheLeagueMeanIsOneAndAtTheFloorItsLowerLimits) {
    Rate_Side(VISITOR_SIDE, 70.0f);
    EXPECT_NEAR(Get_Run_Defense_Strength(pGame), 1.0f, 1e-5);
    EXPECT_NEAR(Get_Tackling_Strength(pGame), 1.0f, 1e-5);
    EXPECT_NEAR(Get_Pass_Coverage_Strength(pGame), 1.0f, 1e-5);
    EXPECT_NEAR(Get_Pass_Rush_Strength(pGame), 1.0f, 1e-5);
    EXPECT_NEAR(Get_Ball_Hawking_Strength(pGame), 1.0f, 1e-5);
    EXPECT_NEAR(Get_Fumble_Forcing_Strength(pGame), 1.0f, 1e-5);

    Rate_Side(VISITOR_SIDE, 20.0f);
    EXPECT_NEAR(Get_Run_Defense_Strength(pGame), 1.0f / 1.42f, 1e-5);
    EXPECT_NEAR(Get_Tackling_Strength(pGame), 1.0f / 1.42f, 1e-5);
    EXPECT_NEAR(Get_Pass_Coverage_Strength(pGame), 1.0f / 1.42f, 1e-5);
    EXPECT_FLOAT_EQ(Get_Pass_Rush_Strength(pGame), 0.5f);
    EXPECT_FLOAT_EQ(Get_Ball_Hawking_Strength(pGame), 0.4f);
    EXPECT_NEAR(Get_Fumble_Forcing_Strength(pGame), 1.0f / 3.0f, 1e-5);

    // Empty spots are skipped and the value stays inside its limits.
    Rate_Side(VISITOR_SIDE, 70.0f);
    for (int nSpot = 0; nSpot < 5; nSpot++)
        pGame->aabOnField[VISITOR_SIDE][nSpot] = NO_SLOT_BYTE;
    EXPECT_NEAR(Get_Pass_Coverage_Strength(pGame), 1.0f / 1.42f, 1e-5);
}

TEST_F(UnitStrengthTest, TheOffensiveLineAndBacksByTheirSpots) {
    Rate_Side(HOME_SIDE, 60.0f);
    // (60 + 60 + 3 x (1.3 x 60 - 24) + (60 + 60) / 2) / 430, pulled halfway to sqrt(1 / 1.42).
    float fRoot = sqrtf(1.0f / 1.42f);
    EXPECT_NEAR(Get_Run_Blocking_Strength(pGame), (fRoot + 342.0f / 430.0f) / 2, 1e-5);
    // (2 x (1.4 x 60 - 32) + 3 x 60 + 60 / 2) / 375.
    EXPECT_NEAR(Get_Pass_Protection_Strength(pGame), (fRoot + 314.0f / 375.0f) / 2, 1e-5);
    EXPECT_NEAR(Get_Line_Discipline_Strength(pGame), 300.0f / 350.0f, 1e-5);
    EXPECT_NEAR(Get_Receiving_Corps_Strength(pGame), 0.96f, 1e-5);
    EXPECT_NEAR(Get_Backfield_Running_Strength(pGame), 0.98f, 1e-5);

    // Three backs of 80 on the field (quarterback, running back, fullback) add 0.01 each.
    Rate_Side(HOME_SIDE, 80.0f);
    EXPECT_NEAR(Get_Backfield_Running_Strength(pGame), 0.98f + 3 * 0.01f, 1e-5);
}

struct SKILL_CASE {
    const char* szName;
    int nWeek, bHomeOffence, bHumanHome, bHumanVisitor, nDifficulty;
    float fExpected;
};

TEST_F(UnitStrengthTest, SkillPositionsWithHomeFieldAndDifficulty) {
    const SKILL_CASE kCases[] = {
        {"home offence, regular season", 5, 1, 0, 0, 2, 0.97f + 0.05f},
        {"visiting offence", 5, 0, 0, 0, 2, 0.97f - 0.05f},
        {"home offence, postseason", 18, 1, 0, 0, 2, 0.97f + 0.1f},
        {"human offence at difficulty 2", 5, 1, 1, 0, 2, 0.97f + 0.05f - 0.1f},
        {"human defence at difficulty 2", 5, 0, 1, 0, 2, 0.97f - 0.05f + 0.1f},
        {"two human teams: both steps, which cancel", 5, 1, 1, 1, 2, 0.97f + 0.05f},
    };
    gAllTeamsComputer = 0;
    for (const SKILL_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        gCurrentWeek = c.nWeek;
        gDifficulty = c.nDifficulty;
        pGame->nPossession = (int8_t)(c.bHomeOffence ? TEST_HOME : TEST_VISITOR);
        Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_COMPUTER);
        Set_Team_Stat(TEST_VISITOR, TEAM_CONTROL, CONTROL_COMPUTER);
        if (c.bHumanHome)
            Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_HUMAN);
        if (c.bHumanVisitor)
            Set_Team_Stat(TEST_VISITOR, TEAM_CONTROL, CONTROL_HUMAN);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        Rate_Side(Get_Offensive_Side(pGame), 60.0f);
        EXPECT_NEAR(Get_Skill_Position_Strength(pGame), c.fExpected, 1e-5);
    }
}

struct KEPT_CASE {
    const char* szName;
    float (*pStrength)(GAME* pGame);
    int bOffence;
};

// The value the same line-up gives worked out anew.
static float Fresh_Strength(const KEPT_CASE& c, GAME* pGame) {
    Set_Derived_Caches_On(0);
    float fValue = c.pStrength(pGame);
    Set_Derived_Caches_On(1);
    return fValue;
}

// A strength asked again after a rating or a spot's player changed is the new one, also for
// players who were on the field before.
TEST_F(UnitStrengthTest, AKeptStrengthFollowsRatingsAndThePlayersOnTheField) {
    const KEPT_CASE kCases[] = {
        {"receiving corps", Get_Receiving_Corps_Strength, 1},
        {"backfield running", Get_Backfield_Running_Strength, 1},
        {"run blocking", Get_Run_Blocking_Strength, 1},
        {"pass protection", Get_Pass_Protection_Strength, 1},
        {"line discipline", Get_Line_Discipline_Strength, 1},
        {"run defense", Get_Run_Defense_Strength, 0},
        {"tackling", Get_Tackling_Strength, 0},
        {"pass coverage", Get_Pass_Coverage_Strength, 0},
        {"pass rush", Get_Pass_Rush_Strength, 0},
        {"ball hawking", Get_Ball_Hawking_Strength, 0},
        {"fumble forcing", Get_Fumble_Forcing_Strength, 0},
    };
    for (const KEPT_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        int bSide = c.bOffence ? Get_Offensive_Side(pGame) : Get_Defensive_Side(pGame);
        Rate_Side(bSide, 70.0f);
        float fBefore = c.pStrength(pGame);
        EXPECT_FLOAT_EQ(c.pStrength(pGame), fBefore);

        Rate_Side(bSide, 85.0f);
        float fRated = c.pStrength(pGame);
        EXPECT_NE(fRated, fBefore);
        EXPECT_FLOAT_EQ(fRated, Fresh_Strength(c, pGame));

        // A weak player off the bench takes spot 7, then spot 9 (the sets are compared in two
        // words, these one in each), in place of one rated 85.
        int nTeam = pGame->anTeams[bSide];
        int nBench = 0;
        while (Get_Player_Vital_Stat(nTeam, nBench, VITAL_ON_FIELD) != 0)
            nBench++;
        Rate_Player(nTeam, nBench, 85.0f);
        Set_Player_Rating(nTeam, nBench, 30.0f, c.bOffence ? RATING_RUN_BLOCKING : RATING_TACKLING);
        Set_Player_Rating(nTeam, nBench, 30.0f,
                          c.bOffence ? RATING_PASS_BLOCKING : RATING_TURNOVERS);
        Set_Player_Rating(nTeam, nBench, 30.0f, c.bOffence ? RATING_DISCIPLINE : RATING_PASS_RUSH);
        Set_Player_Rating(nTeam, nBench, 30.0f, c.bOffence ? RATING_RECEIVING : RATING_RUN_DEFENSE);
        Set_Player_Rating(nTeam, nBench, 30.0f, RATING_PASS_COVERAGE);
        for (int nSpot : {7, 9}) {
            SCOPED_TRACE(nSpot);
            c.pStrength(pGame);
            uint8_t nReplaced = pGame->aabOnField[bSide][nSpot];
            pGame->aabOnField[bSide][nSpot] = (uint8_t)nBench;
            EXPECT_FLOAT_EQ(c.pStrength(pGame), Fresh_Strength(c, pGame));

            // The player he replaced is rated anew off the field: back on it, he counts as he
            // is now.
            Rate_Player(nTeam, nReplaced, 30.0f);
            pGame->aabOnField[bSide][nSpot] = nReplaced;
            EXPECT_FLOAT_EQ(c.pStrength(pGame), Fresh_Strength(c, pGame));
        }
    }
}

// An empty line spot weighs the floor rating in each of the line's kinds, with the derived caches
// on and off; a back's spot the kind does not read changes nothing.
TEST_F(UnitStrengthTest, AnEmptyLineSpotWeighsTheFloor) {
    struct LINE_CASE {
        const char* szName;
        float (*pStrength)(GAME* pGame);
        int nEmptySpot;
        float fSum, fDivisor, fLow, fHigh;  // the line's sum at 60 with the spot at the floor
    };
    // Run blocking: tackles 60 + 60, two inside spots 1.3 x 60 - 24 and one 1.3 x 20 - 24, backs
    // (60 + 60) / 2. Pass protection with an empty tackle: 1.4 x 20 - 32 + 1.4 x 60 - 32, three
    // inside 60s and half a back of 60. Discipline: four 60s and the floor.
    const LINE_CASE kCases[] = {
        {"run blocking, a guard out", Get_Run_Blocking_Strength, 7, 120.0f + 108.0f + 2.0f + 60.0f,
         430.0f, 1.0f / 1.42f, 1.42f},
        {"pass protection, a tackle out", Get_Pass_Protection_Strength, 6,
         -4.0f + 52.0f + 180.0f + 30.0f, 375.0f, 1.0f / 1.42f, 1.42f},
        {"line discipline, the centre out", Get_Line_Discipline_Strength, 8, 260.0f, 350.0f, 0.5f,
         2.0f},
    };
    for (const LINE_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        int bSide = Get_Offensive_Side(pGame);
        Rate_Side(bSide, 60.0f);
        float fFull = c.pStrength(pGame);
        pGame->aabOnField[bSide][c.nEmptySpot] = NO_SLOT_BYTE;
        float fExpected = Soft_Limit(c.fSum / c.fDivisor, c.fLow, c.fHigh);
        EXPECT_NEAR(c.pStrength(pGame), fExpected, 1e-5);
        Set_Derived_Caches_On(0);
        EXPECT_NEAR(c.pStrength(pGame), fExpected, 1e-5);
        Set_Derived_Caches_On(1);
        // Spot 4 is no line spot and no back these kinds weigh: emptied, it changes nothing.
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        pGame->aabOnField[bSide][4] = NO_SLOT_BYTE;
        EXPECT_FLOAT_EQ(c.pStrength(pGame), fFull);
    }
}

// A kept strength is answered again while writes reach only players off the field, and worked
// out anew once one reaches a player on it. A write behind the database's door shows which: it
// is seen only when the strength is worked out.
TEST_F(UnitStrengthTest, AKeptStrengthOutlivesWritesToPlayersOffTheField) {
    const KEPT_CASE kCases[] = {
        {"pass rush, asked by the defence", Get_Pass_Rush_Strength, 0},
        {"receiving corps, asked by the offence", Get_Receiving_Corps_Strength, 1},
    };
    for (const KEPT_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        int bSide = c.bOffence ? Get_Offensive_Side(pGame) : Get_Defensive_Side(pGame);
        int nTeam = pGame->anTeams[bSide];
        Rate_Side(bSide, 75.0f);  // the last noted write reaches a player on the field
        float fKept = c.pStrength(pGame);
        int nBench = 0;
        while (Get_Player_Vital_Stat(nTeam, nBench, VITAL_ON_FIELD) != 0)
            nBench++;
        float* afRatings =
            Test_Unnoted_Player_Record(nTeam, pGame->aabOnField[bSide][5])->afRatings;
        for (int nRating = 0; nRating < RATING_COUNT; nRating++)
            afRatings[nRating] = 95.0f;
        Rate_Player(nTeam, nBench, 40.0f);
        Get_Tackling_Strength(pGame);  // the other kinds and side ask in between
        Get_Pass_Protection_Strength(pGame);
        EXPECT_FLOAT_EQ(c.pStrength(pGame), fKept);
        // A new set with him in it reads his kept terms, which the write to the bench left.
        uint8_t nReplaced = pGame->aabOnField[bSide][9];
        pGame->aabOnField[bSide][9] = (uint8_t)nBench;
        EXPECT_NE(c.pStrength(pGame), Fresh_Strength(c, pGame));
        pGame->aabOnField[bSide][9] = nReplaced;
        // A noted write to the player on the field is seen.
        Rate_Player(nTeam, pGame->aabOnField[bSide][5], 90.0f);
        EXPECT_NE(c.pStrength(pGame), fKept);
        EXPECT_FLOAT_EQ(c.pStrength(pGame), Fresh_Strength(c, pGame));
    }
}

// Many sets of players are kept side by side, the other team's players in the same slots apart
// from them, and each follows a rating written after it was kept.
TEST_F(UnitStrengthTest, ManyKeptSetsEachFollowTheirPlayers) {
    const KEPT_CASE kCases[] = {
        {"tackling", Get_Tackling_Strength, 0},
        {"receiving corps", Get_Receiving_Corps_Strength, 1},
    };
    const int kSets = 30;
    for (const KEPT_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        Call_Play(PRO_DIVE, FOUR_THREE_CONTAIN);
        int bSide = c.bOffence ? Get_Offensive_Side(pGame) : Get_Defensive_Side(pGame);
        int nTeam = pGame->anTeams[bSide];
        uint8_t abStarters[FORMATION_SPOTS];
        memcpy(abStarters, pGame->aabOnField[bSide], sizeof abStarters);
        // Set k: the starters with slot 12 + k at spot k % 11, each player rated by his slot.
        auto Line_Up = [&](int k) {
            memcpy(pGame->aabOnField[bSide], abStarters, sizeof abStarters);
            pGame->aabOnField[bSide][k % FORMATION_SPOTS] = (uint8_t)(12 + k);
        };
        int nOther = pGame->anTeams[1 - bSide];
        for (int nSlot = 0; nSlot < 12 + kSets; nSlot++) {
            Rate_Player(nOther, nSlot, 95.0f - (float)nSlot);
            Rate_Player(nTeam, nSlot, 40.0f + (float)nSlot);
        }
        float afKept[kSets];
        for (int k = 0; k < kSets; k++) {
            Line_Up(k);
            afKept[k] = c.pStrength(pGame);
        }
        for (int k = 0; k < kSets; k++) {
            SCOPED_TRACE(k);
            Line_Up(k);
            EXPECT_FLOAT_EQ(c.pStrength(pGame), afKept[k]);
        }
        // Each set's own player rated again.
        for (int k = 0; k < kSets; k++)
            Rate_Player(nTeam, 12 + k, 99.0f);
        int nChanged = 0;
        for (int k = 0; k < kSets; k++) {
            SCOPED_TRACE(k);
            Line_Up(k);
            float fValue = c.pStrength(pGame);
            EXPECT_FLOAT_EQ(fValue, Fresh_Strength(c, pGame));
            nChanged += fValue != afKept[k];
        }
        EXPECT_GT(nChanged, 0);
        // The same slots of the other team, rated before these were kept, are its own players.
        pGame->anTeams[bSide] = (int8_t)nOther;
        for (int k = 0; k < kSets; k++) {
            SCOPED_TRACE(k);
            Line_Up(k);
            EXPECT_FLOAT_EQ(c.pStrength(pGame), Fresh_Strength(c, pGame));
        }
        pGame->anTeams[bSide] = (int8_t)nTeam;
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
}

// A player's kept terms are found by his slot's own bit, also past the first 64 slots: slots 0,
// 64 and 70 on the field together each count as rated, before and after slot 70 is rated anew.
TEST_F(UnitStrengthTest, PlayersPastTheFirst64SlotsKeepTheirOwnTerms) {
    const KEPT_CASE c = {"tackling", Get_Tackling_Strength, 0};
    int bSide = Get_Defensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    const int kSlots[] = {64, 0, 70};
    for (int nSpot = 0; nSpot < 3; nSpot++) {
        Rate_Player(nTeam, kSlots[nSpot], 50.0f + 10.0f * (float)nSpot);
        pGame->aabOnField[bSide][nSpot] = (uint8_t)kSlots[nSpot];
    }
    EXPECT_FLOAT_EQ(c.pStrength(pGame), Fresh_Strength(c, pGame));
    Rate_Player(nTeam, 70, 95.0f);
    EXPECT_FLOAT_EQ(c.pStrength(pGame), Fresh_Strength(c, pGame));
    EXPECT_STREQ(Check_Kept_Tables(), "");
}

// A term that comes out NaN is not kept (a pass coverage of +inf against turnovers of 40 makes
// ball hawking infinity times nothing), so the check works each kept set out anew itself: one
// left stale by a write behind the database's door is found, also after a noted write to a player
// off the field moved the team's version.
TEST_F(UnitStrengthTest, TheCheckFindsAStaleSetWhoseTermIsNotKept) {
    int bSide = Get_Defensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    int nSlot = pGame->aabOnField[bSide][4];
    Rate_Side(bSide, 70.0f);
    Rate_Player(nTeam, nSlot, 40.0f);
    Test_Unnoted_Player_Record(nTeam, nSlot)->afRatings[RATING_PASS_COVERAGE] = INFINITY;
    Set_Player_Rating(nTeam, nSlot, 45.0f, RATING_SPEED);  // noted: his terms are worked out anew
    EXPECT_FLOAT_EQ(Get_Ball_Hawking_Strength(pGame), 0.4f);
    EXPECT_TRUE(Are_Kept_Unit_Strengths_Current());

    int nBench = 0;
    while (Get_Player_Vital_Stat(nTeam, nBench, VITAL_ON_FIELD) != 0)
        nBench++;
    Rate_Player(nTeam, nBench, 55.0f);
    float* pTurnovers = &Test_Unnoted_Player_Record(nTeam, nSlot)->afRatings[RATING_TURNOVERS];
    *pTurnovers = 60.0f;  // infinity times 10: the strength's upper limit
    EXPECT_FALSE(Are_Kept_Unit_Strengths_Current());
    *pTurnovers = 40.0f;
    EXPECT_TRUE(Are_Kept_Unit_Strengths_Current());
    Rate_Player(nTeam, nSlot, 70.0f);
}

// The self-check works each kept strength out anew: one left stale by a write behind the
// database's door is found, also after a noted write to a player off the field moved the team's
// version, and none once the write is undone.
TEST_F(UnitStrengthTest, TheCheckFindsAStrengthAnUnnotedWriteLeftStale) {
    int bSide = Get_Defensive_Side(pGame);
    int nTeam = pGame->anTeams[bSide];
    Rate_Side(bSide, 70.0f);
    Get_Tackling_Strength(pGame);
    EXPECT_TRUE(Are_Kept_Unit_Strengths_Current());
    int nBench = 0;
    while (Get_Player_Vital_Stat(nTeam, nBench, VITAL_ON_FIELD) != 0)
        nBench++;
    Set_Player_Rating(nTeam, nBench, 50.0f, RATING_TACKLING);
    float* pRating =
        &Test_Unnoted_Player_Record(nTeam, pGame->aabOnField[bSide][0])->afRatings[RATING_TACKLING];
    *pRating -= 20.0f;
    EXPECT_FALSE(Are_Kept_Unit_Strengths_Current());
    *pRating += 20.0f;
    EXPECT_TRUE(Are_Kept_Unit_Strengths_Current());
}

}  // namespace
