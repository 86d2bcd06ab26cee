// The week's run started, continued and stopped: each action checks what it was given and hands
// the run to the advance of season/.
#include "game/advance_actions.h"

#include "season/season.h"

static ACTION_RESULT Check_Run_Count(int nCount, const char* szWhat) {
    if (nCount < 1)
        return Action_Refused("There are no %s to play.", szWhat);
    if (Is_Advance_In_Progress())
        return Action_Refused("%s", "The week's games are being played.");
    return ACTION_RESULT{1, ""};
}

static ACTION_RESULT Run_Weeks(int nWeeks, void (*pRun)(int)) {
    ACTION_RESULT check = Check_Run_Count(nWeeks, "weeks");
    if (!check.bDone)
        return check;
    pRun(nWeeks);
    return Action_Done(0);  // the run told the host as it went
}

static void Advance_Weeks_Plainly(int nWeeks) {
    Advance_Weeks(nWeeks);
}

ACTION_RESULT Advance(int nWeeks) {
    return Run_Weeks(nWeeks, Advance_Weeks_Plainly);
}

ACTION_RESULT Advance_Without_Pregame(int nWeeks) {
    return Run_Weeks(nWeeks, Advance_Weeks_Without_Pregame);
}

ACTION_RESULT Advance_By_Computer(int nWeeks) {
    return Run_Weeks(nWeeks, Advance_Weeks_By_Computer);
}

ACTION_RESULT Play_Seasons(int nSeasons) {
    ACTION_RESULT check = Check_Run_Count(nSeasons, "seasons");
    if (!check.bDone)
        return check;
    Simulate_Seasons(nSeasons);
    return Action_Done(0);
}

ACTION_RESULT Stop_Advance(void) {
    Stop_Simulation();
    return Action_Done(0);
}

ACTION_RESULT Halt_Advance(void) {
    Halt_Week_Run();
    return Action_Done(0);
}

ACTION_RESULT Resume_Saved_Advance(void) {
    if (!Resume_Saved_Week())
        return Action_Refused("%s", "The game was saved between weeks.");
    return Action_Done(0);
}
