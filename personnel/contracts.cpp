// Salaries: what a player is fairly paid, what signing bonus he asks, and what players like him
// earn.
#include <stdlib.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "personnel/contracts_internal.h"
#include "personnel/personnel_internal.h"

#define HOLDOUT_INJURY 185
#define FREE_AGENT_WEEK_OFFSET 7  // a free agent's price falls by 5 / (week + 7) in season
#define LAST_POSTSEASON_WEEK_INDEX 5
#define HOLDOUT_BASE 1250    // per mille, before the team's record
#define FAME_THRESHOLD 37    // production scores above this ask for more from humans
#define COMPARABLE_WEIGHT 5  // weight of a player of the same age and overall
#define DEMAND_AGE_OFFSET 10
#define DEMAND_FACTOR 17
#define ORDINARY_LEAGUE 1000
#define USUAL_CAP_ROOM_SHARE 60  // per mille of the cap

// The league's mean cap room against the usual six per cent of the cap, in thousandths: 1000
// when teams keep the usual room, less when they spend more. A league spending past the cap
// counts as 0, so that the market never pushes a salary below two thirds of its worth; a league
// without a cap has no room to measure and counts as 1000, the market leaving salaries alone.
int Get_League_Average_Team_Stat_Scaled(void) {
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    long long llRoom = 0;
    int nTeams = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        llRoom += Get_Team_Financial_Stat(nTeam, FIN_CAP_ROOM);
        nTeams++;
    }
    if (nTeams == 0 || nCap <= 0)
        return ORDINARY_LEAGUE;
    int nMeanRoom = (int)(llRoom / nTeams * 1000);
    int nShare = Mul_Div(1000, nMeanRoom, nCap);
    int nScaled = Mul_Div(1000, nShare, USUAL_CAP_ROOM_SHARE);
    return nScaled > 0 ? nScaled : 0;
}

// A league team run by a human while the computer does not run every team.
static int Is_Human_League_Team(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT &&
           Get_Team_Stat(nTeam, TEAM_CONTROL) == CONTROL_HUMAN && !gAllTeamsComputer;
}

static int Is_Holding_Out(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS) > 0 &&
           Get_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY) == HOLDOUT_INJURY;
}

// The weighted cap impacts of the players compared with one of age nAge and overall nOverall.
typedef struct COMPARABLE_SUM {
    int nAge;
    int nOverall;
    int64_t nSum;
    int nTotal;
} COMPARABLE_SUM;

// Another player's cap impact counts a point less per 4 years of age and per point of overall
// between them; at 0 or less it counts nothing.
static void Add_Comparable(COMPARABLE_SUM* pSum, int nOtherTeam, int nOtherSlot) {
    int nWeight = COMPARABLE_WEIGHT -
                  Mul_Div(abs(Get_Player_Age(nOtherTeam, nOtherSlot) - pSum->nAge), 1, 4) -
                  abs((int)Get_Player_Overall_Rating(nOtherTeam, nOtherSlot) - pSum->nOverall);
    if (nWeight > 0) {
        pSum->nSum +=
            (int64_t)nWeight * Get_Player_Vital_Stat(nOtherTeam, nOtherSlot, VITAL_CAP_IMPACT);
        pSum->nTotal += nWeight;
    }
}

// The cap impact of the league's players of his position, each weighted by how close his age
// (a point per 4 years) and overall are to this player's; 0 when nobody is close enough.
int Get_Comparable_Salary(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    COMPARABLE_SUM sum = {Get_Player_Age(nTeam, nSlot),
                          (int)Get_Player_Overall_Rating(nTeam, nSlot), 0, 0};
    const PLAYER_REF* pPlayers;
    int nCount = List_League_Position_Players(nPosition, &pPlayers);
    int nOtherTeam = 0;
    int nOtherSlot = -1;
    for (int n = 0; n < nCount; n++) {
        Unpack_Player_Ref(pPlayers[n], &nOtherTeam, &nOtherSlot);
        Add_Comparable(&sum, nOtherTeam, nOtherSlot);
    }
    // A position outside the fifteen is listed nowhere: its players are found by the walk.
    while (nCount < 0 && Next_League_Player(&nOtherTeam, &nOtherSlot)) {
        if (Get_Player_Vital_Stat(nOtherTeam, nOtherSlot, VITAL_POSITION) == nPosition)
            Add_Comparable(&sum, nOtherTeam, nOtherSlot);
    }
    if (sum.nTotal == 0)
        return 0;
    int64_t nHalf = sum.nTotal / 2;  // the mean rounded half away from zero
    return (int)((sum.nSum >= 0 ? sum.nSum + nHalf : sum.nSum - nHalf) / sum.nTotal);
}

// The worth after his age, his unreached potential, his experience and his situation (a free
// agent in season, a holdout), still on the base-cap scale.
static int Get_Base_Salary(int nTeam, int nSlot, int nWorth) {
    int f = Apply_Age_Salary_Factor(nWorth, Get_Player_Age(nTeam, nSlot));
    int nOverall = (int)Get_Checked_Overall_Rating(nTeam, nSlot);
    int nPotential = (int)Get_Player_Potential(nTeam, nSlot);
    if (nOverall < nPotential)
        f = Mul_Div(f, nOverall * nOverall, nPotential * nPotential);

    int nFloor = 100 * Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    if (f < nFloor)
        f = f + Mul_Div(f + nFloor, 1, 2);

    if (nTeam == FREE_AGENT_TEAM && gCurrentWeek <= gPostseasonWeeks[LAST_POSTSEASON_WEEK_INDEX])
        f = Mul_Div(f, 5, gCurrentWeek + FREE_AGENT_WEEK_OFFSET);

    if (Is_Holding_Out(nTeam, nSlot)) {
        int m = 35 * Get_Team_Record_Char(nTeam, YEARLY_LOSSES) -
                100 * Get_Team_Record_Char(nTeam, YEARLY_WINS) + HOLDOUT_BASE;
        if (m > 1000)
            f = Mul_Div(f, m, 1000);
    }
    return f;
}

// Thousands a year. nWorth 0: his worth is computed.
int Get_Fair_Salary(int nTeam, int nSlot, int nWorth) {
    if (nWorth == 0)
        nWorth = Get_Player_Worth(nTeam, nSlot);
    int f = Get_Base_Salary(nTeam, nSlot, nWorth);
    int v = Mul_Div(Scale_To_Base_Cap(f) + 2 * Get_Comparable_Salary(nTeam, nSlot), 1, 3);

    // Humans pay more on harder levels, and more again for proven players.
    int nDifficulty = gDifficulty;
    int bHuman = Is_Human_League_Team(nTeam);
    if (bHuman || nTeam == FREE_AGENT_TEAM)
        v = Mul_Div(v, nDifficulty + 10, 10);
    if (bHuman) {
        int b = Get_Player_Production_Score(nTeam, nSlot) +
                3 * Get_Player_Byte_Stat(nTeam, nSlot, BYTE_RINGS);
        if (b > FAME_THRESHOLD) {
            int D = 1000 + Mul_Div((b - FAME_THRESHOLD) * (nDifficulty + 1), 1000, 185);
            v = Mul_Div(v, D, 1000);
        }
    }

    v = Mul_Div(v, Get_League_Average_Team_Stat_Scaled() + 2000, 3000);
    v = Mul_Div(v, Get_League_Wealth_Index() + 1000, 2000);

    // Above a tenth of the cap salaries grow at half speed, except quarterbacks'.
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) != POS_QB && nCap != 0 &&
        Mul_Div(nCap, 1, 10000) < v)
        v = Mul_Div(nCap, 1, 20000) + Mul_Div(v, 1, 2);

    v = Mul_Div(v, Get_Universe_Stat(UNIVERSE_SALARY_DEMANDS) + 100, 100);
    return Round_Salary_To_Minimum(nTeam, nSlot, v);
}

FAIR_SALARY Work_Out_Fair_Salary(int nTeam, int nSlot, int nWorth) {
    FAIR_SALARY fair;
    fair.uDraws = Count_Random_Draws();
    fair.uVersion = Get_League_Players_Version();
    fair.nFair = Get_Fair_Salary(nTeam, nSlot, nWorth);
    return fair;
}

int Get_Fair_Salary_Again(const FAIR_SALARY* pFair, int nTeam, int nSlot, int nWorth) {
    if (Count_Random_Draws() == pFair->uDraws && Get_League_Players_Version() == pFair->uVersion)
        return pFair->nFair;
    return Get_Fair_Salary(nTeam, nSlot, nWorth);
}

// The asked amount on the league's settings: raised by the salary demands, cut to the price step.
static int Settle_Salary_Demand(int d) {
    d = Mul_Div(d, Get_Universe_Stat(UNIVERSE_SALARY_DEMANDS) + 100, 100);
    d -= d % Get_Price_Step(Get_Universe_Stat(UNIVERSE_INFLATION));
    return Max_Int(0, d);
}

// How far half the fair salary lies above his minimum, younger players asking more.
int Get_Salary_Demand_Of_Fair(int nTeam, int nSlot, int nFair) {
    int nMinimum = Get_Player_Minimum_Salary(nTeam, nSlot);
    return Settle_Salary_Demand(Mul_Div(DEMAND_FACTOR * (Mul_Div(nFair, 1, 2) - nMinimum), 1,
                                        Get_Player_Age(nTeam, nSlot) - DEMAND_AGE_OFFSET));
}

// The signing bonus he asks, thousands: a prospect by his draft slot, anyone else by his fair
// salary.
int Get_Salary_Demand(int nTeam, int nSlot, int nWorth) {
    if (Is_Draft_Pool_Team(nTeam))
        return Settle_Salary_Demand(Get_Draft_Pool_Asking_Value(nTeam, nSlot));
    return Get_Salary_Demand_Of_Fair(nTeam, nSlot, Get_Fair_Salary(nTeam, nSlot, nWorth));
}

int Get_Salary_Demand_After_Fair(const FAIR_SALARY* pFair, int nTeam, int nSlot, int nWorth) {
    if (Is_Draft_Pool_Team(nTeam))
        return Get_Salary_Demand(nTeam, nSlot, nWorth);
    return Get_Salary_Demand_Of_Fair(nTeam, nSlot,
                                     Get_Fair_Salary_Again(pFair, nTeam, nSlot, nWorth));
}

// Per mille of the league's caps that the teams and the free agents are paid.
int Get_League_Payroll_Ratio(void) {
    int nPayroll = Get_Team_Financial_Stat(FREE_AGENT_TEAM, FIN_PAYROLL);
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (Is_Team_Active(nTeam))
            nPayroll += Get_Team_Financial_Stat(nTeam, FIN_PAYROLL);
    }
    return Mul_Div(1000, nPayroll,
                   Count_Active_Teams() * Mul_Div(Get_Universe_Stat(UNIVERSE_SALARY_CAP), 1, 1000));
}

// The contract he wants: its length and the demand for it.
void Set_Desired_Contract(int nTeam, int nSlot) {
    int nYears = Get_Desired_Contract_Years(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, nYears);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, nYears);
    Calculate_Contract_Demand(nTeam, nSlot, 0);
}
