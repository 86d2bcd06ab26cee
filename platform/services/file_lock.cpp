// A lock on a file that one holder at a time may have: the system keeps it with the open file and
// lets it go when its holder closes it or ends, however it ends, so a crash leaves no lock behind.
#include "../platform_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int Platform_Lock_File(const char* szPath) {
    char szResolved[4096];
    if (!szPath) {
        errno = EINVAL;
        return -1;
    }
    Platform_Resolve_Path(szPath, szResolved, sizeof(szResolved));
    int nFile = open(szResolved, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (nFile < 0)
        return -1;
    if (flock(nFile, LOCK_EX | LOCK_NB) != 0) {
        int nError = errno;
        close(nFile);
        errno = nError;
        return -1;
    }
    return nFile;
}

void Platform_Unlock_File(int nLock) {
    if (nLock >= 0)
        close(nLock);  // the lock goes with the file's last descriptor
}
