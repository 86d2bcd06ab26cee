// The saved-game files that hold the league in memory: the one it was loaded from and those it was
// saved to since. A file of the same name that is not among them belongs to another league.
#include <string.h>

#include "database/league.h"
#include "database/database_internal.h"

#define LEAGUE_FILE_COUNT 8
#define LEAGUE_FILE_PATH_SIZE 264

typedef struct LEAGUE_FILES {
    char aszPaths[LEAGUE_FILE_COUNT][LEAGUE_FILE_PATH_SIZE];
    int nNext;  // the entry the next name takes: the oldest gives way when all are used
} LEAGUE_FILES;

static LEAGUE_FILES sFiles;
static LEAGUE_FILES sFilesAside;  // those of the league kept aside with the league copy

void Forget_League_Files(void) {
    memset(&sFiles, 0, sizeof sFiles);
}

void Note_League_File(const char* szPath) {
    if (!szPath || !szPath[0] || Is_League_File(szPath))
        return;
    safe_strncpy(sFiles.aszPaths[sFiles.nNext], szPath, LEAGUE_FILE_PATH_SIZE);
    sFiles.nNext = (sFiles.nNext + 1) % LEAGUE_FILE_COUNT;
}

int Is_League_File(const char* szPath) {
    for (const char* szKnown : sFiles.aszPaths) {
        if (szKnown[0] && strcmp(szKnown, szPath) == 0)
            return 1;
    }
    return 0;
}

void Keep_League_Files_Aside(void) {
    sFilesAside = sFiles;
}

void Put_Back_League_Files(void) {
    sFiles = sFilesAside;
}
