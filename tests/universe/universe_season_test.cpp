// A whole season of the default universe, every team run by the computer and nothing watched:
// the regular season, then the playoffs to one champion, with standings that add up.
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <iterator>
#include <string>
#include <vector>

#include "core/core.h"
#include "database/database_internal.h"
#include "database/finances.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/season_standings.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "game/game.h"
#include "personnel/personnel.h"
#include "personnel/personnel_internal.h"
#include "platform/test_api.h"
#include "season/season.h"
#include "shell/shell.h"
#include "tools/tools.h"

namespace {

std::string Read_Text(const std::string& stPath) {
    std::ifstream file(stPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class UniverseSeason : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        // The computer manager makes new players, whose names come from the name lists.
        std::filesystem::copy(std::string(VANTO_GAME_DIR) + "/names", "names",
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        // A computer team that changes its defensive scheme loads the scheme's playbook.
        std::filesystem::copy(std::string(VANTO_GAME_DIR) + "/playbooks", "playbooks",
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        // The college draft reads the computer's draft strategy and talent tables.
        std::filesystem::create_directories("Input");
        for (const char* szFile : {"DraftStrategy.txt", "DraftTalent.txt"})
            std::filesystem::copy_file(std::string(VANTO_GAME_DIR) + "/Input/" + szFile,
                                       std::string("Input/") + szFile,
                                       std::filesystem::copy_options::overwrite_existing);
        ASSERT_NE(
            Load_Universe((std::string(VANTO_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()),
            0);
        Seed_Random(FIXED_RANDOM_SEED);
        gAllTeamsComputer = 1;
        // Any box or dialog fails the run: a headless season answers nothing.
        Test_Set_Strict(true, [](const TEST_SHOWN& shown) {
            ADD_FAILURE() << "unexpected " << shown.stCaption << ": " << shown.stText;
        });
    }

    // Every scheduled game's two rows agree, and the home team's row names a finished record
    // that holds both teams.
    static void Expect_Rows_Agree(int nWeeks) {
        for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
            for (int nWeek = 0; nWeek < nWeeks; nWeek++) {
                int nCode = Get_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT);
                if (nCode <= 0)
                    continue;
                int nVisitor = nCode - 1;
                SCOPED_TRACE(nTeam * 100 + nWeek);
                EXPECT_EQ(Get_Team_Schedule_Stat(nVisitor, nWeek, SCHEDULE_OPPONENT), -1 - nTeam);
                int nIndex = Get_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_GAME_INDEX);
                ASSERT_GE(nIndex, 0);
                EXPECT_EQ(Get_Team_Schedule_Stat(nVisitor, nWeek, SCHEDULE_GAME_INDEX), nIndex);
                EXPECT_TRUE(Is_Stored_Game_Over(nIndex));
                GAME* pGame = Get_Game_Record(nIndex);
                EXPECT_EQ(pGame->anTeams[HOME_SIDE], nTeam);
                EXPECT_EQ(pGame->anTeams[VISITOR_SIDE], nVisitor);
            }
        }
    }

    static void Expect_Position_Minimums(int nTeam) {
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
            EXPECT_GE(Count_Team_Position_Players(nTeam, nPosition),
                      POSITION_ROSTER_MINIMUMS[nPosition])
                << "team " << nTeam << ", position " << nPosition;
    }

    // Both teams of a game played it with every position's minimum.
    static void Expect_Game_Teams_At_Minimums(GAME* pGame) {
        for (int nSide : {HOME_SIDE, VISITOR_SIDE})
            Expect_Position_Minimums(pGame->anTeams[nSide]);
    }

    // Every roster within 100 players packed from slot 0; at every position's minimum when asked
    // (a week's trades and an eliminated team's releases may leave a position short at the week's
    // end, which the signings before the next week's games fill); under the salary cap unless it
    // is down to its floor or has nobody to spare (a cap of 0 leaves payrolls unchecked).
    static void Expect_Rosters_Legal(int nCap, bool bMinimums) {
        for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
            if (!Is_Team_Active(nTeam))
                continue;
            SCOPED_TRACE("team " + std::to_string(nTeam));
            int nPlayers = Find_Free_Player_Slot(nTeam);
            EXPECT_LE(nPlayers, PLAYERS_PER_TEAM);
            EXPECT_EQ(Count_Players(nTeam, ALL_ROSTERS), nPlayers);  // packed from slot 0
            if (bMinimums)
                Expect_Position_Minimums(nTeam);
            if (nCap > 0 && nPlayers >= 52 &&
                Find_Least_Valuable_Surplus_Player(nTeam) != NO_SLOT_BYTE) {
                EXPECT_LT((int64_t)Get_Team_Financial_Stat(nTeam, FIN_PAYROLL) * 1000, nCap);
            }
        }
    }
};

TEST_F(UniverseSeason, ASeasonEndsWithOneChampion) {
    Start_Season(0);
    int nFirstPlayoffWeek = Get_First_Playoff_Week();
    ASSERT_GT(nFirstPlayoffWeek, 2);

    Advance_Weeks(22);  // stops when the regular season is over
    EXPECT_EQ(gCurrentWeek, nFirstPlayoffWeek);
    EXPECT_FALSE(Is_Season_Complete());
    Expect_Rows_Agree(nFirstPlayoffWeek);
    int nGames = Get_Universe_Stat(UNIVERSE_SEASON_GAMES);
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        SCOPED_TRACE(nTeam);
        EXPECT_EQ(Get_Team_Wins(nTeam) + Get_Team_Losses(nTeam) + Get_Team_Ties(nTeam), nGames);
        // The division and conference records count every game against those rivals.
        for (int nFilter : {RESULTS_SAME_DIVISION, RESULTS_SAME_LEAGUE}) {
            int nRivalGames = 0;
            for (int nWeek = 0; nWeek < nFirstPlayoffWeek; nWeek++) {
                int nCode = Get_Team_Schedule_Stat(nTeam, nWeek, SCHEDULE_OPPONENT);
                int nOther = nCode > 0 ? nCode - 1 : -1 - nCode;
                if (nCode != 0)
                    nRivalGames += nFilter == RESULTS_SAME_DIVISION
                                       ? Are_Teams_In_Same_Division(nTeam, nOther)
                                       : Get_Team_League(nTeam) == Get_Team_League(nOther);
            }
            EXPECT_EQ(Count_Team_Game_Results(nTeam, RESULT_KIND_WINS, nFilter) +
                          Count_Team_Game_Results(nTeam, RESULT_KIND_LOSSES, nFilter) +
                          Count_Team_Game_Results(nTeam, RESULT_KIND_TIES, nFilter),
                      nRivalGames)
                << "filter " << nFilter;
            if (nFilter == RESULTS_SAME_DIVISION) {
                EXPECT_EQ(nRivalGames, 2 * (Count_Division_Teams(Get_Team_Division(nTeam)) - 1));
            }
        }
    }
    // No player's season, nor any line of this season, starts more games than it plays.
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot)) {
                EXPECT_LE(Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, STAT_STARTS),
                          Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, STAT_GAMES))
                    << "team " << nTeam << " slot " << nSlot;
            }
        }
    }
    for (int nLine = 0; nLine < SEASON_LINE_COUNT; nLine++) {
        if (Get_Season_Line_Year(nLine) == Get_Season_Year()) {
            EXPECT_LE(Get_Season_Line_Stat(nLine, STAT_STARTS),
                      Get_Season_Line_Stat(nLine, STAT_GAMES))
                << "line " << nLine;
        }
    }
    // The bracket follows the standings: each league's first seed leads its division.
    for (int nLeague = 0; nLeague < 2; nLeague++) {
        int nTeams = Count_League_Divisions(nLeague) + Get_Universe_Stat(WILD_CARD_TEAMS);
        int nSeed = Get_Playoff_Team(Get_Playoff_Seat(nTeams, nLeague, 0));
        ASSERT_NE(nSeed, NO_TEAM);
        EXPECT_EQ(Get_Division_Standings_Team(Get_Team_Division(nSeed), 0), nSeed);
        EXPECT_EQ(Get_Team_Stat(nSeed, TEAM_PLAYOFF_SEED), 1);
    }

    Advance_Weeks(22);  // the playoffs
    EXPECT_TRUE(Is_Season_Complete());
    int nChampion = Get_Playoff_Team(30);
    ASSERT_NE(nChampion, NO_TEAM);
    EXPECT_TRUE(nChampion == Get_Playoff_Team(28) || nChampion == Get_Playoff_Team(29));
    Expect_Rows_Agree(SCHEDULE_WEEKS);
    EXPECT_EQ(gAdvanceInProgress, 0);
    EXPECT_EQ(gSimulationRunning, 0);

    // The next season starts clean: no game records, no results, an empty bracket, a schedule.
    gSeasonNumber++;
    Begin_Next_Season();
    EXPECT_EQ(gCurrentWeek, 0);
    for (int nIndex = 0; nIndex < GAME_COUNT; nIndex++)
        ASSERT_FALSE(Is_Game_Record_Used(Get_Game_Record(nIndex))) << nIndex;
    for (int nSlot = 28; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)  // finalists and champion
        EXPECT_EQ(Get_Playoff_Team(nSlot), NO_TEAM) << nSlot;
    EXPECT_EQ(Get_First_Playoff_Week(), nFirstPlayoffWeek);
    Advance_Weeks(1);
    EXPECT_EQ(gCurrentWeek, 1);
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        SCOPED_TRACE(nTeam);
        int bPlayed = Get_Team_Schedule_Stat(nTeam, 0, SCHEDULE_OPPONENT) != 0;
        EXPECT_EQ(Get_Team_Wins(nTeam) + Get_Team_Losses(nTeam) + Get_Team_Ties(nTeam), bPlayed);
    }
    Expect_Rows_Agree(1);
}

// The season a new game starts on: every team meets each division rival once at home and once
// away.
TEST_F(UniverseSeason, TheNewGameSeasonMeetsEachDivisionRivalHomeAndAway) {
    ASSERT_NE(Load_Universe((std::string(VANTO_GAME_DIR) + "/Databases/universe-2021.dat").c_str()),
              0);
    Start_Season(0);
    ASSERT_EQ(Get_Season_Year(), 2021);
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        for (int nOther = 0; nOther < Count_Active_Teams(); nOther++) {
            if (nOther == nTeam || !Are_Teams_In_Same_Division(nTeam, nOther))
                continue;
            EXPECT_EQ(Count_Team_Home_Games_Against(nTeam, nOther), 1) << nTeam << " v " << nOther;
            EXPECT_EQ(Count_Team_Games_Against(nTeam, nOther), 2) << nTeam << " v " << nOther;
        }
    }
}

// A league that imports ratings reads the new season's file before the season starts, from the
// replay folder for a season up to 2020; without the setting the files are left alone.
TEST_F(UniverseSeason, ANewSeasonReadsItsRatingsFileWhenTheLeagueImportsThem) {
    int nSlot = 0;
    int nId = Get_Player_Vital_Stat_Raw(0, nSlot, VITAL_PLAYER_ID);
    ASSERT_LE(Get_Season_Year() + 1, 2020);
    for (const char* szFolder : {"Replay", "Simulation"}) {
        std::filesystem::create_directories(std::string("Input/Ratings/") + szFolder);
        std::ofstream(std::string("Input/Ratings/") + szFolder + "/" +
                      std::to_string(Get_Season_Year() + 1) + "_Player_Ratings.csv")
            << "header\n"
            << nId << ",,,,,," << (strcmp(szFolder, "Replay") == 0 ? 77 : 55) << "\n";
    }
    float fBefore = Get_Stored_Player_Rating(0, nSlot, RATING_ACCURACY);
    ASSERT_NE(fBefore, 77.0f);
    gSeasonNumber++;
    Begin_Next_Season();
    EXPECT_EQ(Get_Stored_Player_Rating(0, nSlot, RATING_ACCURACY), fBefore);

    Set_Ratings_Import_Setting(1);
    Begin_Next_Season();  // the same season begun again, now importing
    int nTeam, nFound;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nFound, nId));
    EXPECT_EQ(Get_Stored_Player_Rating(nTeam, nFound, RATING_ACCURACY), 77.0f);
}

// The computer manager keeps every roster legal at each week's end, and every team plays its
// games with each position's minimum.
TEST_F(UniverseSeason, EveryRosterStaysLegalWeekByWeek) {
    Start_Season(0);
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    ASSERT_GT(nCap, 0);
    Set_Game_End_Hook(Expect_Game_Teams_At_Minimums);
    int nWeeksPlayed = 0;
    while (!Is_Season_Complete()) {
        nWeeksPlayed++;
        int nWeek = gCurrentWeek;
        SCOPED_TRACE("week " + std::to_string(nWeek));
        Advance_Weeks(1);
        ASSERT_GT(gCurrentWeek, nWeek);
        Expect_Rosters_Legal(nCap, false);
    }
    Set_Game_End_Hook(NULL);
    EXPECT_GT(nWeeksPlayed, Get_Universe_Stat(UNIVERSE_SEASON_GAMES));
}

// A stopped advance leaves the week it was playing, to be played in full by the next one.
TEST_F(UniverseSeason, AStoppedAdvanceEndsAfterItsWeek) {
    Start_Season(0);
    gRunTargetWeek = 0;
    Advance_Weeks(1);
    EXPECT_EQ(gCurrentWeek, 1);
    EXPECT_EQ(gRunTargetWeek, 0);
    Advance_Weeks(0);  // nothing played, the after-steps still run
    EXPECT_EQ(gCurrentWeek, 1);
}

// Every auto-save is written inside an advance; a league resumed from one plays on.
TEST_F(UniverseSeason, ALeagueResumedFromItsAutoSavePlaysOn) {
    Start_Season(0);
    gAutoSave = 1;
    Advance_Weeks(1);  // saved before week 0 is played
    ASSERT_EQ(gCurrentWeek, 1);
    ASSERT_NE(Load_Universe(AUTO_SAVE_FILE_NAME), 0);
    EXPECT_EQ(gCurrentWeek, 0);
    EXPECT_EQ(gAdvanceInProgress, 0);
    EXPECT_EQ(gSimulationRunning, 0);
    EXPECT_EQ(gRunTargetWeek, 0);
    gAllTeamsComputer = 1;  // the load hands the teams back to their managers
    Advance_Weeks(2);
    EXPECT_EQ(gCurrentWeek, 2);
    Expect_Rows_Agree(2);
}

// An auto-save that cannot be written says why in one box, and the advance goes on.
TEST_F(UniverseSeason, AFailedAutoSaveSaysWhyAndPlaysOn) {
    Start_Season(0);
    gAutoSave = 1;
    std::ofstream(AUTO_SAVE_FILE_NAME) << "kept";
    ASSERT_EQ(chmod(AUTO_SAVE_FILE_NAME, 0444), 0);
    Test_Set_Strict(false);
    Test_Clear_Transcript();
    Advance_Weeks(1);
    EXPECT_EQ(gCurrentWeek, 1);
    const auto& transcript = Test_Get_Transcript();
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].stCaption, "Auto Save");
    EXPECT_EQ(transcript[0].stText,
              "Football Vanto could not auto-save the game file!\n\n\"[Auto Save].vnt\" was not "
              "replaced: the file is read-only; save under another name or make it writable.");
    EXPECT_EQ(Read_Text(AUTO_SAVE_FILE_NAME), "kept");
}

// A hidden window that the advance's message pumps reach with WM_USER, posted anew from its
// procedure for as long as it wants to be called again; the engine pumps once a play.
static HWND Open_Pump_Window(const char* szClass, WNDPROC pfnProc) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.lpszClassName = szClass;
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowExA(0, szClass, "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    PostMessageA(hWnd, WM_USER, 0, 0);
    return hWnd;
}

// The advance is stopped after a number of message pumps.
static int sPumpsLeft;
static LRESULT CALLBACK Stopper_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg != WM_USER)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    if (--sPumpsLeft > 0)
        PostMessageA(hWnd, WM_USER, 0, 0);
    else
        gSimulationRunning = 0;
    return 0;
}

static int Most_Games_Started(int nTeam) {
    const int kGamesStarted = 1;
    int nMost = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        if (Is_Player_Slot_Used(nTeam, nSlot))
            nMost = Max_Int(nMost, Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, kGamesStarted));
    return nMost;
}

// A game the advance stops inside gives back what it credited, and the next advance plays it
// from its kickoff: its starters have one game started, not two.
TEST_F(UniverseSeason, AGameStoppedPartWayIsCreditedOnce) {
    Start_Season(0);
    int nHome = 0;
    while (Get_Team_Schedule_Stat(nHome, 0, SCHEDULE_OPPONENT) <= 0)
        nHome++;
    int nVisitor = Get_Team_Schedule_Stat(nHome, 0, SCHEDULE_OPPONENT) - 1;
    std::vector<TEAM> before = {*Get_Team_Record(nHome), *Get_Team_Record(nVisitor)};
    std::vector<SEASON_LINE> linesBefore(std::begin(gSeasonLines), std::end(gSeasonLines));

    sPumpsLeft = 60;
    HWND hStopper = Open_Pump_Window("Stopper", Stopper_Proc);
    Advance_Weeks(1);
    ASSERT_EQ(sPumpsLeft, 0);
    EXPECT_EQ(gCurrentWeek, 0);
    EXPECT_EQ(Get_Team_Schedule_Stat(nHome, 0, SCHEDULE_GAME_INDEX), NO_GAME_INDEX);
    EXPECT_EQ(Count_Stored_Games(), 0);
    const int anTeams[2] = {nHome, nVisitor};
    for (int n = 0; n < 2; n++) {
        SCOPED_TRACE(anTeams[n]);
        const TEAM& now = *Get_Team_Record(anTeams[n]);
        EXPECT_EQ(memcmp(now.aaanTotals, before[n].aaanTotals, sizeof(now.aaanTotals)), 0);
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            const PLAYER& player = now.aPlayers[nSlot];
            EXPECT_EQ(memcmp(player.aanSeasonStats, before[n].aPlayers[nSlot].aanSeasonStats,
                             sizeof(player.aanSeasonStats)),
                      0)
                << "slot " << nSlot;
            EXPECT_EQ(player.anVitalStats[VITAL_INJURY_WEEKS],
                      before[n].aPlayers[nSlot].anVitalStats[VITAL_INJURY_WEEKS]);
        }
    }
    for (size_t n = 0; n < linesBefore.size(); n++)
        ASSERT_EQ(
            memcmp(gSeasonLines[n].anStats, linesBefore[n].anStats, sizeof(linesBefore[n].anStats)),
            0)
            << "line " << n;

    Advance_Weeks(1);
    EXPECT_EQ(gCurrentWeek, 1);
    EXPECT_TRUE(Is_Stored_Game_Over(Get_Team_Schedule_Stat(nHome, 0, SCHEDULE_GAME_INDEX)));
    EXPECT_EQ(Most_Games_Started(nHome), 1);
    EXPECT_EQ(Most_Games_Started(nVisitor), 1);
    DestroyWindow(hStopper);
}

// A person saves in the middle of a game of the running week and resumes the save in a new run
// of the program. The save is made at a pump of the sixth game or later, as the Save Game dialog
// makes it while a watched game waits, and the advance then stops.
static const char* const kMidWeekSave = "Mid-Week.vnt";
static int sPumpsBeforeSave;
static LRESULT CALLBACK Saver_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg != WM_USER)
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    if (--sPumpsBeforeSave > 0 || gLiveGame == nullptr) {
        PostMessageA(hWnd, WM_USER, 0, 0);
        return 0;
    }
    gResumeAdvance = 1;
    EXPECT_EQ(Save_Game_File(kMidWeekSave), SAVE_OK);
    gResumeAdvance = 0;
    gSimulationRunning = 0;
    return 0;
}

// The resumed week measures the players of its games still to come for the Game table of the
// record book, and nobody's whole career: no game row of passing yards reaches a thousand.
TEST_F(UniverseSeason, AWeekResumedFromASaveEntersSingleGamesInTheRecordBook) {
    const int kPassingYardsCategory = 2;
    const int kGameTable = 2;
    Start_Season(0);
    Advance_Weeks(1);
    ASSERT_EQ(gCurrentWeek, 1);
    sPumpsBeforeSave = 5 * 150;
    HWND hSaver = Open_Pump_Window("Saver", Saver_Proc);
    Advance_Weeks(1);
    DestroyWindow(hSaver);
    ASSERT_EQ(sPumpsBeforeSave, 0);
    ASSERT_EQ(gCurrentWeek, 1);

    Clear_League_Database();  // a new run: no league, and so no career snapshot of one
    Take_Career_Snapshot(CAREER_SNAPSHOT_BEFORE);
    ASSERT_NE(Load_Universe(kMidWeekSave), 0);
    ASSERT_EQ(gResumeAdvance, 1);
    gAllTeamsComputer = 1;
    Advance_Weeks(1);
    ASSERT_EQ(gCurrentWeek, 2);
    Expect_Rows_Agree(2);
    int nResumedWeekRows = 0;
    for (int nCategory = 0; nCategory < RECORD_BOOK_CATEGORIES; nCategory++) {
        for (const RECORD_BOOK_ROW& row : gRecordBook[kGameTable][nCategory]) {
            nResumedWeekRows += row.nYear == Get_Season_Year() && row.nWeek == 1;
            if (nCategory == kPassingYardsCategory) {
                EXPECT_LT(row.nValue, 1000) << row.szFirstName << " " << row.szLastName;
            }
        }
    }
    EXPECT_GT(nResumedWeekRows, 0);
}

// Three whole years unattended: each season ends with a champion, the hand-over moves the league
// to the next season and year, and the college draft runs its seven rounds to the next kickoff
// with every roster within its size and position minimums.
TEST_F(UniverseSeason, ThreeSeasonsHandOverThroughTheDraft) {
    Start_Season(0);
    for (int nYear = 0; nYear < 3; nYear++) {
        SCOPED_TRACE("season " + std::to_string(nYear));
        int nSeason = gSeasonNumber;
        int nSeasonYear = Get_Season_Year();
        for (int nAdvance = 0; nAdvance < 2 && !Is_Season_Complete(); nAdvance++)
            Advance_Weeks(22);
        ASSERT_TRUE(Is_Season_Complete());
        EXPECT_NE(Get_Playoff_Team(30), NO_TEAM);

        Simulate_Seasons(1);  // the hand-over, the draft and the next season's start
        EXPECT_EQ(gSeasonNumber, nSeason + 1);
        EXPECT_EQ(Get_Season_Year(), nSeasonYear + 1);
        EXPECT_EQ(gCurrentWeek, 0);
        EXPECT_FALSE(Is_College_Draft_On());
        std::string stDraft =
            Read_Text("Output/College-Draft-" + std::to_string(nSeasonYear + 1) + ".txt");
        EXPECT_NE(stDraft.find("Seventh ROUND"), std::string::npos);
        // Renewed contracts can leave a payroll above the new cap; the sizes and positions hold.
        Expect_Rosters_Legal(0, true);
    }
}

// A league holds seasons 0..99: after season 99 the advance says so and changes nothing.
TEST_F(UniverseSeason, NoSeasonOpensAfterTheNinetyNinth) {
    Start_Season(0);
    gCurrentWeek = Get_Postseason_Week(POSTSEASON_WEEK_COUNT - 1) + 1;
    Set_Playoff_Team(28, 0);  // a league champion
    Set_Playoff_Team(30, 0);  // the champion
    gSeasonNumber = 99;
    ASSERT_TRUE(Is_Season_Complete());
    int nWeek = gCurrentWeek;
    std::vector<TEAM> before(Get_Team_Record(0), Get_Team_Record(0) + LEAGUE_TEAM_COUNT);

    Test_Answer_Message_Box_With_Caption("Season Limit", IDOK);
    Advance_Weeks(22);
    Test_Answer_Message_Box_With_Caption("Season Limit", IDOK);
    Simulate_Seasons(1);  // ends at once rather than asking again and again
    EXPECT_EQ(gSeasonNumber, 99);
    EXPECT_EQ(gCurrentWeek, nWeek);
    EXPECT_EQ(gAdvanceInProgress, 0);
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++)
        EXPECT_EQ(memcmp(Get_Team_Record(nTeam), &before[nTeam], sizeof(TEAM)), 0) << nTeam;
    int nShown = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nShown += shown.stCaption == "Season Limit";
    EXPECT_EQ(nShown, 2);
}

// Two human-run teams: each is told in slot order that it renews contracts, and that it has none
// expiring (the season was not played); the draft waits when the user answers No. The season's
// statistics become last season's and the calendar stands in the next season's off-season.
TEST_F(UniverseSeason, TheHandOverTellsEachHumanTeamAndWaitsForTheDraft) {
    gAllTeamsComputer = 0;
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 0, 7);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 0, 3);
    int nId = Get_Player_Vital_Stat(0, 0, VITAL_PLAYER_ID);
    int nSeason = gSeasonNumber;
    Test_Set_Strict(false);
    Test_Clear_Transcript();
    Test_Answer_Message_Box_With_Caption("Begin College Draft?", IDNO);

    Process_Off_Season();

    std::vector<std::string> boxes;
    for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
        if (shown.stCaption == "Contract Renewals" || shown.stCaption == "Renew Contracts" ||
            shown.stCaption == "Begin College Draft?" || shown.stCaption == "College Draft")
            boxes.push_back(shown.stCaption + ": " + shown.stText.substr(0, 8));
    }
    char szLabel0[TEAM_LABEL_SIZE], szLabel1[TEAM_LABEL_SIZE];
    Get_Team_Label(0, szLabel0, sizeof(szLabel0));
    Get_Team_Label(1, szLabel1, sizeof(szLabel1));
    std::vector<std::string> expected = {
        "Contract Renewals: The " + std::string(szLabel0).substr(0, 4),
        "Renew Contracts: The " + std::string(szLabel0).substr(0, 4),
        "Contract Renewals: The " + std::string(szLabel1).substr(0, 4),
        "Renew Contracts: The " + std::string(szLabel1).substr(0, 4),
        "Begin College Draft?: The Coll",
        "College Draft: To start",
    };
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(gSeasonNumber, nSeason + 1);
    EXPECT_EQ(gCurrentWeek, OFF_SEASON_WEEK);
    int nTeam = NO_TEAM, nSlot = 0;
    ASSERT_TRUE(Find_Player_ID_Split(&nTeam, &nSlot, nId));  // the roster may have moved him
    EXPECT_EQ(Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, 0), 7);
    EXPECT_EQ(Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, 0), 0);
}

// The player's season lines of the years before nYear.
static int Count_Past_Lines(int nTeam, int nSlot, int nYear) {
    int nLines = 0;
    for (int n = 0; n < Count_Player_Season_Links(nTeam, nSlot); n++) {
        nLines += Get_Season_Line_Year(Get_Player_Season_Line(nTeam, nSlot, n)) < nYear;
    }
    return nLines;
}

// Each season of the team's history: "year W-L place finish attendance profit".
static std::string Franchise_History(int nTeam) {
    int anRows[YEARLY_ROWS];
    int nCount = List_Team_History_Rows(nTeam, anRows, YEARLY_ROWS);
    std::string stText;
    for (int n = 0; n < nCount; n++) {
        stText += std::to_string(Get_History_Row_Year(anRows[n])) + " " +
                  std::to_string(Get_Team_Yearly_Char(nTeam, anRows[n], YEARLY_WINS)) + "-" +
                  std::to_string(Get_Team_Yearly_Char(nTeam, anRows[n], YEARLY_LOSSES));
        for (int nInt = 0; nInt < YEARLY_INT_COUNT; nInt++)
            stText += " " + std::to_string(Get_Team_Yearly_Int(nTeam, anRows[n], nInt));
        stText += "|";
    }
    return stText;
}

// Two played seasons made a new league: season 0 of the year reached, its calendar at the kickoff,
// no current statistics, the teams' seasons played kept as the years before its first, while every
// player keeps his season lines, last season's and career lines, and has a predicted line.
TEST_F(UniverseSeason, APlayedLeagueRebasesToItsCurrentSeason) {
    Set_Game_Texts_Kept(0);
    Start_Season(0);
    Simulate_Seasons(2);
    Set_Game_Texts_Kept(1);
    ASSERT_EQ(gSeasonNumber, 2);
    int nYear = Get_Season_Year();
    struct KEPT {
        int nId, nLinks, nCareerGames, nPreviousGames;
    };
    std::vector<KEPT> kept;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_GAMES) > 0)
                kept.push_back({Get_Player_ID(nTeam, nSlot), Count_Past_Lines(nTeam, nSlot, nYear),
                                Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, STAT_GAMES),
                                Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_GAMES)});
        }
    }
    ASSERT_GT(kept.size(), 32u * 30);
    Set_Player_Stat(0, 0, SEASON_CURRENT, STAT_GAMES, 3);  // as a game of the new year would leave
    std::vector<std::string> aHistories;
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++)
        aHistories.push_back(Franchise_History(nTeam));

    EXPECT_EQ(Rebase_League_To_Current_Season(), 2);

    EXPECT_EQ(gSeasonNumber, 0);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FIRST_YEAR), nYear);
    EXPECT_EQ(Get_Season_Year(), nYear);
    EXPECT_EQ(gCurrentWeek, 0);
    EXPECT_EQ(gDraftRound, NO_DRAFT_ROUND);
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        SCOPED_TRACE(nTeam);
        EXPECT_EQ(Franchise_History(nTeam), aHistories[nTeam]);
        for (int nSeason = 0; nSeason <= 2; nSeason++) {
            EXPECT_EQ(Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_WINS) +
                          Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_LOSSES) +
                          Get_Team_Yearly_Char(nTeam, nSeason, YEARLY_PLAYOFF_WINS),
                      0)
                << "season " << nSeason;
        }
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            EXPECT_FALSE(Has_Any_Season_Stat(nTeam, nSlot, SEASON_CURRENT)) << "slot " << nSlot;
            EXPECT_FALSE(Has_Season_Line_Year(nTeam, nSlot, nYear)) << "slot " << nSlot;
            EXPECT_TRUE(Has_Any_Season_Stat(nTeam, nSlot, SEASON_PREDICTED)) << "slot " << nSlot;
        }
    }
    for (const KEPT& player : kept) {
        int nTeam = NO_TEAM, nSlot = 0;
        ASSERT_TRUE(Find_Player_ID_Split(&nTeam, &nSlot, player.nId));
        EXPECT_EQ(Count_Past_Lines(nTeam, nSlot, nYear), player.nLinks) << player.nId;
        EXPECT_EQ(Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, STAT_GAMES), player.nCareerGames);
        EXPECT_EQ(Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_GAMES),
                  player.nPreviousGames);
    }
}

}  // namespace
