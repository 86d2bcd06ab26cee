// Services of the setup dialogs that the main window's commands call: the refusal of a command
// while games are played and the shell open.
#include <string.h>

#include "database/database.h"
#include "season/season.h"
#include "setup/setup.h"
#include "setup/setup_internal.h"

#define SHELL_FOLDER_SIZE 4096

void Stop_Play_With_Message(const char* szCaption, const char* szText) {
    Show_Message_Box(szCaption, "%s\n\nPlease try again once this day is completed.", szText);
    Stop_Simulation();
}

int Shell_Open_In_Working_Folder(HWND hWnd, const char* szTarget, int bCallerTellsFailure) {
    char szFolder[SHELL_FOLDER_SIZE];
    DWORD nLength = GetCurrentDirectoryA(sizeof(szFolder), szFolder);
    if (nLength == 0 || nLength >= sizeof(szFolder))
        szFolder[0] = 0;
    SHELLEXECUTEINFOA info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = bCallerTellsFailure ? SEE_MASK_FLAG_NO_UI : 0;
    info.hwnd = hWnd;
    info.lpVerb = "open";
    info.lpFile = szTarget;
    info.lpDirectory = szFolder;
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&info);
    return (int)(INT_PTR)info.hInstApp;
}

// The shell tells a failure itself: callers of this one show nothing of their own.
int Open_With_Shell(HWND hWnd, const char* szFile) {
    return Shell_Open_In_Working_Folder(hWnd, szFile, 0) > SHELL_OPEN_FAILED;
}
