// The maintenance rebuild of the last-name list from the raw list: each line's first word,
// lower-cased.
#include <ctype.h>
#include <stdio.h>

#include <string>

#include "core/core.h"
#include "personnel/personnel_internal.h"

#define RAW_LAST_NAMES_FILE "names\\rawlast.txt"
#define LAST_NAMES_FILE "names\\last.txt"
#define NAME_LINE_SIZE 256

// The line's text up to its first blank, lower-cased.
static void Keep_First_Word_Lower(char* szLine) {
    for (char* p = szLine; *p; p++) {
        if (*p == ' ') {
            *p = 0;
            return;
        }
        *p = (char)tolower((unsigned char)*p);
    }
}

// 1 when the raw list was read and every name written. The list it replaces stays whole until
// the new one is.
int Rebuild_Last_Names_File(void) {
    FILE* pRaw = Platform_Open_File(RAW_LAST_NAMES_FILE, "rt");
    if (!pRaw) {
        Show_Message_Box("Error", "Can't find/open RAWLAST.TXT");
        return 0;
    }
    std::string stNames;
    char szLine[NAME_LINE_SIZE];
    for (int bAtEnd = 0; !bAtEnd;) {
        bAtEnd = Read_Line(szLine, sizeof szLine, pRaw);
        if (bAtEnd && !szLine[0])
            break;
        Keep_First_Word_Lower(szLine);
        stNames += szLine;
        stNames += '\n';
    }
    fclose(pRaw);
    int bWritten =
        Replace_File_Contents(LAST_NAMES_FILE, stNames.data(), stNames.size()) == REPLACE_DONE;
    if (!bWritten)
        Log_Debug_Line("Cannot write %s: %s", LAST_NAMES_FILE, Get_Errno_Text());
    Show_Message_Box("Task Complete", "'RAWLAST.TXT' processed.");
    return bWritten;
}
