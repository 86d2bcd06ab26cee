// A file replaced whole: the new contents go to a file of their own beside the old one, which they
// replace only once they are complete on disk, so a write that fails leaves the old file as it was.
#include <errno.h>
#include <stdio.h>

#include "core/core.h"

FILE* Open_Replacement_File(const char* szPath, char* szTemporary, size_t nSize) {
    if (Platform_Is_Read_Only_File(szPath)) {
        errno = EACCES;
        return NULL;
    }
    return Platform_Create_Temporary_File(szPath, szTemporary, nSize);
}

int Finish_Replacement_File(FILE* pFile, const char* szTemporary, const char* szPath) {
    int bWritten = !ferror(pFile);
    int nError = errno != 0 ? errno : EIO;  // a failed stream write left its reason, if any
    if (bWritten && !Platform_Sync_File(pFile)) {
        bWritten = 0;
        nError = errno;
    }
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

int Replace_File_Contents(const char* szPath, const void* pData, size_t nSize) {
    char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
    FILE* pFile = Open_Replacement_File(szPath, szTemporary, sizeof szTemporary);
    if (!pFile)
        return REPLACE_NOT_CREATED;
    fwrite(pData, 1, nSize, pFile);
    return Finish_Replacement_File(pFile, szTemporary, szPath);
}

void Describe_Replace_Failure(int nResult, const char* szPath, char* szOut, int nSize) {
    char szReason[TEXT_BUFFER_SIZE];
    safe_strncpy(szReason, Get_Errno_Text(), sizeof szReason);
    if (nResult == REPLACE_NOT_CREATED && Platform_Is_Read_Only_File(szPath))
        Format_String(szOut, nSize, "\"%s\" is read-only.", szPath);
    else
        Format_String(szOut, nSize, "\"%s\" could not be %s: %s.", szPath,
                      nResult == REPLACE_NOT_CREATED ? "created" : "written", szReason);
}
