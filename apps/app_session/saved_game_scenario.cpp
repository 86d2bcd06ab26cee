// The saved-game scenario, in two runs of the game on a display. The first: New Game for the
// 2021 season with two teams run by people and a manager's name, two weeks played, the game saved
// as "My League", the program left. The second: Resume "My League" from the Welcome screen, one
// week played, the program left without saving. Screenshots of the New Game, Save and Resume
// dialogs and of the league after resuming go to the folder given.
#include "app_session.h"

#include "database/league.h"
#include "database/teams.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/shell.h"

#include <SDL.h>
#include <stdio.h>

#include <string>

namespace {

#define SCENARIO_TICK_MS 100
// Each step gets this long from its last Scenario_Enter, not from its last action;
// Scenario_Play_Week re-enters STEP_WEEK, so each week played gets its own 180 s.
#define SCENARIO_STEP_LIMIT_MS 180000
// Counts the dialogs answered by Scenario_Answer_With_Enter since nDialogs was last zeroed (each
// week, after Play on New Game, after OK on Resume); the thirteenth fails the run, so a box that
// keeps coming back cannot loop for the whole step limit.
#define SCENARIO_DIALOG_LIMIT 12
#define SCENARIO_SEASON "2021"
#define SCENARIO_SAVE_NAME "My League"
#define SCENARIO_SAVE_FILE "My League.vnt"
#define SCENARIO_MANAGER "Pat Doe"
// A row of the New Game dialog's list of teams run by people; LB_SETSEL with TRUE selects it
// without clearing the dialog's own selection, and Scenario_Into_League then expects exactly two
// such teams.
#define SCENARIO_SECOND_HUMAN_ROW 1
// Run 1 plays this many weeks before saving; run 2 requires the resumed game to be at this week,
// so the two runs depend on the same number.
#define SCENARIO_FIRST_RUN_WEEKS 2

// Run 1 goes from STEP_WELCOME to STEP_SAVED, run 2 from STEP_RESUME_WELCOME to STEP_RESUMED; both
// end in STEP_LEAVE, the only step Saved_Game_Scenario_Result accepts as a pass. STEP_OVER is set
// only by Scenario_Fail.
enum SCENARIO_STEP {
    STEP_WELCOME,
    STEP_NEW_GAME,
    STEP_NEW_GAME_SHOT,
    STEP_INTO_LEAGUE,
    STEP_WEEK,
    STEP_SAVE_DIALOG,
    STEP_SAVE_SHOT,
    STEP_SAVED,
    STEP_RESUME_WELCOME,
    STEP_RESUME_DIALOG,
    STEP_RESUME_SHOT,
    STEP_RESUMED,
    STEP_LEAVE,
    STEP_OVER
};

struct SCENARIO_STATE {
    std::string stFolder;
    int nRun;  // 1 or 2
    SCENARIO_STEP eStep;
    // GetTickCount at the last Scenario_Enter; the step limit is measured from it.
    DWORD nStepTick;
    int nShots;
    int nDialogs;
    // Weeks still to play in this run; Scenario_Week lowers it after each finished week.
    int nWeeksLeft;
    // gCurrentWeek when One Week was posted; Scenario_Week waits for it to change and requires
    // exactly one more.
    int nWeekBefore;
    int nResult;
};
SCENARIO_STATE gScenario = {};

// Every step change except a failure goes through here, so the step clock always restarts with the
// step.
void Scenario_Enter(SCENARIO_STEP eStep) {
    gScenario.eStep = eStep;
    gScenario.nStepTick = GetTickCount();
}

// PostQuitMessage ends the program's loops; nResult 1 makes the result a failure without the
// STEP_LEAVE test.
void Scenario_Fail(const std::string& stWhy) {
    fprintf(stderr, "app_session: saved-game run %d: FAILED: %s\n", gScenario.nRun, stWhy.c_str());
    gScenario.nResult = 1;
    gScenario.eStep = STEP_OVER;
    PostQuitMessage(0);
}

// nShots is raised before the path is formed, so numbering starts at 01; in run 2 the shots come
// as saved-game-2-01-resume, 02-resumed and, after one week from week 2, 03-week-3.
bool Scenario_Shot(const char* szName) {
    char szPath[1024];
    snprintf(szPath, sizeof szPath, "%s/saved-game-%d-%02d-%s.png", gScenario.stFolder.c_str(),
             gScenario.nRun, ++gScenario.nShots, szName);
    // Callers return on false, so the step is not taken and the run is already over.
    if (!Platform_Save_Screenshot(gMainWindow, szPath)) {
        Scenario_Fail(std::string("the screenshot ") + szPath + " could not be saved");
        return false;
    }
    printf("app_session: %s\n", szPath);
    fflush(stdout);
    return true;
}

// A dialog the scenario does not drive gets Enter, its default answer, as a person would give;
// the game matchup "Simulate This Game".
void Scenario_Answer_With_Enter(HWND hDlg) {
    // The progress window goes away by itself; Enter sent now would stay queued for the next
    // dialog.
    if (Session_Is_Progress_Window(hDlg))
        return;
    char szCaption[128] = "";
    GetWindowTextA(hDlg, szCaption, sizeof szCaption);
    if (++gScenario.nDialogs > SCENARIO_DIALOG_LIMIT) {
        Scenario_Fail(std::string("dialogs keep coming; the last is \"") + szCaption + "\"");
        return;
    }
    // The matchup is answered by its button rather than Enter, and does not return here before
    // being counted toward the limit.
    if (Session_Is_Game_Matchup(hDlg)) {
        Session_Choose_Matchup(hDlg, false);  // the weeks run unwatched here
        return;
    }
    printf("app_session: dialog \"%s\" gets its default answer\n", szCaption);
    Session_Press_Key(SDLK_RETURN, false);
}

// The dialog clicked last is still up: its click has not been taken yet.
bool Is_Click_Pending(HWND hDlg) {
    // Play on New Game and OK on Resume are posted, so the dialog stays active until they are
    // handled; answering it with Enter meanwhile would answer it twice. A game matchup never
    // counts as pending, so it is always answered.
    return !Session_Is_Game_Matchup(hDlg) &&
           (GetDlgItem(hDlg, IDC_PLAY) || GetDlgItem(hDlg, IDC_SAVED_GAMES));
}

void Scenario_Click(HWND hDlg, int nId) {
    // Posted, not sent: the dialog handles the click in its own loop after this tick returns.
    // lParam is the button's window, as a real BN_CLICKED carries.
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

bool Is_League_Shown(void) {
    // The league counts as shown only with no dialog active, the button bar made, a news page up
    // and no simulation running.
    return !Session_Dialog_Up() && gButtonBar && Is_News_Page_Shown() && !Is_Simulation_Running();
}

void Scenario_Play_Week(void) {
    gScenario.nWeekBefore = gCurrentWeek;
    gScenario.nDialogs = 0;
    // Posting after recording the week and zeroing the count means the week's dialogs and the week
    // check start from this point.
    PostMessageA(gMainWindow, WM_COMMAND, MAKEWPARAM(ID_PLAY_ONE_WEEK, 0), 0);
    Scenario_Enter(STEP_WEEK);
}

// ---- the first run ------------------------------------------------------------------------------

void Scenario_Welcome(int nButton, SCENARIO_STEP eNext) {
    HWND hDlg = Session_Dialog_Up();
    // A box over the Welcome screen without the wanted button is closed; the button is then looked
    // for again on a later tick.
    if (hDlg && !GetDlgItem(hDlg, nButton))
        Session_Close_Box(hDlg);
    if (!hDlg || !GetDlgItem(hDlg, nButton))
        return;  // the Welcome screen is not up yet
    Scenario_Click(hDlg, nButton);
    Scenario_Enter(eNext);
}

// The 2021 season, the manager's name and a second team run by a person.
void Scenario_New_Game(void) {
    HWND hDlg = Session_Dialog_Up();
    HWND hSeason = hDlg ? GetDlgItem(hDlg, IDC_NEW_GAME_SEASON) : nullptr;
    // No season list yet: the New Game dialog is not up, so the step waits.
    if (!hSeason)
        return;
    // With -1 the whole list is searched for the exact text; a negative answer means the season is
    // not offered.
    int nRow = (int)SendMessageA(hSeason, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)SCENARIO_SEASON);
    if (nRow < 0) {
        Scenario_Fail("the New Game dialog does not offer the " SCENARIO_SEASON " season");
        return;
    }
    SendMessageA(hSeason, CB_SETCURSEL, nRow, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand for the dialog to
    // react as it would to a person's choice.
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_NEW_GAME_SEASON, CBN_SELCHANGE), (LPARAM)hSeason);
    SetDlgItemTextA(hDlg, IDC_NEW_GAME_NAME, SCENARIO_MANAGER);
    SendDlgItemMessageA(hDlg, IDC_NEW_GAME_HUMANS, LB_SETSEL, TRUE, SCENARIO_SECOND_HUMAN_ROW);
    // The screenshot is a separate step, so at least one tick passes for this repaint to reach the
    // display.
    InvalidateRect(hDlg, nullptr, TRUE);
    Scenario_Enter(STEP_NEW_GAME_SHOT);
}

void Scenario_New_Game_Shot(void) {
    HWND hDlg = Session_Dialog_Up();
    // The picture is taken before the click, so it shows the choices made; a failed shot leaves
    // the dialog unclicked.
    if (!hDlg || !Scenario_Shot("new-game"))
        return;
    Scenario_Click(hDlg, IDC_PLAY);
    gScenario.nDialogs = 0;
    Scenario_Enter(STEP_INTO_LEAGUE);
}

void Scenario_Into_League(void) {
    if (HWND hDlg = Session_Dialog_Up()) {
        if (!Is_Click_Pending(hDlg))
            Scenario_Answer_With_Enter(hDlg);
        return;
    }
    if (!Is_League_Shown() || !Scenario_Shot("league"))
        return;
    // Checked after the league picture, so a failing run still leaves a picture of what was shown.
    if (Count_Human_Teams() != 2 || Get_Season_Year() != 2021) {
        Scenario_Fail("the new game is not the 2021 season with two teams run by people");
        return;
    }
    gScenario.nWeeksLeft = SCENARIO_FIRST_RUN_WEEKS;
    Scenario_Play_Week();
}

void Scenario_Week(void) {
    if (HWND hDlg = Session_Dialog_Up()) {
        Scenario_Answer_With_Enter(hDlg);
        return;
    }
    // Keep waiting until the week has moved and the league is back on screen.
    if (gCurrentWeek == gScenario.nWeekBefore || !Is_League_Shown())
        return;
    // One Week must move the week by exactly one, for example from 1 to 2.
    if (gCurrentWeek != gScenario.nWeekBefore + 1) {
        Scenario_Fail("One Week went from week " + std::to_string(gScenario.nWeekBefore) +
                      " to week " + std::to_string(gCurrentWeek));
        return;
    }
    if (!Scenario_Shot(("week-" + std::to_string(gCurrentWeek)).c_str()))
        return;
    // In run 1 the count goes 2 to 1 after the first week, so a second week is played, then 1 to 0
    // and the game is saved; in run 2 it goes 1 to 0 and the program is left.
    if (--gScenario.nWeeksLeft > 0) {
        Scenario_Play_Week();
    } else if (gScenario.nRun == 1) {
        PostMessageA(gMainWindow, WM_COMMAND, MAKEWPARAM(ID_GAME_SAVE, 0), 0);
        Scenario_Enter(STEP_SAVE_DIALOG);
    } else {
        PostMessageA(gMainWindow, WM_COMMAND, MAKEWPARAM(ID_GAME_EXIT, 0), 0);
        Scenario_Enter(STEP_LEAVE);
    }
}

void Scenario_Save_Dialog(void) {
    HWND hDlg = Session_Dialog_Up();
    // Waits for the save dialog's name field before typing into it.
    if (!hDlg || !GetDlgItem(hDlg, IDC_SAVE_NAME))
        return;
    SetDlgItemTextA(hDlg, IDC_SAVE_NAME, SCENARIO_SAVE_NAME);
    InvalidateRect(hDlg, nullptr, TRUE);
    Scenario_Enter(STEP_SAVE_SHOT);
}

void Scenario_Save_Shot(void) {
    HWND hDlg = Session_Dialog_Up();
    if (!hDlg || !Scenario_Shot("save"))
        return;
    Scenario_Click(hDlg, IDOK);
    Scenario_Enter(STEP_SAVED);
}

void Scenario_Saved(void) {
    // Leaving waits for both the dialog to close and the save file to exist, so run 2 has a file
    // to resume.
    if (Session_Dialog_Up() || !File_Exists(SCENARIO_SAVE_FILE))
        return;
    PostMessageA(gMainWindow, WM_COMMAND, MAKEWPARAM(ID_GAME_EXIT, 0), 0);
    Scenario_Enter(STEP_LEAVE);
}

// ---- the second run -----------------------------------------------------------------------------

void Scenario_Resume_Dialog(void) {
    HWND hDlg = Session_Dialog_Up();
    HWND hList = hDlg ? GetDlgItem(hDlg, IDC_SAVED_GAMES) : nullptr;
    if (!hList)
        return;
    // LB_SELECTSTRING with -1 searches the whole list and selects the first item beginning with
    // the text; a negative answer means no saved game by that name is listed.
    if (SendMessageA(hList, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)SCENARIO_SAVE_NAME) < 0) {
        Scenario_Fail("the Resume Game dialog does not list \"" SCENARIO_SAVE_NAME "\"");
        return;
    }
    InvalidateRect(hDlg, nullptr, TRUE);
    Scenario_Enter(STEP_RESUME_SHOT);
}

void Scenario_Resume_Shot(void) {
    HWND hDlg = Session_Dialog_Up();
    if (!hDlg || !Scenario_Shot("resume"))
        return;
    Scenario_Click(hDlg, IDOK);
    gScenario.nDialogs = 0;
    Scenario_Enter(STEP_RESUMED);
}

void Scenario_Resumed(void) {
    if (HWND hDlg = Session_Dialog_Up()) {
        if (!Is_Click_Pending(hDlg))
            Scenario_Answer_With_Enter(hDlg);
        return;
    }
    if (!Is_League_Shown() || !Scenario_Shot("resumed"))
        return;
    // The resumed week must equal the number of weeks run 1 played, and both teams must still be
    // run by people.
    if (gCurrentWeek != SCENARIO_FIRST_RUN_WEEKS || Count_Human_Teams() != 2) {
        Scenario_Fail("the resumed game is at week " + std::to_string(gCurrentWeek) + " with " +
                      std::to_string(Count_Human_Teams()) + " teams run by people");
        return;
    }
    gScenario.nWeeksLeft = 1;
    Scenario_Play_Week();
}

// Leaving: the question whether to save the week just played gets No.
void Scenario_Leave(void) {
    HWND hDlg = Session_Dialog_Up();
    // Leaving never changes the step: the run passes when the program quits while still in
    // STEP_LEAVE.
    if (hDlg && GetDlgItem(hDlg, IDC_MESSAGE_BUTTON2))
        Scenario_Click(hDlg, IDC_MESSAGE_BUTTON2);
    else if (hDlg)
        Scenario_Answer_With_Enter(hDlg);
}

void Scenario_Timer_Proc(void) {
    if (gScenario.eStep == STEP_OVER)
        return;
    // DWORD subtraction stays correct when GetTickCount wraps around.
    if (GetTickCount() - gScenario.nStepTick > SCENARIO_STEP_LIMIT_MS) {
        Scenario_Shot("timeout");
        Scenario_Fail("step " + std::to_string(gScenario.eStep) + " did not come in time");
        return;
    }
    switch (gScenario.eStep) {
    case STEP_WELCOME: Scenario_Welcome(IDC_NEW_GAME, STEP_NEW_GAME); break;
    case STEP_NEW_GAME: Scenario_New_Game(); break;
    case STEP_NEW_GAME_SHOT: Scenario_New_Game_Shot(); break;
    case STEP_INTO_LEAGUE: Scenario_Into_League(); break;
    case STEP_WEEK: Scenario_Week(); break;
    case STEP_SAVE_DIALOG: Scenario_Save_Dialog(); break;
    case STEP_SAVE_SHOT: Scenario_Save_Shot(); break;
    case STEP_SAVED: Scenario_Saved(); break;
    // The same Welcome step serves both runs; only the button looked for and the next step differ.
    case STEP_RESUME_WELCOME: Scenario_Welcome(IDC_RESUME_GAME, STEP_RESUME_DIALOG); break;
    case STEP_RESUME_DIALOG: Scenario_Resume_Dialog(); break;
    case STEP_RESUME_SHOT: Scenario_Resume_Shot(); break;
    case STEP_RESUMED: Scenario_Resumed(); break;
    case STEP_LEAVE: Scenario_Leave(); break;
    case STEP_OVER: break;
    }
}

}  // namespace

void Arm_Saved_Game_Scenario(const char* szFolder, int nRun) {
    gScenario = {};
    gScenario.stFolder = szFolder;
    gScenario.nRun = nRun;
    if (nRun == 1)
        Platform_Remove_File(SCENARIO_SAVE_FILE);  // a game of an earlier session
    Scenario_Enter(nRun == 1 ? STEP_WELCOME : STEP_RESUME_WELCOME);
    Start_Session_Timer(SCENARIO_TICK_MS, Scenario_Timer_Proc);
}

int Saved_Game_Scenario_Result(void) {
    // A program that quit in any step other than STEP_LEAVE without a recorded failure counts as a
    // failure.
    if (gScenario.nResult == 0 && gScenario.eStep != STEP_LEAVE) {
        fprintf(stderr, "app_session: saved-game run %d: FAILED: the program ended at step %d\n",
                gScenario.nRun, gScenario.eStep);
        return 1;
    }
    if (gScenario.nResult == 0)
        printf("app_session: saved-game run %d passed: %d screenshots\n", gScenario.nRun,
               gScenario.nShots);
    return gScenario.nResult;
}
