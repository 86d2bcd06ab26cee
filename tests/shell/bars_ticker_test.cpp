// The bars and the news ticker: the bars' places, the ticker's scroll, pauses and lines on the
// virtual clock, and the score cells during a simulation.
#include <algorithm>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "bars_test_fixture.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/surfaces.h"

namespace {

class BarsTickerTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        gShowNewsTicker = 1;
        Create_Button_Bar();
    }

    // Short lines, so that a whole round takes little virtual time.
    static void Bars_Set_Short_Lines() {
        const char* aszLines[NEWS_TICKER_LINE_COUNT] = {"a", "b", "c", "d", "e", "f"};
        for (int i = 0; i < NEWS_TICKER_LINE_COUNT; i++)
            safe_strncpy(gTickerLines[i], aszLines[i], NEWS_TICKER_LINE_SIZE);
    }

    // A repaint waiting before the start would arm the first step 14 ms later instead of at once.
    static void Bars_Restart_Ticker() {
        Stop_News_Ticker();
        Test_Pump_Messages();
        Take_News_Ticker_DC(gNewsBar);
        Start_News_Ticker(gNewsBar);
    }

    // The lines shown, in order, over the virtual time given, sampled every few milliseconds.
    static std::vector<int> Bars_Lines_Over(DWORD nMilliseconds) {
        std::vector<int> anLines = {gTickerLine};
        for (DWORD t = 0; t < nMilliseconds; t += 50) {
            Test_Advance_Clock_And_Run(50);
            if (gTickerLine != anLines.back())
                anLines.push_back(gTickerLine);
        }
        return anLines;
    }
};

// Rectangles that only touch, along a side or the top and bottom, have no common part.
TEST(BarsRectTest, TouchingRectanglesShareNothing) {
    const struct {
        RECT b;
        int bShared;
    } aCases[] = {
        {{10, 10, 20, 20}, 1},  // inside
        {{30, 0, 40, 20}, 0},   // right of it, touching
        {{0, 20, 30, 25}, 0},   // under it, touching
        {{0, 19, 30, 25}, 1},   // one row in common
    };
    const RECT a = {0, 0, 30, 20};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.b.left * 100 + c.b.top);
        RECT out;
        EXPECT_EQ(Intersect_Bar_Rects(&out, &a, &c.b), c.bShared);
    }
}

// The news bar's kept picture gives back every drawing object it made when it is let go, and
// tells no failure.
TEST_F(BarsTickerTest, TheNewsBarsPictureLeavesNoDrawingObjectBehind) {
    auto Paint_Bar = [] {
        InvalidateRect(gNewsBar, NULL, FALSE);
        UpdateWindow(gNewsBar);
    };
    Paint_Bar();  // the skin's frame picture goes into the image cache, which keeps it
    Free_News_Bar_Picture();
    int nBefore = Test_Count_Drawing_Objects();
    Paint_Bar();
    EXPECT_GT(Test_Count_Drawing_Objects(), nBefore);  // the picture and the frame, kept
    std::string stErrorsBefore = Get_Recent_Errors();
    Free_News_Bar_Picture();
    EXPECT_EQ(Test_Count_Drawing_Objects(), nBefore);
    EXPECT_EQ(Get_Recent_Errors(), stErrorsBefore);
}

// A line drawn into another DC than a paint of the bar's (a score cell's text) blacks its part out
// first, then writes the text in it, and touches nothing outside the part.
TEST_F(BarsTickerTest, ALineOutsideThePictureBlacksItsPartOut) {
    HDC hdc = CreateCompatibleDC(NULL);
    HBITMAP hBitmap = CreateCompatibleBitmap(hdc, 60, 20);
    HGDIOBJ hOld = SelectObject(hdc, hBitmap);
    RECT rcAll = {0, 0, 60, 20};
    FillRect(hdc, &rcAll, (HBRUSH)GetStockObject(WHITE_BRUSH));
    const RECT rcPart = {10, 0, 50, 20};
    SetTextColor(hdc, RGB(255, 255, 255));
    Draw_News_Bar_Line(hdc, &rcPart, 12, 2, "I", 1);
    EXPECT_EQ(GetPixel(hdc, 48, 18), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(hdc, 5, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(hdc, 55, 10), RGB(255, 255, 255));
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
}

// Each paint of the button bar gives back the bitmap it drew in.
TEST_F(BarsTickerTest, PaintingTheButtonBarLeavesNoDrawingObjectBehind) {
    auto Paint_Bar = [] {
        InvalidateRect(gButtonBar, NULL, FALSE);
        UpdateWindow(gButtonBar);
    };
    Paint_Bar();  // the caches of fonts and pictures filled; they keep what they hold
    int nBefore = Test_Count_Drawing_Objects();
    Paint_Bar();
    Paint_Bar();
    EXPECT_EQ(Test_Count_Drawing_Objects(), nBefore);
}

// Taking the bars down for the draft gives back what the news bar held: the ticker's drawing
// context and the bar's kept picture.
TEST_F(BarsTickerTest, TakingTheBarsDownForTheDraftLeavesNoDrawingObjectBehind) {
    auto Show_Bar = [] {
        InvalidateRect(gNewsBar, NULL, FALSE);
        UpdateWindow(gNewsBar);
        Bars_Restart_Ticker();
    };
    Show_Bar();  // the caches of fonts and pictures filled; they keep what they hold
    Stop_News_Ticker();
    Free_News_Bar_Picture();
    const int nWithout = Test_Count_Drawing_Objects();
    Show_Bar();
    ASSERT_GT(Test_Count_Drawing_Objects(), nWithout);
    Take_Down_Bars_For_Draft();
    EXPECT_EQ(gNewsBar, nullptr);
    EXPECT_LE(Test_Count_Drawing_Objects(), nWithout);
}

TEST_F(BarsTickerTest, BarsSitAtTheBottomAndTheNewsBarGivesWayToThePages) {
    ASSERT_NE(gButtonBar, nullptr);
    ASSERT_NE(gNewsBar, nullptr);
    EXPECT_EQ(gNewsBarHeight, NEWS_BAR_HEIGHT);
    EXPECT_EQ(Bar_Top(gNewsBar), kClientHeight - NEWS_BAR_HEIGHT);
    EXPECT_EQ(Bar_Top(gButtonBar), kClientHeight - NEWS_BAR_HEIGHT - BUTTON_BAR_HEIGHT);
    EXPECT_GT(Get_Bars_Height(), 0);
    // Each bar is at least its own height tall: no gap opens above the bar below it.
    const struct {
        HWND hBar;
        int nHeight;
    } kBars[] = {{gButtonBar, BUTTON_BAR_HEIGHT}, {gNewsBar, NEWS_BAR_HEIGHT}};
    for (const auto& bar : kBars) {
        RECT rcBar;
        GetWindowRect(bar.hBar, &rcBar);
        EXPECT_GE(rcBar.bottom - rcBar.top, bar.nHeight) << bar.nHeight;
    }

    gCurrentPage = STANDINGS_PAGE;
    Record_News_Page_Area();
    EXPECT_EQ(gBackBufferHeight, kClientHeight - 60);
    RECT rc;
    EXPECT_EQ(Layout_Page_Client_Rect(&rc), 1);
    EXPECT_EQ(rc.bottom, kClientHeight - 60);

    // The option turned off: the ticker stops, the button bar moves down and the pages get 24
    // more units.
    Bars_Set_Short_Lines();
    Bars_Restart_Ticker();
    ASSERT_NE(gTickerX, NEWS_TICKER_STOPPED_X);
    gShowNewsTicker = 0;
    Destroy_News_Bar();
    EXPECT_EQ(gTickerX, NEWS_TICKER_STOPPED_X);
    EXPECT_EQ(gNewsBar, nullptr);
    EXPECT_EQ(gNewsBarHeight, 0);
    EXPECT_EQ(Bar_Top(gButtonBar), kClientHeight - BUTTON_BAR_HEIGHT);
    Record_News_Page_Area();
    EXPECT_EQ(gBackBufferHeight, kClientHeight - 36);
    // A resize of the main window keeps the bar in its place.
    Resize_Bars();
    EXPECT_EQ(Bar_Top(gButtonBar), kClientHeight - BUTTON_BAR_HEIGHT);
    // A larger main window: the bar spans its new width and keeps to its new bottom.
    RECT rcGrown = {0, 0, kClientWidth + 120, kClientHeight + 50};
    AdjustWindowRectEx(&rcGrown, WS_OVERLAPPEDWINDOW, FALSE, 0);
    SetWindowPos(gMainWindow, NULL, 0, 0, rcGrown.right - rcGrown.left,
                 rcGrown.bottom - rcGrown.top, SWP_NOMOVE | SWP_NOZORDER);
    Resize_Bars();
    RECT rcBar;
    GetClientRect(gButtonBar, &rcBar);
    EXPECT_EQ(rcBar.right, kClientWidth + 120);
    EXPECT_EQ(Bar_Top(gButtonBar), kClientHeight + 50 - BUTTON_BAR_HEIGHT);

    EXPECT_EQ(Show_Bars(SW_HIDE), 1);
    EXPECT_EQ(Get_Bars_Height(), 0);
    Destroy_Button_Bar();
    EXPECT_EQ(gButtonBar, nullptr);
    EXPECT_EQ(Show_Bars(SW_SHOW), 0);
}

// A dialog opens over bars that follow the main window's size, though it grew without them.
TEST_F(BarsTickerTest, ADialogOpensOverBarsThatFollowTheMainWindow) {
    RECT rcGrown = {0, 0, kClientWidth + 120, kClientHeight + 50};
    AdjustWindowRectEx(&rcGrown, WS_OVERLAPPEDWINDOW, FALSE, 0);
    SetWindowPos(gMainWindow, NULL, 0, 0, rcGrown.right - rcGrown.left,
                 rcGrown.bottom - rcGrown.top, SWP_NOMOVE | SWP_NOZORDER);
    RECT rcButtonBar = {0, 0, 0, 0};
    Test_Script_Dialog(IDD_ABOUT, [&](HWND) { GetClientRect(gButtonBar, &rcButtonBar); });
    Open_Dialog(NULL, IDD_ABOUT);
    EXPECT_EQ(rcButtonBar.right, kClientWidth + 120);
}

TEST_F(BarsTickerTest, ALineScrollsBarPlusTextWidthStepsThenPauses) {
    RECT rc;
    GetClientRect(gNewsBar, &rc);
    auto Line_Width = [](int nLine) {
        HDC hdc = GetDC(gNewsBar);
        int nWidth = Get_Ticker_Text_Width(hdc, gTickerLines[nLine]);
        ReleaseDC(gNewsBar, hdc);
        return nWidth;
    };
    // The bar, as it is made, measures its first line too.
    ASSERT_GT(Line_Width(0), 0);
    EXPECT_EQ(gTickerPixelsLeft, rc.right + Line_Width(0));

    Bars_Set_Short_Lines();
    safe_strncpy(gTickerLines[0], "Welcome to Football Vanto!", NEWS_TICKER_LINE_SIZE);
    gSeasonNumber = 1;
    gCurrentWeek = 5;
    Bars_Restart_Ticker();
    const int nWidth = Line_Width(0);
    ASSERT_GT(nWidth, 0);
    const int nSteps = rc.right + nWidth;
    EXPECT_EQ(gTickerX, rc.right);
    EXPECT_EQ(gTickerPixelsLeft, nSteps);

    // The first step comes at once (the clock's shortest period); each repaint arms the next
    // 14 ms later. The checks sit 1 ms after a step.
    Test_Advance_Clock_And_Run(11);
    EXPECT_EQ(gTickerX, rc.right - 1);
    Test_Advance_Clock_And_Run(14 * 3);
    EXPECT_EQ(gTickerX, rc.right - 4);

    // All the steps but the last, then the last one arms the pause.
    Test_Advance_Clock_And_Run(14 * (DWORD)(nSteps - 5));
    EXPECT_EQ(gTickerPixelsLeft, 1);
    EXPECT_EQ(gTickerLine, 0);
    Test_Advance_Clock_And_Run(14);
    EXPECT_EQ(gTickerX, -1);
    EXPECT_EQ(gTickerPixelsLeft, -1);
    Test_Advance_Clock_And_Run(NEWS_TICKER_PAUSE_PERIOD - 2);
    EXPECT_EQ(gTickerLine, 0);
    Test_Advance_Clock_And_Run(2);
    EXPECT_EQ(gTickerLine, 1);
    EXPECT_EQ(gTickerX, rc.right);
}

TEST_F(BarsTickerTest, FirstSeasonWeekZeroShowsFourLinesLaterAllSix) {
    Bars_Set_Short_Lines();
    gSeasonNumber = 0;
    gCurrentWeek = 0;
    Bars_Restart_Ticker();
    const DWORD nRound = 8 * (14 * (kClientWidth + 20) + NEWS_TICKER_PAUSE_PERIOD);
    std::vector<int> anFirst = Bars_Lines_Over(nRound);
    ASSERT_GE(anFirst.size(), 6u);
    EXPECT_EQ(std::vector<int>(anFirst.begin(), anFirst.begin() + 6),
              (std::vector<int>{0, 1, 2, 3, 0, 1}));

    gCurrentWeek = 3;
    Bars_Restart_Ticker();
    std::vector<int> anLater = Bars_Lines_Over(nRound);
    ASSERT_GE(anLater.size(), 7u);
    EXPECT_EQ(std::vector<int>(anLater.begin(), anLater.begin() + 7),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

TEST_F(BarsTickerTest, StoppedTickerStaysStillAndEmptyLinesArmNothing) {
    Bars_Set_Short_Lines();
    Bars_Restart_Ticker();
    Test_Advance_Clock_And_Run(100);
    Stop_News_Ticker();
    EXPECT_EQ(gTickerX, NEWS_TICKER_STOPPED_X);
    EXPECT_EQ(gTickerLine, 0);
    EXPECT_EQ(gTickerPixelsLeft, 0);
    Test_Advance_Clock_And_Run(5000);
    EXPECT_EQ(gTickerX, NEWS_TICKER_STOPPED_X);

    // An empty line takes its first step, then no repaint arms another.
    gTickerLines[0][0] = 0;
    Bars_Restart_Ticker();
    Test_Advance_Clock_And_Run(1000);
    RECT rc;
    GetClientRect(gNewsBar, &rc);
    EXPECT_EQ(gTickerX, rc.right - 1);
}

TEST_F(BarsTickerTest, ScoreCellsCutTheBarInNinthsDuringASimulation) {
    struct CASE {
        int nCell;
        int nLeft, nRight;
        UINT uAlign;
    } const aCases[] = {
        {0, 10, 30, DT_RIGHT}, {1, 30, 50, DT_CENTER}, {2, 50, 70, DT_LEFT},
        {3, 70, 90, DT_RIGHT}, {8, 170, 190, DT_LEFT},
    };
    for (const CASE& c : aCases) {
        RECT rc;
        Get_Score_Cell_Rect(c.nCell, 180, 24, &rc);
        EXPECT_EQ(rc.left, c.nLeft) << c.nCell;
        EXPECT_EQ(rc.right, c.nRight) << c.nCell;
        EXPECT_EQ(rc.bottom, 24);
        EXPECT_EQ(Get_Score_Cell_Format(c.nCell), c.uAlign | DT_SINGLELINE | DT_VCENTER);
    }

    EXPECT_FALSE(Is_Score_Cells_Time());
    gSimulationRunning = 1;
    gCurrentWeek = 3;
    gRunTargetWeek = 5;
    EXPECT_TRUE(Is_Score_Cells_Time());
    gCurrentWeek = 5;
    EXPECT_FALSE(Is_Score_Cells_Time());
    GAME game = {};
    gLiveGame = &game;
    EXPECT_TRUE(Is_Score_Cells_Time());
    gLiveGame = NULL;

    // Before a game has finished the second cell reads "Simulating...".
    Clear_Score_Ticker();
    char szCell[64];
    Get_Score_Ticker_Line(1, szCell, sizeof szCell);
    EXPECT_STREQ(szCell, "Simulating...");
}

// The colours of a DC's pixels from (0, 0), row by row.
std::vector<uint32_t> Read_Dc_Pixels(HDC hdc, int nWidth, int nHeight) {
    HDC hCopy = CreateCompatibleDC(NULL);
    HBITMAP hBitmap = CreateCompatibleBitmap(hCopy, nWidth, nHeight);
    HGDIOBJ hOld = SelectObject(hCopy, hBitmap);
    BitBlt(hCopy, 0, 0, nWidth, nHeight, hdc, 0, 0, SRCCOPY);
    std::vector<uint32_t> pixels((size_t)nWidth * nHeight);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), nWidth, -nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(hCopy, hBitmap, 0, (UINT)nHeight, pixels.data(), &info, DIB_RGB_COLORS);
    SelectObject(hCopy, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hCopy);
    for (uint32_t& px : pixels)
        px &= 0xFFFFFF;
    return pixels;
}

// The bar's pixels as a whole paint drew them at every step before: black, the line at its
// place, the skin's frame over both.
std::vector<uint32_t> Paint_Whole_News_Bar(const char* szFrame, int nWidth, int nHeight) {
    HDC hdc = CreateCompatibleDC(NULL);
    HBITMAP hBitmap = CreateCompatibleBitmap(hdc, nWidth, nHeight);
    HGDIOBJ hOld = SelectObject(hdc, hBitmap);
    RECT rc = {0, 0, nWidth, nHeight};
    HBRUSH hBlack = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(hdc, &rc, hBlack);
    DeleteObject(hBlack);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(255, 255, 0));
    const char* szLine = gTickerLines[gTickerLine];
    TextOutA(hdc, gTickerX, 2, szLine, (int)strlen(szLine));
    Draw_Named_Image(hdc, szFrame, 0, 0, -1, -1);
    std::vector<uint32_t> pixels = Read_Dc_Pixels(hdc, nWidth, nHeight);
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
    return pixels;
}

// A skin whose news bar frame is 300 pixels wide, narrower than the bar: with its own alpha
// (32 bits a pixel) or opaque (24). Its left end is opaque either way. With alpha it is clear in
// places: widely below its top rows, and in a narrow gap across them; opaque, it is black there. A frame of alike columns
// repeats its column 40 to its right end, which with alpha is partly clear in its top rows over
// the text and clear below them.
void Write_News_Bar_Frame(const char* szSkin, int nBitsPerPixel, bool bAlike) {
    const int kWidth = 300, kHeight = NEWS_BAR_HEIGHT, nBytes = nBitsPerPixel / 8;
    std::vector<unsigned char> frame((size_t)kWidth * kHeight * nBytes);
    for (int i = 0; i < kWidth * kHeight; i++) {
        unsigned char* px = &frame[(size_t)i * nBytes];
        const int x = i % kWidth, y = i / kWidth;
        const bool bClear = bAlike
                                ? y >= 9 && x >= 40
                                : (y >= 9 && x >= 60 && x < 280) || (y < 9 && x >= 100 && x < 110);
        if (bClear)  // clear, or black where opaque
            continue;
        const int nPattern = bAlike && x >= 40 ? y * kWidth + 40 : i;  // the pixel it copies
        px[0] = (unsigned char)(nPattern * 5);
        px[1] = (unsigned char)(nPattern / 3);
        px[2] = 200;
        if (nBytes == 4)
            px[3] = (unsigned char)(x < 40 ? 255 : nPattern * 7);
    }
    std::string stFolder = std::string("skins/") + szSkin + "/news";
    ASSERT_EQ(system(("mkdir -p " + stFolder).c_str()), 0);
    ASSERT_EQ(Save_PNG_File(frame.data(), (stFolder + "/newsbar.png").c_str(), nBitsPerPixel,
                            kWidth, kHeight),
              1);
}

// The main window's client made the width given, at the fixture's height, and the bars with it.
void Resize_Bars_Client(int nWidth, int nHeight) {
    RECT rcWindow = {0, 0, nWidth, nHeight};
    AdjustWindowRectEx(&rcWindow, WS_OVERLAPPEDWINDOW, FALSE, 0);
    SetWindowPos(gMainWindow, NULL, 0, 0, rcWindow.right - rcWindow.left,
                 rcWindow.bottom - rcWindow.top, SWP_NOMOVE | SWP_NOZORDER);
    Resize_Bars();
}

// A ticker step repaints only the strip its line moves in, over a frame composed once (the
// frame's file may go), and the bar shows what a whole paint would at every step: along a line
// longer than the bar, started again from its middle, past its end and into the next line, and
// on a bar made wider or narrower than the frame. Frames of alike columns, the skins' kind, take
// the line kept under their column; others blend at each step.
TEST_F(BarsTickerTest, StepsRepaintTheirStripAndShowWhatAWholePaintDraws) {
    Init_Bitmap_Cache();
    Bars_Set_Short_Lines();
    const char* szLongLine =
        "Passing Yards Leaders:   J. Jones (CHI) 4321,    W. Winter (NYG) 4020,    "
        "A. Example (DAL) 3999.";
    safe_strncpy(gTickerLines[0], szLongLine, NEWS_TICKER_LINE_SIZE);
    gSeasonNumber = 1;
    gCurrentWeek = 5;
    RECT rc;
    GetClientRect(gNewsBar, &rc);
    // The bar reaches below the main window's client area, which shows its top rows.
    const int nShown = kClientHeight - Bar_Top(gNewsBar);
    struct FRAME {
        int nBitsPerPixel;
        bool bAlike;
        const char* szSkin;
    } const aFrames[] = {{32, false, "bars_alpha_frame"},
                         {24, false, "bars_opaque_frame"},
                         {32, true, "bars_alpha_alike_frame"},
                         {24, true, "bars_opaque_alike_frame"}};
    for (const FRAME& f : aFrames) {
        const char* szSkin = f.szSkin;
        SCOPED_TRACE(szSkin);
        Write_News_Bar_Frame(szSkin, f.nBitsPerPixel, f.bAlike);
        safe_strncpy(gSkinName, szSkin, sizeof gSkinName);
        std::string stFrame = std::string("skins\\") + szSkin + "\\news\\newsbar.png:L";
        Bars_Restart_Ticker();
        Test_Advance_Clock_And_Run(11);
        HDC hBar = GetDC(gNewsBar);
        ASSERT_EQ(Read_Dc_Pixels(hBar, rc.right, nShown),
                  Paint_Whole_News_Bar(stFrame.c_str(), rc.right, nShown));
        // The kept pictures let go while the line shows, as when the bars come down: the next
        // steps make them anew.
        Free_News_Bar_Picture();
        Test_Advance_Clock_And_Run(14 * 3);
        ASSERT_EQ(Read_Dc_Pixels(hBar, rc.right, nShown),
                  Paint_Whole_News_Bar(stFrame.c_str(), rc.right, nShown));
        ASSERT_EQ(system((std::string("rm -r skins/") + szSkin).c_str()), 0);

        // The frame's opaque left end shows; a mark painted over it stays while the line's steps
        // are far from it, and so does one just below the rows the line's pixels fall in.
        EXPECT_NE(Read_Dc_Pixels(hBar, 1, 1)[0], 0u);
        int nInkTop = 0, nInkBottom = 0;
        ASSERT_TRUE(Get_News_Bar_Line_Rows(gTickerLines[0], (int)strlen(gTickerLines[0]), &nInkTop,
                                           &nInkBottom));
        ASSERT_LT(nInkBottom, nShown);
        HBRUSH hRed = CreateSolidBrush(RGB(255, 0, 0));
        for (RECT rcMark : {RECT{0, 0, 4, 4}, RECT{0, nInkBottom, rc.right, nInkBottom + 1}})
            FillRect(hBar, &rcMark, hRed);
        DeleteObject(hRed);
        // Steps make and delete no drawing object: a delete searches every DC for the object.
        int nSearches = Test_Get_Object_Search_Count();
        Test_Advance_Clock_And_Run(14 * 10);
        EXPECT_EQ(Test_Get_Object_Search_Count(), nSearches);
        EXPECT_EQ(Read_Dc_Pixels(hBar, 1, 1)[0] & 0xFFFFFF, 0xFF0000u);
        std::vector<uint32_t> belowInk = Read_Dc_Pixels(hBar, rc.right, nInkBottom + 1);
        EXPECT_EQ(belowInk[(size_t)nInkBottom * rc.right + rc.right - 2], 0xFF0000u);
        InvalidateRect(gNewsBar, NULL, FALSE);

        int nLine = gTickerLine, nChecked = 0;
        bool bRestarted = false;
        while (gTickerLine == nLine || gTickerX > rc.right - 30) {
            Test_Advance_Clock_And_Run(gTickerX > 0 && gTickerX < rc.right - 30 ? 14 * 23 : 14);
            if (gTickerX < 0)
                continue;
            if (!bRestarted && gTickerX < rc.right / 2) {  // the line starts again from the middle
                Restart_News_Ticker_Line();
                bRestarted = true;
                continue;
            }
            SCOPED_TRACE(gTickerX);
            ASSERT_EQ(Read_Dc_Pixels(hBar, rc.right, nShown),
                      Paint_Whole_News_Bar(stFrame.c_str(), rc.right, nShown));
            nChecked++;
        }
        // The line's text changed in place, at its length, and started again: the bar shows the
        // new text, not the picture kept of the old.
        safe_strncpy(gTickerLines[gTickerLine], "y", NEWS_TICKER_LINE_SIZE);
        Restart_News_Ticker_Line();
        for (int nStep = 0; nStep < 4; nStep++) {
            Test_Advance_Clock_And_Run(14 * 5);
            ASSERT_EQ(Read_Dc_Pixels(hBar, rc.right, nShown),
                      Paint_Whole_News_Bar(stFrame.c_str(), rc.right, nShown));
        }
        ReleaseDC(gNewsBar, hBar);
        EXPECT_GT(nChecked, 40);

        // With the frame's file back, the bar made wider and then narrower than the frame: the
        // frame is composed for each size, and the long line crosses the bar as a whole paint
        // draws it.
        Write_News_Bar_Frame(szSkin, f.nBitsPerPixel, f.bAlike);
        for (int nWidth : {kClientWidth + 120, 180}) {
            SCOPED_TRACE(nWidth);
            Resize_Bars_Client(nWidth, kClientHeight);
            RECT rcResized;
            GetClientRect(gNewsBar, &rcResized);
            ASSERT_EQ(rcResized.right, nWidth);
            gTickerLine = 0;
            safe_strncpy(gTickerLines[0], szLongLine, NEWS_TICKER_LINE_SIZE);
            Restart_News_Ticker_Line();
            hBar = GetDC(gNewsBar);
            int nResizedChecks = 0;
            for (int nTurn = 0; nTurn < 200 && gTickerLine == 0; nTurn++) {
                Test_Advance_Clock_And_Run(14 * 29);
                if (gTickerPixelsLeft < 0)  // the pause after the line
                    continue;
                SCOPED_TRACE(gTickerX);
                ASSERT_EQ(Read_Dc_Pixels(hBar, nWidth, nShown),
                          Paint_Whole_News_Bar(stFrame.c_str(), nWidth, nShown));
                nResizedChecks++;
            }
            ReleaseDC(gNewsBar, hBar);
            EXPECT_GT(nResizedChecks, 20);
        }
        Resize_Bars_Client(kClientWidth, kClientHeight);
        ASSERT_EQ(system((std::string("rm -r skins/") + szSkin).c_str()), 0);
    }
}

// The drawing objects the bar's kept pictures hold, freed and counted.
int Free_And_Count_News_Bar_Pictures() {
    const int nBefore = Test_Count_Drawing_Objects();
    Free_News_Bar_Picture();
    return nBefore - Test_Count_Drawing_Objects();
}

// A frame of alike columns keeps the line a second picture (a bitmap and its DC), under the
// frame's column; another line makes both again, leaving none behind, and the bar gives both
// back. A frame without alike columns keeps none.
TEST_F(BarsTickerTest, OnlyAFrameOfAlikeColumnsKeepsTheLineUnderIt) {
    Init_Bitmap_Cache();
    int anHeld[2] = {0, 0};
    for (bool bAlike : {false, true}) {
        SCOPED_TRACE(bAlike);
        Bars_Set_Short_Lines();
        const char* szSkin = bAlike ? "bars_kept_alike_frame" : "bars_kept_frame";
        Write_News_Bar_Frame(szSkin, 32, bAlike);
        safe_strncpy(gSkinName, szSkin, sizeof gSkinName);
        Bars_Restart_Ticker();
        Test_Advance_Clock_And_Run(14 * 3);
        const int nObjects = Test_Count_Drawing_Objects();
        safe_strncpy(gTickerLines[0], "another line", NEWS_TICKER_LINE_SIZE);
        Restart_News_Ticker_Line();
        Test_Advance_Clock_And_Run(14 * 3);
        EXPECT_EQ(Test_Count_Drawing_Objects(), nObjects);
        anHeld[bAlike] = Free_And_Count_News_Bar_Pictures();
        ASSERT_EQ(system((std::string("rm -r skins/") + szSkin).c_str()), 0);
    }
    EXPECT_EQ(anHeld[1] - anHeld[0], 2);
}

// With the ticker stopped the bar is black under the frame, whatever line it showed; while a
// simulation runs, the score cells are drawn on the black.
TEST_F(BarsTickerTest, AStoppedTickerLeavesBlackUnderTheFrameOrTheScoreCells) {
    Init_Bitmap_Cache();
    Bars_Set_Short_Lines();
    safe_strncpy(gTickerLines[0], "A line that crosses the middle of the bar",
                 NEWS_TICKER_LINE_SIZE);
    Write_News_Bar_Frame("bars_stopped_frame", 32, true);
    safe_strncpy(gSkinName, "bars_stopped_frame", sizeof gSkinName);
    Bars_Restart_Ticker();
    Test_Advance_Clock_And_Run(14 * 250);
    Stop_News_Ticker();
    Repaint_Bars();
    RECT rc;
    GetClientRect(gNewsBar, &rc);
    const int nShown = kClientHeight - Bar_Top(gNewsBar);
    HDC hBar = GetDC(gNewsBar);
    std::vector<uint32_t> stopped = Read_Dc_Pixels(hBar, rc.right, nShown);
    safe_strncpy(gTickerLines[0], "a", NEWS_TICKER_LINE_SIZE);  // drawn out of sight at the stop
    EXPECT_EQ(stopped, Paint_Whole_News_Bar("skins\\bars_stopped_frame\\news\\newsbar.png:L",
                                            rc.right, nShown));

    gSimulationRunning = 1;
    gCurrentWeek = 3;
    gRunTargetWeek = 5;
    Clear_Score_Ticker();
    GAME game = {};
    game.anTeams[0] = game.anTeams[1] = -1;
    game.anScores[0] = 21;
    game.anScores[1] = 14;
    Update_Score_Ticker(&game, 0);
    Repaint_Bars();
    const std::vector<uint32_t> scores = Read_Dc_Pixels(hBar, rc.right, nShown);
    EXPECT_NE(scores, stopped);
    // The winner's cells in the winner's colour, the loser's white.
    EXPECT_NE(std::count(scores.begin(), scores.end(), 0xFFF945u), 0);
    EXPECT_NE(std::count(scores.begin(), scores.end(), 0xFFFFFFu), 0);
    gSimulationRunning = 0;
    ReleaseDC(gNewsBar, hBar);
    ASSERT_EQ(system("rm -r skins/bars_stopped_frame"), 0);
}

// The draft takes the bars down and the new season brings them back: each time the whole client
// is painted again, so no picture of the bars (or of a page once drawn over their place) stays
// below the page, and the team logo above the bars comes back with them.
TEST_F(BarsTickerTest, TheBarsGoingAndComingBackRepaintTheWholeClient) {
    gShowNewsTicker = 1;
    Create_Button_Bar();
    ASSERT_NE(gButtonBar, nullptr);
    RECT rcClient;
    GetClientRect(gMainWindow, &rcClient);
    for (unsigned uWhat : {HOST_BARS_DOWN, HOST_BARS_UP}) {
        SCOPED_TRACE(uWhat);
        ValidateRect(gMainWindow, NULL);
        gLastPaintedPage = gCurrentPage;
        Host_League_Changed(uWhat);
        EXPECT_EQ(gButtonBar != NULL, uWhat == HOST_BARS_UP);
        RECT rcUpdate;
        ASSERT_TRUE(GetUpdateRect(gMainWindow, &rcUpdate, FALSE));
        EXPECT_EQ(rcUpdate.top, rcClient.top);
        EXPECT_EQ(rcUpdate.bottom, rcClient.bottom);
        EXPECT_EQ(gLastPaintedPage, -1);
    }
}

}  // namespace

namespace {

class BarsTickerTextTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        Build_Fixture_League();
        gSeasonNumber = 1;
    }

    static std::string Bars_Leader_Row(int nTeam, int nSlot, int nValue, char cEnd) {
        char szName[64], szTeam[TEAM_STRING_SIZE], szRow[128];
        Get_Player_Abbreviated_Name(nTeam, nSlot, szName, sizeof szName);
        Get_Team_String(szTeam, sizeof szTeam, nTeam, 0);
        Format_String(szRow, sizeof szRow, "%s (%s) %d%c    ", szName, szTeam, nValue, cEnd);
        return szRow;
    }
};

// An advance stops the ticker while it plays and restarts it afterwards on the season it played;
// a resumed game's ticker runs on the season the file stands in.
TEST_F(BarsTickerTextTest, AnAdvanceRestartsTheTickerOnTheCurrentSeason) {
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
        gPostseasonWeeks[n] = 17 + n;
    gShowNewsTicker = 1;
    gCurrentWeek = 0;
    Create_Button_Bar();
    ASSERT_NE(gNewsBar, nullptr);
    EXPECT_EQ(gTickerSeasonKind, 1);
    gCurrentWeek = 3;
    Advance_Weeks(1);
    EXPECT_EQ(gCurrentWeek, 4);
    EXPECT_EQ(gTickerSeasonKind, 0);
    EXPECT_EQ(gTickerYear, Get_Season_Year());
    EXPECT_NE(gTickerX, NEWS_TICKER_STOPPED_X);

    Stop_News_Ticker();
    gCurrentWeek = 6;
    gTickerSeasonKind = 1;
    Refresh_Main_Window_After_Resume();
    EXPECT_EQ(gTickerSeasonKind, 0);
    EXPECT_NE(gTickerX, NEWS_TICKER_STOPPED_X);
}

// Week 0 describes the season before; the leaders are ranked best first, an equal value
// behind the earlier team, the last row ending with a full stop.
TEST_F(BarsTickerTextTest, LinesDescribeTheRightSeasonWithLeadersBestFirst) {
    const int kLastSeason = 1, kPassYards = 5;
    Set_Player_Stat(3, 0, kLastSeason, kPassYards, 4000);
    Set_Player_Stat(7, 0, kLastSeason, kPassYards, 4500);
    Set_Player_Stat(1, 0, kLastSeason, kPassYards, 4000);
    for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++) {
        Set_Team_Totals_Stat(nTeam, 0, kLastSeason, OFF_RUSHING_YARDS, 1500 + nTeam);
        Set_Team_Totals_Stat(nTeam, 4, kLastSeason, OFF_RUSHING_YARDS, 1500 + nTeam);
    }
    gCurrentWeek = 0;
    Build_News_Ticker_Text();
    const int nFirstYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    EXPECT_EQ(gTickerSeasonKind, 1);
    EXPECT_EQ(gTickerYear, nFirstYear);
    EXPECT_STREQ(gTickerLines[0], "Welcome to Football Vanto!");
    std::string stExpected = std::to_string(nFirstYear) +
                             " Passing Yards Leaders:   " + Bars_Leader_Row(7, 0, 4500, ',') +
                             Bars_Leader_Row(1, 0, 4000, ',') + Bars_Leader_Row(3, 0, 4000, '.');
    EXPECT_EQ(std::string(gTickerLines[1]), stExpected);
    EXPECT_EQ(std::string(gTickerLines[4])
                  .rfind("Top 10 NFL Offenses of " + std::to_string(nFirstYear) + ":   1. ", 0),
              0u);
    EXPECT_EQ(std::string(gTickerLines[5])
                  .rfind("Top 10 NFL Defenses of " + std::to_string(nFirstYear) + " :   1. ", 0),
              0u);
    // Ten team rows, each ending with its full stop and four blanks: the most yards first on
    // offence, the fewest allowed first on defence.
    int nRows = 0;
    for (const char* p = gTickerLines[4]; (p = strstr(p, "pass yards.    ")) != NULL; p++)
        nRows++;
    EXPECT_EQ(nRows, 10);
    char szLast[TEAM_STRING_SIZE], szFirst[TEAM_STRING_SIZE];
    Get_Team_String(szLast, sizeof szLast, Count_Active_Teams() - 1, 0);
    Get_Team_String(szFirst, sizeof szFirst, 0, 0);
    EXPECT_NE(strstr(gTickerLines[4], (std::string("1. ") + szLast + ": ").c_str()), nullptr);
    EXPECT_NE(strstr(gTickerLines[5], (std::string("1. ") + szFirst + ": ").c_str()), nullptr);

    gCurrentWeek = 5;
    Build_News_Ticker_Text();
    EXPECT_EQ(gTickerSeasonKind, 0);
    EXPECT_EQ(gTickerYear, nFirstYear + 1);
    EXPECT_EQ(std::string(gTickerLines[2]),
              std::to_string(nFirstYear + 1) + " Rushing Yards Leaders:   ");
}

}  // namespace
