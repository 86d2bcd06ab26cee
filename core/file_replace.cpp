// A file replaced whole: the new contents go to a file of their own beside the old one, which they
// replace only once they are complete on disk, so a write that fails leaves the old file as it was.
#include <errno.h>
#include <stdio.h>

#include "core/core.h"

#define REPLACE_TEMPORARY_PATH_SIZE 1024

int Replace_File_Contents(const char* szPath, const void* pData, size_t nSize) {
    if (Platform_Is_Read_Only_File(szPath)) {
        errno = EACCES;
        return REPLACE_NOT_CREATED;
    }
    char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
    FILE* pFile = Platform_Create_Temporary_File(szPath, szTemporary, sizeof szTemporary);
    if (!pFile)
        return REPLACE_NOT_CREATED;
    int bWritten = fwrite(pData, 1, nSize, pFile) == nSize && Platform_Sync_File(pFile);
    int nError = errno;
    if (fclose(pFile) != 0 && bWritten) {
        bWritten = 0;
        nError = errno;
    }
    if (bWritten && !Platform_Rename_File(szTemporary, szPath)) {
        bWritten = 0;
        nError = errno;
    }
    if (bWritten)
        return REPLACE_DONE;
    Platform_Remove_File(szTemporary);
    errno = nError;
    return REPLACE_WRITE_FAILED;
}
