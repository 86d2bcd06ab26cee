// The books that follow the games and the seasons: the weekly league payment, the gate,
// concessions and costs of a played game, fan support and the season's finish.
#include <stdint.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/finance_internal.h"
#include "database/teams_writes.h"

// The home team keeps 66 % of the gate and the visitor gets 34 %.
#define HOME_GATE_SHARE 66
#define VISITOR_GATE_SHARE 34
#define CONCESSION_ITEMS 3
// A concession priced above 500 per mille of its reference annoys the fans. From 750 on, sales
// fall on a steeper line that reaches no buyers at 1750.
#define ANNOYING_PRICE 500  // per mille of the reference price
#define EXPENSIVE_PRICE 750
#define POSTSEASON_WIN_WEIGHT 366
#define FINISH_CODE_WEIGHT 26
// The per-mille bounds of a season's fan index.
#define MIN_FAN_INDEX 571
#define MAX_FAN_INDEX 1750
#define DIVISION_WINNER_PLACE 0

// Finish codes of a season.
#define FINISH_CHAMPION 8
#define FINISH_FINALIST 7
#define FINISH_PLAYOFF_WINNER 6
#define FINISH_DIVISION_WINNER 5
#define FINISH_WILD_CARD 4
// Playoff slot 30 is the champion and 28..29 are the finalists. Any slot from 1 up is a playoff
// winner, and 0 is a team that only entered.
#define CHAMPION_SLOT 30
#define FIRST_FINALIST_SLOT 28

// The concession items, cheapest first: the id of each price, what the fans compare it with
// (a share of the market's ticket price) and what one sale costs the team.
static const struct {
    int nPriceStat;
    int nReferenceDivisor;
    int nUnitCost;
} kConcessionItems[CONCESSION_ITEMS] = {
    {FIN_BEVERAGE_PRICE, 5, 75},
    {FIN_FOOD_PRICE, 3, 125},
    {FIN_SOUVENIR_PRICE, 2, 250},
};

// A concession block: price, last game's net, season net, projection.
#define CONCESSION_LAST_NET 1
#define CONCESSION_SEASON_NET 2

static int Is_League_Team_Number(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT;
}

static void Change_Fan_Support(int nTeam, int nAmount) {
    Add_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT, nAmount);
}

// ---- the weekly league payment -----------------------------------------------------------------

void Pay_Team_Weekly_League_Revenue(int nTeam) {
    // No league payment is made in a postseason week. The amount is whatever
    // Compute_Weekly_League_Revenue last stored.
    if (Is_Postseason_Week())
        return;
    int nPayment = Get_Universe_Stat(UNIVERSE_LEAGUE_REVENUE);
    Set_Team_Financial_Stat(nTeam, FIN_WEEK_LEAGUE_PAYMENT, nPayment);
    Add_Team_Financial_Stat(nTeam, FIN_LEAGUE_PAYMENTS, nPayment);
    // The stored cash is read, not the neutral value of General Manager Mode, and the sum is added
    // in 64 bits.
    Set_Team_Cash(nTeam, (int64_t)Get_Stored_Financial_Stat(nTeam, FIN_CASH) + nPayment);
}

void Pay_Weekly_League_Revenue(void) {
    int nTeams = Count_Active_Teams();
    for (int nTeam = 0; nTeam < nTeams; nTeam++)
        Pay_Team_Weekly_League_Revenue(nTeam);
}

// ---- fan support -------------------------------------------------------------------------------

void Raise_Fan_Support(int nTeam) {
    Change_Fan_Support(nTeam, 1);
}

void Lower_Fan_Support(int nTeam) {
    Change_Fan_Support(nTeam, -1);
}

// Fans warm to a ticket cheap for the city's income and cool to a dear one.
void Adjust_Fan_Support_For_Price(int nTeam) {
    // Demand is 1000 minus the price level per mille of the income level. A ticket at the base
    // price in a city of base income gives 0, so nothing changes. Half the base price gives 500, a
    // one-in-two chance of a point gained; double the price is a sure point lost.
    int nPriceLevel = Mul_Div(Get_Team_Financial_Stat(nTeam, FIN_TICKET_PRICE), PER_MILLE,
                              Apply_Inflation(BASE_TICKET_PRICE));
    int nIncomeLevel =
        Mul_Div(Get_Team_City_Stat(nTeam, CITY_INCOME), PER_MILLE, BASE_PER_CAPITA_INCOME);
    int nDemand = PER_MILLE - Mul_Div(nPriceLevel, PER_MILLE, nIncomeLevel);
    int nDraw = Random_Below(PER_MILLE);
    if (nDemand >= 0 && nDraw < nDemand)
        Raise_Fan_Support(nTeam);
    else if (nDemand < 0 && nDraw < -nDemand)
        Lower_Fan_Support(nTeam);
}

// The new fan support after a season: three quarters of the old, a quarter from the season.
void Update_Team_Fan_Support(int nTeam) {
    int nGames = Get_Season_Game_Count();
    int nWins = Get_Team_Yearly_Char(nTeam, gSeasonNumber, YEARLY_WINS);
    int nPlayoffWins = Get_Team_Yearly_Char(nTeam, gSeasonNumber, YEARLY_PLAYOFF_WINS);
    int nFinish = Get_Team_Yearly_Int(nTeam, gSeasonNumber, YEARLY_FINISH);

    // One playoff win scores about 2732, and the champion's finish code 8 scores about 3077. Eight
    // wins in 16 games score 1000.
    int nPlayoffScore = Mul_Div(nPlayoffWins * PER_MILLE, PER_MILLE, POSTSEASON_WIN_WEIGHT);
    int nWinScore = Mul_Div(nWins * 10, PER_MILLE, nGames * 5);
    int nFinishScore = Mul_Div(nFinish * 10, PER_MILLE, FINISH_CODE_WEIGHT);
    // The index weighs wins 84 %, playoff wins 3 % and finish 13 %. Eight of 16 wins, no playoffs
    // and finish 2 give about 840 + 0 + 100 = 940.
    int nIndex = Mul_Div(nWinScore, 840, PER_MILLE) + Mul_Div(nPlayoffScore, 30, PER_MILLE) +
                 Mul_Div(nFinishScore, 130, PER_MILLE);
    nIndex = Clamp(nIndex, MIN_FAN_INDEX, MAX_FAN_INDEX);

    // With old support of 1000 and an index of 940, the new support is 750 + 235 = 985.
    int nFans = Mul_Div(Get_Stored_Financial_Stat(nTeam, FIN_FAN_SUPPORT), 750, PER_MILLE) +
                Mul_Div(nIndex, 250, PER_MILLE);
    Set_Team_Financial_Stat(nTeam, FIN_FAN_SUPPORT, nFans);
}

// ---- the season's finish -----------------------------------------------------------------------

static int Get_Finish_Code(int nPlayoffSlot, int nPlace) {
    // The playoff slot decides first. In slot 0, place 0 is a division winner and any other place
    // is a wild card. A negative slot falls to the division place alone, where place 0 still
    // counts as a division winner.
    if (nPlayoffSlot == CHAMPION_SLOT)
        return FINISH_CHAMPION;
    if (nPlayoffSlot >= FIRST_FINALIST_SLOT)
        return FINISH_FINALIST;
    if (nPlayoffSlot >= 1)
        return FINISH_PLAYOFF_WINNER;
    if (nPlayoffSlot == 0)
        return nPlace == DIVISION_WINNER_PLACE ? FINISH_DIVISION_WINNER : FINISH_WILD_CARD;
    switch (nPlace) {
    case 0: return FINISH_DIVISION_WINNER;
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    default: return 0;
    }
}

// Stores this season's division place before the code is worked out. The finish code is only
// returned, not stored.
int Record_Team_Season_Finish(int nTeam) {
    // A team in no standings row has no place: the byte writer refuses it and says so.
    int nPlace = Get_Team_Division_Standing(nTeam);
    Set_Team_Record_Char(nTeam, YEARLY_DIVISION_PLACE, nPlace);
    return Get_Finish_Code(Find_Playoff_Slot(nTeam), nPlace);
}

// ---- a played game -----------------------------------------------------------------------------

int Record_Game_Concessions(int nTeam, GAME* pGame) {
    int nAttendance = pGame->anInfoInts[GAME_INFO_ATTENDANCE];
    int nMarket = Get_Team_Market_Ticket_Price(nTeam);
    int nTicket = Get_Team_Financial_Stat(nTeam, FIN_TICKET_PRICE);
    // The reference is the market price less half the ticket, but at least a tenth of the market
    // price: a dear ticket leaves the fans less to spend on concessions.
    int nReference = Max_Int(nMarket / 10, nMarket - nTicket / 2);
    int nIncome = Get_Team_City_Stat(nTeam, CITY_INCOME);
    int nAnnoyance = 0;
    int nTotal = 0;

    for (int i = 0; i < CONCESSION_ITEMS; i++) {
        int nPriceStat = kConcessionItems[i].nPriceStat;
        int nPrice = Get_Team_Financial_Stat(nTeam, nPriceStat);
        int nItemReference = nReference / kConcessionItems[i].nReferenceDivisor;
        int nPriceLevel = Mul_Div(nPrice, PER_MILLE, nItemReference);
        // Both lines give a quarter of the crowd at a level of 750. A level of 1000 or more on the
        // gentle line would be negative, which the clamp below turns to 0.
        int nBuyers = nPriceLevel >= EXPENSIVE_PRICE
                          ? Mul_Div(1750 - nPriceLevel, nAttendance / 4, PER_MILLE)
                          : Mul_Div(nAttendance, PER_MILLE - nPriceLevel, PER_MILLE);
        nBuyers = Max_Int(0, nBuyers);
        // The first and cheapest item sells to twice as many.
        if (i == 0)
            nBuyers = Mul_Div(nBuyers, 200, 100);
        // Each item above 500 per mille adds level / 10 to a per-mille chance: a level of 800 adds
        // 8 %.
        if (nPriceLevel > ANNOYING_PRICE)
            nAnnoyance += nPriceLevel / 10;

        // The cost of a sale is inflated and scaled by the city's income relative to
        // BASE_PER_CAPITA_INCOME.
        int nUnitCost = Mul_Div(Apply_Inflation(kConcessionItems[i].nUnitCost), nIncome,
                                BASE_PER_CAPITA_INCOME);
        int nNet = Saturate_To_Int((int64_t)Mul_Div(nBuyers, nPrice, 100) -
                                   Mul_Div(nUnitCost, nBuyers, 100));
        Set_Team_Financial_Stat(nTeam, nPriceStat + CONCESSION_LAST_NET, nNet);
        Add_Team_Financial_Stat(nTeam, nPriceStat + CONCESSION_SEASON_NET, nNet);
        nTotal += nNet;
    }
    // A single draw covers all items, so a game costs at most one point of fan support.
    if (Random_Below(PER_MILLE) < nAnnoyance)
        Lower_Fan_Support(nTeam);
    return nTotal;
}

// The per-game costs of a regular-season game, taken from the cash in hand.
static int64_t Charge_Game_Costs(int nTeam, int64_t nCash) {
    int nPayroll = Get_Team_Payroll_Per_Game(nTeam);
    Set_Team_Financial_Stat(nTeam, FIN_LAST_PAYROLL_COST, nPayroll);
    Add_Team_Financial_Stat(nTeam, FIN_PAYROLL_COSTS, nPayroll);
    nCash -= nPayroll;

    int nOperating = Get_Team_Operating_Cost(nTeam);
    Set_Team_Financial_Stat(nTeam, FIN_OPERATING_COST, nOperating);
    Add_Team_Financial_Stat(nTeam, FIN_OPERATING_COSTS, nOperating);
    nCash -= nOperating;

    int nSpendingB = Get_Stored_Financial_Stat(nTeam, FIN_SPENDING_B);
    Add_Team_Financial_Stat(nTeam, FIN_SPENDING_B_TOTAL, nSpendingB);
    nCash -= nSpendingB;
    // Medical moves 7 % of the way toward the level just spent: from 1000 at a spend level of 2000
    // it becomes 1070.
    int nLevelB = Mul_Div(nSpendingB, PER_MILLE, Apply_Inflation(BASE_SPENDING_B));
    int nOldLevelB = Get_Stored_Financial_Stat(nTeam, FIN_MEDICAL_LEVEL);
    Set_Team_Financial_Stat(
        nTeam, FIN_MEDICAL_LEVEL,
        Saturate_To_Int((93 * (int64_t)nOldLevelB + 7 * (int64_t)nLevelB + 50) / 100));

    int nSpendingA = Get_Stored_Financial_Stat(nTeam, FIN_SPENDING_A);
    Add_Team_Financial_Stat(nTeam, FIN_SPENDING_A_TOTAL, nSpendingA);
    nCash -= nSpendingA;
    int nLevelA = Mul_Div(nSpendingA, PER_MILLE, Apply_Inflation(BASE_SPENDING_A));
    int nOldLevelA = Get_Stored_Financial_Stat(nTeam, FIN_SCOUTING_LEVEL);
    // Scouting moves 10 % of the way: from 1000 at a spend level of 2000 it becomes 1100.
    Set_Team_Financial_Stat(nTeam, FIN_SCOUTING_LEVEL,
                            Saturate_To_Int((nLevelA + 9 * (int64_t)nOldLevelA + 5) * 10 / 100));
    return nCash;
}

static int64_t Charge_City_Cost(int nTeam, int64_t nCash) {
    // The city cost is charged every game, the postseason included.
    int nCityCost = Get_Team_City_Income_Value(nTeam);
    Set_Team_Financial_Stat(nTeam, FIN_LAST_CITY_COST, nCityCost);
    Add_Team_Financial_Stat(nTeam, FIN_CITY_COSTS, nCityCost);
    return nCash - nCityCost;
}

void Record_Game_Gate_Revenue(GAME* pGame) {
    if (!pGame)
        return;
    // anTeams[0] is the visitor and anTeams[1] the home team. Both are checked before anything is
    // written.
    int nVisitor = pGame->anTeams[0];
    int nHome = pGame->anTeams[1];
    if (!Is_League_Team_Number(nVisitor) || !Is_League_Team_Number(nHome)) {
        Report_Error("Invalid teams in Record_Game_Gate_Revenue(%d,%d)", nVisitor, nHome);
        return;
    }
    int bPostseason = Is_Postseason_Week();
    int nAttendance = pGame->anInfoInts[GAME_INFO_ATTENDANCE];
    // Both teams' cash is kept in hand and stored once the game's books are closed.
    int64_t nHomeCash = Get_Stored_Financial_Stat(nHome, FIN_CASH);
    int64_t nVisitorCash = Get_Stored_Financial_Stat(nVisitor, FIN_CASH);

    Set_Team_Financial_Stat(nHome, FIN_LAST_ATTENDANCE, nAttendance);
    Add_Team_Financial_Stat(nHome, FIN_HOME_ATTENDANCE, nAttendance);
    Add_Team_Financial_Stat(nVisitor, FIN_ROAD_ATTENDANCE, nAttendance);

    // The gate uses the home team's ticket price and is doubled in the postseason.
    int nGate = Mul_Div(nAttendance, Get_Team_Financial_Stat(nHome, FIN_TICKET_PRICE), 100);
    if (bPostseason)
        nGate *= 2;
    Set_Team_Financial_Stat(nHome, FIN_LAST_GATE, nGate);
    int nHomeShare = Mul_Div(nGate, HOME_GATE_SHARE, 100);
    int nVisitorShare = Mul_Div(nGate, VISITOR_GATE_SHARE, 100);
    Add_Team_Financial_Stat(nHome, FIN_GATE_REVENUE, nHomeShare);
    Add_Team_Financial_Stat(nVisitor, FIN_GATE_REVENUE, nVisitorShare);
    nHomeCash += nHomeShare;
    nVisitorCash += nVisitorShare;

    // Only the home team sells concessions, and only its fans react to its prices.
    nHomeCash += Record_Game_Concessions(nHome, pGame);
    Adjust_Fan_Support_For_Price(nHome);

    nVisitorCash = Charge_City_Cost(nVisitor, nVisitorCash);
    nHomeCash = Charge_City_Cost(nHome, nHomeCash);
    // Payroll, operating costs and both spendings are charged only in the regular season.
    if (!bPostseason) {
        nVisitorCash = Charge_Game_Costs(nVisitor, nVisitorCash);
        nHomeCash = Charge_Game_Costs(nHome, nHomeCash);
    }

    // Cash is stored only now. Get_Team_Operating_Cost therefore reads the cash from before this
    // game.
    Set_Team_Cash(nHome, nHomeCash);
    Set_Team_Cash(nVisitor, nVisitorCash);
    // The game counts are the last step, after the books are closed.
    Add_Team_Financial_Stat(nHome, FIN_HOME_GAMES, 1);
    Add_Team_Financial_Stat(nHome, FIN_GAMES, 1);
    Add_Team_Financial_Stat(nVisitor, FIN_GAMES, 1);
}
