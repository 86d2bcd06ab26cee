// STATIC controls: text alignment and wrapping, the parent's colours, rectangles and etched
// lines, bitmaps, owner drawing and the click notifications of SS_NOTIFY.
#include "platform/control_fixture.h"

namespace {

using namespace control_fixture;

class ControlStaticTest : public ControlTest {
protected:
    // The button-face colour in snapshot pixel form, the background these tests treat as no ink.
    const uint32_t kFace = Pixel_Of(GetSysColor(COLOR_BTNFACE));
    // Larger than any control here, so Ink scans the whole snapshot.
    const RECT kAll = {0, 0, 1000, 1000};
};

TEST_F(ControlStaticTest, TextIsAlignedByStyle) {
    struct CASE {
        DWORD dwStyle;
        int nMinLeft, nMaxLeft;    // where the ink may start
        int nMinRight, nMaxRight;  // and end
    };
    // For a 200-pixel control: left styles start within 3 pixels, centred ink starts at 60..100
    // and ends at 100..140 around the middle at 100, and right-aligned ink ends at 196..199.
    const CASE kCases[] = {
        {SS_LEFT, 0, 3, 0, 60},         {SS_LEFTNOWORDWRAP, 0, 3, 0, 60}, {SS_SIMPLE, 0, 3, 0, 60},
        {SS_CENTER, 60, 100, 100, 140}, {SS_RIGHT, 140, 199, 196, 199},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.dwStyle);
        HWND h = Create("STATIC", "Mid", c.dwStyle, 10, 10, 200, 20);
        std::pair<int, int> ink = Snapshot(h).Ink(kFace, kAll, true);
        EXPECT_GE(ink.first, c.nMinLeft);
        EXPECT_LE(ink.first, c.nMaxLeft);
        EXPECT_GE(ink.second, c.nMinRight);
        EXPECT_LE(ink.second, c.nMaxRight);
        DestroyWindow(h);
    }
}

TEST_F(ControlStaticTest, LongTextWrapsUnlessNoWordWrap) {
    const char* szText = "one two three four five six seven";
    HWND hWrap = Create("STATIC", szText, SS_LEFT, 10, 10, 60, 80);
    HWND hNoWrap = Create("STATIC", szText, SS_LEFTNOWORDWRAP, 100, 10, 60, 80);
    std::pair<int, int> rowsWrap = Snapshot(hWrap).Ink(kFace, kAll, false);
    std::pair<int, int> rowsNoWrap = Snapshot(hNoWrap).Ink(kFace, kAll, false);
    // Unwrapped, the text stays one line under 16 pixels; wrapped in 60 pixels it reaches past 30,
    // i.e. several lines.
    EXPECT_LT(rowsNoWrap.second, 16);
    EXPECT_GT(rowsWrap.second, 30);
}

TEST_F(ControlStaticTest, ParentBrushAndTextColourAreUsed) {
    // The parent hands these back when the static asks for its colours, as the WM_CTLCOLORSTATIC
    // check below shows.
    Parent().hColorBrush = CreateSolidBrush(RGB(255, 0, 0));
    Parent().crText = RGB(0, 0, 255);
    Parent().nBkMode = TRANSPARENT;
    HWND h = Create("STATIC", "WWW", SS_LEFT, 10, 10, 100, 20);
    PIXELS px = Snapshot(h);
    // The bottom-right corner lies beyond "WWW", so it shows the brush; the face colour must
    // appear nowhere.
    EXPECT_EQ(px.At(99, 19), 0xFF0000u);
    EXPECT_TRUE(px.Has(0x0000FFu));
    EXPECT_FALSE(px.Has(kFace));
    std::vector<PARENT_MESSAGE> a = Received(WM_CTLCOLORSTATIC);
    ASSERT_FALSE(a.empty());
    // The request names the control in lParam and passes a device context in wParam.
    EXPECT_EQ(a.back().lParam, reinterpret_cast<LPARAM>(h));
    EXPECT_NE(a.back().wParam, 0u);
    // A picture static without its picture shows the parent's brush too.
    for (DWORD dwStyle : {SS_BITMAP, SS_ICON})
        EXPECT_EQ(Snapshot(Create("STATIC", "", dwStyle, 10, 40, 20, 20)).At(10, 10), 0xFF0000u)
            << dwStyle;
}

TEST_F(ControlStaticTest, RectanglesFramesAndEtchedLines) {
    struct CASE {
        DWORD dwStyle;
        int x, y;
        int nColor;
    };
    // Filled rectangles are checked inside at (10, 5) and frames on their left edge at x = 0; an
    // etched horizontal line is shadow on row 0 and highlight on row 1.
    const CASE kCases[] = {
        {SS_BLACKRECT, 10, 5, COLOR_WINDOWFRAME}, {SS_GRAYRECT, 10, 5, COLOR_BTNSHADOW},
        {SS_WHITERECT, 10, 5, COLOR_WINDOW},      {SS_BLACKFRAME, 0, 5, COLOR_WINDOWFRAME},
        {SS_ETCHEDHORZ, 10, 0, COLOR_BTNSHADOW},  {SS_ETCHEDHORZ, 10, 1, COLOR_BTNHIGHLIGHT},
        {SS_ETCHEDFRAME, 0, 5, COLOR_BTNSHADOW},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.dwStyle);
        HWND h = Create("STATIC", "", c.dwStyle, 10, 10, 40, 12);
        EXPECT_EQ(Snapshot(h).At(c.x, c.y), Pixel_Of(GetSysColor(c.nColor)));
        DestroyWindow(h);
    }
}

TEST_F(ControlStaticTest, BitmapIsSetReadBackAndDrawn) {
    HWND h = Create("STATIC", "", SS_BITMAP, 10, 10, 20, 20);
    const uint32_t aRed[16] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                               0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                               0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    HBITMAP hBitmap = CreateBitmap(4, 4, 1, 32, aRed);
    ASSERT_NE(hBitmap, nullptr);
    // With no earlier image, STM_SETIMAGE returns 0; asking for an icon returns 0 while a bitmap
    // is set.
    EXPECT_EQ(SendMessageA(h, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)), 0);
    EXPECT_EQ(SendMessageA(h, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(hBitmap));
    EXPECT_EQ(SendMessageA(h, STM_GETIMAGE, IMAGE_ICON, 0), 0);
    PIXELS px = Snapshot(h);
    // The 4x4 bitmap is drawn at its own size in the top-left corner, so (10, 10) is still face.
    EXPECT_EQ(px.At(2, 2), 0xFF0000u);
    EXPECT_EQ(px.At(10, 10), kFace);
    // Painting again leaves no drawing object behind.
    int nObjects = Test_Count_Drawing_Objects();
    InvalidateRect(h, nullptr, TRUE);
    EXPECT_EQ(Snapshot(h).At(2, 2), 0xFF0000u);
    EXPECT_EQ(Test_Count_Drawing_Objects(), nObjects);
    // Given as an image of another kind, it is not drawn.
    EXPECT_EQ(SendMessageA(h, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hBitmap)), 0);
    EXPECT_EQ(Snapshot(h).At(2, 2), kFace);
    DestroyWindow(h);
    DeleteObject(hBitmap);
}

TEST_F(ControlStaticTest, OwnerDrawnStaticAsksTheParent) {
    HWND h = Create("STATIC", "", SS_OWNERDRAW, 10, 10, 30, 10, 12);
    // Green appears only if the parent painted during WM_DRAWITEM, whose record must name the
    // static type, ID 12 and the control.
    EXPECT_EQ(Snapshot(h).At(15, 5), 0x00FF00u);
    std::vector<PARENT_MESSAGE> a = Received(WM_DRAWITEM);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back().drawItem.CtlType, static_cast<UINT>(ODT_STATIC));
    EXPECT_EQ(a.back().drawItem.CtlID, 12u);
    EXPECT_EQ(a.back().drawItem.hwndItem, h);
}

TEST_F(ControlStaticTest, ClicksNotifyOnlyWithSsNotify) {
    HWND hQuiet = Create("STATIC", "quiet", SS_LEFT, 10, 10, 60, 20, 21);
    HWND hNotify = Create("STATIC", "loud", SS_LEFT | SS_NOTIFY, 10, 40, 60, 20, 22);
    Click(hQuiet, 5, 5);
    Click(hNotify, 5, 5);
    // A double click followed by a release gives STN_DBLCLK without a second STN_CLICKED, so the
    // count stays at 1.
    Test_Send_Mouse(hNotify, WM_LBUTTONDBLCLK, 5, 5, MK_LBUTTON);
    Test_Send_Mouse(hNotify, WM_LBUTTONUP, 5, 5, 0);
    // The control without SS_NOTIFY (ID 21) sends no click notification.
    EXPECT_EQ(Commands(21, STN_CLICKED), 0);
    EXPECT_EQ(Commands(22, STN_CLICKED), 1);
    EXPECT_EQ(Commands(22, STN_DBLCLK), 1);
}

TEST_F(ControlStaticTest, PrefixUnderlinesUnlessNoPrefix) {
    HWND hPrefix = Create("STATIC", "&Ab", SS_LEFT, 10, 10, 60, 20);
    HWND hNoPrefix = Create("STATIC", "&Ab", SS_LEFT | SS_NOPREFIX, 10, 40, 60, 20);
    // The '&' is hidden and only underlines the next letter; with SS_NOPREFIX it is drawn as a
    // character.
    std::pair<int, int> prefix = Snapshot(hPrefix).Ink(kFace, kAll, true);
    std::pair<int, int> noPrefix = Snapshot(hNoPrefix).Ink(kFace, kAll, true);
    // Shown, the '&' widens the text.
    EXPECT_GT(noPrefix.second - noPrefix.first, prefix.second - prefix.first);
}

}  // namespace
