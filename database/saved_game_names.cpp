// The names games are saved under: the default one that names the game by its team and seasons,
// kept in step with the seasons while the user has not typed another, the check that a typed
// name names a file of the game folder, and the save under the game's own name that leaves
// another league's file of that name alone unless the person says otherwise.
#include <string.h>

#include "database/league.h"
#include "database/league_block.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/database_internal.h"

#define SAVE_NAME_SIZE 256
#define SAVE_PATH_SIZE (SAVE_NAME_SIZE + 8)
#define DESCRIPTION_YEARS_TAIL 6  // "(1999)" or "-2001)": what changes as the seasons pass
#define FREE_NAME_LIMIT 999

void Format_Saved_Game_Description(char* szOut, int nSize) {
    int nYear = Get_Season_Year();
    int nHumans = Count_Human_Teams();
    if (nHumans > 1) {
        Format_String(szOut, nSize, "%d teams - %d players (%d)", Count_Active_Teams(), nHumans,
                      nYear);
        return;
    }
    int nTeam = gUserTeam;
    if (!Is_Valid_Team(nTeam))
        nTeam = 0;
    char szLabel[TEXT_BUFFER_SIZE];
    Get_Team_Label(nTeam, szLabel, sizeof szLabel);
    int nFirstYear = Get_Universe_Stat(UNIVERSE_FIRST_YEAR);
    if (nFirstYear >= nYear)
        Format_String(szOut, nSize, "%s (%d)", szLabel, nYear);
    else
        Format_String(szOut, nSize, "%s (%d-%d)", szLabel, nFirstYear, nYear);
}

// The default name the game's save name last held; kept outside the league, so a load finds it
// again (Note_Default_Save_Name).
static char sszDefaultName[SAVE_NAME_SIZE];

static int Is_Default_Save_Name(const char* szName, const char* szDescription) {
    if (strcmp(szName, szDescription) == 0 ||
        (sszDefaultName[0] && strcmp(szName, sszDefaultName) == 0))
        return 1;
    if (Get_Season_Year() <= Get_Universe_Stat(UNIVERSE_FIRST_YEAR))
        return 0;
    int nKept = (int)strlen(szDescription) - DESCRIPTION_YEARS_TAIL;
    return nKept > 0 && strncmp(szName, szDescription, nKept) == 0;
}

void Give_Default_Save_Name(void) {
    Format_Saved_Game_Description(sszDefaultName, sizeof sszDefaultName);
    Set_Saved_Game_Name(sszDefaultName);
}

void Update_Default_Save_Name(void) {
    char szDescription[SAVE_NAME_SIZE], szName[SAVE_NAME_SIZE];
    Format_Saved_Game_Description(szDescription, sizeof szDescription);
    Get_Saved_Game_Name(szName, sizeof szName);
    if (Is_Default_Save_Name(szName, szDescription))
        Give_Default_Save_Name();
}

void Note_Default_Save_Name(void) {
    char szDescription[SAVE_NAME_SIZE], szName[SAVE_NAME_SIZE];
    Format_Saved_Game_Description(szDescription, sizeof szDescription);
    Get_Saved_Game_Name(szName, sizeof szName);
    sszDefaultName[0] = '\0';
    if (Is_Default_Save_Name(szName, szDescription))
        safe_strncpy(sszDefaultName, szName, sizeof sszDefaultName);
}

const char* Check_Save_Name(const char* szName) {
    if (szName[0] == 0)
        return "Please type a name for the saved game.";
    static_assert(SAVE_NAME_LONGEST == 228, "the message names the longest name");
    if (strlen(szName) > SAVE_NAME_LONGEST)
        return "That name is too long for a file. Please use a name of at most 228 characters.";
    if (Has_Path_Parts(szName))
        return "A saved game's name names a file in the game folder, so it cannot hold \"/\", "
               "\"\\\" or \"..\". Please choose another name.";
    for (const char* p = szName; *p; p++) {
        if ((unsigned char)*p < ' ')
            return "A saved game's name cannot hold control characters. Please choose another "
                   "name.";
    }
    return NULL;
}

void Format_Save_Path(const char* szName, char* szPath, int nSize) {
    Format_String(szPath, nSize, "%s.vnt", szName);
}

// The notice with the reason the save gave, when it gave one.
static void Tell_With_Reason(const char* szNotice, const char* szCaption) {
    char szText[TEXT_BUFFER_SIZE];
    const char* szReason = Get_Save_Failure_Reason();
    Format_String(szText, sizeof szText, szReason[0] ? "%s\n\n%s" : "%s", szNotice, szReason);
    Do_Message_Box(szText, szCaption, MB_OK | MB_ICONINFORMATION);
}

void Tell_Save_Failure(int nResult, const char* szOpenFailure, const char* szOpenCaption) {
    if (nResult == SAVE_NOT_CREATED)
        Tell_With_Reason(szOpenFailure, szOpenCaption);
    else if (nResult == SAVE_WRITE_FAILED)
        Tell_With_Reason(
            "Football Vanto was unable to write the saved game file, probably "
            "because of low hard drive space. You can use the 'Resume' dialog to "
            "erase old saved game files.",
            "File Write Error");
}

// The first "<name> (n)" that names no file; 0 when every one up to the limit does.
static int Find_Free_Save_Name(const char* szName, char* szFree, int nSize) {
    for (int n = 2; n <= FREE_NAME_LIMIT; n++) {
        char szPath[SAVE_PATH_SIZE];
        Format_String(szFree, nSize, "%s (%d)", szName, n);
        Format_Save_Path(szFree, szPath, sizeof szPath);
        if (!Check_Save_Name(szFree) && !File_Exists(szPath))
            return 1;
    }
    return 0;
}

// The season-end save never silently replaces another league's file of the game's name: the
// person is asked as the Save dialog asks, and on Cancel the game moves to a free name.
static int Choose_Season_End_Save_Path(char* szPath, int nSize) {
    char szName[SAVE_NAME_SIZE];
    Get_Saved_Game_Name(szName, sizeof szName);
    if (Check_Save_Name(szName))
        return 0;
    Format_Save_Path(szName, szPath, nSize);
    if (!File_Exists(szPath) || Is_League_File(szPath) ||
        Do_Message_Box("A saved game with that name already exists. Overwrite?", "Filename in use",
                       MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        return 1;
    char szFree[SAVE_NAME_SIZE];
    if (!Find_Free_Save_Name(szName, szFree, sizeof szFree))
        return 0;
    Set_Saved_Game_Name(szFree);
    Format_Save_Path(szFree, szPath, nSize);
    return 1;
}

int Auto_Save_Game(void) {
    char szPath[SAVE_PATH_SIZE];
    Update_Default_Save_Name();
    int nResult = SAVE_NOT_CREATED;
    if (Choose_Season_End_Save_Path(szPath, sizeof szPath))
        nResult = Save_Game_File(szPath);
    Tell_Save_Failure(nResult, "Football Vanto was unable to automatically save the game.",
                      "File Open Error");
    return nResult == SAVE_OK;
}
