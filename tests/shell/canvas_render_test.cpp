/*
 * Renders PATH_CANVAS paths onto test targets and checks both the pixels and the stored vertices,
 * which render_paths leaves mapped into target pixel coordinates. The fixture resets platform
 * state and the recent errors before each test and resets the platform again afterwards.
 * Add_Square and Add_Filled_Square build closed squares, and Expect_Vertex reads one vertex back
 * after a render. A golden scene draws every kind of path and must match a stored PNG to within 1
 * per channel. The remaining tests cover fitting, flipping and rotating, gradients, shadows, fill
 * rules, placement in a rectangle, paths too long to draw, back buffer limits and a box with no
 * height.
 */
#include "canvas_test_support.h"

#include <stdlib.h>

#include <string>
#include <vector>

namespace {

using canvas_test::CANVAS_BACK_BUFFER_SIZE;
using canvas_test::Canvas_Clear_Errors;
using canvas_test::CANVAS_PNG;
using canvas_test::Canvas_Read_Png;
using canvas_test::Canvas_Recent_Error_Has;
using canvas_test::CANVAS_TARGET;

struct CanvasRenderTest : ::testing::Test {
    PATH_CANVAS canvas;
    // The tests run with a back buffer size of 1024 by 676 set through this helper.
    CANVAS_BACK_BUFFER_SIZE backBuffer{1024, 676};
    void SetUp() override {
        Test_Reset_Platform();
        Canvas_Clear_Errors();
        canvas.reset_canvas();
    }
    void TearDown() override {
        Test_Reset_Platform();
    }

    // A closed square in the current path, wound clockwise.
    void Add_Square(double x, double y, double fSize) {
        canvas.move_to(x, y);
        canvas.line_to(x + fSize, y);
        canvas.line_to(x + fSize, y + fSize);
        canvas.line_to(x, y + fSize);
        // close_polygon is called on the vertex store directly, ending the square without opening
        // a new record.
        canvas.vertices.close_polygon();
    }
    void Add_Filled_Square(double x, double y, double fSize, agg::rgba8 colour) {
        canvas.set_path_flags(PATH_FILL);
        canvas.set_fill_colour(colour);
        Add_Square(x, y, fSize);
        // Moving on to the next record makes the square a finished path of its own.
        canvas.next_path();
    }
    void Expect_Vertex(unsigned nIndex, double x, double y) {
        double vx, vy;
        canvas.vertices.vertex(nIndex, &vx, &vy);
        EXPECT_NEAR(vx, x, 1e-9);
        EXPECT_NEAR(vy, y, 1e-9);
    }
};

// A scene of every kind of path: fills, a gradient, strokes with caps, dots, a wave, a shadow.
void Canvas_Draw_Golden_Scene(PATH_CANVAS& canvas, HDC hdc) {
    canvas.set_bounds(0, 0, 40, 30);
    canvas.shadow = 3;
    canvas.scale = 1.0;

    canvas_test::Canvas_Set_Gradient(canvas, agg::rgba8(255, 240, 120, 255),
                                     agg::rgba8(40, 90, 200, 255), 10, 10, 3);
    canvas.add_circle(10, 10, 8);
    canvas.next_path();

    canvas.set_path_flags(PATH_FILL | PATH_STROKE);
    canvas.set_fill_colour(agg::rgba8(110, 130, 50, 255));
    canvas.set_stroke_colour(agg::rgba8(0, 50, 80, 255));
    canvas.set_stroke_width(0.5);
    canvas.move_to(24, 3);
    canvas.line_to(37, 5);
    canvas.line_to(30, 14);
    canvas.vertices.close_polygon();
    canvas.next_path();

    canvas.set_path_flags(PATH_STROKE);
    canvas.set_stroke_colour(agg::rgba8(255, 0, 0, 255));
    canvas.set_stroke_width(0.6);
    // Cap 0 is kept for the curve, and end_path copies it into the next record.
    canvas.set_line_cap(0);
    canvas.move_to(3, 22);
    canvas.vertices.curve4(10, 16, 16, 28, 22, 22);
    canvas.end_path();
    // The straight line goes straight into the vertex store under the record end_path opened; its
    // style is the red stroke's until set_stroke_colour turns it a translucent green, and dot_path
    // then turns it into dots.
    canvas.vertices.move_to(3, 26);
    canvas.vertices.line_to(22, 26);
    canvas.set_stroke_colour(agg::rgba8(0, 120, 0, 200));
    canvas.dot_path(1.0, 1.5);
    canvas.end_path();

    canvas.set_path_flags(PATH_STROKE);
    canvas.set_stroke_colour(agg::rgba8(69, 249, 255, 255));
    canvas.set_stroke_width(0.3);
    canvas.move_to(26, 18);
    canvas.line_to(38, 27);
    canvas.squiggle_path(0.75, 0.2, 0.25);
    // Drawing into 2..161 by 2..121 leaves a margin on the 164 by 124 target.
    canvas.render_paths(2, 2, 161, 121, 0.0, hdc);
}

TEST_F(CanvasRenderTest, SceneMatchesItsGoldenPicture) {
    CANVAS_TARGET target(164, 124, RGB(236, 230, 215));
    Canvas_Draw_Golden_Scene(canvas, target.surface.hdc);
    EXPECT_STREQ(Get_Recent_Errors(), "");
    ASSERT_EQ(Save_PNG_File(target.surface.pBits, "canvas_scene.png", 32, 164, 124), 1);

    const char* szSource = getenv("VANTO_SOURCE_DIR");
    ASSERT_NE(szSource, nullptr) << "VANTO_SOURCE_DIR is not set";
    const std::string stGolden = std::string(szSource) + "/tests/shell/golden/canvas_scene.png";
    CANVAS_PNG shot, golden;
    ASSERT_TRUE(Canvas_Read_Png("canvas_scene.png", &shot));
    ASSERT_TRUE(Canvas_Read_Png(stGolden, &golden)) << stGolden;
    ASSERT_EQ(shot.nWidth, golden.nWidth);
    ASSERT_EQ(shot.nHeight, golden.nHeight);
    size_t nDiffering = 0, nFirst = 0;
    // Each RGBA byte is compared; bytes that differ by more than 1 are counted and the first one
    // is kept, and dividing its index by 4 gives the pixel, whose x and y come from the width of
    // 164.
    for (size_t i = 0; i < shot.aRgba.size(); i++)
        if (abs(shot.aRgba[i] - golden.aRgba[i]) > 1 && nDiffering++ == 0)
            nFirst = i;
    EXPECT_EQ(nDiffering, 0u) << "first at (" << nFirst / 4 % 164 << ", " << nFirst / 4 / 164
                              << ")";
}

TEST_F(CanvasRenderTest, FitTheWidthScalesBothAxesAlike) {
    CANVAS_TARGET target(210, 210, RGB(255, 255, 255));
    canvas.set_path_flags(PATH_STROKE);
    canvas.move_to(0, 0);
    canvas.line_to(100, 50);
    // Fit mode 1 measures the box from the path, here 100 by 50, and scales both axes by 200 / 100
    // = 2, which takes (100, 50) to (200, 100).
    canvas.fit_mode = 1;
    canvas.render_paths(0, 0, 200, 200, 0.0, target.surface.hdc);
    EXPECT_EQ(canvas.bounds_right, 100);  // measured and cached
    EXPECT_EQ(canvas.bounds_bottom, 50);
    Expect_Vertex(1, 200, 100);
}

TEST_F(CanvasRenderTest, MappingStretchesFlipsAndRotates) {
    const struct {
        int nFit, nFlip;
        double fAngle;
        // Fit mode 0 stretches each axis on its own, the 20-wide box to 80 and the 4-high box to
        // 20; flipping sends the top to y 0; 90 degrees sends (80, 20) to (-20, 80).
        double x, y;  // where (10, 2) of the box (-10, -2)..(10, 2) lands in 81 x 21
    } kCases[] = {
        {0, 0, 0, 80, 20},
        {0, 1, 0, 80, 0},
        {2, 0, 0, 100, 20},  // 20 / 4 on both axes
        {0, 0, 90, -20, 80},
    };
    for (const auto& c : kCases) {
        // The trace number gives the case, for instance 200 for fit 2 and 90 for the rotation.
        SCOPED_TRACE(c.nFit * 100 + c.nFlip * 10 + (int)c.fAngle);
        CANVAS_TARGET target(90, 90, RGB(255, 255, 255));
        canvas.reset_canvas();
        canvas.set_bounds(-10, -2, 10, 2);
        canvas.fit_mode = c.nFit;
        canvas.flip_y = c.nFlip;
        canvas.move_to(10, 2);
        canvas.line_to(-10, -2);
        canvas.render_paths(0, 0, 80, 20, c.fAngle, target.surface.hdc);
        Expect_Vertex(0, c.x, c.y);
    }
}

TEST_F(CanvasRenderTest, GradientRingsReflectOutwardFromTheCentre) {
    CANVAS_TARGET target(64, 8, RGB(0, 0, 0));
    canvas.set_bounds(0, 0, 64, 8);
    canvas_test::Canvas_Set_Gradient(canvas, agg::rgba8(255, 0, 0, 255), agg::rgba8(0, 0, 255, 255),
                                     0, 4, 16);
    canvas.move_to(0, 0);
    canvas.line_to(64, 0);
    canvas.line_to(64, 8);
    canvas.line_to(0, 8);
    canvas.render_paths(0, 0, 65, 9, 0.0, target.surface.hdc);
    // Target pixels are in blue, green, red order, so byte 2 is red and byte 0 is blue.
    auto Red = [&](int x) { return target.Pixel(x, 4)[2]; };
    auto Blue = [&](int x) { return target.Pixel(x, 4)[0]; };
    // The rings have a radius of 16 from (0, 4): red at the centre, blue at 16, red again at 32,
    // blue at 48.
    EXPECT_GT(Red(0), 240);    // the centre colour
    EXPECT_GT(Blue(16), 240);  // one ring out: the fill colour
    EXPECT_GT(Red(32), 230);   // and back again
    EXPECT_GT(Blue(48), 240);
    EXPECT_NEAR(Red(8), Blue(8), 12);  // halfway
    EXPECT_NEAR(Red(24), Red(8), 12);  // the reflection is symmetric
}

TEST_F(CanvasRenderTest, ShadowFallsTwoThirdsOfItsSizeRightAndDown) {
    CANVAS_TARGET target(60, 60, RGB(255, 255, 255));
    canvas.set_bounds(0, 0, 60, 60);
    // A shadow of 6 is offset by 4 on each axis, two thirds of its size.
    canvas.shadow = 6;
    Add_Filled_Square(20, 20, 20, agg::rgba8(255, 255, 255, 255));
    canvas.render_paths(0, 0, 60, 60, 0.0, target.surface.hdc);
    // The square covers pixels 20..39; its blurred alpha, moved by 4, is centred on 33.5.
    EXPECT_EQ(target.Pixel(30, 30)[0], 255);
    for (int d : {15, 16}) {  // pixels either side of the square and its shadow
        SCOPED_TRACE(d);
        // The two pixels lie the same distance either side of 33.5, for instance 19 and 48 when d
        // is 15.
        const int nNear = 34 - d, nFar = 33 + d;
        EXPECT_LT(target.Pixel(nFar, 33)[0], 255);
        EXPECT_NEAR(target.Pixel(nNear, 33)[0], target.Pixel(nFar, 33)[0], 1);
        EXPECT_NEAR(target.Pixel(33, nNear)[0], target.Pixel(33, nFar)[0], 1);
    }
    EXPECT_EQ(target.Pixel(10, 10)[0], 255);
}

// One path of a square inside a square, both wound alike: the record's non-zero rule fills the
// inner square, the even-odd rule leaves it a hole.
TEST_F(CanvasRenderTest, TheEvenOddRuleLeavesTheInnerSquareAHole) {
    for (int nRule : {0, 1}) {
        SCOPED_TRACE(nRule);
        CANVAS_TARGET target(40, 40, RGB(255, 255, 255));
        canvas.reset_canvas();
        canvas.set_bounds(0, 0, 30, 30);
        canvas.set_path_flags(PATH_FILL);
        canvas.set_fill_colour(agg::rgba8(0, 0, 0, 255));
        // Rule 0 is non-zero and rule 1 is even-odd; it is set on the record before any vertex is
        // added.
        canvas.current_record()->filling_rule = nRule;
        Add_Square(0, 0, 30);
        Add_Square(10, 10, 10);
        canvas.render_paths(0, 0, 31, 31, 0.0, target.surface.hdc);
        EXPECT_EQ(target.Pixel(5, 5)[0], 0);  // between the squares
        EXPECT_EQ(target.Pixel(15, 15)[0], nRule == 1 ? 255 : 0);
        EXPECT_EQ(target.Pixel(35, 35)[0], 255);  // outside both
    }
}

// The rule is the fill's only: the stroke of a filled even-odd path whose lines cross still
// covers the crossing.
TEST_F(CanvasRenderTest, AStrokeAfterAnEvenOddFillCoversWhereItCrossesItself) {
    CANVAS_TARGET target(40, 40, RGB(255, 255, 255));
    canvas.set_bounds(0, 0, 30, 30);
    canvas.set_path_flags(PATH_FILL | PATH_STROKE);
    canvas.set_fill_colour(agg::rgba8(255, 255, 255, 255));
    canvas.set_stroke_colour(agg::rgba8(0, 0, 0, 255));
    canvas.set_stroke_width(4);
    canvas.current_record()->filling_rule = 1;
    canvas.move_to(0, 0);
    canvas.line_to(30, 30);
    canvas.move_to(0, 30);
    canvas.line_to(30, 0);
    canvas.render_paths(0, 0, 31, 31, 0.0, target.surface.hdc);
    EXPECT_EQ(target.Pixel(8, 8)[0], 0);    // one line
    EXPECT_EQ(target.Pixel(15, 15)[0], 0);  // where the two cross
}

// A rectangle's corners are both inside it: the same size drawn lower is the same picture moved.
TEST_F(CanvasRenderTest, ARectangleLowerDownDrawsTheSamePictureLowerDown) {
    std::vector<int> aColumns[2];
    for (int nTop : {0, 10}) {
        CANVAS_TARGET target(40, 60, RGB(255, 255, 255));
        canvas.reset_canvas();
        canvas.set_bounds(0, 0, 20, 20);
        Add_Filled_Square(0, 0, 20, agg::rgba8(0, 0, 0, 255));
        const RECT rect = {5, nTop, 25, nTop + 20};
        // render_paths_in_rect maps the 20 by 20 box into the rect, so only the top changes
        // between the two runs.
        canvas.render_paths_in_rect(target.surface.hdc, &rect);
        for (int y = nTop; y < 60; y++)
            aColumns[nTop / 10].push_back(target.Pixel(15, y)[0]);
    }
    // Each column starts at its own top; trimming the first to the length of the second lines the
    // two up row for row.
    aColumns[0].resize(aColumns[1].size());
    EXPECT_EQ(aColumns[0], aColumns[1]);
    EXPECT_EQ(aColumns[1][5], 0);     // inside the square
    EXPECT_EQ(aColumns[1][30], 255);  // well below it
}

TEST_F(CanvasRenderTest, InsanePathsAreSkippedAndTheOthersDrawn) {
    CANVAS_TARGET target(40, 40, RGB(255, 255, 255));
    canvas.set_bounds(0, 0, 1, 1);
    Add_Filled_Square(0, 0, 0.5, agg::rgba8(0, 0, 0, 255));
    canvas.set_path_flags(PATH_STROKE);
    canvas.set_stroke_width(0.1);
    canvas.move_to(0, 0);
    // One box unit becomes 31 pixels, so 5000 units give 155,000, and that path is refused while
    // the square is still drawn.
    canvas.line_to(5000, 0);  // 155,000 pixels once mapped
    canvas.render_paths(0, 0, 31, 31, 0.0, target.surface.hdc);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Path length is insane: 155000.000000"));
    EXPECT_EQ(target.Pixel(5, 5)[0], 0);     // the square
    EXPECT_EQ(target.Pixel(5, 0)[0], 0);     // inside the square still
    EXPECT_EQ(target.Pixel(25, 1)[0], 255);  // no stroke along the top
    // An insane first and only path is skipped and reported once.
    Canvas_Clear_Errors();
    canvas.reset_canvas();
    canvas.set_bounds(0, 0, 1, 1);
    canvas.set_path_flags(PATH_STROKE);
    canvas.set_stroke_width(0.1);
    canvas.move_to(0, 0);
    canvas.line_to(5000, 0);
    // A canvas whose only path is insane must report it once and draw nothing.
    canvas.render_paths(0, 0, 31, 31, 0.0, target.surface.hdc);
    const char* szFirst = strstr(Get_Recent_Errors(), "Path length is insane");
    ASSERT_NE(szFirst, nullptr);
    EXPECT_EQ(strstr(szFirst + 1, "Path length is insane"), nullptr);
}

TEST_F(CanvasRenderTest, NothingIsDrawnBeyondTheBackBufferOrWithoutADc) {
    CANVAS_TARGET target(40, 40, RGB(255, 255, 255));
    // With a back buffer 20 wide, a target reaching 22 draws nothing and one reaching 21 draws.
    gBackBufferWidth = 20;
    canvas.set_bounds(0, 0, 10, 10);
    Add_Filled_Square(0, 0, 10, agg::rgba8(0, 0, 0, 255));
    canvas.render_paths(0, 0, 22, 22, 0.0, target.surface.hdc);
    EXPECT_EQ(target.Pixel(5, 5)[0], 255);
    canvas.reset_canvas();
    canvas.set_bounds(0, 0, 10, 10);
    Add_Filled_Square(0, 0, 10, agg::rgba8(0, 0, 0, 255));
    canvas.render_paths(0, 0, 21, 21, 0.0, target.surface.hdc);
    EXPECT_EQ(target.Pixel(5, 5)[0], 0);

    HDC hOld = gMainWindowDC;
    gMainWindowDC = nullptr;
    // With no DC given and none for the main window, the call returns without drawing and without
    // an error.
    canvas.render_paths(0, 0, 21, 21, 0.0, nullptr);  // no DC, no back buffer: nothing
    gMainWindowDC = hOld;
    EXPECT_STREQ(Get_Recent_Errors(), "");
}

TEST_F(CanvasRenderTest, AFlatBoxStillMapsToFiniteCoordinates) {
    CANVAS_TARGET target(40, 40, RGB(255, 255, 255));
    canvas.set_path_flags(PATH_STROKE);
    canvas.set_stroke_colour(agg::rgba8(0, 0, 0, 255));
    canvas.set_stroke_width(2);
    canvas.move_to(0, 5);
    // The box has no height, yet the end point still maps to (31, 0), and the stroke shows along
    // the top row.
    canvas.line_to(10, 5);  // no height at all
    canvas.render_paths(0, 0, 31, 31, 0.0, target.surface.hdc);
    Expect_Vertex(1, 31, 0);
    EXPECT_LT(target.Pixel(15, 0)[0], 128);
}

}  // namespace
