// The Edit Ratings dialog: the scouted player's 27 ratings typed in.
#include "database/field_limits.h"
#include "database/players.h"
#include "dialogs/dialogs.h"
#include "game/player_edit_actions.h"
#include "resources/resource.h"
#include "shell/shell.h"

// Shows the 27 ratings of the player at gScoutTeam and gScoutSlot in number boxes next to their
// rating names, and stores edited values back through Edit_Player_Ratings. Every box is read and
// checked before anything is written. Done stores and closes the dialog. Refresh stores and then
// shows the stored values again, but only when no simulation is running. Cancel closes without
// storing.
#define ER_DONE 1285
#define ER_REFRESH 1261
#define ER_HELP 9

static const int kRatingLabelIds[RATING_COUNT] = {
    1225, 1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1339,
    1340, 1341, 1346, 1347, 1342, 1343, 1344, 1229, 1348, 1349, 1345, 1350, 1351};

// Rating 0's box stands apart; the others follow from 1133.
static int Get_Rating_Box_Id(int nRating) {
    // Worked ids: rating 0 uses 1457, rating 1 uses 1133, and rating 26 uses 1158.
    return nRating == 0 ? 1457 : 1133 + nRating - 1;
}

// Returns 1 after warning the user while gSimulationRunning is set, and 0 otherwise; Refresh calls
// it before storing anything.
int Refuse_Rating_Update_While_Simulating(void) {
    if (!gSimulationRunning)
        return 0;
    Show_Message_Box("Simulation in progress",
                     "Player ratings will not be updated until this week's games are completed.");
    return 1;
}

static void Show_Edited_Ratings(HWND hDlg) {
    for (int nRating = 0; nRating < RATING_COUNT; nRating++)
        Set_Number_Box(hDlg, Get_Rating_Box_Id(nRating),
                       (int)Get_Player_Rating(gScoutTeam, gScoutSlot, nRating));
}

// A rating typed: a decimal number within the rating's limit.
static int Read_Rating_Box(HWND hDlg, int nRating, float* pValue) {
    // The same id serves for reading the box and for giving it focus when its text is rejected.
    int nId = Get_Rating_Box_Id(nRating);
    char szText[TEXT_BUFFER_SIZE], szName[TEXT_BUFFER_SIZE];
    GetDlgItemTextA(hDlg, nId, szText, (int)sizeof szText);
    Get_Rating_Name(nRating, szName, (int)sizeof szName);
    // On unparsable text the message names the rating and focus goes to its box, so the user can
    // correct it at once.
    if (!Parse_Decimal_Number(szText, pValue)) {
        Show_Message_Box("Invalid Entry", "%s must be a number.", szName);
        SetFocus(GetDlgItem(hDlg, nId));
        return 0;
    }
    // Passes 0 and the rating's entry from Find_Field_Limit to Check_Box_Limit, and returns its
    // verdict.
    return Check_Box_Limit(hDlg, nId, szName, 0, Find_Field_Limit(LIMITED_RATING, nRating), 1,
                           *pValue);
}

// 1 when every box held a number and all were stored; otherwise nothing is stored.
static int Store_Edited_Ratings(HWND hDlg) {
    float afValues[RATING_COUNT];
    // The first box that fails stops the loop, so Edit_Player_Ratings only ever receives a full
    // set of 27 checked values.
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        if (!Read_Rating_Box(hDlg, nRating, &afValues[nRating]))
            return 0;
    }
    ACTION_RESULT result = Edit_Player_Ratings(gScoutTeam, gScoutSlot, afValues);
    // Edit_Player_Ratings can still refuse a set that passed every box check; its reason is shown
    // to the user as given.
    if (!result.bDone)
        Show_Message_Box("Invalid Entry", "%s", result.szReason);
    return result.bDone;
}

// Sets the caption to "Edit Ratings: " and the player's full name, labels each box with its rating
// name, then fills the boxes.
static void Init_Edit_Ratings(HWND hDlg) {
    char szName[TEXT_BUFFER_SIZE], szCaption[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(gScoutTeam, gScoutSlot, szName, (int)sizeof szName);
    Format_String(szCaption, (int)sizeof szCaption, "Edit Ratings: %s", szName);
    SetWindowTextA(hDlg, szCaption);
    for (int nRating = 0; nRating < RATING_COUNT; nRating++) {
        Get_Rating_Name(nRating, szName, (int)sizeof szName);
        SetDlgItemTextA(hDlg, kRatingLabelIds[nRating], szName);
    }
    Show_Edited_Ratings(hDlg);
}

static INT_PTR On_Edit_Ratings_Command(HWND hDlg, int nId, int nCode) {
    (void)nCode;
    switch (nId) {
    case ER_DONE:
        // When storing fails, the dialog stays open and its boxes keep what the user typed.
        if (Store_Edited_Ratings(hDlg))
            EndDialog(hDlg, 1);
        return TRUE;
    case ER_REFRESH:
        // The simulation check runs first, so a running simulation blocks the store entirely.
        if (!Refuse_Rating_Update_While_Simulating() && Store_Edited_Ratings(hDlg))
            Show_Edited_Ratings(hDlg);
        return TRUE;
    case IDCANCEL: EndDialog(hDlg, 0); return TRUE;
    case ER_HELP: Show_Help_Topic(IDD_EDIT_RATINGS); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Edit_Ratings_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_Edit_Ratings,
                                   On_Edit_Ratings_Command);
}
