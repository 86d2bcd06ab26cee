// The Draft page: one round of one college draft, who was picked at each place or, for the coming
// draft, who owns each pick; arrows step through the last 25 years and the seven rounds, and a
// click on a pick opens the drafted player or, during the draft, the pick on the clock.
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "game/draft_actions.h"
#include "pages/pages.h"
#include "personnel/personnel.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/shell.h"

// This user preference is read back through Get_Draft_Page_Round, which clamps it to
// 1..DRAFT_ROUNDS, so a stored value outside that range is harmless.
#define DRAFT_PAGE_ROUND_PREFERENCE 38  // the round shown, 1..7
#define DRAFT_PAGE_TITLE_FONT 12
#define DRAFT_PAGE_DARK_TITLE_FONT 11
#define DRAFT_PAGE_TEXT_FONT 9
#define DRAFT_PAGE_TEXT_SIZE 160
#define DRAFT_PAGE_ROWS 18
#define DRAFT_PAGE_HISTORY_YEARS 25
// A draft pool with more than 100 players is counted as the coming draft's class. This moves the
// upcoming year forward and switches pick texts to their owners.
#define DRAFT_PAGE_POOL_OF_NEXT_YEAR 100  // a larger pool is the coming draft's class
// Get_Draft_Pick_Owner marks a forfeited pick by adding 128 to the team number. For example, 133
// means team 5 forfeited it.
#define DRAFT_FORFEIT_FLAG 128            // an owner byte at or above it: the pick is forfeited
#define DRAFT_POSITION_ANY 15

enum DRAFT_ARROW { PREVIOUS_YEAR = 0, NEXT_YEAR, PREVIOUS_ROUND, NEXT_ROUND, DRAFT_ARROW_COUNT };

typedef struct DRAFT_ARROW_BUTTON {
    const char* szLabel;
    RECT rect;
    // The label is shifted by this amount and then drawn with uAlign. For example, "Previous Year"
    // at 2..141 is drawn in 24..163, and "Next Year" at 627..768 in 600..741.
    int nShift;  // the label's offset from the rectangle, with its alignment
    UINT uAlign;
} DRAFT_ARROW_BUTTON;

static const DRAFT_ARROW_BUTTON kDraftArrows[DRAFT_ARROW_COUNT] = {
    {"Previous Year", {2, 0, 141, 27}, 22, DT_LEFT},
    {"Next Year", {627, 0, 768, 27}, -27, DT_RIGHT},
    {"Previous Round", {2, 31, 141, 58}, 22, DT_LEFT},
    {"Next Round", {627, 31, 768, 58}, -27, DT_RIGHT},
};

static const char kEmptyPoolNotice[] =
    "The College Draft has ended because the draft pool is empty.\n\n"
    "Please report this problem to support@footballvanto.example, with the saved game if you can.";

// The year of the coming draft: next year's once a new class fills the pool outside the draft.
int Get_Upcoming_Draft_Year(void) {
    // For example, with a first year of 2000 and season number 5, this gives 2005. It becomes 2006
    // only when the pool has over 100 players, no draft is running, and the week is not
    // OFF_SEASON_WEEK.
    int nYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber;
    if (Count_Draft_Pool_Players() > DRAFT_PAGE_POOL_OF_NEXT_YEAR && !Is_College_Draft_On() &&
        gCurrentWeek != OFF_SEASON_WEEK)
        nYear++;
    return nYear;
}

// The year shown, never past the coming draft.
int Get_Draft_Page_Year(void) {
    // A stored year past the coming draft is shown as the coming draft's year.
    return Min_Int(gDraftYear, Get_Upcoming_Draft_Year());
}

int Get_Draft_Page_Round(void) {
    int nRound = Get_User_Preference(DRAFT_PAGE_ROUND_PREFERENCE);
    return Max_Int(1, Min_Int(nRound, DRAFT_ROUNDS));
}

// Painted in the normal colour: there is a year or a round that way.
static int Is_Arrow_Available(int nArrow) {
    int nYear = Get_Draft_Page_Year(), nRound = Get_Draft_Page_Round();
    switch (nArrow) {
    // The previous-year arrow is painted as available back to the universe's first year, even
    // where Can_Arrow_Move refuses the click.
    case PREVIOUS_YEAR: return nYear > Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    case NEXT_YEAR: return nYear < Get_Upcoming_Draft_Year();
    case PREVIOUS_ROUND: return nRound > 1;
    // NEXT_ROUND, and any other index, is available below the last round.
    default: return nRound < DRAFT_ROUNDS;
    }
}

// A click moves: the previous year only within the last 25 seasons.
static int Can_Arrow_Move(int nArrow) {
    // Moving back stops 25 seasons before the current one. For example, with first year 2000 and
    // season number 30, a shown year of 2005 (2030 - 25) cannot step back any further.
    if (nArrow == PREVIOUS_YEAR)
        return Get_Draft_Page_Year() >
               Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber - DRAFT_PAGE_HISTORY_YEARS;
    // The other three arrows move exactly when they are painted as available.
    return Is_Arrow_Available(nArrow);
}

static int Find_Draft_Arrow(int x, int y) {
    for (int k = 0; k < DRAFT_ARROW_COUNT; k++) {
        // The four arrow rectangles do not overlap, so the first match is the only match.
        if (Is_Point_In(&kDraftArrows[k].rect, x, y))
            return k;
    }
    return -1;
}

static int Get_Picks_Per_Round(void) {
    // A round has one pick per active team, capped at DRAFT_COLUMNS.
    return Min_Int(Count_Active_Teams(), DRAFT_COLUMNS);
}

static RECT Get_Pick_Cell_Rect(int nPlace) {
    // The picks fill 18-row columns, each 300 pixels wide. For example, place 20 falls in column
    // 1, row 2, giving the rectangle 320,110 to 620,130.
    int c = nPlace / DRAFT_PAGE_ROWS, r = nPlace % DRAFT_PAGE_ROWS;
    return RECT{20 + 300 * c, 70 + 20 * r, 320 + 300 * c, 90 + 20 * r};
}

// The overall pick number of the cell under the point, or 0.
static int Find_Pick_Cell(int x, int y) {
    int nPicks = Get_Picks_Per_Round();
    for (int i = 0; i < nPicks; i++) {
        RECT rect = Get_Pick_Cell_Rect(i);
        if (Is_Point_In(&rect, x, y))
            return nPicks * (Get_Draft_Page_Round() - 1) + i + 1;
    }
    // A point outside every cell gives 0, which callers use as "no pick".
    return 0;
}

// ---- the pick texts -----------------------------------------------------------------------------

static void Format_Drafted_Player(int nPick, int nTeam, int nSlot, char* szOut, int nSize) {
    // The quotient minus one is treated as the drafting team. When it is not a valid team, the
    // abbreviation is left blank.
    int nDrafter =
        Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD) / DRAFT_RECORD_YEAR_FACTOR - 1;
    char szDrafter[DRAFT_PAGE_TEXT_SIZE] = "", szName[DRAFT_PAGE_TEXT_SIZE],
         szPosition[DRAFT_PAGE_TEXT_SIZE] = "";
    if (Is_Valid_Team(nDrafter))
        Get_Team_String(szDrafter, sizeof szDrafter, nDrafter, TEAM_ABBREVIATION);
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // Position codes outside 0..15 are left without an abbreviation.
    if (nPosition >= 0 && nPosition <= DRAFT_POSITION_ANY)
        Get_Position_Abbreviation(nPosition, szPosition, sizeof szPosition);
    // An example of the output: " 69) ABC: John Doe, QB". The pick number is padded to three
    // places so the columns line up.
    Format_String(szOut, nSize, "%3d) %s: %s, %s", nPick, szDrafter, szName, szPosition);
}

// The owner of a pick of the coming draft: his own, traded to another team, or forfeited.
static void Format_Pick_Owner(int nPick, int nPlace, int nRound, char* szOut, int nSize) {
    // nPlace is the place within the round. It picks the issuing team from the draft order, and
    // the owner is then looked up for that round.
    int nIssuer = Get_Draft_Order_Team(nPlace);
    int nOwner = Get_Draft_Pick_Owner(0, nRound - 1, nIssuer);
    char szOwner[DRAFT_PAGE_TEXT_SIZE];
    if (nOwner >= DRAFT_FORFEIT_FLAG) {
        // The forfeiting team is recovered by removing the 128 flag before its label is looked up.
        Get_Team_Label(nOwner - DRAFT_FORFEIT_FLAG, szOwner, sizeof szOwner);
        Format_String(szOut, nSize, "%3d) Forfeited (by %s)", nPick, szOwner);
        return;
    }
    Get_Team_Label(nOwner, szOwner, sizeof szOwner);
    // A pick still held by its issuer, or one without a valid issuer, shows only the owner, with
    // no "(from ...)".
    if (nOwner == nIssuer || !Is_Valid_Team(nIssuer)) {
        Format_String(szOut, nSize, "%3d) %s", nPick, szOwner);
        return;
    }
    char szIssuer[DRAFT_PAGE_TEXT_SIZE];
    Get_Team_String(szIssuer, sizeof szIssuer, nIssuer, TEAM_ABBREVIATION);
    Format_String(szOut, nSize, "%3d) %s (from %s)", nPick, szOwner, szIssuer);
}

// Fills szOut for one cell of the shown round and returns its page colour code. The cases are
// tried in this order: a drafted player, a logged pick, the owners for the coming draft, then grey
// text for past years. Anything else stays empty in the primary colour.
int Get_Draft_Pick_Text(int nYear, int nRound, int nPlace, char* szOut, int nSize) {
    szOut[0] = 0;
    // This is the same overall pick number Find_Pick_Cell computes from a click, so painting and
    // clicking refer to the same pick.
    int nPick = Get_Picks_Per_Round() * (nRound - 1) + nPlace + 1;
    int nTeam, nSlot;
    if (Find_Drafted_Player(nYear, nPick, &nTeam, &nSlot)) {
        Format_Drafted_Player(nPick, nTeam, nSlot, szOut, nSize);
        int nDrafter =
            Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD) / DRAFT_RECORD_YEAR_FACTOR - 1;
        // The drafting team's rows are highlighted only when that team is both active and
        // human-controlled.
        return Is_Team_Active(nDrafter) && Is_Human_Team(nDrafter) ? PAGE_COLOUR_HIGHLIGHT
                                                                   : PAGE_COLOUR_PRIMARY;
    }
    int nLogged = Get_Logged_Draft_Pick_Team(nYear, nPick);
    if (nLogged != DRAFT_FORFEIT_FLAG) {
        char szLabel[DRAFT_PAGE_TEXT_SIZE];
        Get_Team_Label(nLogged, szLabel, sizeof szLabel);
        Format_String(szOut, nSize, "%3d) (Forfeited by %s)", nPick, szLabel);
        return PAGE_COLOUR_PRIMARY;
    }
    int nUpcoming = Get_Upcoming_Draft_Year();
    // Owners are shown only for the upcoming year and only once its class has filled the pool past
    // 100.
    if (nYear == nUpcoming && Count_Draft_Pool_Players() > DRAFT_PAGE_POOL_OF_NEXT_YEAR) {
        Format_Pick_Owner(nPick, nPlace, nRound, szOut, nSize);
        return PAGE_COLOUR_AVERAGE_ROW;
    }
    // An earlier year with no player found for the pick gets a grey notice.
    if (nYear < nUpcoming) {
        Format_String(szOut, nSize, "%3d) Player not currently in league", nPick);
        return PAGE_COLOUR_GREY;
    }
    // A later year with no data, or the upcoming year before its class is in, returns an empty
    // string, which Draw_Draft_Picks skips.
    return PAGE_COLOUR_PRIMARY;
}

// ---- painting -----------------------------------------------------------------------------------

static void Draw_Draft_Arrows(HDC hdc) {
    int bDarkSkin = Is_Skin_Ice_Or_Fire();
    for (int k = 0; k < DRAFT_ARROW_COUNT; k++) {
        const DRAFT_ARROW_BUTTON* pArrow = &kDraftArrows[k];
        int bAvailable = Is_Arrow_Available(k);
        COLORREF colour;
        // The Ice and Fire skins use fixed white and grey. Other skins take the page's primary and
        // grey colours.
        if (bDarkSkin)
            colour = bAvailable ? RGB(255, 255, 255) : RGB(170, 170, 170);
        else
            colour = Get_News_Page_Colour(bAvailable ? PAGE_COLOUR_PRIMARY : PAGE_COLOUR_GREY);
        RECT rect = pArrow->rect;
        rect.left += pArrow->nShift;
        rect.right += pArrow->nShift;
        Draw_Page_Text_In_Font(hdc, DRAFT_PAGE_TEXT_FONT, pArrow->szLabel, colour, rect,
                               pArrow->uAlign | DT_VCENTER | DT_SINGLELINE);
    }
}

static void Draw_Draft_Picks(HDC hdc, int nYear, int nRound) {
    // One cell is drawn for each pick of the round, in place order.
    for (int i = 0; i < Get_Picks_Per_Round(); i++) {
        char szText[DRAFT_PAGE_TEXT_SIZE];
        int nColour = Get_Draft_Pick_Text(nYear, nRound, i, szText, sizeof szText);
        // Empty texts are not drawn, leaving the cell blank.
        if (szText[0])
            Draw_Page_Text_In_Font(hdc, DRAFT_PAGE_TEXT_FONT, szText,
                                   Get_Panel_Text_Colour(nColour), Get_Pick_Cell_Rect(i),
                                   DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

void Paint_Draft_Page(HDC hdc) {
    int nYear = Get_Draft_Page_Year(), nRound = Get_Draft_Page_Round();
    // The background is painted first, and transparent mode is set before any text, so the title,
    // arrows and picks are drawn over it without boxes.
    Draw_Named_Page_Background(hdc, "News\\Draft.jpg");
    SetBkMode(hdc, TRANSPARENT);
    char szTitle[DRAFT_PAGE_TEXT_SIZE];
    Format_String(szTitle, sizeof szTitle, "%d Draft: Round %d", nYear, nRound);
    int bDarkSkin = Is_Skin_Ice_Or_Fire();
    // The dark skins get a separate title font and white text.
    Draw_Page_Text_In_Font(
        hdc, bDarkSkin ? DRAFT_PAGE_DARK_TITLE_FONT : DRAFT_PAGE_TITLE_FONT, szTitle,
        bDarkSkin ? RGB(255, 255, 255) : Get_News_Page_Colour(PAGE_COLOUR_HIGHLIGHT),
        RECT{140, 4, 640, 54}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Draw_Draft_Arrows(hdc);
    Draw_Draft_Picks(hdc, nYear, nRound);
}

// ---- the mouse ----------------------------------------------------------------------------------

// The pick on the clock, the first of a draft included, of the draft under way.
static int Is_Pick_On_The_Clock(int nYear, int nPick) {
    // The pool must be non-empty. Otherwise Click_Draft_Page ends the draft instead of opening the
    // pick dialog.
    return Is_College_Draft_On() && Count_Draft_Pool_Players() > 0 &&
           nYear == Get_Upcoming_Draft_Year() && nPick == Get_Overall_Draft_Pick_Number();
}

// Returns 1 over an arrow that would move, 2 over a pick that a click would open, and 0 elsewhere.
// These match the actions taken by Click_Draft_Page.
int Get_Draft_Page_Hot_Spot(int x, int y) {
    int nArrow = Find_Draft_Arrow(x, y);
    if (nArrow >= 0)
        return Can_Arrow_Move(nArrow) ? 1 : 0;
    int nPick = Find_Pick_Cell(x, y);
    if (nPick == 0)
        return 0;
    int nYear = Get_Draft_Page_Year(), nTeam, nSlot;
    // A pick is clickable when it has a drafted player to open, or when it is the pick now on the
    // clock.
    if (Find_Drafted_Player(nYear, nPick, &nTeam, &nSlot) || Is_Pick_On_The_Clock(nYear, nPick))
        return 2;
    return 0;
}

static void Move_Draft_Page(int nArrow) {
    int nYear = Get_Draft_Page_Year(), nRound = Get_Draft_Page_Round();
    // Only the year or the round is stepped, by one. Can_Arrow_Move has already checked the
    // limits, and reads clamp the round again.
    if (nArrow == PREVIOUS_YEAR || nArrow == NEXT_YEAR)
        Set_View_Preference(PREF_DRAFT_YEAR, nYear + (nArrow == NEXT_YEAR ? 1 : -1));
    else
        Set_View_Preference(DRAFT_PAGE_ROUND_PREFERENCE, nRound + (nArrow == NEXT_ROUND ? 1 : -1));
    Play_Sound("button.wav");
    // The page is repainted so the new year or round is read back at once.
    Force_Page_Repaint();
}

// A draft whose pool ran dry cannot go on: it ends, and the next season is set up.
static void End_Draft_With_Empty_Pool(void) {
    // The message box runs before the draft is ended, so the user sees the notice first. The
    // repaint then shows the ended draft.
    Do_Message_Box(kEmptyPoolNotice, "College Draft", MB_OK);
    End_College_Draft_With_Empty_Pool();
    Force_Page_Repaint();
}

void Click_Draft_Page(int x, int y) {
    int nArrow = Find_Draft_Arrow(x, y);
    if (nArrow >= 0) {
        if (Can_Arrow_Move(nArrow))
            Move_Draft_Page(nArrow);
        return;
    }
    int nPick = Find_Pick_Cell(x, y);
    if (nPick == 0)
        return;
    int nYear = Get_Draft_Page_Year(), nTeam, nSlot;
    // A drafted player's scouting report opens whether or not a draft is running.
    if (Find_Drafted_Player(nYear, nPick, &nTeam, &nSlot)) {
        Open_Scouting_Report(nTeam, nSlot, gMainWindow, NULL);
        return;
    }
    // The remaining cases only apply while a draft is under way.
    if (!Is_College_Draft_On())
        return;
    // Any click on a pick cell without a drafted player ends the draft when the pool is empty, not
    // just a click on the pick on the clock.
    if (Count_Draft_Pool_Players() == 0)
        End_Draft_With_Empty_Pool();
    else if (Is_Pick_On_The_Clock(nYear, nPick))
        Open_Dialog(gMainWindow, IDD_COLLEGE_DRAFT);
}
