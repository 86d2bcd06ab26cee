// A finished game's report files: the box score and recap written from the game record, the
// result credited, hostile names escaped and an over-long box score cut cleanly.
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "engine/engine_internal.h"
#include "game_test_fixture.h"
#include "reports/reports.h"
#include "database/games_writes.h"
#include "database/players_writes.h"
#include "database/teams_writes.h"

namespace {

// Fixture for the report tests: each test plays or builds a game in pGame and reads back the files
// and buffers it leaves. SetUp's schedule entries store the visitor as VISITOR + 1 for the home
// team and the home team as -1 - HOME for the visitor, so the two entries differ in sign and
// neither is 0, even for team 0.
class BoxScoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The game number goes into the report file names (7 becomes "007"), so tests that write
        // files set their own number.
        gGameNumber = 7;
        Set_Team_Schedule_Stat(GAME_TEST_HOME, GAME_TEST_WEEK, SCHEDULE_OPPONENT,
                               GAME_TEST_VISITOR + 1);
        Set_Team_Schedule_Stat(GAME_TEST_VISITOR, GAME_TEST_WEEK, SCHEDULE_OPPONENT,
                               -1 - GAME_TEST_HOME);
    }

    // The team's row of the season being played.
    static int Record(int nTeam, int nStat) {
        // Tests read this before and after Record_Game_Result and compare the two to see what the
        // result credited.
        return Get_Team_Yearly_Char(nTeam, gSeasonNumber, nStat);
    }

    // Counts overlapping matches, because each search resumes one character after the last hit:
    // "aa" occurs twice in "aaa".
    static int Count(const std::string& stText, const std::string& stPart) {
        int n = 0;
        for (size_t at = stText.find(stPart); at != std::string::npos;
             at = stText.find(stPart, at + 1))
            n++;
        return n;
    }

    // A test reads an empty string here as a box file that was not written.
    std::string Box_File() {
        char szName[REPORT_FILE_NAME_SIZE];
        Get_Current_Game_Box_File_Name(szName, sizeof(szName));
        return Read_Text_File(szName);
    }

    std::string Recap_File() {
        char szName[REPORT_FILE_NAME_SIZE];
        Get_Current_Game_Recap_File_Name(szName, sizeof(szName));
        return Read_Text_File(szName);
    }
};

// The season is set so its year is 2019. Names use the year's last two digits and the game number
// padded to three places. A selected game in the off-season week takes the previous season, hence
// 18, not 19.
TEST_F(BoxScoreTest, ReportFileNames) {
    gSeasonNumber = 2019 - gUniverseStats[UNIVERSE_FIRST_YEAR];
    char szName[REPORT_FILE_NAME_SIZE];
    Get_Current_Game_Box_File_Name(szName, sizeof(szName));
    EXPECT_STREQ(szName, "Output\\Box-19-007.htm");
    Get_Current_Game_Recap_File_Name(szName, sizeof(szName));
    EXPECT_STREQ(szName, "Output\\Recap-19-007.htm");
    gSelectedGame = 12;
    gCurrentWeek = OFF_SEASON_WEEK;
    Get_Selected_Game_Box_File_Name(szName, sizeof(szName));
    EXPECT_STREQ(szName, "Output\\Box-18-012.htm");
}

// Win and loss counts are kept as [visitor, home], in pGame's side order, so they can be compared
// after the result is recorded. The timing is only printed.
TEST_F(BoxScoreTest, ComputerGameWritesBothFilesFromItsRecord) {
    Watch_Game();
    gSimulationRunning = 1;
    gCurrentWeek = GAME_TEST_WEEK;
    int anWins[2] = {Record(GAME_TEST_VISITOR, YEARLY_WINS), Record(GAME_TEST_HOME, YEARLY_WINS)};
    int anLosses[2] = {Record(GAME_TEST_VISITOR, YEARLY_LOSSES),
                       Record(GAME_TEST_HOME, YEARLY_LOSSES)};
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    auto start = std::chrono::steady_clock::now();
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    double dMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("report files of one game written in %.3f ms\n", dMs);

    std::string stBox = Box_File(), stRecap = Recap_File();
    ASSERT_FALSE(stBox.empty());
    // "</TBODY></TABLE></HTML>" is 23 characters (8 + 8 + 7), so a last match at size - 23 means
    // the file ends with the closing tags and nothing follows.
    EXPECT_EQ(stBox.rfind("</TBODY></TABLE></HTML>"), stBox.size() - 23);
    EXPECT_EQ(Count(stBox, "<TABLE"), Count(stBox, "</TABLE>"));
    EXPECT_NE(stBox.find("Team Stats"), std::string::npos);
    // Scoring plays are counted from the play log, and the box score must give each of them one
    // 20% cell.
    int nScoringPlays = 0;
    for (int n = 0; n < pGame->nPlayCount; n++)
        nScoringPlays += Is_Scoring_Play(Get_Play_Result(&pGame->aPlayLog[n]));
    EXPECT_EQ(Count(stBox, "<TD width=\"20%\" class=lmc>"), nScoringPlays);
    // Each scoring row names the team whose score rose, in its row class.
    std::regex row(
        "<TR class=(none|highlight)><TD width=\"6%\" class=lml>([^<]*)</TD>[^]*?"
        "class=lmc>(\\d+)</TD><TD width=\"6%\" class=lmc>(\\d+)</TD></TR>");
    // Groups: 1 is the row class, 2 is the first cell's team abbreviation, and 3 and 4 are the
    // visitor and home scores after the play. [^] matches any character, newlines included, and
    // the lazy *? keeps each match to one row.
    char aszAbbreviations[2][TEAM_STRING_SIZE];
    for (int bSide = 0; bSide < 2; bSide++)
        Get_Team_String(aszAbbreviations[bSide], TEAM_STRING_SIZE, pGame->anTeams[bSide],
                        TEAM_ABBREVIATION);
    int anScores[2] = {0, 0}, anRows[2] = {0, 0};
    for (std::sregex_iterator it(stBox.begin(), stBox.end(), row), end; it != end; ++it) {
        int anNow[2] = {std::stoi((*it)[3]), std::stoi((*it)[4])};
        int bSide = (*it)[1] == "highlight" ? HOME_SIDE : VISITOR_SIDE;
        EXPECT_EQ((*it)[2], aszAbbreviations[bSide]);
        // Only a row that changes the score is checked. Going from 7-3 to 7-6 in a highlight
        // (home) row passes because 6 > 3; the same change in a none row would fail.
        if (anNow[0] != anScores[0] || anNow[1] != anScores[1]) {
            EXPECT_GT(anNow[bSide], anScores[bSide]) << (*it)[0];
        }
        anRows[bSide]++;
        anScores[0] = anNow[0];
        anScores[1] = anNow[1];
    }
    // Every scoring play must match the row pattern. The seeded game is also expected to give the
    // home team at least one scoring row.
    EXPECT_EQ(anRows[VISITOR_SIDE] + anRows[HOME_SIDE], nScoringPlays);
    EXPECT_GT(anRows[HOME_SIDE], 0);
    // Team totals 5 and 6 are printed as "count for yards (". The final-score cell is class tm for
    // side 0 (visitor) and tb for side 1, in bold.
    for (int bSide = 0; bSide < 2; bSide++) {
        char szCell[128];
        Format_String(szCell, sizeof(szCell), "<TD class=lmc>%d for %d yards (",
                      pGame->aanTeamTotals[bSide][5], pGame->aanTeamTotals[bSide][6]);
        EXPECT_NE(stBox.find(szCell), std::string::npos) << szCell;
        Format_String(szCell, sizeof(szCell), "<TD width=\"60\" class=%sc><B>%d</B>",
                      bSide == 0 ? "tm" : "tb", pGame->anScores[bSide]);
        EXPECT_NE(stBox.find(szCell), std::string::npos) << szCell;
    }
    // The recap has one 38% cell per logged play. Both global HTML buffers must be emptied once
    // the files are written.
    EXPECT_EQ(Count(stRecap, "<TD width=\"38%\" class=lmc>"), pGame->nPlayCount);
    EXPECT_EQ(stRecap.rfind("</TBODY></TABLE></HTML>"), stRecap.size() - 23);
    EXPECT_EQ(gBoxScoreHtml[0], '\0');
    EXPECT_EQ(gRecapHtml[0], '\0');

    // In a tie both flags are 0, so no count may change. Each count may rise by at most one.
    int bHomeWon = pGame->anScores[HOME_SIDE] > pGame->anScores[VISITOR_SIDE];
    int bVisitorWon = pGame->anScores[VISITOR_SIDE] > pGame->anScores[HOME_SIDE];
    EXPECT_EQ(Record(GAME_TEST_HOME, YEARLY_WINS) - anWins[1], bHomeWon);
    EXPECT_EQ(Record(GAME_TEST_HOME, YEARLY_LOSSES) - anLosses[1], bVisitorWon);
    EXPECT_EQ(Record(GAME_TEST_VISITOR, YEARLY_WINS) - anWins[0], bVisitorWon);
    EXPECT_EQ(Get_Calendar_PBP_Flag(GAME_TEST_HOME, GAME_TEST_WEEK), 0);
}

// A game played without its texts is recorded without report files.
TEST_F(BoxScoreTest, AGameWithoutTextsWritesNoReportFiles) {
    gGameNumber = 9;  // files of their own: the test cases may run at the same time
    int nWins = Record(GAME_TEST_HOME, YEARLY_WINS);
    // Texts are turned back on before any ASSERT, because a failing ASSERT returns at once and
    // would leave them off for later tests.
    Set_Game_Texts_Kept(0);
    int bPlayed = Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame);
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    Set_Game_Texts_Kept(1);
    ASSERT_EQ(bPlayed, 1);
    EXPECT_TRUE(Box_File().empty());
    EXPECT_TRUE(Recap_File().empty());
    int bHomeWon = pGame->anScores[HOME_SIDE] > pGame->anScores[VISITOR_SIDE];
    EXPECT_EQ(Record(GAME_TEST_HOME, YEARLY_WINS) - nWins, bHomeWon);
}

// The reports write the body through the sink they install; without it the engine writes its own
// head and recap and nothing else.
TEST_F(BoxScoreTest, WithoutTheReportWritersTheBoxScoreHasNoBody) {
    // The box buffer is emptied so no body left over from another test can show up. The writers
    // are put back before the assertions for the same reason as above.
    gGameNumber = 13;
    Install_Report_Sink(NULL);
    gBoxScoreHtml[0] = '\0';
    int bPlayed = Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame);
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    Install_Report_Writers();
    ASSERT_EQ(bPlayed, 1);
    std::string stBox = Box_File();
    EXPECT_NE(stBox.find("<TABLE class=shade1"), std::string::npos);  // the engine's header
    EXPECT_EQ(stBox.find("Scoring Plays"), std::string::npos);
    EXPECT_EQ(stBox.find("Team Stats"), std::string::npos);
    EXPECT_EQ(Count(Recap_File(), "<TD width=\"38%\" class=lmc>"), pGame->nPlayCount);
}

TEST_F(BoxScoreTest, HostileTeamNameIsEscaped) {
    // The name holds all three characters that must be escaped. It is set as both nickname and
    // abbreviation so it reaches both pages.
    const char* szHostile = "<script>&\"";
    gGameNumber = 8;  // files of their own: the test cases may run at the same time
    Set_Team_Nickname(GAME_TEST_VISITOR, szHostile);
    Set_Team_String(GAME_TEST_VISITOR, TEAM_ABBREVIATION, szHostile);
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    for (const std::string& stPage : {Box_File(), Recap_File()}) {
        ASSERT_FALSE(stPage.empty());
        EXPECT_EQ(stPage.find("<script>"), std::string::npos);
        EXPECT_NE(stPage.find("&lt;script&gt;&amp;&quot;"), std::string::npos);
    }
}

// Every player of the visitors carries mark-up in his name: the player tables escape it.
TEST_F(BoxScoreTest, HostilePlayerNameIsEscaped) {
    // The apostrophe must come out as &#39;, as well as < > and &.
    gGameNumber = 12;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        Set_Player_Last_Name(GAME_TEST_VISITOR, nSlot, "<i>O'Neil&");
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    std::string stBox = Box_File();
    ASSERT_FALSE(stBox.empty());
    EXPECT_EQ(stBox.find("<i>"), std::string::npos);
    EXPECT_NE(stBox.find("&lt;i&gt;O&#39;Neil&amp;"), std::string::npos);
}

// The header's logos are the season's downloaded logo, else the logo file rule (by city), written
// as a browser reads them: the file's spelling on disk and forward slashes. A season's box
// scores do not read the logo folders again for each game.
TEST_F(BoxScoreTest, HeaderLogosAreTheTeamsLogoFiles) {
    // New York's file under the city rule is NY1.png. The visitor's downloaded logo is spelled VIS
    // and .PNG on disk while its abbreviation is Vis, so the expected src checks that the disk
    // spelling is kept. The year in its name is capped at 2021.
    Set_Team_String(GAME_TEST_HOME, TEAM_CITY, "New York");
    Set_Team_Nickname(GAME_TEST_HOME, "Jets");
    std::filesystem::create_directories("Logos/downloads");
    std::ofstream("Logos/NY1.png") << "png";
    Set_Team_String(GAME_TEST_VISITOR, TEAM_ABBREVIATION, "Vis");
    std::string stDownloaded =
        "Logos/downloads/VIS-" + std::to_string(std::min(Get_Season_Year(), 2021)) + ".PNG";
    std::ofstream(stDownloaded) << "png";
    int nReadsBefore = Test_Get_Folder_Read_Count();
    // Twenty headers cost at most three folder listings in all, so the listings must be cached
    // rather than read per game.
    for (int nGame = 0; nGame < 20; nGame++) {
        Write_Game_Html_Head(pGame);
        Write_Box_Score_Header(pGame);
        std::string stHead = gGameHtmlHead;
        EXPECT_NE(stHead.find("<img src=\"../Logos/NY1.png\""), std::string::npos) << stHead;
        EXPECT_NE(stHead.find("<img src=\"../" + stDownloaded + "\""), std::string::npos);
        EXPECT_EQ(stHead.find("..\\"), std::string::npos);
    }
    EXPECT_LE(Test_Get_Folder_Read_Count() - nReadsBefore, 3);  // ., Logos, Logos/downloads

    // With the downloaded file gone, the visitor has no logo under the city rule either, so the
    // header falls back to the filler logo.
    std::filesystem::remove(stDownloaded);  // the folder changed: read again
    Write_Game_Html_Head(pGame);
    Write_Box_Score_Header(pGame);
    EXPECT_NE(std::string(gGameHtmlHead).find("<img src=\"../Logos/LOGO_filler.png\""),
              std::string::npos);
}

// The round that heads a game's pages is the week's name, but a conference's title game is named
// after the home team's league; a home team that is no team names no league.
TEST_F(BoxScoreTest, TheRoundIsTheWeekOrTheHomeLeaguesTitleGame) {
    // Finds the first team outside the home team's league. The loop expects such a team to exist
    // in the fixture.
    int nOtherLeagueTeam = 0;
    while (Get_Team_League(nOtherLeagueTeam) == Get_Team_League(GAME_TEST_HOME))
        nOtherLeagueTeam++;
    // The third postseason week is the title game week here. FIXTURE_TEAM_COUNT is one past the
    // last team, so it has no league: the name is empty, which leaves " Title Game", and the
    // lookup error is logged.
    const int nTitleWeek = gPostseasonWeeks[2];
    const struct {
        int nWeek, nHome;
        const char* szRound;
    } kCases[] = {
        {GAME_TEST_WEEK, GAME_TEST_HOME, "Week 4"},
        {gPostseasonWeeks[0], GAME_TEST_HOME, "Wild Card"},
        {nTitleWeek, GAME_TEST_HOME, "Eastern League Title Game"},
        {nTitleWeek, nOtherLeagueTeam, "Western League Title Game"},
        {nTitleWeek, FIXTURE_TEAM_COUNT, " Title Game"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szRound);
        pGame->anInfo[GAME_INFO_WEEK] = (int16_t)c.nWeek;
        pGame->anTeams[HOME_SIDE] = c.nHome;
        // The error log is cleared and the buffer starts as "stale" in each case, so both the
        // error check and the name come from this call alone.
        gRecentErrors[0] = '\0';
        char szRound[64] = "stale";
        Get_Title_Game_Name(pGame, szRound, sizeof(szRound));
        EXPECT_STREQ(szRound, c.szRound);
        EXPECT_EQ(std::string(gRecentErrors).find("Invalid Get_League_Name") != std::string::npos,
                  c.nHome == FIXTURE_TEAM_COUNT);
    }
    // The real home team and the title week are restored so the page title can be checked with the
    // same round name.
    pGame->anTeams[HOME_SIDE] = GAME_TEST_HOME;
    pGame->anInfo[GAME_INFO_WEEK] = (int16_t)nTitleWeek;
    Write_Game_Html_Head(pGame);
    EXPECT_NE(std::string(gGameHtmlHead).find("<TITLE>Eastern League Title Game: "),
              std::string::npos);
}

// Every injury the roll inflicts gets its row; those that stand are marked in the play log.
TEST_F(BoxScoreTest, InjuriesAreWrittenIntoThePlayByPlay) {
    gGameNumber = 11;
    // The injury frequency is raised so the seeded game is sure to have injuries.
    gUniverseStats[UNIVERSE_INJURY_FREQUENCY] = 400;
    Watch_Game();
    gSimulationRunning = 1;
    gCurrentWeek = GAME_TEST_WEEK;
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    int nMarks = 0;
    // The log index is capped at PLAY_LOG_SIZE as well as nPlayCount. A mark is a narration entry
    // whose first byte is the injured event.
    for (int n = 0; n < pGame->nPlayCount && n < PLAY_LOG_SIZE; n++) {
        for (int nEntry = 0; nEntry < PLAY_NARRATION_ENTRIES; nEntry++)
            nMarks += pGame->aPlayLog[n].aabNarration[nEntry][0] == NARRATION_EVENT_INJURED;
    }
    // The play-by-play text is taken before the result is recorded. Recap rows may outnumber
    // marks, since every injury rolled gets a row but only those that stand are marked.
    std::string stText = Get_Play_By_Play_Text();
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    int nRows = Count(Recap_File(), "was injured on the play</TD></TR>");
    EXPECT_GT(nMarks, 0);
    EXPECT_GE(nRows, nMarks);
    EXPECT_EQ(Count(stText, " was injured on the play >>"), nRows);
}

TEST_F(BoxScoreTest, TiedGameCreditsATieToBoth) {
    gGameNumber = 9;
    int nTies[2] = {Record(GAME_TEST_VISITOR, YEARLY_TIES), Record(GAME_TEST_HOME, YEARLY_TIES)};
    int nWins = Record(GAME_TEST_HOME, YEARLY_WINS);
    // No game is played: the scores are set directly, and the tie must credit both teams without
    // touching wins.
    pGame->anScores[VISITOR_SIDE] = pGame->anScores[HOME_SIDE] = 17;
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    EXPECT_EQ(Record(GAME_TEST_VISITOR, YEARLY_TIES), nTies[0] + 1);
    EXPECT_EQ(Record(GAME_TEST_HOME, YEARLY_TIES), nTies[1] + 1);
    EXPECT_EQ(Record(GAME_TEST_HOME, YEARLY_WINS), nWins);
}

// The header gives each team's record, with the ties only when it has some.
TEST_F(BoxScoreTest, TheHeaderRecordShowsTiesOnlyWhenThereAreSome) {
    // The visitor gets a tie, so its record has three numbers. The home team is asserted to have
    // none, so its record has two.
    Add_Team_Tie(GAME_TEST_VISITOR, 0);
    Write_Box_Score_Header(pGame);
    char szVisitor[32], szHome[32];
    snprintf(szVisitor, sizeof szVisitor, "(%d-%d-%d)", Get_Team_Wins(GAME_TEST_VISITOR),
             Get_Team_Losses(GAME_TEST_VISITOR), Get_Team_Ties(GAME_TEST_VISITOR));
    ASSERT_EQ(Get_Team_Ties(GAME_TEST_HOME), 0);
    snprintf(szHome, sizeof szHome, "(%d-%d)", Get_Team_Wins(GAME_TEST_HOME),
             Get_Team_Losses(GAME_TEST_HOME));
    const std::string stHead(gGameHtmlHead);
    EXPECT_NE(stHead.find(szVisitor), std::string::npos) << szVisitor;
    EXPECT_NE(stHead.find(szHome), std::string::npos) << szHome;
}

// The score rows give each period's points, overtime's in its own cell, then the final.
TEST_F(BoxScoreTest, TheScoreRowsGiveEachPeriodAndOvertime) {
    // Plays: a visitor touchdown run 100 s into the first quarter (6), a home field goal 5 s into
    // the third quarter (3), and a visitor field goal 30 s into overtime (3). The expected rows
    // are visitor 6,0,0,0,3 = 9 and home 0,0,3,0,0 = 3.
    struct LOGGED {
        int nClock, bHome, nResult;
    } kPlays[] = {{100, 0, RESULT_TOUCHDOWN_RUN},
                  {2 * QUARTER_SECONDS + 5, 1, RESULT_FIELD_GOAL_GOOD},
                  {REGULATION_SECONDS + 30, 0, RESULT_FIELD_GOAL_GOOD}};
    pGame->nPlayCount = 0;
    for (const LOGGED& c : kPlays) {
        PLAY* pPlay = &pGame->aPlayLog[pGame->nPlayCount++];
        memset(pPlay, 0, sizeof *pPlay);
        pPlay->nClock = (int16_t)c.nClock;
        // The home-ball flag goes into nResult before Set_Play_Result stores the result.
        pPlay->nResult = c.bHome ? PLAY_WORD_HOME_BALL : 0;
        Set_Play_Result(pPlay, c.nResult);
    }
    // The game clock ends 40 s past regulation, and the finals are set to match the play sums.
    pGame->nClock = REGULATION_SECONDS + 40;
    pGame->anScores[VISITOR_SIDE] = 9;
    pGame->anScores[HOME_SIDE] = 3;
    Write_Box_Score_Header(pGame);
    const std::string stHead(gGameHtmlHead);
    struct ROW {
        const char* szCell;
        const char* aszCells[6];
    } kRows[] = {{"tm", {"6", "0", "0", "0", "3", "9"}}, {"tb", {"0", "0", "3", "0", "0", "3"}}};
    for (const ROW& row : kRows) {
        std::string stCells;
        for (int n = 0; n < 5; n++)
            stCells += std::string("<TD width=\"35\" class=") + row.szCell + "c>" +
                       row.aszCells[n] + "</TD>";
        stCells += std::string("<TD width=\"60\" class=") + row.szCell + "c><B>" +
                   row.aszCells[5] + "</B></TD></TR>";
        EXPECT_NE(stHead.find(stCells), std::string::npos) << stCells;
    }
}

// A folder is made at the box file's path, so writing that file fails. The message box is answered
// in advance so the test does not wait on it.
TEST_F(BoxScoreTest, AFileThatCannotBeWrittenIsLoggedAndTheGameCounts) {
    gGameNumber = 10;
    char szName[REPORT_FILE_NAME_SIZE];
    Get_Current_Game_Box_File_Name(szName, sizeof(szName));
    Platform_Make_Directory("Output");
    Platform_Make_Directory(szName);  // a folder where the file should go
    int nWins = Record(GAME_TEST_HOME, YEARLY_WINS);
    pGame->anScores[HOME_SIDE] = 3;
    Test_Answer_Message_Box_With_Caption("File Write Error", IDOK);
    Record_Game_Result(pGame, GAME_TEST_WEEK);
    // The win still counts, and "Cannot" appears only once, so only the box file failed and the
    // recap was written.
    EXPECT_EQ(Record(GAME_TEST_HOME, YEARLY_WINS), nWins + 1);
    EXPECT_EQ(Count(Test_Get_Debug_Output(), "Cannot write Output"), 1);
    EXPECT_EQ(Count(Test_Get_Debug_Output(), "Cannot"), 1);  // the recap is written
}

// Three carries for -4 yards average -1.33, which the report must show as -1.4, rounded away from
// zero. Totals 12 and 13 are penalties and yards, so a count of 1 must be singular and 2 plural.
TEST_F(BoxScoreTest, TeamStatsRoundAveragesTowardTheLoss) {
    Reset_Box_Score_Html();
    pGame->aanTeamTotals[VISITOR_SIDE][5] = 3;
    pGame->aanTeamTotals[VISITOR_SIDE][6] = -4;
    pGame->aanTeamTotals[HOME_SIDE][12] = 1;
    pGame->aanTeamTotals[HOME_SIDE][13] = 5;
    pGame->aanTeamTotals[VISITOR_SIDE][12] = 2;
    pGame->aanTeamTotals[VISITOR_SIDE][13] = 15;
    Write_Box_Score_Team_Stats(pGame);
    std::string stBody = gBoxScoreHtml;
    EXPECT_NE(stBody.find("3 for -4 yards (-1.4 avg)"), std::string::npos);
    EXPECT_NE(stBody.find("1 penalty for 5 yards"), std::string::npos);
    EXPECT_NE(stBody.find("2 penalties for 15 yards"), std::string::npos);
}

TEST_F(BoxScoreTest, OverLongBoxScoreIsCutAtAWholeRow) {
    // Two hundred scoring rows overflow BOX_SCORE_HTML_SIZE. The cut must drop whole rows, so
    // every opened scoring row is closed, plus the one </TR> of the closing cell. The closing tags
    // must still end the body, and the cut is logged once.
    Write_Scoring_Plays_Header(pGame);
    Set_Play_Result(&pGame->currentPlay, RESULT_FIELD_GOAL_GOOD);
    for (int n = 0; n < 200; n++)
        Append_Scoring_Play_Row(pGame);
    Close_Box_Score_Html();
    std::string stBody = gBoxScoreHtml;
    EXPECT_LT(stBody.size(), (size_t)BOX_SCORE_HTML_SIZE);
    EXPECT_EQ(Count(stBody, "<TR class="), Count(stBody, "</TR>") - 1);  // the closing cell's row
    EXPECT_NE(stBody.find("</TD></TR></TBODY></TABLE><BR></TD></TR></TBODY></TABLE></HTML>"),
              std::string::npos);
    EXPECT_EQ(Count(Test_Get_Debug_Output(), "Box score cut"), 1);
}

// A game's report files make their folder when it is missing, and leave no temporary beside them.
TEST_F(BoxScoreTest, AMissingReportFolderIsMadeForTheFiles) {
    namespace fs = std::filesystem;
    // The names are taken before the working directory changes. Each is "Output\" plus a file
    // name, and strchr skips that prefix.
    char szBox[REPORT_FILE_NAME_SIZE], szRecap[REPORT_FILE_NAME_SIZE];
    Get_Current_Game_Box_File_Name(szBox, sizeof(szBox));
    Get_Current_Game_Recap_File_Name(szRecap, sizeof(szRecap));
    fs::path previous = fs::current_path();
    // The scratch folder carries the process id so concurrent runs do not share it. It starts
    // empty, with no Output folder, so the writes must create one.
    fs::path scratch = fs::temp_directory_path() / ("vanto_box_" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    EXPECT_EQ(Write_Box_Score_File(0), 1);
    EXPECT_EQ(Write_Recap_File(0), 1);
    std::vector<std::string> astNames;
    for (const auto& entry : fs::directory_iterator("Output"))
        astNames.push_back(entry.path().filename().string());
    // Sorted, the Box name comes before the Recap name, and only these two may exist: no temporary
    // file may be left.
    std::sort(astNames.begin(), astNames.end());
    EXPECT_EQ(astNames, (std::vector<std::string>{strchr(szBox, '\\') + 1,
                                                  strchr(szRecap, '\\') + 1}));
    // The previous directory is restored so later tests resolve their relative paths as before.
    fs::current_path(previous);
    fs::remove_all(scratch);
}

}  // namespace
