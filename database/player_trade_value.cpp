// What a player is worth in a trade: his trade value from his worth and potential, less his
// salary burden, by his age; and a roster's whole trade value.
#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/players.h"
#include "database/teams.h"

#define LOWEST_TRADED_POTENTIAL 65
#define TRADE_VALUE_DIVISOR 2750
#define MOST_YEARS_TO_PEAK 7
#define CAP_SALARY_ALLOWANCE 1000  // normalised thousands a player is paid before he costs value
#define COSTLY_OVERALL 70
#define INJURY_WEEK_DISCOUNT 30
#define SETTLED_WEEKLY_COUNTER 18
#define ROSTER_VALUE_FACTOR 2000

// ---- the age table -----------------------------------------------------------------------------
#define AGE_TABLE_FIRST_AGE 20
#define AGE_TABLE_SIZE 25

static const int kAgePercent[AGE_TABLE_SIZE] = {150, 145, 140, 135, 130, 125, 120, 115, 110,
                                                105, 100, 95,  90,  85,  80,  75,  70,  65,
                                                60,  55,  50,  40,  30,  20,  10};
static const int kAgeBonus[AGE_TABLE_SIZE] = {150, 150, 125, 100, 75, 50, 25};

// Floored at 1, so a player whose contract shows 0 or fewer years left is still valued as having
// one year left.
static int Get_Years_Left(int nTeam, int nSlot) {
    return Max_Int(1, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT));
}

// The normalised salary above the allowance, spread over the years left and the one after.
static int Get_Salary_Burden(int nTeam, int nSlot) {
    int nYears = Get_Years_Left(nTeam, nSlot);
    int nSalary =
        Max_Int(0, Normalize_Money_To_Cap(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY)) -
                       CAP_SALARY_ALLOWANCE);
    // Scales the excess by years/(years+1). For example, 3 years left and a normalised salary of
    // 2000 leaves 1000 above the allowance, and 1000 × 3/4 gives a burden of 750.
    return Mul_Div(nSalary, nYears, nYears + 1);
}

int Get_Player_Trade_Value(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    int nPotential = (int)Get_Player_Potential(nTeam, nSlot);
    // Players below this potential have no trade value, whatever their worth.
    if (nPotential < LOWEST_TRADED_POTENTIAL)
        return 0;
    int nWorth = Get_Player_Worth(nTeam, nSlot);
    int nYears =
        Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START) - Get_Player_Age(nTeam, nSlot);
    // Only a player still short of his prime start is re-blended. The two weights always sum to
    // 1000 per mille: 1 year from prime gives 700 worth and 300 potential, and 7 years gives 400
    // and 600, so potential counts for more the further off he is.
    if (nYears > 0) {
        nYears = Clamp(nYears, 1, MOST_YEARS_TO_PEAK);
        int nPotentialValue = Max_Int(0, Get_Rating_Value(nTeam, nSlot, (float)nPotential));
        nWorth = Mul_Div(nWorth, (15 - nYears) * 50, 1000) +
                 Mul_Div(nPotentialValue, 250 + 50 * nYears, 1000);
    }
    // The value grows with the square of worth. A worth of 550 gives 550 × 550 / 2750 = 110.
    return Mul_Div(nWorth, nWorth, TRADE_VALUE_DIVISOR);
}

int Adjust_Trade_Value_For_Age(int nTeam, int nSlot, int nValue) {
    int nBirthYear = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE) / 10000;
    // Birth date divided by 10000 gives the birth year. The index is clamped to 0..24, so anyone
    // under 20 gets 150% and anyone 44 or older gets 10%.
    int nAge = Clamp(Get_Season_Year() - nBirthYear - AGE_TABLE_FIRST_AGE, 0, AGE_TABLE_SIZE - 1);
    // The bonus table lists only ages 20..26, and the language zero-fills the rest. At age 20 a
    // value of 100 becomes 150 + 150 = 300.
    return Mul_Div(nValue, kAgePercent[nAge], 100) + kAgeBonus[nAge];
}

int Get_Player_Net_Trade_Value(int nTeam, int nSlot, int nValue) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    int nOverall = (int)Get_Player_Overall_Rating(nTeam, nSlot);
    int nTradeValue = nValue != 0 ? nValue : Get_Player_Trade_Value(nTeam, nSlot);
    int nSalary = Get_Salary_Burden(nTeam, nSlot);
    // A player rated above 70 has his burden cut. At overall 90 it is multiplied by 70/90.
    if (nOverall > COSTLY_OVERALL)
        nSalary = Mul_Div(nSalary, COSTLY_OVERALL, nOverall);
    int nLeft = Adjust_Trade_Value_For_Age(nTeam, nSlot, nTradeValue - nSalary);

    int bHuman = Is_Human_Team(nTeam);
    int nYears = Get_Years_Left(nTeam, nSlot);
    int nFactor = 1000;
    if (nLeft > 0 && bHuman && nYears <= 2)
        nFactor = nYears * 450 - 150;  // 300 for one year left, 750 for two
    // Each injury week takes 30 per mille off the factor. Four weeks turn 1000 into 880.
    nFactor -= INJURY_WEEK_DISCOUNT * Get_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS);
    int nNet = Mul_Div(nLeft, nFactor, 1000);

    int nCounter = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKLY_COUNTER);
    if (bHuman && nCounter < SETTLED_WEEKLY_COUNTER)
        nNet = Max_Int(0, Mul_Div(nNet, nCounter - 4, 14));
    return nNet;
}

// A team's financial ratio, neutral for a team without finances.
static int Get_Receiver_Ratio(int nTeam, int nStat) {
    return Is_Team_Active(nTeam) ? Get_Team_Financial_Stat(nTeam, nStat) : 1000;
}

int Get_Player_Contract_Adjusted_Value(int nReceivingTeam, int nTeam, int nSlot, int nWeight) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 0;
    // A human team's player in his last year is worth nothing once the season is complete.
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) <= 1 &&
        Is_Season_Complete() && Is_Human_Team(nTeam))
        return 0;
    int nYears = Get_Years_Left(nTeam, nSlot);
    // 1 year left keeps 40% of the trade value, and 7 years keeps 100%.
    int nValue = Mul_Div(Get_Player_Trade_Value(nTeam, nSlot), nYears + 3, 10);
    int nSalary = Get_Salary_Burden(nTeam, nSlot);
    // At neutral ratios of 1000, each of these three steps leaves the salary unchanged. A higher
    // cash or revenue ratio lowers the burden, and a higher payroll ratio raises it.
    nSalary = Mul_Div(nSalary, 3000, Get_Receiver_Ratio(nReceivingTeam, FIN_CASH_RATIO) + 2000);
    nSalary = Mul_Div(nSalary, Get_Receiver_Ratio(nReceivingTeam, FIN_PAYROLL_RATIO) + 1000, 2000);
    nSalary = Mul_Div(nSalary, 3000, Get_Receiver_Ratio(nReceivingTeam, FIN_REVENUE_RATIO) + 2000);
    // nWeight is per mille of the adjusted salary.
    int nBurden = Mul_Div(nWeight, nSalary, 1000);
    return Adjust_Trade_Value_For_Age(nTeam, nSlot, nValue - nBurden);
}

// ---- teams -------------------------------------------------------------------------------------

// Saturates at the int range: a rich roster's value passes 2^31.
int Get_Team_Roster_Trade_Value(int nTeam) {
    // The sum is kept in 64 bits so that the ×2000 cannot overflow before saturating.
    int64_t nSum = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
        if (Is_Player_Slot_Used(nTeam, nSlot))
            nSum += Get_Player_Net_Trade_Value(nTeam, nSlot, 0);
    }
    return Saturate_To_Int(nSum * ROSTER_VALUE_FACTOR);
}
