// Combine results of a build: a player's 40-yard dash becomes his forty time and his Speed.
#include <stdio.h>

#include "core/core.h"
#include "database/league.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "tools/tools.h"

#define COMBINE_FIELD_COUNT 8
#define COMBINE_DASH_COLUMN 7
#define SLOWEST_TIMED_DASH 4.0
#define COMBINE_STEP_EVERY 1000
#define COMBINE_STEPS 3

// Speed starts at 381 and falls 66.6 per second of dash and 2 per year past 25; a result under 40
// is halved toward 40, and one still under 20 is pulled toward 20 again. For 5.5 s at age 30: 381
// - 366.3 - 10 = 4.7, then (4.7 + 40) / 2 = 22.35, kept since it is not under 20.
float Get_Combine_Speed(double fDash, int nAge) {
    double s = 381 - fDash * 66.6;
    if (nAge > 25)
        s -= (nAge - 25) * 2;
    if (s < 40)
        s = (s + 40) * 0.5;
    return (float)(s < 20 ? (s + 60) * 0.25 : s);
}

#define SLOWEST_DASH 60.0

static const IMPORT_NUMBER kCombineNumbers[] = {
    {1, IMPORT_PLAYER_ID_RANGE}, {COMBINE_DASH_COLUMN, {IMPORT_DECIMAL, 0, SLOWEST_DASH}}};

int Import_Combine_Line(char* szLine) {
    char aszFields[COMBINE_FIELD_COUNT][IMPORT_FIELD_SIZE];
    Split_Import_Fields(szLine, aszFields, COMBINE_FIELD_COUNT);
    if (!Are_Import_Numbers_In_Range(aszFields, kCombineNumbers,
                                     IMPORT_COUNT_OF(kCombineNumbers)))
        return 0;
    Keep_Safe_File_Characters(aszFields[0]);
    int nTeam, nSlot;
    // The numeric id of column 1 is tried first, then the text id of column 0; a line matching
    // neither, the header included, changes nothing.
    if (!Get_Player_By_ID(&nTeam, &nSlot, Read_Import_Int(aszFields[1])) &&
        !Get_Player_By_Ostrel_ID(&nTeam, &nSlot, aszFields[0]))
        return 0;
    double fDash = Read_Import_Decimal(aszFields[COMBINE_DASH_COLUMN]);
    // A dash of 4.0 s or less, a field read as 0 included, leaves the player as he was.
    if (fDash <= SLOWEST_TIMED_DASH)
        return 0;
    int nAge =
        Get_Season_Year() - Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_BIRTH_DATE) / 10000;
    Set_Player_Rating(nTeam, nSlot, Get_Combine_Speed(fDash, nAge), RATING_SPEED);
    // Kept in hundredths; the 1e-6 stops a time whose double sits just under its hundredth, such
    // as 4.53, from becoming 452.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_FORTY_TIME, (int)(fDash * 100 + 1e-6));
    return 1;
}

static void Read_Combine_File_Line(char* szLine, int nLine, void* pContext) {
    Import_Combine_Line(szLine);  // the header matches no player
    Step_Import_Progress((IMPORT_PROGRESS*)pContext, nLine);
}

void Import_Combine_Results(void) {
    IMPORT_PROGRESS progress = {COMBINE_STEP_EVERY, COMBINE_STEPS, 0, NULL};
    Read_Import_File(COMBINE_FILE_PATH, FILE_MISSING_TEXT, Read_Combine_File_Line, &progress);
}
