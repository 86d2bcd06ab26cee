// The files of the season text reports and the helpers their lines share.
#include <ctype.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "reports/reports.h"
#include "reports/season_reports_internal.h"

#define REPORT_FOLDER "Output"

static int gbReportLineLost;  // since the report started
static int gnLostError;      // errno of the first line lost

int Get_Season_Report_Year(void) {
    return Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + Get_Season_Number();
}

int Start_Season_Report(const char* szFormat, char* szFile, int nSize) {
    Format_String(szFile, nSize, szFormat, Get_Season_Report_Year() % 100);
    if (!Platform_Make_Directory(REPORT_FOLDER)) {
        Log_Debug_Line("Cannot create the folder %s for %s", REPORT_FOLDER, szFile);
        return 0;
    }
    Platform_Remove_File(szFile);
    gbReportLineLost = 0;
    return 1;
}

void Append_Report_Line(const char* szFile, const char* szText) {
    errno = 0;
    if (!Append_Line_To_File(szFile, szText) && !gbReportLineLost) {
        gbReportLineLost = 1;
        gnLostError = errno;
    }
}

void Append_Report_Format(const char* szFile, const char* szFormat, ...) {
    char szText[TEXT_BUFFER_SIZE];
    va_list args;
    va_start(args, szFormat);
    vsnprintf(szText, sizeof szText, szFormat, args);
    va_end(args);
    Append_Report_Line(szFile, szText);
}

int gSeasonReportFailureTold = 0;

void Finish_Season_Report(const char* szFile) {
    if (gbReportLineLost) {
        Platform_Remove_File(szFile);
        if (!gSeasonReportFailureTold)
            Show_Message_Box("File Write Error", "Football Vanto could not write %s (%s).", szFile,
                             gnLostError ? strerror(gnLostError) : "unknown error");
    }
    gSeasonReportFailureTold = gbReportLineLost;
}

void Upper_Case_First_Letter(char* st) {
    st[0] = (char)toupper((unsigned char)st[0]);
}

void Format_Player_With_Team(int nTeam, int nSlot, char* szOut, int nSize) {
    char szName[64], szTeam[16];
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
    Get_Team_String(szTeam, sizeof szTeam, nTeam, TEAM_ABBREVIATION);
    Format_String(szOut, nSize, "%s (%s)", szName, szTeam);
}
