// The vector canvas's recording side: path slots and their records, the style setters, dotted and
// wavy replacements of a stroked path, and the small shape helpers.
#include "shell/path_canvas.h"
#include "shell/shell.h"

#include <math.h>
#include <string.h>

#include <agg_conv_curve.h>
#include <agg_conv_transform.h>
#include <agg_path_length.h>
#include <agg_trans_single_path.h>

// Both replacements refuse a current path whose flattened length is above this, or is not
// positive.
#define PATH_CANVAS_LENGTH_LIMIT 10000.0
// Path_Canvas_Piece_Count refuses any pitch that gives more pieces than this. For example, a
// 500-unit path at pitch 0.01 would need 50000 pieces.
#define PATH_CANVAS_PIECE_LIMIT 10000  // dots or half-waves along one path
// This is passed to conv_curve's approximation_scale whenever curves are flattened here. Larger
// values split each curve into more line segments.
#define PATH_CANVAS_BEND_APPROXIMATION_SCALE 5.0
// The low 16 bits of a record's path_id hold its slot number. start_new_path keeps them when it
// copies another slot's style.
#define PATH_CANVAS_OWN_NUMBER_MASK 0xFFFF

// Scratch storage used only by Add_Star and Draw_Star_Icon. Draw_Star_Icon clears it before and
// after each use.
agg::path_storage gPathStorage;

namespace {

// The vertices of one path (from its first vertex to its end), with curves flattened.
void Path_Canvas_Copy_Flattened(agg::path_storage& source, unsigned nFirst,
                                agg::path_storage& copy) {
    // conv_curve hands out curve commands as line segments, so the copy holds straight segments
    // only.
    agg::conv_curve<agg::path_storage> curve(source);
    curve.approximation_scale(PATH_CANVAS_BEND_APPROXIMATION_SCALE);
    // The copy is cleared first, so it holds only the vertices read from nFirst onward.
    copy.remove_all();
    copy.concat_path(curve, nFirst);
}

// Appends every vertex of a shape laid along a straight x axis, bent onto the flattened path.
void Path_Canvas_Bend_Along(agg::path_storage& shape, agg::path_storage& along, double fBaseLength,
                            agg::path_storage& target) {
    // trans_single_path reads a shape's x as distance along the path and its y as offset from it.
    agg::trans_single_path bend;
    bend.add_path(along);
    // With base_length 0, x is taken in the path's own units. Otherwise the shape's 0..fBaseLength
    // is stretched over the whole path.
    bend.base_length(fBaseLength);
    agg::conv_curve<agg::path_storage> curve(shape);
    curve.approximation_scale(PATH_CANVAS_BEND_APPROXIMATION_SCALE);
    agg::conv_transform<agg::conv_curve<agg::path_storage>, agg::trans_single_path> bent(curve,
                                                                                         bend);
    // This appends to the target, which the callers pass as the canvas's vertices. The bent shape
    // therefore lands in the slot the caller has just opened.
    target.concat_path(bent, 0);
}

}  // namespace

// Value-initialising zeroes every field, filling_rule included (non-zero winding). Then the cap,
// both joins and the compositing operation take their named defaults; the inner join's default is
// itself 0.
void Set_Path_Record_Defaults(PATH_RECORD* pRecord) {
    *pRecord = PATH_RECORD();
    pRecord->line_cap = PATH_DEFAULT_LINE_CAP;
    pRecord->line_join = PATH_DEFAULT_LINE_JOIN;
    pRecord->inner_join = PATH_DEFAULT_INNER_JOIN;
    pRecord->comp_op = PATH_DEFAULT_COMP_OP;
}

// The byte layout is 0xAABBGGRR. For example, 0x80FF0000 gives r 0, g 0, b 255 and alpha 128.
agg::rgba8 Rgba8_From_Word(uint32_t uColour) {
    return agg::rgba8(uColour & 0xFF, (uColour >> 8) & 0xFF, (uColour >> 16) & 0xFF, uColour >> 24);
}

// The circle is two half-arcs: from the leftmost point round to the rightmost and back again. It
// ends on its start point without close_polygon.
void add_circle(agg::path_storage& storage, double cx, double cy, double r) {
    storage.move_to(cx - r, cy);
    storage.arc_to(r, r, 0.0, false, true, cx + r, cy);
    storage.arc_to(r, r, 0.0, false, true, cx - r, cy);
}

// Six points alternate between fEvenRadius (i = 0, 2, 4) and fOddRadius (i = 1, 3, 5). Point 0
// sits at -90 + fAngle degrees, which is straight up when y grows downward. The star always goes
// into gPathStorage.
void Add_Star(double cx, double cy, double fOddRadius, double fEvenRadius, double fAngle) {
    for (int i = 0; i < 6; i++) {
        double fRadians = (i * 60.0 - 90.0 + fAngle) * agg::pi / 180.0;
        double r = (i % 2) ? fOddRadius : fEvenRadius;
        double x = cx + r * cos(fRadians);
        double y = cy + r * sin(fRadians);
        if (i == 0)
            gPathStorage.move_to(x, y);
        else
            gPathStorage.line_to(x, y);
    }
    gPathStorage.close_polygon();
}

// The outline closes with a line back to its first corner rather than with close_polygon.
void Add_Rect_Outline(agg::path_storage& storage, const RECT* pRect) {
    storage.move_to(pRect->left, pRect->top);
    storage.line_to(pRect->right, pRect->top);
    storage.line_to(pRect->right, pRect->bottom);
    storage.line_to(pRect->left, pRect->bottom);
    storage.line_to(pRect->left, pRect->top);
}

// Raw vertices are walked without flattening, so curve control points count towards the box.
// Commands that are not vertices (stops, polygon ends) are skipped. For example, x from 1.5 to
// 10.2 gives left 1 and right 11.
int Get_Canvas_Bounds(const agg::path_storage& storage, RECT* pBounds) {
    pBounds->left = pBounds->top = pBounds->right = pBounds->bottom = 0;
    bool bFirst = true;
    double fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;
    for (unsigned i = 0; i < storage.total_vertices(); i++) {
        double x, y;
        if (!agg::is_vertex(storage.vertex(i, &x, &y)))
            continue;
        // The first vertex seeds all four extremes through bFirst. No sentinel values are needed.
        if (bFirst || x < fMinX)
            fMinX = x;
        if (bFirst || y < fMinY)
            fMinY = y;
        if (bFirst || x > fMaxX)
            fMaxX = x;
        if (bFirst || y > fMaxY)
            fMaxY = y;
        bFirst = false;
    }
    // With no vertex at all, the rectangle stays zeroed and 0 is returned.
    if (bFirst)
        return 0;
    pBounds->left = (LONG)floor(fMinX);
    pBounds->top = (LONG)floor(fMinY);
    pBounds->right = (LONG)ceil(fMaxX);
    pBounds->bottom = (LONG)ceil(fMaxY);
    return 1;
}

// No arrays are allocated yet. current_record is null until reset_canvas or start_new_path opens
// slot 0, so setters called before then do nothing.
PATH_CANVAS::PATH_CANVAS()
    : path_count(0),
      path_capacity(0),
      first_vertex(nullptr),
      scale(0.0),
      override_colour(0),
      records(nullptr),
      bounds_left(0),
      bounds_top(0),
      bounds_right(0),
      bounds_bottom(0),
      flip_y(0),
      fit_mode(0),
      shadow(0) {
    Set_Path_Record_Defaults(&extra_record);
}

PATH_CANVAS::~PATH_CANVAS() {
    release_paths();
}

// This frees only the per-path arrays. Both vertex storages keep their contents; reset_canvas
// clears those.
void PATH_CANVAS::release_paths() {
    delete[] first_vertex;
    delete[] records;
    first_vertex = nullptr;
    records = nullptr;
    path_count = 0;
    path_capacity = 0;
}

void PATH_CANVAS::reset_canvas() {
    release_paths();
    vertices.remove_all();
    extra_vertices.remove_all();
    Set_Path_Record_Defaults(&extra_record);
    scale = 0.0;
    override_colour = 0;
    bounds_left = bounds_top = bounds_right = bounds_bottom = 0;
    flip_y = fit_mode = shadow = 0;
    // Opening slot 0 here leaves a reset canvas with a current record, ready for the setters.
    start_new_path(0);
}

// Grows both arrays by a step when fewer than two slots are free.
static void Path_Canvas_Ensure_Capacity(PATH_CANVAS* pCanvas) {
    // The arrays grow while fewer than two slots are free, checked again before every slot is
    // opened. With capacity 0 and count 0, the test 0 < -1 fails, so the first call grows to
    // PATH_CAPACITY_STEP. At count 31 of 32 it grows to 64.
    if (pCanvas->path_count < pCanvas->path_capacity - 1)
        return;
    const int nOld = pCanvas->path_capacity;
    const int nNew = nOld + PATH_CAPACITY_STEP;
    unsigned* pFirst = new unsigned[nNew]();
    PATH_RECORD* pRecords = new PATH_RECORD[nNew]();
    for (int i = 0; i < nOld; i++) {
        pFirst[i] = pCanvas->first_vertex[i];
        pRecords[i] = pCanvas->records[i];
    }
    // New slots start from the defaults, not zeroes.
    for (int i = nOld; i < nNew; i++)
        Set_Path_Record_Defaults(&pRecords[i]);
    // The old arrays are freed after the copy, so a record pointer taken earlier (for example from
    // current_record) does not survive a growth.
    delete[] pCanvas->first_vertex;
    delete[] pCanvas->records;
    pCanvas->first_vertex = pFirst;
    pCanvas->records = pRecords;
    pCanvas->path_capacity = nNew;
    Print_Debug_Message(DTXT_AGG, "Increasing paths from %d to %d", nOld, nNew);
}

// A slot for the path that starts at the storage's end.
static void Path_Canvas_Open_Slot(PATH_CANVAS* pCanvas) {
    Path_Canvas_Ensure_Capacity(pCanvas);
    const int nSlot = pCanvas->path_count++;
    // The slot's first vertex is the index the next added vertex will take.
    pCanvas->first_vertex[nSlot] = pCanvas->vertices.total_vertices();
    pCanvas->records[nSlot].path_id = nSlot;
}

int PATH_CANVAS::start_new_path(int nIndex) {
    Path_Canvas_Ensure_Capacity(this);
    vertices.start_new_path();
    // AGG's start_new_path adds a stop only after a path with vertices. An empty current path
    // therefore keeps its slot rather than opening another.
    if (path_count == 0 || vertices.total_vertices() > first_vertex[path_count - 1])
        Path_Canvas_Open_Slot(this);

    // A pending extra path fills the newest slot and is marked derived. A further slot is then
    // opened, so the caller's next path follows it.
    if (extra_record.path_id != 0 || extra_record.path_tag != 0) {
        const int nSlot = path_count - 1;
        for (unsigned i = 0; i < extra_vertices.total_vertices(); i++) {
            double x, y;
            unsigned uCommand = extra_vertices.vertex(i, &x, &y);
            if (!agg::is_stop(uCommand))
                vertices.vertices().add_vertex(x, y, uCommand);
        }
        records[nSlot] = extra_record;
        records[nSlot].flags |= PATH_DERIVED;
        vertices.start_new_path();
        Path_Canvas_Open_Slot(this);
    }
    // Extras are cleared on every call, so they belong only to the boundary at which they were
    // pending.
    Set_Path_Record_Defaults(&extra_record);
    extra_vertices.remove_all();

    const int nThis = path_count - 1;
    // For a negative nIndex, the style comes from the -nIndex-th slot, counting back from this
    // one, whose flags are non-zero and not derived. With slots 0 (fill) and 1 (stroke) and a
    // fresh slot 2 holding the defaults, -1 copies slot 1 and -2 copies slot 0. If none is found,
    // the defaults stay.
    if (nIndex < 0) {
        int nCounted = 0;
        for (int i = nThis; i >= 0; i--) {
            const int nFlags = records[i].flags;
            if (nFlags == 0 || (nFlags & PATH_DERIVED))
                continue;
            if (++nCounted < -nIndex)
                continue;
            // The style of the earlier path; the slot keeps its own number.
            const int nOwnNumber = records[nThis].path_id & PATH_CANVAS_OWN_NUMBER_MASK;
            records[nThis] = records[i];
            // The high bits follow the copied record.
            records[nThis].path_id =
                (records[nThis].path_id & ~PATH_CANVAS_OWN_NUMBER_MASK) | nOwnNumber;
            Print_Debug_Message(DTXT_AGG, "start_new_path(%d) THIS=%d OLD=%d", nIndex, nThis, i);
            return nThis;
        }
    }
    Print_Debug_Message(DTXT_AGG, "start_new_path(%d) THIS=%d", nIndex, nThis);
    return nThis;
}

void PATH_CANVAS::set_stroke_colour(agg::rgba8 colour) {
    PATH_RECORD* pRecord = current_record();
    if (!pRecord)
        return;
    // A non-zero alpha byte in override_colour replaces every colour set. For example, 0xFF0000FF
    // gives opaque red.
    pRecord->stroke_colour = (override_colour >> 24) ? Rgba8_From_Word(override_colour) : colour;
}

void PATH_CANVAS::set_fill_colour(agg::rgba8 colour) {
    PATH_RECORD* pRecord = current_record();
    if (!pRecord)
        return;
    pRecord->fill_colour = (override_colour >> 24) ? Rgba8_From_Word(override_colour) : colour;
}

void PATH_CANVAS::set_stroke_width(double fWidth) {
    PATH_RECORD* pRecord = current_record();
    // The scale is applied when the width is set, so a later change of scale leaves earlier widths
    // as they were. Rendering multiplies again by the horizontal mapping scale.
    if (pRecord)
        pRecord->stroke_width = scale != 0.0 ? fWidth * scale : fWidth;
}

void PATH_CANVAS::set_path_flags(int nFlags) {
    PATH_RECORD* pRecord = current_record();
    // This replaces the whole flag set; it does not add to it.
    if (pRecord)
        pRecord->flags = nFlags;
}

void PATH_CANVAS::set_line_cap(int nCap) {
    PATH_RECORD* pRecord = current_record();
    if (pRecord)
        pRecord->line_cap = nCap;
}

// Bounds left at all zero are measured from the vertices at render time instead.
void PATH_CANVAS::set_bounds(int nLeft, int nTop, int nRight, int nBottom) {
    bounds_left = nLeft;
    bounds_top = nTop;
    bounds_right = nRight;
    bounds_bottom = nBottom;
}

// The :: selects the free function that takes a storage, not this member.
void PATH_CANVAS::add_circle(double cx, double cy, double r) {
    ::add_circle(vertices, cx, cy, r);
}

void PATH_CANVAS::add_extra_circle(double cx, double cy, double r) {
    ::add_circle(extra_vertices, cx, cy, r);
}

// The checks that dotting and squiggling share. The current path's length, or -1 when refused.
static double Path_Canvas_Replaceable_Length(PATH_CANVAS* pCanvas, const char* szReplaced,
                                             const char* szFilled, const char* szBadLength) {
    PATH_RECORD* pRecord = pCanvas->current_record();
    if (!pRecord)
        return -1;
    // A path already replaced, or a filled one, is refused with the given message.
    if (pRecord->flags & PATH_REPLACED) {
        Report_Error("%s", szReplaced);
        return -1;
    }
    if (pRecord->flags & PATH_FILL) {
        Report_Error("%s", szFilled);
        return -1;
    }
    agg::conv_curve<agg::path_storage> curve(pCanvas->vertices);
    // The length runs from the current path's first vertex to the storage's end, with curves
    // flattened.
    double fLength = agg::path_length(curve, pCanvas->first_vertex[pCanvas->path_count - 1]);
    // The negated test also refuses NaN.
    if (!(fLength > 0.0) || fLength > PATH_CANVAS_LENGTH_LIMIT) {
        Report_Error(szBadLength, fLength);
        return -1;
    }
    return fLength;
}

// How many pieces of fPitch fit in fLength; -1 (reported) when the pitch gives no sane count.
static int Path_Canvas_Piece_Count(double fLength, double fPitch, const char* szWhat) {
    // The negated test also refuses a zero, negative or NaN pitch.
    if (!(fPitch > 0.0) || fLength / fPitch > PATH_CANVAS_PIECE_LIMIT) {
        Report_Error("Invalid spacing for %s: %f", szWhat, fPitch);
        return -1;
    }
    // For example, length 100 at pitch 12 gives 8.
    return (int)floor(fLength / fPitch);
}

// Size and spacing are in stroke widths. With width 2, spacing 3 and size 1, the pitch is 6, so a
// 100-unit path gives n = 16: 17 dots at x 0, 6, ..., 96, each of radius 1.
void PATH_CANVAS::dot_path(double fSize, double fSpacing) {
    double fLength = Path_Canvas_Replaceable_Length(this, "Trying to dot an already modified path!",
                                                    "Trying to dot a filled shape!",
                                                    "Invalid path length for dots: %f");
    if (fLength < 0)
        return;
    const int nOld = path_count - 1;
    const double w = records[nOld].stroke_width;
    const int n = Path_Canvas_Piece_Count(fLength, fSpacing * w, "dots");
    if (n < 0)
        return;

    // The path is copied before start_new_path adds its stop.
    agg::path_storage along;
    Path_Canvas_Copy_Flattened(vertices, first_vertex[nOld], along);
    // The returned slot is used because a pending extra path would take slot nOld + 1. This -1
    // copies the old path's style, since its flags change only afterwards.
    const int nNew = start_new_path(-1);
    records[nOld].flags = PATH_REPLACED;
    // The dots are fill-only and take the old path's stroke colour as their fill.
    records[nNew].flags = PATH_FILL;
    records[nNew].fill_colour = records[nNew].stroke_colour;

    agg::path_storage dots;
    for (int i = 0; i <= n; i++)
        ::add_circle(dots, i * fSpacing * w, 0.0, fSize * w / 2.0);
    // Base length 0 keeps the dots at their spacing in path units rather than stretched.
    Path_Canvas_Bend_Along(dots, along, 0.0, vertices);
}

// fStep is one half-wave, fAmplitude its offset, and fBend how far along a step the control points
// sit, as a fraction of the step.
void PATH_CANVAS::squiggle_path(double fStep, double fAmplitude, double fBend) {
    double fLength = Path_Canvas_Replaceable_Length(
        this, "Trying to squiggle an already squiggled path!", "Trying to squiggle a filled shape!",
        "Invalid path length for squiggle: %f");
    if (fLength < 0)
        return;
    const int n = Path_Canvas_Piece_Count(fLength, fStep, "squiggle");
    if (n < 0)
        return;

    const int nOld = path_count - 1;
    agg::path_storage along;
    Path_Canvas_Copy_Flattened(vertices, first_vertex[nOld], along);
    const int nNew = start_new_path(-1);
    records[nOld].flags = PATH_REPLACED;
    // The old path is hidden twice over: it is flagged replaced, and it has zero width and a
    // transparent colour.
    records[nOld].stroke_width = 0.0;
    records[nOld].stroke_colour = agg::rgba8(0, 0, 0, 0);

    // For example, step 12 with bend 0.3 puts the control points 3.6 from each end. Controls at
    // ±fAmplitude make each half-wave's peak 0.75 × fAmplitude.
    const double c = fStep * fBend;
    agg::path_storage wave;
    wave.move_to(0.0, 0.0);
    // Each pass emits a downward and then an upward half-wave, so an odd n gets one extra
    // half-wave.
    for (int i = 0; i < n; i += 2) {
        const double l = i * fStep;
        wave.curve4(l + c, -fAmplitude, l + fStep - c, -fAmplitude, l + fStep, 0.0);
        wave.curve4(l + fStep + c, fAmplitude, l + 2 * fStep - c, fAmplitude, l + 2 * fStep, 0.0);
    }
    // The wave is stretched or squeezed to fit the path exactly. With length 100 and step 12, n =
    // 8: the wave ends at 96 and is stretched to 100. With n = 9, five passes reach 120 (nEven
    // 10), squeezed into 100.
    const int nEven = (n + 1) / 2 * 2;
    Path_Canvas_Bend_Along(wave, along, nEven * fStep, vertices);
    // The wave is stroked with the old path's style, with a round cap and a round inner join.
    records[nNew].line_cap = 2;
    records[nNew].inner_join = 3;
}
