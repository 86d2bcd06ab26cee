// League-wide averages of the season's play.
#include "core/core.h"
#include "database/teams.h"
#include "season/season.h"

#define DERIVED_COMPLETION_RATE 101
#define LEAGUE_AVERAGES 4

static int Ratio_Or_Zero(int nScale, int nAmount, int nCount) {
    return nCount != 0 ? Mul_Div(nScale, nAmount, nCount) : 0;
}

void Update_League_Averages(void) {
    // The values used before any game is played, on the same scales as the computed averages.
    static const int16_t DEFAULTS[LEAGUE_AVERAGES] = {420, 625, 1120, 2350};
    for (int n = 0; n < LEAGUE_AVERAGES; n++)
        gLeagueAverages[n] = DEFAULTS[n];
    // With no games played, the defaults stand.
    if (Count_League_Games_Played() == 0)
        return;
    auto Total = [](int nCategory, int nStat) {
        return Get_League_Totals_Stat(nCategory, TOTALS_CURRENT, nStat);
    };
    // Rushing yards per carry times 100: 1500 yards on 375 rushes gives 400.
    gLeagueAverages[0] =
        (int16_t)Ratio_Or_Zero(100, Total(TOTALS_CATEGORY_RUSHING, TOTALS_STAT_RUSHING_YARDS),
                               Total(TOTALS_CATEGORY_RUSHING, TOTALS_STAT_RUSHES));
    gLeagueAverages[1] = (int16_t)Total(TOTALS_CATEGORY_PASSING, DERIVED_COMPLETION_RATE);
    gLeagueAverages[2] =
        (int16_t)Ratio_Or_Zero(100, Total(TOTALS_CATEGORY_PASSING, TOTALS_STAT_PASSING_YARDS),
                               Total(TOTALS_CATEGORY_PASSING, TOTALS_STAT_COMPLETIONS));
    // Scaled by 1000 over the summed yards in the denominator: 3000 passing yards against a sum of
    // 2000 gives 1500.
    gLeagueAverages[3] =
        (int16_t)Ratio_Or_Zero(1000, Total(TOTALS_CATEGORY_PASSING, TOTALS_STAT_PASSING_YARDS),
                               Total(TOTALS_CATEGORY_RUSHING, TOTALS_STAT_RUSHING_YARDS) +
                                   Total(TOTALS_CATEGORY_PASSING, TOTALS_STAT_RUSHING_YARDS));
}
