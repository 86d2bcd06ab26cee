// The watched game's calls: each checks the live game is waiting for it, then writes the call
// into the game where the engine's play loop picks it up.
#include "game/game_day_actions.h"

#include "database/teams.h"
#include "engine/engine.h"
#include "engine/playbooks.h"

#define NO_CALL (-1)
#define FINISH_GAME_QUARTERS 10  // past any overtime: the game is played to its end

// Decides whether nPlay is a legal call for the stage now open. The stage picks the check, so the
// same number can pass at a kickoff and fail at an offensive call. Any other stage answers 0, and
// the call is refused.
static int Is_Call_In_Playbook(GAME* pGame, int nStage, int nPlay) {
    switch (nStage) {
    // A kickoff call is any index from 0 to KICKING_PLAY_COUNT - 1, and no team playbook is
    // consulted.
    case STAGE_KICKOFF_CALL: return nPlay >= 0 && nPlay < KICKING_PLAY_COUNT;
    // A number outside the playbook is not defined in it.
    case STAGE_OFFENCE_CALLS: return Is_Offensive_Play_Defined(Get_Offensive_Team(pGame), nPlay);
    // The defending team's own playbook decides, so two teams may answer differently for the same
    // number.
    case STAGE_DEFENCE_CALLS: return Is_Defensive_Play_Defined(Get_Defensive_Team(pGame), nPlay);
    default: return 0;
    }
}

ACTION_RESULT Call_Watched_Play(int nPlay) {
    GAME* pGame = gLiveGame;
    const int nStage = Get_Play_Call_Stage();
    // No call is open before a game or once both calls are in. Either case is refused before the
    // playbook is consulted.
    if (pGame == NULL || nStage == STAGE_NO_GAME || nStage == STAGE_CALLS_MADE)
        return Action_Refused("%s", "No play call is open.");
    if (!Is_Call_In_Playbook(pGame, nStage, nPlay))
        return Action_Refused("%s", "That play is not in the playbook.");
    // Only the defensive stage writes nDefensiveCall. The kickoff and offensive stages both write
    // nOffensiveCall.
    if (nStage == STAGE_DEFENCE_CALLS)
        pGame->currentPlay.nDefensiveCall = (int8_t)nPlay;
    else
        pGame->currentPlay.nOffensiveCall = (int8_t)nPlay;
    return Action_Done(0);
}

ACTION_RESULT Let_Computer_Call_Play(void) {
    GAME* pGame = gLiveGame;
    const int nStage = Get_Play_Call_Stage();
    // Routes the same way Call_Watched_Play does: a kickoff is chosen as an offensive call, and
    // the defence's call as a defensive one.
    if (nStage == STAGE_OFFENCE_CALLS || nStage == STAGE_KICKOFF_CALL)
        pGame->currentPlay.nOffensiveCall = (int8_t)Choose_Offensive_Play(pGame);
    else if (nStage == STAGE_DEFENCE_CALLS)
        pGame->currentPlay.nDefensiveCall = (int8_t)Choose_Defensive_Play(pGame);
    else
        return Action_Refused("%s", "No play call is open.");
    return Action_Done(0);
}

int Is_Game_Clock_Stopped(const GAME* pGame) {
    // Either stop flag counts as stopped. A null game reads as running.
    return pGame != NULL && (pGame->nFlags & (GAME_FLAG_TIMEOUT_STOP | GAME_FLAG_OTHER_STOP)) != 0;
}

ACTION_RESULT Call_Timeout(GAME* pGame, int nSide) {
    if (pGame == NULL || (nSide != VISITOR_SIDE && nSide != HOME_SIDE))
        return Action_Refused("%s", "No game is being played.");
    if (Is_Game_Clock_Stopped(pGame))
        return Action_Refused("%s", "The clock is already stopped.");
    // Timeouts are counted for each side, and the refusal names the team by its nickname.
    if (pGame->anTimeouts[nSide] < 1) {
        char szNickname[TEAM_STRING_SIZE];
        Get_Team_Nickname(pGame->anTeams[nSide], szNickname, sizeof szNickname);
        return Action_Refused("The %s do not have any more timeouts remaining in this half.",
                              szNickname);
    }
    // Sets the timeout stop and clears the other stop in one write, so afterwards the clock reads
    // as stopped by a timeout only.
    pGame->nFlags = (pGame->nFlags | GAME_FLAG_TIMEOUT_STOP) & ~GAME_FLAG_OTHER_STOP;
    // This runs only after both refusals, with at least one timeout left, so the count never goes
    // below zero here.
    pGame->anTimeouts[nSide]--;
    return Action_Done(0);
}

static ACTION_RESULT Skip_Quarters(GAME* pGame, int nQuarters) {
    if (pGame == NULL)
        return Action_Refused("%s", "No game is being played.");
    // The target quarter counts from the one now being played. In quarter 2,
    // Finish_Watched_Quarter sets 3 and Finish_Watched_Game sets 12.
    gSkipToQuarter = Get_Game_Quarter(pGame) + nQuarters;
    return Action_Done(0);
}

ACTION_RESULT Finish_Watched_Quarter(GAME* pGame) {
    return Skip_Quarters(pGame, 1);
}

ACTION_RESULT Finish_Watched_Game(GAME* pGame) {
    return Skip_Quarters(pGame, FINISH_GAME_QUARTERS);
}

ACTION_RESULT Continue_Watched_Game(void) {
    if (!gWaitingForClick)
        return Action_Refused("%s", "No play waits for a click.");
    // Clearing the flag is the whole action. A second click while nothing waits is refused rather
    // than counted.
    gWaitingForClick = 0;
    return Action_Done(0);
}
