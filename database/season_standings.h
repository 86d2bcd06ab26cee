// The standings brought up to date, the playoff field seeded from them and each team's finish
// stored.
#pragma once

// gPlayoffSlots: 0..15 the first round in pairs, the winner of pair k moving to 16 + k; 16..23 the
// second round, 24..27 the league title games, 28 and 29 the league champions, 30 the champion.
void Seed_Playoff_Teams(void);
void Refresh_Standings(void);  // and the playoff seeds while the regular season runs
void Clear_Playoff_Bracket(void);
int Get_Playoff_Seat(int nTeams, int nLeague, int nSeedIndex);  // -1 where there is no seat
void Swap_Playoff_Slots(int a, int b);  // a second-round swap moves the slots that feed them too
void Separate_Division_Rivals(void);

// The standings refreshed, then each active team's finish code stored in the season just played.
void Store_Team_Yearly_Standings(void);
// One team's finish code stored in the season just played, the standings as they stand.
void Store_Team_Season_Finish(int nTeam);
