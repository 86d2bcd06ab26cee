// What the three season text reports share: their year, their files and the player's label.
#pragma once

#define SEASON_REPORT_LINE_SIZE 256

// The first season year plus the season number: the season the reports look back on.
int Get_Season_Report_Year(void);
// The report's file name from a format taking the year's last two digits; the Output folder is
// made and the report's new file begun beside the old one. 0, told, when it cannot be.
int Start_Season_Report(const char* szFormat, char* szFile, int nSize);
// A line added to the report being written.
void Append_Report_Line(const char* szFile, const char* szText);
void Append_Report_Format(const char* szFile, const char* szFormat, ...)
    __attribute__((format(printf, 2, 3)));
// The new report replaces the old one once it is whole on disk; one that could not be written
// leaves the old report as it was, and the failure is told once until a report is written whole.
void Finish_Season_Report(const char* szFile);
void Upper_Case_First_Letter(char* st);
// "%s (%s)": the player's full name and his team's abbreviation.
void Format_Player_With_Team(int nTeam, int nSlot, char* szOut, int nSize);
