/*
 * Exercises the main window's back buffer. Get_Main_Window_DC returns the buffer's DC and raises a
 * use count, and Release_Main_Window_DC lowers it and restores the DC's state. The tests cover
 * over-release, which is reported without clamping, and Destroy_Back_Buffer, which reports a
 * nonzero count, sets it back to 0 and resets gLastPaintedPage. They also cover the refusal of a
 * window too wide for a bitmap, and the measured page area, which loses the bars' height only on
 * news pages.
 */
#include "drawing_test_fixture.h"
#include "pages/pages.h"

#include <vector>

namespace {

class DrawingBackBufferTest : public DrawingTest {};

// Without Create_Back_Buffer there is no DC to give, and the count stays 0.
TEST_F(DrawingBackBufferTest, NoBufferGivesNoDC) {
    EXPECT_EQ(Get_Main_Window_DC(), nullptr);
    EXPECT_EQ(Get_Back_Buffer_Use_Count(), 0);
}

// Both takes return the same DC, and the count reaches 2; releasing in reverse order brings it
// back to 0 with no error logged.
TEST_F(DrawingBackBufferTest, TakesAndReleasesByCount) {
    ASSERT_NE(Make_Main_Window(1024, 700), nullptr);
    ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    HDC hFirst = Get_Main_Window_DC();
    HDC hSecond = Get_Main_Window_DC();
    ASSERT_NE(hFirst, nullptr);
    EXPECT_EQ(hFirst, hSecond);
    EXPECT_EQ(Get_Back_Buffer_Use_Count(), 2);
    Release_Main_Window_DC(hSecond);
    Release_Main_Window_DC(hFirst);
    EXPECT_EQ(Get_Back_Buffer_Use_Count(), 0);
    EXPECT_STREQ(gRecentErrors, "");
}

// Each take saves the DC's state and each release restores it.
TEST_F(DrawingBackBufferTest, ReleaseRestoresThePaintersState) {
    Make_Main_Window(1024, 700);
    Create_Back_Buffer(gMainWindow);
    HDC hDC = Get_Main_Window_DC();
    COLORREF before = GetTextColor(hDC);
    HDC hPainter = Get_Main_Window_DC();
    SetTextColor(hPainter, RGB(1, 2, 3));
    Release_Main_Window_DC(hPainter);
    EXPECT_EQ(GetTextColor(hDC), before);
    Release_Main_Window_DC(hDC);
}

// The second release drives the count to -1, which is reported but kept; destroying reports -1 and
// sets the count back to 0.
TEST_F(DrawingBackBufferTest, OverReleaseIsReportedAndTheCountStaysBelowZero) {
    Make_Main_Window(1024, 700);
    Create_Back_Buffer(gMainWindow);
    HDC hDC = Get_Main_Window_DC();
    Release_Main_Window_DC(hDC);
    Release_Main_Window_DC(hDC);
    EXPECT_TRUE(
        Error_Reported("Trying to release MainWindow DC too many times!\n\nCount is at: -1"));
    EXPECT_EQ(Get_Back_Buffer_Use_Count(), -1);
    Clear_Errors();
    Destroy_Back_Buffer();
    EXPECT_TRUE(Error_Reported("Destroying MainWindow but Count is -1!"));
    EXPECT_EQ(Get_Back_Buffer_Use_Count(), 0);
}

// A window wider than any bitmap gets no buffer, and the window DC taken for it is given back.
TEST_F(DrawingBackBufferTest, AWindowTooWideForABitmapGetsNoBufferAndKeepsNoDC) {
    // An unchanged count of drawing objects shows that the refused creation freed everything it
    // had made.
    ASSERT_NE(Make_Main_Window(40000, 100), nullptr);
    int nObjects = Test_Count_Drawing_Objects();
    EXPECT_EQ(Create_Back_Buffer(gMainWindow), 0);
    EXPECT_FALSE(Has_Back_Buffer());
    EXPECT_EQ(Test_Count_Drawing_Objects(), nObjects);
}

// One take never released leaves the count at 1. Destroying reports it and sets gLastPaintedPage
// to -1, so the next paint does not match the last page.
TEST_F(DrawingBackBufferTest, DestroyingForcesTheNextPaint) {
    Make_Main_Window(1024, 700);
    Create_Back_Buffer(gMainWindow);
    HDC hDC = Get_Main_Window_DC();  // a painter that never gives it back
    (void)hDC;
    gLastPaintedPage = 40030;
    Destroy_Back_Buffer();
    EXPECT_TRUE(Error_Reported("Destroying MainWindow but Count is 1!"));
    EXPECT_EQ(gLastPaintedPage, -1);
    EXPECT_FALSE(Has_Back_Buffer());
    EXPECT_EQ(Get_Main_Window_DC(), nullptr);
}

// The bars come off the height only while a news page is shown.
TEST_F(DrawingBackBufferTest, SizeLessTheBarsOfANewsPage) {
    Make_Main_Window(1100, 800);
    struct {
        int nPage, bNewsBar, nHeight;
    } aCases[] = {{0, 1, 800}, {40030, 0, 764}, {40030, 1, 740}, {40086, 1, 740}};
    for (const auto& c : aCases) {
        gCurrentPage = c.nPage;
        gShowNewsTicker = c.bNewsBar;
        // Create_Back_Buffer is called again without a destroy, and each call measures the page
        // area again.
        ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
        RECT rect;
        Get_Back_Buffer_Rect(&rect);
        EXPECT_EQ(rect.right, 1100) << c.nPage;
        EXPECT_EQ(rect.bottom, c.nHeight) << c.nPage << " " << c.bNewsBar;
    }
    EXPECT_STREQ(gRecentErrors, "");
}

// An update measures the page area again, for the window's new size and the page now shown.
TEST_F(DrawingBackBufferTest, AnUpdateMeasuresThePageAreaAgain) {
    Make_Main_Window(1100, 800);
    ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    Resize_Main_Window(900, 700);
    gCurrentPage = 40030;
    gShowNewsTicker = 1;
    Update_Back_Buffer_Size();
    RECT rect;
    Get_Back_Buffer_Rect(&rect);
    // After the resize, the page area is 700 - 60 = 640 rows high.
    EXPECT_EQ(std::vector<LONG>({rect.left, rect.top, rect.right, rect.bottom}),
              std::vector<LONG>({0, 0, 900, 640}));
    EXPECT_EQ(Get_Back_Buffer_Width(), 900);
    EXPECT_EQ(Get_Back_Buffer_Height(), 640);
    EXPECT_STREQ(gRecentErrors, "");
}

// Asking before any buffer exists logs an error but still measures from the window: 800 - 36 = 764
// for page 40032.
TEST_F(DrawingBackBufferTest, RectBeforeTheBufferIsReportedAndMeasured) {
    Make_Main_Window(1100, 800);
    gCurrentPage = 40032;
    RECT rect;
    Get_Back_Buffer_Rect(&rect);
    EXPECT_TRUE(Error_Reported("Trying to get MainWindow dimensions before MainWindow creation!"));
    EXPECT_EQ(rect.right, 1100);
    EXPECT_EQ(rect.bottom, 764);
}

}  // namespace
