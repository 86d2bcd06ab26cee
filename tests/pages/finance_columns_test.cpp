// The Finances page's column texts for the fixture league: stored money in its forms, the dash
// of a fantasy league and of the average row, and the unit grades of a league of equal teams.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "pages_test_fixture.h"
#include "personnel/personnel.h"

namespace {

#define SHOWN_TEAM 4

class FinanceColumnsTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        Clear_Team_Unit_Scores();
    }

    static std::string Text(int nColumn, int nTeam) {
        char szText[64];
        Get_Team_Info_Cell_Text(nColumn, nTeam, szText, sizeof szText);
        return szText;
    }
};

struct FINANCE_TEXT_CASE {
    int nColumn;
    int nStat;
    int nValue;
    const char* szText;
};

TEST_F(FinanceColumnsTest, StoredMoneyInEachForm) {
    static const FINANCE_TEXT_CASE kCases[] = {
        {FINANCE_TICKET_PRICE, FIN_TICKET_PRICE, 4550, "$45.50"},
        {FINANCE_TICKET_PRICE, FIN_TICKET_PRICE, -209458, "-$2094.58"},  // a damaged file
        {20, FIN_REVENUE_INDEX, -5, "-0.5"},
        {20, FIN_REVENUE_INDEX, -15, "-1.5"},  // Bonus
        {20, FIN_REVENUE_INDEX, 1032, "103.2"},
        {39, FIN_GATE_REVENUE, 1234567, "$1.2M"},  // Tickets
    };
    for (const FINANCE_TEXT_CASE& c : kCases) {
        SCOPED_TRACE(c.szText);
        Set_Team_Financial_Stat(SHOWN_TEAM, c.nStat, c.nValue);
        EXPECT_EQ(Text(c.nColumn, SHOWN_TEAM), c.szText);
    }
    EXPECT_NE(Text(9, SHOWN_TEAM), "\x96");  // Avg. Age
    Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1);
    EXPECT_EQ(Text(9, SHOWN_TEAM), "\x96");
    EXPECT_EQ(Text(FINANCE_COLUMN_COUNT, SHOWN_TEAM), "");
}

// Every column's text for a team whose stored figures all differ, and for the average row: which
// figure each column shows and in which form, pinned as one digest of the whole table.
TEST_F(FinanceColumnsTest, EveryColumnShowsItsOwnFigure) {
    for (int nStat = 0; nStat < TEAM_FINANCIAL_STAT_COUNT; nStat++)
        Set_Team_Financial_Stat(SHOWN_TEAM, nStat, (nStat + 1) * 104729);
    std::string stTable;
    for (int nTeam : {SHOWN_TEAM, LEAGUE_AVERAGE_TEAM})
        for (int nColumn = 0; nColumn < FINANCE_COLUMN_COUNT; nColumn++)
            stTable += Text(nColumn, nTeam) + "|";
    uint64_t uDigest = 14695981039346656037ull;
    for (unsigned char c : stTable)
        uDigest = (uDigest ^ c) * 1099511628211ull;
    EXPECT_EQ(uDigest, 1546971341181119588ull) << stTable;
}

// The history columns count past seasons by finish, a team's own with what it won before its
// first season; the average row shows the league's mean counts.
TEST_F(FinanceColumnsTest, HistoryColumnsCountTitlesFinalsAndPlayoffSeasons) {
    const int kFinishes[] = {8, 8, 7, 4, 2};  // two titles, a final lost, a playoff exit, none
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        for (int nSeason = 0; nSeason < 5; nSeason++)
            Set_Team_Yearly_Int(nTeam, nSeason, YEARLY_FINISH, kFinishes[nSeason]);
    gSeasonNumber = 5;
    Set_Team_Stat(SHOWN_TEAM, TEAM_PRE_TITLE_GAMES, 1);
    Set_Team_Stat(SHOWN_TEAM, TEAM_PRE_TITLES, 2);
    const struct {
        int nColumn;
        const char* szTeam;
        const char* szAverage;
    } kCases[] = {{FINANCE_TITLES, "3", "2"},
                  {FINANCE_LEAGUE_TITLES, "5", "3"},
                  {FINANCE_PLAYOFFS, "4", "4"}};
    for (const auto& c : kCases) {
        EXPECT_EQ(Text(c.nColumn, SHOWN_TEAM), c.szTeam) << c.nColumn;
        EXPECT_EQ(Text(c.nColumn, LEAGUE_AVERAGE_TEAM), c.szAverage) << c.nColumn;
    }
}

// Only the Standings and Finances pages read their teams' figures before painting, repairs and
// all: a team whose players' ratings are broken has them rolled anew there and nowhere else.
TEST_F(FinanceColumnsTest, OnlyTheTeamPagesReadTheirFiguresBeforePainting) {
    const struct {
        int nPage;
        bool bReads;
    } kPages[] = {{STANDINGS_PAGE, true},
                  {FINANCES_PAGE, true},
                  {CALENDAR_PAGE, false},
                  {LEADERS_PAGE, false}};
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.nPage);
        Build_Fixture_League();
        Clear_Team_Unit_Scores();
        for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
            for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                Set_Player_Rating(SHOWN_TEAM, nSlot, 1.0f, nRating);
        gCurrentPage = c.nPage;
        std::vector<TEAM> aBefore(1), aAfter(1);
        ASSERT_TRUE(Backup_Team_Structure(aBefore.data(), SHOWN_TEAM));
        Prepare_Shown_Page_Figures();
        ASSERT_TRUE(Backup_Team_Structure(aAfter.data(), SHOWN_TEAM));
        EXPECT_EQ(memcmp(aBefore.data(), aAfter.data(), sizeof(TEAM)) != 0, c.bReads);
    }
}

// The offence's grade weighs its five units 7, 2, 2, 4 and 5 of 20, the defence's four units
// 3, 3, 2 and 2 of 10; each less its rank's share of a spread of 200. In a league of equal teams
// one team's weak receivers bring its offence to the grade where their weight tells.
TEST_F(FinanceColumnsTest, TheOffenceAndDefenceGradesWeighTheirUnits) {
    std::vector<TEAM> aTeam(1);
    ASSERT_TRUE(Backup_Team_Structure(aTeam.data(), SHOWN_TEAM));
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Restore_Team_Structure(nTeam, aTeam.data());
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        if (Get_Roster_Position(SHOWN_TEAM, nSlot) == POS_WR)
            for (int nRating = 0; nRating < RATING_COUNT; nRating++)
                Set_Player_Rating(SHOWN_TEAM, nSlot, 50.0f, nRating);
    EXPECT_EQ(Text(FINANCE_OFFENSE, SHOWN_TEAM), "C+");
    const struct {
        int nColumn, nFirstUnit, nWhole;
        std::vector<int> anWeights;
        int (*Rank)(int nTeam);
    } kSides[] = {{FINANCE_OFFENSE, 0, 20, {7, 2, 2, 4, 5}, Get_Team_Offense_Rank},
                  {FINANCE_DEFENSE, 5, 10, {3, 3, 2, 2}, Get_Team_Defense_Rank}};
    for (const auto& c : kSides)
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++) {
            SCOPED_TRACE(testing::Message() << "column " << c.nColumn << ", team " << nTeam);
            int nSum = 0;
            for (size_t n = 0; n < c.anWeights.size(); n++)
                nSum += c.anWeights[n] * Get_Team_Unit_Index(nTeam, c.nFirstUnit + (int)n);
            int nRankPart = Round_Ratio(c.Rank(nTeam), FIXTURE_TEAM_COUNT - 1, 200);
            char szGrade[4];
            Get_Letter_Grade(
                Max_Int(2, Get_Rating_Grade((2 * (nSum / c.nWhole) - nRankPart + 1100) / 3)),
                szGrade, sizeof szGrade);
            EXPECT_EQ(Text(c.nColumn, nTeam), szGrade);
        }
}

// Before the Standings or Finances page paints, every team in use has the blocking ratings of
// its slots 6..10 read, a low one lifted to the floor of 20 (here a cornerback's, which nothing
// else reads), and its unit scores computed afresh from the players it has now.
TEST_F(FinanceColumnsTest, TheTeamPagesReadEachTeamsLineAndUnitsAfresh) {
    gCurrentPage = FINANCES_PAGE;
    Prepare_Shown_Page_Figures();
    const int nWideReceivers = Get_Team_Unit_Score(SHOWN_TEAM, 3);
    const int nLineSlot = 8;
    Set_Player_Vital_Stat(SHOWN_TEAM, nLineSlot, VITAL_POSITION, POS_CB);
    for (int nRating : {RATING_PASS_BLOCKING, RATING_RUN_BLOCKING})
        Set_Player_Rating(SHOWN_TEAM, nLineSlot, 5.0f, nRating);
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        if (Get_Roster_Position(SHOWN_TEAM, nSlot) == POS_WR)
            Set_Player_Rating(SHOWN_TEAM, nSlot, 30.0f, RATING_SPEED);
    Prepare_Shown_Page_Figures();
    for (int nRating : {RATING_PASS_BLOCKING, RATING_RUN_BLOCKING})
        EXPECT_EQ(Get_Stored_Player_Rating(SHOWN_TEAM, nLineSlot, nRating), 20.0f) << nRating;
    EXPECT_LT(Get_Team_Unit_Score(SHOWN_TEAM, 3), nWideReceivers);
}

TEST_F(FinanceColumnsTest, AnAverageUnitIndexesAt1100) {
    // Every team a copy of one, so each unit scores the league's mean.
    std::vector<TEAM> aTeam(1);
    ASSERT_TRUE(Backup_Team_Structure(aTeam.data(), SHOWN_TEAM));
    for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
        Restore_Team_Structure(nTeam, aTeam.data());
    for (int nUnit = 0; nUnit < TEAM_UNIT_COUNT; nUnit++) {
        SCOPED_TRACE(nUnit);
        EXPECT_GT(Get_Team_Unit_Score(SHOWN_TEAM, nUnit), 700);
        EXPECT_EQ(Get_Team_Unit_Index(SHOWN_TEAM, nUnit), 1100);
        char szGrade[4];
        Get_Letter_Grade(Max_Int(3, Get_Rating_Grade(1050)), szGrade, sizeof szGrade);
        EXPECT_EQ(Text(FINANCE_UNIT_GRADES + nUnit, SHOWN_TEAM), szGrade);
        EXPECT_EQ(Text(FINANCE_UNIT_GRADES + nUnit, LEAGUE_AVERAGE_TEAM), "\x96");
    }
}

}  // namespace
