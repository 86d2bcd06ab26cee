// The standings brought up to date, the playoff field seeded from them and each team's finish
// stored.
#pragma once

int Get_Playoff_Seat(int nTeams, int nLeague, int nSeedIndex);  // -1 where there is no seat

