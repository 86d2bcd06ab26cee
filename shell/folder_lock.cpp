// The game folder's lock: a second copy of the program started on the same folder would write the
// same saved games, reports and log as the first, each unaware of the other, so it stops at once.
#include <errno.h>

#include "shell/shell.h"

static int gnFolderLock = -1;

int Take_Game_Folder_Lock(void) {
    Release_Game_Folder_Lock();
    gnFolderLock = Platform_Lock_File(FOLDER_LOCK_FILE);
    // A folder where no lock file can be made is one where nothing can be written either.
    if (gnFolderLock >= 0 || errno != EWOULDBLOCK)
        return 1;
    Do_Message_Box("Football Vanto is already running in this game folder.\n\nOnly one copy of "
                   "the game can use a folder at a time: switch to the copy that is running, or "
                   "close it and start again.",
                   PROGRAM_TITLE, MB_OK | MB_ICONWARNING);
    return 0;
}

void Release_Game_Folder_Lock(void) {
    Platform_Unlock_File(gnFolderLock);
    gnFolderLock = -1;
}
