// A team's financial values: the checked reader and writer of the 80 stored ints, the league
// average, the neutral values of General Manager Mode, the derived values and the league ranks.
#include <stdint.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/database_internal.h"
#include "database/finance_internal.h"
#include "database/records_internal.h"

// Stats below this index are stored in each team's anFinancialStats. Stats from this index up to
// FINANCIAL_STAT_COUNT have no storage and are worked out by Compute_Derived_Financial_Stat.
#define STORED_FINANCIAL_STATS TEAM_FINANCIAL_STAT_COUNT

// The per-season values cleared at the season change.
static const int kSeasonFinancialStats[] = {FIN_LEAGUE_PAYMENTS,  FIN_GATE_REVENUE,
                                            FIN_HOME_ATTENDANCE,  FIN_ROAD_ATTENDANCE,
                                            FIN_FOOD_NET,         FIN_BEVERAGE_NET,
                                            FIN_SOUVENIR_NET,     FIN_CITY_COSTS,
                                            FIN_PAYROLL_COSTS,    FIN_OPERATING_COSTS,
                                            FIN_SPENDING_A_TOTAL, FIN_SPENDING_B_TOTAL,
                                            FIN_HOME_GAMES,       FIN_GAMES};

// ---- shared helpers ----------------------------------------------------------------------------

int Get_Season_Game_Count(void) {
    // The number of games in a full season. Forecasts scale season-to-date values to it.
    return Get_Universe_Stat(UNIVERSE_SEASON_GAMES);
}

int Is_Owner_Mode(void) {
    // Only the exact value 1 counts as owner mode. Any other value makes the reader hand out the
    // neutral substitutes.
    return gOwnerMode == 1;
}

int Is_Postseason_Week(void) {
    // Weeks are counted from 0. With 17 regular-season weeks, week 17 and every later week count
    // as postseason.
    return gCurrentWeek >= Get_Regular_Season_Week_Count();
}

// Reads the raw stored value. It bypasses the owner-mode substitutes, the league-average team and
// derivation, and returns 0 for any index outside the stored range.
int Get_Stored_Financial_Stat(int nTeam, int nStat) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || nStat < 0 || nStat >= STORED_FINANCIAL_STATS)
        return 0;
    return gTeams[nTeam].anFinancialStats[nStat];
}

void Add_Team_Financial_Stat(int nTeam, int nStat, int nAmount) {
    // Adds to the raw stored value, not to what Get_Team_Financial_Stat would show. Outside owner
    // mode, adding to FIN_CASH therefore changes the real balance, not the base cash the reader
    // reports.
    Set_Team_Financial_Stat(nTeam, nStat, Get_Stored_Financial_Stat(nTeam, nStat) + nAmount);
}

// Clamping in 64 bits first means an amount beyond int range lands on a cash limit before the cast
// to int. The writer then clamps FIN_CASH to the same limits again.
void Set_Team_Cash(int nTeam, int64_t nCash) {
    if (nCash < MIN_TEAM_CASH)
        nCash = MIN_TEAM_CASH;
    if (nCash > MAX_TEAM_CASH)
        nCash = MAX_TEAM_CASH;
    Set_Team_Financial_Stat(nTeam, FIN_CASH, (int)nCash);
}

// ---- player sums -------------------------------------------------------------------------------

// The sum over roster slots 0..50; an empty slot adds 0. nVital < 0 sums the exact ages.
static int64_t Sum_Payroll_Slots(int nTeam, int nVital) {
    // Taken in 64 bits: 51 salaries or bonuses near int's limit would overflow an int sum.
    int64_t nSum = 0;
    for (int nSlot = 0; nSlot < PAYROLL_SLOTS; nSlot++) {
        if (!Is_Player_Slot_Used(nTeam, nSlot))
            continue;
        // A negative nVital selects the exact age, which comes from its own accessor rather than
        // from a vital stat.
        nSum += nVital < 0 ? Get_Player_Exact_Age(nTeam, nSlot)
                           : Get_Player_Vital_Stat(nTeam, nSlot, nVital);
    }
    return nSum;
}

// ---- derived values ----------------------------------------------------------------------------

static int Forecast_Season_Expenses(int nTeam) {
    // G is the games in a full season, g the games this team has played.
    int G = Get_Season_Game_Count();
    int g = Get_Team_Games_Played(nTeam);
    int e, f;
    // With games played, season-to-date city and operating costs are scaled to a full season. For
    // example, 300 after 4 of 16 games gives 300 × 16 / 4 = 1200.
    if (g > 0) {
        e = Mul_Div(Get_Team_Financial_Stat(nTeam, FIN_CITY_COSTS), G, g);
        f = Mul_Div(Get_Team_Financial_Stat(nTeam, FIN_OPERATING_COSTS), G, g);
    } else {
        e = Get_Team_Financial_Stat(nTeam, FIN_LAST_CITY_COST);
        f = Get_Team_Financial_Stat(nTeam, FIN_OPERATING_COST);
    }
    // Per-game payroll plus both per-game spendings, charged once for each game still to play.
    int64_t nPerGame = (int64_t)Get_Team_Payroll_Per_Game(nTeam) +
                       Get_Team_Financial_Stat(nTeam, FIN_SPENDING_B) +
                       Get_Team_Financial_Stat(nTeam, FIN_SPENDING_A);
    // Scaled city and operating costs, plus payroll and spending totals so far, plus (G − g) × the
    // per-game cost. Taken in 64 bits, then saturated to int.
    int64_t nTotal = (int64_t)f + e + Get_Team_Financial_Stat(nTeam, FIN_PAYROLL_COSTS) +
                     Get_Team_Financial_Stat(nTeam, FIN_SPENDING_B_TOTAL) +
                     Get_Team_Financial_Stat(nTeam, FIN_SPENDING_A_TOTAL) + (G - g) * nPerGame;
    return Saturate_To_Int(nTotal);
}

// Sums and differences of stored money are taken in 64 bits: stored values may be near the limits.
static int64_t Compute_Derived_Financial_Stat(int nTeam, int nStat) {
// V reads through Get_Team_Financial_Stat, so one derived stat may build on another (FIN_PROFIT
// reads the derived FIN_REVENUE and FIN_EXPENSES). Owner-mode substitutes such as the base cash
// also apply here.
#define V(n) ((int64_t)Get_Team_Financial_Stat(nTeam, (n)))
    int G = Get_Season_Game_Count();
    switch (nStat) {
    // Stored but routed here by the reader: a stored value of 0 means none yet, so the team's city
    // income value stands in.
    case FIN_LAST_CITY_COST: {
        int nValue = gTeams[nTeam].anFinancialStats[FIN_LAST_CITY_COST];
        return nValue ? nValue : Get_Team_City_Income_Value(nTeam);
    }
    case FIN_LAST_PAYROLL_COST: {
        // Likewise, a stored value of 0 falls back to the current per-game payroll.
        int nValue = gTeams[nTeam].anFinancialStats[FIN_LAST_PAYROLL_COST];
        return nValue ? nValue : Get_Team_Payroll_Per_Game(nTeam);
    }
    case FIN_EXPENSES: return V(FIN_OTHER_COSTS) + V(FIN_OPERATING_COSTS);
    case FIN_LAST_EXPENSES: return V(FIN_PROJECTED_OTHER_COSTS) + V(FIN_PROJECTED_OPERATING_COSTS);
    case FIN_REVENUE:
        return V(FIN_GATE_REVENUE) + V(FIN_LEAGUE_PAYMENTS) + V(FIN_FOOD_NET) +
               V(FIN_BEVERAGE_NET) + V(FIN_SOUVENIR_NET);
    case FIN_LAST_REVENUE:
        return V(FIN_PROJECTED_GATE) + V(FIN_PROJECTED_LEAGUE_PAYMENTS) + V(FIN_FOOD_PROJECTION) +
               V(FIN_BEVERAGE_PROJECTION) + V(FIN_SOUVENIR_PROJECTION);
    // Both sides are derived sums, so profit follows any change in the stored parts without being
    // stored itself.
    case FIN_PROFIT: return V(FIN_REVENUE) - V(FIN_EXPENSES);
    case FIN_LAST_PROFIT: return V(FIN_LAST_REVENUE) - V(FIN_LAST_EXPENSES);
    case FIN_OTHER_COSTS:
        return V(FIN_CITY_COSTS) + V(FIN_PAYROLL_COSTS) + V(FIN_SPENDING_A_TOTAL) +
               V(FIN_SPENDING_B_TOTAL);
    case FIN_PROJECTED_OTHER_COSTS:
        return V(FIN_PROJECTED_CITY_COSTS) + V(FIN_PROJECTED_PAYROLL_COSTS) +
               V(FIN_PROJECTED_SPENDING_A) + V(FIN_PROJECTED_SPENDING_B);
    case FIN_PRORATED_BONUSES: return Get_Team_Prorated_Bonuses(nTeam);
    case FIN_PAYROLL: return Get_Team_Payroll(nTeam);
    // The salary cap is divided by 1000 before the payroll is taken from it, so both are compared
    // on the same scale.
    case FIN_CAP_ROOM: return Get_Universe_Stat(UNIVERSE_SALARY_CAP) / 1000 - V(FIN_PAYROLL);
    case FIN_CITY_AND_OPERATING_COSTS: return V(FIN_CITY_COSTS) + V(FIN_OPERATING_COSTS);
    case FIN_AVERAGE_HOME_ATTENDANCE:
        // With no home game yet, the total is returned instead of dividing by zero.
        return V(FIN_HOME_GAMES) >= 1 ? V(FIN_HOME_ATTENDANCE) / V(FIN_HOME_GAMES)
                                      : V(FIN_HOME_ATTENDANCE);
    case FIN_AVERAGE_ROAD_ATTENDANCE: {
        // Road games are all games minus home games. As with home games, fewer than 1 returns the
        // total.
        int nRoadGames = V(FIN_GAMES) - V(FIN_HOME_GAMES);
        return nRoadGames >= 1 ? V(FIN_ROAD_ATTENDANCE) / nRoadGames : V(FIN_ROAD_ATTENDANCE);
    }
    // Divides by all 51 payroll slots, not by the players present, so empty slots lower the
    // average.
    case FIN_AVERAGE_SALARY: return (int)(Sum_Payroll_Slots(nTeam, VITAL_SALARY) / PAYROLL_SLOTS);
    case FIN_AVERAGE_AGE: return Round_Ratio(Sum_Payroll_Slots(nTeam, -1), PAYROLL_SLOTS, 10);
    case FIN_AVERAGE_YEARS_LEFT:
        return Round_Ratio(Sum_Payroll_Slots(nTeam, VITAL_CONTRACT_YEARS_LEFT), PAYROLL_SLOTS, 10);
    case FIN_CASH_TO_REVENUE:
        return Round_Ratio(V(FIN_CASH) / 1000, V(FIN_PROJECTED_REVENUE), 1000);
    // A cash balance below zero gives a ratio of 0, never a negative one.
    case FIN_CASH_RATIO: return Max_Int(0, Round_Ratio(V(FIN_CASH), Get_Base_Team_Cash(), 1000));
    case FIN_PAYROLL_RATIO:
        return Round_Ratio(V(FIN_PAYROLL), Apply_Inflation(BASE_PAYROLL_THOUSANDS), 1000);
    case FIN_REVENUE_RATIO:
        return Round_Ratio(V(FIN_PROJECTED_REVENUE), Apply_Inflation(BASE_REVENUE_PROJECTION),
                           1000);
    case FIN_REVENUE_FORECAST: {
        int g = Get_Team_Games_Played(nTeam);
        // Before the first game, last season's revenue (itself derived from the projections) is
        // the forecast. After 4 of 16 games with revenue 5000, the forecast is 5000 × 16 / 4 =
        // 20000.
        return g == 0 ? V(FIN_LAST_REVENUE) : Mul_Div(V(FIN_REVENUE), G, g);
    }
    case FIN_EXPENSES_FORECAST: return Forecast_Season_Expenses(nTeam);
    // Both forecasts come back through the reader, so each is worked out again for this
    // difference.
    case FIN_PROFIT_FORECAST: return V(FIN_REVENUE_FORECAST) - V(FIN_EXPENSES_FORECAST);
    case FIN_AVERAGE_BONUS:
        return (int)(Sum_Payroll_Slots(nTeam, VITAL_SIGNING_BONUS) / PAYROLL_SLOTS);
    case FIN_CONCESSIONS_LAST_NET:
        return V(FIN_SOUVENIR_LAST_NET) + V(FIN_FOOD_LAST_NET) + V(FIN_BEVERAGE_LAST_NET);
    case FIN_CONCESSIONS_NET: return V(FIN_SOUVENIR_NET) + V(FIN_FOOD_NET) + V(FIN_BEVERAGE_NET);
    case FIN_CONCESSIONS_PROJECTION:
        return V(FIN_SOUVENIR_PROJECTION) + V(FIN_FOOD_PROJECTION) + V(FIN_BEVERAGE_PROJECTION);
    // The per-game spending over a full season of G games.
    case FIN_SEASON_SPENDING_B: return V(FIN_SPENDING_B) * G;
    case FIN_SEASON_SPENDING_A: return V(FIN_SPENDING_A) * G;
    // Any other derived index, and any stored one that reaches here, yields 0.
    default: return 0;
    }
#undef V
}

static int Get_Derived_Financial_Stat(int nTeam, int nStat) {
    // Results beyond int range are saturated at the int limits rather than wrapped by the
    // narrowing.
    return Saturate_To_Int(Compute_Derived_Financial_Stat(nTeam, nStat));
}

// ---- the reader and the writer -----------------------------------------------------------------

static int Is_League_Average_Team(int nTeam) {
    // Both LEAGUE_AVERAGE_TEAM and -1 ask for the average over the league.
    return nTeam == LEAGUE_AVERAGE_TEAM || nTeam == -1;
}

// The mean over teams 0 up to the active count, summed in 64 bits and truncated. Each team is read
// through the public reader, so derived stats are averaged as worked out per team. With no active
// team the result is 0.
static int Get_League_Average_Financial_Stat(int nStat) {
    int nTeams = Count_Active_Teams();
    if (nTeams <= 0)
        return 0;
    int64_t nSum = 0;
    for (int nTeam = 0; nTeam < nTeams; nTeam++)
        nSum += Get_Team_Financial_Stat(nTeam, nStat);
    return (int)(nSum / nTeams);
}

// The order matters. NO_TEAM yields 0 first. Outside owner mode the neutral levels and the base
// cash override every team, the league average included. Then comes the league average, then
// bounds, then stored versus derived.
int Get_Team_Financial_Stat(int nTeam, int nStat) {
    if (nTeam == NO_TEAM)
        return 0;
    if (!Is_Owner_Mode()) {
        if (nStat == FIN_FAN_SUPPORT || nStat == FIN_SCOUTING_LEVEL || nStat == FIN_MEDICAL_LEVEL ||
            nStat == FIN_NEUTRAL_LEVEL)
            return PER_MILLE;
        if (nStat == FIN_CASH)
            return Get_Base_Team_Cash();
    }
    if (Is_League_Average_Team(nTeam))
        return Get_League_Average_Financial_Stat(nStat);
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || nStat < 0 || nStat >= FINANCIAL_STAT_COUNT)
        return 0;
    // The two stored "last" costs are sent to derivation so that a stored 0 falls back as shown
    // there.
    if (nStat < STORED_FINANCIAL_STATS && nStat != FIN_LAST_CITY_COST &&
        nStat != FIN_LAST_PAYROLL_COST)
        return gTeams[nTeam].anFinancialStats[nStat];
    return Get_Derived_Financial_Stat(nTeam, nStat);
}

// Writes stored stats only. Derived indexes are rejected with an error.
void Set_Team_Financial_Stat(int nTeam, int nStat, int nValue) {
    if (nTeam == NO_TEAM)
        return;
    // Accepts teams up to FREE_AGENT_TEAM inclusive.
    if (nTeam < 0 || nTeam > FREE_AGENT_TEAM) {
        Report_Error("nTeam out of bounds in Set_Team_Financial_Stat(%d,%d,%d)", nTeam, nStat,
                     nValue);
        return;
    }
    if (nStat < 0 || nStat >= STORED_FINANCIAL_STATS) {
        Report_Error("nStat out of bounds in Set_Team_Financial_Stat(%d,%d,%d)", nTeam, nStat,
                     nValue);
        return;
    }
    // Only cash and fan support are clamped. Every other stored stat is written as given.
    if (nStat == FIN_CASH)
        nValue = Clamp(nValue, MIN_TEAM_CASH, MAX_TEAM_CASH);
    else if (nStat == FIN_FAN_SUPPORT)
        nValue = Clamp(nValue, MIN_FAN_SUPPORT, MAX_FAN_SUPPORT);
    // EDIT_TEAM_UNKEPT raises no change notes: no kept table is built from these stats.
    Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->anFinancialStats[nStat] = nValue;
}

int Get_Team_Ticket_Price(int nTeam) {
    return Get_Team_Financial_Stat(nTeam, FIN_TICKET_PRICE);
}

// Half the count of the active teams above (2 each) and level with (1 each) the team: 0 = best.
int Get_Team_Financial_Rank(int nTeam, int nStat) {
    int nValue = Get_Team_Financial_Stat(nTeam, nStat);
    int nTeams = Count_Active_Teams();
    int nScore = 0;
    for (int nOther = 0; nOther < nTeams; nOther++) {
        int nOtherValue = Get_Team_Financial_Stat(nOther, nStat);
        if (nOtherValue > nValue)
            nScore += 2;
        else if (nOtherValue == nValue)
            nScore += 1;
    }
    return nScore / 2;
}

// Clears only the per-season list above. Cash, levels, prices and the "last" values are kept. Free
// agents' record is accepted too.
void Clear_Previous_Financial_Stats(int nTeam) {
    if (nTeam < 0 || nTeam > FREE_AGENT_TEAM) {
        Report_Error("nTeam out of bounds in Clear_Previous_Financial_Stats");
        return;
    }
    for (int nStat : kSeasonFinancialStats)
        Edit_Team_Record(nTeam, EDIT_TEAM_UNKEPT)->anFinancialStats[nStat] = 0;
}
