// The fixed schedules by league size: every team gets its games, the rows agree, homes balance.
#include <algorithm>
#include <set>
#include <vector>

#include "season/season_internal.h"
#include "season_test_fixture.h"
#include "database/teams_writes.h"

struct FORMULA_CASE {
    void (*pfnSource)(void);
    const char* szName;
    int nTeams;
    int nGames;
    int nWeeks;
    int nYear;
    int nMinHome;
    int nMaxHome;
};

TEST_F(SeasonTest, EachFixedSourceGivesEveryTeamItsGames) {
    static const FORMULA_CASE kCases[] = {
        {Generate_12_Team_Schedule, "12", 12, 12, 12, 1959, 5, 7},
        {Generate_12_Team_Schedule, "12", 12, 12, 12, 1962, 5, 7},
        {Generate_26_Team_Schedule, "26", 26, 14, 14, 1972, 7, 7},
        {Generate_26_Team_Schedule, "26", 26, 14, 14, 1973, 7, 7},
        {Generate_28_Team_14_Game_Schedule, "28/14", 28, 14, 14, 1976, 7, 7},
        {Generate_28_Team_14_Game_Schedule, "28/14", 28, 14, 14, 1977, 7, 7},
        {Generate_28_Team_14_Game_Schedule, "28/14", 28, 14, 14, 1985, 7, 7},
        {Generate_28_Team_Schedule, "28/16", 28, 16, 16, 1986, 8, 8},
        {Generate_28_Team_Schedule, "28/16", 28, 16, 16, 1987, 8, 8},
        {Generate_28_Team_Bye_Schedule, "28 bye", 28, 16, 17, 1990, 8, 8},
        {Generate_28_Team_Bye_Schedule, "28 bye", 28, 16, 17, 1995, 8, 8},
        {Generate_30_Team_Schedule, "30", 30, 16, 17, 1998, 8, 8},
        {Generate_30_Team_Schedule, "30", 30, 16, 17, 1999, 8, 8},
        {Generate_Schedule, "31", 31, 16, 17, 2001, 8, 8},
        {Generate_Schedule, "31", 31, 16, 17, 2002, 8, 8},
        {Fill_Schedule, "32/16", 32, 16, 17, 1995, 8, 8},
        {Fill_Schedule, "32/16", 32, 16, 17, 2005, 8, 8},
        {Fill_Schedule, "32/16", 32, 16, 17, 2030, 8, 8},
        {Fill_17_Game_Schedule, "32/17", 32, 17, 18, 2021, 8, 9},
        {Fill_17_Game_Schedule, "32/17", 32, 17, 18, 2022, 8, 9},
        {Fill_17_Game_Schedule, "32/17", 32, 17, 18, 2024, 8, 9},
    };
    for (const FORMULA_CASE& c : kCases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.szName << " in " << c.nYear);
        Set_League(c.nYear, c.nGames);
        Keep_Teams(c.nTeams);
        c.pfnSource();
        int anGames[FIXTURE_TEAM_COUNT];
        Expect_Rows_Agree(c.nTeams, c.nWeeks, anGames);
        for (int nTeam = 0; nTeam < c.nTeams; nTeam++) {
            EXPECT_EQ(anGames[nTeam], c.nGames) << "team " << nTeam;
            int nHome = Count_Team_Home_Games(nTeam);
            EXPECT_TRUE(nHome >= c.nMinHome && nHome <= c.nMaxHome) << "team " << nTeam;
        }
        EXPECT_EQ(Find_First_Postseason_Week(), c.nWeeks);
        EXPECT_EQ(Last_Error(), "");
    }
}

// Every division rival is met twice, once at home and once away.
static void Expect_Division_Rivals_Met_Home_And_Away(int nTeams) {
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        for (int nOther = 0; nOther < nTeams; nOther++) {
            if (nOther != nTeam && Are_Teams_In_Same_Division(nTeam, nOther)) {
                EXPECT_EQ(Count_Team_Home_Games_Against(nTeam, nOther), 1)
                    << nTeam << " v " << nOther;
                EXPECT_EQ(Count_Team_Games_Against(nTeam, nOther), 2) << nTeam << " v " << nOther;
            }
        }
    }
}

// The division rivals meet home and away in the 32-team seasons, whatever the standings order and
// however the league numbers its teams: a fixed order that does not fit the league's divisions is
// left for the order of any other year.
TEST_F(SeasonTest, ThirtyTwoTeamSeasonsMeetDivisionRivalsHomeAndAway) {
    struct {
        const char* szLeague;
        int (*pfnDivision)(int nTeam);
    } kLeagues[] = {
        {"divisions by fours", [](int nTeam) { return nTeam / 4; }},
        {"divisions in turn", [](int nTeam) { return nTeam % DIVISION_COUNT; }},
        // The default league's: the teams of the 2021 order on their division's slots.
        {"default league's divisions",
         [](int nTeam) {
             const int8_t* pOrder = k32TeamOrders[2021 - 2002];
             return (int)(std::find(pOrder, pOrder + 32, nTeam) - pOrder) / 4;
         }},
    };
    for (const auto& league : kLeagues) {
        for (int nYear : {1995, 2010, 2021, 2023}) {
            SetUp();
            SCOPED_TRACE(testing::Message() << league.szLeague << " in " << nYear);
            for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
                Set_Team_Stat(nTeam, TEAM_DIVISION, league.pfnDivision(nTeam));
            Set_League(nYear, nYear < 2021 ? 16 : 17);
            Update_Standings();
            (nYear < 2021 ? Fill_Schedule : Fill_17_Game_Schedule)();
            Expect_Division_Rivals_Met_Home_And_Away(FIXTURE_TEAM_COUNT);
        }
    }
}

// A team taken out of use leaves its template slot empty: its games are not played, and no game
// goes to the team the slot held in the season before.
TEST_F(SeasonTest, ATemplateSlotWithoutATeamStaysEmpty) {
    Set_League(2030, 16);
    Fill_Schedule();
    Clear_All_Schedules();
    Keep_Teams(FIXTURE_TEAM_COUNT - 1);
    Fill_Schedule();
    EXPECT_EQ(Last_Error(), "");
    int anGames[FIXTURE_TEAM_COUNT];
    Expect_Rows_Agree(FIXTURE_TEAM_COUNT - 1, 17, anGames);
    int nGames = 0;
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT - 1; nTeam++)
        nGames += anGames[nTeam];
    EXPECT_EQ(nGames, (FIXTURE_TEAM_COUNT - 2) * 16);  // the missing team's 16 games are gone
}

// In its year a fixed order that fits the league is taken whatever the seed (the 2001 order's
// teams are given the divisions of their slots, four to a division).
TEST_F(SeasonTest, TheFixedOrdersYearRepeatsWhateverTheSeed) {
    int aanFirst[FIXTURE_TEAM_COUNT][SCHEDULE_WEEKS];
    for (int nRun = 0; nRun < 2; nRun++) {
        SetUp();
        Seed_Random(100 + nRun);
        Set_League(2001, 16);
        Keep_Teams(31);
        for (int nSlot = 0; nSlot < 31; nSlot++)
            Set_Team_Stat(k2001Order[nSlot], TEAM_DIVISION, nSlot / 4);
        Generate_Schedule();
        for (int nTeam = 0; nTeam < 31; nTeam++) {
            for (int nWeek = 0; nWeek < SCHEDULE_WEEKS; nWeek++) {
                if (nRun == 0)
                    aanFirst[nTeam][nWeek] = Row(nTeam, nWeek, SCHEDULE_OPPONENT);
                else
                    ASSERT_EQ(Row(nTeam, nWeek, SCHEDULE_OPPONENT), aanFirst[nTeam][nWeek]);
            }
        }
    }
}

// Every fixed source's season pinned by a hash of its rows: in the year of its fixed order, the
// order's teams given the divisions of their slots (four to a division) so that it fits, and in a
// year after it, when the seeded draws exchange whole divisions where the source does.
TEST_F(SeasonTest, FixedSchedulesArePinnedByAHash) {
    struct {
        void (*pfnSource)(void);
        int nTeams, nGames, nYear;
        const int8_t* pOrder;  // fitted to the league, or nullptr
    } const kCases[] = {
        {Generate_12_Team_Schedule, 12, 12, 1959, k1959Order},
        {Generate_12_Team_Schedule, 12, 12, 1962, nullptr},
        {Generate_26_Team_Schedule, 26, 14, 1972, k1972Order},
        {Generate_26_Team_Schedule, 26, 14, 1973, nullptr},
        {Generate_28_Team_14_Game_Schedule, 28, 14, 1976, k1976Order},
        {Generate_28_Team_14_Game_Schedule, 28, 14, 1977, nullptr},
        {Generate_28_Team_Schedule, 28, 16, 1986, k1986Order},
        {Generate_28_Team_Bye_Schedule, 28, 16, 1990, k1990Order},
        {Generate_28_Team_Bye_Schedule, 28, 16, 1991, k1990Order},
        {Generate_30_Team_Schedule, 30, 16, 1998, k1998Order},
        {Generate_Schedule, 31, 16, 2001, k2001Order},
        {Generate_Schedule, 31, 16, 2002, nullptr},
        {Fill_Schedule, 32, 16, 2005, k32TeamOrders[2005 - 2002]},
        {Fill_17_Game_Schedule, 32, 17, 2021, k32TeamOrders[2021 - 2002]},
        {Fill_17_Game_Schedule, 32, 17, 2024, nullptr},
    };
    uint64_t uHash = kHashStart;
    for (const auto& c : kCases) {
        SetUp();
        Set_League(c.nYear, c.nGames);
        Keep_Teams(c.nTeams);
        for (int nSlot = 0; c.pOrder != nullptr && nSlot < c.nTeams; nSlot++)
            Set_Team_Stat(c.pOrder[nSlot], TEAM_DIVISION, nSlot / 4);
        Update_Standings();
        c.pfnSource();
        for (int nTeam = 0; nTeam < c.nTeams; nTeam++) {
            for (int nWeek = 0; nWeek < SCHEDULE_WEEKS; nWeek++) {
                int anRow[3] = {Row(nTeam, nWeek, SCHEDULE_OPPONENT),
                                Row(nTeam, nWeek, SCHEDULE_KICKOFF),
                                Row(nTeam, nWeek, SCHEDULE_WEEKDAY)};
                uHash = Hash_Bytes(uHash, anRow, sizeof anRow);
            }
        }
    }
    EXPECT_EQ(uHash, 0xf16afefe4e59f05bULL);
}

// The week in which a slot of a fixed table ({away, home} by week and position) has no game.
static int Get_Slot_Bye(const int8_t* pTable, int nPositions, int nSlot) {
    for (int nWeek = 0; nWeek < 17; nWeek++) {
        bool bPlays = false;
        for (int nPos = 0; nPos < nPositions; nPos++) {
            const int8_t* pGame = pTable + (nWeek * nPositions + nPos) * 2;
            bPlays = bPlays || pGame[0] == nSlot || pGame[1] == nSlot;
        }
        if (!bPlays)
            return nWeek;
    }
    return -1;
}

// The sorted bye weeks of the teams or table slots nFirst..nFirst + nCount - 1.
template <typename BYE>
static std::vector<int> Sorted_Byes(int nFirst, int nCount, BYE pfnBye) {
    std::vector<int> byes;
    for (int n = nFirst; n < nFirst + nCount; n++)
        byes.push_back(pfnBye(n));
    std::sort(byes.begin(), byes.end());
    return byes;
}

// The 28-team bye season and the 30-team one with five-team divisions: over the seeds, the draws
// move each five-team division among its own league's blocks of five slots, always whole, while a
// division without a like-sized one in its league keeps its block. The blocks differ in their
// slots' bye weeks, which tell the block a division's teams were put on.
TEST_F(SeasonTest, DrawsMoveWholeDivisionsAmongTheirLeaguesLikeSizedBlocks) {
    struct {
        void (*pfnSource)(void);
        const int8_t* pTable;
        int nPositions, nYear;
        int anSizes[DIVISION_COUNT];
    } const kCases[] = {
        {Generate_28_Team_Bye_Schedule,
         &k28TeamByeSchedule[0][0][0],
         14,
         1991,
         {5, 4, 5, 0, 5, 5, 4, 0}},
        {Generate_30_Team_Schedule, &k30TeamSchedule[0][0][0], 15, 1999, {5, 5, 5, 0, 5, 5, 5, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nYear);
        int anFirst[DIVISION_COUNT];  // the division's first team and first slot of its block
        std::vector<int> aBlockByes[DIVISION_COUNT];
        int nTeams = 0;
        for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
            anFirst[nDivision] = nTeams;
            aBlockByes[nDivision] = Sorted_Byes(nTeams, c.anSizes[nDivision], [&c](int nSlot) {
                return Get_Slot_Bye(c.pTable, c.nPositions, nSlot);
            });
            nTeams += c.anSizes[nDivision];
        }
        SetUp();
        Set_League(c.nYear, 16);
        Keep_Teams(nTeams);
        for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
            for (int n = 0; n < c.anSizes[nDivision]; n++)
                Set_Team_Stat(anFirst[nDivision] + n, TEAM_DIVISION, nDivision);
        }
        Update_Standings();
        std::set<int> aBlocksTaken[DIVISION_COUNT];
        for (int nSeed = 1; nSeed <= 8; nSeed++) {
            Clear_All_Schedules();
            Seed_Random(nSeed);
            c.pfnSource();
            for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
                if (c.anSizes[nDivision] == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << "seed " << nSeed << " division " << nDivision);
                std::vector<int> byes =
                    Sorted_Byes(anFirst[nDivision], c.anSizes[nDivision], [](int nTeam) {
                        int nWeek = 0;
                        while (nWeek < 17 && Row(nTeam, nWeek, SCHEDULE_OPPONENT) != 0)
                            nWeek++;
                        return nWeek;
                    });
                int nBlock =
                    (int)(std::find(aBlockByes, aBlockByes + DIVISION_COUNT, byes) - aBlockByes);
                ASSERT_LT(nBlock, DIVISION_COUNT);
                EXPECT_EQ(nBlock / 4, nDivision / 4);
                aBlocksTaken[nDivision].insert(nBlock);
            }
        }
        for (int nDivision = 0; nDivision < DIVISION_COUNT; nDivision++) {
            int nAlike = 0;  // divisions of its league and size, itself included
            for (int nOther = nDivision / 4 * 4; nOther < nDivision / 4 * 4 + 4; nOther++)
                nAlike += c.anSizes[nOther] == c.anSizes[nDivision];
            if (c.anSizes[nDivision] > 0) {
                EXPECT_EQ(aBlocksTaken[nDivision].size() > 1, nAlike > 1)
                    << "division " << nDivision;
            }
        }
    }
}

TEST(FormulaSchedules, SeventeenGameSlotsTurnWithTheYears) {
    struct {
        int nYear, nSlot, nRotated;
    } kCases[] = {
        {2021, 8, 8},   {2022, 4, 8},   {2022, 8, 12},  {2022, 12, 4},  {2022, 16, 20},
        {2022, 20, 24}, {2022, 24, 28}, {2022, 28, 16}, {2023, 4, 12},  {2023, 8, 4},
        {2023, 12, 8},  {2023, 16, 20}, {2023, 20, 28}, {2023, 24, 16}, {2023, 28, 24},
        {2024, 5, 5},   {2024, 17, 29}, {2025, 17, 17}, {2025, 6, 10},  {2030, 3, 3},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Rotate_Template_Slot(c.nSlot, c.nYear), c.nRotated) << c.nYear << " " << c.nSlot;
    EXPECT_EQ(Get_2001_NFL_Schedule_Opponent(17, 0, 0), NO_TEMPLATE_ENTRY);
    EXPECT_EQ(Get_2001_NFL_Schedule_Opponent(0, 15, 0), NO_TEMPLATE_ENTRY);
    EXPECT_EQ(Get_2001_NFL_Schedule_Opponent(0, 0, 2), NO_TEMPLATE_ENTRY);
}
