// The temporary files that whole-file writes leave behind when the process dies in the middle:
// "<file>.<pid>-<n>.tmp" beside the file each was to replace (Platform_Create_Temporary_File).
#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "core/core.h"

#define TEMPORARY_SUFFIX ".tmp"
#define PID_DIGITS_MAX 9
#define EXTENSION_LENGTH_MAX 4
#define FOLDER_PATH_SIZE 4096

// Every folder the program writes whole files to: the game folder (saved games, the Hall of Fame
// file, the cities, the simulator's tallies), the universes and rookies, the playbooks, the name
// lists, the import files and downloads, the settings and the reports.
static const char* const kWholeFileFolders[] = {".",
                                                "databases",
                                                "playbooks",
                                                "names",
                                                "Input",
                                                "Input/Stats",
                                                "Input/Stats/Players",
                                                "Input/Stats/Historical",
                                                "Input/Downloads",
                                                "Input/Downloads/Contracts",
                                                "Input/Downloads/Cap",
                                                "Input/Downloads/Players",
                                                "Input/Downloads/Rosters",
                                                "Output",
                                                "Output/Ratings"};

// The digits that end just before pEnd: where they start, or NULL when there are none or too many.
static const char* Find_Digits_Before(const char* szName, const char* pEnd, int nMostDigits) {
    const char* p = pEnd;
    while (p > szName && isdigit((unsigned char)p[-1]))
        p--;
    return p == pEnd || pEnd - p > nMostDigits ? NULL : p;
}

// "<name>.<extension>" ends at pEnd: a name and an extension of one to four letters or digits.
static int Has_Name_And_Extension(const char* szName, const char* pEnd) {
    const char* pExtension = pEnd;
    while (pExtension > szName && pExtension[-1] != '.')
        pExtension--;
    if (pExtension - szName < 2 || pEnd - pExtension < 1 ||
        pEnd - pExtension > EXTENSION_LENGTH_MAX)
        return 0;  // no dot, nothing before it, or no extension of one to four characters
    for (const char* p = pExtension; p < pEnd; p++) {
        if (!isalnum((unsigned char)*p))
            return 0;
    }
    return 1;
}

long Get_Temporary_File_Owner(const char* szName) {
    size_t nLength = strlen(szName);
    if (nLength <= strlen(TEMPORARY_SUFFIX))
        return 0;
    const char* pTail = szName + nLength - strlen(TEMPORARY_SUFFIX);
    if (strcmp(pTail, TEMPORARY_SUFFIX) != 0)
        return 0;
    const char* pSerial = Find_Digits_Before(szName, pTail, PID_DIGITS_MAX * 2);
    if (!pSerial || pSerial == szName || pSerial[-1] != '-')
        return 0;
    const char* pPid = Find_Digits_Before(szName, pSerial - 1, PID_DIGITS_MAX);
    if (!pPid || pPid == szName || pPid[-1] != '.' || !Has_Name_And_Extension(szName, pPid - 1))
        return 0;
    return strtol(pPid, NULL, 10);
}

// A write under way belongs to a running process; this one has none while it looks.
static int Is_Write_Abandoned(long nOwner) {
    if (nOwner == (long)getpid())
        return 1;
    return kill((pid_t)nOwner, 0) != 0 && errno == ESRCH;
}

int Remove_Stale_Temporary_Files(const char* szFolder) {
    char szResolved[FOLDER_PATH_SIZE];
    if (!Platform_Resolve_Path(szFolder, szResolved, sizeof szResolved))
        return 0;
    DIR* pFolder = opendir(szResolved);
    if (!pFolder)
        return 0;
    int nRemoved = 0;
    while (struct dirent* pEntry = readdir(pFolder)) {
        long nOwner = Get_Temporary_File_Owner(pEntry->d_name);
        std::string stPath = std::string(szResolved) + "/" + pEntry->d_name;
        if (nOwner > 0 && Is_Write_Abandoned(nOwner) && Platform_Remove_File(stPath.c_str())) {
            Log_Debug_Line("Removed %s, left by a write that did not finish", stPath.c_str());
            nRemoved++;
        }
    }
    closedir(pFolder);
    return nRemoved;
}

int Remove_All_Stale_Temporary_Files(void) {
    int nRemoved = 0;
    for (const char* szFolder : kWholeFileFolders)
        nRemoved += Remove_Stale_Temporary_Files(szFolder);
    return nRemoved;
}
