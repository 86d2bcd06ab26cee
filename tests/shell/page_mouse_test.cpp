// The page mouse: client points mapped to the design space, the page-tab strip, the team logo
// resting while a game is watched, and the column chooser of the Finances page with its notice.
#include <filesystem>
#include <string>
#include <vector>

#include "bars_test_fixture.h"
#include "database/games_writes.h"
#include "database/league_block_writes.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "resources/resource.h"

namespace {

#define PAGE_MOUSE_WIDTH 1024
#define PAGE_MOUSE_HEIGHT 712  // a page area of 676 above the button bar
#define PAGE_MOUSE_CHOICE_BUTTON 1242
#define PAGE_MOUSE_LOGO_SIDE 96

// Client pixels of a design point in the test window (x by 1024 / 768, y by 676 / 507).
int Page_Mouse_Client_X(int x) {
    return Mul_Div(x, PAGE_MOUSE_WIDTH, DESIGN_WIDTH);
}
int Page_Mouse_Client_Y(int y) {
    return Mul_Div(y, PAGE_MOUSE_HEIGHT - BUTTON_BAR_HEIGHT, DESIGN_HEIGHT);
}

class PageMouseTest : public ::testing::Test {
protected:
    GAME m_game;

    void SetUp() override {
        Reset_Bars_And_Pages_State();
        Build_Fixture_League();
        Init_Bitmap_Cache();
        gShowNewsTicker = 0;
        gCurrentWeek = 3;
        gCurrentPage = STANDINGS_PAGE;
        gAdvanceInProgress = 0;
        gSimulationRunning = 0;
        gOwnerMode = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        memset(&m_game, 0, sizeof m_game);
        Create_Test_Main_Window(DefWindowProcA, PAGE_MOUSE_WIDTH, PAGE_MOUSE_HEIGHT);
        Create_Button_Bar();
    }

    void TearDown() override {
        gLiveGame = NULL;
        gAdvanceInProgress = 0;
        gSimulationRunning = 0;
        Destroy_Button_Bar();
        if (gMainWindow)
            DestroyWindow(gMainWindow);
        gMainWindow = NULL;
    }

    // A move or a left click at a design point, sent as the main window gets it.
    static void Mouse_At(UINT uMsg, int x, int y) {
        On_Page_Mouse(gMainWindow, uMsg, Page_Mouse_Client_X(x), Page_Mouse_Client_Y(y));
    }

    // The live game of a running advance that the user watches play by play.
    void Watch_A_Game() {
        m_game.anTeams[VISITOR_SIDE] = 1;
        m_game.anTeams[HOME_SIDE] = FIXTURE_HUMAN_TEAM;
        Set_Team_Schedule_Stat(FIXTURE_HUMAN_TEAM, gCurrentWeek, SCHEDULE_OPPONENT, 1 + 1);
        Set_Team_Schedule_Stat(1, gCurrentWeek, SCHEDULE_OPPONENT, -(FIXTURE_HUMAN_TEAM + 1));
        Set_Calendar_PBP_Flag(gCurrentWeek, FIXTURE_HUMAN_TEAM, 1);
        gAdvanceInProgress = 1;
        gSimulationRunning = 1;
        gLiveGame = &m_game;
        ASSERT_TRUE(Is_Page_Game_Watched());
    }

    // The user's logo drawn above the bar into a scratch picture; its rectangle is remembered.
    static void Draw_User_Logo(int nSide = PAGE_MOUSE_LOGO_SIDE) {
        char szLogo[256];
        Get_Team_Logo_File(szLogo, sizeof szLogo, FIXTURE_HUMAN_TEAM);
        std::string stPath(szLogo);
        for (char& ch : stPath) {
            if (ch == '\\')
                ch = '/';
        }
        std::filesystem::create_directories(std::filesystem::path(stPath).parent_path());
        std::vector<unsigned char> abRows(nSide * nSide * 3, 200);
        ASSERT_EQ(Save_PNG_File(abRows.data(), stPath.c_str(), 24, nSide, nSide), 1);
        Flush_Bitmap_Cache();  // a picture of another size under the same name
        HDC hdc = CreateCompatibleDC(NULL);
        HBITMAP hBitmap = CreateCompatibleBitmap(hdc, PAGE_MOUSE_WIDTH, PAGE_MOUSE_HEIGHT);
        HGDIOBJ hOld = SelectObject(hdc, hBitmap);
        Draw_Team_Logo_Above_Bar(hdc);
        SelectObject(hdc, hOld);
        DeleteObject(hBitmap);
        DeleteDC(hdc);
    }

    // Whether a box or dialog with the caption was shown, and the text it held.
    static bool Was_Shown(const std::string& stCaption, std::string* pText) {
        for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
            if (shown.stCaption == stCaption) {
                *pText = shown.stText;
                return true;
            }
        }
        return false;
    }
};

TEST_F(PageMouseTest, ClientPointsMapToTheDesignSpace) {
    struct CASE {
        int x, y, nDesignX, nDesignY;
    };
    const CASE aCases[] = {
        {0, 0, 0, 0}, {1024, 0, 768, 0}, {512, 338, 384, 254}, {600, 627, 450, 470}};
    for (const CASE& c : aCases) {
        int x = c.x, y = c.y;
        Map_Page_Point_To_Design(gMainWindow, &x, &y);
        EXPECT_EQ(x, c.nDesignX) << c.x;
        EXPECT_EQ(y, c.nDesignY) << c.y;
    }
    // The right edge of the client is the design space's edge, outside every hot spot.
    On_Page_Mouse(gMainWindow, WM_MOUSEMOVE, 1024, 627);
    EXPECT_EQ(Get_Page_Hover_Code(), 0);
    On_Page_Mouse(gMainWindow, WM_LBUTTONDOWN, 1024, 627);
    EXPECT_EQ(gCurrentPage, STANDINGS_PAGE);
    // The tab strip under the pointer gives the hand.
    On_Page_Mouse(gMainWindow, WM_MOUSEMOVE, 600, 627);
    EXPECT_EQ(Get_Page_Hover_Code(), 1);
}

TEST_F(PageMouseTest, TabStripShowsThePageUnderTheClick) {
    struct CASE {
        int x;
        int nPage;
    };
    const CASE aCases[] = {{30, CALENDAR_PAGE},  {104, CALENDAR_PAGE}, {105, STANDINGS_PAGE},
                           {200, FINANCES_PAGE}, {300, LEADERS_PAGE},  {400, GAMES_PAGE},
                           {450, PLAYOFFS_PAGE}, {500, DRAFT_PAGE},    {552, DRAFT_PAGE}};
    for (const CASE& c : aCases) {
        gCurrentPage = HALL_OF_FAME_PAGE;
        Mouse_At(WM_LBUTTONDOWN, c.x, 470);
        EXPECT_EQ(gCurrentPage, c.nPage) << c.x;
    }
    gCurrentPage = STANDINGS_PAGE;
    EXPECT_EQ(Click_Page_Tab(553, 470), 0);
    EXPECT_EQ(Click_Page_Tab(450, 493), 0);
    EXPECT_EQ(gCurrentPage, STANDINGS_PAGE);
    EXPECT_EQ(Click_Page_Tab(200, 470), 1);
    EXPECT_EQ(gCurrentPage, FINANCES_PAGE);
}

// A click on a page tab or on a Hall of Fame table's tab sounds the button; the table is kept
// and the page drawn anew.
TEST_F(PageMouseTest, TabClicksSoundTheButton) {
    gSoundEffects = 1;
    int nBefore = Test_Get_Last_Sound().nCount;
    Mouse_At(WM_LBUTTONDOWN, 200, 470);
    EXPECT_EQ(gCurrentPage, FINANCES_PAGE);
    EXPECT_EQ(Test_Get_Last_Sound().nCount, nBefore + 1);
    EXPECT_EQ(Test_Get_Last_Sound().stFile, "sound/button.wav");
    gLastPaintedPage = HALL_OF_FAME_PAGE;
    Click_Hall_Of_Fame_Page(15 + 172 * 2 + 20, 90);  // the third table's tab
    EXPECT_EQ(Get_User_Preference(PREF_FAME_TABLE), 2);
    EXPECT_EQ(gLastPaintedPage, -1);  // the page is drawn anew with the table chosen
    EXPECT_EQ(Test_Get_Last_Sound().nCount, nBefore + 2);
    gSoundEffects = 0;
}

TEST_F(PageMouseTest, AWatchedGameRestsTheTabsAndTheLogo) {
    Draw_User_Logo();
    RECT rect;
    Get_Team_Logo_Rect(&rect);
    EXPECT_EQ(rect.right, PAGE_MOUSE_WIDTH - 8);
    EXPECT_EQ(rect.bottom, PAGE_MOUSE_HEIGHT - BUTTON_BAR_HEIGHT);  // on the top of the bar
    int xLogo = (rect.left + rect.right) / 2, yLogo = (rect.top + rect.bottom) / 2;
    int x = xLogo, y = yLogo;
    Map_Page_Point_To_Design(gMainWindow, &x, &y);
    EXPECT_EQ(Is_Team_Logo_Point(x, y), 1);

    // The logo opens the user's team's player list.
    gDialogTeam = 5;
    On_Page_Mouse(gMainWindow, WM_LBUTTONDOWN, xLogo, yLogo);
    ASSERT_FALSE(Test_Get_Transcript().empty());
    EXPECT_EQ(Test_Get_Transcript().back().nTemplateId, IDD_SORTABLE_STATS);
    EXPECT_EQ(gDialogTeam, FIXTURE_HUMAN_TEAM);

    Watch_A_Game();
    Test_Clear_Transcript();
    EXPECT_EQ(Is_Team_Logo_Point(x, y), 0);
    EXPECT_EQ(Is_Page_Tab_Strip_Point(450, 470), 0);
    On_Page_Mouse(gMainWindow, WM_MOUSEMOVE, xLogo, yLogo);
    EXPECT_EQ(Get_Page_Hover_Code(), 0);
    Mouse_At(WM_MOUSEMOVE, 450, 470);
    EXPECT_EQ(Get_Page_Hover_Code(), 0);
    On_Page_Mouse(gMainWindow, WM_LBUTTONDOWN, xLogo, yLogo);
    Mouse_At(WM_LBUTTONDOWN, 450, 470);
    EXPECT_EQ(gCurrentPage, STANDINGS_PAGE);
    EXPECT_TRUE(Test_Get_Transcript().empty());
}

// The logo sits on the bars, in the corner right of the page tabs: at the smallest window and a
// larger one, with the news ticker shown, it stays below the Games page's last row of tiles.
TEST_F(PageMouseTest, TheLogoStaysBelowTheGamesPagesTiles) {
    const int kLowestTileBottom = 295 + 56 * 2 + 46;  // the third row's hit boxes end at 453
    Destroy_Button_Bar();
    gShowNewsTicker = 1;
    Create_Button_Bar();
    ASSERT_NE(gNewsBar, nullptr);
    for (SIZE size : {SIZE{1024, 676}, SIZE{1280, 800}}) {
        SCOPED_TRACE(size.cx);
        SetWindowPos(gMainWindow, NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        Move_Button_Bar();
        Draw_User_Logo(60);
        RECT rect, page;
        Get_Team_Logo_Rect(&rect);
        Get_Window_Page_Rect(gMainWindow, &page);
        EXPECT_EQ(rect.bottom, page.bottom);
        Scale_Client_Rect_To_Design(&rect);
        EXPECT_GE(rect.top, kLowestTileBottom);
    }
}

// A click on the Finances heading switches the league shown and has the whole page drawn again.
TEST_F(PageMouseTest, FinancesHeadingSwitchesTheLeagueAndRedrawsThePage) {
    gCurrentPage = FINANCES_PAGE;
    Set_User_Preference(PREF_SHOWN_LEAGUE, 0);
    gLastPaintedPage = FINANCES_PAGE;
    Mouse_At(WM_LBUTTONDOWN, 240, 40);
    EXPECT_EQ(Get_User_Preference(PREF_SHOWN_LEAGUE), 1);
    EXPECT_EQ(gLastPaintedPage, -1);
    // The heading's band starts at row 13: a click there switches back, one above it does not.
    Mouse_At(WM_LBUTTONDOWN, 240, 13);
    EXPECT_EQ(Get_User_Preference(PREF_SHOWN_LEAGUE), 0);
    Mouse_At(WM_LBUTTONDOWN, 240, 12);
    EXPECT_EQ(Get_User_Preference(PREF_SHOWN_LEAGUE), 0);
}

TEST_F(PageMouseTest, FinancesColumnChooserKeepsAChoiceAndRestoresOnCancel) {
    struct CASE {
        int nChoice;  // -1: Cancel
        int bOwnerMode;
        const char* szNote;  // the start of the notice, or null for none
    };
    const CASE aCases[] = {
        {-1, 0, NULL},
        {15, 0, "Note: Cash management is not required"},
        {18, 0, "Note: All Medical Staffs are identical"},
        {19, 0, "Note: All Scouting Staffs are identical"},
        {15, 1, NULL},
        {8, 0, NULL},
    };
    gCurrentPage = FINANCES_PAGE;
    const int nColumn = PREF_FINANCES_COLUMNS + 1;  // the second tab
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << "choice " << c.nChoice << " owner " << c.bOwnerMode);
        gOwnerMode = c.bOwnerMode;
        Set_User_Preference(nColumn, 17);
        Test_Clear_Transcript();
        int nShownMeanwhile = -1, nChosenPreference = -1;
        Test_Script_Dialog(IDD_CHOOSE_STAT_B, [&](HWND hDlg) {
            nShownMeanwhile = Get_User_Preference(nColumn);
            nChosenPreference = Get_User_Preference(PREF_CHOSEN_COLUMN);
            int nId = c.nChoice < 0 ? IDCANCEL : PAGE_MOUSE_CHOICE_BUTTON + c.nChoice;
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
        });
        EXPECT_EQ(Is_Finances_Page_Hot_Spot(240, 80), 1);
        Mouse_At(WM_LBUTTONDOWN, 240, 80);
        EXPECT_EQ(nShownMeanwhile, 50);  // the column stands empty while the chooser is open
        EXPECT_EQ(nChosenPreference, nColumn);
        EXPECT_EQ(Get_User_Preference(nColumn), c.nChoice < 0 ? 17 : c.nChoice);
        std::string stText;
        bool bNotice = Was_Shown("General Manager Mode", &stText);
        EXPECT_EQ(bNotice, c.szNote != NULL);
        if (bNotice && c.szNote) {
            EXPECT_EQ(stText.rfind(c.szNote, 0), 0u) << stText;
        }
    }
}

// Each of the eight Finances tabs opens the chooser for its own column, the first one too; left of
// them and right of the last nothing opens.
TEST_F(PageMouseTest, EachFinancesTabChoosesItsOwnColumn) {
    gCurrentPage = FINANCES_PAGE;
    gOwnerMode = 1;
    const struct {
        int x;
        int nTab;  // -1: no tab
    } kCases[] = {{170, 0}, {220, 0}, {250, 1}, {700, 7}, {150, -1}, {725, -1}};
    for (const auto& c : kCases) {
        int nChosen = -1;
        Test_Script_Dialog(IDD_CHOOSE_STAT_B, [&nChosen](HWND hDlg) {
            nChosen = Get_User_Preference(PREF_CHOSEN_COLUMN);
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        Mouse_At(WM_LBUTTONDOWN, c.x, 80);
        EXPECT_EQ(nChosen, c.nTab < 0 ? -1 : PREF_FINANCES_COLUMNS + c.nTab) << c.x;
    }
}

}  // namespace
