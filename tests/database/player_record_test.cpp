// The player record: slot queries, vital stats with their repairs and derived values, byte stats,
// grades, draft data, ages and the checksum.
#include <string.h>

#include <vector>

#include "database/database_internal.h"
#include "database/league_writes.h"
#include "database/player_internal.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "player_test_fixture.h"

TEST_F(PlayerTest, VitalStatSentinelsAndUnknownIds) {
    Put_Player(0, 0, 11);
    Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, 74);
    struct {
        int nTeam, nSlot, nStat, nExpected;
        const char* szBox;
    } cases[] = {
        {0, 0, VITAL_HEIGHT, 74, ""},
        {NO_TEAM, 0, VITAL_HEIGHT, 0, ""},
        {0, NO_PLAYER, VITAL_HEIGHT, 0, ""},
        {0, 0, -1, 0, ""},
        {0, 0, 30, 0,
         "Get_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat)|Unrecognized VITAL_STAT: 30"},
        {0, 0, 103, 0,
         "Get_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat)|Unrecognized VITAL_STAT: 103"},
    };
    for (const auto& c : cases) {
        Test_Clear_Transcript();
        EXPECT_EQ(Get_Player_Vital_Stat(c.nTeam, c.nSlot, c.nStat), c.nExpected) << c.nStat;
        EXPECT_EQ(Last_Box(), c.szBox) << c.nStat;
    }
}

TEST_F(PlayerTest, ReadsRepairPotentialAndPrimeStartAndWriteBack) {
    Put_Player(0, 0, 11);
    Set_Player_Vital_Stat(0, 0, VITAL_POTENTIAL, 251);
    int nPotential = Get_Player_Vital_Stat(0, 0, VITAL_POTENTIAL);
    EXPECT_GE(nPotential, 75);
    EXPECT_LE(nPotential, 134);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(0, 0, VITAL_POTENTIAL), nPotential);
    Set_Player_Vital_Stat(0, 0, VITAL_POTENTIAL, 250);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POTENTIAL), 250);

    struct {
        int nStart, nEnd, nExpected;
    } primes[] = {{33, 35, 30}, {28, 26, 26}, {27, 30, 27}, {31, 29, 29}};
    for (const auto& c : primes) {
        Set_Player_Vital_Stat(0, 0, VITAL_PRIME_START, c.nStart);
        Set_Player_Vital_Stat(0, 0, VITAL_PRIME_END, c.nEnd);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_PRIME_START), c.nExpected) << c.nStart;
        EXPECT_EQ(Get_Player_Vital_Stat_Raw(0, 0, VITAL_PRIME_START), c.nExpected) << c.nStart;
    }
}

TEST_F(PlayerTest, ExperienceIsStoredAtMostThirty) {
    Put_Player(0, 0, 11);
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 41);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE), 30);
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 41);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), 41);
}

TEST_F(PlayerTest, CapImpactOfSmallOneYearContractsIsCapped) {
    Set_Universe_Stat(UNIVERSE_SALARY_CAP, 182500000);
    Put_Player(0, 0, 11);
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 5);  // minimum 990 in 2021, 850 with 2 years
    struct {
        int nSalary, nBonus, nLength, nProrated, nImpact;
    } cases[] = {
        {990, 60, 1, 60, 850},   // minimum salary, one year, small bonus: capped
        {990, 65, 1, 65, 850},   // the bonus limit itself
        {990, 66, 1, 66, 1056},  // bonus above the inflated 65
        {991, 60, 1, 60, 1051},  // above the minimum
        {990, 60, 2, 30, 1020},  // two years
        {3000, 900, 3, 300, 3300}, {500, 900, 0, 0, 500},  // no length: no proration
    };
    for (const auto& c : cases) {
        Set_Player_Vital_Stat(0, 0, VITAL_SALARY, c.nSalary);
        Set_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS, c.nBonus);
        Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH, c.nLength);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_PRORATED_BONUS), c.nProrated) << c.nSalary;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CAP_IMPACT), c.nImpact) << c.nSalary;
    }
    // The last impact on the base-cap scale: 500 x 55,000,000 / 182,500,000.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_NORMALIZED_CAP_IMPACT), 151);
}

TEST_F(PlayerTest, ByteStatsAndGradesIgnoreBadIndexes) {
    Put_Player(0, 0, 11);
    Set_Player_Byte_Stat(0, 0, BYTE_EXPANDED_POSITION, ROLE_NT);
    Set_Player_Byte_Stat(0, 0, 4, 99);
    Set_Player_Grade(0, 0, 5, -300);
    Set_Player_Grade(0, 0, 6, 77);
    char szRole[POSITION_NAME_SIZE];
    EXPECT_EQ(Get_Player_Expanded_Position(0, 0, szRole, sizeof(szRole)), ROLE_NT);
    EXPECT_STREQ(szRole, "NT");
    EXPECT_EQ(Get_Player_Byte_Stat(0, 0, 4), 0);
    EXPECT_EQ(Get_Player_Grade(0, 0, 5), -300);
    EXPECT_EQ(Get_Player_Grade(0, 0, 6), 0);
    EXPECT_EQ(Get_Player_Record(0, 0)->anGrades[5], -300);
    EXPECT_EQ(Get_Player_Record(0, 1)->anVitalStats[0], 0);  // nothing spilled into the next slot
}

TEST_F(PlayerTest, DraftRecordGivesOriginalTeamAndYear) {
    Put_Player(0, 0, 11);
    EXPECT_EQ(Get_Player_Original_Team(0, 0), -1);
    Set_Player_Vital_Stat(0, 0, VITAL_DRAFT_RECORD, 5 * 10000 + 2019);
    EXPECT_EQ(Get_Player_Original_Team(0, 0), 4);
    EXPECT_EQ(Get_Player_Draft_Year(0, 0), 2019);
}

TEST_F(PlayerTest, SlotQueriesOnFullEmptyAndUnusedTeams) {
    Fill_Roster(0, PLAYERS_PER_TEAM, 100);
    EXPECT_EQ(Find_Free_Player_Slot(0), PLAYERS_PER_TEAM);
    EXPECT_EQ(Get_First_Empty_Player_Slot(0), NO_SLOT_BYTE);
    EXPECT_EQ(Find_Free_Player_Slot(1), 0);
    Put_Player(5, 0, 900);  // team 5 is not in use
    EXPECT_EQ(Find_Free_Player_Slot(5), 0);
    EXPECT_EQ(Get_First_Empty_Player_Slot(5), 1);
    EXPECT_FALSE(Is_Player_Slot_Used(5, 0));
    EXPECT_TRUE(Is_Player_Slot_Used(0, 99));
    EXPECT_FALSE(Is_Player_Slot_Used(0, 100));
    EXPECT_EQ(Get_Player_ID(0, NO_PLAYER), -1);

    PLAYER_REF nRef = Pack_Player_Ref(0, 42);
    EXPECT_EQ(nRef, 42 << 8);
    EXPECT_TRUE(Is_Player_Ref_Used(nRef));
    EXPECT_FALSE(Is_Player_Ref_Used(NO_PLAYER_REF));
    int nTeam, nSlot;
    Unpack_Player_Ref(NO_PLAYER_REF, &nTeam, &nSlot);
    EXPECT_EQ(nTeam, NO_TEAM);
    EXPECT_EQ(nSlot, NO_PLAYER);
}

TEST_F(PlayerTest, ExactAgeTurnsOnTheBirthday) {
    Put_Player(0, 0, 11);
    gCurrentWeek = 0;  // 7 September of the season year
    struct {
        int nWeek, nBirthDate, nAge;
    } cases[] = {
        {0, 19990907, 22},
        {0, 19990908, 21},
        {17, 19990103, 23},  // week 17 falls on 4 January of the next year
        {17, 19990105, 22},
        {OFF_SEASON_WEEK, 19990415, 22},  // the off-season day is 15 April
        {OFF_SEASON_WEEK, 19990416, 21},
    };
    for (const auto& c : cases) {
        gCurrentWeek = c.nWeek;
        Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, c.nBirthDate);
        EXPECT_EQ(Get_Player_Exact_Age(0, 0), c.nAge) << c.nBirthDate << " week " << c.nWeek;
    }
    gCurrentWeek = 0;
    Set_Player_Exact_Age(0, 0, 30);
    EXPECT_EQ(Get_Player_Exact_Age(0, 0), 30);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE), 19910416);
    Set_Player_Age_22(0, 0);
    EXPECT_EQ(Get_Player_Age(0, 0), 22);
}

TEST_F(PlayerTest, MissingBirthDateMakesHimTwentyOneWhenHisCareerBegan) {
    Put_Player(0, 0, 11);
    gCurrentWeek = 0;
    int nLine = Add_Player_Season_Line(0, 0, kYear - 1, 0);
    Set_Season_Line_Stat(nLine, 0, 16);
    EXPECT_EQ(Get_Player_Exact_Age(0, 0), 22);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE), (kYear - 1 - 21) * 10000 + 101);
}

TEST_F(PlayerTest, ImplausibleBirthDatesBecomeTwentyTwoOutsideTheHallOfFame) {
    Put_Player(0, 0, 11);
    Put_Player(0, 1, 12);
    Put_Player(HALL_OF_FAME_TEAM, 0, 13);
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 18500704);
    Set_Player_Vital_Stat(0, 1, VITAL_BIRTH_DATE, 19210704);  // exactly 100: kept
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_BIRTH_DATE, 18500704);
    Reset_Implausible_Birth_Dates();
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE), 19990704);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_BIRTH_DATE), 19210704);
    EXPECT_EQ(Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_BIRTH_DATE), 18500704);
    EXPECT_EQ(Get_Player_Record(0, 2)->anVitalStats[VITAL_BIRTH_DATE], 0);  // the empty slot after
    EXPECT_EQ(Last_Error(), "");
}

// A player a person's team has not settled in yet (weekly counter below 18) trades for
// (counter - 4) / 14 of his net value, never below 0.
TEST_F(PlayerTest, UnsettledPlayersOfAPersonsTeamTradeForLess) {
    Put_Player(0, 0, 11, POS_QB);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, (kYear - 26) * 10000 + 101);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 4);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKLY_COUNTER, 18);
    const int nSettled = Get_Player_Net_Trade_Value(0, 0, 50000);
    ASSERT_GT(nSettled, 0);
    const int kCases[][2] = {
        {17, Mul_Div(nSettled, 13, 14)}, {11, Mul_Div(nSettled, 7, 14)}, {4, 0}, {1, 0}};
    for (const auto& c : kCases) {
        Set_Player_Vital_Stat(0, 0, VITAL_WEEKLY_COUNTER, c[0]);
        EXPECT_EQ(Get_Player_Net_Trade_Value(0, 0, 50000), c[1]) << c[0];
    }
}

// A player in the last year of his contract is worth nothing to a receiving team only once the
// season is over and a person runs his team.
TEST_F(PlayerTest, ALastContractYearIsWorthNothingOnlyAfterAPersonsSeason) {
    Put_Player(0, 0, 11, POS_QB);
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, (kYear - 26) * 10000 + 101);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Player_Rating(0, 0, 85.0f, nRating);
    gPostseasonWeeks[0] = 18;
    gSuperBowl = 0;
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
        gPlayoffSlots[nSlot] = NO_TEAM;
    gCurrentWeek = 5;
    const int nValue = Get_Player_Contract_Adjusted_Value(1, 0, 0, 1000);
    ASSERT_NE(nValue, 0);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(Get_Player_Contract_Adjusted_Value(1, 0, 0, 1000), nValue);  // the season runs
    gCurrentWeek = 20;
    gPlayoffSlots[28] = 1;  // the champion is known
    EXPECT_EQ(Get_Player_Contract_Adjusted_Value(1, 0, 0, 1000), 0);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    EXPECT_EQ(Get_Player_Contract_Adjusted_Value(1, 0, 0, 1000), nValue);
}

TEST_F(PlayerTest, RecordChecksumSeesEveryEdit) {
    Put_Player(0, 0, 11);
    Rebuild_Player_ID_Hash();
    uint32_t uBefore = Get_Player_Record_Checksum(11);
    EXPECT_NE(uBefore, 0u);
    EXPECT_EQ(Get_Player_Record_Checksum(11), uBefore);
    Set_Player_Rating(0, 0, 71.0f, RATING_SPEED);
    EXPECT_NE(Get_Player_Record_Checksum(11), uBefore);
    EXPECT_EQ(Get_Player_Record_Checksum(12), 0u);
    EXPECT_EQ(Get_Player_Record_Checksum(0), 0u);
}

// Which versions a write to a player moves: his own with every write the kept tables read, the
// team's abilities with all of those but a write to his injury, and neither with the on-field
// mark or the weekly count.
TEST_F(PlayerTest, WritesMoveThePlayerAndAbilitiesVersions) {
    Put_Player(0, 0, 11);
    struct {
        const char* szWrite;
        void (*pWrite)(void);
        int bPlayer, bAbilities;
    } cases[] = {
        {"injury", [] { Set_Player_Vital_Stat(0, 0, VITAL_INJURY, 3); }, 1, 0},
        {"injury weeks", [] { Set_Player_Vital_Stat(0, 0, VITAL_INJURY_WEEKS, 2); }, 1, 0},
        {"height", [] { Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, 77); }, 1, 1},
        {"rating", [] { Set_Player_Rating(0, 0, 61.0f, RATING_SPEED); }, 1, 1},
        {"position", [] { Set_Player_Vital_Stat(0, 0, VITAL_POSITION, POS_TE); }, 1, 1},
        {"on-field mark", [] { Set_Player_Vital_Stat(0, 0, VITAL_ON_FIELD, 1); }, 0, 0},
        {"weekly count", [] { Set_Player_Vital_Stat(0, 0, VITAL_WEEKLY_COUNTER, 9); }, 0, 0},
    };
    for (const auto& c : cases) {
        uint64_t uPlayer = Get_Player_Version(0, 0);
        uint64_t uAbilities = Get_Team_Abilities_Version(0);
        c.pWrite();
        EXPECT_EQ(Get_Player_Version(0, 0) != uPlayer, c.bPlayer != 0) << c.szWrite;
        EXPECT_EQ(Get_Team_Abilities_Version(0) != uAbilities, c.bAbilities != 0) << c.szWrite;
    }
}

// A lineup's marks written at once are those the vital-stat door writes slot by slot: only the
// counted slots, none for NO_SLOT_BYTE or a team past the league's, an unused slot all the same.
TEST_F(PlayerTest, MarkingPlayersOnFieldWritesAsTheVitalStatDoor) {
    Put_Player(0, 0, 11);
    Put_Player(0, 2, 12);
    const uint8_t anSlots[] = {2, NO_SLOT_BYTE, 0, 7};
    Mark_Players_On_Field(0, anSlots, 3);
    Mark_Players_On_Field(NO_TEAM, anSlots, 4);
    Mark_Players_On_Field(TOTAL_NUMBER_OF_TEAMS, anSlots, 4);
    struct {
        int nSlot, nMark;
    } cases[] = {{0, 1}, {1, 0}, {2, 1}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Player_Vital_Stat_Raw(0, c.nSlot, VITAL_ON_FIELD), c.nMark) << c.nSlot;
    Mark_Players_On_Field(0, &anSlots[3], 1);
    Set_Player_Vital_Stat(0, 8, VITAL_ON_FIELD, 1);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(0, 7, VITAL_ON_FIELD),
              Get_Player_Vital_Stat_Raw(0, 8, VITAL_ON_FIELD));
    // A slot past the roster writes nothing of the team record.
    const uint8_t* pTeam = (const uint8_t*)Get_Team_Record(0);
    std::vector<uint8_t> before(pTeam, pTeam + sizeof(TEAM));
    const uint8_t anPast[] = {PLAYERS_PER_TEAM, NO_SLOT_BYTE};
    Mark_Players_On_Field(0, anPast, 2);
    EXPECT_TRUE(memcmp(before.data(), pTeam, sizeof(TEAM)) == 0);
}
