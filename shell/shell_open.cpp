// Files and web pages opened with the system's shell, the working folder as the program's folder.
// The shell tells a failure itself, naming what could not be opened, why and where it is; a file
// that is not there is the caller's to tell, with where it was looked for.
#include <errno.h>
#include <string.h>

#include "shell/shell.h"

#define SHELL_FOLDER_SIZE 4096

static DWORD Get_Working_Folder(char* szFolder, int nSize) {
    DWORD nLength = GetCurrentDirectoryA((DWORD)nSize, szFolder);
    if (nLength == 0 || nLength >= (DWORD)nSize) {
        szFolder[0] = 0;
        return 0;
    }
    return nLength;
}

int Shell_Open_In_Working_Folder(HWND hWnd, const char* szTarget) {
    char szFolder[SHELL_FOLDER_SIZE];
    Get_Working_Folder(szFolder, sizeof(szFolder));
    SHELLEXECUTEINFOA info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.hwnd = hWnd;
    info.lpVerb = "open";
    info.lpFile = szTarget;
    info.lpDirectory = szFolder;
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&info);
    return (int)(INT_PTR)info.hInstApp;
}

void Get_Working_Folder_Path(const char* szFile, char* szOut, int nSize) {
    char szFolder[SHELL_FOLDER_SIZE];
    if (szFile[0] == '/' || szFile[0] == '\\' ||
        Get_Working_Folder(szFolder, sizeof(szFolder)) == 0)
        safe_strncpy(szOut, szFile, nSize);
    else
        Format_String(szOut, nSize, "%s/%s", szFolder, szFile);
    for (char* p = szOut; *p; p++) {
        if (*p == '\\')
            *p = '/';
    }
}

int Open_With_Shell(HWND hWnd, const char* szFile) {
    return Shell_Open_In_Working_Folder(hWnd, szFile) > SHELL_OPEN_FAILED;
}

int Open_Web_Page(HWND hWnd, const char* szTarget) {
    int nResult = Shell_Open_In_Working_Folder(hWnd, szTarget);
    if (nResult == SE_ERR_FNF) {
        char szPath[SHELL_FOLDER_SIZE];
        Get_Working_Folder_Path(szTarget, szPath, sizeof(szPath));
        Show_System_Error(ENOENT, "Error Launching URL", "Error %d.  Could not access: \"%s\"",
                          nResult, szPath);
    }
    return nResult;
}
