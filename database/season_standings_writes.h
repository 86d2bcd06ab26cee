// The writes of database/season_standings.h: the doors that change the league, which the interface
// (shell/, pages/, dialogs/, setup/) reaches only through game/'s actions.
#pragma once

#include "database/season_standings.h"

// gPlayoffSlots: 0..15 the first round in pairs, the winner of pair k moving to 16 + k; 16..23 the
// second round, 24..27 the league title games, 28 and 29 the league champions, 30 the champion.
void Seed_Playoff_Teams(void);
void Refresh_Standings(void);  // and the playoff seeds while the regular season runs
void Clear_Playoff_Bracket(void);
void Swap_Playoff_Slots(int a, int b);  // a second-round swap moves the slots that feed them too
void Separate_Division_Rivals(void);
// The standings refreshed, then each active team's finish code stored in the season just played.
void Store_Team_Yearly_Standings(void);
// One team's finish code stored in the season just played, the standings as they stand.
void Store_Team_Season_Finish(int nTeam);
