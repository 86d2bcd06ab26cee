// A Hall of Fame file from elsewhere: read with its check, and when it passes, the user entered
// into it and its values and window placement read, as a retirement and a start do.
#include "core/core.h"
#include "fuzz/fuzz_support.h"
#include "game/game.h"
#include "setup/setup.h"
#include "shell/main_window.h"

#define FAME_FILE "VntFame.dat"

void Fuzz_Write_Seeds(const char* szFolder) {
    Rebuild_Fame_File();
    Fuzz_Keep_Seed(FAME_FILE, szFolder);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Fuzz_Write_File(FAME_FILE, pData, nSize);
    static FAME_RECORD record;
    if (Read_Checked_Fame_File(&record) != FAME_READ_OK)
        return 0;
    Enter_User_Into_Fame_Table(&record);
    Get_Fame_File_Value(FAME_REMINDER_COUNTDOWN);
    RECT placement;
    Load_Window_Placement(&placement);
    return 0;
}
