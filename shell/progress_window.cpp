// The modeless progress window of long operations: a caption, a text (the percentage or the
// caller's) and a progress bar. At most one is open; nested operations share the outer one.
#include "resources/resource.h"
#include "shell/shell.h"

// The bar's rectangle in dialog client pixels is 315 wide and 30 high. The text area ends at 59,
// just above the bar's top.
#define PROGRESS_TEXT_FONT 16
#define PROGRESS_BAR_LEFT 30
#define PROGRESS_BAR_TOP 60
#define PROGRESS_BAR_RIGHT 345
#define PROGRESS_BAR_BOTTOM 90
#define PROGRESS_TEXT_AREA_BOTTOM 59

// Step calls made while a window is open move this count, whichever operation makes them.
int gProgressDone = 0;
int gProgressTotal = 0;
char gProgressText[PROGRESS_TEXT_SIZE] = "";

// Null whenever no window is open.
static HWND gProgressBar = NULL;
// The client area above the bar, the only part invalidated on each step.
static RECT gProgressTextArea;

// The open window's handle is kept in the shared handle table, where its placement reads it.
HWND Get_Progress_Window(void) {
    return (HWND)gAppFonts[APP_PROGRESS_WINDOW_SLOT];
}

static void Set_Progress_Window(HWND hWindow) {
    gAppFonts[APP_PROGRESS_WINDOW_SLOT] = hWindow;
}

void Format_Progress_Text(char* szOut, int nSize) {
    int nPercent = 0;
    if (gProgressTotal > 0)
        nPercent = (gProgressDone * 100 + gProgressTotal / 2) / gProgressTotal;
    Format_String(szOut, nSize, "%d%%", nPercent);
}

static void Init_Progress_Dialog(HWND hDlg) {
    HFONT hFont = Take_App_Font(PROGRESS_TEXT_FONT);
    SendDlgItemMessageA(hDlg, IDC_PROGRESS_TEXT, WM_SETFONT, (WPARAM)hFont, TRUE);
    Release_App_Font(hFont);

    gProgressBar = CreateWindowExA(
        0, "msctls_progress32", "Position", WS_CHILD | WS_VISIBLE, PROGRESS_BAR_LEFT,
        PROGRESS_BAR_TOP, PROGRESS_BAR_RIGHT - PROGRESS_BAR_LEFT,
        PROGRESS_BAR_BOTTOM - PROGRESS_BAR_TOP, hDlg, NULL, Get_App_Instance(), NULL);
    // This range message takes 16-bit bounds, so only the low 16 bits of the total are used. Each
    // PBM_STEPIT then moves the bar by 1.
    SendMessageA(gProgressBar, PBM_SETRANGE, 0, MAKELPARAM(0, gProgressTotal & 0xFFFF));
    SendMessageA(gProgressBar, PBM_SETSTEP, 1, 0);

    GetClientRect(hDlg, &gProgressTextArea);
    gProgressTextArea.bottom = PROGRESS_TEXT_AREA_BOTTOM;
    SetActiveWindow(hDlg);
    UpdateWindow(hDlg);
}

INT_PTR Progress_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Progress_Dialog(hDlg); return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hDlg, &ps);
        // The text control is set from gProgressText on every paint of the dialog.
        SetDlgItemTextA(hDlg, IDC_PROGRESS_TEXT, gProgressText);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}

int Open_Shell_Progress_Window(const char* szCaption, int nSteps) {
    // A window that is already open is left as it is, its count and total included, and the call
    // returns 0.
    if (Get_Progress_Window())
        return 0;
    // These are set before the dialog is created because its WM_INITDIALOG reads gProgressTotal
    // for the bar's range.
    gProgressDone = 0;
    gProgressTotal = nSteps;
    Format_Progress_Text(gProgressText, sizeof gProgressText);
    HWND hWindow = CreateDialogParamA(Get_App_Instance(), MAKEINTRESOURCEA(IDD_PROGRESS),
                                      gMainWindow, Progress_Dialog_Proc, 0);
    // The handle is stored even when creation failed, which leaves no window open.
    Set_Progress_Window(hWindow);
    if (!hWindow)
        return 0;
    SetWindowTextA(hWindow, szCaption ? szCaption : "");
    Centre_Progress_Window();
    ShowWindow(hWindow, SW_SHOW);
    EnableWindow(hWindow, TRUE);
    // Messages are pumped once so the window is drawn before the operation goes on.
    Pump_Messages();
    return 1;
}

// One step: the count held at the total, the text, the bar and the text area repainted.
static void Step_Progress_Once(const char* szText) {
    // Only the count is held at the total; the bar itself is stepped every time.
    gProgressDone = Min_Int(gProgressDone + 1, gProgressTotal);
    if (szText)
        safe_strncpy(gProgressText, szText, sizeof gProgressText);
    else
        Format_Progress_Text(gProgressText, sizeof gProgressText);
    SendMessageA(gProgressBar, PBM_STEPIT, 0, 0);
    // UpdateWindow paints the invalidated text area at once, without waiting for the message loop.
    InvalidateRect(Get_Progress_Window(), &gProgressTextArea, FALSE);
    UpdateWindow(Get_Progress_Window());
}

void Step_Shell_Progress_Window(int nSteps) {
    if (!Get_Progress_Window())
        return;
    // A zero or negative nSteps does nothing.
    for (int i = 0; i < nSteps; i++)
        Step_Progress_Once(NULL);
}

void Step_Shell_Progress_Window_Text(const char* szText) {
    if (Get_Progress_Window())
        Step_Progress_Once(szText);
}

void Close_Shell_Progress_Window(void) {
    HWND hWindow = Get_Progress_Window();
    // The handle is cleared before the window is destroyed, so step calls from then on return at
    // once.
    Set_Progress_Window(NULL);
    gProgressBar = NULL;
    if (hWindow) {
        DestroyWindow(hWindow);
        Pump_Messages();
    }
}

// Sends one step to a progress bar.
void Step_Progress_Bar(HWND hBar) {
    SendMessageA(hBar, PBM_STEPIT, 0, 0);
}
