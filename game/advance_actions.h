// The week's run as a person starts, continues and stops it: the Play menu, the timeline, the
// season tools, the opened game that resumes a week, and the window closed in the middle of one.
// The run tells the person its own notices (the fantasy draft, the auto-save); a refusal here is
// what was not started.
#pragma once

#include "game/league_actions.h"

// Up to nWeeks weeks played, or the off-season hand-over of a finished season. Refused for a count
// below one and while a run is under way.
ACTION_RESULT Advance(int nWeeks);
// The same, the user's games played without their pre-game dialog.
ACTION_RESULT Advance_Without_Pregame(int nWeeks);
// The same, every team run by the computer meanwhile (its drafting too).
ACTION_RESULT Advance_By_Computer(int nWeeks);
// Whole seasons, every team run by the computer. Refused for a count below one and during a run.
ACTION_RESULT Play_Seasons(int nSeasons);
// The running advance ends after the week in progress.
ACTION_RESULT Stop_Advance(void);
// The running advance ends now, the week in progress uncounted: the program is closing.
ACTION_RESULT Halt_Advance(void);
// The opened saved game plays on the week it was saved in. Refused when it was saved between weeks.
ACTION_RESULT Resume_Saved_Advance(void);
