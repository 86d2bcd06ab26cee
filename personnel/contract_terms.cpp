// The terms a contract offer changes and what signing costs: years offered, cap room after
// signing, the signing bonus charged, and the rookie contract of a drafted prospect.
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel.h"

#define MAX_OFFER_YEARS 7
#define ROOKIE_CONTRACT_YEARS 4

// Years left and length are both set to nYears, so the offer reads as a new contract.
// Calculate_Contract_Demand is called only after both are written, so it sees the new length.
static void Offer_Contract_Years(int nTeam, int nSlot, int nYears) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, nYears);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, nYears);
    Calculate_Contract_Demand(nTeam, nSlot, 0);
}

// Steps one year down from the current years left, e.g. 3 becomes 2, and works out the demand
// again.
void Offer_Fewer_Contract_Years(int nTeam, int nSlot) {
    Offer_Contract_Years(nTeam, nSlot,
                         Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) - 1);
}

void Offer_More_Contract_Years(int nTeam, int nSlot) {
    Offer_Contract_Years(nTeam, nSlot,
                         Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) + 1);
}

int Get_Fewest_Offer_Years(void) {
    // Once the season is complete an offer runs at least 2 years, otherwise 1.
    return Is_Season_Complete() ? 2 : 1;
}

int Get_Most_Offer_Years(void) {
    return MAX_OFFER_YEARS;
}

// Returns room in thousands, with the payroll taken to be on the same scale. A cap of 0 gives 0
// room. Example: a cap of 200000000 becomes 200000, and a payroll of 185000 leaves 15000.
int Get_Cap_Room_After_Signing(int nPayer, int nTeam, int nSlot) {
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP) / 1000;
    if (nCap == 0)
        return 0;
    // His own team's payroll already holds the terms offered; anyone else joins it, and his
    // impact may push a smaller one out of the impacts that count.
    int nPayroll = nTeam == nPayer
                       ? Get_Team_Financial_Stat(nPayer, FIN_PAYROLL)
                       : Get_Team_Payroll_With_Impact(
                             nPayer, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT));
    // The difference is taken in 64 bits, then saturated into int range.
    return Saturate_To_Int((int64_t)nCap - nPayroll);
}

void Charge_Signing_Bonus(int nPayer, int nBonus) {
    // The bonus is in thousands and the cash is not, so it is scaled in 64 bits. Example: a bonus
    // of 2500 takes 2500000 from cash.
    int64_t nCash = (int64_t)Get_Team_Financial_Stat(nPayer, FIN_CASH) - (int64_t)nBonus * 1000;
    Set_Team_Financial_Stat(nPayer, FIN_CASH, Saturate_To_Int(nCash));  // clamped there
}

int Count_Affordable_Draft_Pool_Players(void) {
    // Cash is brought to thousands so it compares with the demand.
    int nCash = Get_Team_Financial_Stat(Get_User_Team(), FIN_CASH) / 1000;
    int nCount = Count_Draft_Pool_Players();
    int nAffordable = 0;
    for (int n = 0; n < nCount; n++) {
        int nTeam = NO_TEAM;
        int nSlot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &nTeam, &nSlot);
        // A player counts when his asked demand, worked out with worth 0, is no more than that
        // cash.
        if (Get_Salary_Demand(nTeam, nSlot, 0) <= nCash)
            nAffordable++;
    }
    return nAffordable;
}

PLAYER_CONTRACT Get_Player_Contract(int nTeam, int nSlot) {
    PLAYER_CONTRACT c;
    c.nSalary = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    c.nYearsLeft = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    c.nLength = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH);
    c.nBonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    return c;
}

void Set_Player_Contract(int nTeam, int nSlot, const PLAYER_CONTRACT* pContract) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, pContract->nSalary);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, pContract->nYearsLeft);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, pContract->nLength);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, pContract->nBonus);
}

// Sets the rookie length and the bonus from his draft pool asking value, and returns that bonus.
// The salary is left unchanged.
int Set_Draft_Pick_Contract(int nTeam, int nSlot) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, ROOKIE_CONTRACT_YEARS);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, ROOKIE_CONTRACT_YEARS);
    int nBonus = Get_Draft_Pool_Asking_Value(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, nBonus);
    return nBonus;
}
