// The test programs' door to the league's saved block, for fixtures that build a league or a
// state no setter makes and for tests of the block's own storage. The layer check refuses this
// header outside tests/, and refuses gSavedState and gTeams in tests/: a test reads and writes the
// league through the database's doors and this one.
#pragma once

#include "database/saved_state.h"

// The whole block, to read: snapshots and comparisons.
const SAVED_STATE* Test_League_Block(void);
// The whole block, to write: every kept table is renewed as it opens (a league replaced), so open
// it just before the write.
SAVED_STATE* Test_Edit_League_Block(void);
// One player's record written behind the door, noting nothing: the stale table the kept-table
// check must name. NULL outside teams 0..40 and slots 0..99.
PLAYER* Test_Unnoted_Player_Record(int nTeam, int nSlot);
