// Penalties at fixed draws: when no flag can come, each kind's enforcement near a goal line (half
// the distance, the ball at the 1, the automatic first down, the replayed down), a disciplined line
// avoiding a flag, and the statistics charged.
#include <string.h>
#include "database/games.h"
#include "database/player_stats.h"
#include "engine/engine_internal.h"
#include "engine/play_test_fixture.h"

namespace {

#define PRO_DIVE 0
#define PRO_852 31  // a pass to the tight end on a flag route of 8..12 yards
#define FOUR_THREE_CONTAIN 3
#define HIGH 0.9999
#define STAT_PENALTIES 10
#define STAT_PENALTY_YARDS 11
#define PENALTY_EVENT_FLAG 41  // the flag thrown, as the play-by-play tells it

// Fixture for the penalty tests: each test lines up a snap with a fixed chain of draws, then reads
// the flag Check_For_Penalty throws and what Advance_Down_And_Distance makes of it.
class PenaltyTest : public PlayTest {
protected:
    // The score is 0 to 0, and the visitors always answer with the 4-3 contain. Both sides are
    // rated 70, which is what gives the line a discipline factor of 1.
    void Line_Up(int nCall, int nDown, int nYardLine, int nClock, int nToGo = 10) {
        Set_Situation(nDown, nToGo, nYardLine, nClock, 0, 0);
        Call_Play(nCall, FOUR_THREE_CONTAIN);
        Rate_Side(VISITOR_SIDE, 70.0f);
        Rate_Side(HOME_SIDE, 70.0f);
        // Zeroed so that the 5 to 9 second checks read only what Check_For_Penalty sets, not time
        // left over from an earlier snap.
        pGame->nPlaySeconds = 0;
    }

    // Sums one season stat over whoever stands at home spots 6 to 10, the line. Comparing the sum
    // before and after a flag checks the charge without knowing which of the five was named.
    int Line_Stat(int nStat) {
        int nSum = 0;
        for (int nSpot = 6; nSpot <= 10; nSpot++)
            nSum += Get_Player_Stat(TEST_HOME, pGame->aabOnField[HOME_SIDE][nSpot], SEASON_CURRENT,
                                    nStat);
        return nSum;
    }
};

// Situations where no flag may come: fourth down, the try, the kickoff, clocks 119 seconds short
// of 1800 and of 3600, and the punt play. Each returns 0 before taking any draw.
TEST_F(PenaltyTest, NoFlagWithoutAScrimmageDownOrTime) {
    struct Case {
        int nCall;
        int nDown;
        int nClock;
    } cases[] = {
        {PRO_DIVE, FOURTH_DOWN, 0},
        {PRO_DIVE, CONVERSION_ATTEMPT, 0},
        {PRO_DIVE, KICKOFF, 0},
        {PRO_DIVE, FIRST_DOWN, 1800 - 119},
        {PRO_852, SECOND_DOWN, 3600 - 119},
        {HARD_CODED_PUNT_PLAY, THIRD_DOWN, 0},
    };
    for (const Case& c : cases) {
        // The clock stays below 10000, so it fills the low four digits and the down reads above
        // them.
        SCOPED_TRACE(c.nDown * 10000 + c.nClock);
        Line_Up(c.nCall, c.nDown, 60, c.nClock);
        // A single 0.0 is queued: it would pass the first step of the chain, so a flag could only
        // be missed if no draw were read.
        Queue_Draws({0.0});
        EXPECT_EQ(Check_For_Penalty(pGame), 0);
        EXPECT_EQ(gMtIndex, 0);  // not a draw taken
    }
}

// Each flag from its draws: the kind, the yards enforced, and the spot and down after it. Every
// step of the chain takes a draw; HIGH fails a step, 0.0 passes it, and a discipline draw of HIGH
// lets the flag fly. Offensive fouls replay the down.
TEST_F(PenaltyTest, EnforcementNearTheGoalLines) {
    struct Case {
        const char* szName;
        int nCall;
        int nDown;
        int nToGo;
        int nYardLine;
        // Each HIGH fails one step and moves the chain on to the next kind, so the chain's length
        // picks the foul. Any draw after the passing 0.0 is the discipline draw.
        std::initializer_list<double> draws;
        // The kind code the play keeps in nYard2; NamesByKind shows 10 and 15 by name.
        int nKind;
        // Signed: negative when the offence is penalised, as the yard line then moves away from
        // the goal (offsides at 95 gives -2 and 97).
        int nYards;
        // Yard lines count to the goal. Encroachment at 60 moves 5 to 55, and first and 10 becomes
        // first and 5.
        int nLineAfter;
        int nDownAfter;
        int nToGoAfter;
    } cases[] = {
        {"encroachment", PRO_DIVE, FIRST_DOWN, 10, 60, {0.0}, 0, 5, 55, FIRST_DOWN, 5},
        {"encroachment at the 4 on third and 3: 2 yards, no first down",
         PRO_DIVE,
         THIRD_DOWN,
         3,
         4,
         {0.0},
         0,
         2,
         2,
         THIRD_DOWN,
         1},
        {"roughness at the 20: half the distance, a first down",
         PRO_DIVE,
         FIRST_DOWN,
         10,
         20,
         {HIGH, HIGH, HIGH, 0.0},
         5,
         10,
         10,
         FIRST_DOWN,
         10},
        {"interference reaching the goal line: at the 1",
         PRO_852,
         FIRST_DOWN,
         10,
         12,
         {HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, 0.0, HIGH},
         6,
         11,
         1,
         FIRST_DOWN,
         1},
        {"interference of 12 at the 15: half the distance",
         PRO_852,
         FIRST_DOWN,
         10,
         15,
         {HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, 0.0, HIGH},
         6,
         7,
         8,
         FIRST_DOWN,
         8},
        {"illegal contact at the 7 on third down: 3 yards, first and goal",
         PRO_852,
         THIRD_DOWN,
         7,
         7,
         {HIGH, HIGH, HIGH, HIGH, 0.0, 0.0, HIGH},
         1,
         3,
         4,
         FIRST_DOWN,
         4},
        {"defensive holding at the 1 on third down: no yard to give, still a first down",
         PRO_DIVE,
         THIRD_DOWN,
         1,
         1,
         {HIGH, 0.0},
         2,
         0,
         1,
         FIRST_DOWN,
         1},
        {"roughing the passer at the 25 on second down: 12 yards",
         PRO_852,
         SECOND_DOWN,
         10,
         25,
         {HIGH, HIGH, 0.0},
         3,
         12,
         13,
         FIRST_DOWN,
         10},
        {"offsides at the own 5: 2 yards, second down again",
         PRO_DIVE,
         SECOND_DOWN,
         10,
         95,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, HIGH},
         7,
         -2,
         97,
         SECOND_DOWN,
         12},
        {"offsides at midfield: the full 5 yards",
         PRO_DIVE,
         SECOND_DOWN,
         10,
         50,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, HIGH},
         7,
         -5,
         55,
         SECOND_DOWN,
         15},
        {"false start at the own 9 on third down: 4 yards",
         PRO_852,
         THIRD_DOWN,
         3,
         91,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, HIGH},
         8,
         -4,
         95,
         THIRD_DOWN,
         7},
        {"offensive interference at the own 12: 6 yards",
         PRO_852,
         SECOND_DOWN,
         10,
         88,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0},
         10,
         -6,
         94,
         SECOND_DOWN,
         16},
        {"holding at the own 8: half the distance",
         PRO_DIVE,
         FIRST_DOWN,
         10,
         92,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, HIGH},
         11,
         -4,
         96,
         FIRST_DOWN,
         14},
        {"clipping at the own 20: 10 yards",
         PRO_DIVE,
         FIRST_DOWN,
         10,
         80,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0},
         13,
         -10,
         90,
         FIRST_DOWN,
         20},
        {"block in the back at the own 15: 7 yards",
         PRO_852,
         SECOND_DOWN,
         5,
         85,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0},
         14,
         -7,
         92,
         SECOND_DOWN,
         12},
        {"block in the back at midfield: the full 10 yards",
         PRO_852,
         SECOND_DOWN,
         5,
         50,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0},
         14,
         -10,
         60,
         SECOND_DOWN,
         15},
        {"offensive roughness at the own 1: nothing to give",
         PRO_DIVE,
         FIRST_DOWN,
         10,
         99,
         {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0},
         15,
         0,
         99,
         FIRST_DOWN,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // Clock 0 keeps every case clear of the end-of-half situations that the first test shows
        // take no flag.
        Line_Up(c.nCall, c.nDown, c.nYardLine, 0, c.nToGo);
        Queue_Draws(c.draws);
        // ASSERT rather than EXPECT, since the fields read next mean nothing without a flag.
        ASSERT_EQ(Check_For_Penalty(pGame), 1);
        EXPECT_EQ(Get_Play_Result(&pGame->currentPlay), RESULT_PENALTY);
        EXPECT_EQ(pGame->currentPlay.nYard2, c.nKind);
        EXPECT_EQ(pGame->nPlayYards, c.nYards);
        // nYard1 holds the magnitude of the enforced yards, e.g. 4 for the holding at the own 8
        // that nPlayYards gives as -4.
        EXPECT_EQ(pGame->currentPlay.nYard1, c.nYards < 0 ? -c.nYards : c.nYards);
        EXPECT_GE(pGame->nPlaySeconds, 5);
        EXPECT_LE(pGame->nPlaySeconds, 9);
        // The spot, distance and down are read only after this call applies the flag. Half the
        // distance shows here: holding at 92 has 8 yards to its own goal, half is 4, and the line
        // becomes 96.
        Advance_Down_And_Distance(pGame);
        EXPECT_EQ(pGame->nYardLine, c.nLineAfter);
        EXPECT_EQ(pGame->nYardsToGo, c.nToGoAfter);
        EXPECT_EQ(pGame->nFlags & GAME_FLAG_DOWN_MASK, c.nDownAfter);
        // A flag never changes possession in any of these cases.
        EXPECT_EQ(pGame->nPossession, TEST_HOME);
    }
}

// A line of Discipline 70 (factor 1) avoids a flag of its own (offsides, false start, holding on a
// run) when the draw after the foul's is below one half.
TEST_F(PenaltyTest, ADisciplinedLineAvoidsTheFlag) {
    const struct {
        int nFoulDraw, nKind;  // the place of the foul's draw in the chain, the kind it gives
    } kFouls[] = {{6, 7}, {7, 8}, {9, 11}};
    for (const auto& foul : kFouls) {
        // The two draws bracket one half, the discipline edge for a factor of 1.
        for (double u : {0.49, 0.51}) {
            SCOPED_TRACE(testing::Message() << "kind " << foul.nKind << ", draw " << u);
            Line_Up(PRO_DIVE, FIRST_DOWN, 60, 0);
            EXPECT_FLOAT_EQ(Get_Line_Discipline_Strength(pGame), 1.0f);
            // Ten HIGHs and two zero-filled places. Only the first eleven are queued, so for
            // holding (foul at 9) the discipline draw at 10 is the last one read.
            double aDraws[12] = {HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH};
            aDraws[foul.nFoulDraw] = 0.0;
            aDraws[foul.nFoulDraw + 1] = u;
            Queue_Draws({aDraws[0], aDraws[1], aDraws[2], aDraws[3], aDraws[4], aDraws[5],
                         aDraws[6], aDraws[7], aDraws[8], aDraws[9], aDraws[10]});
            // 0.49 lets the disciplined line avoid the flag; 0.51 lets it fly with the foul's
            // kind.
            EXPECT_EQ(Check_For_Penalty(pGame), u > 0.5 ? 1 : 0);
            if (u > 0.5) {
                EXPECT_EQ(pGame->currentPlay.nYard2, foul.nKind);
            }
        }
    }
}

TEST_F(PenaltyTest, TheLinemanAndTheTeamAreCharged) {
    // Holding at the own 8 is enforced as half the distance, 4 yards, and these are the yards
    // charged below.
    Line_Up(PRO_DIVE, FIRST_DOWN, 92, 0);
    // Sums are taken first because season stats carry over from earlier tests in the fixture.
    int nFlags = Line_Stat(STAT_PENALTIES);
    int nYards = Line_Stat(STAT_PENALTY_YARDS);
    // Nine HIGHs then 0.0 at place 9 draw holding; the HIGH after it lets the flag fly.
    Queue_Draws({HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, HIGH});
    ASSERT_EQ(Check_For_Penalty(pGame), 1);
    EXPECT_EQ(Line_Stat(STAT_PENALTIES), nFlags + 1);
    EXPECT_EQ(Line_Stat(STAT_PENALTY_YARDS), nYards + 4);
    // The team totals are per game, so they start from zero and can be checked as absolute values.
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_PENALTIES], 1);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_PENALTY_YARDS], 4);
    EXPECT_EQ(pGame->aanTeamTotals[VISITOR_SIDE][GAME_TOTAL_PENALTIES], 0);
    // The flag names a player, here one of the line whose stats rose.
    EXPECT_NE(pGame->currentPlay.nPlayer1, -1);
}

// A flag is told only when the person watches: its yards and the player it names.
TEST_F(PenaltyTest, AWatchedFlagIsToldWithItsYardsAndPlayer) {
    for (bool bWatched : {false, true}) {
        SCOPED_TRACE(bWatched ? "watched" : "not watched");
        Line_Up(PRO_DIVE, FIRST_DOWN, 92, 0);
        // Emptied so that a line told on an earlier snap cannot pass for this flag's.
        memset(pGame->currentPlay.aabNarration, NARRATION_ENTRY_EMPTY,
               sizeof pGame->currentPlay.aabNarration);
        if (bWatched)
            Watch_Play();
        Queue_Draws({HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, HIGH, 0.0, HIGH});  // holding
        ASSERT_EQ(Check_For_Penalty(pGame), 1);
        EXPECT_EQ(Told_Line(PENALTY_EVENT_FLAG).empty(), !bWatched);
        if (bWatched) {
            // The number told is the signed enforcement, -4 for holding at the own 8.
            EXPECT_EQ(Event_Number(PENALTY_EVENT_FLAG), -4);
            EXPECT_EQ(Event_Player(PENALTY_EVENT_FLAG), pGame->currentPlay.nPlayer1);
        }
    }
}

// A flag that lets the snap go off on a run: the short run is the carrier's carry all the same.
TEST_F(PenaltyTest, TheRunBeforeALateFlagIsTheCarriers) {
    Line_Up(PRO_DIVE, FIRST_DOWN, 20, 0);
    // Spot 1 of the home side carries the dive.
    const int nCarrier = pGame->aabOnField[HOME_SIDE][1];
    const int nCarries = Get_Player_Stat(TEST_HOME, nCarrier, SEASON_CURRENT, OFF_RUSHES);
    // Three HIGHs then 0.0 draw roughness (kind 5), as in the enforcement table.
    Queue_Draws({HIGH, HIGH, HIGH, 0.0});  // roughness
    ASSERT_EQ(Check_For_Penalty(pGame), 1);
    // The rush is credited even though the play's result is the penalty.
    EXPECT_EQ(Get_Player_Stat(TEST_HOME, nCarrier, SEASON_CURRENT, OFF_RUSHES), nCarries + 1);
}

TEST_F(PenaltyTest, NamesByKind) {
    // Sized by PENALTY_NAME_SIZE, and the same size is passed as the bound for the write.
    char st[PENALTY_NAME_SIZE];
    Get_Penalty_Name(15, st, sizeof st);
    EXPECT_STREQ(st, "Unnecessary Roughness");
    Get_Penalty_Name(10, st, sizeof st);
    EXPECT_STREQ(st, "Offensive Pass Interference");
    // Kind 16 is past the named kinds and yields an empty name rather than a stale one.
    Get_Penalty_Name(16, st, sizeof st);
    EXPECT_STREQ(st, "");
}

}  // namespace
