/*
 * Exercises the path records of PATH_CANVAS: how slots are created, styled, grown and derived, and
 * how dotting and squiggling replace a stroked path with a new record. Every path keeps its
 * vertices in the one shared canvas.vertices store, and first_vertex gives where each path begins.
 * Before each test the fixture resets platform state and the recent errors, then the canvas.
 * Add_Stroked_Line builds the usual input, and Count_Commands reads one path's commands back from
 * the shared store. A second group checks the path text parser, the star and rectangle helpers,
 * the star icon and the seeded radial gradient.
 */
#include "canvas_test_support.h"
#include "common/value_digest.h"

#include <math.h>

#include <string>

namespace {

using canvas_test::Canvas_Clear_Errors;
using canvas_test::Canvas_Recent_Error_Has;

struct CanvasPathsTest : ::testing::Test {
    PATH_CANVAS canvas;
    // Resetting the platform and clearing errors before reset_canvas lets each
    // Canvas_Recent_Error_Has check see only messages raised by the current test.
    void SetUp() override {
        Test_Reset_Platform();
        Canvas_Clear_Errors();
        canvas.reset_canvas();
    }
    void TearDown() override {
        // Tracing tests turn on DTXT_AGG; clearing the flags here keeps one test's trace from
        // reaching the next test's debug output.
        gCommandLineFlags = 0;
    }

    // A stroked straight path from (0, 0) to (fLength, 0) as the current path.
    void Add_Stroked_Line(double fLength, double fWidth) {
        canvas.set_path_flags(PATH_STROKE);
        canvas.set_stroke_colour(agg::rgba8(255, 0, 0, 255));
        // The width is multiplied by canvas.scale at this call, so a test must set the scale
        // first: a scale of 2 and a width of 2 store 4.
        canvas.set_stroke_width(fWidth);
        canvas.move_to(0, 0);
        canvas.line_to(fLength, 0);
    }
    // The commands of path nPath, up to its stop.
    int Count_Commands(int nPath, unsigned uKind) {
        int nCount = 0;
        double x, y;
        // Path nPath starts at first_vertex[nPath] and ends at the stop command that next_path
        // appends; a path with no stop yet runs to the end of the store.
        for (unsigned i = canvas.first_vertex[nPath]; i < canvas.vertices.total_vertices(); i++) {
            unsigned uCommand = canvas.vertices.vertex(i, &x, &y);
            if (agg::is_stop(uCommand))
                break;
            // Masking with path_cmd_mask drops the flag bits, so only the kind of command is
            // compared.
            if ((uCommand & agg::path_cmd_mask) == uKind)
                nCount++;
        }
        return nCount;
    }
};

// After reset_canvas there is one record with the defaults and capacity for one growth step.
TEST_F(CanvasPathsTest, NewRecordsTakeTheDefaultsAndTheirOwnNumber) {
    EXPECT_EQ(canvas.path_count, 1);
    EXPECT_EQ(canvas.path_capacity, PATH_CAPACITY_STEP);
    const PATH_RECORD& record = canvas.records[0];
    EXPECT_EQ(record.line_cap, 2);
    EXPECT_EQ(record.line_join, 2);
    EXPECT_EQ(record.inner_join, 0);
    EXPECT_EQ(record.filling_rule, 0);
    EXPECT_EQ(record.comp_op, 3);
    EXPECT_EQ(record.flags, 0);
    EXPECT_EQ(record.stroke_width, 0.0);
    // An empty current path is reused; one with vertices gets a new slot numbered after it.
    EXPECT_EQ(canvas.next_path(), 0);
    canvas.move_to(1, 1);
    canvas.line_to(2, 2);
    EXPECT_EQ(canvas.next_path(), 1);
    EXPECT_EQ(canvas.records[1].path_id, 1);
    EXPECT_EQ(canvas.first_vertex[1], 3u);  // two vertices and the stop
}

// A non-zero scale multiplies the width (0.3 × 2.5 = 0.75); a scale of 0 leaves it as given.
TEST_F(CanvasPathsTest, SettersTakeTheScaleAndTheOverrideColour) {
    canvas.scale = 2.5;
    canvas.set_stroke_width(0.3);
    EXPECT_DOUBLE_EQ(canvas.records[0].stroke_width, 0.75);
    canvas.scale = 0;
    canvas.set_stroke_width(0.3);
    EXPECT_DOUBLE_EQ(canvas.records[0].stroke_width, 0.3);

    canvas.set_fill_colour(agg::rgba8(1, 2, 3, 255));
    EXPECT_EQ(canvas.records[0].fill_colour.b, 3);
    // The override word's low byte becomes red (0xaa), the next green (0xa6), the next blue
    // (0x2e), and the top byte alpha; while it is in force it replaces the colour passed to both
    // setters.
    canvas.override_colour = 0xff2ea6aa;
    canvas.set_stroke_colour(agg::rgba8(255, 0, 0, 255));
    canvas.set_fill_colour(agg::rgba8(0, 255, 0, 255));
    for (agg::rgba8 c : {canvas.records[0].stroke_colour, canvas.records[0].fill_colour}) {
        EXPECT_EQ(c.r, 0xaa);
        EXPECT_EQ(c.g, 0xa6);
        EXPECT_EQ(c.b, 0x2e);
        EXPECT_EQ(c.a, 0xff);
    }
    canvas.override_colour = 0x00ffffff;  // no alpha: not in force
    canvas.set_stroke_colour(agg::rgba8(255, 0, 0, 255));
    EXPECT_EQ(canvas.records[0].stroke_colour.r, 255);
    EXPECT_EQ(canvas.records[0].stroke_colour.g, 0);
}

// end_path opens the next record with the style of the previous drawn one, including the already
// scaled width (2 × 2 = 4) and the line cap changed after the setters.
TEST_F(CanvasPathsTest, EndPathRepeatsThePreviousDrawnStyle) {
    canvas.scale = 2;
    Add_Stroked_Line(5, 2);
    canvas.records[0].line_cap = 0;
    const int nNext = canvas.end_path();
    ASSERT_EQ(nNext, 1);
    const PATH_RECORD& record = canvas.records[1];
    EXPECT_EQ(record.stroke_colour.r, 255);
    EXPECT_DOUBLE_EQ(record.stroke_width, 4.0);
    EXPECT_EQ(record.flags, PATH_STROKE);
    EXPECT_EQ(record.line_cap, 0);
    EXPECT_EQ(record.path_id, 1);  // keeps its own number
    // -2 reaches the path before the previous one.
    canvas.set_stroke_colour(agg::rgba8(0, 0, 255, 255));
    canvas.move_to(0, 0);
    canvas.line_to(1, 0);
    // With -2 the style comes from record 0, so the new record is red and not the blue of record
    // 1.
    canvas.start_new_path(-2);
    EXPECT_EQ(canvas.records[2].stroke_colour.r, 255);
}

// Forty paths push the record count past the first capacity of 32; the test expects the arrays to
// grow to 64.
TEST_F(CanvasPathsTest, ArraysGrowByStepsAndKeepTheirRecords) {
    gCommandLineFlags = DTXT_AGG;
    Test_Clear_Debug_Output();
    for (int i = 0; i < 40; i++) {
        canvas.set_path_flags(PATH_STROKE);
        // The unused field is written only as a marker, to prove each record survives the
        // reallocation.
        canvas.records[canvas.path_count - 1].unused = 100 + i;
        canvas.move_to(i, 0);
        canvas.line_to(i, 1);
        canvas.next_path();
    }
    EXPECT_EQ(canvas.path_count, 41);
    EXPECT_EQ(canvas.path_capacity, 64);
    for (int i = 0; i < 40; i++) {
        EXPECT_EQ(canvas.records[i].unused, 100 + i);
        // Each path holds two vertices and a stop, so path i starts at vertex 3 × i.
        EXPECT_EQ(canvas.first_vertex[i], (unsigned)i * 3);
    }
    EXPECT_EQ(canvas.records[40].comp_op, 3);  // a grown slot has the defaults
    const std::string& stDebug = Test_Get_Debug_Output();
    EXPECT_NE(stDebug.find("Increasing paths from 32 to 64"), std::string::npos);
    // The trace names the index of the current record at the moment it is opened, here 40.
    EXPECT_NE(stDebug.find("start_new_path(0) THIS=40"), std::string::npos);
    gCommandLineFlags = 0;
    Test_Clear_Debug_Output();
    canvas.next_path();
    EXPECT_EQ(Test_Get_Debug_Output(), "");  // traces only under DTXT_AGG
}

// add_extra_circle writes into extra_vertices under extra_record; the next start turns that into
// its own record after the current path, with PATH_DERIVED added, so there are three records: the
// line, the circle and the new empty one.
TEST_F(CanvasPathsTest, AnExtraPathBecomesADerivedPathAtTheNextStart) {
    Add_Stroked_Line(4, 1);
    canvas.extra_record.path_tag = 7;
    canvas.extra_record.flags = PATH_FILL;
    canvas.extra_record.fill_colour = agg::rgba8(9, 9, 9, 255);
    canvas.add_extra_circle(2, 2, 1);
    const int nNext = canvas.next_path();
    ASSERT_EQ(canvas.path_count, 3);
    EXPECT_EQ(nNext, 2);
    EXPECT_EQ(canvas.records[1].flags, PATH_FILL | PATH_DERIVED);
    EXPECT_EQ(canvas.records[1].path_tag, 7);
    // The circle is stored as one move_to followed by cubic curves.
    EXPECT_EQ(Count_Commands(1, agg::path_cmd_move_to), 1);
    EXPECT_GT(Count_Commands(1, agg::path_cmd_curve4), 0);
    // Once moved, the extra store is emptied and extra_record is back to its defaults, ready for
    // the next extra shape.
    EXPECT_EQ(canvas.extra_vertices.total_vertices(), 0u);
    EXPECT_EQ(canvas.extra_record.path_tag, 0);
    EXPECT_EQ(canvas.extra_record.line_cap, 2);
    // The derived path does not count as the previous drawn one.
    canvas.move_to(0, 0);
    canvas.line_to(1, 1);
    canvas.end_path();
    // Record 3 comes out a stroke like the line, not a fill like the derived circle.
    EXPECT_EQ(canvas.records[3].flags, PATH_STROKE);
}

// dot_path turns a stroke into filled circles coloured like the stroke, and marks the original
// PATH_REPLACED; 15 units at 1.5 apart gives 10 gaps and so 11 circles.
TEST_F(CanvasPathsTest, DotsFollowThePathAndReplaceIt) {
    Add_Stroked_Line(15, 1);
    canvas.dot_path(1.0, 1.5);
    ASSERT_EQ(canvas.path_count, 2);
    EXPECT_EQ(canvas.records[0].flags, PATH_REPLACED);
    const PATH_RECORD& dots = canvas.records[1];
    EXPECT_EQ(dots.flags, PATH_FILL);
    EXPECT_EQ(dots.fill_colour.r, 255);
    EXPECT_EQ(dots.fill_colour.a, 255);
    EXPECT_EQ(Count_Commands(1, agg::path_cmd_move_to), 11);  // n = 10, circles 0..10
    // The dots lie on the line, 1.5 apart, radius 0.5.
    RECT rc;
    agg::path_storage copy;
    // Copying from first_vertex[1] takes only the dots, so the replaced line cannot widen the
    // bounds.
    copy.concat_path(canvas.vertices, canvas.first_vertex[1]);
    ASSERT_TRUE(Get_Canvas_Bounds(copy, &rc));
    // The circles span -0.5 to 15.5 across and -0.5 to 0.5 down, which the bounds report as -1 to
    // 16 and -1 to 1.
    EXPECT_EQ(rc.left, -1);
    EXPECT_EQ(rc.right, 16);
    EXPECT_EQ(rc.top, -1);
    EXPECT_EQ(rc.bottom, 1);
}

TEST_F(CanvasPathsTest, DottingIsRefusedWhereItCannotApply) {
    Add_Stroked_Line(15, 1);
    canvas.dot_path(1.0, 1.5);
    // The dotted path is the current one now: a filled shape.
    canvas.dot_path(1.0, 1.5);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Trying to dot a filled shape!"));
    // Forcing PATH_REPLACED onto the dots record reaches the modified-path check instead of the
    // filled-shape one.
    canvas.records[canvas.path_count - 1].flags = PATH_REPLACED;
    canvas.dot_path(1.0, 1.5);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Trying to dot an already modified path!"));
    EXPECT_EQ(canvas.path_count, 2);

    // A zero length and a length of 10001 are refused; in these cases the spacing grows with the
    // line width, so a width of 0 or 1e-9 gives a spacing too small to use.
    const struct {
        double fLength, fWidth, fSpacing;
        const char* szError;
    } kCases[] = {
        {0.0, 1, 1.5, "Invalid path length for dots: 0.000000"},
        {10001.0, 1, 1.5, "Invalid path length for dots: 10001.000000"},
        {15.0, 0, 1.5, "Invalid spacing for dots: 0.000000"},
        {15.0, 1e-9, 1.5, "Invalid spacing for dots"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szError);
        // Each case starts again from a fresh canvas and error list, so the check finds only that
        // case's message.
        canvas.reset_canvas();
        Canvas_Clear_Errors();
        Add_Stroked_Line(c.fLength, c.fWidth);
        const unsigned nVertices = canvas.vertices.total_vertices();
        canvas.dot_path(1.0, c.fSpacing);
        EXPECT_TRUE(Canvas_Recent_Error_Has(c.szError));
        EXPECT_EQ(canvas.path_count, 1);
        EXPECT_EQ(canvas.records[0].flags, PATH_STROKE);
        // A refused call leaves the record count, the flags and the vertex store as they were.
        EXPECT_EQ(canvas.vertices.total_vertices(), nVertices);
    }
}

// The original record is left replaced, with a width of 0 and a clear colour, so it draws nothing;
// the wave takes its width and colour but always gets line cap 2 and inner join 3.
TEST_F(CanvasPathsTest, SquiggleWavesEndAtThePathsEnd) {
    // 2.9 / 0.75 gives 3 half-waves, rounded up to 4 and stretched onto the path.
    Add_Stroked_Line(2.9, 0.3);
    canvas.records[0].line_cap = 0;
    canvas.squiggle_path(0.75, 0.2, 0.25);
    ASSERT_EQ(canvas.path_count, 2);
    EXPECT_EQ(canvas.records[0].flags, PATH_REPLACED);
    EXPECT_EQ(canvas.records[0].stroke_width, 0.0);
    EXPECT_EQ(canvas.records[0].stroke_colour.a, 0);
    const PATH_RECORD& wave = canvas.records[1];
    EXPECT_EQ(wave.flags, PATH_STROKE);
    EXPECT_DOUBLE_EQ(wave.stroke_width, 0.3);
    EXPECT_EQ(wave.stroke_colour.r, 255);
    EXPECT_EQ(wave.line_cap, 2);
    EXPECT_EQ(wave.inner_join, 3);
    double x, y;
    canvas.vertices.last_vertex(&x, &y);
    // The waves are stretched to fit, so the last vertex is exactly the end of the line.
    EXPECT_NEAR(x, 2.9, 1e-6);
    EXPECT_NEAR(y, 0.0, 1e-6);
    agg::path_storage copy;
    copy.concat_path(canvas.vertices, canvas.first_vertex[1]);
    RECT rc;
    Get_Canvas_Bounds(copy, &rc);
    EXPECT_EQ(rc.top, -1);  // the waves swing up and down
    EXPECT_EQ(rc.bottom, 1);
}

// A PATH_REPLACED flag blocks squiggling even alongside PATH_STROKE, a fill alone is refused, and
// so is a path of zero length.
TEST_F(CanvasPathsTest, SquiggleRefusals) {
    Add_Stroked_Line(3, 1);
    canvas.records[0].flags = PATH_STROKE | PATH_REPLACED;
    canvas.squiggle_path(0.75, 0.2, 0.25);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Trying to squiggle an already squiggled path!"));
    canvas.records[0].flags = PATH_FILL;
    canvas.squiggle_path(0.75, 0.2, 0.25);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Trying to squiggle a filled shape!"));
    // Resetting gives a fresh stroked line, so the only fault left is its length.
    canvas.reset_canvas();
    Add_Stroked_Line(0, 1);
    canvas.squiggle_path(0.75, 0.2, 0.25);
    EXPECT_TRUE(Canvas_Recent_Error_Has("Invalid path length for squiggle: 0.000000"));
    EXPECT_EQ(canvas.path_count, 1);
}

// Add_Star puts six points 60 degrees apart into gPathStorage, starting straight up and
// alternating radii: even points use the fourth argument and odd points the third; a close command
// follows.
TEST_F(CanvasPathsTest, StarPointsAndRectOutline) {
    gPathStorage.remove_all();
    Add_Star(16, 16, 12.8, 5.33, 0);
    ASSERT_EQ(gPathStorage.total_vertices(), 7u);  // six vertices and the close
    double x, y;
    gPathStorage.vertex(0, &x, &y);  // straight up at the even radius
    EXPECT_NEAR(x, 16, 1e-9);
    EXPECT_NEAR(y, 16 - 5.33, 1e-9);
    gPathStorage.vertex(1, &x, &y);  // 60 degrees on, at the odd radius
    EXPECT_NEAR(x, 16 + 12.8 * cos(-30 * agg::pi / 180), 1e-9);
    EXPECT_NEAR(y, 16 + 12.8 * sin(-30 * agg::pi / 180), 1e-9);
    EXPECT_TRUE(agg::is_close(gPathStorage.command(6)));
    gPathStorage.remove_all();

    // Add_Rect_Outline walks the four corners and returns to the first, so vertex 2 is the
    // right-bottom corner and vertex 4 is the left-top corner again.
    agg::path_storage outline;
    RECT rc = {1, 2, 5, 9};
    Add_Rect_Outline(outline, &rc);
    ASSERT_EQ(outline.total_vertices(), 5u);
    outline.vertex(2, &x, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 9);
    outline.vertex(4, &x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

// release_paths frees the records; a later start allocates one step again, so the canvas can be
// reused without reset_canvas.
TEST_F(CanvasPathsTest, ReleaseLeavesACanvasThatCanStartAgain) {
    Add_Stroked_Line(3, 1);
    canvas.release_paths();
    EXPECT_EQ(canvas.path_count, 0);
    EXPECT_EQ(canvas.records, nullptr);
    EXPECT_EQ(canvas.start_new_path(0), 0);  // grows afresh
    EXPECT_EQ(canvas.path_capacity, PATH_CAPACITY_STEP);
}

}  // namespace

namespace {

// In the text, a colour line opens a new path with that fill, W sets the stroke width (50 gives
// 0.5 here), numbers may be split by commas or spaces, and lines may end in CRLF; the call returns
// the number of paths.
TEST(CanvasTextTest, PathTextOpensColouredPathsWithCommands) {
    PATH_CANVAS canvas;
    canvas.reset_canvas();
    const char* szText =
        "#FF8000\n"
        "W 50\n"
        "M 1,2 L 3 4 C 5 6 7 8 9 10 z\r\n"
        "#0000ff\n"
        "M -1.5 0 A 2 2 0 0 1 2.5 0\n";
    EXPECT_EQ(Parse_Path_Text(&canvas, szText), 2);
    ASSERT_EQ(canvas.path_count, 2);
    const PATH_RECORD& first = canvas.records[0];
    EXPECT_EQ(first.flags, PATH_FILL | PATH_STROKE);
    EXPECT_EQ(first.fill_colour.r, 255);
    EXPECT_EQ(first.fill_colour.g, 128);
    EXPECT_EQ(first.fill_colour.b, 0);
    EXPECT_EQ(first.stroke_colour.a, 255);
    EXPECT_EQ(first.stroke_colour.r, 0);
    EXPECT_DOUBLE_EQ(first.stroke_width, 0.5);
    EXPECT_EQ(canvas.records[1].fill_colour.b, 255);
    double x, y;
    EXPECT_EQ(canvas.vertices.vertex(0, &x, &y), (unsigned)agg::path_cmd_move_to);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(canvas.vertices.vertex(1, &x, &y), (unsigned)agg::path_cmd_line_to);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    // C stores two control points and then the end point, so vertex 4 is the end and z puts an
    // end_poly at vertex 5.
    EXPECT_EQ(canvas.vertices.vertex(4, &x, &y), (unsigned)agg::path_cmd_curve4);
    EXPECT_EQ(x, 9);  // the curve's end point
    EXPECT_TRUE(agg::is_end_poly(canvas.vertices.command(5)));
    canvas.vertices.vertex(canvas.first_vertex[1], &x, &y);
    EXPECT_EQ(x, -1.5);
    canvas.vertices.last_vertex(&x, &y);
    EXPECT_DOUBLE_EQ(x, 2.5);
    // A minus sign is part of a number while a comma is not, which is how "1,2" splits into two
    // values.
    EXPECT_TRUE(Is_Number_Char('-'));
    EXPECT_FALSE(Is_Number_Char(','));
}

// The icon buffer holds four bytes per pixel in blue, green, red, alpha order, with a row stride
// of STAR_ICON_SIZE × 4.
TEST(CanvasTextTest, StarIconAndRandomGradientFillTheirBuffers) {
    uint8_t aIcon[STAR_ICON_SIZE * STAR_ICON_SIZE * 4] = {};
    Draw_Star_Icon(aIcon, STAR_ICON_SIZE * 4);
    const uint8_t* pCentre = &aIcon[(16 * STAR_ICON_SIZE + 16) * 4];
    EXPECT_EQ(pCentre[0], 50);  // blue, green, red of the fill
    EXPECT_EQ(pCentre[1], 130);
    EXPECT_EQ(pCentre[2], 110);
    EXPECT_EQ(pCentre[3], 255);
    EXPECT_EQ(aIcon[3], 0);  // a corner stays clear
    // Drawing the icon borrows gPathStorage and leaves it empty afterwards.
    EXPECT_EQ(gPathStorage.total_vertices(), 0u);
    // A fixed digest of every byte pins the whole picture, not only the pixels checked above.
    ValueDigest icon;  // the whole star where it is drawn
    icon.Add(aIcon, sizeof aIcon);
    EXPECT_EQ(icon.Value(), 0xB19D67AF9438C448ULL);

    // The gradient draws on the game's random numbers: the same seed gives the same pixels, and
    // the first random word, read as a colour, is the colour at the centre to within 2.
    std::vector<uint8_t> aFirst(40 * 20 * 4), aSecond(40 * 20 * 4);
    Seed_Random(FIXED_RANDOM_SEED);
    Draw_Random_Radial_Gradient(aFirst.data(), 40, 20, 160);
    Seed_Random(FIXED_RANDOM_SEED);
    const agg::rgba8 inner = Rgba8_From_Word(Random_Number());
    Seed_Random(FIXED_RANDOM_SEED);
    Draw_Random_Radial_Gradient(aSecond.data(), 40, 20, 160);
    EXPECT_EQ(aFirst, aSecond);
    for (size_t i = 3; i < aFirst.size(); i += 4)
        ASSERT_EQ(aFirst[i], 255);
    const uint8_t* pMiddle = &aFirst[(10 * 40 + 20) * 4];
    EXPECT_NEAR(pMiddle[2], inner.r, 2);
    EXPECT_NEAR(pMiddle[1], inner.g, 2);
    // A buffer without width or height takes none of the game's random numbers.
    Seed_Random(FIXED_RANDOM_SEED);
    const uint32_t uFirst = Random_Number();
    Seed_Random(FIXED_RANDOM_SEED);
    // A zero width or height returns before any random number is drawn, so the next number is
    // still the first one after seeding.
    Draw_Random_Radial_Gradient(aFirst.data(), 0, 20, 160);
    Draw_Random_Radial_Gradient(aFirst.data(), 40, 0, 160);
    EXPECT_EQ(Random_Number(), uFirst);
}

}  // namespace
