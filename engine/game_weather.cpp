// A game's weather: precipitation and temperature from the home city's place and the month, the
// wind, and whether the roof is closed.
#include <stdlib.h>

#include "database/finances.h"
#include "database/games.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

#define OFF_SEASON_DAY 104
#define SEASON_START_DAY 249
#define ROOF_DOME 1
#define ROOF_RETRACTABLE 2
#define INDOOR_WIND (-1)

static const int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month 0..11 of the game's day of the year.
static int Get_Game_Month(void) {
    // Turns the week into a zero-based day of the year, then subtracts month lengths. For example,
    // week 3 gives 3*7+249 = 270; taking away January through August (243 days) leaves 27, which
    // is less than September's 30, so the month is 8.
    int nDay = gCurrentWeek == OFF_SEASON_WEEK ? OFF_SEASON_DAY
                                               : (gCurrentWeek * 7 + SEASON_START_DAY) % 365;
    int nMonth = 0;
    while (nMonth < 11 && nDay >= MONTH_DAYS[nMonth]) {
        nDay -= MONTH_DAYS[nMonth];
        nMonth++;
    }
    return nMonth;
}

// West of the 100th meridian the summer is drier. Never below 0.
int Roll_Precipitation(int nHome, int nMonth) {
    int r = Random_Below(145);
    int nLongitude = Get_Team_City_Stat(nHome, CITY_LONGITUDE);
    if (nLongitude <= 100000)
        return r;
    // The factor shrinks the farther west the city and the nearer the month to 6. At longitude
    // 118000 in month 6 it is 250-7*18 = 124, about halving r; far enough west it goes negative,
    // hence the floor at 0.
    int b = 250 - (7 - abs(nMonth - 6)) * (nLongitude / 1000 - 100);
    return Max_Int(Mul_Div(r, b, 250), 0);
}

int Roll_Temperature(int nHome, int nMonth, int nFlag, int nPrecipitation) {
    (void)nFlag;
    int nLatitude = Clamp(Get_Team_City_Stat(nHome, CITY_LATITUDE), 23000, 46000);
    int nLongitude = Clamp(Get_Team_City_Stat(nHome, CITY_LONGITUDE), 75000, 122000);
    int nElevation = Get_Team_City_Stat(nHome, CITY_ALTITUDE);
    int nWest = nLongitude > 100000 ? (nLongitude - 100000) / -2 : 0;
    // Starts at 92 in month 6 and falls with latitude and distance from month 6; west of 100
    // degrees the latitude counts for less. At latitude 40000, longitude 90000, month 0:
    // 92-23500*60/25500 = 37.
    int m = 92 - (nLatitude + nWest - 16500) * abs(nMonth - 6) * 10 / 25500;
    if (nLongitude >= 116501)
        m = (m + 70) / 2;
    int t = m + Random_Below(10);
    t -= Random_Below(10);
    t -= nElevation / 300;
    // Only heavy precipitation cools: at 140, t is scaled by 480/540.
    if (nPrecipitation > 100)
        t = Mul_Div(t, 480, nPrecipitation + 400);
    return t;
}

static int Is_Roof_Closed(int nHome, int nTemperature, int nPrecipitation) {
    int nRoof = Get_Team_Stadium_Stat(nHome, STADIUM_STRUCTURE);
    if (nRoof == ROOF_DOME)
        return 1;
    // Closes any roof for this postseason week in even-numbered seasons.
    if (gCurrentWeek + 1 == gPostseasonWeeks[4] && Get_Season_Year() % 2 == 0)
        return 1;
    return nRoof == ROOF_RETRACTABLE &&
           (nPrecipitation > 90 || nTemperature < 55 || nTemperature + nPrecipitation / 10 > 88);
}

void Set_Game_Weather(GAME* pGame) {
    if (pGame == NULL)
        return;
    int nHome = pGame->anTeams[HOME_SIDE];
    int nMonth = Get_Game_Month();
    int nPrecipitation = Roll_Precipitation(nHome, nMonth);
    int nTemperature = Roll_Temperature(nHome, nMonth, 0, nPrecipitation);
    // These postseason weeks replace the rolled temperature, but the rolls still draw, so the
    // random sequence is the same.
    if (gCurrentWeek + 1 == gPostseasonWeeks[4])
        nTemperature = 62 + Random_Below(20);
    else if (gCurrentWeek + 1 == gPostseasonWeeks[5])
        nTemperature = 72 + Random_Below(15);
    if (Is_Roof_Closed(nHome, nTemperature, nPrecipitation)) {
        pGame->anInfo[GAME_INFO_WIND_SPEED] = INDOOR_WIND;
        pGame->anInfo[GAME_INFO_WIND_ANGLE] = INDOOR_WIND;
        // A closed roof pulls the temperature to about 70: 40 becomes 70, 90 becomes 74.
        nTemperature = (nTemperature + 730) / 11;
    } else {
        int nWind = Random_Below(12);
        nWind += Random_Below(12);
        // Two draws of 0..11 minus 7 give 0..15, with calm for any sum up to 7.
        pGame->anInfo[GAME_INFO_WIND_SPEED] = (int16_t)Max_Int(nWind - 7, 0);
        pGame->anInfo[GAME_INFO_WIND_ANGLE] = (int16_t)Random_Below(360);
    }
    pGame->anInfo[GAME_INFO_TEMPERATURE] = (int16_t)nTemperature;
    pGame->anInfo[GAME_INFO_PRECIPITATION] = (int16_t)nPrecipitation;
}
