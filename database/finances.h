// Team finances, money scales and the stadium's value.
#pragma once

#include "database/league_block.h"

// ---- the stadium's value (stadium_value.cpp) ----------------------------------------------------
// Stadium stat 1, the structure, and stat 2, the surface.
#define STADIUM_OPEN 0
#define STADIUM_DOMED 1
#define STADIUM_CONVERTIBLE 2
#define STADIUM_NATURAL_GRASS 0
#define STADIUM_ARTIFICIAL_TURF 1

int Compute_Stadium_Value(int nTeam);    // dollars, a multiple of 1,000,000
int Get_Team_Stadium_Rating(int nTeam);  // stadium_rating.cpp

// ---- money scales and minimum salaries (salary_scales.cpp) -------------------------------------
// Salaries and bonuses are thousands of dollars a year; built-in money tables are written for a
// 55,000,000 cap and scaled to the league's money by Scale_To_Base_Cap.
int Scale_To_Base_Cap(int nAmount);
int Normalize_Money_To_Cap(int nAmount);
int Get_Salary_Sanity_Limit(void);
int Get_League_Minimum_Salary(int nExperience);
int Get_Player_Minimum_Salary(int nTeam, int nSlot);

// ---- team finances (team_finances.cpp, finance_market.cpp, finance_steps.cpp) -----------------
// Stored ids 0..79 of a team's finances; 80..109 are derived on every read.
enum FINANCIAL_STAT {
    FIN_FAN_SUPPORT = 0,
    FIN_TICKET_PRICE = 1,
    FIN_SCOUTING_LEVEL = 2,
    FIN_MEDICAL_LEVEL = 3,
    FIN_NEUTRAL_LEVEL = 4,  // unused; reads 1000 in General Manager Mode like 0, 2 and 3
    FIN_WEEK_LEAGUE_PAYMENT = 9,
    FIN_LEAGUE_PAYMENTS = 10,
    FIN_PROJECTED_LEAGUE_PAYMENTS = 11,
    FIN_LAST_GATE = 12,
    FIN_LAST_ATTENDANCE = 13,
    FIN_GATE_REVENUE = 14,
    FIN_HOME_ATTENDANCE = 15,
    FIN_PROJECTED_GATE = 16,
    FIN_PROJECTED_ATTENDANCE = 17,
    FIN_ROAD_ATTENDANCE = 19,
    // Three concession blocks of four: price (cents), last game's net, season net, projection.
    FIN_FOOD_PRICE = 20,
    FIN_FOOD_LAST_NET,
    FIN_FOOD_NET,
    FIN_FOOD_PROJECTION,
    FIN_BEVERAGE_PRICE = 27,
    FIN_BEVERAGE_LAST_NET,
    FIN_BEVERAGE_NET,
    FIN_BEVERAGE_PROJECTION,
    FIN_SOUVENIR_PRICE = 34,
    FIN_SOUVENIR_LAST_NET,
    FIN_SOUVENIR_NET,
    FIN_SOUVENIR_PROJECTION,
    FIN_LAST_CITY_COST = 50,
    FIN_CITY_COSTS = 51,
    FIN_PROJECTED_CITY_COSTS = 52,
    FIN_LAST_PAYROLL_COST = 53,
    FIN_PAYROLL_COSTS = 54,
    FIN_PROJECTED_PAYROLL_COSTS = 55,
    FIN_OPERATING_COST = 56,
    FIN_OPERATING_COSTS = 57,
    FIN_PROJECTED_OPERATING_COSTS = 58,
    FIN_SPENDING_A = 59,
    FIN_SPENDING_A_TOTAL = 60,
    FIN_PROJECTED_SPENDING_A = 61,
    FIN_SPENDING_B = 62,
    FIN_SPENDING_B_TOTAL = 63,
    FIN_PROJECTED_SPENDING_B = 64,
    FIN_CASH = 68,
    FIN_PROJECTED_REVENUE = 69,
    FIN_HOME_GAMES = 70,
    FIN_SEASON_HOME_GAMES = 71,
    FIN_GAMES = 72,
    FIN_SEASON_GAMES = 73,
    FIN_REVENUE_INDEX = 74,
    // Derived.
    FIN_EXPENSES = 80,
    FIN_LAST_EXPENSES = 81,
    FIN_REVENUE = 82,
    FIN_LAST_REVENUE = 83,
    FIN_PROFIT = 84,
    FIN_LAST_PROFIT = 85,
    FIN_OTHER_COSTS = 86,  // city, payroll and spending costs this season
    FIN_PROJECTED_OTHER_COSTS = 87,
    FIN_PRORATED_BONUSES = 88,  // thousands
    FIN_PAYROLL = 89,
    FIN_CAP_ROOM = 90,
    FIN_CITY_AND_OPERATING_COSTS = 91,
    FIN_AVERAGE_HOME_ATTENDANCE = 92,
    FIN_AVERAGE_ROAD_ATTENDANCE = 93,
    FIN_AVERAGE_SALARY = 94,      // of roster slots 0..50, thousands
    FIN_AVERAGE_AGE = 95,         // tenths
    FIN_AVERAGE_YEARS_LEFT = 96,  // tenths
    FIN_CASH_TO_REVENUE = 97,     // per mille: cash in thousands against projected revenue
    FIN_CASH_RATIO = 98,
    FIN_PAYROLL_RATIO = 99,
    FIN_REVENUE_RATIO = 100,
    FIN_REVENUE_FORECAST = 101,
    FIN_EXPENSES_FORECAST = 102,
    FIN_PROFIT_FORECAST = 103,
    FIN_AVERAGE_BONUS = 104,  // thousands
    FIN_CONCESSIONS_LAST_NET = 105,
    FIN_CONCESSIONS_NET = 106,
    FIN_CONCESSIONS_PROJECTION = 107,
    FIN_SEASON_SPENDING_B = 108,
    FIN_SEASON_SPENDING_A = 109,  // per game x season games
    FINANCIAL_STAT_COUNT = 110
};

// Stadium stats of the team record that the finances and the game set-up read.
enum STADIUM_STAT {
    STADIUM_CAPACITY = 0,
    STADIUM_STRUCTURE = 1,
    STADIUM_SURFACE = 2,
    STADIUM_YEAR_BUILT = 3,
    STADIUM_VALUE = 4,
    STADIUM_CONVENIENCE = 5,
    STADIUM_COMFORT = 6,
    STADIUM_SIGHT_LINES = 7
};

#define LEAGUE_AVERAGE_TEAM 255  // team number of the league average (the byte value of -1)
#define MIN_TEAM_CASH (-100000000)
#define MAX_TEAM_CASH 1000000000
#define MIN_FAN_SUPPORT 700
#define MAX_FAN_SUPPORT 1300

// Accessors.
int Get_Team_Financial_Stat(int nTeam, int nStat);
int Get_Team_Financial_Rank(int nTeam, int nStat);

// Money.
int Apply_Inflation(int nValue);
int Get_Base_Team_Cash(void);
int Get_Price_Step(int nValue);
int Get_Money_Step_Thousands(void);
int Round_To_Price_Step(int nValue);
int Get_Team_Payroll_Budget(int nTeam);
int Get_Team_Spending_Limit(int nTeam);
int Get_Team_City_Income_Value(int nTeam);
int Get_Team_Payroll_Per_Game(int nTeam);
// The payroll (thousands) the team would have with one more player of that cap impact, counted
// among the largest impacts as the payroll counts them.
int Get_Team_Payroll_With_Impact(int nTeam, int nImpact);
// The check of the kept payrolls (Check_Kept_Tables runs it): 1 when every payroll still
// answered is what working it out anew gives.
int Are_Kept_Team_Payrolls_Current(void);

// League wealth and the weekly league payment.
int Compute_League_Wealth_Index(void);
int Get_League_Wealth_Index(void);
int Compute_Weekly_League_Revenue(void);

// A team's market, prices, spending and projections.
int Get_Team_Competition_Factor(int nTeam);
int Get_Team_Market_Size(int nTeam);
int Get_Team_Market_Ticket_Price(int nTeam);
int Are_Team_Prices_Owner_Set(int nTeam);     // the computer leaves them alone
int Get_Team_Operating_Cost(int nTeam);

int Record_Team_Season_Finish(int nTeam);
