// The universe tool's report of the league it made.
#pragma once

#include <string>

// Appends one formatted piece of text (at most 511 characters) to the report.
void Add_Report_Text(std::string& stReport, const char* szFormat, ...);

// Prints the report of the league in memory and writes it to szPath, after what the file holds
// when bAppend; 1 when written.
int Write_League_Report(const char* szPath, int bAppend);
