// The clock after a play at the period edges (two-minute warning, quarter and half ends) and the
// timeouts the computer calls.
#include "database/games.h"
#include "engine/engine_internal.h"
#include "engine/game_test_fixture.h"

namespace {

// Fields before nClock are inputs: the clock after the play, its seconds, the home formation and
// the wind angle. From nClock on they are expected results: the clock, whether
// GAME_FLAG_TIMEOUT_STOP is set, the seconds removed from the home side's possession total, and
// the wind angle.
struct CLOCK_EDGE_CASE {
    const char* szName;
    int nClockAfterPlay, nPlaySeconds, nFormation, nWindAngle;
    int nClock, bStopped, nPossessionTaken, nWindAngleAfter;
};

// Each case's nPossessionTaken equals nClockAfterPlay minus nClock. For "2:05 left", the play
// began at 1675 and ended at 1682; the clock is pulled back to the 1680 mark, and the 2 seconds
// past it leave the possession total. Overtime's mark is 4080: 3600 plus 600 minus 120. A play
// starting exactly at 1680 does not stop the clock. The wind turns from 90 to 270 when a pro-set
// play ends the first quarter, but stays 90 when an extra point ends it, and -1 stays -1.
TEST_F(GameTest, ClockStopsAtTheTwoMinuteWarningAndQuarterEnds) {
    const CLOCK_EDGE_CASE kCases[] = {
        {"2:05 left, 7-second play", 1682, 7, FORMATION_PRO_SET, 90, 1680, 1, 2, 90},
        {"fourth quarter warning", 3485, 10, FORMATION_PRO_SET, 90, 3480, 1, 5, 90},
        {"warning in a 10-minute overtime", 4085, 10, FORMATION_PRO_SET, 90, 4080, 1, 5, 90},
        {"ends at exactly 2:00", 1680, 7, FORMATION_PRO_SET, 90, 1680, 1, 0, 90},
        {"starts at exactly 2:00", 1687, 7, FORMATION_PRO_SET, 90, 1687, 0, 0, 90},
        {"already inside two minutes", 1700, 10, FORMATION_PRO_SET, 90, 1700, 0, 0, 90},
        {"end of first quarter", 905, 12, FORMATION_PRO_SET, 90, 900, 1, 5, 270},
        {"end of third quarter indoors", 2710, 30, FORMATION_PRO_SET, -1, 2700, 1, 10, -1},
        {"quarter ends on an extra point", 903, 5, FORMATION_EXTRA_POINT, 90, 900, 1, 3, 90},
        {"inside the quarter", 500, 30, FORMATION_PRO_SET, 90, 500, 0, 0, 90},
    };
    for (const CLOCK_EDGE_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        // Each case starts from a fresh game, so no flag, down or total carries over from the case
        // before.
        Reset_Game();
        Set_Down(SECOND_DOWN);
        pGame->nClock = (int16_t)c.nClockAfterPlay;
        pGame->nPlaySeconds = (int8_t)c.nPlaySeconds;
        pGame->anFormations[HOME_SIDE] = c.nFormation;
        pGame->anInfo[GAME_INFO_WIND_ANGLE] = (int16_t)c.nWindAngle;
        // A baseline of 100 makes the seconds that Update_Game_Clock takes back show as 100 minus
        // the expected count.
        pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_POSSESSION_SECONDS] = 100;
        Update_Game_Clock(pGame);
        EXPECT_EQ(pGame->nClock, c.nClock);
        EXPECT_EQ((pGame->nFlags & GAME_FLAG_TIMEOUT_STOP) != 0, c.bStopped);
        EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_POSSESSION_SECONDS],
                  100 - c.nPossessionTaken);
        EXPECT_EQ(pGame->anInfo[GAME_INFO_WIND_ANGLE], c.nWindAngleAfter);
    }
}

// The play runs from 1785 to 1805, 5 seconds past the half. The clock is set back to 1800, those 5
// seconds leave the possession total (100 to 95), and the next down is a kickoff.
TEST_F(GameTest, APlayPastTheHalfOpensTheSecondHalfWithAKickoff) {
    Set_Down(THIRD_DOWN);
    pGame->nClock = 1805;
    pGame->nPlaySeconds = 20;
    pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_POSSESSION_SECONDS] = 100;
    Update_Game_Clock(pGame);
    EXPECT_EQ(pGame->nClock, 1800);
    EXPECT_EQ(pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_POSSESSION_SECONDS], 95);
    EXPECT_EQ(Down(), KICKOFF);
}

// The last play of a half: fewer than 12 seconds left with the clock stopped, fewer than 40 with
// it running.
TEST_F(GameTest, TheLastPlayOfAHalfBySecondsLeftAndTheClock) {
    // The clocks are read against each half's end. 1788 leaves 12 seconds and 1789 leaves 11
    // against the stopped-clock limit. 1760 leaves 40 and 1761 leaves 39 against the running-clock
    // limit. 3589 and 3561 check the same limits in the second half, and either stop flag counts
    // as stopped.
    const struct {
        int nClock, nStopFlags, bLast;
    } kCases[] = {
        {1788, GAME_FLAG_TIMEOUT_STOP, 0},
        {1789, GAME_FLAG_TIMEOUT_STOP, 1},
        {3589, GAME_FLAG_OTHER_STOP, 1},
        {1760, 0, 0},
        {1761, 0, 1},
        {3561, 0, 1},
    };
    for (const auto& c : kCases) {
        Reset_Game();
        Set_Down(SECOND_DOWN);
        pGame->nClock = (int16_t)c.nClock;
        pGame->nFlags |= c.nStopFlags;
        EXPECT_EQ(Is_Last_Play_Of_Half(pGame), c.bLast) << c.nClock << " " << c.nStopFlags;
    }
}

// The offence kneels inside the last two minutes of the second half when it leads; a play runs
// the period out when its seconds reach the end, but never a try.
TEST_F(GameTest, KneelingLateAndPlaysThatRunThePeriodOut) {
    // 3500 leaves 100 seconds in the game, so a 10-7 lead kneels. A 7-10 deficit does not. 3400
    // leaves 200 seconds, which is outside two minutes. 1750 is in the first half.
    const struct {
        int nClock, nOffenceScore, nDefenceScore, bKneel;
    } kKneels[] = {
        {3500, 10, 7, 1},
        {3500, 7, 10, 0},
        {3400, 10, 7, 0},
        {1750, 10, 7, 0},
    };
    for (const auto& c : kKneels) {
        Reset_Game();
        // Both sides hold three timeouts, so the kneel decision is checked with the defence able
        // to stop the clock.
        pGame->anTimeouts[VISITOR_SIDE] = pGame->anTimeouts[HOME_SIDE] = 3;
        pGame->nClock = (int16_t)c.nClock;
        pGame->anScores[HOME_SIDE] = c.nOffenceScore;
        pGame->anScores[VISITOR_SIDE] = c.nDefenceScore;
        EXPECT_EQ(Is_Kneel_Down_Time(pGame), c.bKneel) << c.nClock << " " << c.nOffenceScore;
    }
    // 895 plus 5 seconds reaches 900 and expires the quarter, while 894 plus 5 stops at 899. A
    // conversion attempt never expires the period, even at 895.
    const struct {
        int nClock, nDown, nPlaySeconds, bExpires;
    } kPeriods[] = {
        {895, SECOND_DOWN, 5, 1},
        {894, SECOND_DOWN, 5, 0},
        {895, CONVERSION_ATTEMPT, 5, 0},
    };
    for (const auto& c : kPeriods) {
        Reset_Game();
        Set_Down(c.nDown);
        pGame->nClock = (int16_t)c.nClock;
        pGame->nPlaySeconds = (int8_t)c.nPlaySeconds;
        EXPECT_EQ(Does_Period_Expire(pGame), c.bExpires) << c.nClock << " " << c.nDown;
    }
}

// The after-values are the timeouts each side holds once Check_For_Timeout returns; bCalled is its
// return.
struct TIMEOUT_CASE {
    const char* szName;
    int nClock, nOffenceScore, nDefenceScore, nFlags;
    int nOffenceTimeoutsAfter, nDefenceTimeoutsAfter, bCalled;
};

// The home team has the ball; both sides start with three timeouts.
TEST_F(GameTest, TimeoutsAtThePeriodEdges) {
    // 1681 leaves 119 seconds in the half and 1679 leaves 121. When the offence leads in the
    // fourth quarter, the visitor (the defence) spends the timeout instead. A tie at 3481 still
    // has the offence call.
    const TIMEOUT_CASE kCases[] = {
        {"trailing offence, 1:59 left in the half", 1681, 0, 7, 0, 2, 3, 1},
        {"trailing offence, 2:01 left in the half", 1679, 0, 7, 0, 3, 3, 0},
        {"leading offence in the fourth: the defence calls", 3481, 7, 0, 0, 3, 2, 1},
        {"a leading offence still calls in the first half", 1750, 7, 0, 0, 2, 3, 1},
        {"clock already stopped", 1750, 0, 7, GAME_FLAG_TIMEOUT_STOP, 3, 3, 0},
        {"level in the fourth, 1:59 left", 3481, 0, 0, 0, 2, 3, 1},
    };
    for (const TIMEOUT_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        Reset_Game();
        pGame->anTimeouts[VISITOR_SIDE] = pGame->anTimeouts[HOME_SIDE] = 3;
        pGame->nClock = (int16_t)c.nClock;
        // The flags are assigned, not OR-ed, so each case holds exactly its own stop flag or none.
        pGame->nFlags = c.nFlags;
        pGame->anScores[HOME_SIDE] = c.nOffenceScore;
        pGame->anScores[VISITOR_SIDE] = c.nDefenceScore;
        EXPECT_EQ(Check_For_Timeout(pGame), c.bCalled);
        EXPECT_EQ(pGame->anTimeouts[HOME_SIDE], c.nOffenceTimeoutsAfter);
        EXPECT_EQ(pGame->anTimeouts[VISITOR_SIDE], c.nDefenceTimeoutsAfter);
    }
    // A called timeout stops the clock before the snap.
    Reset_Game();
    // With 100 seconds left in the half and three home timeouts, Set_Play_Runoff is expected to
    // leave no runoff.
    pGame->anTimeouts[HOME_SIDE] = 3;
    pGame->nClock = 1700;
    Set_Play_Runoff(pGame);
    EXPECT_EQ(pGame->nPlaySeconds, 0);
}

// Out of bounds stops the clock from two minutes left in the second quarter and from five in the
// fourth, counted after the play's seconds so far; elsewhere the clock runs on.
TEST_F(GameTest, OutOfBoundsStopsTheClockLateInTheSecondAndFourthQuarters) {
    // Each case's clock plus its play seconds lands either on the limit or one second outside it.
    // For example, 1674 plus 6 reaches 1680, 120 seconds from the half, and stops the clock; 1673
    // plus 6 reaches 1679 and does not. The fourth quarter uses 300 seconds (3300). 895 and 2695
    // fall in the first and third quarters, where the clock never stops.
    const struct {
        int nClock, nPlaySeconds, bStopped;
    } kCases[] = {
        {1800 - 120, 0, 1}, {1800 - 121, 0, 0}, {1800 - 126, 6, 1},
        {1800 - 127, 6, 0}, {3600 - 300, 0, 1}, {3600 - 301, 0, 0},
        {3600 - 306, 6, 1}, {900 - 5, 0, 0},    {2700 - 5, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nClock << " + " << c.nPlaySeconds);
        Reset_Game();
        pGame->nClock = (int16_t)c.nClock;
        pGame->nPlaySeconds = (int8_t)c.nPlaySeconds;
        Set_Out_Of_Bounds(pGame);
        // Exactly one of the two out-of-bounds flags is set, chosen by Is_Offense_Hurrying.
        EXPECT_EQ(
            pGame->nFlags & (GAME_FLAG_OUT_OF_BOUNDS | GAME_FLAG_OUT_OF_BOUNDS_HURRY),
            Is_Offense_Hurrying(pGame) ? GAME_FLAG_OUT_OF_BOUNDS_HURRY : GAME_FLAG_OUT_OF_BOUNDS);
        EXPECT_EQ((pGame->nFlags & GAME_FLAG_TIMEOUT_STOP) != 0, c.bStopped);
    }
    // At 301 seconds left in the game, the out-of-bounds play does not stop the clock, so a runoff
    // of 14 seconds follows.
    Reset_Game();
    pGame->nClock = 3600 - 301;
    Set_Out_Of_Bounds(pGame);
    Set_Play_Runoff(pGame);
    EXPECT_EQ(pGame->nPlaySeconds, 14);
}

}  // namespace
