// The box score's closing tables written from a stored game record on the fixture league, and the
// body's closing tags after a cut.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>

#include "database/games.h"
#include "database/players.h"
#include "database/saved_state.h"
#include "engine/engine.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "reports/reports.h"

namespace {

class BoxScoreTablesTest : public ::testing::Test {
protected:
    std::unique_ptr<GAME> pGame = std::make_unique<GAME>();

    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        memset(pGame.get(), 0, sizeof *pGame);
        pGame->anTeams[VISITOR_SIDE] = 1;
        pGame->anTeams[HOME_SIDE] = 2;
        Reset_Box_Score_Html();
    }

    static std::string Name(int nTeam, int nSlot) {
        char szName[128];
        Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
        return szName;
    }
};

// A pass the home side knocked down, logged: its defender gets a row with the pass defensed,
// read from this game's log; the game's closing tables come in their order, the players' table
// under its Passing, Rushing and Receiving heads, and the time of possession in minutes.
TEST_F(BoxScoreTablesTest, ClosingTablesReadTheGamesLog) {
    const int nDefender = 20;
    pGame->aPlayLog[0].nResult = (int32_t)((uint32_t)RESULT_KNOCKED_DOWN << PLAY_WORD_RESULT_SHIFT);
    pGame->aPlayLog[0].nPlayer1 = Get_Player_ID(2, nDefender);
    pGame->nPlayCount = 1;
    pGame->aanTeamTotals[VISITOR_SIDE][GAME_TOTAL_POSSESSION_SECONDS] = 1215;
    Get_Report_Writers()->pfnGameOver(pGame.get());
    std::string stBody = gBoxScoreHtml;
    size_t nStats = stBody.find(">Team Stats<");
    size_t nDefence = stBody.find(">Passes<br>Defensed<");
    ASSERT_NE(nStats, std::string::npos) << stBody;
    ASSERT_NE(nDefence, std::string::npos);
    EXPECT_LT(nStats, nDefence);
    EXPECT_NE(stBody.find(">20:15<"), std::string::npos);
    EXPECT_NE(stBody.find("class=ltc>Passing</TD>"), std::string::npos);
    size_t nRow = stBody.find(Name(2, nDefender), nDefence);
    ASSERT_NE(nRow, std::string::npos) << stBody.substr(nDefence);
    std::string stRow = stBody.substr(nRow, stBody.find("</TR>", nRow) - nRow);
    EXPECT_NE(stRow.find("<TD class=lmc>1</TD>"), std::string::npos) << stRow;
}

// Text between tables leaves none open: a body cut after it closes no table that is not there.
TEST_F(BoxScoreTablesTest, ACutAfterClosedTablesAddsNoTableEnd) {
    Append_Box_Score_Html("<TABLE><TBODY><TR><TD>a</TD></TR></TBODY></TABLE>");
    Append_Box_Score_Html("<BR>between the tables\n");
    Append_Box_Score_Html(std::string(BOX_SCORE_HTML_SIZE, 'x').c_str());  // does not fit: cut
    Close_Box_Score_Html();
    std::string stBody = gBoxScoreHtml;
    const std::string stEnd = "between the tables\n<BR></TD></TR></TBODY></TABLE></HTML>";
    ASSERT_GE(stBody.size(), stEnd.size());
    EXPECT_EQ(stBody.substr(stBody.size() - stEnd.size()), stEnd);
}

// The team table's passing line counts the interceptions thrown and the time of possession
// reads minutes and seconds; a scoring row names its quarter.
TEST_F(BoxScoreTablesTest, TeamStatsAndScoringRowsShowTheirFigures) {
    pGame->aanTeamTotals[VISITOR_SIDE][GAME_TOTAL_POSSESSION_SECONDS] = 1830;
    pGame->aPlayLog[0].nResult = (int32_t)((uint32_t)RESULT_INTERCEPTED << PLAY_WORD_RESULT_SHIFT);
    pGame->nPlayCount = 1;
    Write_Box_Score_Team_Stats(pGame.get());
    std::string stBody = gBoxScoreHtml;
    EXPECT_NE(stBody.find("<TD class=lmc>0-for-0 (0%), 1 INT</TD>"), std::string::npos) << stBody;
    EXPECT_NE(stBody.find("<TD class=lmc>30:30</TD>"), std::string::npos) << stBody;

    Reset_Box_Score_Html();
    pGame->currentPlay.nResult =
        (int32_t)((uint32_t)RESULT_TOUCHDOWN_PASS << PLAY_WORD_RESULT_SHIFT);
    pGame->nClock = 2 * QUARTER_SECONDS + 100;
    Append_Scoring_Play_Row(pGame.get());
    stBody = gBoxScoreHtml;
    EXPECT_NE(stBody.find("class=lmc>3rd Q</TD>"), std::string::npos) << stBody;
    EXPECT_EQ(stBody.rfind("<TR class=none>", 0), 0u) << stBody;  // the visitor scored

    Reset_Box_Score_Html();
    pGame->currentPlay.nResult |= PLAY_WORD_HOME_BALL;
    Append_Scoring_Play_Row(pGame.get());
    stBody = gBoxScoreHtml;
    EXPECT_EQ(stBody.rfind("<TR class=highlight>", 0), 0u) << stBody;
}

// Each defence column reads its own counter of the game's roster: tackles, assists, half sacks,
// then interceptions and defensive touchdowns after the two logged columns.
TEST_F(BoxScoreTablesTest, DefenceColumnsReadTheirCounters) {
    int nDefender = 0;
    while (Get_Position_Group(Fixture_Slot_Position(nDefender)) != GROUP_DEFENCE)
        nDefender++;
    pGame->aanRosterIds[HOME_SIDE][0] = Get_Player_ID(2, nDefender);
    const int kCounters[] = {5, 2, 7, 4, 1};  // half sacks, interceptions, tackles, assists, TDs
    for (int n = 0; n < 5; n++)
        pGame->aaanPlayerCounters[HOME_SIDE][0][n] = (int16_t)kCounters[n];
    Write_Box_Score_Defense_Table(pGame.get());
    std::string stBody = gBoxScoreHtml;
    size_t nRow = stBody.find(Name(2, nDefender));
    ASSERT_NE(nRow, std::string::npos) << stBody;
    std::string stRow = stBody.substr(nRow, stBody.find("</TR>", nRow) - nRow);
    EXPECT_NE(stRow.find("<TD class=lmc>7</TD><TD class=lmc>4</TD><TD class=lmc>2.5</TD>"
                         "<TD class=lmc></TD><TD class=lmc></TD><TD class=lmc>2</TD>"
                         "<TD class=lmc>1</TD>"),
              std::string::npos)
        << stRow;
}

// A piece that would reach into the room kept for the closing tags is cut.
TEST_F(BoxScoreTablesTest, NoPieceReachesTheClosingReserve) {
    const int kClosingReserve = 256;
    std::string stFill(BOX_SCORE_HTML_SIZE - 1 - kClosingReserve - strlen(gBoxScoreHtml), 'x');
    Append_Box_Score_Html(stFill.c_str());
    Append_Box_Score_Html("y");
    Close_Box_Score_Html();
    std::string stBody = gBoxScoreHtml;
    EXPECT_NE(stBody.find("xxx"), std::string::npos);
    EXPECT_EQ(stBody.find('y'), std::string::npos);
}

}  // namespace
