// The Play menu: its items for each phase of the season, the draft, and while a run goes on.
#include <fstream>
#include <iterator>
#include <string>

#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "fixtures/fixture_league.h"
#include "menus_window_fixture.h"
#include "personnel/personnel_internal.h"

namespace menus_play_menu_test {

using menus_test::Menus_Item_Texts;
using menus_test::MenusWindowTest;

// Length of the fixture's regular season, so the postseason weeks are numbered from 17.
#define MENUS_REGULAR_WEEKS 17

// The last items every phase's menu ends with.
const std::vector<std::string> kMenusTail = {"-", "Play Multiple &Seasons..."};

// Appends the separator and Play Multiple Seasons to a phase's own items.
std::vector<std::string> Menus_With_Tail(std::vector<std::string> aItems) {
    aItems.insert(aItems.end(), kMenusTail.begin(), kMenusTail.end());
    return aItems;
}

class MenusPlayMenuTest : public MenusWindowTest {
protected:
    HMENU hPlay = nullptr;
    void SetUp() override {
        MenusWindowTest::SetUp();
        Build_Fixture_League();
        // The postseason weeks become 17, 18 and onward, which puts week 17 and later past the
        // regular season.
        for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
            gPostseasonWeeks[n] = MENUS_REGULAR_WEEKS + n;
        // Run and game state is cleared, so Build_Play_Menu sees an idle season.
        gLiveGame = NULL;
        gAdvanceInProgress = 0;
        gSimulationRunning = 0;
        gRunTargetWeek = 0;
        hPlay = Get_Main_Submenu(MAIN_MENU_PLAY);
        ASSERT_NE(hPlay, nullptr);
    }
    void TearDown() override {
        // The live game, advance flag and draft round that the tests change are put back.
        gLiveGame = NULL;
        gAdvanceInProgress = 0;
        gDraftRound = NO_DRAFT_ROUND;
        MenusWindowTest::TearDown();
    }
    // Sets the week, rebuilds the Play menu and returns its labels.
    std::vector<std::string> Play_Menu_For_Week(int nWeek) {
        gCurrentWeek = nWeek;
        Build_Play_Menu();
        return Menus_Item_Texts(hPlay);
    }
};

TEST_F(MenusPlayMenuTest, SeasonWeeksOfferTheAdvancesLeft) {
    const std::string W = "One &Week\tCtrl+1", M = "One &Month\tCtrl+4";
    const std::string T = "&Two Months\tCtrl+8", D = "&Until Trading Deadline\tCtrl+9";
    const std::string P = "Until &Playoffs\tCtrl+0", R = "&Through Playoffs\tCtrl+0";
    const struct {
        int nWeek;
        std::vector<std::string> aItems;
    } kCases[] = {
        {0, {W, M, T, D, P}}, {8, {W, M, T, D, P}}, {9, {W, M, D, P}},  // no Two Months from week 9
        {10, {W, M, D, P}},   {11, {W, M, P}},      {12, {W, M, P}},
        {13, {W, P}},                        // the last four regular-season weeks
        {16, {W, P}},         {17, {W, R}},  // the postseason
        {22, {W, R}},
    };
    // Failures name the week.
    for (const auto& c : kCases)
        EXPECT_EQ(Play_Menu_For_Week(c.nWeek), Menus_With_Tail(c.aItems)) << "week " << c.nWeek;
    // At week 0, the fourth item is the deadline run, and Until Playoffs is sent as
    // ID_PLAY_REST_OF_SEASON.
    gCurrentWeek = 0;
    Build_Play_Menu();
    EXPECT_EQ(GetMenuItemID(hPlay, 3), (UINT)ID_PLAY_TRADING_DEADLINE);
    EXPECT_EQ(GetMenuItemID(hPlay, 4), (UINT)ID_PLAY_REST_OF_SEASON);
}

TEST_F(MenusPlayMenuTest, AfterTheSeasonTheDraftPoolDecides) {
    // At week 23, an empty pool gives Start Next Season and a filled one gives Renew Contracts,
    // both sent as ID_PLAY_REST_OF_SEASON. The off-season gives Start College Draft.
    Clear_Draft_Pool();
    EXPECT_EQ(Play_Menu_For_Week(23), Menus_With_Tail({"&Start Next Season"}));
    EXPECT_EQ(GetMenuItemID(hPlay, 0), (UINT)ID_PLAY_REST_OF_SEASON);
    Fill_Draft_Pool();
    ASSERT_GT(Count_Draft_Pool_Players(), 100);
    EXPECT_EQ(Play_Menu_For_Week(23), Menus_With_Tail({"&Renew Contracts"}));
    EXPECT_EQ(GetMenuItemID(hPlay, 0), (UINT)ID_PLAY_REST_OF_SEASON);
    EXPECT_EQ(Play_Menu_For_Week(OFF_SEASON_WEEK), Menus_With_Tail({"&Start College Draft"}));
    EXPECT_EQ(GetMenuItemID(hPlay, 0), (UINT)ID_PLAY_START_DRAFT);
}

TEST_F(MenusPlayMenuTest, DraftOffersThePickOnlyToAPersonOnTheClock) {
    Fill_Draft_Pool();
    // Round 2, first pick; who owns that pick decides the menu.
    gDraftRound = 2;
    gDraftPick = 0;
    int nColumn = Get_Draft_Order_Team(0);
    Set_Draft_Pick_Owner(0, 2, nColumn, FIXTURE_HUMAN_TEAM + 1);  // a computer team
    EXPECT_EQ(Play_Menu_For_Week(OFF_SEASON_WEEK), Menus_With_Tail({"&Continue Draft"}));
    // Once the person owns the pick, Make Draft Pick is sent as the college draft command.
    Set_Draft_Pick_Owner(0, 2, nColumn, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Play_Menu_For_Week(OFF_SEASON_WEEK),
              Menus_With_Tail({"&Make Draft Pick", "&End Draft"}));
    EXPECT_EQ(GetMenuItemID(hPlay, 0), (UINT)ID_PLAYERS_COLLEGE_DRAFT);
    EXPECT_EQ(GetMenuItemID(hPlay, 1), (UINT)ID_PLAY_END_DRAFT);
    // With every team run by the computer, the person's own pick is not offered either.
    gAllTeamsComputer = 1;
    EXPECT_EQ(Play_Menu_For_Week(OFF_SEASON_WEEK), Menus_With_Tail({"&Continue Draft"}));
    gAllTeamsComputer = 0;
}

// A draft started from the menu (after No to the question at the off-season) runs the computer's
// picks and stops at the person's: the menu then offers that pick and End Draft, also after
// Continue Draft.
TEST_F(MenusPlayMenuTest, DraftStartedFromTheMenuOffersThePersonsPick) {
    Fill_Draft_Pool();
    Reset_Draft_Pick_Ownership();
    gCurrentWeek = OFF_SEASON_WEEK;
    Compute_Draft_Order();
    const int nComputerTeam = FIXTURE_HUMAN_TEAM + 1;
    // The first two picks of round 0 go to a computer team and the third to the person, so the
    // draft must stop at pick 2.
    for (int nPlace = 0; nPlace < 2; nPlace++)
        Set_Draft_Pick_Owner(0, 0, Get_Draft_Order_Team(nPlace), nComputerTeam);
    Set_Draft_Pick_Owner(0, 0, Get_Draft_Order_Team(2), FIXTURE_HUMAN_TEAM);
    const std::vector<std::string> aPersonsPick = Menus_With_Tail({"&Make Draft Pick", "&End Draft"});

    // debug.txt is removed, so the log read below holds only this run's lines.
    remove("debug.txt");
    ASSERT_EQ(Open_Progress_Window("Off-Season", 10), 1);  // the hand-over's, closed by the draft
    // Ending the off-season closes the progress window, runs picks 0 and 1, and stops at the
    // person's pick.
    End_Off_Season();
    EXPECT_EQ(Get_Progress_Window(), nullptr);
    EXPECT_EQ(gDraftRound, 0);
    EXPECT_EQ(gDraftPick, 2);
    EXPECT_EQ(Menus_Item_Texts(hPlay), aPersonsPick);
    std::ifstream log("debug.txt");
    const std::string stLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(stLog.find(",Off-Season Finished,"), std::string::npos) << stLog;  // its timing line
    // Continue Draft builds the menu anew, whatever it held.
    while (GetMenuItemCount(hPlay) > 0)
        DeleteMenu(hPlay, 0, MF_BYPOSITION);
    // Resuming must rebuild the emptied menu and stay on pick 2.
    Resume_College_Draft();
    EXPECT_EQ(gDraftPick, 2);
    EXPECT_EQ(Menus_Item_Texts(hPlay), aPersonsPick);
}

// Building the menu only asks whether the draft is on: an empty pool does not end the draft.
TEST_F(MenusPlayMenuTest, BuildingTheMenuNeverEndsTheDraft) {
    // Strict mode turns any shown message into a test failure.
    Test_Set_Strict(true, [](const TEST_SHOWN& shown) { ADD_FAILURE() << shown.stText; });
    Clear_Draft_Pool();
    // Any round and pick will do; building the menu must leave both unchanged.
    gDraftRound = 4;
    gDraftPick = 3;
    Play_Menu_For_Week(OFF_SEASON_WEEK);
    EXPECT_EQ(gDraftRound, 4);
    EXPECT_EQ(gDraftPick, 3);
    EXPECT_TRUE(Test_Get_Transcript().empty());
    Test_Set_Strict(false);
}

TEST_F(MenusPlayMenuTest, RunningAdvanceHoldsStopOrTheWatchedGamesCommands) {
    gCurrentWeek = 3;
    // An advance toward week 4 is running with no live game, so the menu holds only Stop.
    gAdvanceInProgress = 1;
    gRunTargetWeek = 4;
    Set_Game_Menu(NULL);
    EXPECT_EQ(Menus_Item_Texts(hPlay), (std::vector<std::string>{"&Stop"}));
    EXPECT_EQ(GetMenuItemID(hPlay, 0), (UINT)ID_PLAY_STOP);

    // A live game is being watched, so the menu holds its game commands instead.
    gLiveGame = &gGames[0];
    Set_Game_Menu(NULL);
    EXPECT_EQ(
        Menus_Item_Texts(hPlay),
        (std::vector<std::string>{"Finish &Quarter\tCtrl+Q", "&Finish Game\tCtrl+G",
                                  "&View Game Recap\tCtrl+R", "&View Box Score", "&Call Timeout"}));

    // The run's last week played: the phase's menu is back, though the advance is finishing.
    gLiveGame = NULL;
    // Week 4 reaches gRunTargetWeek, so the phase menu returns even though gAdvanceInProgress is
    // still 1.
    gCurrentWeek = 4;
    Set_Game_Menu(NULL);
    EXPECT_EQ(GetMenuItemID(hPlay, 0), (UINT)ID_PLAY_ONE_WEEK);
}

TEST_F(MenusPlayMenuTest, AGivenMenuIsFilledInsteadOfTheMainWindows) {
    // At week 16, the given popup gets One Week and Until Playoffs plus the tail, and the main
    // window's Play menu keeps its resource items.
    HMENU hOwn = CreatePopupMenu();
    gCurrentWeek = 16;
    Set_Game_Menu(hOwn);
    EXPECT_EQ(Menus_Item_Texts(hOwn),
              Menus_With_Tail({"One &Week\tCtrl+1", "Until &Playoffs\tCtrl+0"}));
    EXPECT_EQ(GetMenuItemCount(hPlay), 7) << "the resource's Play menu is untouched";
    DestroyMenu(hOwn);
}

}  // namespace menus_play_menu_test
