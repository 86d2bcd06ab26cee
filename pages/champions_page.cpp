// The champions page, shown when a season is complete: the best title of the user's teams (a
// division lead, a league title or the championship) with its picture, the year and a sound.
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "pages/pages.h"
#include "shell/shell.h"

#define CHAMPIONS_YEAR_FONT 11

typedef struct CHAMPIONS_LEVEL {
    int nLevel;
    const char* szPicture;
    COLORREF yearColour;
    const char* szSound;
} CHAMPIONS_LEVEL;

static const CHAMPIONS_LEVEL kChampionsLevels[] = {
    {TITLE_LEVEL_DIVISION, "news\\divchamp.jpg", RGB(0, 0, 0), "celeb1.wav"},
    {TITLE_LEVEL_LEAGUE, "news\\conferen.jpg", RGB(128, 0, 0), "celeb2.wav"},
    {TITLE_LEVEL_CHAMPION, "news\\champs.jpg", RGB(0, 0, 128), "celeb3.wav"},
};

void Get_Champions_View(CHAMPIONS_VIEW* pView) {
    int nTeam = Get_Best_User_Team();
    pView->nLevel = nTeam == NO_TEAM ? TITLE_LEVEL_NONE : Get_Team_Title_Level(nTeam);
    pView->szPicture = NULL;
    pView->yearColour = RGB(0, 0, 0);
    pView->szSound = NULL;
    for (const CHAMPIONS_LEVEL& level : kChampionsLevels) {
        if (level.nLevel == pView->nLevel) {
            pView->szPicture = level.szPicture;
            pView->yearColour = level.yearColour;
            pView->szSound = level.szSound;
        }
    }
    // Once the off-season has begun the season just completed is a year back.
    int nYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + gSeasonNumber;
    if (gCurrentWeek == OFF_SEASON_WEEK)
        nYear--;
    Format_String(pView->szYear, sizeof pView->szYear, "%d", nYear);
}

void Paint_Champions_Page(HDC hdc) {
    CHAMPIONS_VIEW view;
    Get_Champions_View(&view);
    // Without a title the start-up picture covers whatever page was drawn before.
    if (view.szPicture)
        Draw_Named_Page_Background(hdc, view.szPicture);
    else
        Paint_Startup_Picture(hdc);
    HFONT hFont = Take_App_Font(CHAMPIONS_YEAR_FONT);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    SetBkMode(hdc, TRANSPARENT);
    RECT rc = {190, 95, 570, 155};
    Draw_Design_Text_Colour(view.szYear, hdc, view.yearColour, &rc,
                            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(hdc, hOld);
    Release_App_Font(hFont);
}

void Play_Champion_Sound(void) {
    CHAMPIONS_VIEW view;
    Get_Champions_View(&view);
    if (view.szSound)
        Play_Sound(view.szSound);
}
