// How often each side has made each call in the game being played, and the previous calls.
#include <string.h>

#include "database/games.h"
#include "engine/engine_internal.h"

// Counts per [side][call] for the current game; they only return to zero in Reset_Game_Play_Uses.
int gGameOffensivePlayUses[2][OFFENSIVE_PLAY_COUNT];
int gGameDefensivePlayUses[2][DEFENSIVE_PLAY_COUNT];
// -1 means no call has been made yet.
int gLastOffensiveCall = -1;
int gLastDefensiveCall = -1;

void Reset_Game_Play_Uses(void) {
    memset(gGameOffensivePlayUses, 0, sizeof gGameOffensivePlayUses);
    memset(gGameDefensivePlayUses, 0, sizeof gGameDefensivePlayUses);
    gLastOffensiveCall = -1;
    gLastDefensiveCall = -1;
}

static int Is_Side(int nSide) {
    return nSide == VISITOR_SIDE || nSide == HOME_SIDE;
}

void Record_Offensive_Play_Use(int nSide, int nCall) {
    // The last call is stored before the range check, so an out-of-range side or call still
    // becomes the last call but is not counted.
    gLastOffensiveCall = nCall;
    if (Is_Side(nSide) && nCall >= 0 && nCall < OFFENSIVE_PLAY_COUNT)
        gGameOffensivePlayUses[nSide][nCall]++;
}

void Record_Defensive_Play_Use(int nSide, int nCall) {
    gLastDefensiveCall = nCall;
    if (Is_Side(nSide) && nCall >= 0 && nCall < DEFENSIVE_PLAY_COUNT)
        gGameDefensivePlayUses[nSide][nCall]++;
}
