// Every test program checks the kept tables (Check_Kept_Tables) at the end of each case and
// turns on the check after every league action (tests/common/kept_tables_check.cpp). A program
// that includes this header also ends every game its cases play with the check: a table that
// differs from the league fails the case that played the game.
#pragma once

bool Check_Kept_Tables_After_Every_Game(void);

#include "common/case_end_check.h"

// Defined once in each program that includes it: the check is installed as the program starts.
[[maybe_unused]] static const bool kKeptTablesChecked = Check_Kept_Tables_After_Every_Game();
