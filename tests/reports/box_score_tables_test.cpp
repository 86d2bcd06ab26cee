// The box score's closing tables written from a stored game record on the fixture league, and the
// body's closing tags after a cut.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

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

    // Logs a play of a side: its result, its two players' ids and its yards.
    void Log_Play(int bSide, int nResult, int nPlayer1, int nPlayer2, int nYards) {
        PLAY& play = pGame->aPlayLog[pGame->nPlayCount++];
        play.nResult = (int32_t)((uint32_t)nResult << PLAY_WORD_RESULT_SHIFT) |
                       (bSide == HOME_SIDE ? PLAY_WORD_HOME_BALL : 0);
        play.nPlayer1 = nPlayer1;
        play.nPlayer2 = nPlayer2;
        play.nYard1 = (int8_t)nYards;
    }

    // The rows of the body from the first row of its first table to the end.
    static std::string Rows() {
        std::string stBody = gBoxScoreHtml;
        return stBody.substr(stBody.find("<TR"));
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

// The player tables have a row for each listed player with a figure, and none for the free slot
// after them: one home player ran and knocked a pass down, and has his two rows alone.
TEST_F(BoxScoreTablesTest, PlayerRowsStopAtTheListedPlayers) {
    const int nPlayer = 20;
    int nId = Get_Player_ID(2, nPlayer);
    Log_Play(HOME_SIDE, RESULT_RUN, nId, nId, 5);
    Log_Play(VISITOR_SIDE, RESULT_KNOCKED_DOWN, nId, nId, 0);
    Write_Box_Score_Player_Tables(pGame.get());
    std::string stBody = gBoxScoreHtml;
    std::string stNameCell = "<TD class=lml>" + Name(2, nPlayer) + "</TD>";
    int nRows = 0, nHisRows = 0;
    for (size_t at = stBody.find("<TD class=lml>"); at != std::string::npos;
         at = stBody.find("<TD class=lml>", at + 1)) {
        nRows++;
        nHisRows += stBody.compare(at, stNameCell.size(), stNameCell) == 0;
    }
    EXPECT_EQ(nRows, 2) << stBody;
    EXPECT_EQ(nHisRows, 2) << stBody;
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

// A table cut open stays open for the closing tags: the pieces dropped after the cut, its own end
// among them, change nothing.
TEST_F(BoxScoreTablesTest, PiecesAfterACutLeaveTheOpenTableToBeClosed) {
    Append_Box_Score_Html("<TABLE><TBODY><TR><TD>a</TD></TR>");
    Append_Box_Score_Html(std::string(BOX_SCORE_HTML_SIZE, 'x').c_str());  // does not fit: cut
    Append_Box_Score_Html("</TBODY></TABLE>");
    Close_Box_Score_Html();
    std::string stBody = gBoxScoreHtml;
    const std::string stEnd = "</TR></TBODY></TABLE><BR></TD></TR></TBODY></TABLE></HTML>";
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
    Write_Box_Score_Player_Tables(pGame.get());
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

// Each offence column in its place: a passer who also ran, with every figure a different number,
// and a receiver whose passing and rushing groups stay empty.
TEST_F(BoxScoreTablesTest, OffenceColumnsReadTheirFigures) {
    int nPasser = 0, nReceiver = 0;
    while (Fixture_Slot_Position(nPasser) != POS_QB)
        nPasser++;
    while (Fixture_Slot_Position(nReceiver) == POS_QB ||
           Get_Position_Group(Fixture_Slot_Position(nReceiver)) != GROUP_SKILL)
        nReceiver++;
    const int nPasserId = Get_Player_ID(2, nPasser), nReceiverId = Get_Player_ID(2, nReceiver);
    pGame->aanRosterIds[HOME_SIDE][0] = nPasserId;
    pGame->aanRosterIds[HOME_SIDE][1] = nReceiverId;
    const int kPassing[] = {9, 0, 123, 2, 1};  // attempts, -, yards, touchdowns, interceptions
    for (int n = 0; n < 5; n++)
        pGame->aaanPlayerCounters[HOME_SIDE][0][n] = (int16_t)kPassing[n];
    pGame->aaanPlayerCounters[HOME_SIDE][1][3] = 40;  // receiving yards
    for (int nYards : {8, 15, 17})
        Log_Play(HOME_SIDE, RESULT_COMPLETE, nReceiverId, nPasserId, nYards);
    Log_Play(HOME_SIDE, RESULT_RUN, nPasserId, 0, 6);
    Log_Play(HOME_SIDE, RESULT_RUN, nPasserId, 0, 5);
    Write_Box_Score_Player_Tables(pGame.get());
    std::string stBody = gBoxScoreHtml;
    auto Row = [&](int nSlot) {
        size_t nAt = stBody.find(Name(2, nSlot));
        return nAt == std::string::npos ? std::string()
                                        : stBody.substr(nAt, stBody.find("</TR>", nAt) + 5 - nAt);
    };
    std::string stPasser = Row(nPasser), stReceiver = Row(nReceiver);
    EXPECT_NE(stPasser.find("<TD class=lmc>3</TD><TD class=lmc>9</TD><TD class=lmc>123</TD>"
                            "<TD class=lmc>2</TD><TD class=lmc>1</TD><TD class=lmc>"),
              std::string::npos)
        << stPasser;
    EXPECT_NE(stPasser.find("</TD><TD class=lmc>2</TD><TD class=lmc>11</TD><TD class=lmc>5.5</TD>"
                            "<TD class=lmc>0</TD><TD class=lmc>0</TD><TD class=lmc></TD>"
                            "<TD class=lmc></TD><TD class=lmc></TD><TD class=lmc></TD></TR>"),
              std::string::npos)
        << stPasser;
    std::string stEmpty;
    for (int n = 0; n < 11; n++)
        stEmpty += "<TD class=lmc></TD>";
    EXPECT_NE(stReceiver.find(stEmpty + "<TD class=lmc>3</TD><TD class=lmc>40</TD>"
                                        "<TD class=lmc>13.3</TD><TD class=lmc>0</TD></TR>"),
              std::string::npos)
        << stReceiver;
}

// Every row of the team table, each side's figure read from its own field: the whole table pinned.
TEST_F(BoxScoreTablesTest, TeamStatsTableShowsEveryFigure) {
    const int kTotals[2][GAME_TOTAL_POSSESSION_SECONDS + 1] = {
        {14, 180, 25, 60, 19, 28, 121, 33, 21, 245, 1, 2, 5, 45, 12, 5, 2, 1, 1830},
        {7, 205, 11, 88, 16, 22, 87, 38, 24, 281, 3, 1, 1, 10, 13, 6, 1, 0, 1770}};
    // Plays from scrimmage, red zone trips, touchdowns and field goals, punt and kick returns,
    // punts, fumbles and fumbles lost.
    const int kBytes[2][9] = {{61, 4, 2, 1, 2, 3, 4, 2, 1}, {60, 3, 1, 2, 1, 4, 5, 0, 0}};
    for (int bSide = 0; bSide < 2; bSide++) {
        for (int n = 0; n <= GAME_TOTAL_POSSESSION_SECONDS; n++)
            pGame->aanTeamTotals[bSide][n] = kTotals[bSide][n];
        for (int n = 0; n < 9; n++)
            pGame->aabTeamStats[bSide][n] = (uint8_t)kBytes[bSide][n];
    }
    Log_Play(VISITOR_SIDE, RESULT_FIELD_GOAL_MISSED, 0, 0, 52);
    Log_Play(VISITOR_SIDE, RESULT_INTERCEPTED, 0, 0, 0);
    Log_Play(HOME_SIDE, RESULT_FIELD_GOAL_GOOD, 0, 0, 41);
    Log_Play(HOME_SIDE, RESULT_TOUCHDOWN_PASS, 0, 0, 12);
    Write_Box_Score_Team_Stats(pGame.get());
    const std::string stExpected =
        "<TR class=header0>\n<TD width=\"33%\" class=ltl>Team Stats</TD>\n"
        "<TD width=\"34%\" class=ltc>Foxes</TD><TD width=\"33%\" class=ltr>Rangers</TD></TR>"
        "<TR class=none><TD class=lml>Plays From Scrimmage</TD>\n"
        "<TD class=lmc>61 (19 First Downs)</TD>"
        "<TD class=lmc>60 (16 First Downs)</TD></TR>"
        "<TR class=highlight><TD class=lml>Rushing</TD>\n"
        "<TD class=lmc>28 for 121 yards (4.3 avg)</TD>"
        "<TD class=lmc>22 for 87 yards (4.0 avg)</TD></TR>"
        "<TR class=none><TD class=lml>Pass Plays</TD>\n"
        "<TD class=lmc>21-for-33 (64%), 1 INT</TD>"
        "<TD class=lmc>24-for-38 (63%), 1 TD</TD></TR>"
        "<TR class=highlight><TD class=lml>Passing</TD>\n"
        "<TD class=lmc>245 yards (7.4 per play)</TD>"
        "<TD class=lmc>281 yards (7.4 per play)</TD></TR>"
        "<TR class=none><TD class=lml>Sacked</TD>\n"
        "<TD class=lmc>1 time for 7 yards</TD>"
        "<TD class=lmc>2 times for 14 yards</TD></TR>"
        "<TR class=highlight><TD class=lml>Turnovers</TD>\n"
        "<TD class=lmc>1</TD>"
        "<TD class=lmc>3</TD></TR>"
        "<TR class=none><TD class=lml>Fumbles</TD>\n"
        "<TD class=lmc>2 (1 lost)</TD>"
        "<TD class=lmc>0 (0 lost)</TD></TR>"
        "<TR class=highlight><TD class=lml>Penalties</TD>\n"
        "<TD class=lmc>5 penalties for 45 yards</TD>"
        "<TD class=lmc>1 penalty for 10 yards</TD></TR>"
        "<TR class=none><TD class=lml>Punts</TD>\n"
        "<TD class=lmc>4 punts for 180 yards (45.0 avg)</TD>"
        "<TD class=lmc>5 punts for 205 yards (41.0 avg)</TD></TR>"
        "<TR class=highlight><TD class=lml>Punt Returns</TD>\n"
        "<TD class=lmc>2 returns for 25 yards (12.5 avg)</TD>"
        "<TD class=lmc>1 return for 11 yards (11.0 avg)</TD></TR>"
        "<TR class=none><TD class=lml>Kick Returns</TD>\n"
        "<TD class=lmc>3 returns for 60 yards (20.0 avg)</TD>"
        "<TD class=lmc>4 returns for 88 yards (22.0 avg)</TD></TR>"
        "<TR class=highlight><TD class=lml>Field Goals</TD>\n"
        "<TD class=lmc>0 Made, 1 Missed (52)</TD>"
        "<TD class=lmc>1 Made (41), 0 Missed</TD></TR>"
        "<TR class=none><TD class=lml>Third Down</TD>\n"
        "<TD class=lmc>5 for 12 (42%)</TD>"
        "<TD class=lmc>6 for 13 (46%)</TD></TR>"
        "<TR class=highlight><TD class=lml>Fourth Down</TD>\n"
        "<TD class=lmc>1 for 2 (50%)</TD>"
        "<TD class=lmc>0 for 1 (0%)</TD></TR>"
        "<TR class=none><TD class=lml>Red Zone</TD>\n"
        "<TD class=lmc>3 for 4 (1 FG, 2 TD)</TD>"
        "<TD class=lmc>3 for 3 (2 FG, 1 TD)</TD></TR>"
        "<TR class=highlight><TD class=lml>Time of Possession</TD>\n"
        "<TD class=lmc>30:30</TD>"
        "<TD class=lmc>29:30</TD></TR>"
        "</TBODY></TABLE><BR>\n";
    EXPECT_EQ(Rows(), stExpected);
}

// The visitor's passer, runner and receiver each get a row of the offence table: the catches, runs,
// touchdowns and fumbles counted from the log, the passing and receiving figures from the game's
// counters. The rows pinned whole; nobody else has one.
TEST_F(BoxScoreTablesTest, OffenceRowsReadTheLogAndTheCounters) {
    int anSlots[3];  // the first quarterback, running back and wide receiver
    const int kPositions[3] = {POS_QB, POS_RB, POS_WR};
    for (int n = 0; n < 3; n++) {
        anSlots[n] = 0;
        while (Fixture_Slot_Position(anSlots[n]) != kPositions[n])
            anSlots[n]++;
        pGame->aanRosterIds[VISITOR_SIDE][n] = Get_Player_ID(1, anSlots[n]);
    }
    const int nPasser = Get_Player_ID(1, anSlots[0]), nRunner = Get_Player_ID(1, anSlots[1]);
    const int nReceiver = Get_Player_ID(1, anSlots[2]);
    const int16_t kPasser[5] = {5, 0, 32, 1, 0};  // attempts, -, yards, touchdowns, interceptions
    for (int n = 0; n < 5; n++)
        pGame->aaanPlayerCounters[VISITOR_SIDE][0][n] = kPasser[n];
    pGame->aaanPlayerCounters[VISITOR_SIDE][2][3] = 32;  // receiving yards
    Log_Play(VISITOR_SIDE, RESULT_COMPLETE, nReceiver, nPasser, 12);
    Log_Play(VISITOR_SIDE, RESULT_TOUCHDOWN_PASS, nReceiver, nPasser, 20);
    Log_Play(VISITOR_SIDE, RESULT_RUN, nRunner, 0, 7);
    Log_Play(VISITOR_SIDE, RESULT_TOUCHDOWN_RUN, nRunner, 0, 3);
    Log_Play(VISITOR_SIDE, RESULT_FUMBLE_RECOVERED, 0, nRunner, 0);
    Write_Box_Score_Player_Tables(pGame.get());
    std::string stBody = gBoxScoreHtml;
    size_t nFirst = stBody.find("<TR class=\"highlight\"><TD class=lml>");
    ASSERT_NE(nFirst, std::string::npos) << stBody;
    // After the name, team and position: passing Cmp Att Yds TD Int Rtg, rushing Att Yds Avg TD
    // Fum, receiving Rec Yds Avg TD; a kind the player has none of is left empty.
    auto Row = [](const char* szOpen, const char* szName, const char* szPosition,
                  const std::vector<std::string>& astCells) {
        std::string st = std::string(szOpen) + "<TD class=lml>" + szName +
                         "</TD>\n<TD class=lmc>ASH</TD><TD class=lmc>" + szPosition + "</TD>";
        for (const std::string& stCell : astCells)
            st += "<TD class=lmc>" + stCell + "</TD>";
        return st + "</TR>";
    };
    const std::string stExpected =
        Row("<TR class=\"highlight\">", "Jamal Baker", "QB",
            {"2", "5", "32", "1", "0", "101.6", "", "", "", "", "", "", "", "", ""}) +
        Row("<TR>", "Travis Baker", "RB",
            {"", "", "", "", "", "", "2", "10", "5.0", "1", "1", "", "", "", ""}) +
        Row("<TR class=\"highlight\">", "Frank Baker", "WR",
            {"", "", "", "", "", "", "", "", "", "", "", "2", "32", "16.0", "1"});
    EXPECT_EQ(stBody.substr(nFirst, stBody.find("</TBODY>", nFirst) - nFirst), stExpected);
    EXPECT_EQ(stBody.find("<TD class=lml>", stBody.find("</TBODY>", nFirst)), std::string::npos);
    Reset_Box_Score_Html();  // the same game's tables again read the log afresh
    Write_Box_Score_Player_Tables(pGame.get());
    EXPECT_EQ(std::string(gBoxScoreHtml), stBody);
}

// A player the log names only second, late in the log, is counted: the passer's completions
// come from the plays that name him after their receiver.
TEST_F(BoxScoreTablesTest, APlayerNamedOnlySecondLateInTheLogIsCounted) {
    int anSlots[2] = {0, 0};  // the first quarterback and running back
    const int kPositions[2] = {POS_QB, POS_RB};
    for (int n = 0; n < 2; n++) {
        while (Fixture_Slot_Position(anSlots[n]) != kPositions[n])
            anSlots[n]++;
        pGame->aanRosterIds[VISITOR_SIDE][n] = Get_Player_ID(1, anSlots[n]);
    }
    const int nPasser = Get_Player_ID(1, anSlots[0]), nRunner = Get_Player_ID(1, anSlots[1]);
    pGame->aaanPlayerCounters[VISITOR_SIDE][0][0] = 3;  // attempts
    Log_Play(VISITOR_SIDE, RESULT_RUN, nRunner, 0, 4);
    Log_Play(VISITOR_SIDE, RESULT_RUN, nRunner, 0, 4);
    Log_Play(VISITOR_SIDE, RESULT_COMPLETE, nRunner, nPasser, 9);
    Write_Box_Score_Player_Tables(pGame.get());
    std::string stBody = gBoxScoreHtml;
    size_t nRow = stBody.find(Name(1, anSlots[0]));
    ASSERT_NE(nRow, std::string::npos) << stBody;
    std::string stRow = stBody.substr(nRow, stBody.find("</TR>", nRow) - nRow);
    EXPECT_NE(stRow.find("<TD class=lmc>QB</TD><TD class=lmc>1</TD><TD class=lmc>3</TD>"),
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
