// Projections: the era-scaled table, completing predicted lines, the lineman, punt and field-goal
// numbers derived from other numbers, and the record book's order.
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel_internal.h"
#include "personnel/value_test_support.h"
#include "common/value_digest.h"

#include <stdlib.h>

#include <string>

// Each test writes a player into the free-agent team's test slots, or uses team 3 of the fixture
// league, then checks what the projection functions leave in the player's seasons.
class ProjectionsTest : public PersonnelValueTest {
protected:
    // The fifth argument is 0 here, where the derived-number test passes 5. Callers keep the
    // returned slot rather than assuming TEST_FREE_AGENT_SLOT, since the loops below call this
    // once per case.
    int Add_Rookie(int nPosition, int nAge) {
        return Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, nPosition, nAge, 0, 60.0f);
    }
};

// Only entries with a nonzero nHistoricalStat follow the era: their base is multiplied by the
// ratio of that stat's historical average in the season year to its 2021 average. Every other
// entry reads the same in any year.
TEST_F(ProjectionsTest, TableFollowsTheEraForPassingKickingAndPunting) {
    struct {
        int nPosition, nStat, nBase, nHistoricalStat;  // 0: not scaled
    } kCases[] = {
        {POS_QB, 3, 230, 101}, {POS_QB, 6, 15, 105}, {POS_QB, 7, 20, 107},  {POS_QB, 2, 450, 0},
        {POS_K, 11, 11, 123},  {POS_K, 18, 51, 0},   {POS_P, 3, 1075, 115}, {POS_RB, 8, 100, 0},
    };
    // 2021 runs first, so each base value is checked unscaled before 1990 exercises the scaling.
    for (int nYear : {2021, 1990}) {
        Set_Season_Year(nYear);
        for (const auto& c : kCases) {
            int nExpected = c.nBase;
            // In 2021 the ratio is 1, so the expected value is nBase. Mul_Div(base, average(year),
            // average(2021)) gives the scaled value.
            if (c.nHistoricalStat != 0 && nYear != 2021)
                nExpected = Mul_Div(c.nBase, Get_Historical_Average_Stat(c.nHistoricalStat, nYear),
                                    Get_Historical_Average_Stat(c.nHistoricalStat, 2021));
            EXPECT_EQ(Get_Projection_Parameter(c.nPosition, c.nStat), nExpected)
                << "position " << c.nPosition << " stat " << c.nStat << " in " << nYear;
        }
    }
    // If the two averages were equal, the 1990 pass would expect the unscaled values and prove
    // nothing about scaling.
    ASSERT_NE(Get_Historical_Average_Stat(101, 1990), Get_Historical_Average_Stat(101, 2021));
    // A position index of POSITION_COUNT is out of range and reads 0.
    EXPECT_EQ(Get_Projection_Parameter(POSITION_COUNT, 0), 0);

    // The whole table, as the base year reads it.
    Set_Season_Year(2021);
    // The digest pins every entry of the table at once. On a mismatch the message prints the new
    // value to compare.
    ValueDigest digest;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
            digest.Add(Get_Projection_Parameter(nPosition, nStat));
    EXPECT_EQ(digest.Value(), 0x88af31aee120b27dULL)
        << "new value 0x" << std::hex << digest.Value();
}

// The typical full-season line of every position, pinned.
TEST_F(ProjectionsTest, BasePredictedLinesArePinned) {
    // The loops stop below POSITION_COUNT and SEASON_STAT_STORED, which are therefore the first
    // out-of-range indexes checked below.
    ValueDigest digest;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        for (int nStat = 0; nStat < SEASON_STAT_STORED; nStat++)
            digest.Add(Get_Base_Predicted_Stat(nPosition, nStat));
    EXPECT_EQ(digest.Value(), 0xd08a916828a05716ULL)
        << "new value 0x" << std::hex << digest.Value();
    // One explicit value makes a digest mismatch easier to place.
    EXPECT_EQ(Get_Base_Predicted_Stat(POS_QB, 5), 3800);
    EXPECT_EQ(Get_Base_Predicted_Stat(POSITION_COUNT, 5), 0);
    EXPECT_EQ(Get_Base_Predicted_Stat(POS_QB, SEASON_STAT_STORED), 0);
}

// A kicker's stat 18 (longest field goal) and a tackle's stats 5 and 6 (blocking figures, per the
// tests below) are derived numbers. Adding the projection parameters and scaling at 1000 must
// leave them as written.
TEST_F(ProjectionsTest, DerivedNumbersAreNeverWrittenByTheTable) {
    int nKicker = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT, POS_K, 28, 5, 60.0f);
    int nTackle = Add_Test_Player(FREE_AGENT_TEAM, TEST_FREE_AGENT_SLOT + 1, POS_T, 28, 5, 60.0f);
    Set_Player_Stat(FREE_AGENT_TEAM, nKicker, SEASON_PREDICTED, 18, 44);
    Set_Player_Stat(FREE_AGENT_TEAM, nTackle, SEASON_PREDICTED, 5, 70);
    Set_Player_Stat(FREE_AGENT_TEAM, nTackle, SEASON_PREDICTED, 6, 71);
    Add_Projection_Parameters(FREE_AGENT_TEAM, nKicker, 1000);
    Add_Projection_Parameters(FREE_AGENT_TEAM, nTackle, 1000);
    Scale_Predicted_Stats(FREE_AGENT_TEAM, nKicker, 1000);
    Scale_Predicted_Stats(FREE_AGENT_TEAM, nTackle, 1000);
    EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nKicker, 18), 44);
    EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nKicker, 8), 0);  // cleared by the 1000 scale
    EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nTackle, 5), 70);
    EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nTackle, 6), 71);
    // A punter's stat 5 is his longest punt, as the punt test reads it, so it is not a projected
    // stat. A quarterback's stat 5 is.
    EXPECT_FALSE(Is_Projected_Stat(POS_P, 5));
    EXPECT_TRUE(Is_Projected_Stat(POS_QB, 5));
}

// Each case makes a fresh 24-year-old linebacker, sets his career games and partial predicted
// line, and completes it.
TEST_F(ProjectionsTest, CompletingLines) {
    struct {
        const char* szWhat;
        // Career stat 0 holds games played. A value of 0 means no playing time.
        int nCareerGames;
        // Pairs of stat index and value, written to the predicted season before completing.
        std::initializer_list<std::pair<int, int>> stats;
        // Pairs of stat index and the value expected after completing.
        std::initializer_list<std::pair<int, int>> expected;
    } kCases[] = {
        // No playing time in a league starting in 2021: halved, half the table, then 75 per mille.
        {"rookie", 0, {{2, 40}}, {{0, 8}, {1, 5}, {2, 26}, {3, 2}, {6, 1}}},
        // Half a season: 680 per mille of the table, brought to a full season, then capped.
        {"part-timer", 50, {{0, 8}, {1, 8}, {2, 40}}, {{0, 17}, {1, 12}, {2, 42}}},
        // A single start is playing time.
        {"one start", 50, {{1, 1}, {2, 40}}, {{0, 15}, {1, 9}, {2, 51}}},
        // More starts than a season has: the whole line shrinks by the share beyond 17.
        {"too many starts", 50, {{0, 30}, {1, 30}, {2, 90}}, {{0, 17}, {1, 17}, {2, 49}}},
    };
    // A fresh slot per case keeps one case's stats out of the next.
    for (const auto& c : kCases) {
        int nSlot = Add_Rookie(POS_LB, 24);
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_CAREER, 0, c.nCareerGames);
        for (const auto& stat : c.stats)
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, stat.first, stat.second);
        Complete_Player_Predicted_Stats(FREE_AGENT_TEAM, nSlot, 25);
        for (const auto& stat : c.expected)
            EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, stat.first), stat.second)
                << c.szWhat << ", stat " << stat.first;
    }
}

// A receiver's predicted yards after the catch stay within his position's bounds per catch:
// RB 7.0..11.0, FB 5.0..10.0, TE 2.8..7.0, WR 2.8..6.8 (here 20 catches).
TEST_F(ProjectionsTest, YardsAfterTheCatchStayWithinThePositionsBounds) {
    // Each bound is 20 catches times the per-catch limit: TE low 20 x 2.8 = 56, RB high 20 x 11.0
    // = 220.
    const struct {
        int nPosition, nLow, nHigh;
    } kCases[] = {{POS_RB, 140, 220}, {POS_FB, 100, 200}, {POS_TE, 56, 140}, {POS_WR, 56, 136}};
    for (const auto& c : kCases) {
        // 0 and 10000 yards lie beyond both ends, so the result must be clamped to exactly the low
        // and then the high bound.
        for (int nYards : {0, 10000}) {
            int nSlot = Add_Rookie(c.nPosition, 27);
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, OFF_RECEPTIONS, 20);
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, OFF_YARDS_AFTER_CATCH,
                            nYards);
            Fix_Predicted_Stat_Line(FREE_AGENT_TEAM, nSlot);
            EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, OFF_YARDS_AFTER_CATCH),
                      nYards == 0 ? c.nLow : c.nHigh)
                << "position " << c.nPosition << ", " << nYards;
        }
    }
}

// A drafted rookie's line grows by 130 less his overall pick in round 1, 100 less 10 a round
// later (kickers and punters two rounds earlier), through the effect table's draft column.
TEST_F(ProjectionsTest, DraftSlotRaisesARookiesLine) {
    // nWeight is passed on to the adjustment; 500 against 1000 halves the boost, turning 125 into
    // 63 in the second case.
    struct {
        int nPosition, nRound, nOverallPick, nWeight, nStat, nExpected;
    } kCases[] = {
        {POS_LB, 1, 5, 1000, 2, 19},   // 125 x 150 %: 100 x 0.188 = 18.8
        {POS_LB, 1, 5, 500, 2, 9},     // 63 x 150 %: 100 x 0.095
        {POS_LB, 3, 70, 1000, 2, 10},  // 70 x 150 %: 100 x 0.105, the half stays down
        {POS_P, 2, 40, 1000, 3, 101},  // as round 1: 90 x 50 %: 2250 x 0.045
        {POS_P, 5, 140, 1000, 3, 79},  // as round 3: 70 x 50 %: 2250 x 0.035 = 78.75
        {POS_LB, 0, 0, 1000, 2, 0},    // undrafted
    };
    for (const auto& c : kCases) {
        int nSlot = Add_Rookie(c.nPosition, 22);
        // Rounds hold 32 picks. Overall pick 70 gives (69 % 32) + 1 = 6, the sixth pick of round
        // 3. An undrafted player gets 0.
        int nPickInRound = c.nRound == 0 ? 0 : (c.nOverallPick - 1) % 32 + 1;
        // The draft vital packs round x 100000 + pick in round x 1000 + overall pick. For example,
        // round 3, pick 6, overall 70 packs to 306070, and undrafted packs to 0.
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, nSlot, VITAL_DRAFT_PICK,
                              c.nRound * 100000 + nPickInRound * 1000 + c.nOverallPick);
        Adjust_Predicted_Stats_For_Draft_Slot(FREE_AGENT_TEAM, nSlot, c.nWeight);
        EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, c.nStat), c.nExpected)
            << "position " << c.nPosition << " round " << c.nRound;
    }
}

// At 47 the completion logs a warning naming the player and his age, and the season caps are not
// applied.
TEST_F(ProjectionsTest, VeryOldPlayerIsLoggedAndLeftUnfixed) {
    int nSlot = Add_Rookie(POS_QB, 47);
    Set_Player_First_Name(FREE_AGENT_TEAM, nSlot, "Walter");
    Set_Player_Last_Name(FREE_AGENT_TEAM, nSlot, "Grey");
    Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, 0, 20);
    Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, 1, 17);
    // Clearing first means the search below can only match output of this one call.
    Test_Clear_Debug_Output();
    Complete_Player_Predicted_Stats(FREE_AGENT_TEAM, nSlot, 25);
    EXPECT_NE(Test_Get_Debug_Output().find(
                  "Warning: Walter Grey is 47 years old in Complete_Player_Predicted_Stats()"),
              std::string::npos);
    EXPECT_GT(Predicted(FREE_AGENT_TEAM, nSlot, 0), 17);  // the caps were skipped
}

// Derive_Predicted_Line_Stats sets stats 5 and 6 (run and pass blocking, by the guard's offsets
// below) from games, starts, age and position.
TEST_F(ProjectionsTest, LinemanBlockingFiguresFromPlayingTime) {
    struct {
        int nPosition, nAge, nGames, nStarts, nExpected5, nExpected6;
    } kCases[] = {
        {POS_T, 30, 16, 16, 62, 66},  // young: 16 games count as 24
        {POS_G, 21, 16, 16, 70, 65},  // a rookie of 21: 16 games count as 60
        {POS_G, 30, 16, 16, 65, 61},  // a guard's offsets: run +1, pass -3
        {POS_C, 36, 16, 16, 63, 61},  // past 32: as played
        {POS_C, 36, 0, 0, 59, 58},
    };
    for (const auto& c : kCases) {
        int nSlot = Add_Rookie(c.nPosition, c.nAge);
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, 0, c.nGames);
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, 1, c.nStarts);
        Derive_Predicted_Line_Stats(FREE_AGENT_TEAM, nSlot);
        EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, 5), c.nExpected5) << c.nPosition << c.nAge;
        EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, 6), c.nExpected6) << c.nPosition << c.nAge;
    }
}

// Every league lineman's penalties, snaps and pancakes follow from his blocking figures (run 60,
// pass 70 here) by his position; a player of another position keeps his numbers.
TEST_F(ProjectionsTest, TheLeaguesLinemenGetTheirNumbersFromTheirBlocking) {
    // The quarterback row checks that a non-lineman keeps the 1, 2 and 3 preset below.
    const struct {
        int nPosition, nPenalties, nSnaps, nPancakes;
    } kCases[] = {
        {POS_T, 14, 225, 615}, {POS_G, 18, 225, 570}, {POS_C, 22, 225, 525}, {POS_QB, 1, 2, 3}};
    for (const auto& c : kCases) {
        // Takes the first player of the position on team 3, so the fixture team must carry each
        // position.
        int nSlot = Get_Team_Position_Player(3, c.nPosition, 0);
        Set_Player_Stat(3, nSlot, SEASON_PREDICTED, 5, 60);
        Set_Player_Stat(3, nSlot, SEASON_PREDICTED, 6, 70);
        // Presets stats 4, 7 and 8 to 1, 2 and 3, so a player the derivation skips is recognisable
        // afterwards.
        for (int nStat : {4, 7, 8})
            Set_Player_Stat(3, nSlot, SEASON_PREDICTED, nStat, nStat == 4 ? 1 : nStat == 7 ? 2 : 3);
    }
    // A single call covers the whole league, so all four players are derived together.
    Derive_All_Lineman_Stats();
    for (const auto& c : kCases) {
        int nSlot = Get_Team_Position_Player(3, c.nPosition, 0);
        EXPECT_EQ(Predicted(3, nSlot, 4), c.nPenalties) << c.nPosition;
        EXPECT_EQ(Predicted(3, nSlot, 7), c.nSnaps) << c.nPosition;
        EXPECT_EQ(Predicted(3, nSlot, 8), c.nPancakes) << c.nPosition;
    }
}

// The inputs are made from 50+, tried from 50+, made from 40 to 49 and made from 30 to 39, written
// as stats 17, 16, 15 and 13.
TEST_F(ProjectionsTest, LongestFieldGoalFromTheLongBands) {
    struct {
        int nMade50, nTried50, nMade40, nMade30, nExpected;
    } kCases[] = {
        {2, 4, 0, 0, 51},  // 2 x 2 - 4 / 2 + 48 = 50, at least 51
        {5, 6, 3, 3, 55}, {0, 3, 3, 0, 47}, {0, 0, 0, 2, 37}, {0, 0, 0, 0, 27},
    };
    int nSlot = Add_Rookie(POS_K, 26);
    for (const auto& c : kCases) {
        // The same inputs go into both seasons: the predicted longest must be exact, and the
        // previous one may differ by up to 2.
        for (int nSeason : {SEASON_PREDICTED, SEASON_PREVIOUS}) {
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, nSeason, 17, c.nMade50);
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, nSeason, 16, c.nTried50);
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, nSeason, 15, c.nMade40);
            Set_Player_Stat(FREE_AGENT_TEAM, nSlot, nSeason, 13, c.nMade30);
            Derive_Longest_Field_Goal(FREE_AGENT_TEAM, nSlot, nSeason);
        }
        EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, 18), c.nExpected);
        int nNoisy = Get_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, 18);
        EXPECT_LE(abs(nNoisy - c.nExpected), 2) << c.nExpected;
    }
    // The predicted season draws nothing: the ten noisy seasons above drew two numbers each.
    uint32_t uNext = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    for (int n = 0; n < 2 * 5; n++)
        Random_Number();
    EXPECT_EQ(uNext, Random_Number());

    // Filling in: only a season with made field goals and no longest gets one.
    Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREDICTED, 18, 44);
    Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, 18, 0);
    for (int nSeason : {SEASON_PREDICTED, SEASON_PREVIOUS})
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, nSeason, 13, 2);  // two made from 30 to 39
    Fill_Kicker_Longest_Field_Goals(FREE_AGENT_TEAM, nSlot);
    EXPECT_EQ(Predicted(FREE_AGENT_TEAM, nSlot, 18), 44);
    EXPECT_GT(Get_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, 18), 0);
}

// Stats 2 and 3 of the previous season are punts and punt yards. The derived longest is stat 5,
// checked against a range because it draws a random part.
TEST_F(ProjectionsTest, LongestPunt) {
    struct {
        int nPunts, nYards, nLow, nHigh;
    } kCases[] = {
        {1, 48, 48, 48},                                       // one punt is his longest
        {0, 0, 0, 0},       {-3, 100, 0, 0}, {2, 80, 43, 49},  // 40 + 7 / 2 + 0..6
        {50, 2250, 56, 78},                                    // 45 + 23 / 2 + 0..22
    };
    int nSlot = Add_Rookie(POS_P, 26);
    for (const auto& c : kCases) {
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, 2, c.nPunts);
        Set_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, 3, c.nYards);
        Derive_Longest_Punt(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS);
        int nLongest = Get_Player_Stat(FREE_AGENT_TEAM, nSlot, SEASON_PREVIOUS, 5);
        EXPECT_GE(nLongest, c.nLow) << c.nPunts;
        EXPECT_LE(nLongest, c.nHigh) << c.nPunts;
    }
}

// Generate_Punter_Season fills the previous season of each fixture team's last roster slot, which
// must hold a punter.
TEST_F(ProjectionsTest, RandomPunterSeasonsStayInTheirRanges) {
    Generate_Punter_Season();
    ValueDigest digest;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
        int nSlot = FIXTURE_ROSTER_SIZE - 1;
        ASSERT_EQ(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION), POS_P);
        auto S = [&](int nStat) { return Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, nStat); };
        EXPECT_GE(S(2), 40);
        EXPECT_LE(S(2), 60);
        // Punt yards lie between 40 and 44.8 per punt.
        EXPECT_GE(S(3), S(2) * 40);
        EXPECT_LE(S(3), S(2) * 448 / 10);
        EXPECT_GE(S(5), 55);
        EXPECT_LE(S(5), 65);
        EXPECT_GE(S(6), 4);
        EXPECT_LE(S(6), 8);
        // Games (stat 0) never exceed 17 and are at least min(17, punts / 3).
        EXPECT_EQ(S(0), Min_Int(17, S(0)));
        EXPECT_GE(S(0), Min_Int(17, S(2) / 3));
        for (int nStat : {0, 2, 3, 5, 6})
            digest.Add(S(nStat));
    }
    // The seeded draws, pinned.
    EXPECT_EQ(digest.Value(), 0xa6d493ab347808d2ULL)
        << "new value 0x" << std::hex << digest.Value();
}

TEST_F(ProjectionsTest, RecordBookOrder) {
    // memset zeroes every field the loop does not set, including the name buffers past their text.
    RECORD_BOOK_ROW aRows[5];
    memset(aRows, 0, sizeof aRows);
    struct {
        int nValue, nYear, nWeek;
        const char* szLast;
        const char* szFirst;
    } kRows[] = {
        {300, 2020, 1, "adams", "Zed"}, {500, 2019, 0, "Young", "Al"},
        {300, 2021, 0, "Young", "Al"},  {300, 2020, 1, "Adams", "bob"},
        {300, 2020, 4, "Moss", "Cy"},
    };
    for (int n = 0; n < 5; n++) {
        aRows[n].nValue = kRows[n].nValue;
        // The casts narrow to the row's int16_t year and int8_t week fields.
        aRows[n].nYear = (int16_t)kRows[n].nYear;
        aRows[n].nWeek = (int8_t)kRows[n].nWeek;
        // snprintf truncates to the buffer size and always terminates the name.
        snprintf(aRows[n].szLastName, sizeof aRows[n].szLastName, "%s", kRows[n].szLast);
        snprintf(aRows[n].szFirstName, sizeof aRows[n].szFirstName, "%s", kRows[n].szFirst);
    }
    // qsort is not stable, so the expected order must follow from the comparator alone. Reading it
    // off: higher value first, then later year, then later week, then the name tie-break between
    // the two rows that differ only in letter case.
    qsort(aRows, 5, sizeof aRows[0], Compare_Record_Book_Entries);
    const char* kOrder[5] = {"Al", "Al", "Cy", "bob", "Zed"};
    const int kYears[5] = {2019, 2021, 2020, 2020, 2020};
    // The two Al rows share a first name, so the year is checked too to tell them apart.
    for (int n = 0; n < 5; n++) {
        EXPECT_STREQ(aRows[n].szFirstName, kOrder[n]) << n;
        EXPECT_EQ(aRows[n].nYear, kYears[n]) << n;
    }
}
