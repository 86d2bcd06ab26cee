// Every player's ratings, or one position's, written as a CSV file that the ratings import
// reads back.
#include <stdio.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "personnel/personnel.h"
#include "tools/tools.h"

// Builds a yearly ratings CSV under Output/Ratings, for every used player slot or for one position
// only. Export_Player_Ratings reads the Sortable Stats position preference, lets the user narrow
// or widen the export in a dialog, and reports the result in a message box.
// Export_Player_Ratings_CSV does the same write without a dialog and reports only failures. Both
// go through Write_Ratings_File, which walks the active teams and then the free-agent team slot by
// slot, calling Write_Player_Ratings_Row for each match. Reading durability through
// Get_Exported_Rating can also rewrite that rating in the database.
#define RATINGS_FOLDER "Output/Ratings"
#define RATINGS_FILE_FORMAT "Output/Ratings/%d_Player_Ratings.csv"
#define RATINGS_ROW_SIZE 1024
#define PREF_SORTABLE_STATS_POSITION 87  // the Sortable Stats dialog's position, 15 all
#define MOST_DURABILITY 120.0f

// Durability outside 0..120 is written, and kept, as the player's base rating.
static int Get_Exported_Rating(int nTeam, int nSlot, int nRating) {
    // The cast truncates toward zero, so a stored 74.9 is written as 74. An out-of-range
    // durability such as 130 is replaced by the base rating and saved back, so exporting also
    // changes the database.
    float fValue = Get_Player_Rating(nTeam, nSlot, nRating);
    if (nRating == RATING_DURABILITY && (fValue < 0.0f || fValue > MOST_DURABILITY)) {
        fValue = Get_Player_Base_Rating(nTeam, nSlot, nRating);
        Set_Player_Rating(nTeam, nSlot, fValue, nRating);
    }
    return (int)fValue;
}

// Returns the number of rows written, 0 or 1, which the caller adds to its row total. The six
// identity columns come first, then one rating for each of the RATINGS_CSV_RATING_COLUMNS columns,
// in the order Get_Ratings_CSV_Column_Rating gives.
int Write_Player_Ratings_Row(FILE* pFile, int nTeam, int nSlot) {
    const char* szId = Get_Player_Ostrel_ID(nTeam, nSlot);
    // The skip applies only while both the season number and the week are zero; after that, a
    // player with an empty id is still written, with an empty first column.
    if (szId[0] == 0 && gSeasonNumber == 0 && gCurrentWeek == 0)
        return 0;  // a brand-new universe: only the players it was built from
    char szTeam[TEAM_STRING_SIZE], szPosition[POSITION_NAME_SIZE];
    Get_Team_String(szTeam, sizeof(szTeam), nTeam, TEAM_ABBREVIATION);
    Get_Position_Abbreviation(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION), szPosition,
                              sizeof(szPosition));
    char szRow[RATINGS_ROW_SIZE];
    Format_String(szRow, sizeof(szRow), "%s,%s,%d,%s,%s,%s", szId, szTeam,
                  Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER),
                  Get_Player_First_Name_Ptr(nTeam, nSlot), Get_Player_Last_Name_Ptr(nTeam, nSlot),
                  szPosition);
    for (int nColumn = 0; nColumn < RATINGS_CSV_RATING_COLUMNS; nColumn++)
        Append_Format_String(
            szRow, sizeof(szRow), ",%d",
            Get_Exported_Rating(nTeam, nSlot, Get_Ratings_CSV_Column_Rating(nColumn)));
    fprintf(pFile, "%s\n", szRow);
    return 1;
}

// The path depends only on the year, so the export, the dialog text and any reader agree on it;
// for example, year 2024 gives "Output/Ratings/2024_Player_Ratings.csv".
void Get_Player_Ratings_CSV_Path(int nYear, char* szPath, int nSize) {
    Format_String(szPath, nSize, RATINGS_FILE_FORMAT, nYear);
}

// The file is written whole beside the old one, which it replaces only once every row is on
// disk, so a failed export leaves the previous file as it was. The rows written, or
// RATINGS_EXPORT_FAILED with the reason in szWhy.
static int Write_Ratings_File(int nPosition, int nYear, char* szWhy, int nWhySize) {
    char szPath[260], szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
    Get_Player_Ratings_CSV_Path(nYear, szPath, sizeof(szPath));
    // The parent folder is made before the ratings folder inside it.
    Platform_Make_Directory("Output");
    Platform_Make_Directory(RATINGS_FOLDER);
    FILE* pFile = Open_Replacement_File(szPath, szTemporary, sizeof(szTemporary));
    // Starting at REPLACE_NOT_CREATED means a file that cannot be opened is described by the same
    // failure path as a failed replacement.
    int nResult = REPLACE_NOT_CREATED;
    int nRows = 0;
    if (pFile != NULL) {
        fprintf(pFile, RATINGS_CSV_HEADER_FORMAT "\n", nYear);
        // The loop bound is inclusive, so the free-agent team is always visited even though only
        // the lower team numbers are checked for being active.
        for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++) {
            if (nTeam < FREE_AGENT_TEAM && !Is_Team_Active(nTeam))
                continue;
            for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
                if (!Is_Player_Slot_Used(nTeam, nSlot))
                    continue;
                if (nPosition == POS_ANY ||
                    Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION) == nPosition)
                    nRows += Write_Player_Ratings_Row(pFile, nTeam, nSlot);
            }
        }
        nResult = Finish_Replacement_File(pFile, szTemporary, szPath);
    }
    // A successful export of zero matching players returns 0, which callers tell apart from
    // RATINGS_EXPORT_FAILED; szWhy is filled only on failure.
    if (nResult == REPLACE_DONE)
        return nRows;
    Describe_Replace_Failure(nResult, szPath, szWhy, nWhySize);
    return RATINGS_EXPORT_FAILED;
}

// Takes the position filter from the caller, with POS_ANY for everyone; returns the rows written
// or RATINGS_EXPORT_FAILED.
int Export_Player_Ratings_CSV(int nPosition, int nYear) {
    char szWhy[TEXT_BUFFER_SIZE];
    int nRows = Write_Ratings_File(nPosition, nYear, szWhy, sizeof(szWhy));
    if (nRows == RATINGS_EXPORT_FAILED)
        Report_Error("The player ratings were not exported: %s", szWhy);
    return nRows;
}

// Uses the same team and slot walk as Write_Ratings_File for one position, so the dialog can show
// the count before anything is written. Each boolean match adds 0 or 1.
static int Count_Exported_Players(int nPosition) {
    int nCount = 0;
    for (int nTeam = 0; nTeam <= FREE_AGENT_TEAM; nTeam++) {
        if (nTeam < FREE_AGENT_TEAM && !Is_Team_Active(nTeam))
            continue;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            nCount += Is_Player_Slot_Used(nTeam, nSlot) &&
                      Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_POSITION) == nPosition;
    }
    return nCount;
}

// The result is pluralised with "s" by the callers, so POS_ANY gives "Players" and an unknown code
// gives "<Error>s".
static void Get_Exported_Position_Name(int nPosition, char* szName, int nSize) {
    if (nPosition == POS_ANY)
        safe_strncpy(szName, "Player", nSize);
    else if (Is_Position_Code(nPosition))
        Get_Position_Name(nPosition, szName, nSize);
    else
        safe_strncpy(szName, "<Error>", nSize);
}

// Returns -1 when cancelled, RATINGS_EXPORT_FAILED when the write fails, and otherwise the rows
// written. A POS_ANY preference skips the dialog.
int Export_Player_Ratings(void) {
    int nPosition = Get_User_Preference(PREF_SORTABLE_STATS_POSITION);
    int nYear = Get_Season_Year();
    char szPath[260], szName[POSITION_NAME_SIZE];
    Get_Player_Ratings_CSV_Path(nYear, szPath, sizeof(szPath));
    if (nPosition != POS_ANY) {
        Get_Exported_Position_Name(nPosition, szName, sizeof(szName));
        char szText[512], szButton[64];
        Format_String(szText, sizeof(szText),
                      "This will export %d %ss to \"%s\"\n\n(Use the Sortable Stats Dialog to "
                      "change the position selected.",
                      Count_Exported_Players(nPosition), szName, szPath);
        Format_String(szButton, sizeof(szButton), "Export %ss", szName);
        int nAnswer = User_Message_Dialog("Export Player Ratings", szText, "", szButton,
                                          "Export All Players", "Cancel");
        if (nAnswer == IDCANCEL)
            return -1;
        // An IDNO answer widens the export to every position while keeping the same file path.
        if (nAnswer == IDNO)
            nPosition = POS_ANY;
    }
    char szWhy[TEXT_BUFFER_SIZE];
    int nRows = Write_Ratings_File(nPosition, nYear, szWhy, sizeof(szWhy));
    if (nRows == RATINGS_EXPORT_FAILED) {
        Show_Message_Box("Export Player Ratings",
                         "No player ratings were exported: %s\n\nAn earlier export in that file "
                         "is left as it was.",
                         szWhy);
        return RATINGS_EXPORT_FAILED;
    }
    // The name is computed again because the dialog may have switched the position to POS_ANY; for
    // example, 5 rows then read "5 Players Written to ...".
    Get_Exported_Position_Name(nPosition, szName, sizeof(szName));
    Show_Message_Box("Export Player Ratings", "%d %ss Written to \"%s\"", nRows, szName, szPath);
    return nRows;
}
