// Player value: a season's production in money, the career production score, potential, and
// the predicted season line's modifiers and consistency rules.
#include "common/case_end_check.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "personnel/personnel_internal.h"
#include "personnel/value_test_support.h"
#include "common/uncached_read.h"

#include <math.h>

#include <functional>

// Adds to the value fixture a helper that fills one season kind of a free agent's statistics, so
// each case can be written as a table row.
class PlayerValueTest : public PersonnelValueTest {
protected:
    // A free agent with the given stats of one season kind.
    static int Add_Stat_Player(int nOffset, int nPosition, int nExperience, float fRating,
                               int nSeason, std::initializer_list<std::pair<int, int>> stats) {
        // His age is 22 plus his experience, so every stat player entered the league at 22. The
        // offset from TEST_FREE_AGENT_SLOT gives each case in a table its own slot.
        int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + nOffset, nPosition,
                                    22 + nExperience, nExperience, fRating);
        // Each pair is (stat index, value), written into the season kind nSeason.
        for (const auto& stat : stats)
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, nSeason, stat.first, stat.second);
        return nSlot;
    }
};

// The half-width of the user's rating error is worked out on the first ask and kept until it is
// cleared.
TEST_F(PlayerValueTest, TheScoutingRadiusIsKeptOnceWorkedOut) {
    // Zero means no radius has been worked out yet, so the next Get_Scouting_Radius computes it
    // and keeps it.
    gScoutingRadius = 0;
    gDifficulty = 3;
    int nRadius = Get_Scouting_Radius();
    EXPECT_GT(nRadius, 0);
    gDifficulty = 0;
    // Difficulty drops to 0, yet the kept radius comes back unchanged, because nothing recomputes
    // it until gScoutingRadius is cleared.
    EXPECT_EQ(Get_Scouting_Radius(), nRadius);
    gScoutingRadius = 0;
    EXPECT_LT(Get_Scouting_Radius(), nRadius);  // an easier game errs less

    // (difficulty x 100 - the user's scouting level + 1500) / 4, at least 1: a budget below 500
    // is the level itself, the league's best budget is level 1500.
    gUserTeam = FIXTURE_HUMAN_TEAM;
    gOwnerMode = 1;  // budgets count only in Owner Mode
    // Trace of {1, 301}: 301 is below 500, so the level is 301, and (100 - 301 + 1500) / 4 = 1299
    // / 4 = 324.75, which truncates to 324. For {0, 1000000}, the best budget gives level 1500, so
    // (0 - 1500 + 1500) / 4 = 0, which is raised to the floor of 1.
    const struct { int nDifficulty, nBudget, nRadius; } kCases[] = {{1, 301, 324}, {0, 1000000, 1}};
    for (const auto& c : kCases) {
        gDifficulty = c.nDifficulty;
        Set_Team_Financial_Stat(FIXTURE_HUMAN_TEAM, FIN_SCOUTING_LEVEL, c.nBudget);
        // Each case clears the kept radius so that its difficulty and budget are actually read.
        gScoutingRadius = 0;
        EXPECT_EQ(Get_Scouting_Radius(), c.nRadius) << c.nBudget;
    }
    gOwnerMode = 0;
}

// The reports read the user's team when it is a league team in use or a free-agent or draft-pool
// roster; any other number reads team 0.
TEST_F(PlayerValueTest, TheReportsUserTeamIsOneInUse) {
    // Marking the last fixture team not in use turns it into the league team that falls back to
    // team 0.
    Set_Team_Stat(FIXTURE_TEAM_COUNT - 1, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    const struct {
        int nUserTeam, nReported;
    } kCases[] = {{5, 5},
                  {FREE_AGENT_TEAM, FREE_AGENT_TEAM},
                  {LAST_DRAFT_POOL_TEAM, LAST_DRAFT_POOL_TEAM},
                  {FIXTURE_TEAM_COUNT - 1, 0},
                  {LAST_DRAFT_POOL_TEAM + 1, 0},
                  {NO_TEAM, 0}};
    // Team numbers past LAST_DRAFT_POOL_TEAM, and NO_TEAM, also fall back to 0, while the
    // free-agent and draft-pool rosters pass through as they are.
    for (const auto& c : kCases) {
        gUserTeam = c.nUserTeam;
        EXPECT_EQ(Get_Report_User_Team(), c.nReported) << c.nUserTeam;
    }
    // The user team is put back to the fixture's human team once the cases are done.
    gUserTeam = FIXTURE_HUMAN_TEAM;
}

// ---- a season's production ---------------------------------------------------------------------

TEST_F(PlayerValueTest, SeasonProductionInThousands) {
    // Each row gives stat indices and values for one season kind and the expected value in
    // thousands. The backup rows show that the third is rounded to nearest: 250 / 3 = 83.3 gives
    // 83, 350 / 3 = 116.7 gives 117, and 275 / 3 = 91.7 gives 92.
    struct {
        const char* szWhat;
        int nPosition;
        float fRating;
        int nSeason;
        std::initializer_list<std::pair<int, int>> stats;
        int nExpected;
    } kCases[] = {
        // 2,525,000: above 1,500,000 counts in full less 1,000,000.
        {"tackle", POS_DT, 60, SEASON_PREVIOUS, {{7, 1}, {2, 40}, {3, 20}, {4, 5}, {6, 2}}, 1525},
        {"linebacker",
         POS_LB,
         60,
         SEASON_PREVIOUS,
         {{7, 1}, {2, 40}, {3, 20}, {4, 5}, {6, 2}},
         1100},
        {"backup linebacker", POS_LB, 60, SEASON_PREVIOUS, {{2, 10}}, 83},  // a third below it
        {"a third rounded", POS_LB, 60, SEASON_PREVIOUS, {{2, 10}, {4, 1}}, 117},  // 350 / 3
        {"half an assist", POS_LB, 60, SEASON_PREVIOUS, {{2, 10}, {3, 1}}, 92},    // 275 / 3
        {"punter", POS_P, 60, SEASON_PREVIOUS, {{2, 60}, {3, 2700}}, 150},
        {"kicker",
         POS_K,
         60,
         SEASON_PREVIOUS,
         {{10, 10}, {11, 10}, {12, 10}, {13, 9}, {14, 10}, {15, 8}, {16, 5}, {17, 3}},
         135},
        {"guard predicted", POS_G, 80, SEASON_PREDICTED, {{0, 8}, {1, 8}}, 1363},  // 2362.5
        {"guard half a season", POS_G, 80, SEASON_PREVIOUS, {{0, 8}, {1, 8}}, 529},
        {"guard with a fraction of discipline",
         POS_G,
         80.4f,
         SEASON_PREDICTED,
         {},
         1391},  // r 802.4
        {"weak guard", POS_G, 40, SEASON_PREVIOUS, {{0, 16}, {1, 16}}, 0},
        {"receiver of 2 yards", POS_WR, 50, SEASON_PREVIOUS, {{11, 2}}, 2},  // 4400 + 500 x 1
        {"running back",
         POS_RB,
         50,
         SEASON_PREVIOUS,
         {{8, 1200}, {9, 10}, {10, 40}, {11, 300}, {12, 2}},
         2420},
        {"blocking fullback",
         POS_FB,
         80,
         SEASON_PREVIOUS,
         {{8, 1200}, {9, 10}, {10, 40}, {11, 300}, {12, 2}},
         2880},
    };
    // Every case uses 4 years of experience and a new slot, so no case overwrites an earlier
    // case's player.
    int nOffset = 0;
    for (const auto& c : kCases) {
        int nSlot = Add_Stat_Player(nOffset++, c.nPosition, 4, c.fRating, c.nSeason, c.stats);
        EXPECT_EQ(Get_Player_Stat_Value(FREE_AGENT_TEAM, nSlot, c.nSeason), c.nExpected)
            << c.szWhat;
    }
}

// The worked rows show truncation: the back's 4560 / 600 = 7.6 scores 7, and the linebacker's
// 27,125 x 1.65 = 44,756 / 920 = 48.6 scores 48. The same lines with longer careers (15 and 14
// years) score lower, at 6 and 44.
TEST_F(PlayerValueTest, CareerProductionScoreByPositionGroup) {
    struct {
        const char* szWhat;
        int nPosition, nExperience;
        std::initializer_list<std::pair<int, int>> stats;
        int nExpected;
    } kCases[] = {
        // 1000 x 2.2 + 500 x 3 + 60 x 10 + 100 x 2 + 60 x 1 = 4560, / 600.
        {"back", POS_RB, 5, {{8, 1000}, {11, 500}, {9, 10}, {12, 2}, {16, 1}}, 7},
        {"long career", POS_RB, 15, {{8, 1000}, {11, 500}, {9, 10}, {12, 2}, {16, 1}}, 6},
        {"tight end", POS_TE, 5, {{8, 1000}, {11, 500}, {9, 10}, {12, 2}, {16, 1}}, 9},
        // Career value 27,125 thousands x 165 %, / 920.
        {"linebacker", POS_LB, 10, {{7, 10}, {2, 800}, {3, 300}, {4, 20}, {6, 5}}, 48},
        {"old linebacker", POS_LB, 14, {{7, 10}, {2, 800}, {3, 300}, {4, 20}, {6, 5}}, 44},
        {"kicker",
         POS_K,
         8,
         {{10, 100}, {11, 100}, {12, 100}, {13, 90}, {14, 100}, {15, 80}, {16, 50}, {17, 30}},
         21},
        // m = 13,300 x (700 + 400 - 100) / 1000; o = m - 2800 - 250.
        {"guard", POS_G, 7, {{0, 100}, {1, 90}, {7, 100}, {8, 400}, {4, 10}}, 25},
        {"centre", POS_C, 7, {{0, 100}, {1, 90}, {7, 100}, {8, 400}, {4, 10}}, 28},
    };
    int nOffset = 0;
    for (const auto& c : kCases) {
        int nSlot =
            Add_Stat_Player(nOffset++, c.nPosition, c.nExperience, 60.0f, SEASON_CAREER, c.stats);
        EXPECT_EQ(Get_Player_Production_Score(FREE_AGENT_TEAM, nSlot), c.nExpected) << c.szWhat;
    }
    // Three seasons into the league the line score counts the centre's seven years less three:
    // m = 13,300 x (400 + 400 - 100) / 700; o = m - 1600 - 250.
    gSeasonNumber = 3;
    // Slot + 7 holds the centre, the eighth row. With gSeasonNumber at 3 his line's m stays 13,300
    // x 700 / 700 = 13,300 and o = 13,300 - 1850 = 11,450, so his score rises from 28 to 31.
    EXPECT_EQ(Get_Player_Production_Score(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + 7), 31);
    Set_Player_Byte_Stat(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, BYTE_RINGS, 2);
    // The back scored 7, and two rings add 6 to that.
    EXPECT_EQ(Get_Player_Production_With_Honours(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT), 7 + 6);
    // The back's line sets no stat 0 and has no career games. The guard at slot + 6 sets stat 0 to
    // 100 and has them.
    EXPECT_FALSE(Has_Career_Games(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT));
    EXPECT_TRUE(Has_Career_Games(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + 6));
}

// ---- potential ---------------------------------------------------------------------------------

TEST_F(PlayerValueTest, PotentialProjectsGrowthWithoutChangingTheRatingsOrDrawing) {
    int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_WR, 21, 0, 60.0f);
    // Punt Accuracy is set to a fraction on a receiver, and it must survive the potential
    // calculation unchanged.
    Set_Player_Rating(FREE_AGENT_TEAM, nSlot, 17.5f, RATING_PUNT_ACCURACY);  // kept as stored
    float fOverall = Get_Player_Overall_Rating(FREE_AGENT_TEAM, nSlot);
    PLAYER before;
    Copy_Player_To_Memory(FREE_AGENT_TEAM, nSlot, &before);

    // The number drawn right after the potential is checked against the first number of a fresh
    // FIXED_RANDOM_SEED sequence. They match only if the calculation drew nothing from the
    // generator.
    float fPotential = Get_Player_Potential(FREE_AGENT_TEAM, nSlot);
    uint32_t uNext = Random_Number();

    EXPECT_GT(fPotential, truncf(fOverall));
    EXPECT_EQ(fPotential, truncf(fPotential));
    PLAYER after;
    Copy_Player_To_Memory(FREE_AGENT_TEAM, nSlot, &after);
    // The potential projects growth on its own figures, so the stored ratings must be
    // byte-for-byte what they were before.
    EXPECT_EQ(memcmp(before.afRatings, after.afRatings, sizeof before.afRatings), 0);
    Seed_Random(FIXED_RANDOM_SEED);
    EXPECT_EQ(uNext, Random_Number());

    // Past the start of his prime the potential is his overall.
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_PRIME_START, 21);
    EXPECT_EQ(Get_Player_Potential(FREE_AGENT_TEAM, nSlot), truncf(fOverall));
    // Slot + 1 holds no player here, and the potential there is 0.
    EXPECT_EQ(Get_Player_Potential(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + 1), 0.0f);
}

// ---- worth -------------------------------------------------------------------------------------

// A worth is kept against the player's version or record: each change it reads renews it (last
// season's statistics among them), it follows its player to another slot, and a write behind the
// door is answered as kept and named stale.
TEST_F(PlayerValueTest, KeptWorthFollowsEveryChangeItReads) {
    // The receiver under test has 900 yards last season. nOther is a second receiver, 30 years
    // old, whom the swaps exchange him with.
    const int nSlot =
        Add_Stat_Player(0, POS_WR, 3, 70.0f, SEASON_PREVIOUS, {{OFF_RECEIVING_YARDS, 900}});
    const int nOther =
        Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + 1, POS_WR, 30, 8, 60.0f);
    // fresh computes the worth with the caches bypassed, giving the reference value that each kept
    // worth must equal.
    auto fresh = [](int nAt) {
        return Read_Uncached([=] { return Get_Player_Worth(FREE_AGENT_TEAM, nAt); });
    };
    struct {
        const char* szChange;
        std::function<void()> change;
        bool bMoves;
    } changes[] = {
        {"a rating", [=] { Set_Player_Rating(FREE_AGENT_TEAM, nSlot, 80.0f, RATING_RECEIVING); },
         true},
        {"last season's statistics",
         [=] {
             Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, OFF_RECEIVING_YARDS, 1600);
         },
         true},
        {"his experience",
         [=] { Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_EXPERIENCE, 0); }, true},
        {"this season's statistics",
         [=] { Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_CURRENT, OFF_RECEIVING_YARDS, 300); },
         false},
        {"a swap of slots", [=] { Swap_Players(FREE_AGENT_TEAM, nSlot, FREE_AGENT_TEAM, nOther); },
         true},
        {"the swap undone", [=] { Swap_Players(FREE_AGENT_TEAM, nSlot, FREE_AGENT_TEAM, nOther); },
         true},
    };
    for (const auto& c : changes) {
        int nBefore = Get_Player_Worth(FREE_AGENT_TEAM, nSlot);
        // Reading nOther's worth first puts it in the kept table too, so the swap checks that both
        // kept entries follow their players.
        Get_Player_Worth(FREE_AGENT_TEAM, nOther);
        c.change();
        int nAfter = Get_Player_Worth(FREE_AGENT_TEAM, nSlot);
        EXPECT_EQ(nAfter, fresh(nSlot)) << c.szChange;
        EXPECT_EQ(Get_Player_Worth(FREE_AGENT_TEAM, nOther), fresh(nOther)) << c.szChange;
        // Only this season's statistics leave the worth unmoved. Swapping back also moves it,
        // because each swap changes which player sits in nSlot.
        EXPECT_EQ(nAfter != nBefore, c.bMoves) << c.szChange;
        EXPECT_EQ(Are_Kept_Worths_Current(), 1) << c.szChange;
    }
    int nKept = Get_Player_Worth(FREE_AGENT_TEAM, nSlot);
    Skip_Kept_Tables_Check_At_Case_End();  // left stale on purpose
    // This write bypasses the change notice, so the kept worth is not renewed, and the consistency
    // check is told to skip it.
    Test_Unnoted_Player_Record(FREE_AGENT_TEAM, nSlot)
        ->aanSeasonStats[SEASON_PREVIOUS][OFF_RECEIVING_YARDS] = 300;
    EXPECT_EQ(Get_Player_Worth(FREE_AGENT_TEAM, nSlot), nKept);
    EXPECT_EQ(Are_Kept_Worths_Current(), 0);
    EXPECT_NE(fresh(nSlot), nKept);  // the caches off answer nothing kept
}

// ---- modifiers of the predicted line -----------------------------------------------------------

TEST_F(PlayerValueTest, ModifierMovesAStatByItsShareOfTheFullSeason) {
    struct {
        const char* szWhat;
        int nPosition, nStat, nCurrent, nModifier, nEffect, nExpected;
    } kCases[] = {
        {"rush yards +10 %", POS_RB, 8, 1000, 100, 2, 1144},     // + 1440 x 10 %
        {"more than half lost", POS_RB, 8, 1000, -600, 2, 400},  // x (1000 - 600) / 1000
        {"2 is below half of 5", POS_RB, 9, 5, -300, 2, 4},      // 5 x 700 / 1000, rounded
        {"fraction above half", POS_RB, 9, 5, 55, 2, 6},         // + 0.55 rounds up
        {"fraction below half", POS_RB, 9, 5, 45, 2, 5},
        {"quarterback row", POS_QB, 4, 10, 100, 3, 8},  // 8 x -200 % x 10 %
        {"games untouched by kind 3", POS_RB, 0, 16, 500, 3, 16},
        {"no effect kind below the table", POS_RB, 8, 1000, 100, -1, 1000},
        {"no effect kind past the table", POS_RB, 8, 1000, 100, PREDICTED_EFFECT_KINDS, 1000},
    };
    // Each case re-adds the player in the same slot so the stat starts from the case's value. The
    // last argument 0 keeps the rounding free of random draws, unlike the random-rounding test,
    // which passes 1.
    for (const auto& c : kCases) {
        int nSlot =
            Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, c.nPosition, 25, 3, 60.0f);
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, c.nStat, c.nCurrent);
        Modify_Predicted_Player_Stats(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, c.nStat,
                                      c.nModifier, c.nEffect, 0);
        EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, c.nStat), c.nExpected) << c.szWhat;
    }

    // An oversized modifier is logged and applied all the same.
    Test_Clear_Debug_Output();
    Set_Player_Stat(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, SEASON_PREDICTED, 8, 100);
    // A modifier of 960 is past the limit that triggers the log, yet the running back's
    // full-season share is still applied: 1440 x 96 % = 1382.4, which becomes 1382 and is added to
    // the 100 stored.
    Modify_Predicted_Player_Stats(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, SEASON_PREDICTED, 8, 960,
                                  2, 0);
    EXPECT_NE(Test_Get_Debug_Output().find(
                  "Modifier too large in Modify_Predicted_Player_Stats(36,6,3,8,960)"),
              std::string::npos);
    EXPECT_EQ(Predicted(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, 8), 100 + 1382);  // RB: 1440 x 96 %
}

// A random rounding compares the fraction with a draw of 0..999: here the fraction of a running
// back's rushing touchdowns is ten times the modifier per mille, set just at and just above the draw.
TEST_F(PlayerValueTest, RandomRoundingComparesTheFractionWithADrawBelowAThousand) {
    int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_RB, 25, 3, 60.0f);
    // Each seed's first draw of 0..999 becomes the threshold, for example 437. The modifiers tried
    // are then 43 and 44: 430 is not above 437 and stays at 5, while 440 is above it and rounds up
    // to 6.
    for (uint32_t uSeed = 1; uSeed <= 300; uSeed++) {
        Seed_Random(uSeed);
        int nThreshold = Draw_Random(1000);
        for (int nModifier : {nThreshold / 10, nThreshold / 10 + 1}) {
            // Modifiers of 1 to 99 keep the fraction below one whole touchdown, so only the
            // rounding decides between 5 and 6.
            if (nModifier < 1 || nModifier > 99)
                continue;
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, OFF_RUSHING_TOUCHDOWNS, 5);
            // Reseeding makes Modify_Predicted_Player_Stats see the same first draw that gave the
            // threshold.
            Seed_Random(uSeed);
            Modify_Predicted_Player_Stats(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED,
                                          OFF_RUSHING_TOUCHDOWNS, nModifier, 2, 1);
            EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, OFF_RUSHING_TOUCHDOWNS),
                      10 * nModifier > nThreshold ? 6 : 5)
                << "seed " << uSeed << ", modifier " << nModifier;
        }
    }
}

TEST_F(PlayerValueTest, ZeroModifierLeavesTheLineAndTheGeneratorAlone) {
    int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_WR, 25, 3, 60.0f);
    // A base line of 1000 gives every stat a value that a nonzero modifier would move.
    Add_Base_Predicted_Line(FREE_AGENT_TEAM, nSlot, 1000);
    PLAYER before;
    Copy_Player_To_Memory(FREE_AGENT_TEAM, nSlot, &before);
    Modify_Predicted_Line_Random(FREE_AGENT_TEAM, nSlot, 0, 2);
    Modify_And_Fix_Predicted_Line(FREE_AGENT_TEAM, nSlot, 0, 2);
    PLAYER after;
    Copy_Player_To_Memory(FREE_AGENT_TEAM, nSlot, &after);
    // The whole record, not just the line, must be unchanged by a zero modifier.
    EXPECT_EQ(memcmp(&before, &after, sizeof before), 0);
    uint32_t uNext = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    EXPECT_EQ(uNext, Random_Number());

    // A random line draws once per stat.
    Seed_Random(FIXED_RANDOM_SEED);
    Modify_Predicted_Line_Random(FREE_AGENT_TEAM, nSlot, 100, 2);
    uNext = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    // A random line of modifier 100 must have taken exactly SEASON_STAT_STORED draws, one for each
    // stored stat, so the next number matches the one that follows them.
    for (int n = 0; n < SEASON_STAT_STORED; n++)
        Random_Number();
    EXPECT_EQ(uNext, Random_Number());
}

// The card's forty-yard time: a stored time from 3.90 to 7.00 stands; any other is worked out
// again from his speed, 5.88 less 0.0166 a point, and stored in hundredths.
TEST_F(PlayerValueTest, AnImplausibleFortyTimeIsWorkedOutFromSpeed) {
    // Traces of the speed rule with the result truncated to hundredths: speed 70 gives 5.88 -
    // 1.162 = 4.718, stored as 471, and speed 90 gives 5.88 - 1.494 = 4.386, stored as 438. The
    // edge rows show that 390 and 700 stand while 389, 701 and 0 are worked out again.
    const struct {
        int nStored;
        float fSpeed;
        int nExpected;
    } kCases[] = {{450, 70.0f, 450}, {390, 70.0f, 390}, {700, 70.0f, 700},
                  {389, 70.0f, 471}, {701, 70.0f, 471}, {0, 90.0f, 438}};
    for (const auto& c : kCases) {
        int nSlot = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_WR, 25, 3, 60.0f);
        Set_Player_Rating(FREE_AGENT_TEAM, nSlot, c.fSpeed, RATING_SPEED);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_FORTY_TIME, c.nStored);
        EXPECT_NEAR(Get_Forty_Time(FREE_AGENT_TEAM, nSlot), c.nExpected / 100.0f, 0.01f)
            << c.nStored;
        // A worked-out time replaces the stored one, so the next read finds a time in range.
        EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_FORTY_TIME), c.nExpected)
            << c.nStored;
    }
}

// ---- consistency of the predicted line ---------------------------------------------------------

TEST_F(PlayerValueTest, FixKeepsThePredictedLineConsistent) {
    // Each row lists the stats set and the stats expected after the fix. The passer rows keep
    // yards per catch between 8 and 15, for example 300 x 15 = 4500 and 300 x 8 = 2400. The
    // minimum averages work the same way: 40 punts x 35.0 = 1400, and 40 kicks x 30.0 = 1200.
    struct {
        const char* szWhat;
        int nPosition;
        std::initializer_list<std::pair<int, int>> stats;
        std::initializer_list<std::pair<int, int>> expected;
    } kCases[] = {
        {"passer above 15 yards a catch", POS_QB, {{3, 300}, {5, 5000}}, {{5, 4500}}},
        {"passer below 8 yards a catch", POS_QB, {{3, 300}, {5, 2000}}, {{5, 2400}}},
        {"passer in range", POS_QB, {{3, 300}, {5, 3000}, {7, 5}}, {{5, 3000}, {7, 15}}},
        {"kicker with many kickoffs", POS_K, {{2, 100}, {3, 6000}}, {{2, 80}}},
        {"kicker with few kickoffs", POS_K, {{2, 10}, {3, 600}}, {{2, 30}}},
        {"longest field goal within 40 yards of the tries", POS_K, {{2, 50}, {18, 99}}, {{18, 67}}},
        {"punter's average at most punts / 2 + 40.0",
         POS_P,
         {{2, 70}, {3, 3150}},
         {{2, 70}, {3, 3045}}},
        {"punter's average at least 35.0", POS_P, {{2, 40}, {3, 1000}}, {{2, 40}, {3, 1400}}},
        {"kicker's average at least 30.0",
         POS_K,
         {{2, 40}, {3, 800}, {STAT_FIELD_GOALS_TRIED, 25}},
         {{2, 40}, {3, 1200}}},
        {"back with too few carries",
         POS_RB,
         {{7, 100}, {8, 1000}, {10, 20}, {11, 200}},
         {{7, 167}, {8, 1000}}},
        {"rusher capped", POS_WR, {{7, 100}, {8, 2000}, {10, 20}, {11, 200}}, {{8, 1750}}},
        {"tight end with few catches",
         POS_TE,
         {{10, 10}, {11, 100}, {6, 50}, {5, 10}},
         {{10, 13}, {11, 130}, {6, 65}, {5, 8}}},
        {"returns need a return", POS_CB, {{15, 100}, {18, 40}}, {{14, 1}, {17, 1}}},
        {"lineman floors",
         POS_T,
         {{5, 5}, {6, 90}, {7, 100}, {8, 100}},
         {{5, 20}, {6, 90}, {8, 300}}},
    };
    for (const auto& c : kCases) {
        int nSlot =
            Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, c.nPosition, 25, 3, 60.0f);
        for (const auto& stat : c.stats)
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, stat.first, stat.second);
        // The fix works on the predicted line only, and the rows check just the stats they name.
        Fix_Predicted_Stat_Line(FREE_AGENT_TEAM, nSlot);
        for (const auto& stat : c.expected)
            EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, stat.first), stat.second)
                << c.szWhat << ", stat " << stat.first;
    }
}

// A receiver's yards after the catch stay within his group's bounds a catch: a back 7.0 to 11.0,
// a fullback 5.0 to 10.0, a tight end 2.8 to 7.0 and a wide receiver 2.8 to 6.8.
TEST_F(PlayerValueTest, YardsAfterTheCatchStayWithinTheGroupsBounds) {
    const struct {
        int nPosition, nLow, nHigh;  // of 20 catches
    } kCases[] = {{POS_RB, 140, 220}, {POS_FB, 100, 200}, {POS_TE, 56, 140}, {POS_WR, 56, 136}};
    for (const auto& c : kCases) {
        for (int nYards : {0, 1000}) {
            // Offset 0 each time, so every position and yardage reuses the same free-agent slot
            // with a freshly set line.
            int nSlot = Add_Stat_Player(0, c.nPosition, 3, 60.0f, SEASON_PREDICTED,
                                        {{OFF_RECEPTIONS, 20},
                                         {OFF_RECEIVING_YARDS, 200},
                                         {OFF_FIRST_DOWNS, 12},
                                         {OFF_YARDS_AFTER_CATCH, nYards}});
            Fix_Predicted_Stat_Line(FREE_AGENT_TEAM, nSlot);
            // Zero yards after the catch is raised to the low bound, and 1000 is cut to the high
            // bound.
            EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, OFF_YARDS_AFTER_CATCH),
                      nYards == 0 ? c.nLow : c.nHigh)
                << c.nPosition << ", " << nYards << " yards";
            // Bringing the yards after the catch into bounds leaves the receiving yards at 200.
            EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, OFF_RECEIVING_YARDS), 200);
        }
    }
}
