// The fantasy draft's state kept beside old saved games.
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "personnel/personnel.h"

#define DRAFT_FILE_NAME_SIZE 280

// Reads "<saved game>.draft" over the fantasy-draft state; a missing or short file changes
// nothing, and what the file holds out of range is brought into it. The log names the file.
void Load_Fantasy_Draft_State(void) {
    char szName[sizeof(SAVED_STATE::szSavedGameName)];
    char szPath[DRAFT_FILE_NAME_SIZE];
    Get_Saved_Game_Name(szName, sizeof(szName));
    Format_String(szPath, sizeof(szPath), "%s.draft", szName);
    FILE* pFile = Platform_Open_File(szPath, "rb");
    if (!pFile)
        return;
    uint8_t abState[FANTASY_DRAFT_STATE_SIZE];
    size_t nRead = fread(abState, 1, sizeof(abState), pFile);
    fclose(pFile);
    if (nRead != sizeof(abState)) {
        Log_Debug_Line("Loading %s: %d bytes, short of a fantasy draft's %d; not used", szPath,
                       (int)nRead, FANTASY_DRAFT_STATE_SIZE);
        return;
    }
    Set_Fantasy_Draft_State(abState);
    int nMended = Repair_Fantasy_Draft_State();
    if (nMended > 0)
        Log_Debug_Line("Loading %s: %d fantasy draft fields, kept in their range", szPath,
                       nMended);
}
