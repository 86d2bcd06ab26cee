// The chalk of a play diagram on the vector canvas, in yards around the ball: the frame, the
// players' marks, the route segments with their arrows, hitches and blocks, the offence's routes,
// runs and blocks, and a kick's path. The engine gives the formations, routes and holes.
#include "engine/playbooks.h"
#include "pages/game_screen_internal.h"

#include <math.h>

// All chalk is drawn in yards on a PATH_CANVAS. Set_Play_Diagram_Frame resets it, sets bounds per
// kind and returns the bottom edge, which pens carry as their floor. Strokes go through a
// DIAGRAM_PEN: Open_Diagram_Path starts a canvas path, and Draw_Route_Segment adds one segment,
// then any arrow head, hitch dot or block bar as separate paths. Pen_Line joins segments into one
// polyline while the pen sits where the last one ended. Draw_Offensive_Routes packs the play into
// a ROUTE_PLAY and draws the quarterback, then the receivers, then in mode 0 the linemen.
#define MARK_COLOUR 0xff2ea6aau
#define SELECTED_COLOUR 0xffffffffu
#define PRIMARY_COLOUR 0xffaaaaffu
// Colours for the primary player's path, plain and selected; other players' paths use
// DIAGRAM_ROUTE_COLOUR or SELECTED_COLOUR.
#define SELECTED_PRIMARY_COLOUR 0xffd7d7ffu
#define ROUTE_WIDTH 0.3
#define PRIMARY_ROUTE_WIDTH 0.45
#define MARK_RADIUS 0.6
// Segments whose |dx| + |dy| exceeds this are refused with an error.
#define SEGMENT_LIMIT 100000.0
#define NO_SELECTION (-1)
// Runs to a hole finish this far downfield.
#define RUN_HOLE_DEPTH 4.7
// Players more than 5 yards from centre swing behind the line at SWING_DEPTH before running to the
// hole.
#define WIDE_PLAYER 5.0
#define SWING_DEPTH (-3.2)
#define HOLE_LIMIT 8.0
#define ROUTE_X_LIMIT 17.0
// Where a deep backfield player on a non-backfield route releases before the route starts,
// mirrored to his side.
#define BACKFIELD_RELEASE_X 7.2
#define BACKFIELD_RELEASE_Y (-1.0)
#define ROUTE_ROLLOUT 48
#define ROUTE_SHOTGUN_ROLLOUT 49
#define ROUTE_RUN_BLOCK 41
// Formation spot 0 is the quarterback, receivers follow from spot 1, and spots 6 to 10 are the
// linemen.
#define QUARTERBACK_SPOT 0
#define TWO_STEP_RUN_TYPE 10  // runs through a point 2 yards short of the hole
#define FIRST_LINEMAN_SPOT 6
#define LAST_LINEMAN_SPOT 10

// Offence and kicking frame -18..18 by -9..14, and defence -17..17 by -5..17. Punt, field-goal,
// end-around and kneel-down offence plays shift down 4 to -13..10, showing more backfield. The
// returned bottom is the floor that keeps bottom arcs inside.
double Set_Play_Diagram_Frame(PATH_CANVAS* pCanvas, int nKind, int nTeam, int nPlay) {
    pCanvas->reset_canvas();
    pCanvas->next_path();
    int nLeft = -18, nRight = 18, nBottom = -9, nTop = 14;
    if (nKind == DIAGRAM_DEFENCE) {
        nLeft = -17;
        nRight = 17;
        nBottom = -5;
        nTop = 17;
    } else if (nKind == DIAGRAM_OFFENCE) {
        int nFormation = Get_Offensive_Play_Formation(nTeam, nPlay);
        if (nFormation == FORMATION_PUNT || nFormation == FORMATION_FIELD_GOAL ||
            Is_End_Around_Play(nTeam, nPlay) || Is_Kneel_Down_Play(nTeam, nPlay)) {
            nBottom -= 4;
            nTop -= 4;
        }
    }
    // y grows downfield, upward on the screen.
    pCanvas->flip_y = 1;
    pCanvas->set_bounds(nLeft, nBottom, nRight, nTop);
    return nBottom;
}

// Kicking draws no line; offence spans 36 yards at y 1 and defence 34 at y 0.5, matching their
// frames' widths.
void Draw_Line_Of_Scrimmage(PATH_CANVAS* pCanvas, int nKind) {
    double fHalf, y;
    if (nKind == DIAGRAM_OFFENCE) {
        fHalf = 18;
        y = 1;
    } else if (nKind == DIAGRAM_DEFENCE) {
        fHalf = 17;
        y = 0.5;
    } else {
        return;
    }
    pCanvas->next_path();
    pCanvas->set_path_flags(PATH_STROKE);
    pCanvas->set_stroke_colour(agg::rgba8(210, 180, 110, 255));
    pCanvas->set_stroke_width(ROUTE_WIDTH);
    pCanvas->move_to(-fHalf, y);
    pCanvas->line_to(fHalf, y);
}

// ---- the pen and one route segment --------------------------------------------------------------

void Open_Diagram_Path(DIAGRAM_PEN* pPen) {
    PATH_CANVAS* pCanvas = pPen->pCanvas;
    pCanvas->next_path();
    pCanvas->set_path_flags(PATH_STROKE);
    pCanvas->set_stroke_colour(pPen->colour);
    pCanvas->set_stroke_width(pPen->fWidth);
    pPen->bPenSet = 0;
}

static void Pen_Line(DIAGRAM_PEN* pPen, DIAGRAM_POINT from, DIAGRAM_POINT to) {
    // Moves only when the pen is not already at from, so chained segments form one polyline; the
    // comparison is exact.
    if (!pPen->bPenSet || pPen->fPenX != from.x || pPen->fPenY != from.y)
        pPen->pCanvas->move_to(from.x, from.y);
    pPen->pCanvas->line_to(to.x, to.y);
    pPen->fPenX = to.x;
    pPen->fPenY = to.y;
    pPen->bPenSet = 1;
}

// Small by default; a large flag wins over a medium one when both are set.
static void Get_Arrow_Size(int nFlags, double* pLength, double* pHalfWidth) {
    *pLength = 0.8;
    *pHalfWidth = 0.4;
    if (nFlags & ROUTE_MEDIUM_ARROW) {
        *pLength = 0.9;
        *pHalfWidth = 0.45;
    }
    if (nFlags & ROUTE_LARGE_ARROW) {
        *pLength = 1.1;
        *pHalfWidth = 0.55;
    }
}

// An arc from start to end bulging up (top) or down (bottom) by a third of its width.
static void Draw_Semi_Arc(DIAGRAM_PEN* pPen, int nFlags, DIAGRAM_POINT start, DIAGRAM_POINT end) {
    // Drawn as 12 chords along a sine curve. E.g. a top arc 7 yards wide bulges 2 * 1.15 = 2.3
    // yards at its middle, and a bottom arc that wide dips 2.
    const int nSteps = 12;
    double fBulge = fabs(end.x - start.x) / 3.5;
    if (nFlags & ROUTE_TOP_SEMI)
        fBulge *= 1.15;
    else
        fBulge = -fBulge;
    DIAGRAM_POINT from = start;
    for (int i = 1; i <= nSteps; i++) {
        double t = (double)i / nSteps;
        DIAGRAM_POINT to = {start.x + (end.x - start.x) * t,
                            start.y + (end.y - start.y) * t + fBulge * sin(M_PI * t)};
        // Bottom arcs are held 2 yards above the floor so they stay inside the frame.
        if ((nFlags & ROUTE_BOTTOM_SEMI) && to.y < pPen->fFloor + 2)
            to.y = pPen->fFloor + 2;
        Pen_Line(pPen, from, to);
        from = to;
    }
}

static void Draw_Arrow_Head(DIAGRAM_PEN* pPen, int nFlags, DIAGRAM_POINT start, DIAGRAM_POINT end) {
    double fLength, fHalf;
    Get_Arrow_Size(nFlags, &fLength, &fHalf);
    double dx = end.x - start.x, dy = end.y - start.y;
    // atan covers only half the circle, so leftward segments add π, and vertical segments skip the
    // division. E.g. a segment straight up gives π/2 and a base 0.8 below the tip, 0.4 to each
    // side.
    double fAngle = dx == 0 ? (dy >= 0 ? M_PI / 2 : -M_PI / 2) : atan(dy / dx);
    if (dx < 0)
        fAngle += M_PI;
    const double c = cos(fAngle), s = sin(fAngle);
    const double aCorners[3][2] = {{0, 0}, {-fLength, fHalf}, {-fLength, -fHalf}};
    PATH_CANVAS* pCanvas = pPen->pCanvas;
    pCanvas->next_path();
    pCanvas->set_path_flags(PATH_FILL | PATH_STROKE);
    pCanvas->set_fill_colour(pPen->colour);
    pCanvas->set_stroke_colour(pPen->colour);
    pCanvas->set_stroke_width(pPen->fWidth / 3);
    for (int i = 0; i < 3; i++) {
        double x = end.x + aCorners[i][0] * c - aCorners[i][1] * s;
        double y = end.y + aCorners[i][0] * s + aCorners[i][1] * c;
        if (i == 0)
            pCanvas->move_to(x, y);
        else
            pCanvas->line_to(x, y);
    }
    pCanvas->vertices.close_polygon();
}

static void Draw_Hitch_Dot(DIAGRAM_PEN* pPen, DIAGRAM_POINT end) {
    PATH_CANVAS* pCanvas = pPen->pCanvas;
    pCanvas->next_path();
    pCanvas->set_path_flags(PATH_FILL);
    pCanvas->set_fill_colour(pPen->colour);
    // Radius is 1.2 times the pen width, e.g. 0.36 for a 0.3 pen.
    pCanvas->add_circle(end.x, end.y, pPen->fWidth * 1.2);
}

// A bar across the end of a block: across a vertical segment, along a horizontal one, else slanted.
static void Draw_Block_Bar(DIAGRAM_PEN* pPen, DIAGRAM_POINT start, DIAGRAM_POINT end) {
    double dx = end.x - start.x, dy = end.y - start.y;
    double fAcrossX = 0.35, fAcrossY = 0.35;
    if (dx == 0) {
        fAcrossX = 0.5;
        fAcrossY = 0;
    } else if (dy == 0) {
        fAcrossX = 0;
        fAcrossY = 0.5;
    } else if ((dx > 0) == (dy > 0)) {
        fAcrossY = -fAcrossY;
    }
    // The bar gets its own path so it is not joined to the segment's line.
    Open_Diagram_Path(pPen);
    Pen_Line(pPen, end, DIAGRAM_POINT{end.x + fAcrossX, end.y + fAcrossY});
    Pen_Line(pPen, end, DIAGRAM_POINT{end.x - fAcrossX, end.y - fAcrossY});
}

void Draw_Route_Segment(DIAGRAM_PEN* pPen, int nFlags, DIAGRAM_POINT start, DIAGRAM_POINT end) {
    // Wiggle and dotted styles are applied below to the current path, so they start a fresh one.
    if (nFlags & (ROUTE_NEW_PATH | ROUTE_WIGGLE | ROUTE_DOTTED_LINE))
        Open_Diagram_Path(pPen);
    double dx = end.x - start.x, dy = end.y - start.y;
    // An oversized segment draws nothing, marks included.
    if (fabs(dx) + fabs(dy) > SEGMENT_LIMIT) {
        Report_Error("Refusing to add insane line length of: %f", fabs(dx) + fabs(dy));
        return;
    }
    const int bArrow = Has_Arrow_Flag(nFlags);
    const int bMoves = dx != 0 || dy != 0;
    if (bMoves && (nFlags & (ROUTE_TOP_SEMI | ROUTE_BOTTOM_SEMI))) {
        Draw_Semi_Arc(pPen, nFlags, start, end);
    } else if (bMoves && !(nFlags & ROUTE_NO_LINE)) {
        DIAGRAM_POINT lineEnd = end;
        if (bArrow) {
            double fLength, fHalf;
            Get_Arrow_Size(nFlags, &fLength, &fHalf);
            // The line stops fLength / 1.2 short of the end so it ends under the arrow head: a
            // 4-yard segment with a 0.8 head stops 0.67 short. When that is not less than the
            // whole length, the line runs full.
            double fShort = fLength / (1.2 * sqrt(dx * dx + dy * dy));
            if (fShort < 1) {
                lineEnd.x = end.x - dx * fShort;
                lineEnd.y = end.y - dy * fShort;
            }
        }
        Pen_Line(pPen, start, lineEnd);
    }
    if (nFlags & ROUTE_WIGGLE)
        pPen->pCanvas->squiggle_path(0.75, 0.2, 0.25);
    else if (nFlags & ROUTE_DOTTED_LINE)
        pPen->pCanvas->dot_path(0.12, 0.5);
    int bMarked = 0;
    // A head needs a direction, so zero-length segments get none.
    if (bArrow && bMoves) {
        Draw_Arrow_Head(pPen, nFlags, start, end);
        bMarked = 1;
    }
    if (nFlags & ROUTE_HITCH) {
        Draw_Hitch_Dot(pPen, end);
        bMarked = 1;
    }
    if (nFlags & ROUTE_BLOCK) {
        Draw_Block_Bar(pPen, start, end);
        bMarked = 1;
    }
    // The next segment goes on in the line's own style.
    if (bMarked || (nFlags & (ROUTE_WIGGLE | ROUTE_DOTTED_LINE))) {
        Open_Diagram_Path(pPen);
        // The pen keeps the end position even though Open_Diagram_Path cleared bPenSet, so the
        // next Pen_Line still begins with move_to.
        pPen->fPenX = end.x;
        pPen->fPenY = end.y;
    }
}

// ---- the players' marks -------------------------------------------------------------------------

static void Draw_Player_Mark(PATH_CANVAS* pCanvas, double x, double y, int bSelected) {
    // Selected players are white; every mark has the same radius.
    agg::rgba8 colour = Rgba8_From_Word(bSelected ? SELECTED_COLOUR : MARK_COLOUR);
    pCanvas->next_path();
    pCanvas->set_path_flags(PATH_FILL | PATH_STROKE);
    pCanvas->set_fill_colour(colour);
    pCanvas->set_stroke_colour(colour);
    pCanvas->set_stroke_width(0.1);
    pCanvas->add_circle(x, y, MARK_RADIUS);
}

void Draw_Formation_Player_Marks(PATH_CANVAS* pCanvas, int nFormation, int nSelected) {
    for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
        double x, y;
        Get_Formation_Coordinate(nFormation, nSpot, &x, &y);
        Draw_Player_Mark(pCanvas, x, y, nSpot == nSelected);
    }
}

// Uses the adjusted spot so each mark matches where its assignment starts.
void Draw_Defensive_Play_Markers(PATH_CANVAS* pCanvas, int nTeam, int nPlay, int nSelected) {
    for (int nDefender = 0; nDefender < PLAY_DEFENDERS; nDefender++) {
        DIAGRAM_POINT spot = Get_Defender_Diagram_Spot(nTeam, nPlay, nDefender);
        Draw_Player_Mark(pCanvas, spot.x, spot.y, nDefender == nSelected);
    }
}

// The same path for every kick: a plain approach from (-2,-4) to (0,-3), then a large arrow to y
// 1.
void Draw_Kick_Path(PATH_CANVAS* pCanvas, double fFloor) {
    DIAGRAM_PEN pen = {pCanvas, Rgba8_From_Word(DIAGRAM_ROUTE_COLOUR), ROUTE_WIDTH, 0, 0, 0, fFloor};
    Open_Diagram_Path(&pen);
    Draw_Route_Segment(&pen, ROUTE_NEW_PATH, DIAGRAM_POINT{-2, -4}, DIAGRAM_POINT{0, -3});
    Draw_Route_Segment(&pen, ROUTE_LARGE_ARROW, DIAGRAM_POINT{0, -3}, DIAGRAM_POINT{0, 1});
}

// ---- the offence: routes, runs and blocks -------------------------------------------------------

typedef struct ROUTE_PLAY {
    int nTeam;
    int nPlay;
    int nMode;  // 1: a kicking play
    int nFormation;
    // Play type number; Get_Lineman_Block and Get_Quarterback_Route switch on it.
    int nType;
    int nPrimarySpot;  // the formation spot of the primary player, -1 none
    int nSelected;     // the formation spot drawn selected, -1 none
    double fFloor;
} ROUTE_PLAY;

static int Get_Play_Route(const ROUTE_PLAY* pPlay, int nReceiver) {
    if (pPlay->nMode == 1)
        return Get_Kicking_Play_Route(pPlay->nPlay, nReceiver);
    return Get_Offensive_Play_Route(pPlay->nTeam, pPlay->nPlay, nReceiver);
}

static DIAGRAM_POINT Get_Spot(const ROUTE_PLAY* pPlay, int nSpot) {
    DIAGRAM_POINT point;
    Get_Formation_Coordinate(pPlay->nFormation, nSpot, &point.x, &point.y);
    return point;
}

// Primary paths are thicker, 0.45 against 0.3, and light coloured; selection turns a plain path
// white and a primary path a paler shade.
static void Open_Player_Path(DIAGRAM_PEN* pPen, const ROUTE_PLAY* pPlay, int nSpot) {
    const int bPrimary = nSpot == pPlay->nPrimarySpot;
    uint32_t uColour = bPrimary ? PRIMARY_COLOUR : DIAGRAM_ROUTE_COLOUR;
    if (nSpot == pPlay->nSelected)
        uColour = bPrimary ? SELECTED_PRIMARY_COLOUR : SELECTED_COLOUR;
    pPen->colour = Rgba8_From_Word(uColour);
    pPen->fWidth = bPrimary ? PRIMARY_ROUTE_WIDTH : ROUTE_WIDTH;
    Open_Diagram_Path(pPen);
}

static double Limit_Yards(double x, double fLow, double fHigh) {
    return x < fLow ? fLow : (x > fHigh ? fHigh : x);
}

static double Sign_Of(double x) {
    return x < 0 ? -1.0 : 1.0;
}

// Routes 31, 32, 37 and 54 run at the hole: a wide player swings in behind the line first.
static void Draw_Run_To_Hole(DIAGRAM_PEN* pPen, const ROUTE_PLAY* pPlay, DIAGRAM_POINT spot,
                             int nRoute) {
    // Rush routes, and every route on a pass play, go to the real hole; play-action routes on
    // other plays go to the fake hole. A negative hole draws nothing.
    int nHole = (nRoute == ROUTE_RUSH || Is_Pass_Play(pPlay->nTeam, pPlay->nPlay))
                    ? Get_Offensive_Play_Hole(pPlay->nTeam, pPlay->nPlay)
                    : Get_Offensive_Play_Fake_Hole(pPlay->nTeam, pPlay->nPlay);
    if (nHole < 0)
        return;
    double fHole = Get_Hole_Lateral_Offset(nHole);
    // A lead block moves the hole 0.35 yards toward centre, e.g. 3 to 2.65, before the ±8 clamp.
    if (Offensive_Play_Has_Lead_Block(pPlay->nTeam, pPlay->nPlay))
        fHole -= 0.35 * Sign_Of(fHole);
    fHole = Limit_Yards(fHole, -HOLE_LIMIT, HOLE_LIMIT);
    DIAGRAM_POINT at = spot;
    DIAGRAM_POINT hole;
    if (fabs(spot.x) > WIDE_PLAYER) {
        // E.g. a player at x 8 swings to (6.4, -3.2), then runs across at that depth.
        DIAGRAM_POINT swing = {0.8 * spot.x, SWING_DEPTH};
        Draw_Route_Segment(pPen, 0, at, swing);
        at = swing;
        hole = DIAGRAM_POINT{fHole, SWING_DEPTH};
    } else {
        // E.g. spot (2, -5) and hole 0: trunc gives -5, (-5 + 1.6) / 3.4 = -1 and (2 + 3) / 6 =
        // 5/6, so the depth is -5 + 5/6 ≈ -4.17.
        double fDepth = trunc(spot.y) - (spot.y + 1.6) / 3.4 * (fabs(spot.x - fHole) + 3) / 6;
        hole = DIAGRAM_POINT{fHole, fDepth};
        if (pPlay->nType == TWO_STEP_RUN_TYPE) {
            DIAGRAM_POINT shortOf = {fHole, fDepth - 2};
            Draw_Route_Segment(pPen, 0, at, shortOf);
            at = shortOf;
        }
    }
    Draw_Route_Segment(pPen, 0, at, hole);
    // ROUTE_RUSH gets a large arrow, and the play-action routes a normal one.
    int nArrow = nRoute == ROUTE_RUSH ? ROUTE_LARGE_ARROW : ROUTE_ARROW;
    Draw_Route_Segment(pPen, nArrow, hole, DIAGRAM_POINT{fHole, RUN_HOLE_DEPTH});
}

// x is mirrored and clamped to ±17 yards; y is not clamped.
static DIAGRAM_POINT Route_Point_At(DIAGRAM_POINT origin, ROUTE_POINT point, double fMirror) {
    DIAGRAM_POINT at = {origin.x + fMirror * point.x, origin.y + point.y};
    at.x = Limit_Yards(at.x, -ROUTE_X_LIMIT, ROUTE_X_LIMIT);
    return at;
}

static void Draw_Pass_Route(DIAGRAM_PEN* pPen, const ROUTE_PLAY* pPlay, int nSpot,
                            DIAGRAM_POINT spot, int nRoute) {
    // Route points are for the right side; players left of centre mirror, and x 0 counts as right.
    const double fMirror = spot.x < 0 ? -1.0 : 1.0;
    DIAGRAM_POINT origin = spot;
    // A player more than 2 yards behind the line on a non-backfield route first runs to the
    // release point, and the route is drawn from there.
    if (spot.y < -2 && Get_Route_Kind(nRoute) != ROUTE_KIND_BACKFIELD) {
        DIAGRAM_POINT release = {fMirror * BACKFIELD_RELEASE_X, BACKFIELD_RELEASE_Y};
        Draw_Route_Segment(pPen, 0, spot, release);
        origin = release;
    }
    const int nArrow = nSpot == pPlay->nPrimarySpot ? ROUTE_LARGE_ARROW : ROUTE_MEDIUM_ARROW;
    for (int nSegment = 0; nSegment < ROUTE_POINT_COUNT; nSegment++) {
        ROUTE_POINT start, end;
        Get_Route_Segment_Ends(nSegment, nRoute, &start, &end);
        int nFlags = Get_Pass_Route_Segment_Flag(nRoute, nSegment);
        // A segment with no flags and a zero end is unused and skipped.
        if (nFlags == 0 && end.x == 0 && end.y == 0)
            continue;
        // Any arrow size in the table becomes the play's: large for the primary receiver, medium
        // for the rest.
        if (Has_Arrow_Flag(nFlags))
            nFlags = (nFlags & ~(ROUTE_ARROW | ROUTE_MEDIUM_ARROW | ROUTE_LARGE_ARROW)) | nArrow;
        DIAGRAM_POINT from = Route_Point_At(origin, start, fMirror);
        // A zero end with flags makes a zero-length segment, which draws only its hitch or block
        // mark at the start point.
        DIAGRAM_POINT to = (end.x == 0 && end.y == 0) ? from : Route_Point_At(origin, end, fMirror);
        Draw_Route_Segment(pPen, nFlags, from, to);
    }
}

static void Draw_Run_Block_Path(DIAGRAM_PEN* pPen, DIAGRAM_POINT spot, double fHole) {
    const double x = spot.x, y = spot.y;
    Open_Diagram_Path(pPen);
    // Steps a yard to the side away from the hole and 2 forward; the bar then tilts across that
    // end. E.g. x 2 with hole 4 ends at (1, y + 2), with a bar from (1.4, y + 2.2) to (0.6, y +
    // 1.8).
    DIAGRAM_POINT end = {fHole > x ? x - 1 : x + 1, y + 2};
    Draw_Route_Segment(pPen, 0, spot, end);
    if (x < fHole)
        Draw_Route_Segment(pPen, ROUTE_NEW_PATH, DIAGRAM_POINT{x - 0.6, y + 2.2},
                           DIAGRAM_POINT{x - 1.4, y + 1.8});
    else
        Draw_Route_Segment(pPen, ROUTE_NEW_PATH, DIAGRAM_POINT{x + 0.6, y + 2.2},
                           DIAGRAM_POINT{x + 1.4, y + 1.8});
}

// The five linemen's bars form a cup around the passer.
static void Draw_Pass_Block_Path(DIAGRAM_PEN* pPen, DIAGRAM_POINT spot) {
    const double x = spot.x, y = spot.y;
    Open_Diagram_Path(pPen);
    // E.g. x 3, y 0 ends at (3.5, 1.205) with a bar from (3.075, 1.38) to (3.925, 1.03); outer
    // linemen angle wider and sit shallower.
    DIAGRAM_POINT end = {x + x / 6, y + 1 + 0.41 * (6 - fabs(x)) / 6};
    Draw_Route_Segment(pPen, 0, DIAGRAM_POINT{x + 0.001, y}, end);
    double v = 0.5 - fabs(x) * 0.15 / 6, o = x * 0.35 / 6;
    Draw_Route_Segment(pPen, ROUTE_NEW_PATH, DIAGRAM_POINT{end.x - v, end.y + o},
                       DIAGRAM_POINT{end.x + v, end.y - o});
}

// A pulling guard steps back, runs along the line toward the play and turns up to block.
static void Draw_Pulling_Guard_Path(DIAGRAM_PEN* pPen, DIAGRAM_POINT spot, double fTarget) {
    Open_Diagram_Path(pPen);
    // Drops a yard, runs along the line to fTarget and blocks 1.5 yards past his starting depth.
    DIAGRAM_POINT back = {spot.x, spot.y - 1};
    DIAGRAM_POINT across = {fTarget, spot.y - 1};
    Draw_Route_Segment(pPen, 0, spot, back);
    Draw_Route_Segment(pPen, 0, back, across);
    Draw_Route_Segment(pPen, ROUTE_BLOCK, across, DIAGRAM_POINT{fTarget, spot.y + 1.5});
}

// A trapping guard crosses behind the line to block the first man past the centre.
static void Draw_Trap_Block_Path(DIAGRAM_PEN* pPen, DIAGRAM_POINT spot) {
    Open_Diagram_Path(pPen);
    // E.g. a guard at x -2 passes under at (-0.4, y - 0.5) and blocks at (3, y + 1.2), on the far
    // side.
    DIAGRAM_POINT under = {spot.x * 0.2, spot.y - 0.5};
    Draw_Route_Segment(pPen, 0, spot, under);
    Draw_Route_Segment(pPen, ROUTE_BLOCK, under, DIAGRAM_POINT{-spot.x * 1.5, spot.y + 1.2});
}

enum LINE_BLOCK { BLOCK_NONE = 0, BLOCK_RUN, BLOCK_PASS, BLOCK_PULL, BLOCK_TRAP };

static int Get_Lineman_Block(const ROUTE_PLAY* pPlay, int nSpot, DIAGRAM_POINT spot, double fHole) {
    // Spots 7 and 9 pull when on the same side as the hole on run plays, or as the primary
    // receiver on other plays (centre, counted as right, when there is none); they trap when on
    // the other side of the hole.
    const int bGuard = nSpot == 7 || nSpot == 9;
    const int bRun = Is_Run_Play(pPlay->nTeam, pPlay->nPlay);
    int bSameSide;
    if (bRun) {
        bSameSide = (fHole < 0) == (spot.x < 0);
    } else {
        DIAGRAM_POINT primary =
            pPlay->nPrimarySpot >= 0 ? Get_Spot(pPlay, pPlay->nPrimarySpot) : DIAGRAM_POINT{0, 0};
        bSameSide = (primary.x < 0) == (spot.x < 0);
    }
    const int bPulls = bGuard && bSameSide;
    const int bTraps = bGuard && !((fHole < 0) == (spot.x < 0));
    const int bFake = Is_Play_Action_Play(pPlay->nTeam, pPlay->nPlay);
    // Types 5, 15, 22 and 9 pull only without play action; any type not listed draws no block.
    switch (pPlay->nType) {
    case 0:
    case 1:
    case 10: return BLOCK_RUN;
    case 2: return bPulls ? BLOCK_PULL : BLOCK_RUN;
    case 4: return bTraps ? BLOCK_TRAP : BLOCK_RUN;
    case 5:
    case 15:
    case 22: return bPulls && !bFake ? BLOCK_PULL : BLOCK_RUN;
    case 7: return bPulls ? BLOCK_PULL : BLOCK_PASS;
    case 9: return bPulls && !bFake ? BLOCK_PULL : BLOCK_PASS;
    case 3:
    case 6:
    case 8:
    case 16:
    case 17:
    case 20: return BLOCK_PASS;
    default: return BLOCK_NONE;
    }
}

static void Draw_Lineman_Block(DIAGRAM_PEN* pPen, const ROUTE_PLAY* pPlay, int nSpot) {
    DIAGRAM_POINT spot = Get_Spot(pPlay, nSpot);
    int nHole = Get_Offensive_Play_Hole(pPlay->nTeam, pPlay->nPlay);
    // With no hole the offset is 0, and a pulling guard heads to twice his own x instead.
    double fHole = nHole >= 0 ? Get_Hole_Lateral_Offset(nHole) : 0;
    pPen->colour = Rgba8_From_Word(DIAGRAM_ROUTE_COLOUR);
    pPen->fWidth = ROUTE_WIDTH;
    switch (Get_Lineman_Block(pPlay, nSpot, spot, fHole)) {
    case BLOCK_RUN: Draw_Run_Block_Path(pPen, spot, fHole); break;
    case BLOCK_PASS: Draw_Pass_Block_Path(pPen, spot); break;
    case BLOCK_PULL: Draw_Pulling_Guard_Path(pPen, spot, nHole >= 0 ? fHole : spot.x * 2); break;
    case BLOCK_TRAP: Draw_Trap_Block_Path(pPen, spot); break;
    default: break;
    }
}

static int Get_Quarterback_Route(const ROUTE_PLAY* pPlay) {
    switch (pPlay->nType) {
    case 0:
    case 2:
    case 3:
    case 4:
    // Running types give the quarterback a rush route only when he is the primary player; types 7
    // and 8 roll out, using the shotgun version from shotgun formations.
    case 10: return pPlay->nPrimarySpot == QUARTERBACK_SPOT ? ROUTE_RUSH : NO_ROUTE;
    case 7:
    case 8: return Is_Shotgun_Formation(pPlay->nFormation) ? ROUTE_SHOTGUN_ROLLOUT : ROUTE_ROLLOUT;
    default: return NO_ROUTE;
    }
}

static void Draw_Player_Route(DIAGRAM_PEN* pPen, const ROUTE_PLAY* pPlay, int nSpot, int nRoute) {
    if (nRoute == NO_ROUTE)
        return;
    DIAGRAM_POINT spot = Get_Spot(pPlay, nSpot);
    Open_Player_Path(pPen, pPlay, nSpot);
    // Play-action and rush routes run to a hole, the run-block route blocks at the play's hole,
    // and the rest are read from the pass route table.
    if (nRoute == ROUTE_PLAY_ACTION_DUMP || nRoute == ROUTE_PLAY_ACTION_FLAT ||
        nRoute == ROUTE_PLAY_ACTION || nRoute == ROUTE_RUSH) {
        Draw_Run_To_Hole(pPen, pPlay, spot, nRoute);
    } else if (nRoute == ROUTE_RUN_BLOCK) {
        int nHole = Get_Offensive_Play_Hole(pPlay->nTeam, pPlay->nPlay);
        Draw_Run_Block_Path(pPen, spot, nHole >= 0 ? Get_Hole_Lateral_Offset(nHole) : 0);
    } else {
        Draw_Pass_Route(pPen, pPlay, nSpot, spot, nRoute);
    }
}

void Draw_Offensive_Routes(PATH_CANVAS* pCanvas, int nTeam, int nPlay, int nMode, double fFloor,
                           int nSelected) {
    Print_Debug_Message(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR, "Draw_Offensive_Routes(%d,%d)", nTeam, nPlay);
    ROUTE_PLAY play;
    play.nTeam = nTeam;
    play.nPlay = nPlay;
    play.nMode = nMode;
    play.fFloor = fFloor;
    play.nSelected = nSelected;
    if (nMode == 1) {
        play.nFormation = Get_Kicking_Play_Formation(nPlay);
        play.nType = Get_Kicking_Play_Type(nPlay);
        play.nPrimarySpot = -1;
    } else {
        play.nFormation = Get_Offensive_Play_Formation(nTeam, nPlay);
        play.nType = Get_Offensive_Play_Type(nTeam, nPlay);
        int nPrimary = Get_Offensive_Play_Primary_Player(nTeam, nPlay);
        // Negative primary values normalise to -1, meaning no primary spot.
        play.nPrimarySpot = nPrimary >= 0 ? nPrimary : -1;
    }
    DIAGRAM_PEN pen = {pCanvas, Rgba8_From_Word(DIAGRAM_ROUTE_COLOUR), ROUTE_WIDTH, 0, 0, 0, fFloor};
    // A dotted line joins the ball at (0, 0) to the quarterback's spot.
    if (Is_Shotgun_Formation(play.nFormation)) {
        Open_Diagram_Path(&pen);
        Draw_Route_Segment(&pen, ROUTE_DOTTED_LINE, DIAGRAM_POINT{0, 0},
                           Get_Spot(&play, QUARTERBACK_SPOT));
    }
    // Kicking plays draw no quarterback route.
    if (nMode != 1)
        Draw_Player_Route(&pen, &play, QUARTERBACK_SPOT, Get_Quarterback_Route(&play));
    // Receiver n stands at formation spot n + 1, after the quarterback.
    for (int nReceiver = 0; nReceiver < PLAY_RECEIVERS; nReceiver++)
        Draw_Player_Route(&pen, &play, nReceiver + 1, Get_Play_Route(&play, nReceiver));
    // Only ordinary offence, mode 0, gets the linemen's blocks.
    if (nMode == 0)
        for (int nSpot = FIRST_LINEMAN_SPOT; nSpot <= LAST_LINEMAN_SPOT; nSpot++)
            Draw_Lineman_Block(&pen, &play, nSpot);
}
