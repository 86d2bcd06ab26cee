// The card game: franchise lookups by year, the helmet files, the values and salary tiers at
// their fixed points, the play table's fields and bonuses.
#include <gtest/gtest.h>

#include <string.h>

#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "reports/reports.h"

namespace {

class GridironCardsTest : public ::testing::Test {
protected:
    // Resets the platform before building the fixture league, so every test starts from the same
    // league whatever an earlier test wrote to ratings, team strings or universe stats.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
    }

    // Stores nYear minus gSeasonNumber in the first-year slot, so that first year plus season
    // number equals nYear; with season 3 and year 2000, 1997 is stored.
    static void Set_Year(int nYear) {
        gUniverseStats[UNIVERSE_FIRST_YEAR] = nYear - gSeasonNumber;
    }

    // Scans slots from 1 up to but not including FIXTURE_ROSTER_SIZE and returns the first whose
    // position matches, so slot 0 is never checked; -1 means no match, and callers must test for
    // it before using the slot.
    static int First_Slot_Of(int nPosition) {
        for (int nSlot = 1; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            if (Fixture_Slot_Position(nSlot) == nPosition)
                return nSlot;
        return -1;
    }
};

TEST_F(GridironCardsTest, FranchiseIndexFollowsMovedTeamsByYear) {
    // The cases show that lookup ignores letter case and that one abbreviation maps to different
    // franchises before and after a year. Unknown and empty abbreviations both give 26, the same
    // index STL gets from 1988.
    struct CASE {
        const char* szAbbreviation;
        int nYear;
        int nFranchise;
    } const kCases[] = {
        {"oak", 2000, 16}, {"OAK", 2000, 16}, {"LAR", 2020, 16}, {"BAL", 1983, 13},
        {"BAL", 1984, 2},  {"STL", 1987, 0},  {"STL", 1988, 26}, {"PHX", 1990, 0},
        {"ARZ", 2020, 0},  {"was", 2020, 31}, {"XYZ", 2020, 26}, {"", 2020, 26},
    };
    for (const CASE& c : kCases) {
        // The year is set before each lookup because the expected index depends on it; the
        // streamed text names the failing case.
        Set_Year(c.nYear);
        EXPECT_EQ(Get_Franchise_Index(c.szAbbreviation), c.nFranchise)
            << c.szAbbreviation << " " << c.nYear;
    }
}

TEST_F(GridironCardsTest, HelmetPathNamesTheFranchiseAndFacing) {
    // The file number 27 follows from the abbreviation set on team 3; facing 1 appends "a" to the
    // name and facing 0 adds nothing.
    Set_Team_String(3, TEAM_ABBREVIATION, "SF");
    char szPath[128];
    Get_Helmet_Image_Path(szPath, sizeof(szPath), 3, 1);
    EXPECT_STREQ(szPath, "Gridiron//Helmets//Helmet-27a.png");
    Get_Helmet_Image_Path(szPath, sizeof(szPath), 3, 0);
    EXPECT_STREQ(szPath, "Gridiron//Helmets//Helmet-27.png");
}

// With every term 0 each position has its fixed floor value.
TEST_F(GridironCardsTest, ZeroTermsGiveEachPositionItsFloorValue) {
    // Holds one term per skill from first to last inclusive; the empty initializer zeroes every
    // one of them.
    const int anTerms[LAST_GRIDIRON_SKILL - FIRST_GRIDIRON_SKILL + 1] = {};
    struct CASE {
        int nPosition;
        int nValue;
    } const kCases[] = {{POS_QB, 721}, {POS_RB, 1600}, {POS_TE, 1600}, {POS_WR, 1121},
                        {POS_G, 1024}, {POS_DE, 536},  {POS_LB, 536},  {POS_CB, 543},
                        {POS_K, 1600}, {POS_P, 1600}};
    // Floors differ by position, and RB, TE, K and P all share 1600.
    for (const CASE& c : kCases)
        EXPECT_EQ(Get_Gridiron_Value_From_Terms(c.nPosition, anTerms), c.nValue) << c.nPosition;
}

// The cases check both sides of the thresholds: a QB is tier 0 at 1999 and tier 2 at 2000. Very
// high values cap at 20 for a QB but 15 for a WR. A first-slot LB at 100 still gets tier 2, a
// first-slot K at 90000 gets 0, and a P at its 1600 floor gets 0.
TEST_F(GridironCardsTest, SalaryTierByThresholdFirstSlotFloorAndCap) {
    struct CASE {
        int nPosition;
        int nValue;
        int bFirstSlot;
        int nTier;
    } const kCases[] = {
        {POS_QB, 1999, 0, 0},  {POS_QB, 2000, 0, 2},  {POS_QB, 8600, 0, 10},
        {POS_QB, 30000, 0, 20}, {POS_WR, 30000, 0, 15}, {POS_T, 12000, 0, 12},
        {POS_LB, 100, 1, 2},   {POS_K, 90000, 1, 0},  {POS_P, 1600, 0, 0},
    };
    for (const CASE& c : kCases)
        EXPECT_EQ(Get_Gridiron_Salary_Tier(c.nPosition, c.nValue, c.bFirstSlot), c.nTier)
            << c.nPosition << " " << c.nValue;
}

// Skills follow the ratings by position, and better ratings make a dearer card.
TEST_F(GridironCardsTest, SkillsReadRatingsByPositionAndRaiseTheValue) {
    int nKicker = First_Slot_Of(POS_K);
    int nReceiver = First_Slot_Of(POS_WR);
    int nGuard = First_Slot_Of(POS_G);
    // Only the kicker slot is asserted non-negative before it is used.
    ASSERT_GE(nKicker, 0);
    // An unrated fixture kicker sits at the 1600 floor with zero salary, and skill ids 399 and 411
    // both read 0 for it.
    EXPECT_EQ(Get_Gridiron_Value(0, nKicker), 1600);
    EXPECT_EQ(Get_Gridiron_Salary(0, nKicker), 0);
    EXPECT_EQ(Get_Gridiron_Skill(0, nKicker, 399), 0);
    EXPECT_EQ(Get_Gridiron_Skill(0, nKicker, 411), 0);

    // Pass blocking copies its rating unchanged, so 90 reads back as 90.
    Set_Player_Rating(0, nGuard, 90.0f, RATING_PASS_BLOCKING);
    EXPECT_EQ(Get_Gridiron_Skill(0, nGuard, GRIDIRON_PASS_BLOCKING), 90);
    // The goal-line skill reads the power rating rather than a rating of its own, scaled down.
    Set_Player_Rating(0, nGuard, 60.0f, RATING_POWER);
    EXPECT_EQ(Get_Gridiron_Skill(0, nGuard, GRIDIRON_GOAL_LINE), 15);  // 60 / 3.8, truncated

    // The value is read at receiving 50 and again at 90, so that rating is the only change between
    // the two reads.
    Set_Player_Rating(0, nReceiver, 50.0f, RATING_RECEIVING);
    int nBefore = Get_Gridiron_Value(0, nReceiver);
    Set_Player_Rating(0, nReceiver, 90.0f, RATING_RECEIVING);
    EXPECT_EQ(Get_Gridiron_Skill(0, nReceiver, GRIDIRON_RECEIVING), 90);
    EXPECT_GT(Get_Gridiron_Value(0, nReceiver), nBefore);
    // After the rating change, the value stat kept for the current season must equal the freshly
    // computed value.
    EXPECT_EQ(Get_Player_Stat(0, nReceiver, SEASON_CURRENT, GRIDIRON_VALUE),
              Get_Gridiron_Value(0, nReceiver));
}

TEST_F(GridironCardsTest, PlayTableFieldsAndTheirBytes) {
    EXPECT_EQ(Get_Gridiron_Play_Field(0, GRIDIRON_PLAY_TYPE_FIELD), GRIDIRON_INSIDE_RUN);
    // The read maps stored bytes to other numbers instead of returning them as they are.
    EXPECT_EQ(Get_Gridiron_Play_Field(0, 0), 1);  // stored 7
    EXPECT_EQ(Get_Gridiron_Play_Field(2, 0), 0);  // stored 3
    // Play 20 field 5 reads -1, which marks an empty field. Play 53 field 4 reads 410, while play
    // 54 reads 0.
    EXPECT_EQ(Get_Gridiron_Play_Field(20, 5), -1);
    EXPECT_EQ(Get_Gridiron_Play_Field(53, 4), 410);
    EXPECT_EQ(Get_Gridiron_Play_Field(53, 7), 0);
    EXPECT_EQ(Get_Gridiron_Play_Field(54, 1), 0);

    // Encoding round-trips 407 through field 3 and 406 through field 1. In field 4, 0 encodes to 4
    // and decodes as -1; in field 5, -1 encodes to 7; field 6 passes 5 through unchanged.
    EXPECT_EQ(Decode_Gridiron_Play_Field(3, Encode_Gridiron_Play_Field(3, 407)), 407);
    EXPECT_EQ(Encode_Gridiron_Play_Field(4, 0), 4);
    EXPECT_EQ(Decode_Gridiron_Play_Field(4, 4), -1);
    EXPECT_EQ(Decode_Gridiron_Play_Field(1, Encode_Gridiron_Play_Field(1, 406)), 406);
    EXPECT_EQ(Encode_Gridiron_Play_Field(5, -1), 7);
    EXPECT_EQ(Decode_Gridiron_Play_Field(6, 5), 5);

    // Writes to play 10 under index 0 must read back through the same encoding: 407 stays 407, 0
    // in field 4 returns -1, and the type keeps long pass. Play 54 reads -1 for field 3.
    Set_Play_Gridiron_Field(0, 10, 3, 407);
    Set_Play_Gridiron_Field(0, 10, 4, 0);
    Set_Play_Gridiron_Field(0, 10, GRIDIRON_PLAY_TYPE_FIELD, GRIDIRON_LONG_PASS);
    EXPECT_EQ(Get_Play_Gridiron_Field(0, 10, 3), 407);
    EXPECT_EQ(Get_Play_Gridiron_Field(0, 10, 4), -1);
    EXPECT_EQ(Get_Play_Gridiron_Field(0, 10, GRIDIRON_PLAY_TYPE_FIELD), GRIDIRON_LONG_PASS);
    EXPECT_EQ(Get_Play_Gridiron_Field(0, 54, 3), -1);
    // Every skill of a field's kind keeps its byte; a skill of the other kind is the field's "none".
    for (int nSkill = GRIDIRON_PASS_BLOCKING; nSkill <= GRIDIRON_RED_ZONE; nSkill++)
        EXPECT_EQ(Decode_Gridiron_Play_Field(1, Encode_Gridiron_Play_Field(1, nSkill)), nSkill);
    for (int nSkill = GRIDIRON_RUN_DEFENSE; nSkill <= GRIDIRON_TACKLING; nSkill++)
        EXPECT_EQ(Decode_Gridiron_Play_Field(3, Encode_Gridiron_Play_Field(3, nSkill)), nSkill);
    // These are the values just outside each kind's range, and each one decodes to -1 in its
    // field.
    for (int nSkill : {(int)GRIDIRON_PASS_BLOCKING - 1, (int)GRIDIRON_RUN_DEFENSE})
        EXPECT_EQ(Decode_Gridiron_Play_Field(1, Encode_Gridiron_Play_Field(1, nSkill)), -1);
    for (int nSkill : {(int)GRIDIRON_RED_ZONE, (int)GRIDIRON_SALARY})
        EXPECT_EQ(Decode_Gridiron_Play_Field(3, Encode_Gridiron_Play_Field(3, nSkill)), -1);
}

TEST_F(GridironCardsTest, BonusesCountEachSkillOfThePair) {
    // Long pass with 406 and 405 gives 5, and with 400 twice gives 1; inside run with 403 and 401
    // gives 3.
    EXPECT_EQ(Get_Gridiron_Offense_Bonus(GRIDIRON_LONG_PASS, 406, 405), 5);
    EXPECT_EQ(Get_Gridiron_Offense_Bonus(GRIDIRON_LONG_PASS, 400, 400), 1);
    EXPECT_EQ(Get_Gridiron_Offense_Bonus(GRIDIRON_INSIDE_RUN, 403, 401), 3);
    EXPECT_EQ(Get_Gridiron_Defense_Bonus(GRIDIRON_SHORT_PASS, 409, 410), 7);
    // Play type 4 gets a defense bonus of 0 and an empty name, and stat 413 likewise has an empty
    // name, unlike 412.
    EXPECT_EQ(Get_Gridiron_Defense_Bonus(4, 409, 410), 0);
    EXPECT_STREQ(Get_Gridiron_Stat_Name(412), "Value");
    EXPECT_STREQ(Get_Gridiron_Stat_Name(413), "");
    EXPECT_STREQ(Get_Gridiron_Play_Type_Name(3), "Long Pass");
    EXPECT_STREQ(Get_Gridiron_Play_Type_Name(4), "");
}

}  // namespace
