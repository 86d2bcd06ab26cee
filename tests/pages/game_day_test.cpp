// The game-day screen: a watched game coached by keys plays the same whether or not the screen is
// painted and resized between plays; the picker's keys and cells; a diagram leaves the game's
// generator alone.
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/live_game.h"
#include "common/user_waits.h"
#include "core/host_services.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_state.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "engine/engine_internal.h"
#include "fixtures/fixture_league.h"
#include "pages/game_screen_internal.h"
#include "pages_test_fixture.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/main_window.h"
#include "shell/startup.h"

namespace {

#define DAY_WEEK 3
#define DAY_VISITOR 1
#define DAY_HOME 2
#define FIRST_PLAY_KEY 40116
#define FIRST_PAGE_KEY 40126
#define PAINTED_CALLS 3  // the screen is painted, resized and animated before every third call
#define WM_RESIZE_DURING_PLAY (WM_USER + 100)

class GameDayTest : public PagesTest {
protected:
    GAME* pGame = &gGames[0];

    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        gDatabaseLoaded = 1;
        for (int k = 0; k < POSTSEASON_WEEK_COUNT; k++)
            gPostseasonWeeks[k] = 18 + k;
        gCurrentWeek = DAY_WEEK;
        gSimulationRunning = 1;
        gRunTargetWeek = DAY_WEEK + 1;
        gSkipPregameDialog = 1;
        gTextDisplaySpeed = 0;
        for (int nTeam : {DAY_VISITOR, DAY_HOME})
            Set_Team_Default_Playbook(nTeam);
        Set_Team_Schedule_Stat(DAY_HOME, DAY_WEEK, SCHEDULE_OPPONENT, DAY_VISITOR + 1);
        Set_Team_Schedule_Stat(DAY_VISITOR, DAY_WEEK, SCHEDULE_OPPONENT, -1 - DAY_HOME);
        Set_Calendar_PBP_Flag(DAY_WEEK, DAY_HOME, 1);
        Set_Team_Stat(DAY_HOME, TEAM_CONTROL, CONTROL_HUMAN);
        gShowNewsTicker = 0;
        SetWindowLongPtrA(gMainWindow, GWLP_WNDPROC, (LONG_PTR)Game_Day_Window_Proc);
        ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    }

    // The Games page painted whole on a black buffer, with no narration left from an earlier game.
    static void Paint_Games_Page_Afresh() {
        HDC hdc = Get_Main_Window_DC();
        Draw_Play_By_Play_Text(hdc, -1, 1);
        Release_Main_Window_DC(hdc);
        Clear_Back_Buffer();
        gCurrentPage = GAMES_PAGE;
        gLastPaintedPage = -1;
        Paint_Once();
    }

    void TearDown() override {
        gLiveGame = NULL;
        Set_Host_Services(&kSavedHost);
        PagesTest::TearDown();
    }

    static inline HOST_SERVICES kSavedHost;
    static inline int bPaintBetweenPlays = 0;
    static inline int nCallsMade = 0;
    static inline int nResizes = 0;

    // The window takes a new size as the main window does: fonts, pictures and the back buffer
    // are made anew. A posted request resizes it while a play's frames are held.
    static LRESULT Game_Day_Window_Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        if (uMsg == WM_SIZE) {
            On_Main_Window_Resized();
            return 0;
        }
        if (uMsg == WM_RESIZE_DURING_PLAY) {
            Resize_Window();
            return 0;
        }
        if (uMsg == WM_COMMAND && Run_Main_Command(hWnd, (int)LOWORD(wParam)))
            return 0;
        if (uMsg == WM_LBUTTONDOWN) {
            On_Page_Mouse(hWnd, uMsg, (short)LOWORD(lParam), (short)HIWORD(lParam));
            return 0;
        }
        return Pages_Test_Window_Proc(hWnd, uMsg, wParam, lParam);
    }

    static void Resize_Window() {
        static const int kSizes[2][2] = {{1024, 676}, {1280, 800}};
        const int* pSize = kSizes[nResizes++ % 2];
        SetWindowPos(gMainWindow, NULL, 0, 0, pSize[0], pSize[1], SWP_NOMOVE | SWP_NOZORDER);
    }

    // Each call by the keys: the key of the play count's digit, else the next one that takes.
    static void Call_By_Keys(GAME* pWatched) {
        for (int nTry = 0; nTry < 10 && Is_Waiting_For_Play_Calls(pWatched); nTry++)
            nCallsMade += Handle_Game_Screen_Command(FIRST_PLAY_KEY + (nCallsMade + nTry) % 10);
    }

    static void Paint_And_Resize() {
        Resize_Window();
        HDC hdc = Get_Main_Window_DC();
        Paint_Games_Page(hdc);
        Click_Play_Selector(100, 320);
        Release_Main_Window_DC(hdc);
    }

    // Every third play the screen is painted and resized before the call, and the play's frames
    // run as the screen runs them with a resize arriving while they are held.
    static void Scripted_Watch(int nStep, GAME* pWatched) {
        const int bPainted = bPaintBetweenPlays && nCallsMade % PAINTED_CALLS == 0;
        if (nStep == HOST_WATCH_PLAY_CALLS) {
            if (bPainted)
                Paint_And_Resize();
            Call_By_Keys(pWatched);
        } else if (nStep == HOST_WATCH_ANIMATE && bPainted) {
            PostMessageA(gMainWindow, WM_RESIZE_DURING_PLAY, 0, 0);
            Run_Watched_Game_Step(nStep, pWatched);
        }
    }

    // A person's turns as the screen's loops take them: "Click to continue..." is answered by a
    // click with the "1" key pressed right behind it; the wait ends with the click and the key
    // waits in the queue until the picker takes the messages. A key that does not call, when the
    // same key called straight away would, was lost on the way.
    static inline int nQueuedKeyCalls = 0;
    static inline int nLostKeys = 0;

    static void Post_Click_And_Key() {
        const LPARAM lPoint =
            MAKELPARAM(Scale_Design_X_To_Window(385), Scale_Design_Y_To_Window(400));
        PostMessageA(gMainWindow, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        PostMessageA(gMainWindow, WM_LBUTTONUP, 0, lPoint);
        PostMessageA(gMainWindow, WM_KEYDOWN, '1', 1);
        PostMessageA(gMainWindow, WM_KEYUP, '1', 1 | (3L << 30));
    }

    static void Keyed_Watch(int nStep, GAME* pWatched) {
        MSG msg;
        if (nStep == HOST_WATCH_NEXT_PLAY) {
            gWaitingForClick = 1;
            Post_Click_And_Key();
            while (gWaitingForClick && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
                Translate_Main_Window_Message(&msg);
            EXPECT_EQ(gWaitingForClick, 0);
        } else if (nStep == HOST_WATCH_PLAY_CALLS) {
            const int bQueued = PeekMessageA(&msg, NULL, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE);
            Pump_Shell_Messages();
            if (bQueued && !Is_Waiting_For_Play_Calls(pWatched))
                nQueuedKeyCalls++;
            else if (bQueued && Handle_Game_Screen_Command(FIRST_PLAY_KEY))
                nLostKeys++;
            Call_By_Keys(pWatched);
        }
    }

    // The live game of the week, watched, at a down with both calls open.
    void Start_Live_Game(int nDown) {
        Start_Test_Live_Game(pGame, DAY_VISITOR, DAY_HOME, nDown);
    }

    // The watched game from the same seed: its record.
    std::vector<unsigned char> Play_Watched_Game(int bPaint) {
        kSavedHost = *Host();
        HOST_SERVICES host = kSavedHost;
        host.pWatchGame = Scripted_Watch;
        Set_Host_Services(&host);
        bPaintBetweenPlays = bPaint;
        nCallsMade = 0;
        Seed_Random(FIXED_RANDOM_SEED);
        Clear_Game(pGame);
        EXPECT_EQ(Play_Game(DAY_HOME, DAY_VISITOR, DAY_WEEK, pGame), 1);
        Set_Host_Services(&kSavedHost);
        std::vector<unsigned char> record((unsigned char*)pGame, (unsigned char*)(pGame + 1));
        return record;
    }
};

TEST_F(GameDayTest, AWatchedGameCalledByKeysRepeatsWithOrWithoutRepaintsAndResizes) {
    // A game changes the league (injuries, statistics): both start from the same one.
    std::vector<unsigned char> league((unsigned char*)Test_League_Block(),
                                      (unsigned char*)(Test_League_Block() + 1));
    std::vector<unsigned char> plain = Play_Watched_Game(0);
    memcpy(Test_Edit_League_Block(), league.data(), league.size());
    const int nPlainCalls = nCallsMade;
    EXPECT_GT(nPlainCalls, 20);  // the person's keys called the home team's plays
    memcpy(Test_Edit_League_Block(), league.data(), league.size());
    std::vector<unsigned char> painted = Play_Watched_Game(1);
    EXPECT_EQ(nCallsMade, nPlainCalls);
    EXPECT_TRUE(plain == painted);
    // No drawing context outlived a back buffer that a resize replaced.
    EXPECT_GT(nResizes, 10);
    EXPECT_EQ(Get_Back_Buffer_Use_Count(), 0);
    EXPECT_EQ(std::string(Get_Recent_Errors()).find("Destroying MainWindow"), std::string::npos);
}

TEST_F(GameDayTest, ANumberKeyRightBehindTheClickCallsThePlay) {
    gMainAccelerators = LoadAcceleratorsA(NULL, MAKEINTRESOURCEA(MAIN_ACCELERATOR_TABLE));
    ASSERT_NE(gMainAccelerators, nullptr);
    gCurrentPage = GAMES_PAGE;
    kSavedHost = *Host();
    HOST_SERVICES host = kSavedHost;
    host.pWatchGame = Keyed_Watch;
    Set_Host_Services(&host);
    nQueuedKeyCalls = nLostKeys = 0;
    Clear_Game(pGame);
    EXPECT_EQ(Play_Game(DAY_HOME, DAY_VISITOR, DAY_WEEK, pGame), 1);
    Set_Host_Services(&kSavedHost);
    EXPECT_GT(nQueuedKeyCalls, 20);
    EXPECT_EQ(nLostKeys, 0);
}

// The keys by stage: digits call plays of the shown page, letters turn pages; a kickoff takes the
// digit as the kicking play whatever page was shown.
TEST_F(GameDayTest, ThePickerKeysCallPlaysOfTheShownPage) {
    Start_Live_Game(FIRST_DOWN);
    struct KEY_CASE {
        int nDown;
        int nPageKey;  // 0: none
        int nPlayKey;
        int nOffensiveCall;  // expected
        int nDefensiveCall;
    } kCases[] = {
        {FIRST_DOWN, FIRST_PAGE_KEY + 2, FIRST_PLAY_KEY + 5, 25, -1},
        {FIRST_DOWN, FIRST_PAGE_KEY + 0, FIRST_PLAY_KEY + 9, 9, -1},
        {KICKOFF, FIRST_PAGE_KEY + 3, FIRST_PLAY_KEY + 1, 1, -1},
    };
    for (const KEY_CASE& c : kCases) {
        SCOPED_TRACE(c.nPlayKey);
        pGame->nFlags = c.nDown;
        pGame->currentPlay.nOffensiveCall = -1;
        pGame->currentPlay.nDefensiveCall = -1;
        gOffensiveSelectorPage = 0;
        Handle_Game_Screen_Command(c.nPageKey);
        EXPECT_EQ(Handle_Game_Screen_Command(c.nPlayKey), 1);
        EXPECT_EQ(pGame->currentPlay.nOffensiveCall, c.nOffensiveCall);
        EXPECT_EQ(pGame->currentPlay.nDefensiveCall, c.nDefensiveCall);
    }
    // The defence has three pages: the sixth page key does nothing, the third works.
    pGame->nFlags = FIRST_DOWN;
    pGame->currentPlay.nOffensiveCall = 3;
    pGame->currentPlay.nDefensiveCall = -1;
    gDefensiveSelectorPage = 0;
    EXPECT_EQ(Handle_Game_Screen_Command(FIRST_PAGE_KEY + 5), 0);
    EXPECT_EQ(Handle_Game_Screen_Command(FIRST_PAGE_KEY + 2), 1);
    EXPECT_EQ(Handle_Game_Screen_Command(FIRST_PLAY_KEY + 0), 1);
    EXPECT_EQ(pGame->currentPlay.nDefensiveCall, 20);
    // Both called: any other command ends a "Click to continue..." wait and nothing more.
    gWaitingForClick = 1;
    EXPECT_EQ(Handle_Game_Screen_Command(FIRST_PLAY_KEY + 4), 0);
    EXPECT_EQ(Handle_Game_Screen_Command(40133), 1);
    EXPECT_EQ(gWaitingForClick, 0);
}

// Hover and click map the window's pixels to the design space through the same page rectangle:
// at two window sizes the cell a move previews is the cell a click on the same pixel calls.
TEST_F(GameDayTest, TheCellUnderTheMouseIsTheCellAClickCalls) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    gAdvanceInProgress = 1;  // the page-tab strip under the cells rests while a game is watched
    gOffensiveSelectorPage = 1;
    struct CELL_CASE {
        int x, y, nCell;  // a design point and the cell it lies in, -1 for none
    } kCells[] = {{13, 292, 0},  {158, 386, 0}, {164, 292, 1},  {757, 300, 4}, {13, 392, 5},
                  {620, 485, 9}, {8, 300, -1},  {100, 287, -1}, {500, 496, -1}};
    for (int nWidth : {1024, 1600}) {
        SetWindowPos(gMainWindow, NULL, 0, 0, nWidth, nWidth * 2 / 3, SWP_NOMOVE | SWP_NOZORDER);
        RECT client;
        GetClientRect(gMainWindow, &client);
        const int nPageHeight = client.bottom - PAGE_AREA_BARS_HEIGHT;
        for (const CELL_CASE& c : kCells) {
            SCOPED_TRACE(std::to_string(nWidth) + ": " + std::to_string(c.x) + "," +
                         std::to_string(c.y));
            pGame->currentPlay.nOffensiveCall = -1;
            gPickedOffensivePlay = -1;
            const int xClient = Mul_Div(c.x, client.right, DESIGN_WIDTH);
            const int yClient = Mul_Div(c.y, nPageHeight, DESIGN_HEIGHT);
            const int nPlay = c.nCell < 0 ? -1 : PICKER_CELLS + c.nCell;
            On_Page_Mouse(gMainWindow, WM_MOUSEMOVE, xClient, yClient);
            EXPECT_EQ(gPickedOffensivePlay, nPlay);
            On_Page_Mouse(gMainWindow, WM_LBUTTONDOWN, xClient, yClient);
            EXPECT_EQ(pGame->currentPlay.nOffensiveCall, nPlay);
        }
    }
    gAdvanceInProgress = 0;
}

// Only the cell under the mouse is lit: on the line between two rows the lower cell alone, as in
// its middle.
TEST_F(GameDayTest, OnlyTheCellUnderTheMouseIsLit) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    auto Picture_With_Mouse_At = [&](int x, int y, const char* szName) {
        Click_Play_Selector(x, y);
        Clear_Back_Buffer();
        gLastPaintedPage = -1;
        Paint_Once();
        return Picture_Digest(gMainWindow, szName);
    };
    const int yLine = PICKER_TOP + PICKER_CELL_HEIGHT;
    EXPECT_EQ(Picture_With_Mouse_At(100, yLine, "mouse_on_the_line"),
              Picture_With_Mouse_At(100, yLine + PICKER_CELL_HEIGHT / 2, "mouse_in_the_cell"));
}

// Once the offence has called, the defence previews the plays of its own last page.
TEST_F(GameDayTest, TheDefencePreviewsThePlaysOfItsLastPage) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    pGame->currentPlay.nOffensiveCall = 3;
    gDefensiveSelectorPage = 2;
    Click_Play_Selector(100, 320);
    EXPECT_EQ(gPickedDefensivePlay, 2 * PICKER_CELLS);
    gDefensiveSelectorPage = 0;
}

// A new page of plays drops the preview of the old page's play, so the panels light no player of
// it; a cell still under the mouse previews the new page's play in it.
TEST_F(GameDayTest, ANewPageOfPlaysPreviewsOnlyWhatIsUnderTheMouse) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    gAdvanceInProgress = 1;
    SetWindowPos(gMainWindow, NULL, 0, 0, 1024, 683, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(gMainWindow, &client);
    const int nPageHeight = client.bottom - PAGE_AREA_BARS_HEIGHT;
    struct PAGE_CASE {
        int x, y;        // design point the mouse rests on after previewing cell 0 of page 0
        int nPreviewed;  // on page 2
    } kCases[] = {{13, 292, 2 * PICKER_CELLS}, {300, 275, -1}};
    for (const PAGE_CASE& c : kCases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        gOffensiveSelectorPage = 0;
        gPickedOffensivePlay = -1;
        On_Page_Mouse(gMainWindow, WM_MOUSEMOVE, Mul_Div(13, client.right, DESIGN_WIDTH),
                      Mul_Div(292, nPageHeight, DESIGN_HEIGHT));
        ASSERT_EQ(Get_Side_Shown_Call(0), 0);
        On_Page_Mouse(gMainWindow, WM_MOUSEMOVE, Mul_Div(c.x, client.right, DESIGN_WIDTH),
                      Mul_Div(c.y, nPageHeight, DESIGN_HEIGHT));
        EXPECT_EQ(Handle_Game_Screen_Command(FIRST_PAGE_KEY + 2), 1);
        EXPECT_EQ(Get_Side_Shown_Call(0), c.nPreviewed);
    }
    gAdvanceInProgress = 0;
}

TEST_F(GameDayTest, ADiagramDrawnTwiceLeavesTheGeneratorAlone) {
    Seed_Random(FIXED_RANDOM_SEED);
    uint64_t uDraws = Count_Random_Draws();
    HDC hdc = Get_Main_Window_DC();
    RECT cell = {11, 290, 157, 385};
    for (int nTime = 0; nTime < 2; nTime++) {
        Draw_Play_Diagram(&cell, hdc, DAY_HOME, 12, 5, DIAGRAM_OFFENCE, 0, 1);
        Draw_Play_Diagram(&cell, hdc, DAY_HOME, 4, 5, DIAGRAM_DEFENCE, 1, 1);
    }
    Release_Main_Window_DC(hdc);
    EXPECT_EQ(Count_Random_Draws(), uDraws);
    // The whole screen of a windy game, its trembling arrow included.
    Start_Live_Game(FIRST_DOWN);
    pGame->anInfo[GAME_INFO_WIND_SPEED] = 12;
    pGame->anInfo[GAME_INFO_WIND_ANGLE] = 90;
    for (int nTime = 0; nTime < 2; nTime++) {
        hdc = Get_Main_Window_DC();
        Paint_Games_Page(hdc);
        Release_Main_Window_DC(hdc);
    }
    EXPECT_EQ(Count_Random_Draws(), uDraws);
}

// A long play name keeps clear of the key badge in the cell's lower right corner: no letter of the
// (white) name is drawn right of its strip, where the badge sits.
TEST_F(GameDayTest, APlayNameKeepsClearOfItsKeyBadge) {
    OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(DAY_HOME);
    ASSERT_NE(pBook, nullptr);
    safe_strncpy(pBook->aPlays[0].szName, "'I' 583 Play Action Pass", PLAY_NAME_SIZE);
    const RECT cell = {11, 290, 157, 385};
    RECT strip;
    Get_Diagram_Name_Strip(&cell, 1, &strip);
    ASSERT_LT(strip.right, cell.right - 9);  // the badge starts 9 units from the right
    Scale_Design_Rect(&strip);
    HDC hdc = Get_Main_Window_DC();
    Draw_Play_Diagram(&cell, hdc, DAY_HOME, 0, 5, DIAGRAM_OFFENCE, 0, 1);
    int nInside = 0, nBeyond = 0;
    for (int y = strip.top; y < strip.bottom; y++)
        for (int x = strip.left; x < strip.right + 20; x++)
            if (GetPixel(hdc, x, y) == RGB(255, 255, 255))
                (x < strip.right ? nInside : nBeyond)++;
    Release_Main_Window_DC(hdc);
    EXPECT_GT(nInside, 20);
    EXPECT_EQ(nBeyond, 0);
}

// A team label longer than its box on the scoreboard takes a smaller font, whole inside the box:
// the letters of the visitor's label (drawn in the visitor's yellow) keep clear of the box's
// edges, where a label cut by them would touch both. The window is taller than the least window's
// proportion (a maximised one on a 5:4 screen): the fonts grow with the height, the box with the
// width.
TEST_F(GameDayTest, ALongTeamLabelKeepsInsideItsBox) {
    SetWindowPos(gMainWindow, NULL, 0, 0, kClientWidth, kClientWidth * 4 / 5,
                 SWP_NOMOVE | SWP_NOZORDER);
    Set_Team_String(DAY_VISITOR, TEAM_CITY, "San Francisco");
    Set_Team_Nickname(DAY_VISITOR, "Sea Lions");
    Start_Live_Game(FIRST_DOWN);
    Paint_Games_Page_Afresh();
    RECT box = {19, 7, 160, 21};
    Scale_Design_Rect(&box);
    HDC hdc = Get_Main_Window_DC();
    int nLeft = box.right, nRight = box.left - 1;
    for (int y = box.top; y < box.bottom; y++)
        for (int x = box.left; x < box.right; x++)
            if (GetPixel(hdc, x, y) == RGB(255, 249, 69)) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
            }
    Release_Main_Window_DC(hdc);
    EXPECT_GT(nRight - nLeft, (box.right - box.left) / 2);
    EXPECT_GT(nLeft, box.left);
    EXPECT_LT(nRight, box.right - 1);
    for (int n = 0; n < APP_FONT_COUNT; n++)  // the smaller font given back
        EXPECT_EQ(Get_App_Font_Use_Count(n), 0) << n;
}

// Three deep defenders share the width: drops at -10, 0 and 10 from left to right at 15 yards,
// the outer two half a yard shallower; a deep defender set up near the line drops from 11.25.
TEST_F(GameDayTest, DeepZoneDefendersShareTheWidth) {
    const int nPlay = 4;
    DEFENSIVE_PLAY* pPlay = &Edit_Team_Defensive_Playbook(DAY_HOME)->aPlays[nPlay];
    std::vector<std::pair<double, int>> byX;
    int nShallowest = 0;
    for (int n = 0; n < PLAY_DEFENDERS; n++) {
        pPlay->anRoles[n] = 0;
        DIAGRAM_POINT at = Get_Defender_Diagram_Spot(DAY_HOME, nPlay, n);
        byX.push_back({at.x, n});
        if (at.y < Get_Defender_Diagram_Spot(DAY_HOME, nPlay, nShallowest).y)
            nShallowest = n;
    }
    std::sort(byX.begin(), byX.end());
    const int anDeep[3] = {byX[0].second, byX[5].second, byX[10].second};
    ASSERT_LT(byX[0].first, byX[5].first);
    ASSERT_LT(byX[5].first, byX[10].first);
    for (int n : anDeep)
        pPlay->anRoles[n] = DEEP_ZONE_ROLE;
    const DIAGRAM_POINT kDrops[3] = {{-10, 14.5}, {0, 15}, {10, 14.5}};
    for (int k = 0; k < 3; k++) {
        DIAGRAM_POINT drop;
        ASSERT_TRUE(Get_Zone_Drop_Point(DAY_HOME, nPlay, anDeep[k], &drop));
        EXPECT_DOUBLE_EQ(drop.x, kDrops[k].x) << k;
        EXPECT_DOUBLE_EQ(drop.y, kDrops[k].y) << k;
    }
    DIAGRAM_POINT drop;
    EXPECT_FALSE(Get_Zone_Drop_Point(DAY_HOME, nPlay, byX[1].second, &drop));

    for (int n : anDeep)
        pPlay->anRoles[n] = 0;
    const DIAGRAM_POINT set = Get_Defender_Diagram_Spot(DAY_HOME, nPlay, nShallowest);
    ASSERT_LT(set.y, 5.0);
    pPlay->anRoles[nShallowest] = DEEP_ZONE_ROLE;
    const DIAGRAM_POINT shown = Get_Defender_Diagram_Spot(DAY_HOME, nPlay, nShallowest);
    EXPECT_DOUBLE_EQ(shown.x, set.x);
    EXPECT_DOUBLE_EQ(shown.y, 11.25);
}

// A defender's chalk starts at his spot, bends and ends in an arrow by his role's geometry, turned
// over for a defender left of the middle; a stunt loops the same way from either side.
TEST_F(GameDayTest, ADefendersChalkFollowsHisRolesGeometry) {
    const int nPlay = 4;
    DEFENSIVE_PLAY* pPlay = &Edit_Team_Defensive_Playbook(DAY_HOME)->aPlays[nPlay];
    const struct {
        const char* szRole;
        bool bLeft;
        DIAGRAM_POINT bend, tip;  // from the spot
    } kCases[] = {{"Strongside Stunt", true, {1.5, -1}, {2, -3}},
                  {"Weakside Stunt", false, {-1.5, -1}, {-2, -3}},
                  {"Outside Rush", true, {-1, -2}, {-1, -3.3}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szRole);
        int nRole = -1;
        char szName[32] = "";
        for (int n = 0; nRole < 0 && (n == 0 || szName[0]); n++) {
            Get_Defensive_Role_Name(n, szName, sizeof szName);
            if (strcmp(szName, c.szRole) == 0)
                nRole = n;
        }
        ASSERT_GE(nRole, 0);
        // Only the defender nearest the middle on the case's side has a role.
        int nDefender = -1;
        for (int n = 0; n < PLAY_DEFENDERS; n++) {
            pPlay->anRoles[n] = -1;
            const double x = Get_Defender_Diagram_Spot(DAY_HOME, nPlay, n).x;
            if (x != 0 && (x < 0) == c.bLeft &&
                (nDefender < 0 ||
                 fabs(x) < fabs(Get_Defender_Diagram_Spot(DAY_HOME, nPlay, nDefender).x)))
                nDefender = n;
        }
        ASSERT_GE(nDefender, 0);
        pPlay->anRoles[nDefender] = nRole;
        const DIAGRAM_POINT spot = Get_Defender_Diagram_Spot(DAY_HOME, nPlay, nDefender);
        PATH_CANVAS canvas;
        Draw_Defensive_Routes(&canvas, DAY_HOME, nPlay, -10);
        ASSERT_GE(canvas.path_count, 2);  // the line, its arrow head and an empty path after
        DIAGRAM_POINT start, bend, tip;
        canvas.vertices.vertex(canvas.first_vertex[0], &start.x, &start.y);
        canvas.vertices.vertex(canvas.first_vertex[0] + 1, &bend.x, &bend.y);
        canvas.vertices.vertex(canvas.first_vertex[1], &tip.x, &tip.y);
        EXPECT_DOUBLE_EQ(start.x, spot.x);
        EXPECT_DOUBLE_EQ(start.y, spot.y);
        EXPECT_DOUBLE_EQ(bend.x, spot.x + c.bend.x);
        EXPECT_DOUBLE_EQ(bend.y, spot.y + c.bend.y);
        EXPECT_DOUBLE_EQ(tip.x, spot.x + c.tip.x);
        EXPECT_DOUBLE_EQ(tip.y, spot.y + c.tip.y);
    }
}

// The Playbook button lets the computer call: its notice comes once a run, and a cancelled notice
// makes no call; later clicks call at once.
TEST_F(GameDayTest, ThePlaybookButtonsNoticeComesOnce) {
    Start_Live_Game(FIRST_DOWN);
    Test_Clear_Transcript();
    Test_Answer_Message_Box(IDCANCEL);
    EXPECT_EQ(Click_Play_Calling_Area(pGame, 50, 275), 1);
    EXPECT_EQ(pGame->currentPlay.nOffensiveCall, -1);
    EXPECT_EQ(Click_Play_Calling_Area(pGame, 50, 275), 1);
    EXPECT_GE(pGame->currentPlay.nOffensiveCall, 0);
    int nBoxes = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nBoxes += shown.stCaption == "Automatic Play Selection";
    EXPECT_EQ(nBoxes, 1);
}

// While a call waits, the tab row answers the mouse on the Playbook button, edge to edge, and on
// the page tabs right of 153; the gap between them answers nothing.
TEST_F(GameDayTest, WhileACallWaitsTheTabRowAnswersOnThePlaybookButtonAndTheTabs) {
    Start_Live_Game(FIRST_DOWN);
    const struct {
        int x, bActive;
    } kSpots[] = {{24, 0}, {25, 1}, {84, 1}, {85, 0}, {153, 0}, {154, 1}};
    for (const auto& c : kSpots)
        EXPECT_EQ(Click_Play_Selector(c.x, 275), c.bActive) << c.x;
}

// "Click to continue..." waits only on the Games page: elsewhere the game goes on at once.
TEST_F(GameDayTest, TheClickIsAwaitedOnlyOnTheGamesPage) {
    Allow_User_Waits();
    Start_Live_Game(FIRST_DOWN);
    for (int nPage : {STANDINGS_PAGE, GAMES_PAGE}) {
        gCurrentPage = nPage;
        Test_Clear_Transcript();
        gWaitingForClick = 1;  // the engine holds the wait open around the step
        Run_Watched_Game_Step(HOST_WATCH_NEXT_PLAY, pGame);
        int nWaits = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            nWaits += shown.nKind == TEST_SHOWN_USER_WAIT;
        EXPECT_EQ(nWaits, nPage == GAMES_PAGE ? 1 : 0) << nPage;
    }
}

// A wait the person can answer runs the message loop: a click on the page ends it and the run
// goes on; a quit ends the run and is posted again for the main loop.
TEST_F(GameDayTest, TheClickWaitEndsWithTheClickOrEndsTheRunWithAQuit) {
    Allow_User_Waits();
    Test_Answer_User_Waits(true);
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    const LPARAM lPoint = MAKELPARAM(Scale_Design_X_To_Window(384), Scale_Design_Y_To_Window(250));
    for (const bool bQuit : {false, true}) {
        SCOPED_TRACE(bQuit ? "quit" : "click");
        gSimulationRunning = 1;
        if (bQuit)
            PostQuitMessage(3);
        else
            PostMessageA(gMainWindow, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        gWaitingForClick = 1;  // the engine holds the wait open around the step, and closes it
        Run_Watched_Game_Step(HOST_WATCH_NEXT_PLAY, pGame);
        EXPECT_EQ(gWaitingForClick, bQuit ? 1 : 0);  // a click ends the wait itself
        EXPECT_EQ(gSimulationRunning, bQuit ? 0 : 1);
        MSG msg;
        ASSERT_EQ(PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE), bQuit ? TRUE : FALSE);
        if (bQuit) {
            EXPECT_EQ(msg.wParam, 3u);
        }
    }
}

// A stored game's report that cannot be opened is told in one box that says where it is: by the
// shell when the file is there and nothing opens it, by the page when it is missing.
TEST_F(GameDayTest, AReportThatCannotBeOpenedIsToldOnceWithItsPlace) {
    gSimulationRunning = 0;
    Clear_Game(&gGames[0]);
    gGames[0].anTeams[VISITOR_SIDE] = DAY_VISITOR;
    gGames[0].anTeams[HOME_SIDE] = DAY_HOME;
    gGames[0].nClock = 3600;
    gSelectedGame = 0;
    char szFile[256], szPath[4096];
    Get_Selected_Game_Box_File_Name(szFile, sizeof szFile);
    Get_Working_Folder_Path(szFile, szPath, sizeof szPath);
    Platform_Make_Directory("Output");
    FILE* pFile = fopen(szPath, "w");
    ASSERT_NE(pFile, (FILE*)NULL);
    fclose(pFile);
    Test_Set_Shell_Opener("/bin/false", 5000);
    for (const char* szCaption : {"Could Not Open", "Error"}) {
        SCOPED_TRACE(szCaption);
        Test_Clear_Transcript();
        EXPECT_EQ(Click_Game_Screen(384, 112), 1);  // Box Score
        ASSERT_EQ(Test_Get_Transcript().size(), 1u);
        EXPECT_EQ(Test_Get_Transcript()[0].stCaption, szCaption);
        EXPECT_NE(Test_Get_Transcript()[0].stText.find(szPath), std::string::npos)
            << Test_Get_Transcript()[0].stText;
        remove(szPath);
    }
}

// The Games page shows the user team's latest game: chosen by the page itself, before the team has
// played the latest game of any team, it follows the games as they are stored (the page may be on
// show through an advance); a game the person picked stays until he opens the page again from the
// menu or its tab. A new season's cleared records leave no game chosen.
TEST_F(GameDayTest, TheGamesPageShowsTheUsersLatestGameUntilOneIsPicked) {
    gSimulationRunning = 0;
    gLiveGame = NULL;
    for (GAME& game : gGames)
        Clear_Game(&game);
    auto Store_Game = [](int n, int nVisitor, int nHome) {
        gGames[n].anTeams[VISITOR_SIDE] = (int8_t)nVisitor;
        gGames[n].anTeams[HOME_SIDE] = (int8_t)nHome;
        gGames[n].nClock = 3600;
        Set_Game_Info(&gGames[n], GAME_INFO_YEAR, 2023);
        Set_Game_Info(&gGames[n], GAME_INFO_WEEK, n / 2);
    };
    gUserTeam = DAY_HOME;
    gSelectedGame = -1;
    gCurrentPage = STANDINGS_PAGE;
    Show_News_Page(GAMES_PAGE);
    Store_Game(0, 5, 6);
    Paint_Games_Page_Afresh();
    EXPECT_EQ(gSelectedGame, 0);
    Store_Game(1, DAY_VISITOR, DAY_HOME);
    Paint_Games_Page_Afresh();
    EXPECT_EQ(gSelectedGame, 1);
    Store_Game(2, 6, 5);
    Store_Game(3, DAY_HOME, DAY_VISITOR);
    Paint_Games_Page_Afresh();
    EXPECT_EQ(Get_Displayed_Game(), &gGames[3]);

    gCurrentPage = CALENDAR_PAGE;
    gLastPaintedPage = CALENDAR_PAGE;
    Show_Stored_Game(2);
    EXPECT_EQ(gCurrentPage, GAMES_PAGE);
    EXPECT_NE(gLastPaintedPage, CALENDAR_PAGE);  // shown on the screen
    Store_Game(4, DAY_VISITOR, DAY_HOME);
    Paint_Games_Page_Afresh();
    EXPECT_EQ(Get_Displayed_Game(), &gGames[2]);
    gCurrentPage = STANDINGS_PAGE;
    Show_News_Page(GAMES_PAGE);
    Paint_Games_Page_Afresh();
    EXPECT_EQ(Get_Displayed_Game(), &gGames[4]);

    Clear_All_Games();
    EXPECT_EQ(gSelectedGame, -1);
}

// The week tabs step the selected game through the stored games, which lie in the order they
// were played: it stops on the first game of the week it meets, or at an end of the stored games.
TEST_F(GameDayTest, SteppingToAWeekLandsOnItsFirstGameMet) {
    const int kWeeks[] = {0, 0, 1, 1, 2, 2, 3, 3};
    for (int n = 0; n < 9; n++)
        Clear_Game(&gGames[n]);
    for (int n = 0; n < 8; n++) {
        gGames[n].anTeams[VISITOR_SIDE] = DAY_VISITOR;
        gGames[n].anTeams[HOME_SIDE] = DAY_HOME;
        gGames[n].anScores[HOME_SIDE] = 7;
        gGames[n].nClock = 3600;
        Set_Game_Info(&gGames[n], GAME_INFO_WEEK, kWeeks[n]);
    }
    ASSERT_EQ(Count_Stored_Games(), 8);
    const struct {
        int nFrom, nWeek, nLands;
    } kCases[] = {{0, 2, 4}, {7, 1, 3}, {5, 0, 1}, {2, 3, 6}, {3, 1, 3}, {1, 9, 7}, {6, -1, 0}};
    for (const auto& c : kCases) {
        gSelectedGame = c.nFrom;
        Step_Selected_Game_To_Week(c.nWeek);
        EXPECT_EQ(gSelectedGame, c.nLands) << c.nFrom << " to week " << c.nWeek;
    }
    // Past the last postseason week the step aims at that week.
    gPostseasonWeeks[4] = 3;
    gSelectedGame = 7;
    Step_Selected_Game_To_Week(9);
    EXPECT_EQ(gSelectedGame, 5);
}

// The tiles are the week's other games in home-team order, one per home team (its first game
// met), the shown game left out, and none for a game of the week past the stored ones (not played
// yet); a click on a tile shows its game.
TEST_F(GameDayTest, TheTilesAreTheWeeksOtherGamesInHomeTeamOrder) {
    const int kHomes[] = {3, 1, 2, 1, 0};  // game 3 is team 1's second home game of the week
    for (int n = 0; n < 6; n++)
        Clear_Game(&gGames[n]);
    for (int n = 0; n < 5; n++) {
        gGames[n].anTeams[VISITOR_SIDE] = 5;
        gGames[n].anTeams[HOME_SIDE] = kHomes[n];
        gGames[n].anScores[HOME_SIDE] = 7;
        gGames[n].nClock = 3600;
        Set_Game_Info(&gGames[n], GAME_INFO_WEEK, 1);
    }
    gGames[5].anTeams[VISITOR_SIDE] = 5;
    gGames[5].anTeams[HOME_SIDE] = 6;
    Set_Game_Info(&gGames[5], GAME_INFO_WEEK, 1);
    ASSERT_EQ(Count_Stored_Games(), 5);
    const int kTileGames[] = {4, 1, 0, -1};  // teams 0, 1 and 3; team 2's game is the shown one
    for (int nTile = 0; nTile < 4; nTile++) {
        gSelectedGame = 2;
        const int x = 84 + 150 * nTile, y = 318;  // the middle of the tile
        EXPECT_EQ(Click_Game_Tile(1, x, y), kTileGames[nTile] >= 0) << "tile " << nTile;
        EXPECT_EQ(gSelectedGame, kTileGames[nTile] >= 0 ? kTileGames[nTile] : 2)
            << "tile " << nTile;
    }
    // The second tile's box: its corners answer, the points just outside them do not.
    const struct {
        int x, y, bOnTile;
    } kEdges[] = {{171, 295, 1}, {296, 340, 1}, {170, 318, 0},
                  {297, 318, 0}, {230, 294, 0}, {230, 341, 0}};
    for (const auto& e : kEdges) {
        gSelectedGame = 2;
        EXPECT_EQ(Click_Game_Tile(0, e.x, e.y), e.bOnTile) << e.x << "," << e.y;
    }
}

// The line score by the play log: a try counts with its touchdown's quarter, and from 3600 on a
// play counts in the overtime column once the game has gone past regulation.
TEST_F(GameDayTest, TheLineScoreCountsEachPlayInItsPeriod) {
    Clear_Game(pGame);
    struct LOGGED {
        int nClock, bHome, nResult;
    } kLog[] = {{890, 1, RESULT_TOUCHDOWN_RUN},    {900, 1, RESULT_EXTRA_POINT_GOOD},
                {1000, 0, RESULT_FIELD_GOAL_GOOD}, {3590, 0, RESULT_TOUCHDOWN_PASS},
                {3600, 0, RESULT_TWO_POINT_GOOD},  {3600, 1, RESULT_KICKOFF_RETURN_TOUCHDOWN}};
    for (const LOGGED& play : kLog) {
        PLAY* pPlay = &pGame->aPlayLog[pGame->nPlayCount++];
        pPlay->nClock = (int16_t)play.nClock;
        pPlay->nResult = play.bHome ? PLAY_WORD_HOME_BALL : 0;
        Set_Play_Result(pPlay, play.nResult);
    }
    struct PERIODS {
        int nGameClock;
        int anVisitor[5], anHome[5];
    } kCases[] = {{3600, {0, 3, 0, 14, 0}, {7, 0, 0, 0, 0}},
                  {3700, {0, 3, 0, 8, 6}, {7, 0, 0, 0, 0}}};
    for (const PERIODS& c : kCases) {
        pGame->nClock = (int16_t)c.nGameClock;
        for (int nPeriod = 0; nPeriod < 5; nPeriod++) {
            EXPECT_EQ(Get_Game_Period_Points(pGame, nPeriod, VISITOR_SIDE), c.anVisitor[nPeriod])
                << c.nGameClock << " period " << nPeriod;
            EXPECT_EQ(Get_Game_Period_Points(pGame, nPeriod, HOME_SIDE), c.anHome[nPeriod])
                << c.nGameClock << " period " << nPeriod;
        }
    }
}

// The primary player of a default play stands at the formation spot the play names (0 the
// quarterback): the preview names him, the panels light his row, and the diagram draws his route
// in the primary colour, in the selected primary colour when he is the selected player.
TEST_F(GameDayTest, ThePrimaryPlayerIsThePlaysFormationSpot) {
    struct PRIMARY_CASE {
        const char* szPlay;
        int nPosition;
        const char* szLabel;
    } kCases[] = {
        {"Pro 21 Dive", POS_RB, "RB"}, {"Pro 33 Dive", POS_FB, "FB"}, {"QB Sneak", POS_QB, "QB"}};
    for (const PRIMARY_CASE& c : kCases) {
        SCOPED_TRACE(c.szPlay);
        int nPlay = -1;
        for (int n = 0; n < OFFENSIVE_PLAY_COUNT && nPlay < 0; n++) {
            char szName[PLAY_NAME_SIZE];
            Get_Offensive_Play_Name(DAY_HOME, n, szName, sizeof szName);
            if (strcmp(szName, c.szPlay) == 0)
                nPlay = n;
        }
        ASSERT_GE(nPlay, 0);
        const int nFormation = Get_Offensive_Play_Formation(DAY_HOME, nPlay);
        int nSpot = -1;
        for (int n = 0; n < FORMATION_SPOTS && nSpot < 0; n++)
            if (Get_Formation_Spot_Position(nFormation, n, SPOT_FIELD_POSITION) == c.nPosition)
                nSpot = n;
        ASSERT_GE(nSpot, 0);

        char szText[128], szName[64];
        Format_Primary_Player_Text(szText, sizeof szText, DAY_HOME, nPlay);
        Get_Player_Full_Name(DAY_HOME, Get_Formation_Spot_Player(nFormation, DAY_HOME, nSpot, 0),
                             szName, sizeof szName);
        EXPECT_EQ(std::string(szText), std::string(c.szLabel) + ": " + szName);

        for (int n = 0; n < FORMATION_SPOTS; n++)
            EXPECT_EQ(Is_Primary_Receiver_Spot(DAY_HOME, nPlay, n), n == nSpot) << n;

        DIAGRAM_POINT at;
        Get_Formation_Coordinate(nFormation, nSpot, &at.x, &at.y);
        for (uint32_t uColour : {0xffaaaaffu, 0xffd7d7ffu}) {
            PATH_CANVAS canvas;
            double fFloor = Set_Play_Diagram_Frame(&canvas, DIAGRAM_OFFENCE, DAY_HOME, nPlay);
            Draw_Offensive_Routes(&canvas, DAY_HOME, nPlay, 0, fFloor,
                                  uColour == 0xffd7d7ffu ? nSpot : -1);
            const agg::rgba8 wanted = Rgba8_From_Word(uColour);
            int nFirst = -1;
            for (int n = 0; n < canvas.path_count && nFirst < 0; n++) {
                const agg::rgba8& stroke = canvas.records[n].stroke_colour;
                if (stroke.r == wanted.r && stroke.g == wanted.g && stroke.b == wanted.b)
                    nFirst = n;
            }
            ASSERT_GE(nFirst, 0) << std::hex << uColour;
            double x, y;
            canvas.vertices.vertex(canvas.first_vertex[nFirst], &x, &y);
            EXPECT_DOUBLE_EQ(x, at.x) << std::hex << uColour;
            EXPECT_DOUBLE_EQ(y, at.y) << std::hex << uColour;
            canvas.release_paths();
        }
    }
}

// The play that ends a skip (Finish Quarter) never passes the call wait: it is narrated with the
// side that had the ball at its snap, whatever side the last call wait saw; the next play, before
// it runs, shows the game as it stands.
TEST_F(GameDayTest, ANarratedPlayShowsTheSideThatHadTheBallAtItsSnap) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    pGame->currentPlay.nOffensiveCall = 3;
    pGame->currentPlay.nDefensiveCall = 4;
    Run_Watched_Game_Step(HOST_WATCH_PLAY_CALLS, pGame);  // the home side's ball at first down

    // Skipped plays later: the visitor's third down, fumbled away to the home side.
    Reset_Current_Play(pGame);
    pGame->nPossession = DAY_VISITOR;
    pGame->nFlags = THIRD_DOWN;
    pGame->currentPlay.nResult = THIRD_DOWN;
    Set_Play_Result(&pGame->currentPlay, RESULT_FUMBLE_LOST);
    pGame->nPossession = DAY_HOME;
    pGame->nFlags = FIRST_DOWN;
    EXPECT_EQ(Get_Shown_Offence_Side(pGame), VISITOR_SIDE);
    EXPECT_EQ(Get_Shown_Down(pGame), THIRD_DOWN);
    // The panels list the visitor's offence: its quarterback heads the visitor's side.
    HDC hdc = Get_Main_Window_DC();
    Paint_Games_Page(hdc);
    Release_Main_Window_DC(hdc);
    EXPECT_EQ(gFieldPlayerIds[0],
              Get_Player_Vital_Stat(DAY_VISITOR, Get_Team_Position_Player(DAY_VISITOR, POS_QB, 0),
                                    VITAL_PLAYER_ID));

    Reset_Current_Play(pGame);
    EXPECT_EQ(Get_Shown_Offence_Side(pGame), HOME_SIDE);
    EXPECT_EQ(Get_Shown_Down(pGame), FIRST_DOWN);
}

// The panels keep the players chosen for a play and their ratings over repaints, though the depth
// chart changes under them; the next play chooses anew.
TEST_F(GameDayTest, ThePanelRowsKeepTheirPlayersUntilTheNextPlay) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    const int nSide = Get_Shown_Offence_Side(pGame), nTeam = pGame->anTeams[nSide];
    const int nQuarterbackRow = nSide * FIELD_PLAYER_ROWS / 2;
    auto Shown_Quarterback = [&] {
        HDC hdc = Get_Main_Window_DC();
        Paint_Games_Page(hdc);
        Release_Main_Window_DC(hdc);
        return gFieldPlayerIds[nQuarterbackRow];
    };
    const int nStarter = Get_Team_Position_Player(nTeam, POS_QB, 0);
    const int nBackup = Get_Team_Position_Player(nTeam, POS_QB, 1);
    const int nStarterId = Get_Player_Vital_Stat(nTeam, nStarter, VITAL_PLAYER_ID);
    const int nBackupId = Get_Player_Vital_Stat(nTeam, nBackup, VITAL_PLAYER_ID);
    auto Own_Rating = [&](int nSlot) {
        return (int)Compute_Position_Rating(nTeam, nSlot,
                                            Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    };
    Set_Player_Rating(nTeam, nBackup, 20, RATING_ACCURACY);  // his rating is not the starter's
    const int nStarterRating = Own_Rating(nStarter), nBackupRating = Own_Rating(nBackup);
    ASSERT_NE(nStarterRating, nBackupRating);
    EXPECT_EQ(Shown_Quarterback(), nStarterId);
    ASSERT_EQ(Swap_Players(nTeam, nStarter, nTeam, nBackup), 1);
    EXPECT_EQ(Shown_Quarterback(), nStarterId);
    EXPECT_EQ(gFieldPlayerRatings[nQuarterbackRow], nStarterRating);
    pGame->nPlayCount++;
    EXPECT_EQ(Shown_Quarterback(), nBackupId);
    EXPECT_EQ(gFieldPlayerRatings[nQuarterbackRow], nBackupRating);
}

// Each frame of a play says whether it drew a description line, the first frame too; the
// summary frame and a forgotten frame draw none.
TEST_F(GameDayTest, EachFrameSaysWhetherItDrewALine) {
    Start_Live_Game(FIRST_DOWN);
    pGame->currentPlay.nOffensiveCall = 3;
    pGame->currentPlay.nDefensiveCall = 4;
    for (auto& abEntry : pGame->currentPlay.aabNarration)
        abEntry[0] = NARRATION_ENTRY_EMPTY;
    pGame->currentPlay.aabNarration[0][0] = 0;  // lines 0 and 2 narrated, 1 empty
    pGame->currentPlay.aabNarration[2][0] = 0;
    const struct {
        int nFrame, bReset, bDrawn;
    } kFrames[] = {{0, 1, 1}, {1, 0, 0}, {2, 0, 1}, {-1, 0, 1}, {10, 0, 0}, {-1, 1, 0}};
    HDC hdc = Get_Main_Window_DC();
    for (const auto& c : kFrames)
        EXPECT_EQ(Draw_Play_By_Play_Text(hdc, c.nFrame, c.bReset), c.bDrawn)
            << c.nFrame << (c.bReset ? ", reset" : "");
    Release_Main_Window_DC(hdc);
}

// While a play's lines are narrated every menu is grey; they come back before the click wait.
TEST_F(GameDayTest, TheMenusAreGreyWhileAPlayIsNarrated) {
    HMENU hMenu = LoadMenuA(NULL, MAKEINTRESOURCEA(IDR_MAIN_MENU));
    ASSERT_NE(hMenu, nullptr);
    SetMenu(gMainWindow, hMenu);
    Start_Live_Game(FIRST_DOWN);
    pGame->currentPlay.nOffensiveCall = 3;
    pGame->currentPlay.nDefensiveCall = 4;
    pGame->currentPlay.aabNarration[0][0] = 0;  // one line to narrate
    kSavedHost = *Host();
    HOST_SERVICES host = kSavedHost;
    static int nGreyPumps, nOpenPumps;
    nGreyPumps = nOpenPumps = 0;
    host.pPump = [] {
        const UINT uState = GetMenuState(GetMenu(gMainWindow), 0, MF_BYPOSITION);
        (uState & MF_GRAYED ? nGreyPumps : nOpenPumps)++;
        return 0;
    };
    Set_Host_Services(&host);
    Run_Watched_Game_Step(HOST_WATCH_ANIMATE, pGame);
    Set_Host_Services(&kSavedHost);
    EXPECT_GT(nGreyPumps, 0);
    EXPECT_EQ(nOpenPumps, 0);
    for (UINT u = 0; u < 10; u++)
        EXPECT_FALSE(GetMenuState(hMenu, u, MF_BYPOSITION) & MF_GRAYED) << u;
}

// A play is narrated over the screen as it stands once the calls are in: the picker that was on
// show when they came in gives way to the two called plays, as on a screen painted with both calls
// made. The test skin has no background picture, so the buffer is cleared under the picture on
// show: beyond the narration's column only what is drawn anew appears.
TEST_F(GameDayTest, APlayIsNarratedOverTheCalledPlaysNotThePicker) {
    Start_Live_Game(FIRST_DOWN);
    pGame->currentPlay.aabNarration[0][0] = 0;  // one line to narrate
    auto Narrated_Picture = [&](int bPickerShown, const char* szName) {
        pGame->currentPlay.nOffensiveCall = bPickerShown ? -1 : 3;
        pGame->currentPlay.nDefensiveCall = bPickerShown ? -1 : 4;
        Paint_Games_Page_Afresh();
        Clear_Back_Buffer();
        pGame->currentPlay.nOffensiveCall = 3;
        pGame->currentPlay.nDefensiveCall = 4;
        Run_Watched_Game_Step(HOST_WATCH_ANIMATE, pGame);
        return Picture_Digest(gMainWindow, szName);
    };
    const std::string stCalled = Narrated_Picture(0, "game_narrated_called_plays");
    ASSERT_NE(stCalled, "no picture");
    EXPECT_EQ(Narrated_Picture(1, "game_narrated_after_picker"), stCalled);
}

// A name too wide for its cell keeps clear of the rating, however few letters it has: the initial
// and last name, cut short when even that is too wide; a name that fits stays whole.
TEST_F(GameDayTest, APanelNameKeepsClearOfItsRating) {
    const int nSlot = Get_Team_Position_Player(DAY_HOME, POS_QB, 0);
    struct NAME_CASE {
        const char* szFirst;
        const char* szLast;
        const char* szShown;  // nullptr: cut short, ending "..."
    } kCases[] = {{"Al", "Fox", "Al Fox"},
                  {"Deshawn", "Montgomery", "D. Montgomery"},  // 18 letters, too wide
                  {"Bartholomew", "Wolfeschlegelsteinhausenberger", nullptr}};
    HDC hdc = Get_Main_Window_DC();
    for (const NAME_CASE& c : kCases) {
        Set_Player_First_Name(DAY_HOME, nSlot, c.szFirst);
        Set_Player_Last_Name(DAY_HOME, nSlot, c.szLast);
        char szName[64];
        Fit_Panel_Name(hdc, DAY_HOME, nSlot, szName, sizeof szName);
        if (c.szShown)
            EXPECT_STREQ(szName, c.szShown);
        else
            EXPECT_EQ(std::string(szName).substr(0, 5), "B. Wo") << szName;
        // Measured in the panel's font, it ends 2 units before the rating at 128.
        HFONT hFont = Take_App_Font(2);
        HGDIOBJ hOld = SelectObject(hdc, hFont);
        RECT cell = {30, 0, 126, 11};
        Scale_Design_Rect(&cell);
        RECT measured = cell;
        DrawTextA(hdc, szName, -1, &measured, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        SelectObject(hdc, hOld);
        Release_App_Font(hFont);
        EXPECT_LE(measured.right - measured.left, cell.right - cell.left) << szName;
    }
    Release_Main_Window_DC(hdc);
}

// The preview strip's sentence is the play's own description for each side; a kicking play's
// number wraps to the kicking table.
TEST_F(GameDayTest, ThePreviewDescribesThePlayOfEachSide) {
    char szWanted[3][PLAY_DESCRIPTION_SIZE];
    Get_Offensive_Play_Description(DAY_HOME, 3, szWanted[0], PLAY_DESCRIPTION_SIZE);
    Get_Defensive_Play_Description(DAY_HOME, 4, szWanted[1], PLAY_DESCRIPTION_SIZE);
    safe_strncpy(szWanted[2],
                 "The squib kick sacrifices distance for a lower risk of a long runback.",
                 PLAY_DESCRIPTION_SIZE);
    const struct {
        int nKind, nPlay;
    } kCases[] = {
        {DIAGRAM_OFFENCE, 3}, {DIAGRAM_DEFENCE, 4}, {DIAGRAM_KICKING, KICKING_PLAY_COUNT + 1}};
    for (int n = 0; n < 3; n++) {
        char szText[PLAY_DESCRIPTION_SIZE] = "left over";
        Get_Play_Description_By_Side(DAY_HOME, kCases[n].nKind, kCases[n].nPlay, szText,
                                     sizeof szText);
        EXPECT_STRNE(szWanted[n], "") << n;
        EXPECT_STREQ(szText, szWanted[n]) << n;
    }
}

// A defensive play's grade text names the kind of offence, long or short, with the letter; a kind
// outside the six gives no text.
TEST_F(GameDayTest, AGradeTextNamesOneOfTheSixKindsOfOffence) {
    const struct {
        int nKind, bLong;
        const char* szLabel;
    } kCases[] = {{0, 1, "vs. Inside Rushes: "}, {5, 0, "Deep: "}, {-1, 1, ""}, {6, 1, ""}};
    for (const auto& c : kCases) {
        char szText[64] = "left over";
        Get_Defensive_Play_Grade_Text(szText, sizeof szText, c.nKind, DAY_HOME, 4, 1, c.bLong);
        const std::string stText = szText;
        EXPECT_EQ(stText.substr(0, strlen(c.szLabel)), c.szLabel) << c.nKind;
        EXPECT_EQ(stText.size() > strlen(c.szLabel), c.szLabel[0] != 0) << c.nKind;  // a letter
    }
    // The long labels only for a play described in fewer than 76 characters.
    DEFENSIVE_PLAYBOOK* pBook = Edit_Team_Defensive_Playbook(DAY_HOME);
    ASSERT_NE(pBook, nullptr);
    char* szDescription = pBook->aPlays[4].szDescription;
    for (int nLength : {75, 76}) {
        memset(szDescription, 'x', nLength);
        szDescription[nLength] = 0;
        char szText[64];
        const int bLong =
            Get_Defensive_Play_Grade_Text(szText, sizeof szText, 0, DAY_HOME, 4, 1, 1);
        EXPECT_EQ(bLong, nLength < 76) << nLength;
        const std::string stLabel = bLong ? "vs. Inside Rushes: " : "Inside: ";
        EXPECT_EQ(std::string(szText).substr(0, stLabel.size()), stLabel);
    }
}

// The picker's texts drawn in black (the "Playbook" label on its tab among them) show only over a
// light picture, as the skins' art gives them: the screen painted over white, pinned at twice the
// usual size.
TEST_F(GameDayTest, ThePickersBlackTextsOverALightPictureArePinned) {
    SetWindowPos(gMainWindow, NULL, 0, 0, 2 * kClientWidth, 2 * kClientHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    Start_Live_Game(FIRST_DOWN);
    Click_Play_Selector(-1, -1);
    HDC hdc = Get_Main_Window_DC();
    Draw_Play_By_Play_Text(hdc, -1, 1);
    RECT all;
    GetClientRect(gMainWindow, &all);
    FillRect(hdc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    Release_Main_Window_DC(hdc);
    gCurrentPage = GAMES_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "game_offence_over_white"), "1df1254252a6de9e");
}

// The game screen's pictures, pinned (see page_pictures_test.cpp): a live game with the user's
// offence calling on the picker's first and second pages, the same game with the ball turned over,
// and a stored week's games as tiles under the selected one, also under Dark Text and the ice skin.
// The window is twice the usual size, so that a box moved by one design unit moves its text.
TEST_F(GameDayTest, TheGameScreenDrawsItsPinnedPictures) {
    SetWindowPos(gMainWindow, NULL, 0, 0, 2 * kClientWidth, 2 * kClientHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    std::vector<std::string> aDigests;
    auto Paint_Picture = [&](const char* szName) {
        Paint_Games_Page_Afresh();
        aDigests.push_back(Picture_Digest(gMainWindow, szName));
    };
    Start_Live_Game(FIRST_DOWN);
    EXPECT_EQ(Click_Play_Selector(380, 110), 0);  // the report buttons rest while a call waits
    Click_Play_Selector(-1, -1);                  // the mouse away from the picker
    Paint_Picture("game_offence");
    ASSERT_EQ(Handle_Game_Screen_Command(FIRST_PAGE_KEY + 1), 1);
    Paint_Picture("game_offence_second_page");
    pGame->nPossession = DAY_VISITOR;
    Paint_Picture("game_turned_over");
    // The offence has called: the defence previews the play under the mouse with its grades, play
    // 0's short description with the long labels, play 1's long one with the short labels.
    pGame->currentPlay.nOffensiveCall = 3;
    Click_Play_Selector(100, 320);
    Paint_Picture("game_defence_preview_long_labels");
    Click_Play_Selector(230, 320);
    Paint_Picture("game_defence_preview_short_labels");
    Click_Play_Selector(-1, -1);
    // Both called before the snap, the home side's ball: the offence's play in the right box,
    // the defence's left.
    Reset_Current_Play(pGame);
    pGame->nPossession = DAY_HOME;
    pGame->currentPlay.nOffensiveCall = 3;
    pGame->currentPlay.nDefensiveCall = 4;
    Paint_Picture("game_both_called");
    // Calling again, a pass play under the mouse: the preview names its primary receiver and his
    // route.
    Reset_Current_Play(pGame);
    pGame->currentPlay.nOffensiveCall = -1;
    pGame->currentPlay.nDefensiveCall = -1;
    ASSERT_EQ(Handle_Game_Screen_Command(FIRST_PAGE_KEY + 2), 1);
    Click_Play_Selector(100, 320);
    Paint_Picture("game_offence_pass_preview");
    Click_Play_Selector(-1, -1);
    // A kickoff to call: the kicking plays under their one tab, shown as the current page.
    pGame->nFlags = KICKOFF;
    Paint_Picture("game_kickoff");

    gLiveGame = NULL;
    gSimulationRunning = 0;
    for (int n = 0; n < 4; n++) {
        Clear_Game(&gGames[n]);
        gGames[n].anTeams[VISITOR_SIDE] = 8 + n;
        gGames[n].anTeams[HOME_SIDE] = n;
        gGames[n].anScores[VISITOR_SIDE] = (int16_t)(3 * n);
        gGames[n].anScores[HOME_SIDE] = (int16_t)(17 - 2 * n);
        gGames[n].nClock = 3600;
        Set_Game_Info(&gGames[n], GAME_INFO_WEEK, 1);
    }
    gSelectedGame = 1;
    Paint_Picture("stored_week");
    gGames[1].anInfo[GAME_INFO_WIND_SPEED] = 12;  // a played game's wind arrow stands still
    gGames[1].anInfo[GAME_INFO_WIND_ANGLE] = 60;
    Paint_Picture("stored_week_windy");
    gDarkText = 1;  // the Dark Text option's colours
    Paint_Picture("stored_week_windy_dark_text");
    gDarkText = 0;
    safe_strncpy(gSkinName, "ice", sizeof gSkinName);  // the ice skin's colours
    Paint_Picture("stored_week_windy_ice");
    Use_Earth_Skin();
    // Where the stored week's controls answer the mouse: a tab up to the current week's, a tile,
    // the two report buttons (Box Score's top row, Play-By-Play's last column), each team's record
    // (its right end and its top row) and a player row's right end, each with the point just
    // outside; the Play-By-Play button takes a click, its right edge outside.
    const struct {
        int x, y, bActive;
    } kSpots[] = {{450, 275, 1}, {456, 275, 0}, {296, 320, 1}, {297, 320, 0}, {380, 105, 1},
                  {380, 104, 0}, {421, 130, 1}, {422, 130, 0}, {227, 10, 1},  {228, 10, 0},
                  {577, 10, 1},  {578, 10, 0},  {200, 7, 1},   {200, 6, 0},   {560, 7, 1},
                  {560, 6, 0},   {256, 30, 1},  {257, 30, 0}};
    for (const auto& c : kSpots)
        EXPECT_EQ(Click_Play_Selector(c.x, c.y), c.bActive) << c.x << "," << c.y;
    Test_Answer_Message_Box(IDOK);  // the stored game has no report file
    EXPECT_EQ(Click_Game_Screen(421, 130), 1);
    EXPECT_EQ(Click_Game_Screen(422, 130), 0);
    const std::vector<std::string> kPinned = {
        "d9adb891f10e7c66", "d170e3ed25846773", "59618a9c766f79a0", "f6db2c539208e513",
        "5dbabb43416411ed", "6c7961aa7559be48", "127a71d299e2d093", "17d587d16da6f600",
        "797b5e9366937612", "389f7aebbfc8c7a2", "aa5a2695b2f3d1ff", "a7f0883ebde83c74"};
    EXPECT_EQ(aDigests, kPinned);
}

// A tied stored game names the visitor's player of the game, under the selected game's score and
// on its tile; each side's star is the quarterback credited with one counter of the game.
TEST_F(GameDayTest, ATiedGameNamesTheVisitorsPlayerOfTheGame) {
    gLiveGame = NULL;
    gSimulationRunning = 0;
    for (int n = 0; n < 2; n++) {
        GAME* pStored = &gGames[n];
        Clear_Game(pStored);
        pStored->nClock = 3600;
        Set_Game_Info(pStored, GAME_INFO_WEEK, 1);
        for (int nSide : {VISITOR_SIDE, HOME_SIDE}) {
            const int nTeam = nSide == VISITOR_SIDE ? 8 + n : n;
            pStored->anTeams[nSide] = (int8_t)nTeam;
            pStored->anScores[nSide] = 10;
            const int nQuarterback = Get_Team_Position_Player(nTeam, POS_QB, 0);
            pStored->aanRosterIds[nSide][0] =
                Get_Player_Vital_Stat(nTeam, nQuarterback, VITAL_PLAYER_ID);
            auto& anCounters = pStored->aaanPlayerCounters[nSide][0];
            for (int c = 0; c < GAME_PLAYER_COUNTERS; c++) {
                memset(anCounters, 0, sizeof anCounters);
                anCounters[c] = 1;
                if (Get_Player_Game_Score(pStored, nSide, 0) > 0)
                    break;
            }
            ASSERT_GT(Get_Player_Game_Score(pStored, nSide, 0), 0);
        }
    }
    Clear_Game(&gGames[2]);  // the two games are all the stored ones, whatever ran before
    ASSERT_EQ(Count_Stored_Games(), 2);
    gSelectedGame = 0;
    Paint_Games_Page_Afresh();
    EXPECT_EQ(Picture_Digest(gMainWindow, "tied_games"), "66a5f7f0d17b8053");
}

// A stored game's panel lists the players who did enough in it, a name too wide for its cell
// shortened to the initial and the last name, cut short.
TEST_F(GameDayTest, AStoredGamesPanelFitsItsPlayersNames) {
    gLiveGame = NULL;
    gSimulationRunning = 0;
    for (GAME& game : gGames)  // the one stored game, whatever ran before
        Clear_Game(&game);
    GAME* pStored = &gGames[0];
    pStored->nClock = 3600;
    Set_Game_Info(pStored, GAME_INFO_WEEK, 1);
    pStored->anTeams[VISITOR_SIDE] = 8;
    pStored->anTeams[HOME_SIDE] = 0;
    const int nQuarterback = Get_Team_Position_Player(0, POS_QB, 0);
    Set_Player_Last_Name(0, nQuarterback, "Wolfeschlegelsteinhausen-Bergerdorff");
    pStored->aanRosterIds[HOME_SIDE][0] = Get_Player_Vital_Stat(0, nQuarterback, VITAL_PLAYER_ID);
    auto& anCounters = pStored->aaanPlayerCounters[HOME_SIDE][0];
    for (int c = 0; c < GAME_PLAYER_COUNTERS && Get_Player_Game_Score(pStored, HOME_SIDE, 0) < 36;
         c++) {
        memset(anCounters, 0, sizeof anCounters);
        anCounters[c] = 40;
    }
    ASSERT_GE(Get_Player_Game_Score(pStored, HOME_SIDE, 0), 36);
    gSelectedGame = 0;
    Paint_Games_Page_Afresh();
    EXPECT_EQ(Picture_Digest(gMainWindow, "stored_panel"), "38111737c56f7bc5");
}

// A narrated play's column, pinned: the summary sentence wrapped at the column's right edge and
// "Click to continue..." under it. The window is twice the usual size, so that a box moved by one
// design unit moves its text. The second summary is a few pixels too wide for the column: its
// last name wraps, where a column one unit wider would keep it on the line.
TEST_F(GameDayTest, TheNarrationColumnDrawsItsPinnedPicture) {
    SetWindowPos(gMainWindow, NULL, 0, 0, 2 * kClientWidth, 2 * kClientHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    Start_Live_Game(FIRST_DOWN);
    pGame->currentPlay.nOffensiveCall = 3;
    pGame->currentPlay.nDefensiveCall = 4;
    const int nPasser = Get_Team_Position_Player(DAY_HOME, POS_QB, 0);
    const int nReceiver = Get_Team_Position_Player(DAY_HOME, POS_WR, 0);
    pGame->currentPlay.nPlayer1 = Get_Player_Vital_Stat(DAY_HOME, nPasser, VITAL_PLAYER_ID);
    pGame->currentPlay.nPlayer2 = Get_Player_Vital_Stat(DAY_HOME, nReceiver, VITAL_PLAYER_ID);
    for (auto& abEntry : pGame->currentPlay.aabNarration)  // no line left from an earlier play
        abEntry[0] = NARRATION_ENTRY_EMPTY;
    const struct {
        const char* szPasser;
        const char* szReceiver;
        const char* szPinned;
    } kCases[] = {{"Wolfeschlegelsteinhausen", "Montgomery-Fitzgerald", "dc10b39906c97453"},
                  {"Foxeeee", "Carter", "2d1a2d86548a13b0"}};
    for (const auto& c : kCases) {
        Set_Player_Last_Name(DAY_HOME, nPasser, c.szPasser);
        Set_Player_Last_Name(DAY_HOME, nReceiver, c.szReceiver);
        Clear_Back_Buffer();
        HDC hdc = Get_Main_Window_DC();
        const HGDIOBJ hFontBefore = GetCurrentObject(hdc, OBJ_FONT);
        EXPECT_EQ(Draw_Play_By_Play_Text(hdc, 10, 1), 0);  // the summary frame waits for a click
        EXPECT_EQ(GetCurrentObject(hdc, OBJ_FONT), hFontBefore);  // the column's font deselected
        Release_Main_Window_DC(hdc);
        EXPECT_EQ(Picture_Digest(gMainWindow, std::string("game_narration_") + c.szPasser),
                  c.szPinned);
    }
    // Under the Dark Text option the summary and "Click to continue..." take their dark colours.
    gDarkText = 1;
    Clear_Back_Buffer();
    HDC hdc = Get_Main_Window_DC();
    Draw_Play_By_Play_Text(hdc, 10, 1);
    Release_Main_Window_DC(hdc);
    gDarkText = 0;
    EXPECT_EQ(Picture_Digest(gMainWindow, "game_narration_dark_text"), "fcccee847325b9d6");
    // A repaint of the whole page draws the column again up to the last frame shown.
    hdc = Get_Main_Window_DC();
    Draw_Play_By_Play_Text(hdc, 10, 1);
    Release_Main_Window_DC(hdc);
    Clear_Back_Buffer();
    gCurrentPage = GAMES_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "game_narration_repainted"), "dc96cf784ccc2501");
}

// Every play of the default playbooks as the picker draws it, pinned by one digest of the cells:
// the formations' spots, the routes and how each play's ball is snapped.
TEST_F(GameDayTest, EveryDefaultPlaysDiagramIsPinned) {
    gHighlightedSpot = -1;
    const RECT cell = {11, 290, 157, 385};
    RECT shown = cell;
    Scale_Design_Rect(&shown);
    HDC hdc = Get_Main_Window_DC();
    uint64_t uDigest = 14695981039346656037ull;
    const int kPlays[3] = {OFFENSIVE_PLAY_COUNT, DEFENSIVE_PLAY_COUNT, KICKING_PLAY_COUNT};
    for (int nKind = DIAGRAM_OFFENCE; nKind <= DIAGRAM_KICKING; nKind++)
        for (int nPlay = 0; nPlay < kPlays[nKind]; nPlay++) {
            Draw_Play_Diagram(&cell, hdc, DAY_HOME, nPlay, 5, nKind, 0, 1);
            for (int y = shown.top; y < shown.bottom; y++)
                for (int x = shown.left; x < shown.right; x++)
                    uDigest = (uDigest ^ (uint32_t)GetPixel(hdc, x, y)) * 1099511628211ull;
        }
    Release_Main_Window_DC(hdc);
    EXPECT_EQ(uDigest, 14381109277827807389ull);
}

// A click on the Games page sounds when it acts: ending "Click to continue..." or calling a play,
// not on a spot that does nothing.
TEST_F(GameDayTest, AGamesPageClickSoundsWhenItActs) {
    Start_Live_Game(FIRST_DOWN);
    gCurrentPage = GAMES_PAGE;
    gSoundEffects = 1;
    RECT client;
    GetClientRect(gMainWindow, &client);
    const int nPageHeight = client.bottom - PAGE_AREA_BARS_HEIGHT;
    struct CLICK_CASE {
        int bWaiting;
        int x, y;  // design point
        int bSound;
    } kClicks[] = {{1, 384, 250, 1}, {0, 384, 250, 0}, {0, 80, 330, 1}};
    for (const CLICK_CASE& c : kClicks) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        gWaitingForClick = c.bWaiting;
        const int nBefore = Test_Get_Last_Sound().nCount;
        On_Page_Mouse(gMainWindow, WM_LBUTTONDOWN, Mul_Div(c.x, client.right, DESIGN_WIDTH),
                      Mul_Div(c.y, nPageHeight, DESIGN_HEIGHT));
        EXPECT_EQ(Test_Get_Last_Sound().nCount - nBefore, c.bSound);
        EXPECT_EQ(gWaitingForClick, 0);
    }
    EXPECT_EQ(pGame->currentPlay.nOffensiveCall, 0);  // the last click called the first play
    gSoundEffects = 0;
}

}  // namespace

namespace {

// The screen's texts of a game record: the statistics rows, where the ball is, the weather and a
// defender's half sacks.
TEST_F(GameDayTest, TheScreensTextsOfAGameRecord) {
    Clear_Game(pGame);
    pGame->anTeams[VISITOR_SIDE] = DAY_VISITOR;
    pGame->anTeams[HOME_SIDE] = DAY_HOME;
    pGame->nPossession = DAY_HOME;
    char szText[128];
    // No rushes and no passes: 0.0 yards a rush and 0%; 7 of 9 rounds half up to 78%.
    Format_Team_Stat_Cell(szText, sizeof szText, pGame, HOME_SIDE, 2);
    EXPECT_STREQ(szText, "0.0");
    Format_Team_Stat_Cell(szText, sizeof szText, pGame, HOME_SIDE, 3);
    EXPECT_STREQ(szText, "0%");
    pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_COMPLETIONS] = 7;
    pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_PASS_ATTEMPTS] = 9;
    pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_RUSHES] = 4;
    pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_RUSHING_YARDS] = 17;
    Format_Team_Stat_Cell(szText, sizeof szText, pGame, HOME_SIDE, 3);
    EXPECT_STREQ(szText, "78%");
    Format_Team_Stat_Cell(szText, sizeof szText, pGame, HOME_SIDE, 2);
    EXPECT_STREQ(szText, "4.3");
    // Losses round the same way and keep their sign below one yard.
    struct RUSH_CASE {
        int nYards, nRushes;
        const char* szText;
    } kRushes[] = {{-5, 3, "-1.7"}, {-1, 3, "-0.3"}, {-5, 2, "-2.5"}, {5, 2, "2.5"}};
    for (const RUSH_CASE& c : kRushes) {
        pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_RUSHES] = (int16_t)c.nRushes;
        pGame->aanTeamTotals[HOME_SIDE][GAME_TOTAL_RUSHING_YARDS] = (int16_t)c.nYards;
        Format_Team_Stat_Cell(szText, sizeof szText, pGame, HOME_SIDE, 2);
        EXPECT_STREQ(szText, c.szText);
    }

    // The situation over the field: the kicks after a safety and a touchdown name themselves, a
    // conversion by the offence's call, a kick or a two-point try.
    int nKickCall = 0;
    while (nKickCall < OFFENSIVE_PLAY_COUNT &&
           Get_Offensive_Play_Type(DAY_HOME, nKickCall) != PLAY_FIELD_GOAL)
        nKickCall++;
    ASSERT_LT(nKickCall, OFFENSIVE_PLAY_COUNT);
    ASSERT_NE(Get_Offensive_Play_Type(DAY_HOME, 0), PLAY_FIELD_GOAL);
    const struct {
        int nDown, nCall;
        const char* szSituation;
    } kSituations[] = {{FREE_KICK, -1, "Free Kick (after safety)"},
                       {CONVERSION_ATTEMPT, -1, "Two Point Conversion (3-yard line)"},
                       {CONVERSION_ATTEMPT, 0, "Two Point Conversion (3-yard line)"},
                       {CONVERSION_ATTEMPT, nKickCall, "Point After Touchdown"}};
    for (const auto& c : kSituations) {
        pGame->nFlags = c.nDown;
        pGame->nYardLine = 3;
        pGame->currentPlay.nOffensiveCall = (int8_t)c.nCall;
        Format_Game_Situation(szText, sizeof szText, pGame);
        EXPECT_STREQ(szText, c.szSituation) << c.nCall;
    }
    pGame->nFlags = 0;
    // Past midfield the ball is in the half of the team that has it.
    pGame->nYardLine = 50;
    Format_Ball_Position(szText, sizeof szText, pGame);
    EXPECT_STREQ(szText, "50-Yard Line");
    for (int nYardLine : {70, 20}) {
        pGame->nYardLine = (int8_t)nYardLine;
        char szName[TEAM_LABEL_SIZE];
        Get_Team_Short_Name(nYardLine > 50 ? DAY_HOME : DAY_VISITOR, szName, sizeof szName);
        Format_Ball_Position(szText, sizeof szText, pGame);
        std::string stName = szName;
        std::string stExpected = stName + (stName.back() == 's' ? "' " : "'s ") +
                                 std::to_string(50 - abs(50 - nYardLine));
        EXPECT_EQ(std::string(szText), stExpected);
    }

    // The period: the quarter by the clock, then overtime while the score stays level.
    gOvertimeGames = 1;
    struct PERIOD_CASE {
        int nClock;
        const char* szText;
    } kPeriods[] = {{0, "1st Quarter"}, {2800, "4th Quarter"}, {3700, "Overtime"}};
    for (const PERIOD_CASE& c : kPeriods) {
        pGame->nClock = (int16_t)c.nClock;
        Format_Game_Period(szText, sizeof szText, pGame);
        EXPECT_STREQ(szText, c.szText) << c.nClock;
    }

    struct WEATHER_CASE {
        int nPrecipitation, nTemperature;
        const char* szText;
        const char* szPicture;
    } kWeather[] = {{114, 34, "Flurries", "Flurries"},
                    {114, 35, "Drizzle", "Mixed"},
                    {40, 70, "Sunny", "Sunny"},
                    {140, 70, "Storms", "Storms"}};
    for (const WEATHER_CASE& c : kWeather) {
        pGame->anInfo[GAME_INFO_PRECIPITATION] = (int16_t)c.nPrecipitation;
        pGame->anInfo[GAME_INFO_TEMPERATURE] = (int16_t)c.nTemperature;
        Get_Weather_Text(szText, sizeof szText, pGame);
        EXPECT_STREQ(szText, c.szText);
        Get_Weather_Image_Name(szText, sizeof szText, pGame);
        EXPECT_STREQ(szText, c.szPicture);
    }
}

// A player's line of the game by his position: a defender's sacks in halves, a quarterback's
// passing, a kicker's field goals before his extra points.
TEST_F(GameDayTest, APlayersGameLineByHisPosition) {
    Clear_Game(pGame);
    pGame->anTeams[HOME_SIDE] = DAY_HOME;
    struct LINE_CASE {
        int nPosition;
        int anCounters[5];
        const char* szLine;
    } kLines[] = {{POS_LB, {3, 0, 0, 0, 0}, "1.5 sacks  "},
                  {POS_LB, {2, 0, 0, 0, 0}, "1 sack  "},
                  {POS_LB, {4, 0, 5, 0, 0}, "2 sacks  5 tkl  "},
                  {POS_LB, {0, 1, 5, 0, 0}, "1 int  5 tkl  "},
                  {POS_LB, {2, 1, 5, 0, 1}, "1 sack  1 int  1 td  "},
                  {POS_QB, {30, 20, 250, 2, 1}, "20/30  2 td  1 int  "},
                  {POS_QB, {10, 5, 80, 0, 2}, "5/10  80 yds  2 int  "},
                  {POS_RB, {5, 30, 2, 15, 1}, "45 tot yds, 1 td"},
                  {POS_RB, {5, 30, 2, 15, 0}, "45 tot yds"},
                  {POS_RB, {4, 12, 0, 0, 2}, "4 rsh  12 yds  2 td"},
                  {POS_RB, {4, 12, 0, 0, 0}, "4 rsh  12 yds"},
                  {POS_WR, {0, 0, 3, 40, 1}, "3 rec  40 yds  1 td"},
                  {POS_WR, {0, 0, 3, 40, 0}, "3 rec  40 yds"},
                  {POS_WR, {0, 0, 0, 0, 1}, "1 td"},
                  {POS_WR, {0, 0, 0, 0, 0}, ""},
                  {POS_K, {3, 3, 2, 1, 0}, "1/2 FG, 3/3 PAT"}};
    for (const LINE_CASE& c : kLines) {
        int nSlot = -1;
        for (int n = 0; n < PLAYERS_PER_TEAM && nSlot < 0; n++)
            if (Get_Player_Vital_Stat(DAY_HOME, n, VITAL_PLAYER_ID) != 0 &&
                Get_Player_Vital_Stat(DAY_HOME, n, VITAL_POSITION) == c.nPosition)
                nSlot = n;
        ASSERT_GE(nSlot, 0);
        pGame->aanRosterIds[HOME_SIDE][0] = Get_Player_Vital_Stat(DAY_HOME, nSlot, VITAL_PLAYER_ID);
        for (int n = 0; n < 5; n++)
            pGame->aaanPlayerCounters[HOME_SIDE][0][n] = (int16_t)c.anCounters[n];
        char szLine[96];
        Format_Player_Game_Line(szLine, sizeof szLine, pGame, HOME_SIDE, 0);
        EXPECT_STREQ(szLine, c.szLine) << c.szLine;
    }
    // The player of the game: the best score among the entries that hold a player, the kicker.
    int nTeam = -1, nSlot = -1;
    ASSERT_TRUE(Get_Game_Player_Ref(pGame, HOME_SIDE, 0, &nTeam, &nSlot));
    char szLast[64], szStar[160];
    Get_Player_Last_Name(nTeam, nSlot, szLast, sizeof szLast);
    Format_Player_Of_The_Game(pGame, HOME_SIDE, szStar, sizeof szStar, 1);
    EXPECT_EQ(std::string(szStar), std::string(szLast) + ": 1/2 FG, 3/3 PAT");
}

}  // namespace
