// The New Game dialog's league work: a team's notable players, and the options the dialog
// applies to the league it starts.
#include "core/core.h"
#include "core/host_services.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "game/game.h"
#include "personnel/personnel.h"

// The search tries bars of 190, 180 and on down by 10 while the bar stays above 100: nine passes,
// the last at 110, so a score of 105 is never found.
#define NOTABLE_FIRST_THRESHOLD 190
#define NOTABLE_THRESHOLD_STEP 10
#define NOTABLE_LAST_THRESHOLD 100
#define BROKEN_OVERALL 25

// The score that makes a player notable: his potential and overall, a passer's completions, and
// less for the line, the defence and the kickers.
static int Score_Notable_Player(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int nPotential = (int)Get_Player_Potential(nTeam, nSlot);
    float fOverall = Compute_Position_Rating(nTeam, nSlot, nPosition);
    // A low overall makes the player's ratings generated and stored, and he is then rated again.
    if (fOverall < BROKEN_OVERALL) {
        Generate_Player_Ratings(nTeam, nSlot);
        fOverall = Compute_Position_Rating(nTeam, nSlot, nPosition);
    }
    int nScore = nPotential + (int)fOverall;
    // Position 0 gains a point for each whole 50 of this statistic: 1230 adds 24.
    if (nPosition == 0)
        return nScore + Get_Player_Stat(nTeam, nSlot, 2, 3) / 50;
    // Groups 1 to 3 keep part of the sum, 180 in group 1 becoming about 165; any other group keeps
    // it whole.
    switch (Get_Position_Group(nPosition)) {
    case 2: return Mul_Div(nScore, 97, 100);
    case 1: return Mul_Div(nScore, 92, 100);
    case 3: return Mul_Div(nScore, 88, 100);
    default: return nScore;
    }
}

int Find_Notable_Players(int nTeam, int* pSlots) {
    int abShown[PLAYERS_PER_TEAM] = {0};
    int nFound = 0;
    for (int nThreshold = NOTABLE_FIRST_THRESHOLD;
         nFound < NOTABLE_PLAYER_LINES && nThreshold > NOTABLE_LAST_THRESHOLD;
         nThreshold -= NOTABLE_THRESHOLD_STEP) {
        // Each player is taken on the highest bar he reaches, so slots come best band first;
        // abShown stops a second take, and pSlots needs room for NOTABLE_PLAYER_LINES.
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM && nFound < NOTABLE_PLAYER_LINES; nSlot++) {
            if (abShown[nSlot] || !Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            if (Score_Notable_Player(nTeam, nSlot) >= nThreshold) {
                abShown[nSlot] = 1;
                pSlots[nFound++] = nSlot;
            }
        }
    }
    return nFound;
}

void Apply_New_Game_Options(const NEW_GAME_OPTIONS* pOptions) {
    if (pOptions->bFictionalPlayers) {
        Create_Fictional_Players();
        Check_Computer_Team_Rosters();
    }
    Pump_Messages();
    if (pOptions->bShufflePlayers) {
        Shuffle_Players("Shuffling Players...");
        Check_Computer_Team_Rosters();
    }
    Pump_Messages();
    if (pOptions->bEqualizeCities) {
        Equalize_Cities();
        Equalize_Team_Finances();
    }
    Pump_Messages();
    // Whatever is chosen, the ratings are randomized last, after the made-up players, the shuffle
    // and the equalizing.
    Randomize_Player_Ratings();
}
