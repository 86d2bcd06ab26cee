// ShellExecuteA: files, folders and addresses opened with the desktop's opener (xdg-open), and
// the working folder. The opener starts once, detached in a session of its own under a watcher
// that waits for it and, when it fails, ends whatever it left starting. A missing opener, or one
// that fails, is told in a box that names what could not be opened and where it lies: at once
// when the opener fails within a short wait (unless the caller tells it, ShellExecuteExA with
// SEE_MASK_FLAG_NO_UI), else when its verdict comes (a timer looks). The short wait shows the
// app-starting pointer.
// Headless nothing is started and the request is kept for the tests, unless a test names an
// opener of its own.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform_internal.h"

#define SHELL_OPENED ((HINSTANCE)(UINT_PTR)42)
#define SHELL_ERROR(n) ((HINSTANCE)(UINT_PTR)(n))

namespace {

const char* const kDesktopOpener = "xdg-open";
// How long ShellExecuteA waits for the opener's verdict before it lets it go on alone: long
// enough for an opener that finds nothing to open with to say so, so that its box comes at once;
// an opener that runs a browser in the foreground gives its verdict only when the browser closes.
const DWORD kQuickVerdictMs = 5000;
// How often a verdict still to come is looked for, and for how long.
const UINT kPollMs = 100;
const DWORD kLateVerdictMs = 60000;

const char kOpenDone = '1';
const char kOpenFailed = '0';

// An open whose verdict is still to come.
struct PENDING_OPEN {
    int fdVerdict;
    HWND hWnd;
    std::string stTarget;
    std::string stOpener;
    DWORD nStarted;
};

std::vector<TEST_SHELL_OPEN> gShellOpens;
std::vector<PENDING_OPEN> gPending;
UINT_PTR gPollTimer = 0;
std::string gTestOpener;  // a test's opener, started in place of the desktop's even headless
DWORD gQuickVerdictMs = kQuickVerdictMs;

const char* Text_Or_Empty(LPCSTR sz) { return sz ? sz : ""; }

// An address ("https://...", "mailto:...") goes to the handler as it is; anything else is a path.
bool Is_Address(const std::string& stFile) {
    return stFile.find("://") != std::string::npos || stFile.compare(0, 7, "mailto:") == 0;
}

// The path of a local file or folder, relative ones taken from the working folder given; empty
// when it does not exist.
std::string Resolve_Local(const std::string& stFile, const std::string& stDirectory) {
    std::string stPath = stFile;
    if (!stDirectory.empty() && !stPath.empty() && stPath[0] != '/' && stPath[0] != '\\')
        stPath = stDirectory + "/" + stPath;
    char szResolved[4096];
    if (!Platform_Resolve_Path(stPath.c_str(), szResolved, sizeof(szResolved))) return "";
    return szResolved;
}

// A program named by path, or found on PATH.
bool Program_Installed(const std::string& stProgram) {
    if (stProgram.find('/') != std::string::npos) return access(stProgram.c_str(), X_OK) == 0;
    const char* szPath = getenv("PATH");
    std::string stPath = szPath ? szPath : "/usr/bin:/bin";
    size_t nStart = 0;
    while (nStart <= stPath.size()) {
        size_t nEnd = stPath.find(':', nStart);
        if (nEnd == std::string::npos) nEnd = stPath.size();
        std::string stCandidate = stPath.substr(nStart, nEnd - nStart) + "/" + stProgram;
        if (nEnd > nStart && access(stCandidate.c_str(), X_OK) == 0) return true;
        nStart = nEnd + 1;
    }
    return false;
}

// The watcher, in a session and process group of its own: starts the opener, waits for it, and
// when it fails ends the group, so that nothing it began outlives it; then writes the verdict.
[[noreturn]] void Watch_Opener(const char* szProgram, const char* szTarget, int fdVerdict) {
    setsid();
    pid_t pid = fork();
    if (pid == 0) {
        int nNull = open("/dev/null", O_RDWR);
        if (nNull >= 0) {
            dup2(nNull, 0);
            dup2(nNull, 1);
            dup2(nNull, 2);
        }
        execlp(szProgram, szProgram, szTarget, static_cast<char*>(nullptr));
        _exit(127);
    }
    signal(SIGTERM, SIG_IGN);  // the group's end spares the watcher
    signal(SIGPIPE, SIG_IGN);  // no one may be left to read the verdict
    int nStatus = 1 << 8;
    if (pid > 0)
        while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
        }
    char chVerdict = WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? kOpenDone : kOpenFailed;
    if (chVerdict == kOpenFailed) kill(0, SIGTERM);
    while (write(fdVerdict, &chVerdict, 1) < 0 && errno == EINTR) {
    }
    _exit(0);
}

// Starts the opener under a detached watcher (the child between them leaves at once, so none is
// left to reap); returns the read end of the verdict's pipe, -1 when nothing could start.
int Start_Opener(const std::string& stProgram, const std::string& stTarget) {
    int aPipe[2];
    if (pipe2(aPipe, O_CLOEXEC) != 0) return -1;
    const char* szProgram = stProgram.c_str();
    const char* szTarget = stTarget.c_str();
    pid_t pid = fork();
    if (pid == 0) {
        close(aPipe[0]);
        if (fork() == 0) Watch_Opener(szProgram, szTarget, aPipe[1]);
        _exit(0);
    }
    close(aPipe[1]);
    if (pid < 0) {
        close(aPipe[0]);
        return -1;
    }
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return aPipe[0];
}

// The verdict on the pipe within nWaitMs: kOpenDone, kOpenFailed (a watcher gone without one
// counts as failed), or 0 while it is still to come.
char Read_Verdict(int fdVerdict, DWORD nWaitMs) {
    pollfd ready = {fdVerdict, POLLIN, 0};
    int nReady;
    do {
        nReady = poll(&ready, 1, static_cast<int>(nWaitMs));
    } while (nReady < 0 && errno == EINTR);
    if (nReady == 0) return 0;
    char chVerdict = kOpenFailed;
    if (read(fdVerdict, &chVerdict, 1) != 1) chVerdict = kOpenFailed;
    return chVerdict == kOpenDone ? kOpenDone : kOpenFailed;
}

// The box that tells a person what could not be opened, why, and where it lies.
void Tell_Not_Opened(HWND hWnd, const std::string& stTarget, const std::string& stOpener,
                     bool bMissing) {
    std::string stWhat;
    if (Is_Address(stTarget)) {
        stWhat = "The address " + stTarget + " could not be opened";
    } else {
        struct stat info;
        bool bFolder = stat(stTarget.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        size_t nSlash = stTarget.find_last_of('/');
        std::string stName = nSlash == std::string::npos ? stTarget : stTarget.substr(nSlash + 1);
        stWhat = std::string(bFolder ? "The folder \"" : "The file \"") + stName +
                 "\" could not be opened";
    }
    std::string stWhy = bMissing ? ": there is no program to open it (" + stOpener +
                                       " was not found)."
                                 : ": the program that opens it (" + stOpener + ") failed.";
    std::string stText = stWhat + stWhy;
    if (!Is_Address(stTarget)) stText += "\n\nIt is at:\n" + stTarget;
    MessageBoxA(hWnd, stText.c_str(), "Could Not Open", MB_OK | MB_ICONWARNING);
}

// Looks for the verdicts still to come; a failed open is told, one given up on forgotten.
void CALLBACK Poll_Pending_Opens(HWND, UINT, UINT_PTR, DWORD) {
    std::vector<PENDING_OPEN> aFailed;
    for (size_t n = 0; n < gPending.size();) {
        PENDING_OPEN& open = gPending[n];
        char chVerdict = Read_Verdict(open.fdVerdict, 0);
        if (!chVerdict && GetTickCount() - open.nStarted < kLateVerdictMs) {
            n++;
            continue;
        }
        close(open.fdVerdict);
        if (chVerdict == kOpenFailed) aFailed.push_back(open);
        gPending.erase(gPending.begin() + static_cast<long>(n));
    }
    if (gPending.empty() && gPollTimer) {
        KillTimer(nullptr, gPollTimer);
        gPollTimer = 0;
    }
    // Told after the list is settled: the box runs a loop of its own, in which this runs again.
    for (const PENDING_OPEN& open : aFailed)
        Tell_Not_Opened(IsWindow(open.hWnd) ? open.hWnd : nullptr, open.stTarget, open.stOpener,
                        false);
}

}  // namespace

void Shell_Execute_Reset(void) {
    for (const PENDING_OPEN& open : gPending) close(open.fdVerdict);
    gPending.clear();
    gPollTimer = 0;  // the queue's reset drops the timer
    gTestOpener.clear();
    gQuickVerdictMs = kQuickVerdictMs;
}

void Test_Set_Shell_Opener(const std::string& stProgram, DWORD nQuickVerdictMs) {
    gTestOpener = stProgram;
    gQuickVerdictMs = nQuickVerdictMs;
}

namespace {

// A failure known at once: errno left at its reason.
HINSTANCE Shell_Failed(int nResult, int nReason) {
    errno = nReason;
    return SHELL_ERROR(nResult);
}

HINSTANCE Shell_Open(HWND hWnd, LPCSTR szVerb, LPCSTR szFile, LPCSTR szParameters,
                     LPCSTR szDirectory, int nShowCmd, bool bTellFailure) {
    std::string stVerb = Text_Or_Empty(szVerb);
    std::string stFile = Text_Or_Empty(szFile);
    std::string stDirectory = Text_Or_Empty(szDirectory);
    if (stFile.empty()) return Shell_Failed(SE_ERR_FNF, ENOENT);
    if (!stVerb.empty() && strcasecmp(stVerb.c_str(), "open") != 0)
        return Shell_Failed(SE_ERR_NOASSOC, EINVAL);

    std::string stTarget = stFile;
    if (!Is_Address(stFile)) {
        stTarget = Resolve_Local(stFile, stDirectory);
        if (stTarget.empty()) return Shell_Failed(SE_ERR_FNF, ENOENT);
    }

    if (gTestOpener.empty() && strcmp(Platform_Backend_Name(), "headless") == 0) {
        gShellOpens.push_back(
            {stVerb, stTarget, Text_Or_Empty(szParameters), stDirectory, nShowCmd});
        return SHELL_OPENED;
    }
    std::string stOpener = gTestOpener.empty() ? kDesktopOpener : gTestOpener;
    bool bMissing = !Program_Installed(stOpener);
    // The program answers nothing while its verdict is awaited: the pointer says that something
    // is starting, as the desktop's launchers show it.
    HCURSOR hBefore = SetCursor(LoadCursorA(nullptr, IDC_APPSTARTING));
    int fdVerdict = bMissing ? -1 : Start_Opener(stOpener, stTarget);
    char chVerdict = fdVerdict < 0 ? kOpenFailed : Read_Verdict(fdVerdict, gQuickVerdictMs);
    SetCursor(hBefore);
    if (chVerdict == 0) {
        gPending.push_back({fdVerdict, hWnd, stTarget, stOpener, GetTickCount()});
        if (!gPollTimer)
            gPollTimer = SetTimer(nullptr, 0, kPollMs, reinterpret_cast<void*>(Poll_Pending_Opens));
        return SHELL_OPENED;
    }
    if (fdVerdict >= 0) close(fdVerdict);
    if (chVerdict == kOpenDone) return SHELL_OPENED;
    if (bTellFailure) Tell_Not_Opened(hWnd, stTarget, stOpener, bMissing);
    return Shell_Failed(SE_ERR_NOASSOC, ENOPKG);  // an opener fails at once when nothing takes it
}

}  // namespace

HINSTANCE ShellExecuteA(HWND hWnd, LPCSTR szVerb, LPCSTR szFile, LPCSTR szParameters,
                        LPCSTR szDirectory, int nShowCmd) {
    return Shell_Open(hWnd, szVerb, szFile, szParameters, szDirectory, nShowCmd, true);
}

BOOL ShellExecuteExA(SHELLEXECUTEINFOA* pInfo) {
    if (!pInfo) {
        errno = EINVAL;
        return FALSE;
    }
    pInfo->hInstApp = Shell_Open(pInfo->hwnd, pInfo->lpVerb, pInfo->lpFile, pInfo->lpParameters,
                                 pInfo->lpDirectory, pInfo->nShow,
                                 !(pInfo->fMask & SEE_MASK_FLAG_NO_UI));
    return (INT_PTR)pInfo->hInstApp > 32;
}

DWORD GetCurrentDirectoryA(DWORD nSize, LPSTR szBuffer) {
    char szPath[4096];
    if (!getcwd(szPath, sizeof(szPath))) return 0;
    DWORD nLength = static_cast<DWORD>(strlen(szPath));
    if (!szBuffer || nSize <= nLength) return nLength + 1;
    memcpy(szBuffer, szPath, nLength + 1);
    return nLength;
}

const std::vector<TEST_SHELL_OPEN>& Test_Get_Shell_Opens() { return gShellOpens; }

void Test_Clear_Shell_Opens() { gShellOpens.clear(); }
