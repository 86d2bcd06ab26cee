// Files and web pages opened with the system's shell, the working folder as the program's folder.
#include <errno.h>
#include <string.h>

#include "shell/shell.h"

#define SHELL_FOLDER_SIZE 4096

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

int Open_Web_Page(HWND hWnd, const char* szTarget) {
    int nResult = Shell_Open_In_Working_Folder(hWnd, szTarget, 1);  // errno holds the reason
    if (nResult <= SHELL_OPEN_FAILED)
        Show_System_Error(errno, "Error Launching URL", "Error %d.  Could not access: \"%s\"",
                          nResult, szTarget);
    return nResult;
}
