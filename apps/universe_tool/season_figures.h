// The league figures per team and game of the regular seasons the universe tool plays, beside
// the real league's bands.
#pragma once

#include <string>

// Installs the report writers with a count of every game the engine finishes from now on.
void Install_Season_Figures_Counter(void);
// The figures of the regular season of nYear, with the real bands, appended to stReport.
void Report_Season_Figures(std::string& stReport, int nYear);
