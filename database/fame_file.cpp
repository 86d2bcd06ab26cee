// The users' Hall of Fame file "VntFame.dat": one fixed record read and written whole.
#include <errno.h>
#include <string.h>

#include "database/saved_games.h"

#define FAME_FILE_NAME "VntFame.dat"

int Read_Fame_File(void* pRecord) {
    memset(pRecord, 0, FAME_FILE_SIZE);
    FILE* pFile = Platform_Open_File(FAME_FILE_NAME, "rb");
    if (!pFile) {
        Show_System_Error(errno, "File Error",
                          "Could not open \"" FAME_FILE_NAME "\" for reading.");
        return 0;
    }
    size_t nRead = fread(pRecord, 1, FAME_FILE_SIZE, pFile);
    int nError = errno;
    fclose(pFile);
    if (nRead == 0) {
        memset(pRecord, 0, FAME_FILE_SIZE);
        Show_System_Error(nError, "File Error", "Could read from \"" FAME_FILE_NAME "\".");
        return 0;
    }
    return 1;
}

// A write that fails leaves the users' earlier careers as they were; a file marked read-only is
// left alone.
int Write_Fame_File(const void* pRecord) {
    if (Replace_File_Contents(FAME_FILE_NAME, pRecord, FAME_FILE_SIZE) == REPLACE_DONE)
        return 1;
    Report_Error("Unable to write to file \"" FAME_FILE_NAME
                 "\"\n\nError: %s\n\nMake sure the "
                 "file is not marked READ-ONLY.",
                 strerror(errno));
    return 0;
}
