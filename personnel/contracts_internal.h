// Shared inside the contract code: salary steps.
#pragma once

#include "database/players.h"  // Next_League_Player

// A positive amount rounded up to a multiple of the salary step (5 thousand).
int Round_Up_To_Salary_Step(int nAmount);
