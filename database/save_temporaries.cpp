// The temporary files that interrupted saves leave in the saves folder: "<game>.vnt.<pid>-<n>.tmp",
// as a save names the file it writes before that file takes the game's name.
#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include "database/saved_games.h"
#include "database/database_internal.h"

#define SAVES_FOLDER "."
#define PID_DIGITS_MAX 9

// The digits that end just before pEnd: where they start, or NULL when there are none or too many.
static const char* Find_Digits_Before(const char* szName, const char* pEnd, int nMostDigits) {
    const char* p = pEnd;
    while (p > szName && isdigit((unsigned char)p[-1]))
        p--;
    return p == pEnd || pEnd - p > nMostDigits ? NULL : p;
}

long Get_Temporary_Save_Owner(const char* szName) {
    size_t nLength = strlen(szName);
    const char* pTail = szName + nLength - strlen(TEMPORARY_SAVE_SUFFIX);
    if (nLength <= strlen(TEMPORARY_SAVE_SUFFIX) || strcmp(pTail, TEMPORARY_SAVE_SUFFIX) != 0)
        return 0;
    const char* pSerial = Find_Digits_Before(szName, pTail, PID_DIGITS_MAX * 2);
    if (!pSerial || pSerial == szName || pSerial[-1] != '-')
        return 0;
    const char* pPid = Find_Digits_Before(szName, pSerial - 1, PID_DIGITS_MAX);
    size_t nExtension = strlen(SAVED_GAME_FILE_EXTENSION);
    if (!pPid || pPid - szName < (long)nExtension + 2 || pPid[-1] != '.' ||
        strncasecmp(pPid - 1 - nExtension, SAVED_GAME_FILE_EXTENSION, nExtension) != 0)
        return 0;  // a game's name, its extension, a dot and the process id
    return strtol(pPid, NULL, 10);
}

// A save under way belongs to a running process; this one has none while it looks.
static int Is_Save_Abandoned(long nOwner) {
    if (nOwner == (long)getpid())
        return 1;
    return kill((pid_t)nOwner, 0) != 0 && errno == ESRCH;
}

int Remove_Stale_Save_Files(void) {
    DIR* pFolder = opendir(SAVES_FOLDER);
    if (!pFolder)
        return 0;
    int nRemoved = 0;
    while (struct dirent* pEntry = readdir(pFolder)) {
        long nOwner = Get_Temporary_Save_Owner(pEntry->d_name);
        if (nOwner > 0 && Is_Save_Abandoned(nOwner) && Platform_Remove_File(pEntry->d_name)) {
            Log_Debug_Line("Removed %s, left by a save that did not finish", pEntry->d_name);
            nRemoved++;
        }
    }
    closedir(pFolder);
    return nRemoved;
}
