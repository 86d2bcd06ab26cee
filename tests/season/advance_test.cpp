// The advance on the fixture league around the postseason: the week that enters it, the weeks
// without a game that are passed over, the final that ends the season, the start of a season and
// seasons played unattended that an advance refuses.
#include <string>
#include <vector>

#include "common/progress_steps.h"
#include "database/games_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/season_standings.h"
#include "database/season_standings_writes.h"
#include "database/teams_writes.h"
#include "personnel/personnel.h"
#include "season_test_fixture.h"

namespace {

constexpr int kAdvanceFirstPostseasonWeek = 17;
constexpr int kFinalWeek = kAdvanceFirstPostseasonWeek + 3;
constexpr int kLastPostseasonWeek = kAdvanceFirstPostseasonWeek + POSTSEASON_WEEK_COUNT - 1;
constexpr int kNewsPage = 40030;
constexpr int kPlayoffsPage = 40069;
constexpr int kChampionsPage = 40074;
constexpr int kAdvancingComputerTeam = 5;

class AdvanceTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        Set_Up_Advance_League(kAdvanceFirstPostseasonWeek);
        gSuperBowl = 1;
        Update_Standings();
        Seed_Playoff_Teams();
    }

    static int Count_Week_Games(int nWeek) {
        int nGames = 0;
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            nGames += Row(nTeam, nWeek, SCHEDULE_OPPONENT) > 0;
        return nGames;
    }

    static int Count_Position(int nTeam, int nPosition) {
        int nCount = 0;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            nCount += Is_Player_Slot_Used(nTeam, nSlot) &&
                      Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == nPosition;
        return nCount;
    }

    static int Count_Roster(int nTeam) {
        int nCount = 0;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            nCount += Is_Player_Slot_Used(nTeam, nSlot);
        return nCount;
    }

    static int Count_Message_Boxes(const std::string& stCaption) {
        int nCount = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nCount += shown.nKind == TEST_SHOWN_MESSAGE_BOX && shown.stCaption == stCaption;
        return nCount;
    }
};

// The last regular week's advance enters the postseason: the bracket's first round is scheduled,
// the news gives way to the playoffs page and the draft is for next year.
TEST_F(AdvanceTest, TheAdvanceIntoThePostseasonSchedulesTheFirstRound) {
    gCurrentWeek = kAdvanceFirstPostseasonWeek - 1;
    gCurrentPage = kNewsPage;
    gDraftYear = 0;
    Advance_Weeks(1);
    EXPECT_EQ(gCurrentWeek, kAdvanceFirstPostseasonWeek);
    EXPECT_EQ(Count_Week_Games(kAdvanceFirstPostseasonWeek), 6);
    EXPECT_EQ(gCurrentPage, kPlayoffsPage);
    EXPECT_EQ(gDraftYear, FIXTURE_FIRST_YEAR + 1);
    EXPECT_FALSE(Is_Past_Postseason());
    EXPECT_EQ(Count_Message_Boxes("Commissioner Mode"), 0);  // asked only while it is on
}

// Without a championship game the league finals end the season: the weeks after them hold no game
// and are passed over to the week after the postseason, where an advance of more weeks ends too.
TEST_F(AdvanceTest, WithoutAChampionshipGameTheLeagueFinalsEndThePostseason) {
    // One week, and the weeks that put the target one past the week after the postseason.
    for (const int nWeeks : {1, kLastPostseasonWeek + 3 - kFinalWeek}) {
        SCOPED_TRACE(nWeeks);
        SetUp();
        gSuperBowl = 0;
        gCurrentWeek = kFinalWeek - 1;
        Set_Playoff_Team(24, FIXTURE_HUMAN_TEAM);
        Set_Playoff_Team(25, 3);
        Set_Playoff_Team(29, 17);
        ASSERT_EQ(Schedule_Next_Playoff_Round(), 1);
        Advance_Weeks(nWeeks);
        EXPECT_TRUE(Is_Season_Complete());
        EXPECT_EQ(gCurrentWeek, kLastPostseasonWeek + 1);
        EXPECT_TRUE(Is_Past_Postseason());
    }
}

// Two finalists level on seeding: the team of the first slot is at home.
TEST_F(AdvanceTest, ALevelPairingIsPlayedAtTheFirstSlotsTeam) {
    const int kFirst = Get_Division_Standings_Team(1, 0),
              kSecond = Get_Division_Standings_Team(0, 0);
    ASSERT_EQ(Get_Playoff_Seeding_Value(kFirst), Get_Playoff_Seeding_Value(kSecond));
    gCurrentWeek = kFinalWeek - 1;
    Set_Playoff_Team(24, kFirst);
    Set_Playoff_Team(25, kSecond);
    ASSERT_EQ(Schedule_Next_Playoff_Round(), 1);
    EXPECT_EQ(Row(kFirst, gCurrentWeek, SCHEDULE_OPPONENT), kSecond + 1);
}

// The final is the one game of its week: it is played and put on the ticker, its winner is the
// champion and a person's champions are shown their page.
TEST_F(AdvanceTest, TheFinalCrownsTheChampionAndShowsTheChampionsPage) {
    gCurrentWeek = kFinalWeek;
    Set_Playoff_Team(28, FIXTURE_HUMAN_TEAM);
    Set_Playoff_Team(29, 17);
    ASSERT_EQ(Schedule_Next_Playoff_Round(), 1);
    const int kHurtSlot = 10;  // ill for five weeks: the final's week counts as two
    Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, kHurtSlot, VITAL_INJURY, 186);
    Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, kHurtSlot, VITAL_INJURY_WEEKS, 5);
    Advance_Weeks(1);
    EXPECT_EQ(Get_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, kHurtSlot, VITAL_INJURY_WEEKS), 3);
    EXPECT_EQ(Count_Stored_Games(), 1);
    int nChampion = Get_Playoff_Team(30);
    EXPECT_TRUE(nChampion == FIXTURE_HUMAN_TEAM || nChampion == 17) << nChampion;
    char szLine[64];
    Get_Score_Ticker_Line(0, szLine, sizeof szLine);  // the game on the ticker
    EXPECT_STRNE(szLine, "");
    int nGameRecords = 0;  // the week's games enter the single-game table (2)
    for (int nCategory = 0; nCategory < RECORD_BOOK_CATEGORIES; nCategory++)
        nGameRecords += Get_Record_Book_Row(2, nCategory, 0)->nValue > 0;
    EXPECT_GT(nGameRecords, 0);
    EXPECT_EQ(gCurrentPage, kChampionsPage);
    EXPECT_EQ(gCurrentWeek, kLastPostseasonWeek + 1);
    EXPECT_EQ(Last_Error(), "");
}

// A game handed over without its record or its number leaves the ticker as it was.
TEST_F(SeasonTest, TheTickerPassesOverAGameWithoutARecordOrANumber) {
    Clear_Score_Ticker();
    GAME game;
    Clear_Game(&game);
    game.anScores[HOME_SIDE] = 7;
    Update_Score_Ticker(NULL, 0);
    Update_Score_Ticker(&game, -1);
    for (int nLine = 0; nLine < SCORE_TICKER_LINES; nLine++) {
        char szLine[64];
        Get_Score_Ticker_Line(nLine, szLine, sizeof szLine);
        EXPECT_STREQ(szLine, nLine == 1 ? "Simulating..." : "") << nLine;
    }
}

// A season's start fills the positions a computer team lacks.
TEST_F(AdvanceTest, TheSeasonsStartFillsAComputerTeamsEmptyPosition) {
    for (int nSlot = PLAYERS_PER_TEAM - 1; nSlot >= 0; nSlot--) {
        if (Is_Player_Slot_Used(kAdvancingComputerTeam, nSlot) &&
            Get_Player_Vital_Stat(kAdvancingComputerTeam, nSlot, VITAL_POSITION) == POS_K)
            Delete_Player(kAdvancingComputerTeam, nSlot);
    }
    ASSERT_EQ(Count_Position(kAdvancingComputerTeam, POS_K), 0);
    Start_Season(0);
    EXPECT_GE(Count_Position(kAdvancingComputerTeam, POS_K), 1);
    EXPECT_NE(Get_Playoff_Team(0), NO_TEAM) << "the bracket is seeded from the start";
}

// The next season's start has the computer teams let a player beyond the roster's last slots go.
TEST_F(AdvanceTest, TheNextSeasonTrimsAComputerTeamsSurplus) {
    const int kSurplusSlot = PLAYERS_PER_TEAM - 1;
    ASSERT_TRUE(Swap_Players(FREE_AGENT_TEAM, 0, kAdvancingComputerTeam, kSurplusSlot));
    ASSERT_EQ(Count_Roster(kAdvancingComputerTeam), FIXTURE_ROSTER_SIZE + 1);
    Begin_Next_Season();
    EXPECT_FALSE(Is_Player_Slot_Used(kAdvancingComputerTeam, kSurplusSlot));
    EXPECT_LE(Count_Roster(kAdvancingComputerTeam), FIXTURE_ROSTER_SIZE);
}

// Seasons played unattended stop at the first advance refused, after its one notice.
TEST_F(AdvanceTest, UnattendedSeasonsStopAtARefusedAdvance) {
    Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1);
    Test_Clear_Transcript();
    Simulate_Seasons(3);
    EXPECT_EQ(Count_Message_Boxes("Fantasy Draft"), 1);
    EXPECT_EQ(gAllTeamsComputer, 0);
}

// A screen change a week's advance tells the host: the flags, the week and the games played.
struct SCREEN_CHANGE {
    unsigned uWhat;
    int nWeek;
    int nGamesPlayed;
};
std::vector<SCREEN_CHANGE> gScreenChanges;

// The title follows the advance from its start through each week played, and the pages and both
// bars are painted anew as the advance starts, after each game and as it ends.
TEST_F(AdvanceTest, AnAdvanceKeepsTheTitleAndThePagesUpToDate) {
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES recording = kept;
    recording.pLeagueChanged = [](unsigned uWhat) {
        gScreenChanges.push_back({uWhat, gCurrentWeek, Count_Stored_Games()});
    };
    gScreenChanges.clear();
    const int nFirstWeek = kAdvanceFirstPostseasonWeek - 3;
    gCurrentWeek = nFirstWeek;
    ASSERT_TRUE(Schedule_Game(3, 4, nFirstWeek, 0));
    ASSERT_TRUE(Schedule_Game(6, 7, nFirstWeek, 1));
    Set_Host_Services(&recording);
    Advance_Weeks(2);
    Set_Host_Services(&kept);
    ASSERT_EQ(gCurrentWeek, nFirstWeek + 2);
    const unsigned kRepaint = HOST_REDRAW_PAGE | HOST_REPAINT | HOST_REPAINT_BARS;
    std::vector<int> titleWeeks;      // the weeks the title was told of, each once
    std::vector<int> repaintedGames;  // the games played at each repaint of pages and bars
    for (const SCREEN_CHANGE& change : gScreenChanges) {
        if ((change.uWhat & HOST_TITLE) &&
            (titleWeeks.empty() || titleWeeks.back() != change.nWeek))
            titleWeeks.push_back(change.nWeek);
        if ((change.uWhat & kRepaint) == kRepaint)
            repaintedGames.push_back(change.nGamesPlayed);
    }
    EXPECT_EQ(titleWeeks, std::vector<int>({nFirstWeek, nFirstWeek + 1, nFirstWeek + 2}));
    EXPECT_EQ(repaintedGames, std::vector<int>({0, 1, 2, 2}));
}

// A saved game opened with no week in progress shows its pages, both bars, the Play menu and the
// ticker's lines afresh.
TEST_F(AdvanceTest, ResumingASavedGameRepaintsTheWindow) {
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES recording = kept;
    static unsigned uTold;
    uTold = 0;
    recording.pLeagueChanged = [](unsigned uWhat) { uTold |= uWhat; };
    Set_Host_Services(&recording);
    Refresh_Main_Window_After_Resume();
    Set_Host_Services(&kept);
    const unsigned kExpected =
        HOST_REDRAW_PAGE | HOST_REPAINT | HOST_REPAINT_BARS | HOST_PLAY_MENU | HOST_TICKER_LINES;
    EXPECT_EQ(uTold & kExpected, kExpected);
}

// Leaving the program while a week is played ends the advance: once the game that was being played
// is finished (its score shown), the week's other games wait, the person's game too, whose
// pre-game dialog does not open.
TEST_F(AdvanceTest, AnExitDuringTheWeekStopsAfterTheGameBeingPlayed) {
    const int nWeek = kAdvanceFirstPostseasonWeek - 3;
    gCurrentWeek = nWeek;
    ASSERT_TRUE(Schedule_Game(3, 4, nWeek, 0));
    ASSERT_TRUE(Schedule_Game(6, FIXTURE_HUMAN_TEAM, nWeek, 1));  // played after team 3's
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES exiting = kept;
    exiting.pShowScore = [](GAME*) {
        Stop_Simulation();  // as the exit command does
        gSimulationRunning = 0;
    };
    static int nDialogs;
    nDialogs = 0;
    exiting.pOpenDialog = [](int, int, int) { return nDialogs++, IDOK; };
    gSimulationRunning = 1;
    gRunTargetWeek = (int16_t)(nWeek + 2);
    Set_Host_Services(&exiting);
    Play_Week_Games();
    Set_Host_Services(&kept);
    EXPECT_EQ(Count_Stored_Games(), 1);
    EXPECT_EQ(nDialogs, 0);
}

// Games are played only while the run is on and the week is short of its target.
TEST_F(AdvanceTest, TheRunPlaysOnlyWhileOnAndShortOfItsTarget) {
    const struct {
        int bRunning, nWeek, bPlays;
    } kCases[] = {{1, 4, 1}, {1, 5, 0}, {0, 4, 0}};
    gRunTargetWeek = 5;
    for (const auto& c : kCases) {
        gSimulationRunning = c.bRunning;
        gCurrentWeek = c.nWeek;
        EXPECT_EQ(Is_Simulation_Running(), c.bPlays) << c.bRunning << " " << c.nWeek;
    }
}

// A run halted during its week (the program quitting) leaves the week uncounted, to be played
// again in full; the same week played through is counted.
TEST_F(AdvanceTest, ARunHaltedDuringItsWeekLeavesTheWeekUncounted) {
    const int nWeek = kAdvanceFirstPostseasonWeek - 3;
    ASSERT_TRUE(Schedule_Game(3, 4, nWeek, 0));
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES halting = kept;
    halting.pShowScore = [](GAME*) { Halt_Week_Run(); };
    for (const bool bHalt : {true, false}) {
        SCOPED_TRACE(bHalt ? "halted" : "played through");
        gCurrentWeek = nWeek;
        Set_Host_Services(bHalt ? &halting : &kept);
        Advance_Weeks(1);
        Set_Host_Services(&kept);
        EXPECT_EQ(gCurrentWeek, bHalt ? nWeek : nWeek + 1);
        EXPECT_FALSE(Is_Advance_In_Progress());
    }
}

// Weeks played without the pre-game dialog open none before the person's game and leave it on
// for the weeks after; a plain week opens it.
TEST_F(AdvanceTest, WeeksWithoutThePregameDialogOpenNoneBeforeThePersonsGame) {
    const int nWeek = kAdvanceFirstPostseasonWeek - 3;
    const HOST_SERVICES kept = *Host();
    HOST_SERVICES counting = kept;
    static int nDialogs;
    counting.pOpenDialog = [](int, int, int) { return nDialogs++, IDOK; };
    Set_Host_Services(&counting);
    for (const bool bWithout : {true, false}) {
        SCOPED_TRACE(bWithout ? "without" : "plain");
        const int nPlayed = nWeek + (bWithout ? 0 : 1);
        ASSERT_TRUE(Schedule_Game(6, FIXTURE_HUMAN_TEAM, nPlayed, 0));
        gCurrentWeek = nPlayed;
        nDialogs = 0;
        if (bWithout)
            Advance_Weeks_Without_Pregame(1);
        else
            Advance_Weeks(1);
        EXPECT_EQ(gCurrentWeek, nPlayed + 1);
        EXPECT_EQ(nDialogs, bWithout ? 0 : 1);
        EXPECT_EQ(gSkipPregameDialog, 0);
    }
    Set_Host_Services(&kept);
}

// Each finished game takes the ticker slot of its count (three slots of three lines): each team's
// nickname and score, the winner's line in the winning colour, then "(OT)" past regulation.
TEST_F(SeasonTest, TheTickerPutsEachGameInItsSlot) {
    Clear_Score_Ticker();
    const struct {
        int nGame, nVisitorScore, nHomeScore, nClock;
    } kGames[] = {{0, 10, 24, REGULATION_SECONDS}, {4, 27, 20, REGULATION_SECONDS + 300}};
    for (const auto& g : kGames) {
        GAME game;
        Clear_Game(&game);
        game.anTeams[VISITOR_SIDE] = 1;
        game.anTeams[HOME_SIDE] = 2;
        game.anScores[VISITOR_SIDE] = g.nVisitorScore;
        game.anScores[HOME_SIDE] = g.nHomeScore;
        game.nClock = (int16_t)g.nClock;
        Update_Score_Ticker(&game, g.nGame);
    }
    char szVisitor[TEAM_STRING_SIZE], szHome[TEAM_STRING_SIZE];
    Get_Team_Nickname(1, szVisitor, sizeof szVisitor);
    Get_Team_Nickname(2, szHome, sizeof szHome);
    const int kWin = 0x45F9FF, kLose = 0xFFFFFF, kOvertime = 0x2EA6AA;
    const struct {
        std::string stLine;
        int nColour;
    } kLines[SCORE_TICKER_LINES] = {
        {szVisitor + std::string(" 10"), kLose},
        {szHome + std::string(" 24"), kWin},
        {"", 0},
        {szVisitor + std::string(" 27"), kWin},
        {szHome + std::string(" 20"), kLose},
        {"(OT)", kOvertime},
        {"", 0},
        {"", 0},
        {"", 0},
    };
    for (int nLine = 0; nLine < SCORE_TICKER_LINES; nLine++) {
        char szLine[64];
        Get_Score_Ticker_Line(nLine, szLine, sizeof szLine);
        EXPECT_EQ(szLine, kLines[nLine].stLine) << nLine;
        EXPECT_EQ(Get_Score_Ticker_Colour(nLine), kLines[nLine].nColour) << nLine;
    }
}

// A week past the schedule's rows has no game: nothing is played and the log stays clean.
TEST_F(AdvanceTest, AWeekPastTheRowsPlaysNothing) {
    gCurrentWeek = SCHEDULE_WEEKS;
    Test_Clear_Debug_Output();
    Play_Week_Games();
    EXPECT_EQ(Count_Stored_Games(), 0);
    EXPECT_EQ(Test_Get_Debug_Output().find("Invalid"), std::string::npos)
        << Test_Get_Debug_Output();
}

// Stopping an advance turns the watched game's play by play off and shows the calendar; a game
// nobody watches is left as it is.
TEST_F(AdvanceTest, StoppingAWatchedGameTurnsItsPlayByPlayOff) {
    constexpr int kCalendarPage = 40036;
    constexpr int kWeek = 2, kHome = 3, kVisitor = 4;
    Schedule_Game(kHome, kVisitor, kWeek, 0);
    GAME* pGame = Get_Game_Record(0);
    Clear_Game(pGame);
    pGame->anTeams[HOME_SIDE] = kHome;
    pGame->anTeams[VISITOR_SIDE] = kVisitor;
    Set_Game_Info(pGame, GAME_INFO_WEEK, kWeek);
    gSelectedGame = 0;
    gAdvanceInProgress = 1;
    gCurrentPage = kNewsPage;
    Stop_Watching_Game();
    EXPECT_EQ(gCurrentPage, kNewsPage);

    Set_Calendar_PBP_Flag(kWeek, kVisitor, 1);
    ASSERT_TRUE(Get_Calendar_PBP_Flag(kHome, kWeek));
    gAdvanceInProgress = 0;  // no advance: nothing is being watched
    Stop_Watching_Game();
    EXPECT_TRUE(Get_Calendar_PBP_Flag(kVisitor, kWeek));
    EXPECT_EQ(gCurrentPage, kNewsPage);
    gAdvanceInProgress = 1;
    Stop_Watching_Game();
    EXPECT_FALSE(Get_Calendar_PBP_Flag(kVisitor, kWeek));
    EXPECT_EQ(gCurrentPage, kCalendarPage);
    gAdvanceInProgress = 0;
}

// Each game of a regular week reseeds the bracket, and the week ends by giving a player who shares
// another's id a new one.
TEST_F(AdvanceTest, ARegularWeekReseedsTheBracketAndMendsSharedPlayerIds) {
    Clear_Playoff_Bracket();
    ASSERT_EQ(Get_Playoff_Team(0), NO_TEAM);
    const int nId = Get_Player_ID(FIXTURE_HUMAN_TEAM, 0);
    Set_Player_ID(FIXTURE_HUMAN_TEAM, 1, nId);
    gCurrentWeek = kAdvanceFirstPostseasonWeek - 2;
    ASSERT_TRUE(Schedule_Game(FIXTURE_HUMAN_TEAM, 3, gCurrentWeek, 0));
    Advance_Weeks(1);
    EXPECT_NE(Get_Playoff_Team(0), NO_TEAM);
    EXPECT_EQ(Get_Player_ID(FIXTURE_HUMAN_TEAM, 0), nId);
    EXPECT_NE(Get_Player_ID(FIXTURE_HUMAN_TEAM, 1), nId);
}

// The start of a season, not from the draft, fills its progress bar exactly.
TEST_F(AdvanceTest, TheSeasonsStartFillsItsProgressBar) {
    Progress_Steps steps;
    Start_Season(0);
    EXPECT_GT(steps.Total(), 0);
    EXPECT_EQ(steps.Taken(), steps.Total());
}

// Each week the computer sets its teams' run/pass balance afresh; the person's stays his own.
TEST_F(AdvanceTest, AWeeksAdvanceSetsOnlyTheComputersRunPassBalance) {
    Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_RUN_PASS_BALANCE, 0);
    Set_Team_Stat(kAdvancingComputerTeam, TEAM_RUN_PASS_BALANCE, 0);
    gCurrentWeek = kAdvanceFirstPostseasonWeek - 2;
    Advance_Weeks(1);
    EXPECT_EQ(Get_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_RUN_PASS_BALANCE), 0);
    EXPECT_EQ(Get_Team_Stat(kAdvancingComputerTeam, TEAM_RUN_PASS_BALANCE), 10);  // even
}

}  // namespace
