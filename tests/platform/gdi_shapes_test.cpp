// Shapes at their edges: which pixels rectangles, ellipses, polygons and lines touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi_test_canvas.h"
#include "platform/test_api.h"

namespace {

typedef std::vector<std::string> PICTURE;

TEST(GdiShapesTest, RectangleWithoutPenFillsOnePixelLess) {
    struct CASE {
        RECT rc;
        PICTURE expected;
    };
    // Box (0,0,9,9) fills columns and rows 0 to 7, one short of the 0 to 8 that an exclusive right
    // and bottom edge would give. (-1,-1,10,10) fills 0 to 8 once the canvas clips its left and
    // top. A zero-width box draws nothing.
    const CASE aCases[] = {
        {{0, 0, 9, 9},
         {"########..", "########..", "########..", "########..", "########..", "########..",
          "########..", "########..", "..........", ".........."}},
        {{-1, -1, 10, 10},
         {"#########.", "#########.", "#########.", "#########.", "#########.", "#########.",
          "#########.", "#########.", "#########.", ".........."}},
        {{3, 3, 3, 6},
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."}},
    };
    for (const CASE& c : aCases) {
        GDI_CANVAS canvas(10, 10);
        // With the null pen there is no outline, so only the brush's part of the shape is left to
        // show.
        SelectObject(canvas.hdc, GetStockObject(NULL_PEN));
        SelectObject(canvas.hdc, GetStockObject(BLACK_BRUSH));
        Rectangle(canvas.hdc, c.rc.left, c.rc.top, c.rc.right, c.rc.bottom);
        EXPECT_EQ(canvas.Picture(), c.expected) << c.rc.left << "," << c.rc.top;
    }
}

// Without a pen an ellipse or a rounded rectangle fills one pixel less too: the brush reaches
// the last column and row but one of the box.
TEST(GdiShapesTest, RoundShapesWithoutPenFillOnePixelLess) {
    // Both lambdas capture nothing, so they convert to this plain function pointer.
    typedef BOOL (*DRAW)(HDC);
    const DRAW aDraws[] = {
        [](HDC h) { return Ellipse(h, 1, 1, 9, 8); },
        [](HDC h) { return RoundRect(h, 1, 1, 9, 8, 4, 4); },
    };
    for (DRAW pDraw : aDraws) {
        GDI_CANVAS canvas(10, 10);
        SelectObject(canvas.hdc, GetStockObject(NULL_PEN));
        SelectObject(canvas.hdc, GetStockObject(BLACK_BRUSH));
        EXPECT_TRUE(pDraw(canvas.hdc));
        const PICTURE picture = canvas.Picture();
        // Each bound starts past the opposite side, so the first '#' found sets all four. Box
        // (1,1,9,8) must give ink from 1 to 7 across and 1 to 6 down, each two short of the
        // exclusive right and bottom.
        int nLeft = 10, nTop = 10, nRight = -1, nBottom = -1;
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 10; x++)
                if (picture[y][x] == '#') {
                    nLeft = std::min(nLeft, x);
                    nTop = std::min(nTop, y);
                    nRight = std::max(nRight, x);
                    nBottom = std::max(nBottom, y);
                }
        EXPECT_EQ(std::vector<int>({nLeft, nTop, nRight, nBottom}), std::vector<int>({1, 1, 7, 6}));
    }
}

TEST(GdiShapesTest, OutlinedRectangleKeepsTheBrushInside) {
    GDI_CANVAS canvas(7, 6);
    // A one-pixel red pen and a blue brush: the pen takes the outer ring of (1,1)-(6,5), columns 1
    // to 5 and rows 1 to 4, and the brush takes only the inside.
    HPEN hPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH hBrush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(canvas.hdc, hPen);
    SelectObject(canvas.hdc, hBrush);
    Rectangle(canvas.hdc, 1, 1, 6, 5);
    EXPECT_EQ(canvas.Picture(),
              PICTURE({".......", ".rrrrr.", ".rbbbr.", ".rbbbr.", ".rrrrr.", "......."}));
    // With the hollow brush only the frame is drawn.
    SelectObject(canvas.hdc, GetStockObject(HOLLOW_BRUSH));
    SelectObject(canvas.hdc, GetStockObject(BLACK_PEN));
    // The black frame of (0,0,3,3) covers columns 0 to 2. The hollow brush leaves column 1 of row
    // 1 red from before, which gives "#r#rrr.".
    Rectangle(canvas.hdc, 0, 0, 3, 3);
    EXPECT_EQ(canvas.Picture()[1], "#r#rrr.");
    SelectObject(canvas.hdc, GetStockObject(BLACK_PEN));
    SelectObject(canvas.hdc, GetStockObject(WHITE_BRUSH));
    // Both created objects were replaced in the DC before this, which DeleteObject needs, as
    // SelectedObjectsCannotBeDeletedAndStockOnesSurvive shows.
    DeleteObject(hPen);
    DeleteObject(hBrush);
}

TEST(GdiShapesTest, FillFrameAndInvertTakeRightAndBottomAsExclusive) {
    // FillRect and FrameRect return int, so their lambdas cast to BOOL to share this type.
    typedef BOOL (*DRAW)(HDC, const RECT*);  // each reports that it drew
    struct CASE {
        const char* szWhat;
        DRAW pDraw;
        PICTURE expected;
    };
    const PICTURE kSolid = {"......", ".####.", ".####.", ".####.", "......"};
    // The focus rectangle dots every other pixel of its frame. Drawing it a second time puts back
    // what was there, as the "focus twice" case expects.
    const CASE aCases[] = {
        {"fill",
         [](HDC h, const RECT* p) {
             return (BOOL)FillRect(h, p, (HBRUSH)GetStockObject(BLACK_BRUSH));
         },
         kSolid},
        {"frame",
         [](HDC h, const RECT* p) {
             return (BOOL)FrameRect(h, p, (HBRUSH)GetStockObject(BLACK_BRUSH));
         },
         {"......", ".####.", ".#..#.", ".####.", "......"}},
        {"invert", [](HDC h, const RECT* p) { return InvertRect(h, p); }, kSolid},
        {"focus",
         [](HDC h, const RECT* p) { return DrawFocusRect(h, p); },
         {"......", ".#.#..", "....#.", ".#.#..", "......"}},
        {"focus twice",
         [](HDC h, const RECT* p) { return (BOOL)(DrawFocusRect(h, p) && DrawFocusRect(h, p)); },
         {"......", "......", "......", "......", "......"}},
        // Window classes give brushes as a system colour index plus one.
        {"system colour index",
         [](HDC h, const RECT* p) { return (BOOL)FillRect(h, p, (HBRUSH)(COLOR_WINDOWTEXT + 1)); },
         kSolid},
    };
    // Right and bottom are exclusive: columns 1 to 4 and rows 1 to 3, the block in kSolid.
    const RECT rc = {1, 1, 5, 4};
    for (const CASE& c : aCases) {
        GDI_CANVAS canvas(6, 5);
        EXPECT_TRUE(c.pDraw(canvas.hdc, &rc)) << c.szWhat;
        EXPECT_EQ(canvas.Picture(), c.expected) << c.szWhat;
    }
    // A rectangle without height or width has no frame to dot.
    for (const RECT& rcEmpty : {RECT{1, 2, 5, 2}, RECT{3, 1, 3, 4}}) {
        GDI_CANVAS canvas(6, 5);
        // An empty rectangle still reports success; it only paints nothing.
        EXPECT_TRUE(DrawFocusRect(canvas.hdc, &rcEmpty));
        EXPECT_EQ(canvas.Picture(), PICTURE(5, "......")) << rcEmpty.left << "," << rcEmpty.top;
    }
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
    LOGBRUSH log;
    // GetObject returns the byte count it wrote, so a match with sizeof means the whole LOGBRUSH
    // was filled in.
    ASSERT_EQ(GetObject(GetSysColorBrush(COLOR_BTNSHADOW), sizeof(log), &log),
              static_cast<int>(sizeof(log)));
    EXPECT_EQ(log.lbColor, GetSysColor(COLOR_BTNSHADOW));
}

TEST(GdiShapesTest, StockBrushesAndPensDrawInTheirGreys) {
    struct STOCK_CASE {
        int nObject;
        bool bPen;
        COLORREF cr;
    };
    const STOCK_CASE kCases[] = {
        {WHITE_BRUSH, false, RGB(255, 255, 255)}, {LTGRAY_BRUSH, false, RGB(192, 192, 192)},
        {GRAY_BRUSH, false, RGB(128, 128, 128)},  {DKGRAY_BRUSH, false, RGB(64, 64, 64)},
        {BLACK_BRUSH, false, RGB(0, 0, 0)},       {WHITE_PEN, true, RGB(255, 255, 255)},
        {BLACK_PEN, true, RGB(0, 0, 0)},
    };
    for (const STOCK_CASE& c : kCases) {
        // Red is none of the expected greys, so a pixel the brush or pen missed fails the check.
        GDI_CANVAS canvas(4, 4, RGB(255, 0, 0));
        if (c.bPen) {
            SelectObject(canvas.hdc, GetStockObject(c.nObject));
            // The line along row 1 stops short of x = 4, which is off the canvas anyway. The
            // checked pixel (2,1) lies well inside the line.
            MoveToEx(canvas.hdc, 0, 1, nullptr);
            LineTo(canvas.hdc, 4, 1);
        } else {
            RECT rc = {0, 0, 4, 4};
            FillRect(canvas.hdc, &rc, static_cast<HBRUSH>(GetStockObject(c.nObject)));
        }
        EXPECT_EQ(GetPixel(canvas.hdc, 2, 1), c.cr) << c.nObject;
    }
}

// With a pen the ellipse reaches one pixel further than a pen-less fill. For box (1,1,11,9) the
// outline touches columns 1 and 10 and rows 1 and 8, but never column 11 or row 9.
TEST(GdiShapesTest, EllipseTouchesEachSideOfItsBoxAndNoMore) {
    GDI_CANVAS canvas(12, 10);
    SelectObject(canvas.hdc, GetStockObject(BLACK_PEN));
    SelectObject(canvas.hdc, GetStockObject(WHITE_BRUSH));
    Ellipse(canvas.hdc, 1, 1, 11, 9);
    const PICTURE picture = canvas.Picture();
    auto column_has = [&](int x) {
        for (const std::string& row : picture)
            if (row[x] == '#')
                return true;
        return false;
    };
    EXPECT_EQ(picture[0], "............");
    EXPECT_EQ(picture[9], "............");
    EXPECT_NE(picture[1].find('#'), std::string::npos);
    EXPECT_NE(picture[8].find('#'), std::string::npos);
    EXPECT_FALSE(column_has(0));
    EXPECT_TRUE(column_has(1));
    EXPECT_TRUE(column_has(10));
    EXPECT_FALSE(column_has(11));
    // The corners of the box stay clear and the centre holds the brush, not the pen.
    EXPECT_EQ(picture[1][1], '.');
    EXPECT_EQ(picture[8][10], '.');
    // The white brush reads as '.', like the background. So a '.' at the centre means the pen drew
    // nothing there, while (1,4) on the left side holds the pen.
    EXPECT_EQ(picture[4][5], '.');
    EXPECT_EQ(picture[4][1], '#');
}

// A box round the origin: the visible quarter is still curved, its far corner clear.
TEST(GdiShapesTest, EllipseAroundTheOriginIsRound) {
    GDI_CANVAS canvas(12, 10);
    SelectObject(canvas.hdc, GetStockObject(BLACK_PEN));
    SelectObject(canvas.hdc, GetStockObject(WHITE_BRUSH));
    // Only the bottom-right quarter is on the canvas. Its curve reaches x = 9 on row 0 and y = 7
    // on column 0, one short of the right and bottom, while corner (9,7) stays outside.
    Ellipse(canvas.hdc, -10, -8, 10, 8);
    const PICTURE picture = canvas.Picture();
    EXPECT_EQ(picture[0][9], '#');
    EXPECT_EQ(picture[7][0], '#');
    EXPECT_EQ(picture[7][9], '.');
}

TEST(GdiShapesTest, StarIsHollowInTheMiddleOnlyWithAlternateFill) {
    // A five-pointed star drawn as one crossing polygon.
    const POINT aStar[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    struct CASE {
        int nMode;
        char cCentre;
    };
    // ALTERNATE fills only where a ray crosses an odd number of edges. The central pentagon is
    // crossed twice, so it stays empty; WINDING fills it as well.
    for (const CASE& c : {CASE{ALTERNATE, '.'}, CASE{WINDING, '#'}}) {
        GDI_CANVAS canvas(21, 21);
        SelectObject(canvas.hdc, GetStockObject(NULL_PEN));
        SelectObject(canvas.hdc, GetStockObject(BLACK_BRUSH));
        if (c.nMode == WINDING) {
            // The return value is the mode before the call, which confirms that a fresh DC uses
            // ALTERNATE.
            EXPECT_EQ(SetPolyFillMode(canvas.hdc, WINDING), ALTERNATE);
        }
        Polygon(canvas.hdc, aStar, 5);
        const PICTURE picture = canvas.Picture();
        EXPECT_EQ(picture[10][10], c.cCentre) << c.nMode;
        EXPECT_EQ(picture[3][10], '#') << c.nMode;   // the top point
        EXPECT_EQ(picture[7][1], '#') << c.nMode;    // the left point
        EXPECT_EQ(picture[17][14], '#') << c.nMode;  // the lower right point
        EXPECT_EQ(picture[2][3], '.') << c.nMode;    // outside
    }
}

TEST(GdiShapesTest, LineToLeavesOutItsLastPixel) {
    struct CASE {
        POINT from;
        POINT to;
        PICTURE expected;
    };
    // The steep line (0,0) to (1,4) steps right only at row 3. The shallow line (0,4) to (4,3)
    // draws (0,4), (1,4), (2,4) and (3,3), and leaves out the end point (4,3).
    const CASE aCases[] = {
        {{0, 1}, {4, 1}, {".....", "####.", ".....", ".....", "....."}},
        {{4, 3}, {0, 3}, {".....", ".....", ".....", ".####", "....."}},
        {{2, 0}, {2, 4}, {"..#..", "..#..", "..#..", "..#..", "....."}},
        {{0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        {{4, 0}, {0, 4}, {"....#", "...#.", "..#..", ".#...", "....."}},
        {{0, 0}, {1, 4}, {"#....", "#....", "#....", ".#...", "....."}},  // steep: x ends first
        {{0, 4}, {4, 3}, {".....", ".....", ".....", "...#.", "###.."}},  // shallow: y ends first
    };
    for (const CASE& c : aCases) {
        GDI_CANVAS canvas(5, 5);
        MoveToEx(canvas.hdc, c.from.x, c.from.y, nullptr);
        LineTo(canvas.hdc, c.to.x, c.to.y);
        EXPECT_EQ(canvas.Picture(), c.expected) << c.from.x << "," << c.from.y;
    }
}

TEST(GdiShapesTest, SaveAndRestoreNestAndCountBackFromTheLatest) {
    GDI_CANVAS canvas(4, 4);
    HDC hdc = canvas.hdc;
    SetTextColor(hdc, RGB(1, 1, 1));
    // SaveDC returns the depth of the new save, counting from 1.
    EXPECT_EQ(SaveDC(hdc), 1);
    SetTextColor(hdc, RGB(2, 2, 2));
    SetViewportOrgEx(hdc, 1, 1, nullptr);
    // The viewport is already at (1,1), so the logical clip (0,0)-(1,1) covers device pixel (1,1)
    // alone.
    IntersectClipRect(hdc, 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(hdc), 2);
    SetTextColor(hdc, RGB(3, 3, 3));
    EXPECT_EQ(SaveDC(hdc), 3);
    SetTextColor(hdc, RGB(4, 4, 4));

    // RestoreDC(-1) restores the latest save and removes it, so the next -1 reaches the save below
    // it.
    EXPECT_TRUE(RestoreDC(hdc, -1));  // back to level 3's state
    EXPECT_EQ(GetTextColor(hdc), RGB(3, 3, 3));
    // A positive level restores that save and removes it along with every save above it.
    EXPECT_TRUE(RestoreDC(hdc, 2));
    EXPECT_EQ(GetTextColor(hdc), RGB(2, 2, 2));
    // Level 2 kept the viewport and the clip: only device pixel (1,1) can be drawn.
    RECT rcAll = {-1, -1, 3, 3};
    // Logical (-1,-1)-(3,3) maps to device (0,0)-(4,4), the whole canvas, and the clip leaves just
    // one pixel of it.
    FillRect(hdc, &rcAll, (HBRUSH)GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(canvas.Picture(), PICTURE({"....", ".#..", "....", "...."}));
    // Level 2 was removed when it was restored, so only level 1 is left.
    EXPECT_FALSE(RestoreDC(hdc, 2));  // used up
    EXPECT_TRUE(RestoreDC(hdc, -1));
    EXPECT_EQ(GetTextColor(hdc), RGB(1, 1, 1));
    POINT pt;
    GetViewportOrgEx(hdc, &pt);
    EXPECT_EQ(pt.x, 0);
    // No saves are left on the stack.
    EXPECT_FALSE(RestoreDC(hdc, -1));
}

// A handle that is no device context (none, or a brush's) is refused by the calls that take one.
TEST(GdiShapesTest, CallsOnWhatIsNoDcFail) {
    HBRUSH hBrush = CreateSolidBrush(RGB(1, 2, 3));
    // The brush handle is a real object but not a DC, so these calls must refuse it on its type,
    // not only on null.
    for (HDC hdc : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(hBrush)}) {
        EXPECT_EQ(GetTextColor(hdc), CLR_INVALID);
        EXPECT_EQ(SetBkColor(hdc, RGB(4, 5, 6)), CLR_INVALID);
        EXPECT_EQ(SaveDC(hdc), 0);
        EXPECT_EQ(GetPixel(hdc, 0, 0), CLR_INVALID);
        EXPECT_FALSE(Rectangle(hdc, 0, 0, 2, 2));
        // DeleteDC refuses the brush too, so it survives and GetObject below can still read its
        // colour.
        EXPECT_FALSE(DeleteDC(hdc));
    }
    LOGBRUSH log;
    ASSERT_EQ(GetObject(hBrush, sizeof(log), &log), static_cast<int>(sizeof(log)));
    EXPECT_EQ(log.lbColor, RGB(1, 2, 3));
    DeleteObject(hBrush);
}

TEST(GdiShapesTest, SelectedObjectsCannotBeDeletedAndStockOnesSurvive) {
    Test_Reset_Platform();
    GDI_CANVAS canvas(2, 2);
    HPEN hPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ hOld = SelectObject(canvas.hdc, hPen);
    // A fresh DC holds the stock black pen, which SelectObject returns as the one it replaced.
    EXPECT_EQ(hOld, GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(canvas.hdc, OBJ_PEN), hPen);
    // The pen is still selected, so the delete fails and the pen stays usable.
    EXPECT_FALSE(DeleteObject(hPen));
    SelectObject(canvas.hdc, hOld);
    LOGPEN log;
    EXPECT_EQ(GetObject(hPen, sizeof(log), &log), static_cast<int>(sizeof(log)));
    EXPECT_EQ(log.lopnColor, RGB(255, 0, 0));
    EXPECT_TRUE(DeleteObject(hPen));
    // Once the pen is deleted its handle no longer has an object type.
    EXPECT_EQ(GetObjectType(hPen), 0u);
    // Deleting a stock object reports success, yet the next line finds the stock pen still a valid
    // pen.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), static_cast<DWORD>(OBJ_PEN));
}

}  // namespace
