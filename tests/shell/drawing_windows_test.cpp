/*
 * Tests the helper windows of the shell: where the progress window opens relative to the main
 * window, the callback that gives child windows a font, and registration of the report window
 * class. TearDown closes any progress window still open before the base teardown destroys the main
 * window.
 */
#include "drawing_test_fixture.h"

namespace {

class DrawingWindowsTest : public DrawingTest {
protected:
    void TearDown() override {
        Close_Shell_Progress_Window();
        DrawingTest::TearDown();
    }
};

// The progress window that long work opens sits centred on the main window; one larger than it
// sits at its corner. Its size is kept.
TEST_F(DrawingWindowsTest, TheProgressWindowOpensCentredOnTheMainWindow) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    struct {
        int nMainWidth, nMainHeight;
        bool bCentred;
    } aCases[] = {{1000, 700, true}, {200, 100, false}};
    for (const auto& c : aCases) {
        Make_Main_Window(c.nMainWidth, c.nMainHeight);
        // The main window is placed 100 by 50 inside the work area, so the expected positions are
        // offsets from that corner.
        MoveWindow(gMainWindow, work.left + 100, work.top + 50, c.nMainWidth, c.nMainHeight, FALSE);
        ASSERT_EQ(Open_Shell_Progress_Window("Saving Game", 3), 1);
        RECT rect;
        GetWindowRect(Get_Progress_Window(), &rect);
        int nWidth = rect.right - rect.left, nHeight = rect.bottom - rect.top;
        int nOffsetX = c.bCentred ? (c.nMainWidth - nWidth) / 2 : 0;
        int nOffsetY = c.bCentred ? (c.nMainHeight - nHeight) / 2 : 0;
        EXPECT_EQ(rect.left, work.left + 100 + nOffsetX) << c.nMainWidth;
        EXPECT_EQ(rect.top, work.top + 50 + nOffsetY) << c.nMainWidth;
        // Only the small main window is narrower than the progress window, which is why that one
        // opens at its corner.
        if (!c.bCentred) {
            EXPECT_GT(nWidth, c.nMainWidth);
        }
        Close_Shell_Progress_Window();
        DestroyWindow(gMainWindow);
        gMainWindow = NULL;
    }
}

TEST_F(DrawingWindowsTest, TheDialogFontReachesEveryChild) {
    Make_Main_Window(400, 300);
    HWND hChild = CreateWindowExA(0, "STATIC", "Label", WS_CHILD, 0, 0, 80, 20, gMainWindow, NULL,
                                  Get_App_Instance(), NULL);
    HFONT hFont = Take_App_Font(2);
    // The font handle travels as the enumeration's lParam, and each child is expected to answer
    // WM_GETFONT with it.
    EnumChildWindows(gMainWindow, Set_Child_Font_Proc, (LPARAM)hFont);
    EXPECT_EQ((HFONT)SendMessageA(hChild, WM_GETFONT, 0, 0), hFont);
    Release_App_Font(hFont);
}

TEST_F(DrawingWindowsTest, TheReportWindowClassIsRegistered) {
    // Unregistering first lets the first call register afresh and return 1. The second call
    // returns 0 because the class already exists.
    UnregisterClassA("ReportWindow", GetModuleHandleA(NULL));
    EXPECT_EQ(Register_Report_Window_Class(), 1);
    EXPECT_EQ(Register_Report_Window_Class(), 0);  // once only
    UnregisterClassA("ReportWindow", GetModuleHandleA(NULL));
}

}  // namespace
