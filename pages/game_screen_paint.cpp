// The game-day screen: the Games page drawn for the displayed game (the watched live game, else
// the selected stored one) with its scoreboard, line score, team statistics, weather and wind,
// side panels, the ball on the field and the situation. The painters only read the league; the
// wind's tremble comes from the drawing layer's own generator, so a repaint never moves the game's
// random numbers.
#include "database/games.h"
#include "database/teams.h"
#include "pages/game_screen_internal.h"

#define SCORE_FONT 5
#define STAT_FONT 2
#define WEATHER_FONT 1
#define CLOCK_FONT 14
// Wind speeds below CALM_WIND get a text and no arrow; DOME_WIND is the speed value that picks the
// dome wording over "Calm".
#define CALM_WIND 4
#define DOME_WIND (-1)
// The field strip from 271 to 496 is 225 design units, which is 100 yards at 2.25 units a yard;
// ball positions are measured back from FIELD_RIGHT for the marker and from SPOT_RIGHT for the
// spot.
#define FIELD_LEFT 271
#define FIELD_RIGHT 496
#define SPOT_RIGHT 494
#define STAT_ROWS 10
#define LINE_SCORE_COLUMNS 6
// Line-score columns 0 to 3 are the quarters, 4 is overtime and 5 is the total.
#define OVERTIME_COLUMN 4
#define SCORE_COLUMN 5
// Teams numbered above this limit get an empty nickname in the stat and line-score columns.
#define TITLE_GAME_NICKNAME_LIMIT 37

// Row r of the stat comparison uses label r here and cell row r from Format_Team_Stat_Cell; row
// 9's label becomes "Possession" once the game is over.
static const char* const kStatLabels[STAT_ROWS] = {
    "Total Yards", "Rushing / Passing", "Yards per Rush", "Completion %", "1st Downs",
    "Turnovers",   "Sacks",             "Penalties",      "3rd Down",     "Timeouts"};

int Is_Watched_Game_Shown(void) {
    // The NULL check matters: with no live game and no displayed game, the comparison alone would
    // be NULL == NULL and report a watched game.
    return gLiveGame != NULL && Get_Displayed_Game() == gLiveGame;
}

// The play-by-play picture has no page tabs and no tiles: it is drawn only under the watched game,
// not under a stored game shown while another is played unwatched.
void Get_Game_Screen_Background(char* szOut, int nSize) {
    Copy_Skin_File_Name(szOut, nSize, Is_Watched_Game_Shown() ? "news\\pbp.jpg" : "news\\games.jpg");
}

COLORREF Get_Side_Colour(int nSide) {
    // The ice and fire skins are tested first, so gDarkText has no effect on them.
    if (Is_Skin_Ice_Or_Fire())
        return nSide == HOME_SIDE ? RGB(255, 255, 255) : RGB(212, 212, 212);
    if (gDarkText)
        return nSide == HOME_SIDE ? RGB(0, 0, 0) : RGB(130, 30, 30);
    return nSide == HOME_SIDE ? RGB(255, 255, 255) : RGB(255, 249, 69);
}

// The statistics column's colours: the dark skins draw them dark on a light panel.
static COLORREF Get_Stat_Colour(int nSide) {
    // Only the ice and fire skins differ from the side colours; on every other skin the stat cells
    // match the scoreboard.
    if (Is_Skin_Ice_Or_Fire())
        return nSide == HOME_SIDE ? RGB(0, 0, 0) : RGB(52, 52, 52);
    return Get_Side_Colour(nSide);
}

static void Draw_Text(HDC hdc, int nFont, const char* szText, COLORREF colour, RECT rect,
                      UINT uFlags) {
    Draw_Page_Text_In_Font(hdc, nFont, szText, colour, rect, uFlags);
}

static void Get_Team_Column_Name(int nTeam, char* szOut, int nSize) {
    // The buffer is cleared first, so a team past the limit still gets a valid, empty string,
    // which is drawn as nothing.
    szOut[0] = 0;
    if (nTeam <= TITLE_GAME_NICKNAME_LIMIT)
        Get_Team_Nickname(nTeam, szOut, nSize);
}

static void Draw_Scoreboard(HDC hdc, GAME* pGame) {
    // Every scoreboard box's top depends on the skin: 5 for ice and fire, 7 otherwise.
    const int y = Is_Skin_Ice_Or_Fire() ? 5 : 7;
    const UINT uCentre = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
    // Side 0 fills the left-hand boxes and side 1 the right-hand ones: the label box moves 590
    // units (19..160 becomes 609..750) and the record box 350 (190..228 becomes 540..578).
    for (int i = 0; i < 2; i++) {
        const int nTeam = pGame->anTeams[i];
        const COLORREF colour = Get_Side_Colour(i);
        char szText[TEAM_LABEL_SIZE];
        Get_Team_Label(nTeam, szText, sizeof(szText));
        if (strcmp(szText, "Tampa Bay Buccaneers") == 0)
            safe_strncpy(szText, "Tampa Bay Bucs", sizeof(szText));
        // A label longer than its box ("San Francisco Sea Lions") takes a smaller font, not a cut.
        Draw_Page_Line_To_Fit(hdc, SCORE_FONT, szText, colour,
                              RECT{19 + 590 * i, y, 160 + 590 * i, 21}, uCentre);
        // The ties figure is added only when nonzero, so a record reads "5-3" until a tie makes it
        // "5-3-1".
        int nTies = Get_Team_Record_Char(nTeam, RESULT_KIND_TIES);
        if (nTies)
            Format_String(szText, sizeof(szText), "%d-%d-%d",
                          Get_Team_Record_Char(nTeam, RESULT_KIND_WINS),
                          Get_Team_Record_Char(nTeam, RESULT_KIND_LOSSES), nTies);
        else
            Format_String(szText, sizeof(szText), "%d-%d",
                          Get_Team_Record_Char(nTeam, RESULT_KIND_WINS),
                          Get_Team_Record_Char(nTeam, RESULT_KIND_LOSSES));
        Draw_Text(hdc, SCORE_FONT, szText, colour, RECT{190 + 350 * i, y, 228 + 350 * i, 21}, uCentre);
        // The nickname is drawn twice: as the stat column's header at y 124, and as the line-score
        // row's name at 260, one 13-unit row per side.
        Get_Team_Column_Name(nTeam, szText, sizeof(szText));
        Draw_Text(hdc, SCORE_FONT, szText, colour, RECT{254 + 172 * i, 124, 340 + 172 * i, 140},
                  uCentre);
        Draw_Text(hdc, SCORE_FONT, szText, colour, RECT{260, 15 + 13 * i, 356, 30 + 13 * i},
                  DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        const int nReached = Get_Game_Quarter(pGame);
        // A quarter column is drawn only for quarters below Get_Game_Quarter's result; with a
        // result of 2, Q1 and Q2 get figures and Q3 and Q4 stay blank.
        for (int e = 0; e < LINE_SCORE_COLUMNS; e++) {
            int nPoints;
            if (e < OVERTIME_COLUMN) {
                if (e >= nReached)
                    continue;
                nPoints = Get_Game_Period_Points(pGame, e, i);
            } else if (e == OVERTIME_COLUMN) {
                // Overtime points show only once the clock has passed regulation, the same test
                // that draws the "OT" heading.
                if (pGame->nClock <= REGULATION_SECONDS)
                    continue;
                nPoints = Get_Game_Period_Points(pGame, OVERTIME_COLUMN, i);
            } else {
                // The total column shows the game's stored score, not a sum of the period figures.
                nPoints = pGame->anScores[i];
            }
            // The total column is pushed 11 units right of the 22-unit grid: e 0 is at 356, e 4
            // (OT) at 444 and e 5 at 356 + 110 + 11 = 477, under the 466..510 "Final"/"Score"
            // heading.
            int x = 356 + 22 * e + (e == SCORE_COLUMN ? 11 : 0);
            Format_String(szText, sizeof(szText), "%d", nPoints);
            Draw_Text(hdc, SCORE_FONT, szText, colour, RECT{x, 17 + 13 * i, x + 22, 30 + 13 * i},
                      uCentre);
        }
    }
}

static void Draw_Team_Stat_Labels(HDC hdc, GAME* pGame) {
    const UINT uCentre = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
    const COLORREF label = gDarkText ? RGB(30, 30, 130) : RGB(255, 215, 215);
    // The band reaches 20 units into the team columns on both sides (same centre): the longest
    // label, "Rushing / Passing", is wider than the 86 units between them, and the columns' centred
    // figures leave their outer parts clear.
    for (int r = 0; r < STAT_ROWS; r++) {
        const char* szLabel = r == 9 && Is_Game_Over(pGame) ? "Possession" : kStatLabels[r];
        Draw_Text(hdc, STAT_FONT, szLabel, label, RECT{320, 146 + 11 * r, 446, 158 + 11 * r},
                  uCentre);
    }
    // The heading colour is chosen skin first, then gDarkText, like the other colour rules here.
    const COLORREF head = Is_Skin_Ice_Or_Fire() ? RGB(215, 218, 170)
                          : gDarkText           ? RGB(80, 80, 180)
                                                : RGB(255, 170, 170);
    char szTitle[64];
    Get_Title_Game_Name(pGame, szTitle, sizeof(szTitle));
    // The title game's name sits left of the quarter headings, in the 260..356 strip that the
    // nickname rows use below it.
    Draw_Text(hdc, STAT_FONT, szTitle, head, RECT{260, 4, 356, 17}, DT_LEFT | DT_SINGLELINE);
    static const char* const aszQuarters[4] = {"Q1", "Q2", "Q3", "Q4"};
    // All four quarter headings are drawn whatever quarter has been reached; only their figures
    // depend on it.
    for (int q = 0; q < 4; q++)
        Draw_Text(hdc, STAT_FONT, aszQuarters[q], head, RECT{356 + 22 * q, 4, 378 + 22 * q, 17},
                  uCentre);
    if (pGame->nClock > REGULATION_SECONDS)
        Draw_Text(hdc, STAT_FONT, "OT", head, RECT{444, 4, 466, 17}, uCentre);
    Draw_Text(hdc, STAT_FONT, Is_Game_Over(pGame) ? "Final" : "Score", head, RECT{466, 4, 510, 17},
              uCentre);
}

static void Draw_Team_Stat_Comparison(HDC hdc, GAME* pGame) {
    // The cells share the nickname's columns (254..340 and 426..512) and the labels' 11-unit rows,
    // so each row reads visitor figure, label, home figure.
    for (int i = 0; i < 2; i++)
        for (int r = 0; r < STAT_ROWS; r++) {
            char szCell[32];
            Format_Team_Stat_Cell(szCell, sizeof(szCell), pGame, i, r);
            Draw_Text(hdc, STAT_FONT, szCell, Get_Stat_Colour(i),
                      RECT{254 + 172 * i, 146 + 11 * r, 340 + 172 * i, 158 + 11 * r},
                      DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        }
}

// An arrow from the wind's direction, trembling a little between repaints while the game is on.
static void Draw_Wind_Arrow(HDC hdc, GAME* pGame) {
    const int nWind = Get_Game_Info(pGame, GAME_INFO_WIND_SPEED);
    // This also covers the dome value, which is below CALM_WIND, so a dome gets no arrow.
    if (nWind < CALM_WIND)
        return;
    // The arrow widens with the wind: at 10 mph w is 12, so the shaft is 2.4 units to each side
    // and the head 6.
    const double w = nWind + 2;
    double fDegrees = Get_Game_Info(pGame, GAME_INFO_WIND_ANGLE);
    if (!Is_Game_Over(pGame))
        fDegrees += Cosmetic_Random_Below(30) - Cosmetic_Random_Below(30);
    // Degrees become radians, less a quarter turn: the shape points along +x, and the shift makes
    // an angle of 0 point along -y, as rotating the tip (12, 0) by -90° gives (0, -12).
    const double fAngle = fDegrees / 180.0 * M_PI - M_PI / 2;
    // The seven points run along the shaft's upper edge from the tail at x -12 to the head's base
    // at x 2, up to the tip at x 12, and back along the lower edge.
    const double aPoints[7][2] = {{-12, w / 5}, {2, w / 5}, {2, w / 2}, {12, 0},
                                  {2, -w / 2},  {2, -w / 5}, {-12, -w / 5}};
    PATH_CANVAS canvas;
    canvas.reset_canvas();
    canvas.next_path();
    canvas.set_path_flags(PATH_FILL | PATH_STROKE);
    canvas.set_stroke_colour(agg::rgba8(255, 0, 0, 255));
    canvas.set_fill_colour(Is_Skin_Ice_Or_Fire() || !gDarkText ? agg::rgba8(255, 255, 255, 255)
                                                                : agg::rgba8(80, 80, 180, 255));
    canvas.set_stroke_width(0.01);
    const double c = cos(fAngle), s = sin(fAngle);
    for (int i = 0; i < 7; i++) {
        // Each point is rotated about the origin by the standard 2D rotation with the cosine and
        // sine taken once above.
        double x = aPoints[i][0] * c - aPoints[i][1] * s;
        double y = aPoints[i][0] * s + aPoints[i][1] * c;
        if (i == 0)
            canvas.move_to(x, y);
        else
            canvas.line_to(x, y);
    }
    canvas.vertices.close_polygon();
    // Canvas units from -20 to 20 on each axis map onto the 24 by 22 design box below, so the
    // 24-unit arrow fits with room to turn.
    canvas.set_bounds(-20, -20, 20, 20);
    RECT box = {285, 100, 309, 122};
    Scale_Design_Rect(&box);
    canvas.render_paths_in_rect(hdc, &box);
    // The paths are released once rendered, since the canvas is local to this call.
    canvas.release_paths();
}

static void Draw_Weather_And_Wind(HDC hdc, GAME* pGame) {
    const COLORREF colour = Is_Skin_Ice_Or_Fire() ? RGB(255, 255, 255)
                            : gDarkText           ? RGB(80, 80, 180)
                                                  : RGB(255, 170, 170);
    const UINT uCentre = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
    const int nWind = Get_Game_Info(pGame, GAME_INFO_WIND_SPEED);
    char szText[64];
    // Below calm speed a single centred text replaces the "Wind" label, the speed and the arrow.
    if (nWind < CALM_WIND) {
        Draw_Text(hdc, WEATHER_FONT, nWind == DOME_WIND ? "No Wind (Dome)" : "Wind: Calm", colour,
                  RECT{254, 102, 340, 120}, uCentre);
    } else {
        Draw_Text(hdc, WEATHER_FONT, "Wind", colour, RECT{242, 102, 297, 120}, uCentre);
        Format_String(szText, sizeof(szText), "%d mph", nWind);
        Draw_Text(hdc, WEATHER_FONT, szText, colour, RECT{297, 102, 352, 120}, uCentre);
        Draw_Wind_Arrow(hdc, pGame);
    }
    // The weather text, temperature and picture are drawn whatever the wind, in the columns right
    // of the clock.
    Get_Weather_Text(szText, sizeof(szText), pGame);
    Draw_Text(hdc, WEATHER_FONT, szText, colour, RECT{424, 102, 469, 120}, uCentre);
    Format_String(szText, sizeof(szText), "%d\xB0", Get_Game_Info(pGame, GAME_INFO_TEMPERATURE));
    Draw_Text(hdc, WEATHER_FONT, szText, colour, RECT{477, 102, 510, 120}, uCentre);
    char szName[32], szPicture[PAGE_BACKGROUND_NAME_SIZE];
    Get_Weather_Image_Name(szName, sizeof(szName), pGame);
    // The picture's file name comes from the game's weather, under the skin's News\Weather folder,
    // and is centred at (469, 111).
    Format_String(szText, sizeof(szText), "News\\Weather\\%s.png", szName);
    Copy_Skin_File_Name(szPicture, sizeof(szPicture), szText);
    Draw_Image_Centered_Scaled(hdc, szPicture, 469, 111);
}

// The ball's x on the field strip: the visitor attacks to the right, the home team to the left.
static int Get_Ball_X(GAME* pGame, int nRight) {
    const int nPosition = pGame->nYardLine;
    if (Get_Offensive_Side(pGame) == VISITOR_SIDE)
        return nRight - (int)floor(2.25 * nPosition);
    return nRight - (int)floor(2.25 * (100 - nPosition));
}

static void Render_Canvas_In_Design_Box(PATH_CANVAS* pCanvas, HDC hdc, RECT box) {
    Scale_Design_Rect(&box);
    pCanvas->render_paths_in_rect(hdc, &box);
    pCanvas->release_paths();
}

static void Draw_Ball_Marker(HDC hdc, GAME* pGame) {
    const int x = Get_Ball_X(pGame, FIELD_RIGHT);
    // The sign mirrors the arrow, so a home offence's arrow points left and a visitor's right,
    // matching Get_Ball_X.
    const double s = Get_Offensive_Side(pGame) == HOME_SIDE ? -1.0 : 1.0;
    const int nDown = pGame->nFlags & GAME_FLAG_DOWN_MASK;
    // The shaft grows with the down: a down value d up to FOURTH_DOWN ends it at 8 + 2d (10 units
    // for d = 1), and any larger value uses 15, short of the tip at 25.
    const double L = nDown <= FOURTH_DOWN ? 8 + 2 * nDown : 15;
    const double aPoints[7][2] = {{0, 2},        {s * L, 2},  {s * L, 5}, {s * 25, 0},
                                  {s * L, -5},   {s * L, -2}, {0, -2}};
    PATH_CANVAS canvas;
    canvas.reset_canvas();
    canvas.next_path();
    canvas.set_path_flags(PATH_FILL | PATH_STROKE);
    canvas.set_fill_colour(agg::rgba8(255, 249, 69, 255));
    canvas.set_stroke_colour(agg::rgba8(255, 0, 0, 255));
    canvas.set_stroke_width(0.01);
    for (int i = 0; i < 7; i++)
        if (i == 0)
            canvas.move_to(aPoints[i][0], aPoints[i][1]);
        else
            canvas.line_to(aPoints[i][0], aPoints[i][1]);
    canvas.vertices.close_polygon();
    // The box is as many design units wide as the arrow is long, centred on the ball.
    canvas.set_bounds(-26, -15, 26, 15);
    // The box's rows 52..81 lie above the situation text at 80, and its x comes from FIELD_RIGHT,
    // not SPOT_RIGHT.
    Render_Canvas_In_Design_Box(&canvas, hdc, RECT{x - 26, 52, x + 26, 81});
}

static void Draw_Ball_Half(HDC hdc, int x, int nTop, int nSourceTop, int nSourceBottom) {
    // The circle has radius 10, but only the band of rows nSourceTop..nSourceBottom is mapped into
    // the 10 by 3 design box, so that band is squeezed flat.
    PATH_CANVAS canvas;
    canvas.reset_canvas();
    canvas.next_path();
    canvas.set_path_flags(PATH_FILL);
    canvas.set_fill_colour(agg::rgba8(153, 51, 51, 255));
    canvas.add_circle(0, 0, 10);
    canvas.set_bounds(-10, nSourceTop, 10, nSourceBottom);
    Render_Canvas_In_Design_Box(&canvas, hdc, RECT{x - 5, nTop, x + 5, nTop + 3});
}

// Two halves of a circle squeezed into a flattened ball.
static void Draw_Ball_Spot(HDC hdc, GAME* pGame) {
    const int x = Get_Ball_X(pGame, SPOT_RIGHT);
    // The upper half maps circle rows -10..3 onto 64..67 and the lower half rows -3..10 onto
    // 66..69; the overlap on 66..67 joins them into a ball about 10 wide and 5 high.
    Draw_Ball_Half(hdc, x, 64, -10, 3);
    Draw_Ball_Half(hdc, x, 66, -3, 10);
}

static void Draw_Game_Situation(HDC hdc, GAME* pGame) {
    // The situation strip waits until a game is either selected or live.
    if (gSelectedGame == -1 && gLiveGame == NULL)
        return;
    const COLORREF colour = gDarkText ? RGB(255, 255, 255) : RGB(210, 180, 110);
    char szText[160];
    HFONT hFont = Take_App_Font(SCORE_FONT);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    // Only the live game gets the ball marker, spot, situation, period and clock; any other game
    // gets its player of the game.
    if (pGame == gLiveGame) {
        // The marker and spot go once the game is over, while the situation text is still drawn.
        if (!Is_Game_Over(pGame)) {
            Draw_Ball_Marker(hdc, pGame);
            Draw_Ball_Spot(hdc, pGame);
        }
        Format_Game_Situation(szText, sizeof(szText), pGame);
        RECT rect = {271, 80, 496, 96};
        Draw_Shadowed_Text_Colour(hdc, szText, colour, &rect, DT_CENTER | DT_SINGLELINE);
    } else {
        // The player of the game comes from the winner; a tie goes to the visitor, since the test
        // is strictly less than.
        int nSide = pGame->anScores[VISITOR_SIDE] < pGame->anScores[HOME_SIDE] ? HOME_SIDE
                                                                                : VISITOR_SIDE;
        char szPlayer[128];
        Format_Player_Of_The_Game(pGame, nSide, szPlayer, sizeof(szPlayer), 0);
        // The newline and DT_WORDBREAK give two lines in the 64..96 box, taller than the live
        // game's single line at 80.
        Format_String(szText, sizeof(szText), "Player of the Game:\n%s", szPlayer);
        RECT rect = {271, 64, 496, 96};
        Draw_Shadowed_Text_Colour(hdc, szText, colour, &rect, DT_CENTER | DT_WORDBREAK);
    }
    SelectObject(hdc, hOld);
    Release_App_Font(hFont);
    // The score font is released before the period and clock, which Draw_Text draws in the fonts
    // named by their numbers.
    if (pGame != gLiveGame)
        return;
    Format_Game_Period(szText, sizeof(szText), pGame);
    Draw_Text(hdc, STAT_FONT, szText, RGB(255, 255, 255), RECT{340, 102, 428, 117},
              DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    // A finished game shows "0:00" rather than whatever Format_Game_Clock would give.
    if (Is_Game_Over(pGame))
        safe_strncpy(szText, "0:00", sizeof(szText));
    else
        Format_Game_Clock(pGame, 0, szText, sizeof(szText));
    Draw_Text(hdc, CLOCK_FONT, szText, RGB(255, 255, 255), RECT{340, 117, 428, 135},
              DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

// The game the page chose itself, -1 for none: it is not a game the person picked, so it follows
// the user team's latest game as games are played, until the person picks one.
static int sPageChosenGame = -1;

void Forget_Games_Page_Choice(void) {
    // With the choice forgotten, the next paint treats any selection as the person's own only if
    // it differs from -1, so the page picks the latest game again.
    sPageChosenGame = -1;
}

static void Choose_Shown_Game(void) {
    // A game the person picked, one that differs from the page's own choice, is left alone.
    if (gSelectedGame != -1 && gSelectedGame != sPageChosenGame)
        return;
    int nTeam = gUserTeam;
    // A user team that is not active and outside LEAGUE_TEAM_COUNT..40 falls back to team 0 for
    // the latest-game search.
    if (!Is_Team_Active(nTeam) && !(nTeam >= LEAGUE_TEAM_COUNT && nTeam <= 40))
        nTeam = 0;
    gSelectedGame = Find_Team_Latest_Game(nTeam);
    // Recording the choice lets a later paint tell it from a person's pick and move it on as new
    // games are played.
    sPageChosenGame = gSelectedGame;
}

void Paint_Games_Page(HDC hdc) {
    // The picker marks are cleared before any painter runs.
    Clear_Play_Picker_Marks();
    // The game is chosen before the background name is taken, since the background depends on
    // whether the displayed game is the watched one.
    Choose_Shown_Game();
    char szBackground[PAGE_BACKGROUND_NAME_SIZE];
    Get_Game_Screen_Background(szBackground, sizeof(szBackground));
    // Draw_Page_Background receives only the DC, so the name it draws is put into the global just
    // before.
    safe_strncpy(gPageBackgroundName, szBackground, sizeof(gPageBackgroundName));
    Draw_Page_Background(hdc);
    SetBkMode(hdc, TRANSPARENT);
    GAME* pGame = Get_Displayed_Game();
    // Without a displayed game only the message is drawn over the background; every painter below
    // expects a game.
    if (pGame == NULL) {
        Draw_Text(hdc, SCORE_FONT,
                  "No games have been played this season.\nTo simulate games, use the Play Menu.",
                  gDarkText ? RGB(130, 30, 30) : RGB(255, 249, 69), RECT{0, 300, 768, 350},
                  DT_CENTER | DT_WORDBREAK);
        return;
    }
    // The painters draw in this order; the situation comes after the centre, so its text lies on
    // top.
    Draw_Team_Stat_Labels(hdc, pGame);
    Draw_Scoreboard(hdc, pGame);
    Draw_Team_Stat_Comparison(hdc, pGame);
    Draw_Game_Side_Panels(hdc);
    Draw_Weather_And_Wind(hdc, pGame);
    Draw_Game_Screen_Tabs(hdc);
    Draw_Game_Screen_Centre(hdc, 0);
    Draw_Game_Situation(hdc, pGame);
    // -1 asks the narration to draw again up to the last frame shown, and bReset 0 keeps that
    // frame.
    Draw_Play_By_Play_Text(hdc, -1, 0);
}
