// Shared inside the contract code: salary steps, the held prospect values and the one team need
// a renewal offer reads.
#pragma once

#include "database/players.h"  // Next_League_Player

// A positive amount rounded up to a multiple of the salary step (5 thousand).
int Round_Up_To_Salary_Step(int nAmount);

// Prospect values held between stores (salary_tables.cpp): on for the computer's run of picks;
// either way every value held before is dropped.
void Hold_Prospect_Values(int bHold);

// The entry [nKind][nPosition] of Get_Team_Needs' table worked out alone (team_needs.cpp); 0 for
// a kind or position off the table.
int Get_Team_Need(int nTeam, int nKind, int nPosition);
