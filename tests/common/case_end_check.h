// Every test program checks the kept tables at the end of each case
// (tests/common/kept_tables_check.cpp).
#pragma once

// For a case that leaves a table stale on purpose (a write behind the database's door): the check
// at its end is skipped, as the case's own assertions name the stale table.
void Skip_Kept_Tables_Check_At_Case_End(void);
