// Career season lines: line fields, a player's links, the current-season cache and the purge.
#include <vector>

#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/teams.h"
#include "player_test_fixture.h"

class SeasonLineTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Put_Player(0, 0, 11);
    }

    // A linked line of the year with its games stat.
    static int Add_Line(int nTeam, int nSlot, int nYear, int nGames, int nLineTeam = 0) {
        int nLine = Add_Player_Season_Line(nTeam, nSlot, nYear, nLineTeam);
        Set_Season_Line_Stat(nLine, 0, nGames);
        return nLine;
    }

    static std::vector<int> Link_Years(int nTeam, int nSlot) {
        std::vector<int> years;
        for (int n = 0; n < SEASON_LINK_COUNT; n++)
            years.push_back(Get_Season_Line_Year(Get_Player_Season_Line(nTeam, nSlot, n)));
        return years;
    }
};

TEST_F(SeasonLineTest, StatReadsAndTheirReports) {
    int nLine = Add_Line(0, 0, kYear, 16);
    for (int nStat = 10; nStat <= 17; nStat++)
        Set_Season_Line_Stat(nLine, nStat, nStat);
    struct {
        int nLine, iStat, nExpected;
        const char* szError;
    } cases[] = {
        {nLine, 0, 16, ""},
        {-1, 5, 0, ""},
        {nLine, SEASON_LINE_FIELD_GOALS_MADE, 11 + 13 + 15 + 17, ""},
        {nLine, SEASON_LINE_FIELD_GOALS_TRIED, 10 + 12 + 14 + 16, ""},
        {40000, 5, 0, "'nLine' out of bounds in Get_Season_Line_Stat([nLine = 40000], iStat = 5)"},
        {nLine, 20, 0, "Unhandled 'iStat' in Get_Season_Line_Stat(nLine = 0, [iStat = 20])"},
    };
    for (const auto& c : cases) {
        Clear_Errors();
        EXPECT_EQ(Get_Season_Line_Stat(c.nLine, c.iStat), c.nExpected) << c.iStat;
        EXPECT_EQ(Last_Error(), c.szError);
    }
    Set_Season_Line_Stat(nLine, 20, 5);
    Add_Season_Line_Stat(0, 40000, 5);
    Add_Season_Line_Stat(0, nLine, 5);
    EXPECT_EQ(Get_Season_Line_Stat(nLine, 0), 21);
}

TEST_F(SeasonLineTest, CurrentLineIsCachedAndFreeAgentsHaveNone) {
    int nLine = Get_Current_Season_Line(0, 0);
    ASSERT_NE(nLine, -1);
    EXPECT_EQ(Get_Season_Line_Year(nLine), kYear);
    EXPECT_EQ(Get_Season_Line_Team(nLine), 0);
    EXPECT_EQ(Get_Player_Season_Line_Cache(0, 0), nLine);
    Add_Current_Season_Line_Stat(0, 0, 3, 40);
    Add_Current_Season_Line_Stat(0, 0, 3, 2);
    EXPECT_EQ(Get_Current_Season_Line_Stat(0, 0, 3), 42);
    EXPECT_EQ(Get_Current_Season_Line(0, 0), nLine);
    EXPECT_EQ(Count_Player_Season_Links(0, 0), 1);

    // A stale cache of another team is not trusted.
    Swap_Players(0, 0, 1, 0);
    int nNewLine = Get_Current_Season_Line(1, 0);
    EXPECT_NE(nNewLine, nLine);
    EXPECT_EQ(Get_Season_Line_Team(nNewLine), 1);
    EXPECT_EQ(Count_Player_Season_Links(1, 0), 2);

    Put_Player(FREE_AGENT_TEAM, 0, 90);
    Add_Current_Season_Line_Stat(FREE_AGENT_TEAM, 0, 3, 7);
    Set_Current_Season_Line_Stat(FREE_AGENT_TEAM, 0, 3, 7);
    EXPECT_EQ(Get_Current_Season_Line(FREE_AGENT_TEAM, 0), -1);
    EXPECT_EQ(Add_Current_Season_Line(FREE_AGENT_TEAM, 0, 1), -1);
    EXPECT_EQ(Count_Player_Season_Links(FREE_AGENT_TEAM, 0), 0);
    EXPECT_EQ(Find_Free_Season_Line(), nNewLine + 1);
}

// Credits given together reach the current season's line, the current season and the career as
// each alone would; the line is made only for a statistic in range.
TEST_F(SeasonLineTest, CreditsTogetherReachTheLineTheSeasonAndTheCareer) {
    const struct {
        const char* szName;
        std::vector<STAT_CREDIT> credits;
        int bLine, nStat3;
    } kCases[] = {
        {"a statistic out of range alone", {{-1, 5}, {SEASON_STAT_STORED, 5}}, 0, 0},
        {"one in range", {{3, 4}}, 1, 4},
        {"out of range, then twice in range", {{SEASON_STAT_STORED, 9}, {3, 4}, {3, 1}}, 1, 5},
    };
    int nSlot = 1;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Put_Player(0, nSlot, 20 + nSlot);
        Add_Player_Season_Credits(0, nSlot, c.credits.data(), (int)c.credits.size());
        EXPECT_EQ(Count_Player_Season_Links(0, nSlot), c.bLine);
        EXPECT_EQ(Get_Player_Season_Line_Cache(0, nSlot) != -1, c.bLine != 0);
        EXPECT_EQ(Get_Current_Season_Line_Stat(0, nSlot, 3), c.nStat3);
        for (int nSeason : {SEASON_CURRENT, SEASON_CAREER})
            EXPECT_EQ(Get_Player_Stat(0, nSlot, nSeason, 3), c.nStat3) << nSeason;
        nSlot++;
    }
    // An empty slot is credited nothing.
    STAT_CREDIT credit = {3, 4};
    Add_Player_Season_Credits(0, nSlot, &credit, 1);
    EXPECT_EQ(Get_Player_Stat(0, nSlot, SEASON_CURRENT, 3), 0);
}

// A caller keeping the player's line gets it at his first credit and adds to it after.
TEST_F(SeasonLineTest, AKeptLineIsLookedUpOnceAndCredited) {
    Put_Player(0, 1, 21);
    int nKept = NO_SEASON_LINE;
    const STAT_CREDIT kOut = {SEASON_STAT_STORED, 5};
    Add_Player_Season_Credits_Kept_Line(0, 1, &nKept, &kOut, 1);
    EXPECT_EQ(nKept, NO_SEASON_LINE);
    EXPECT_EQ(Count_Player_Season_Links(0, 1), 0);
    const STAT_CREDIT kIn = {3, 4};
    Add_Player_Season_Credits_Kept_Line(0, 1, &nKept, &kIn, 1);
    ASSERT_NE(nKept, NO_SEASON_LINE);
    EXPECT_EQ(nKept, Get_Current_Season_Line(0, 1));
    Add_Player_Season_Credits_Kept_Line(0, 1, &nKept, &kIn, 1);
    EXPECT_EQ(Get_Season_Line_Stat(nKept, 3), 8);
    EXPECT_EQ(Get_Player_Stat(0, 1, SEASON_CAREER, 3), 8);
}

TEST_F(SeasonLineTest, AFullLinkListGetsAnUnlinkedLineThatThePurgeFrees) {
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        Add_Line(0, 0, 1990 + n, 10);
    int nLine = Add_Player_Season_Line(0, 0, kYear, 0);
    ASSERT_NE(nLine, -1);
    EXPECT_EQ(Get_Season_Line_Year(nLine), kYear);
    EXPECT_FALSE(Is_Season_Line_Linked(nLine));
    EXPECT_TRUE(Is_Season_Line_Linked(0));
    Purge_Unreferenced_Season_Lines();
    EXPECT_EQ(Get_Season_Line_Year(nLine), 0);
    EXPECT_EQ(Get_Season_Line_Year(Get_Player_Season_Line(0, 0, 29)), 2019);
    EXPECT_NE(Test_Get_Debug_Output().find("Erased 1 non-empty season lines."), std::string::npos);
}

TEST_F(SeasonLineTest, PurgeDropsLinksToFreeLinesAndIsQuietAboutZeroLines) {
    int nKept = Add_Line(0, 0, 2019, 10);
    int nFreed = Add_Line(0, 0, 2020, 10);
    Set_Season_Line_Year(nFreed, 0);  // linked but free: its link goes, its stats too
    Test_Clear_Debug_Output();
    Purge_Unreferenced_Season_Lines();
    EXPECT_EQ(Count_Player_Season_Links(0, 0), 1);
    EXPECT_EQ(Get_Player_Season_Line(0, 0, 0), nKept);
    EXPECT_TRUE(Is_Season_Line_Blank(nFreed));
    EXPECT_EQ(Test_Get_Debug_Output().find("Erased"), std::string::npos);
}

TEST_F(SeasonLineTest, RemovingALinkPacksTheRestAndRecomputesTheCache) {
    for (int nYear : {2016, 2018, 2015, 2020, 2017})
        Add_Line(0, 0, nYear, 5);
    Remove_Player_Season_Link(0, 0, 3);
    std::vector<int> years = Link_Years(0, 0);
    EXPECT_EQ(std::vector<int>(years.begin(), years.begin() + 5),
              (std::vector<int>{2016, 2018, 2015, 2017, 0}));
    EXPECT_EQ(Count_Player_Season_Links(0, 0), 4);
    EXPECT_EQ(Get_Season_Line_Year(Get_Player_Season_Line_Cache(0, 0)), 2018);

    Sort_Player_Season_Links(0, 0);
    years = Link_Years(0, 0);
    EXPECT_EQ(std::vector<int>(years.begin(), years.begin() + 5),
              (std::vector<int>{2015, 2016, 2017, 2018, 0}));
    EXPECT_TRUE(Has_Season_Line_Year(0, 0, 2017));
    EXPECT_FALSE(Has_Season_Line_Year(0, 0, 2020));

    EXPECT_TRUE(Erase_Player_Season_Line(0, 0, 0));
    EXPECT_FALSE(Erase_Player_Season_Line(0, 0, 3));
    Erase_Player_Season_Lines(0, 0);
    EXPECT_EQ(Count_Player_Season_Links(0, 0), 0);
    EXPECT_EQ(Find_Free_Season_Line(), 0);
}

// A season split between two teams has two lines of its year: the first linked stands for it.
TEST_F(SeasonLineTest, OfTwoLinesOfTheLatestYearTheFirstLinkedIsTheCurrent) {
    Add_Line(0, 0, 2019, 10);
    int nFirst = Add_Line(0, 0, 2020, 6, 0);
    Add_Line(0, 0, 2020, 4, 1);
    Add_Line(0, 0, 2018, 12);
    Remove_Player_Season_Link(0, 0, 3);
    EXPECT_EQ(Get_Player_Season_Line_Cache(0, 0), nFirst);
}

// Lines 0..4 in use and a search ended at 5; a line freed below is the next one found.
TEST_F(SeasonLineTest, TheSearchForAFreeLineFindsALineFreedBelowWhereItLastEnded) {
    static SAVED_STATE* s_pBefore;
    s_pBefore = Take_League_Snapshot();
    ASSERT_NE(s_pBefore, nullptr);
    const struct {
        const char* szName;
        void (*pFree)(void);
        int nExpected;
    } kCases[] = {
        {"an erased line", [] { Erase_Player_Season_Line(0, 0, 2); }, 2},
        {"a year set to 0", [] { Set_Season_Line_Year(3, 0); }, 3},
        {"the league put back", [] { Restore_League_Snapshot(s_pBefore); }, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Restore_League_Snapshot(s_pBefore);
        for (int nYear = 2010; nYear < 2015; nYear++)
            Add_Line(0, 0, nYear, 1);
        EXPECT_EQ(Find_Free_Season_Line(), 5);
        c.pFree();
        EXPECT_EQ(Find_Free_Season_Line(), c.nExpected);
    }
    Free_League_Snapshot(s_pBefore);
}

TEST_F(SeasonLineTest, AFullPoolHasNoFreeLineUntilItsLastIsFreed) {
    for (int nLine = 0; nLine < SEASON_LINE_COUNT; nLine++)
        Set_Season_Line_Year(nLine, 2010);
    EXPECT_EQ(Find_Free_Season_Line(), NO_SEASON_LINE);
    Set_Season_Line_Year(SEASON_LINE_COUNT - 1, 0);
    EXPECT_EQ(Find_Free_Season_Line(), SEASON_LINE_COUNT - 1);
}

TEST_F(SeasonLineTest, SeasonsCountDistinctLeagueYearsWithStatistics) {
    Add_Line(0, 0, 2018, 16);
    Add_Line(0, 0, 2019, 6, 1);  // traded during 2019: one season
    Add_Line(0, 0, 2019, 10, 0);
    Add_Line(0, 0, 2020, 0);  // blank
    int nOther = Add_Line(0, 0, 2021, 3);
    Set_Season_Line_Flag(nOther, -1);  // not a league season
    Add_Line(0, 0, 2075, 12);          // far future years count too
    EXPECT_EQ(Count_NFL_Seasons(0, 0), 3);
    EXPECT_EQ(Last_Error(), "");
    EXPECT_EQ(Get_Player_Main_Team_In_Year(0, 0, 2019), 0);
    EXPECT_EQ(Get_Player_Main_Team_In_Year(0, 0, 2020), NO_TEAM);
}

// The empty slots of a cleared block hold zero links, which must not mean line 0.
TEST_F(SeasonLineTest, EmptySlotsLinkNoLines) {
    Put_Player(FREE_AGENT_TEAM, 0, 91);
    int nOwned = Add_Line(FREE_AGENT_TEAM, 0, 2020, 8);
    ASSERT_EQ(nOwned, 0);
    EXPECT_EQ(Get_Player_Season_Line(5, 0, 0), -1);
    EXPECT_TRUE(Is_Season_Line_Linked(0));
    Clear_Player(FREE_AGENT_TEAM, 0);
    EXPECT_FALSE(Is_Season_Line_Linked(0));
    Put_Player(FREE_AGENT_TEAM, 0, 91);
    Set_Player_Season_Link(FREE_AGENT_TEAM, 0, 0, nOwned);
    Delete_All_League_Players();
    EXPECT_EQ(Get_Season_Line_Year(nOwned), 2020);
}

// A copy links copies of every line the original links, in the same places, past a gap too; the
// copies take free lines only, none the original links while it is free, and the copy's cache is
// his copy of the original's current line. A pool without room for them copies nothing.
TEST_F(SeasonLineTest, ACopyOfAPlayerHasLinesOfHisOwn) {
    Put_Player(0, 1, 12);
    const int nOther = Add_Line(0, 1, 2018, 7);  // another player's line stays his
    const int nFreeLinked = Add_Line(0, 0, 2019, 5);
    const int nLast = Add_Line(0, 0, 2020, 9);
    Set_Season_Line_Year(nFreeLinked, 0);    // linked while free: no line to copy into
    Set_Player_Season_Link(0, 0, 3, nLast);  // past a gap
    Set_Player_Season_Link(0, 0, 1, NO_SEASON_LINE);
    Set_Player_Season_Line_Cache(0, 0, nLast);
    EXPECT_EQ(Copy_Player_With_Season_Lines(0, 2, 0, 0), 1);
    EXPECT_EQ(Get_Player_ID(0, 2), 11);
    const int nFirstCopy = Get_Player_Season_Line(0, 2, 0),
              nLastCopy = Get_Player_Season_Line(0, 2, 3);
    EXPECT_EQ(Get_Player_Season_Line(0, 2, 1), NO_SEASON_LINE);
    for (int nCopy : {nFirstCopy, nLastCopy}) {
        EXPECT_NE(nCopy, NO_SEASON_LINE);
        EXPECT_NE(nCopy, nOther);
        EXPECT_NE(nCopy, nFreeLinked);
        EXPECT_NE(nCopy, nLast);
    }
    EXPECT_NE(nFirstCopy, nLastCopy);
    EXPECT_EQ(Get_Season_Line_Year(nLastCopy), 2020);
    EXPECT_EQ(Get_Season_Line_Stat(nLastCopy, 0), 9);
    EXPECT_EQ(Get_Player_Season_Line_Cache(0, 2), nLastCopy);
    EXPECT_EQ(Get_Season_Line_Year(nOther), 2018);
    EXPECT_EQ(Get_Season_Line_Stat(nOther, 0), 7);

    for (int nFree = Find_Free_Season_Line(); nFree != NO_SEASON_LINE;
         nFree = Find_Free_Season_Line())
        Set_Season_Line_Year(nFree, 2010);
    Set_Season_Line_Year(nOther, 0);  // one free line for his two
    EXPECT_EQ(Copy_Player_With_Season_Lines(0, 3, 0, 0), 0);
    EXPECT_FALSE(Is_Player_Slot_Used(0, 3));
    EXPECT_EQ(Copy_Player_With_Season_Lines(TOTAL_NUMBER_OF_TEAMS, 0, 0, 0), 0);
}

// A game's credit reaches, in one pass, the player's line, season and career when the season
// counts, both teams' totals of their categories and a counter by the map; a statistic out of
// range, a category out of range, no opponent or a statistic without a counter reach nothing.
TEST_F(SeasonLineTest, AGameCreditReachesEachOfItsRowsOnce) {
    Put_Player(0, 1, 21);
    int16_t anCounters[GAME_PLAYER_COUNTERS] = {};
    const int8_t kMap[SEASON_STAT_STORED] = {-1, -1, -1, 2,  -1, 4,  -1, -1, -1, -1,
                                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const STAT_CREDIT kCredits[] = {{3, 4}, {SEASON_STAT_STORED, 9}, {-1, 9}, {5, 2}, {8, 1}};
    GAME_CREDIT_ROWS rows;
    ASSERT_EQ(Find_Game_Credit_Rows(0, 1, 2, 1, 6, &rows), 1);
    EXPECT_EQ(rows.nLine, NO_SEASON_LINE);
    Add_Game_Credits(&rows, 1, anCounters, kMap, kCredits, 5);
    ASSERT_NE(rows.nLine, NO_SEASON_LINE);
    EXPECT_EQ(rows.nLine, Get_Current_Season_Line(0, 1));
    Add_Game_Credits(&rows, 0, anCounters, kMap, kCredits, 1);  // the season not counted
    Add_Game_Credits(&rows, 1, NULL, kMap, kCredits, 1);        // no counters
    const struct { int nStat, nSeason, nTotals; } kReached[] = {{3, 8, 12}, {5, 2, 2}, {8, 1, 1}};
    for (const auto& r : kReached) {
        SCOPED_TRACE(r.nStat);
        EXPECT_EQ(Get_Season_Line_Stat(rows.nLine, r.nStat), r.nSeason);
        for (int nSeason : {SEASON_CURRENT, SEASON_CAREER}) {
            EXPECT_EQ(Get_Player_Stat(0, 1, nSeason, r.nStat), r.nSeason);
            EXPECT_EQ(Get_Team_Totals_Stat(0, 2, nSeason, r.nStat), r.nTotals);
            EXPECT_EQ(Get_Team_Totals_Stat(1, 6, nSeason, r.nStat), r.nTotals);
        }
        EXPECT_EQ(Get_Team_Totals_Stat(0, 2, TOTALS_PREVIOUS, r.nStat), 0);
    }
    const int16_t kCounted[GAME_PLAYER_COUNTERS] = {0, 0, 8, 0, 2};
    for (int c = 0; c < GAME_PLAYER_COUNTERS; c++)
        EXPECT_EQ(anCounters[c], kCounted[c]) << c;

    // No totals for a category out of range or no opponent; nothing at all for an empty slot.
    Put_Player(0, 2, 22);
    ASSERT_EQ(Find_Game_Credit_Rows(0, 2, TEAM_TOTALS_CATEGORIES, NO_TEAM, 0, &rows), 1);
    Add_Game_Credits(&rows, 1, NULL, NULL, kCredits, 1);
    EXPECT_EQ(Get_Player_Stat(0, 2, SEASON_CURRENT, 3), 4);
    EXPECT_EQ(Find_Game_Credit_Rows(0, 3, 0, 1, 4, &rows), 0);
    Add_Game_Credits(&rows, 1, NULL, NULL, kCredits, 1);
    EXPECT_EQ(Count_Player_Season_Links(0, 3), 0);
    for (int nCategory = 0; nCategory < TEAM_TOTALS_CATEGORIES; nCategory++) {
        EXPECT_EQ(Get_Team_Totals_Stat(0, nCategory, SEASON_CURRENT, 3), nCategory == 2 ? 12 : 0);
        EXPECT_EQ(Get_Team_Totals_Stat(1, nCategory, SEASON_CURRENT, 3), nCategory == 6 ? 12 : 0);
    }
}

// Credits all out of range make no season line; the first credit in range makes it.
TEST_F(SeasonLineTest, OnlyACreditInRangeMakesTheSeasonLine) {
    Put_Player(0, 4, 24);
    GAME_CREDIT_ROWS rows;
    ASSERT_EQ(Find_Game_Credit_Rows(0, 4, 0, 1, 4, &rows), 1);
    const STAT_CREDIT kOutside[] = {{SEASON_STAT_STORED, 9}, {-1, 9}};
    Add_Game_Credits(&rows, 1, NULL, NULL, kOutside, 2);
    EXPECT_EQ(rows.nLine, NO_SEASON_LINE);
    EXPECT_EQ(Count_Player_Season_Links(0, 4), 0);
    const STAT_CREDIT kMixed[] = {{-1, 9}, {3, 4}};
    Add_Game_Credits(&rows, 1, NULL, NULL, kMixed, 2);
    ASSERT_NE(rows.nLine, NO_SEASON_LINE);
    EXPECT_EQ(rows.nLine, Get_Current_Season_Line(0, 4));
    EXPECT_EQ(Get_Season_Line_Stat(rows.nLine, 3), 4);
}

// A free agent's credits find no line, and look for one again at each.
TEST_F(SeasonLineTest, AFreeAgentsGameCreditsFindNoLine) {
    Put_Player(FREE_AGENT_TEAM, 0, 31);
    GAME_CREDIT_ROWS rows;
    ASSERT_EQ(Find_Game_Credit_Rows(FREE_AGENT_TEAM, 0, 0, NO_TEAM, 0, &rows), 1);
    const STAT_CREDIT kCredit = {3, 4};
    Add_Game_Credits(&rows, 1, NULL, NULL, &kCredit, 1);
    Add_Game_Credits(&rows, 1, NULL, NULL, &kCredit, 1);
    EXPECT_EQ(rows.nLine, NO_SEASON_LINE);
    EXPECT_EQ(Count_Player_Season_Links(FREE_AGENT_TEAM, 0), 0);
    EXPECT_EQ(Get_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_CAREER, 3), 8);
}
