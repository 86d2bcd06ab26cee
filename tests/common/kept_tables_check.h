// A test program that includes this header ends every game its cases play with the check of the
// kept tables (Check_Kept_Tables): a table that differs from the league fails the case that
// played the game.
#pragma once

bool Check_Kept_Tables_After_Every_Game(void);

// Defined once in each program that includes it: the check is installed as the program starts.
[[maybe_unused]] static const bool kKeptTablesChecked = Check_Kept_Tables_After_Every_Game();
