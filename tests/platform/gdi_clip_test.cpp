// Regions and clipping: combining regions, and drawing only where the clip lets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi_test_canvas.h"

namespace {

// One string per row, as Picture gives it back.
typedef std::vector<std::string> PICTURE;

// The rectangle reaches well past every canvas here, even under a shifted viewport, so only the
// clip decides which pixels turn black.
void Fill_All_Black(HDC hdc) {
    RECT rc = {-10, -10, 100, 100};
    FillRect(hdc, &rc, (HBRUSH)GetStockObject(BLACK_BRUSH));
}

TEST(GdiClipTest, XorOfTwoRectanglesClipsToTheirSymmetricDifference) {
    GDI_CANVAS canvas(6, 6);
    HRGN hA = CreateRectRgn(0, 0, 4, 4);
    HRGN hB = CreateRectRgn(2, 2, 6, 6);
    HRGN hXor = CreateRectRgn(0, 0, 0, 0);
    // The squares overlap on (2,2)-(4,4); XOR keeps both squares minus that overlap, which is not
    // a rectangle, hence COMPLEXREGION.
    EXPECT_EQ(CombineRgn(hXor, hA, hB, RGN_XOR), COMPLEXREGION);
    EXPECT_EQ(SelectClipRgn(canvas.hdc, hXor), COMPLEXREGION);
    DeleteObject(hXor);  // the DC keeps its own copy
    Fill_All_Black(canvas.hdc);
    EXPECT_EQ(canvas.Picture(),
              PICTURE({"####..", "####..", "##..##", "##..##", "..####", "..####"}));
    RECT rcBox;
    // The clip box is the bounding rectangle of the XOR, 0 to 6 both ways.
    EXPECT_EQ(GetClipBox(canvas.hdc, &rcBox), COMPLEXREGION);
    EXPECT_EQ(rcBox.left, 0);
    EXPECT_EQ(rcBox.bottom, 6);
    DeleteObject(hA);
    DeleteObject(hB);
}

TEST(GdiClipTest, CombineModesGiveTheExpectedPoints) {
    struct CASE {
        int nMode;
        int nKind;
        bool bInAOnly;  // (1,1)
        bool bInBoth;   // (3,3)
        bool bInBOnly;  // (5,5)
    };
    // RGN_COPY takes hA alone and ignores hB, so it stays a simple region; RGN_DIFF leaves an
    // L-shaped part of hA, which is complex.
    const CASE aCases[] = {
        {RGN_AND, SIMPLEREGION, false, true, false}, {RGN_OR, COMPLEXREGION, true, true, true},
        {RGN_XOR, COMPLEXREGION, true, false, true}, {RGN_DIFF, COMPLEXREGION, true, false, false},
        {RGN_COPY, SIMPLEREGION, true, true, false},
    };
    HRGN hA = CreateRectRgn(0, 0, 4, 4);
    HRGN hB = CreateRectRgn(2, 2, 6, 6);
    for (const CASE& c : aCases) {
        HRGN h = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(h, hA, hB, c.nMode), c.nKind) << c.nMode;
        EXPECT_EQ(PtInRegion(h, 1, 1) != 0, c.bInAOnly) << c.nMode;
        EXPECT_EQ(PtInRegion(h, 3, 3) != 0, c.bInBoth) << c.nMode;
        EXPECT_EQ(PtInRegion(h, 5, 5) != 0, c.bInBOnly) << c.nMode;
        EXPECT_FALSE(PtInRegion(h, 6, 6)) << c.nMode;  // right and bottom are outside
        DeleteObject(h);
    }
    // Moving and resetting a region.
    EXPECT_EQ(OffsetRgn(hA, 10, 0), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(hA, 13, 0));
    EXPECT_FALSE(PtInRegion(hA, 3, 0));
    // Left equals right, so the rectangle has no area and the region becomes empty.
    SetRectRgn(hA, 5, 5, 5, 9);
    RECT rc;
    EXPECT_EQ(GetRgnBox(hA, &rc), NULLREGION);
    DeleteObject(hA);
    DeleteObject(hB);
}

TEST(GdiClipTest, PolygonRegionFillsPixelCentresInside) {
    GDI_CANVAS canvas(6, 5);
    // A pixel is filled when its centre lies inside the triangle. In row 0, at y = 0.5, the edge
    // sits at x = 6 * (1 - 0.5/5) = 5.4, so the centres 0.5 to 4.5 give five pixels; in row 4 only
    // x = 0.5 is left.
    const POINT aTriangle[] = {{0, 0}, {6, 0}, {0, 5}};
    HRGN h = CreatePolygonRgn(aTriangle, 3, ALTERNATE);
    FillRgn(canvas.hdc, h, (HBRUSH)GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(canvas.Picture(), PICTURE({"#####.", "####..", "###...", "##....", "#....."}));
    // The region is in logical coordinates: it moves with the viewport origin.
    GDI_CANVAS moved(6, 5);
    // An origin of (1,0) adds one to every device x.
    SetViewportOrgEx(moved.hdc, 1, 0, nullptr);
    FillRgn(moved.hdc, h, (HBRUSH)GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(moved.Picture(), PICTURE({".#####", ".####.", ".###..", ".##...", ".#...."}));
    DeleteObject(h);
}

TEST(GdiClipTest, ClipRectanglesFollowTheViewportOrigin) {
    GDI_CANVAS canvas(6, 4);
    SetViewportOrgEx(canvas.hdc, 1, 1, nullptr);
    // With the origin at (1,1), logical (0,0)-(4,2) becomes device (1,1)-(5,3); the excluded
    // logical (1,0)-(2,1) is device pixel (2,1), the gap in row 1.
    EXPECT_EQ(IntersectClipRect(canvas.hdc, 0, 0, 4, 2), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(canvas.hdc, 1, 0, 2, 1), COMPLEXREGION);
    RECT rcBox;
    GetClipBox(canvas.hdc, &rcBox);
    // The clip box comes back in logical coordinates, not shifted by the origin.
    EXPECT_EQ(rcBox.left, 0);
    EXPECT_EQ(rcBox.right, 4);
    Fill_All_Black(canvas.hdc);
    EXPECT_EQ(canvas.Picture(), PICTURE({"......", ".#.##.", ".####.", "......"}));
    // Removing the clip region lets the whole bitmap be drawn again.
    SelectClipRgn(canvas.hdc, nullptr);
    Fill_All_Black(canvas.hdc);
    EXPECT_EQ(canvas.Picture()[0], "######");
}

}  // namespace
