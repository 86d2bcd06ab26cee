// The matchup dialog shown before a game with a person's team: both teams' records, the star
// ratings of their units and the point spread; the person plays the game, simulates it, or
// simulates the rest of the run.
#include <stdlib.h>

#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "game/game_option_actions.h"
#include "personnel/personnel.h"
#include "resources/resource.h"
#include "season/season.h"
#include "setup/setup.h"
#include "shell/shell.h"

// Control ids of the matchup template.
#define MU_WEEK 1404
#define MU_VISITOR_RECORD 1411
#define MU_HOME_RECORD 1410
#define MU_VISITOR_DOWNLOADED_LOGO 1412
#define MU_HOME_DOWNLOADED_LOGO 1409
#define MU_VISITOR_LOGO 1406
#define MU_HOME_LOGO 1405
#define MU_SPREAD 1434
#define MU_PLAY 1391
#define MU_SIMULATE_ALL 1392
#define MU_SIMULATE 1393
// Seasons after MU_LOGO_YEAR_CUTOFF use the MU_LATEST_LOGO_YEAR downloaded logo file. Earlier
// seasons look for the file of their own year.
#define MU_LATEST_LOGO_YEAR 2021
#define MU_LOGO_YEAR_CUTOFF 2020

// The star image controls, one per unit, indexed like anVisitorStars and anHomeStars.
static const int kVisitorStarIds[MATCHUP_UNITS] = {1399, 1400, 1401, 1402, 1403};
static const int kHomeStarIds[MATCHUP_UNITS] = {1394, 1395, 1396, 1397, 1398};

// Run_Game_Matchup_Dialog fills this before the dialog opens. Init_Matchup and painting only read
// it, so every repaint shows the stars computed once at the start.
struct MATCHUP {
    int nWeek, nVisitor, nHome;
    uint8_t anVisitorStars[MATCHUP_UNITS], anHomeStars[MATCHUP_UNITS];
};
static MATCHUP sMatchup;

// The number of active teams whose unit rates strictly higher than the team's.
static int Count_Better_Units(int nTeam, int nUnit) {
    // Unit 0 takes the stored running stat rank. Units 1 to 4 are counted through the rating
    // functions in kRate's order, at index nUnit - 1.
    if (nUnit == 0)
        return Get_Team_Stat_Rank(nTeam, UNIT_STAT_RUNNING);
    int (*const kRate[])(int) = {Rate_Passing_Unit, Rate_Run_Defense_Unit, Rate_Pass_Defense_Unit,
                                 Rate_Special_Teams_Unit};
    int nOwn = kRate[nUnit - 1](nTeam), nBetter = 0;
    // The team is inside the loop but never counts itself, because only a strictly higher rating
    // is counted. Equal ratings do not count either.
    for (int nOther = 0; nOther < Count_Active_Teams(); nOther++)
        nBetter += kRate[nUnit - 1](nOther) > nOwn;
    return nBetter;
}

// Maps a team's standing to 1 to 5 stars, rounding 4 × (teams − better − 1) / teams and then
// adding 1. With 32 teams: 0 better gives (16+128−4)/32+1 = 5, 16 better gives 76/32+1 = 3, and 31
// better gives 16/32+1 = 1. A non-positive team count gives 1.
int Get_Unit_Stars(int nBetterTeams, int nTeams) {
    if (nTeams <= 0)
        return 1;
    return (nTeams / 2 + (nTeams - nBetterTeams) * 4 - 4) / nTeams + 1;
}

// Fills one star count per unit for the team, against the active team count.
void Compute_Unit_Stars(uint8_t* pStars, int nTeam) {
    int nTeams = Count_Active_Teams();
    for (int nUnit = 0; nUnit < MATCHUP_UNITS; nUnit++)
        pStars[nUnit] = (uint8_t)Get_Unit_Stars(Count_Better_Units(nTeam, nUnit), nTeams);
}

// nSpread is in tenths of a point, and a positive value favours the visitor. For example, 35 gives
// "3.5 points", −70 gives the home team "7 points", 10 gives the singular "1 point", and 0 gives
// Pick 'em.
void Format_Point_Spread(int nVisitor, int nHome, int nSpread, char* szOut, int nSize) {
    int nAbsolute = abs(nSpread);
    if (nAbsolute == 0) {
        Format_String(szOut, nSize, "Vegas Line: Pick 'em");
        return;
    }
    char szTeam[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(nSpread > 0 ? nVisitor : nHome, szTeam, (int)sizeof szTeam);
    if (nAbsolute == 10)
        Format_String(szOut, nSize, "%s favored by 1 point", szTeam);
    else if (nAbsolute % 10 != 0)
        Format_String(szOut, nSize, "%s favored by %d.%d points", szTeam, nAbsolute / 10,
                      nAbsolute % 10);
    else
        Format_String(szOut, nSize, "%s favored by %d points", szTeam, nAbsolute / 10);
}

// ---- painting -----------------------------------------------------------------------------------

static void Draw_Matchup_Stars(HWND hDlg, HDC hdc) {
    // Each image is named by its star count, "stars_N.png", and Get_Skin_File turns that name into
    // the skin's path in place.
    for (int nUnit = 0; nUnit < MATCHUP_UNITS; nUnit++) {
        for (int bHome = 0; bHome <= 1; bHome++) {
            char szName[TEXT_BUFFER_SIZE];
            Format_String(szName, (int)sizeof szName, "Dialogs\\Matchup\\stars_%d.png",
                          bHome ? sMatchup.anHomeStars[nUnit] : sMatchup.anVisitorStars[nUnit]);
            Get_Skin_File(szName, (int)sizeof szName);
            Draw_Image_In_Dialog_Item(hDlg, hdc,
                                      bHome ? kHomeStarIds[nUnit] : kVisitorStarIds[nUnit], szName);
        }
    }
}

// A white frame a quarter larger on every side behind a box.
static void Draw_Logo_Frame(HWND hDlg, HDC hdc, int nFrameId) {
    // Each side grows by a quarter of the box's size. An 80-wide box gets 20 more on the left and
    // on the right, so the frame is 120 wide. The old brush and pen are put back; stock objects
    // need no deleting.
    RECT rc;
    Get_Dlg_Item_Client_Rect(hDlg, nFrameId, &rc);
    int dx = (rc.right - rc.left) / 4, dy = (rc.bottom - rc.top) / 4;
    HBRUSH hWhite = (HBRUSH)GetStockObject(WHITE_BRUSH);
    HGDIOBJ hOldBrush = SelectObject(hdc, hWhite);
    HGDIOBJ hOldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    Rectangle(hdc, rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy);
    SelectObject(hdc, hOldPen);
    SelectObject(hdc, hOldBrush);
}

// The downloaded logo centred in its white frame, and the team's own logo beside; a missing
// picture is left out, and so is the frame of a missing downloaded logo (an empty frame reads
// as a picture that failed).
static void Draw_Team_Logos(HWND hDlg, HDC hdc, int nTeam, int nFrameId, int nLogoId) {
    // For example, in a 2023 season the file looked for is
    // "Logos/Downloads/<abbreviation>-2021.png".
    char szAbbreviation[TEAM_STRING_SIZE], szName[TEXT_BUFFER_SIZE];
    Get_Team_String(szAbbreviation, (int)sizeof szAbbreviation, nTeam, TEAM_ABBREVIATION);
    int nYear = Get_Season_Year();
    Format_String(szName, (int)sizeof szName, "Logos/Downloads/%s-%d.png", szAbbreviation,
                  nYear > MU_LOGO_YEAR_CUTOFF ? MU_LATEST_LOGO_YEAR : nYear);
    if (File_Exists(szName)) {
        // The frame is drawn before the picture so that the picture lands on top of it.
        Draw_Logo_Frame(hDlg, hdc, nFrameId);
        Draw_Image_In_Dialog_Item_Centered(hDlg, hdc, nFrameId, szName);
    }
    // The team's own logo is drawn without an existence check.
    Get_Team_Logo_File(szName, (int)sizeof szName, nTeam);
    Draw_Image_In_Dialog_Item_Centered(hDlg, hdc, nLogoId, szName);
}

// Stars first, then each team's logos. If BeginPaint gives no DC, nothing is drawn.
static void Paint_Matchup(HWND hDlg) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hDlg, &paint);
    if (!hdc)
        return;
    Draw_Matchup_Stars(hDlg, hdc);
    Draw_Team_Logos(hDlg, hdc, sMatchup.nVisitor, MU_VISITOR_DOWNLOADED_LOGO, MU_VISITOR_LOGO);
    Draw_Team_Logos(hDlg, hdc, sMatchup.nHome, MU_HOME_DOWNLOADED_LOGO, MU_HOME_LOGO);
    EndPaint(hDlg, &paint);
}

// ---- the dialog ---------------------------------------------------------------------------------

static void Init_Matchup(HWND hDlg) {
    char szText[TEXT_BUFFER_SIZE];
    // The week name is shown in upper case.
    Get_Week_Name(sMatchup.nWeek, szText, (int)sizeof szText);
    Make_Upper_Case(szText);
    SetDlgItemTextA(hDlg, MU_WEEK, szText);
    Format_Team_Record_Spaced(szText, (int)sizeof szText, sMatchup.nVisitor);
    SetDlgItemTextA(hDlg, MU_VISITOR_RECORD, szText);
    Format_Team_Record_Spaced(szText, (int)sizeof szText, sMatchup.nHome);
    SetDlgItemTextA(hDlg, MU_HOME_RECORD, szText);
    Format_Point_Spread(sMatchup.nVisitor, sMatchup.nHome,
                        Compute_Point_Spread(sMatchup.nVisitor, sMatchup.nHome), szText,
                        (int)sizeof szText);
    SetDlgItemTextA(hDlg, MU_SPREAD, szText);
    HWND hAll = GetDlgItem(hDlg, MU_SIMULATE_ALL);
    // The run button is shown when more than one team is run by people, or when the target week
    // lies more than one week past the matchup's week. It is labelled with Get_Target_Week() + 1.
    if (Count_Human_Teams() > 1 || Get_Target_Week() > sMatchup.nWeek + 1) {
        Format_String(szText, (int)sizeof szText, "Simulate Until Week %d", Get_Target_Week() + 1);
        SetWindowTextA(hAll, szText);
        ShowWindow(hAll, SW_SHOW);
    } else {
        ShowWindow(hAll, SW_HIDE);
    }
}

static void Choose_Matchup_Coaching(int nCoaching) {
    // The choice is made for the stored week and pairing, not for anything read from the dialog.
    Choose_Game_Coaching(sMatchup.nWeek, sMatchup.nVisitor, sMatchup.nHome, nCoaching);
}

// Every button closes the dialog. It has no Cancel: Escape makes no choice for the person, and
// the dialog waits for one of its buttons.
static INT_PTR On_Matchup_Command(HWND hDlg, int nId, int nCode) {
    (void)nCode;
    switch (nId) {
    case MU_PLAY: Choose_Matchup_Coaching(COACH_THIS_GAME); break;
    case MU_SIMULATE: Choose_Matchup_Coaching(SIMULATE_THIS_GAME); break;
    case MU_SIMULATE_ALL: Choose_Matchup_Coaching(SIMULATE_THE_RUN); break;
    case IDCANCEL: return TRUE;
    default: return FALSE;
    }
    // Only the three choice buttons reach this point; the dialog returns 1 whichever was pressed.
    EndDialog(hDlg, 1);
    return TRUE;
}

INT_PTR Game_Matchup_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Painting is taken before the shared dispatcher, because the stars and logos are drawn
    // straight onto the dialog.
    if (uMsg == WM_PAINT) {
        Paint_Matchup(hDlg);
        return TRUE;
    }
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_Matchup, On_Matchup_Command);
}

// Note the argument order: home first, then visitor. The week is taken from gCurrentWeek, and both
// star sets are computed before the modal dialog starts.
void Run_Game_Matchup_Dialog(int nHome, int nVisitor) {
    sMatchup.nWeek = gCurrentWeek;
    sMatchup.nHome = nHome;
    sMatchup.nVisitor = nVisitor;
    Compute_Unit_Stars(sMatchup.anVisitorStars, nVisitor);
    Compute_Unit_Stars(sMatchup.anHomeStars, nHome);
    Do_Dialog(NULL, IDD_GAME_MATCHUP, 0);
}
