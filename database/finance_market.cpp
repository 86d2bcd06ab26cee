// The money rules of a team's market: inflation and price steps, the league's wealth and weekly
// revenue, market size, projected revenue, ticket and concession prices, spending levels,
// operating costs, season projections and the set-up of a new team's or a new game's books.
#include <stdint.h>
#include <stdlib.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/finance_internal.h"

// The wealth index is the league's average cash per mille of the base team cash, held between a
// half and double.
#define MIN_WEALTH_INDEX 500
#define MAX_WEALTH_INDEX 2000
// Two cities closer than this crowd each other's market; at this distance or beyond they don't.
#define NEIGHBOUR_DISTANCE 2000  // thousandths of a degree, latitude plus longitude
#define NEIGHBOUR_WEIGHT 500
#define COMPETITION_BASE 1500
#define MARKET_POPULATION_BONUS 3500000
#define MARKET_SIZE_FACTOR 70
#define STADIUM_PREMIUM_TYPE 2  // stadium stat 1: earns 10 % more
#define STADIUM_PREMIUM 1100
// Cash above this lowers a team's ticket price in proportion.
#define LARGE_CASH 100000000
#define OPERATING_REVENUE_FACTOR 20
#define OPERATING_STADIUM_FACTOR 30
// Holds the halved population within these bounds before it is cast to int for Signed_Root.
#define SQUARE_ROOT_LIMIT 1000000000

// ---- money -------------------------------------------------------------------------------------

int Apply_Inflation(int nValue) {
    // Inflation is stored per mille. At 1000 an amount stays as given; at 1500, BASE_TEAM_CASH of
    // 22812500 becomes 34218750.
    return Mul_Div(nValue, Get_Universe_Stat(UNIVERSE_INFLATION), PER_MILLE);
}

int Get_Base_Team_Cash(void) {
    return Apply_Inflation(BASE_TEAM_CASH);
}

// The step grows with the value: 2000 gives 200, 1000 gives 100, 500 gives 50, 200 gives 25, 100
// gives 10, 40 gives 5, 20 gives 2 and 10 gives 1.
int Get_Price_Step(int nValue) {
    if (nValue > 1500)
        return 200;
    if (nValue > 750)
        return 100;
    if (nValue > 375)
        return 50;
    if (nValue > 150)
        return 25;
    if (nValue > 75)
        return 10;
    if (nValue >= 36)
        return 5;
    if (nValue >= 16)
        return 2;
    return 1;
}

// Money amounts step with inflation itself: an inflation of 1000 gives a step of 100, and 1600
// gives 200.
static int Get_Money_Step(void) {
    return Get_Price_Step(Get_Universe_Stat(UNIVERSE_INFLATION));
}

// Stores an amount rounded down to the money step.
static void Set_Money_Stat(int nTeam, int nStat, int nAmount) {
    Set_Team_Financial_Stat(nTeam, nStat, Round_Down_To_Multiple(nAmount, Get_Money_Step()));
}

// A quarter of the inflation gives a finer step for concession prices: at an inflation of 1000 the
// step is 25.
static int Get_Small_Price_Step(void) {
    return Get_Price_Step(Get_Universe_Stat(UNIVERSE_INFLATION) / 4);
}

int Get_Money_Step_Thousands(void) {
    return Get_Money_Step() * 1000;
}

int Round_To_Price_Step(int nValue) {
    return Round_To_Multiple(nValue, Get_Money_Step());
}

// The budget is a quarter of the cash above the base cash, plus half of the forecast revenue and
// the inflated league revenue. It is summed in 64 bits.
int Get_Team_Payroll_Budget(int nTeam) {
    int64_t nCash = Get_Team_Financial_Stat(nTeam, FIN_CASH);
    int64_t nRevenue = Get_Team_Financial_Stat(nTeam, FIN_REVENUE_FORECAST);
    int64_t nBudget =
        (nCash - Get_Base_Team_Cash()) / 4 + (nRevenue + Apply_Inflation(BASE_LEAGUE_REVENUE)) / 2;
    return (int)nBudget;
}

// A salary cap of 0 means there is none, and the team's own payroll budget is its limit.
int Get_Team_Spending_Limit(int nTeam) {
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    return nCap != 0 ? nCap : Get_Team_Payroll_Budget(nTeam);
}

// An income of 25000 gives 20 * 25000 + 500000 = 1000000 before inflation.
int Get_Team_City_Income_Value(int nTeam) {
    return Apply_Inflation(20 * Get_Team_City_Stat(nTeam, CITY_INCOME) + 500000);
}

// Each used slot's salary is scaled by 1000 and spread over the season's games, then summed in 64
// bits. A salary of 500 over 16 games adds about 31250.
int Get_Team_Payroll_Per_Game(int nTeam) {
    int nGames = Get_Season_Game_Count();
    int64_t nSum = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (Is_Player_Slot_Used(nTeam, nSlot))
            nSum += Mul_Div(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY), 1000, nGames);
    }
    return (int)nSum;
}

// Human control counts only while gAllTeamsComputer is off.
int Is_Human_Run_Team(int nTeam) {
    return Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN && !gAllTeamsComputer;
}

// In Owner Mode a person sets his team's prices, and they stay his while the computer runs
// every team for him.
int Are_Team_Prices_Owner_Set(int nTeam) {
    // Unlike Is_Human_Run_Team, this ignores gAllTeamsComputer.
    return Is_Owner_Mode() && Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN;
}

// ---- league wealth and revenue -----------------------------------------------------------------

int Compute_League_Wealth_Index(void) {
    // Outside Owner Mode the index is a neutral 1000 and nothing is stored. With no active teams,
    // 0 is returned and nothing is stored either.
    if (!Is_Owner_Mode())
        return PER_MILLE;
    if (Count_Active_Teams() <= 0)
        return 0;
    // Average cash twice the base gives 2000; three times the base also gives 2000 after the
    // clamp.
    int nAverageCash = Get_Team_Financial_Stat(LEAGUE_AVERAGE_TEAM, FIN_CASH);
    int nWealth = Mul_Div(nAverageCash, PER_MILLE, Get_Base_Team_Cash());
    nWealth = Clamp(nWealth, MIN_WEALTH_INDEX, MAX_WEALTH_INDEX);
    Set_Universe_Stat(UNIVERSE_WEALTH, nWealth);
    return nWealth;
}

int Get_League_Wealth_Index(void) {
    if (!Is_Owner_Mode())
        return PER_MILLE;
    // A stored index inside 500..2000 is used as it is. Any value outside that range, such as 0,
    // is worked out again and stored.
    int nWealth = Get_Universe_Stat(UNIVERSE_WEALTH);
    if (nWealth < MIN_WEALTH_INDEX || nWealth > MAX_WEALTH_INDEX)
        nWealth = Compute_League_Wealth_Index();
    return nWealth;
}

int Compute_Weekly_League_Revenue(void) {
    // The game count is held at 1 or more, so the division never fails. With 16 games the share is
    // 182500000 / 16 + 370000 = 11776250.
    int nGames = Max_Int(1, Get_Season_Game_Count());
    int nShare = BASE_LEAGUE_REVENUE / nGames + BASE_WEEKLY_REVENUE_BONUS;
    // A wealthier league pays each team less: at a wealth of 2000 the share is halved.
    nShare = Mul_Div(nShare, PER_MILLE, Compute_League_Wealth_Index());
    // The revenue setting is a percentage change: a setting of 20 pays 120 %.
    nShare = Mul_Div(nShare, 100 + Get_Universe_Stat(UNIVERSE_REVENUE_SETTING), 100);
    int nRevenue = Apply_Inflation(nShare);
    // Stored so that Pay_Team_Weekly_League_Revenue pays this amount in each week that follows.
    Set_Universe_Stat(UNIVERSE_LEAGUE_REVENUE, nRevenue);
    return nRevenue;
}

// ---- the market --------------------------------------------------------------------------------

static int Has_City(int nTeam) {
    // A team whose city index is outside 0..CITY_COUNT-1 has no city. It neither crowds nor is
    // crowded.
    int nCity = Get_Team_Stat(nTeam, TEAM_CITY_INDEX);
    return nCity >= 0 && nCity < CITY_COUNT;
}

// Latitude plus longitude difference between two teams' cities.
static int64_t Get_City_Distance(int nTeamA, int nTeamB) {
    int64_t nLatitude = (int64_t)Get_Team_City_Stat(nTeamA, CITY_LATITUDE) -
                        Get_Team_City_Stat(nTeamB, CITY_LATITUDE);
    int64_t nLongitude = (int64_t)Get_Team_City_Stat(nTeamA, CITY_LONGITUDE) -
                         Get_Team_City_Stat(nTeamB, CITY_LONGITUDE);
    return llabs(nLatitude) + llabs(nLongitude);
}

// Each other active team with a city nearer than NEIGHBOUR_DISTANCE adds up to 500, falling
// linearly with distance: at 1000 it adds 250. The factor is 1500 * 1000 / (1500 + crowding). No
// neighbours gives 1000; one neighbour at distance 0 gives 750.
int Get_Team_Competition_Factor(int nTeam) {
    int nCrowding = 0;
    int nTeams = Count_Active_Teams();
    // Testing Has_City(nTeam) in the loop condition ends the loop at once for a team without a
    // city, so its factor is 1000.
    for (int nOther = 0; nOther < nTeams && Has_City(nTeam); nOther++) {
        if (nOther == nTeam || !Has_City(nOther))
            continue;
        int64_t nDistance = Get_City_Distance(nTeam, nOther);
        if (nDistance < NEIGHBOUR_DISTANCE)
            nCrowding +=
                Mul_Div(NEIGHBOUR_DISTANCE - (int)nDistance, NEIGHBOUR_WEIGHT, NEIGHBOUR_DISTANCE);
    }
    return Mul_Div(COMPETITION_BASE, PER_MILLE, COMPETITION_BASE + nCrowding);
}

// The people counted are half of the city plus region population plus MARKET_POPULATION_BONUS.
// Signed_Root of that is scaled by 70 and by the competition factor per mille.
int Get_Team_Market_Size(int nTeam) {
    int64_t nPeople = (int64_t)Get_Team_City_Stat(nTeam, CITY_POPULATION) +
                      Get_Team_City_Stat(nTeam, CITY_REGION_POPULATION) + MARKET_POPULATION_BONUS;
    nPeople /= 2;
    if (nPeople > SQUARE_ROOT_LIMIT)
        nPeople = SQUARE_ROOT_LIMIT;
    if (nPeople < -SQUARE_ROOT_LIMIT)
        nPeople = -SQUARE_ROOT_LIMIT;
    int nRoot = Signed_Root((int)nPeople);
    return Mul_Div(nRoot * MARKET_SIZE_FACTOR, Get_Team_Competition_Factor(nTeam), PER_MILLE);
}

// A stadium whose structure stat equals STADIUM_PREMIUM_TYPE raises both the projected revenue and
// the market ticket price by 10 %.
static int Has_Premium_Stadium(int nTeam) {
    return Get_Team_Stadium_Stat(nTeam, STADIUM_STRUCTURE) == STADIUM_PREMIUM_TYPE;
}

// Market, income and stadium are each a per-mille level plus 500, divided by 1500, so a base level
// of 1000 leaves the revenue unchanged. A market of BASE_MARKET_SIZE and an income of
// BASE_PER_CAPITA_INCOME give BASE_STADIUM_REVENUE before fans and stadium. Each caller also
// stores FIN_PROJECTED_REVENUE.
int Update_Team_Projected_Revenue(int nTeam) {
    int nMarket = Get_Team_Market_Size(nTeam);
    int nIncome = Get_Team_City_Stat(nTeam, CITY_INCOME);
    int nFans = Get_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT);
    int nStadium = Get_Team_Stadium_Rating(nTeam);

    int nMarketLevel = Mul_Div(nMarket, PER_MILLE, BASE_MARKET_SIZE) + 500;
    int nIncomeLevel = Mul_Div(nIncome, PER_MILLE, BASE_PER_CAPITA_INCOME) + 500;
    int nRevenue = Mul_Div(nMarketLevel, BASE_STADIUM_REVENUE, 1500);
    nRevenue = Mul_Div(nRevenue, nIncomeLevel, 1500);
    nRevenue = Mul_Div(nRevenue, nFans, PER_MILLE);
    nRevenue = Mul_Div(nRevenue, nStadium + 500, 1500);
    if (Has_Premium_Stadium(nTeam))
        nRevenue = Mul_Div(nRevenue, STADIUM_PREMIUM, PER_MILLE);

    int nProjected = Apply_Inflation(nRevenue + Get_Team_Roster_Trade_Value(nTeam) / 1000);
    Set_Team_Financial_Stat(nTeam, FIN_PROJECTED_REVENUE, nProjected);
    return nProjected;
}

// The base price is the income per mille of BASE_PER_CAPITA_INCOME, scaled to 10000 at that
// income. It is then scaled by fan support per mille.
int Get_Team_Market_Ticket_Price(int nTeam) {
    int nIncome = Get_Team_City_Stat(nTeam, CITY_INCOME);
    int nPrice = Mul_Div(Mul_Div(nIncome, 10000, BASE_PER_CAPITA_INCOME),
                         Get_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT), PER_MILLE);
    if (Has_Premium_Stadium(nTeam))
        nPrice = Mul_Div(nPrice, STADIUM_PREMIUM, PER_MILLE);
    int bHuman = Is_Human_Run_Team(nTeam);
    // Difficulty d scales by (1100 - 100d) per mille: 0 adds 10 %, 1 leaves the price as it is,
    // and 3 takes 20 % off.
    if (bHuman)
        nPrice = Mul_Div(nPrice, 1100 - 100 * gDifficulty, PER_MILLE);

    // Very rich teams charge less, deeply indebted ones more.
    int nCash = Get_Team_Financial_Stat(nTeam, FIN_CASH);
    int nBaseCash = Get_Base_Team_Cash();
    // Cash of 200000000 halves the price. Cash of minus twice the base cash doubles it, since both
    // terms of that ratio are negative.
    if (nCash > LARGE_CASH)
        nPrice = Mul_Div(nPrice, Mul_Div(LARGE_CASH, PER_MILLE, nCash), PER_MILLE);
    else if (nCash < -nBaseCash)
        nPrice = Mul_Div(nPrice, Mul_Div(nCash, PER_MILLE, -nBaseCash), PER_MILLE);

    // A computer team with a cheap roster asks more.
    if (!bHuman) {
        int nPayroll = Get_Team_Financial_Stat(nTeam, FIN_PAYROLL);
        // Payroll is compared in thousands. A payroll of 0 doubles the price; a payroll equal to
        // nCheap leaves it as it is.
        int nCheap = Apply_Inflation(BASE_CHEAP_PAYROLL) / 1000;
        if (nPayroll < nCheap)
            nPrice = Mul_Div(nPrice, Mul_Div(2 * nCheap, PER_MILLE, nPayroll + nCheap), PER_MILLE);
    }

    nPrice = Mul_Div(nPrice, PER_MILLE, Get_League_Wealth_Index());
    nPrice = Mul_Div(nPrice, 100 + Get_Universe_Stat(UNIVERSE_REVENUE_SETTING), 100);
    // The price is never below 1.
    return Max_Int(1, Apply_Inflation(nPrice));
}

// ---- prices and spending -----------------------------------------------------------------------

// The level of spending B that the payroll calls for, per mille.
static int Get_Spending_B_Level(int nTeam) {
    // The payroll ratio r becomes (r + 2000) / 3: a base payroll gives 1000, no payroll gives
    // about 667, and a double payroll gives about 1333.
    int nPayrollRatio = Mul_Div(Get_Team_Financial_Stat(nTeam, FIN_PAYROLL), PER_MILLE,
                                Apply_Inflation(BASE_PAYROLL_THOUSANDS));
    return Mul_Div(nPayrollRatio + 2000, PER_MILLE, 3000);
}

// FIN_REVENUE_RATIO is read per mille of BASE_SPENDING_A. The amount is inflated and rounded down
// to the money step.
void Set_Team_Spending_A(int nTeam) {
    int nRevenueRatio = Get_Team_Financial_Stat(nTeam, FIN_REVENUE_RATIO);
    int nSpending = Mul_Div(nRevenueRatio, BASE_SPENDING_A, PER_MILLE);
    Set_Money_Stat(nTeam, FIN_SPENDING_A, Apply_Inflation(nSpending));
}

void Set_Team_Spending_B(int nTeam) {
    int nSpending = Mul_Div(Get_Spending_B_Level(nTeam), BASE_SPENDING_B, PER_MILLE);
    Set_Money_Stat(nTeam, FIN_SPENDING_B, Apply_Inflation(nSpending));
}

// The levels start where the payroll and the revenue ratio put them, and the amounts follow from
// them. Charge_Game_Costs then moves the levels a little toward what is spent in each game.
void Set_Team_Spending_Levels(int nTeam) {
    Set_Team_Financial_Stat(nTeam, FIN_MEDICAL_LEVEL, Get_Spending_B_Level(nTeam));
    Set_Team_Spending_B(nTeam);
    int nRevenueRatio = Get_Team_Financial_Stat(nTeam, FIN_REVENUE_RATIO);
    Set_Team_Financial_Stat(nTeam, FIN_SCOUTING_LEVEL, nRevenueRatio);
    Set_Team_Spending_A(nTeam);
}

void Set_Team_Prices(int nTeam) {
    int nMarket = Get_Team_Market_Ticket_Price(nTeam);
    int nCashRatio = Get_Team_Financial_Stat(nTeam, FIN_CASH_RATIO);
    // A cash ratio below 1000 raises the market price: a ratio of 600 gives 1.04 times, and a
    // ratio of 0 gives 1.1 times.
    if (nCashRatio < PER_MILLE)
        nMarket = Mul_Div(nMarket, 11000 - nCashRatio, 10000);

    int nTicket = Mul_Div(nMarket, 500, PER_MILLE);
    int nBase = Apply_Inflation(BASE_TICKET_PRICE);
    // A ticket below the inflated base moves four fifths of the way toward it: with a base of
    // 5000, a ticket of 3000 becomes 4600. A ticket is never less than half the base.
    if (nTicket < nBase)
        nTicket = (nTicket + 4 * nBase) / 5;
    nTicket = Max_Int(nTicket, nBase / 2);
    Set_Money_Stat(nTeam, FIN_TICKET_PRICE, nTicket);

    // The worth is a fifth of the ticket. A 5000 ticket gives a beverage of 600, food of 750 and a
    // souvenir of 1000, each rounded down to the small step.
    int nWorth = Mul_Div(nTicket, PER_MILLE, 5000);
    int nStep = Get_Small_Price_Step();
    Set_Team_Financial_Stat(nTeam, FIN_BEVERAGE_PRICE,
                            Round_Down_To_Multiple(Mul_Div(nWorth, 600, PER_MILLE), nStep));
    Set_Team_Financial_Stat(nTeam, FIN_FOOD_PRICE,
                            Round_Down_To_Multiple(Mul_Div(nWorth, 750, PER_MILLE), nStep));
    Set_Team_Financial_Stat(nTeam, FIN_SOUVENIR_PRICE, Round_Down_To_Multiple(nWorth, nStep));

    Set_Team_Spending_A(nTeam);
    Set_Team_Spending_B(nTeam);
}

void Update_All_Team_Prices(int bSkipHuman) {
    // In Commissioner Mode every price stays as it is.
    if (gCommissionerMode)
        return;
    int nTeams = Count_Active_Teams();
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        // Owner-set prices are always kept. Other human-run teams are skipped only when bSkipHuman
        // is set.
        if ((bSkipHuman && Is_Human_Run_Team(nTeam)) || Are_Team_Prices_Owner_Set(nTeam))
            continue;
        Set_Team_Prices(nTeam);
    }
}

// ---- costs and projections ---------------------------------------------------------------------

int Get_Team_Operating_Cost(int nTeam) {
    // With no games the cost is 0, so the later division by nGames never fails. Calling
    // Update_Team_Projected_Revenue also stores the team's projected revenue again.
    int nGames = Get_Season_Game_Count();
    if (nGames <= 0)
        return 0;
    int64_t nRevenue = (int64_t)OPERATING_REVENUE_FACTOR * Update_Team_Projected_Revenue(nTeam);
    int64_t nStadium = (int64_t)OPERATING_STADIUM_FACTOR * Apply_Inflation(BASE_STADIUM_REVENUE);
    int nCash = Get_Team_Financial_Stat(nTeam, FIN_CASH);
    int nBaseCash = Get_Base_Team_Cash();
    int nCost = (int)((nRevenue + nStadium) / nGames);

    // A poor team spends less; a human team less so on the harder levels.
    if (nCash < nBaseCash) {
        // Cash from minus the base to the base maps linearly to a level from 0 to 900, and the
        // factor is that level plus 100. Cash of 0 gives 550 per mille. For a human team the
        // difficulty blends the factor toward 1000: at difficulty 3 the cost is not cut at all.
        int nLevel = Mul_Div(nCash + nBaseCash, 900, 2 * nBaseCash);
        int nFactor = nLevel < 0 ? 100 : nLevel + 100;
        if (Is_Human_Run_Team(nTeam))
            nFactor = (gDifficulty * PER_MILLE + (3 - gDifficulty) * nFactor) / 3;
        nCost = Mul_Div(nCost, nFactor, PER_MILLE);
    }
    // A team with more cash than twenty times its revenue spends in proportion.
    if (nRevenue > 0 && nRevenue < nCash)
        nCost = Mul_Div(nCost, Mul_Div(nCash, PER_MILLE, (int)nRevenue), PER_MILLE);
    return nCost;
}

// A per-game amount over a number of games, held at the int limits.
static int Times_Games(int nPerGame, int nGames) {
    // The product is taken in 64 bits, so a long season cannot overflow before it is held.
    return Saturate_To_Int((int64_t)nPerGame * nGames);
}

// The ticket price and the spending amounts are read here, so Set_Team_Prices must run first. Fan
// support of 1000 fills 940 per mille of capacity; support of 1300 or more fills the stadium.
void Set_Team_Season_Projections(int nTeam) {
#define SET(nStat, nValue) Set_Team_Financial_Stat(nTeam, (nStat), (nValue))
    int nGames = Get_Season_Game_Count();
    int nCapacity = Get_Team_Stadium_Stat(nTeam, STADIUM_CAPACITY);
    int nFans = Get_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT);

    int nCrowd = Min_Int(nCapacity, Mul_Div(nCapacity, nFans / 5 + 740, PER_MILLE));
    int nAttendance = Times_Games(nCrowd, nGames / 2);
    SET(FIN_PROJECTED_ATTENDANCE, nAttendance);

    int nTicket = Get_Team_Financial_Stat(nTeam, FIN_TICKET_PRICE);
    // The gate price is the ticket less about 3 %, rounded to the money step. The division by 100
    // treats prices as cents.
    int nGatePrice = Round_To_Price_Step(nTicket - nTicket / 33);
    int nGate = Mul_Div(nGatePrice, nAttendance, 100);
    SET(FIN_PROJECTED_GATE, nGate);

    int nBase = Apply_Inflation(BASE_TICKET_PRICE);
    // Concessions are a quarter of the gate, times (base + market / 2) / (2 * base): a market
    // price equal to the base gives 0.75. The result is split 35, 45 and 20 %.
    int nConcessions = Mul_Div(Mul_Div(nGate, 25, 100),
                               nBase + Get_Team_Market_Ticket_Price(nTeam) / 2, 2 * nBase);
    SET(FIN_FOOD_PROJECTION, Mul_Div(nConcessions, 35, 100));
    SET(FIN_BEVERAGE_PROJECTION, Mul_Div(nConcessions, 45, 100));
    SET(FIN_SOUVENIR_PROJECTION, Mul_Div(nConcessions, 20, 100));

    SET(FIN_PROJECTED_LEAGUE_PAYMENTS, Times_Games(Compute_Weekly_League_Revenue(), nGames));
    SET(FIN_PROJECTED_PAYROLL_COSTS, Times_Games(Get_Team_Payroll_Per_Game(nTeam), nGames));
    SET(FIN_PROJECTED_OPERATING_COSTS, Times_Games(Get_Team_Operating_Cost(nTeam), nGames));
    SET(FIN_PROJECTED_CITY_COSTS, Times_Games(Get_Team_City_Stat(nTeam, CITY_INCOME), nGames * 2));
    int nSpendingA = Get_Team_Financial_Stat(nTeam, FIN_SPENDING_A);
    int nSpendingB = Get_Team_Financial_Stat(nTeam, FIN_SPENDING_B);
    SET(FIN_PROJECTED_SPENDING_A, Times_Games(nSpendingA, nGames));
    SET(FIN_PROJECTED_SPENDING_B, Times_Games(nSpendingB, nGames));
    // With an odd game count the home games are rounded down.
    SET(FIN_SEASON_HOME_GAMES, nGames / 2);
    SET(FIN_SEASON_GAMES, nGames);
#undef SET
}

// Ranks the teams' projected revenue on a square-root scale: 100 the smallest, -100 the largest.
void Set_Team_Revenue_Index(void) {
    int anRoots[LEAGUE_TEAM_COUNT];
    // The count is capped at the size of anRoots.
    int nTeams = Min_Int(Count_Active_Teams(), LEAGUE_TEAM_COUNT);
    if (nTeams <= 0)
        return;
    int64_t nSum = 0;
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        anRoots[nTeam] = Signed_Root(Update_Team_Projected_Revenue(nTeam));
        nSum += anRoots[nTeam];
    }
    // Low and high start from the mean, which always lies between the smallest and largest root,
    // so the loop still finds both.
    int nLow = (int)(nSum / nTeams);
    int nHigh = nLow;
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        nLow = Min_Int(nLow, anRoots[nTeam]);
        nHigh = Max_Int(nHigh, anRoots[nTeam]);
    }
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        // The smallest root gets 100, the largest gets -100 and the midpoint gets 0. If every root
        // is equal, every team gets 100.
        int nIndex = nHigh == nLow ? 100 : 100 - Mul_Div(anRoots[nTeam] - nLow, 200, nHigh - nLow);
        Set_Team_Financial_Stat(nTeam, FIN_REVENUE_INDEX, nIndex);
    }
}

// ---- set-up ------------------------------------------------------------------------------------

void Initialize_Team_Finances(int nTeam) {
    int nRevenue = Update_Team_Projected_Revenue(nTeam);
    Set_Team_Spending_Levels(nTeam);
    Set_Team_Financial_Stat(nTeam, FIN_OPERATING_COST, Get_Team_Operating_Cost(nTeam));
    // Starting cash is five times the projected revenue plus half the base cash, stored through
    // Set_Team_Cash's limits.
    Set_Team_Cash(nTeam, 5 * (int64_t)nRevenue + Get_Base_Team_Cash() / 2);
}

// Every team's cash is set before any price, because the market ticket price reads the cash.
// Projections read the prices and spending amounts set by Set_Team_Prices. The revenue index ranks
// all teams last.
void Reset_All_Team_Finances(void) {
    int nTeams = Count_Active_Teams();
    for (int nTeam = 0; nTeam < nTeams; nTeam++)
        Initialize_Team_Finances(nTeam);
    for (int nTeam = 0; nTeam < nTeams; nTeam++)
        Set_Team_Prices(nTeam);
    for (int nTeam = 0; nTeam < nTeams; nTeam++)
        Set_Team_Season_Projections(nTeam);
    Set_Team_Revenue_Index();
}
