// The files of the season text reports and the helpers their lines share.
#include <ctype.h>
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

// The report being written: a file of its own beside the old report, which it replaces only once
// whole, so a failed or interrupted write leaves the old report as it was.
static FILE* gpReportFile;
static char gszReportTemporary[REPLACE_TEMPORARY_PATH_SIZE];

int Get_Season_Report_Year(void) {
    return Get_Universe_Stat(UNIVERSE_FIRST_YEAR) + Get_Season_Number();
}

int gSeasonReportFailureTold = 0;

// A failed report is told once, not once a season: again only after a report was written whole.
static void Tell_Season_Report(const char* szFile, int bWritten) {
    if (!bWritten && !gSeasonReportFailureTold)
        Show_Message_Box("File Write Error", "Football Vanto could not write %s (%s).", szFile,
                         Get_Errno_Text());
    gSeasonReportFailureTold = !bWritten;
}

int Start_Season_Report(const char* szFormat, char* szFile, int nSize) {
    Format_String(szFile, nSize, szFormat, Get_Season_Report_Year() % 100);
    gpReportFile = NULL;
    if (Platform_Make_Directory(REPORT_FOLDER))
        gpReportFile = Open_Replacement_File(szFile, gszReportTemporary, sizeof gszReportTemporary);
    if (gpReportFile)
        return 1;
    Log_Debug_Line("Cannot write %s: %s", szFile, Get_Errno_Text());
    Tell_Season_Report(szFile, 0);
    return 0;
}

void Append_Report_Line(const char* szFile, const char* szText) {
    (void)szFile;
    if (gpReportFile) {
        fputs(szText, gpReportFile);
        fputc('\n', gpReportFile);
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

void Finish_Season_Report(const char* szFile) {
    if (!gpReportFile)
        return;
    int bWritten =
        Finish_Replacement_File(gpReportFile, gszReportTemporary, szFile) == REPLACE_DONE;
    gpReportFile = NULL;
    if (!bWritten)
        Log_Debug_Line("Cannot write %s: %s", szFile, Get_Errno_Text());
    Tell_Season_Report(szFile, bWritten);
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
