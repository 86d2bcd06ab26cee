// What the player card reads of a player that the league keeps: the forty-yard time worked out
// from his speed, the user's scouting radius, whether his contract may be talked over, and the
// repairs the card makes before it paints.
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel_internal.h"

int Get_Report_User_Team(void) {
    if (Is_Team_Active(gUserTeam) ||
        (gUserTeam >= FREE_AGENT_TEAM && gUserTeam <= LAST_DRAFT_POOL_TEAM))
        return gUserTeam;
    return 0;
}

float Compute_Forty_Time(int nTeam, int nSlot) {
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return 5.88f - RATING_FLOOR * 0.0166f;
    float fSpeed = Get_Stored_Player_Rating(nTeam, nSlot, RATING_SPEED);
    if (fSpeed != fSpeed)
        fSpeed = Get_Rating_Target_Mean(RATING_SPEED);
    if (fSpeed < RATING_FLOOR)
        fSpeed = RATING_FLOOR;
    Set_Player_Rating(nTeam, nSlot, fSpeed, RATING_SPEED);
    float fTime = 5.88f - fSpeed * 0.0166f;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_FORTY_TIME, (int)(fTime * 100.0f));
    return fTime;
}

// The stored time when it is plausible; 0 when it must be worked out again.
static float Get_Stored_Forty_Time(int nTeam, int nSlot) {
    float fTime = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_FORTY_TIME) / 100.0f;
    return fTime < 3.9f || fTime > 7.0f ? 0.0f : fTime;
}

float Get_Forty_Time(int nTeam, int nSlot) {
    float fTime = Get_Stored_Forty_Time(nTeam, nSlot);
    return fTime > 0.0f ? fTime : Compute_Forty_Time(nTeam, nSlot);
}

// The half-width of the user's rating error, worked out once and kept.
int Get_Scouting_Radius(void) {
    if (gScoutingRadius == 0) {
        int nUserTeam = Get_Report_User_Team();
        gScoutingRadius =
            Max_Int(1, (gDifficulty * 100 - Get_Team_Scouting_Level(nUserTeam) + 1500) / 4);
    }
    return gScoutingRadius;
}

void Repair_Player_Card_Values(int nTeam, int nSlot) {
    Get_Scouting_Radius();
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return;
    Get_Forty_Time(nTeam, nSlot);
    Get_Player_Exact_Age(nTeam, nSlot);  // a missing birth date is given one
}

int Is_Contract_Negotiable(int nTeam, int nSlot) {
    if (Is_Player_Holding_Out(nTeam, nSlot))
        return 1;
    int nSalary = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    int nBonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    Calculate_Contract_Demand(nTeam, nSlot, 0);
    int nDemand = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, nSalary);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, nBonus);
    if (nSalary < nDemand)
        return 1;
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) <= 1 &&
           Is_Season_Complete() && nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT;
}
