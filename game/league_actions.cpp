// The ends every league action shares: its answer, the host told, the kept tables checked.
#include "game/league_actions.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "core/core.h"
#include "core/host_services.h"
#include "engine/engine.h"

// Once Set_Kept_Table_Checks has stored 0 or 1, the environment is never read again.
static int s_nKeptTableChecks = -1;  // -1: not yet read from the environment

void Set_Kept_Table_Checks(int bOn) {
    s_nKeptTableChecks = bOn ? 1 : 0;
}

int Are_Kept_Table_Checks_On(void) {
    // The environment is read only on the first query, and only whether the variable is set
    // matters, not its value.
    if (s_nKeptTableChecks < 0)
        s_nKeptTableChecks = getenv("VANTO_CHECK_KEPT_TABLES") != NULL ? 1 : 0;
    return s_nKeptTableChecks;
}

ACTION_RESULT Action_Done(unsigned uHostChanges) {
    ACTION_RESULT result = {1, ""};
    // Flags of 0 skip the host call entirely.
    if (uHostChanges != 0)
        Host_League_Changed(uHostChanges);
    if (Are_Kept_Table_Checks_On()) {
        const char* szStale = Check_Kept_Tables();
        // An empty name means every kept table agrees. A stale one is reported, but the action is
        // still answered as done.
        if (szStale[0] != '\0')
            Report_Error("after a league action the kept %s differ from the league", szStale);
    }
    return result;
}

ACTION_RESULT Action_Refused(const char* szFormat, ...) {
    ACTION_RESULT result = {0, ""};
    va_list args;
    va_start(args, szFormat);
    // A reason longer than ACTION_REASON_SIZE - 1 characters is cut off.
    vsnprintf(result.szReason, sizeof result.szReason, szFormat, args);
    va_end(args);
    return result;
}
