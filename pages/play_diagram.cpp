// One play as a small chalkboard: a grass-textured box, the line of scrimmage, the formation's
// players, their routes or assignments, the play's name and the key that calls it. The texture
// comes from the drawing layer's own generator, seeded by the play and the day, so a diagram
// looks the same all day and painting never moves the game's random numbers.
#include "database/games.h"
#include "database/teams.h"
#include "engine/playbooks.h"
#include "pages/game_screen_internal.h"

// Draw_Play_Diagram checks the kind and rect, strips the DIAGRAM_NO_BADGE bit from the team,
// selects the caller's font in a saved DC and seeds the cosmetic generator. A defined play then
// gets the noise box, the chalk from Draw_Diagram_Chalk and an outline. Its name strip and key
// badge follow; both are placed from the design rect and scaled only when bScale is set.
// gHighlightedSpot is read for offence and defence, not for kicking.
#define NAME_STRIP_HEIGHT 13
#define NAME_FORMAT (DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX)
#define LARGEST_LADDER_FONT 7  // fonts 0..7: the same bold face, each a size larger
#define SMALLEST_NAME_FONT 1
#define BADGE_WIDTH 8
#define BADGE_MARGIN 1
#define NOISE_BLUR 2
#define OFF_SEASON_WEEK 100
#define OFF_SEASON_DAY 104
#define SEASON_FIRST_DAY 249
#define BOX_OUTLINE_COLOUR RGB(203, 214, 56)
#define FIELD_GOAL_NAME "Field Goal"
#define EXTRA_POINT_NAME "Extra Point"
#define TEAM_MASK 0x7f

// Per kind: the box colour, the box colour when highlighted, and the name's text colour.
typedef struct DIAGRAM_COLOURS {
    COLORREF background;
    COLORREF highlighted;
    COLORREF name;
} DIAGRAM_COLOURS;

// Spot or defender drawn selected in offence and defence diagrams; -1 selects none.
int gHighlightedSpot = -1;

// Indexed by nKind; each highlighted shade adds 50 per channel to its background, e.g. (0,115,54)
// to (50,165,104).
static const DIAGRAM_COLOURS kDiagramColours[3] = {
    {RGB(0, 115, 54), RGB(50, 165, 104), RGB(255, 255, 255)},
    {RGB(15, 89, 10), RGB(65, 139, 60), RGB(255, 249, 69)},
    {RGB(100, 55, 14), RGB(150, 105, 64), RGB(255, 255, 255)},
};

// Kicking ignores the team and wraps the play by KICKING_PLAY_COUNT; an unknown kind reads as
// undefined, so nothing is painted.
int Is_Play_Defined_By_Kind(int nTeam, int nKind, int nPlay) {
    switch (nKind) {
    case DIAGRAM_OFFENCE: return Is_Offensive_Play_Defined(nTeam, nPlay);
    case DIAGRAM_DEFENCE: return Is_Defensive_Play_Defined(nTeam, nPlay);
    case DIAGRAM_KICKING: return Is_Kicking_Play_Defined(nPlay % KICKING_PLAY_COUNT);
    default: return 0;
    }
}

// Emptied first so an unknown kind yields an empty name, which Draw_Diagram_Name treats as nothing
// to draw.
static void Get_Play_Name_By_Kind(int nTeam, int nKind, int nPlay, char* szOut, int nSize) {
    szOut[0] = 0;
    if (nKind == DIAGRAM_OFFENCE)
        Get_Offensive_Play_Name(nTeam, nPlay, szOut, nSize);
    else if (nKind == DIAGRAM_DEFENCE)
        Get_Defensive_Play_Name(nTeam, nPlay, szOut, nSize);
    else if (nKind == DIAGRAM_KICKING)
        Get_Kicking_Play_Name(nPlay % KICKING_PLAY_COUNT, szOut, nSize);
}

void Get_Play_Description_By_Side(int nTeam, int nKind, int nPlay, char* szOut, int nSize) {
    szOut[0] = 0;
    if (nKind == DIAGRAM_OFFENCE)
        Get_Offensive_Play_Description(nTeam, nPlay, szOut, nSize);
    else if (nKind == DIAGRAM_DEFENCE)
        Get_Defensive_Play_Description(nTeam, nPlay, szOut, nSize);
    else if (nKind == DIAGRAM_KICKING)
        Get_Kicking_Play_Description(nPlay % KICKING_PLAY_COUNT, szOut, nSize);
}

// Needs an in-range league team under human control, with gAllTeamsComputer clear.
int Is_Key_Badge_Team(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT && Is_Human_Team(nTeam) && !gAllTeamsComputer;
}

// Empty for a non-pass play or one with no primary route; a negative minimum depth reads as
// Backfield, otherwise depths 5 and 10 give "Primary Route: 5-10 Yards".
void Get_Primary_Route_Text(char* szOut, int nSize, int nTeam, int nPlay, int bNewLine) {
    szOut[0] = 0;
    if (!Is_Pass_Play(nTeam, nPlay))
        return;
    int nRoute = Get_Primary_Route(nTeam, nPlay);
    if (nRoute == NO_ROUTE)
        return;
    const char* szPrefix = bNewLine ? "Primary Route:\n" : "Primary Route: ";
    int nFrom = Get_Route_Min_Depth(nRoute);
    if (nFrom < 0)
        Format_String(szOut, nSize, "%sBackfield", szPrefix);
    else
        Format_String(szOut, nSize, "%s%d-%d Yards", szPrefix, nFrom, Get_Route_Max_Depth(nRoute));
}

// Scales a copy, so the caller's design rect is unchanged, and reselects the DC's previous font
// before releasing font 5.
static void Draw_Badge_Rect(const RECT* pRect, HDC hdc, const char* szText, int bScale) {
    RECT rect = *pRect;
    if (bScale)
        Scale_Design_Rect(&rect);
    Fill_Rect_Struct(&rect, hdc, RGB(170, 170, 170));
    HFONT hFont = Take_App_Font(5);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    DrawTextA(hdc, szText, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, hOld);
    Release_App_Font(hFont);
}

void Draw_Key_Badge(const RECT* pRect, HDC hdc, const char* szText) {
    Draw_Badge_Rect(pRect, hdc, szText, 1);
}

// Week 100 maps to day 104 and other weeks to week * 7 + 249, e.g. week 2 gives 263; only the
// texture seed uses it.
static int Get_Diagram_Day(void) {
    return gCurrentWeek == OFF_SEASON_WEEK ? OFF_SEASON_DAY : gCurrentWeek * 7 + SEASON_FIRST_DAY;
}

// The field marks first, then the players and their paths: each set renders on its own, as
// rendering moves the canvas's points to pixels.
static void Draw_Diagram_Chalk(HDC hdc, const RECT* pBox, int nTeam, int nPlay, int nKind) {
    PATH_CANVAS canvas;
    double fFloor = Set_Play_Diagram_Frame(&canvas, nKind, nTeam, nPlay);
    Draw_Line_Of_Scrimmage(&canvas, nKind);
    canvas.render_paths_in_rect(hdc, pBox);
    // Set_Play_Diagram_Frame resets the canvas, so the second pass holds only players and paths,
    // in the same frame as the first.
    fFloor = Set_Play_Diagram_Frame(&canvas, nKind, nTeam, nPlay);
    if (nKind == DIAGRAM_OFFENCE) {
        Draw_Offensive_Routes(&canvas, nTeam, nPlay, 0, fFloor, gHighlightedSpot);
        Draw_Formation_Player_Marks(&canvas, Get_Offensive_Play_Formation(nTeam, nPlay),
                                    gHighlightedSpot);
    } else if (nKind == DIAGRAM_DEFENCE) {
        Draw_Defensive_Routes(&canvas, nTeam, nPlay, fFloor);
        Draw_Deep_Zone_Circles(&canvas, nTeam, nPlay, gHighlightedSpot);
        Draw_Defensive_Play_Markers(&canvas, nTeam, nPlay, gHighlightedSpot);
    } else {
        // Kicking wraps the play into the kicking table, draws routes in kicking mode and shows no
        // selection.
        int nKick = nPlay % KICKING_PLAY_COUNT;
        Draw_Offensive_Routes(&canvas, nTeam, nKick, 1, fFloor, -1);
        Draw_Formation_Player_Marks(&canvas, Get_Kicking_Play_Formation(nKick), -1);
        Draw_Kick_Path(&canvas, fFloor);
    }
    canvas.render_paths_in_rect(hdc, pBox);
    canvas.release_paths();
}

// True only while the live game's down bits mark a conversion attempt; false when there is no live
// game.
static int Is_Conversion_Try_Shown(void) {
    return gLiveGame != NULL && (gLiveGame->nFlags & GAME_FLAG_DOWN_MASK) == CONVERSION_ATTEMPT;
}

// Measures with DT_CALCRECT in whatever font is selected now and compares widths only, in the same
// units the text is drawn in.
static int Is_Name_Within(HDC hdc, const char* szName, const RECT* pStrip, int bScale) {
    RECT pixels = *pStrip;
    if (bScale)
        Scale_Design_Rect(&pixels);
    RECT measured = pixels;
    DrawTextA(hdc, szName, -1, &measured, NAME_FORMAT | DT_CALCRECT);
    return measured.right - measured.left <= pixels.right - pixels.left;
}

// With a key badge the name keeps clear of it: the strip gives up the badge's width on both sides,
// so the name stays centred.
void Get_Diagram_Name_Strip(const RECT* pDesign, int bBadge, RECT* pStrip) {
    // E.g. a badge insets 1 + 8 + 1 = 10 units on each side; with or without one, the strip is the
    // bottom 13 design units.
    const int nInset = bBadge ? BADGE_MARGIN + BADGE_WIDTH + 1 : 0;
    *pStrip = RECT{pDesign->left + nInset, pDesign->bottom - NAME_STRIP_HEIGHT,
                   pDesign->right - nInset, pDesign->bottom};
}

// A name too wide for a strip beside the badge takes the next smaller font, down to a floor, and is
// then shortened with "...".
static void Draw_Diagram_Name(HDC hdc, const RECT* pDesign, int nTeam, int nPlay, int nKind,
                              int nFont, int bBadge, int bScale) {
    char szName[PLAY_NAME_SIZE];
    Get_Play_Name_By_Kind(nTeam, nKind, nPlay, szName, sizeof(szName));
    if (!szName[0])
        return;
    // During a conversion try the field-goal play is labelled as the extra point.
    if (Is_Conversion_Try_Shown() && strcmp(szName, FIELD_GOAL_NAME) == 0)
        safe_strncpy(szName, EXTRA_POINT_NAME, sizeof(szName));
    RECT strip;
    Get_Diagram_Name_Strip(pDesign, bBadge, &strip);
    HFONT hSmaller = NULL;
    HGDIOBJ hShown = NULL;
    // Runs only with a badge. The first test uses the caller's font; each step then selects the
    // next smaller font until the name fits or font 1 has been tried, so caller font 9 tries 6
    // down to 1. hShown keeps the DC's font from before the first swap.
    for (int n = Min_Int(nFont, LARGEST_LADDER_FONT) - 1;
         bBadge && n >= SMALLEST_NAME_FONT && !Is_Name_Within(hdc, szName, &strip, bScale); n--) {
        HFONT hNext = Take_App_Font(n);
        if (hNext == NULL)
            break;
        HGDIOBJ hBefore = SelectObject(hdc, hNext);
        if (hSmaller)
            Release_App_Font(hSmaller);
        else
            hShown = hBefore;
        hSmaller = hNext;
    }
    SetTextColor(hdc, kDiagramColours[nKind].name);
    Draw_Design_Text(hdc, szName, &strip, NAME_FORMAT | DT_END_ELLIPSIS, bScale);
    if (hSmaller) {
        // The original font is reselected first, so the released font is no longer in the DC.
        SelectObject(hdc, hShown);
        Release_App_Font(hSmaller);
    }
}

void Draw_Play_Diagram(const RECT* pRect, HDC hdc, int nTeam, int nPlay, int nFont, int nKind,
                       int bHighlighted, int bScale) {
    if (nKind < DIAGRAM_OFFENCE || nKind > DIAGRAM_KICKING || pRect == NULL)
        return;
    // A non-negative team carries the DIAGRAM_NO_BADGE flag beside its index, which TEAM_MASK cuts
    // to seven bits before lookups; a negative team keeps bBadge but fails Is_Key_Badge_Team.
    const int bBadge = nTeam < 0 || !(nTeam & DIAGRAM_NO_BADGE);
    if (nTeam >= 0)
        nTeam &= TEAM_MASK;
    // An out-of-range font index gives no font, and then the name is skipped.
    HFONT hFont = nFont >= 0 && nFont < APP_FONT_COUNT ? Take_App_Font(nFont) : NULL;
    int nSaved = SaveDC(hdc);
    if (hFont)
        SelectObject(hdc, hFont);
    SetBkMode(hdc, TRANSPARENT);
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    Print_Debug_Message(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR, "Drawing Play Diagram %2d %d", nPlay,
                        nKind);

    // box is in pixels for the texture and chalk; pRect stays in design units for the name and
    // badge helpers, which scale it themselves.
    RECT box = *pRect;
    if (bScale)
        Scale_Design_Rect(&box);
    // The seed mixes play, kind and day: play 3 of kind value 1 on day 263 seeds 30000 + 100 + 263
    // = 30363.
    Seed_Cosmetic_Random((uint64_t)(nPlay * 10000 + nKind * 100 + Get_Diagram_Day()));
    // An undefined play draws no box, name or badge.
    const int bDefined = Is_Play_Defined_By_Kind(nTeam, nKind, nPlay);
    if (bDefined) {
        const DIAGRAM_COLOURS* pColours = &kDiagramColours[nKind];
        Draw_Noise_Around_Colour(&box, hdc,
                                 bHighlighted ? pColours->highlighted : pColours->background,
                                 NOISE_BLUR, NOISE_BLUR);
        Draw_Diagram_Chalk(hdc, &box, nTeam, nPlay, nKind);
        // RECT right and bottom are exclusive, so the outline is pulled in one pixel to stay
        // inside the box.
        RECT outline = {box.left, box.top, box.right - 1, box.bottom - 1};
        Draw_Absolute_Line(&outline, hdc, BOX_OUTLINE_COLOUR);
    }
    const int bKeyBadge = bDefined && bBadge && Is_Key_Badge_Team(nTeam);
    if (bDefined && hFont)
        Draw_Diagram_Name(hdc, pRect, nTeam, nPlay, nKind, nFont, bKeyBadge, bScale);
    if (bKeyBadge) {
        char szKey[4];
        // Play number plus one, wrapped to one digit: play 0 shows 1 and play 9 shows 0.
        Format_String(szKey, sizeof(szKey), "%d", (nPlay + 1) % 10);
        // Bottom right in design units, BADGE_WIDTH wide and inset by BADGE_MARGIN, inside the
        // width the name strip gives up.
        RECT badge = {pRect->right - BADGE_MARGIN - BADGE_WIDTH, pRect->bottom - 10,
                      pRect->right - BADGE_MARGIN, pRect->bottom - 2};
        Draw_Badge_Rect(&badge, hdc, szKey, bScale);
    }
    if (hFont)
        Release_App_Font(hFont);
    RestoreDC(hdc, nSaved);
    Print_Debug_Message(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR,
                        "Draw_Play_Diagram(,,%d,%2d,%d,%d,%d) took %6d.%03dms", nTeam, nPlay, nFont,
                        nKind, bHighlighted, 0, 0);
}
