// The universe tool counts the regular-season games it plays through the engine's report sink,
// beside the report writers (whose season reports it removes again): per team and game, the
// figures a box score shows, kept by season and reported beside the bands of the real league of
// 2020-2024. The real league counts a touchdown from scrimmage as a first down and the box score
// does not, so the band stands beside the sum of the two.
#include "apps/universe_tool/season_figures.h"

#include <map>

#include "core/core.h"
#include "database/games.h"
#include "database/league.h"
#include "engine/engine.h"
#include "reports/reports.h"
#include "season/season.h"
#include "apps/universe_tool/league_report.h"

namespace {

#define PLAYS_FROM_SCRIMMAGE 0  // game team stat of a side

enum FIGURE {
    FIGURE_POINTS,
    FIGURE_PLAYS,
    FIGURE_FIRST_DOWNS,
    FIGURE_FIRST_DOWNS_AND_TOUCHDOWNS,
    FIGURE_RUSHES,
    FIGURE_RUSHING_YARDS,
    FIGURE_PASSES,
    FIGURE_COMPLETIONS,
    FIGURE_PASSING_YARDS,
    FIGURE_TURNOVERS,
    FIGURE_SACKS,
    FIGURE_PENALTIES,
    FIGURE_COUNT
};

struct SEASON_SUMS {
    double afSums[FIGURE_COUNT] = {};
    int nGames = 0;
    int nHomeWins = 0;
};

// What a figure is called and the real league's band per team and game: low..high, one value
// for "about", none when 0.
struct FIGURE_BAND {
    const char* szName;
    double fLow, fHigh;
};

const FIGURE_BAND kBands[FIGURE_COUNT] = {
    {"points", 0, 0},
    {"plays from scrimmage", 62, 64},
    {"first downs", 0, 0},
    {"first downs with TDs", 19, 20},
    {"rushes", 26, 28},
    {"rushing yards", 112, 122},
    {"pass attempts", 34, 34},
    {"completions", 0, 0},
    {"passing yards", 218, 218},
    {"turnovers", 0, 0},
    {"sacks", 0, 0},
    {"penalties", 6, 6},
};

#define HOME_WIN_LOW 53
#define HOME_WIN_HIGH 56

std::map<int, SEASON_SUMS> s_seasons;

// The side's touchdowns on runs and passes, from the play log (a game of more plays than the log
// holds misses those past its end).
int Count_Scrimmage_Touchdowns(const GAME* pGame, int nSide) {
    int nTouchdowns = 0;
    for (int i = 0; i < pGame->nPlayCount && i < PLAY_LOG_SIZE; i++) {
        const PLAY* pPlay = &pGame->aPlayLog[i];
        int nResult = Get_Play_Result(pPlay);
        int nBallSide = (pPlay->nResult & PLAY_WORD_HOME_BALL) ? HOME_SIDE : VISITOR_SIDE;
        if (nBallSide == nSide &&
            (nResult == RESULT_TOUCHDOWN_RUN || nResult == RESULT_TOUCHDOWN_PASS))
            nTouchdowns++;
    }
    return nTouchdowns;
}

void Add_Side(SEASON_SUMS& sums, const GAME* pGame, int nSide) {
    const int16_t* pTotals = pGame->aanTeamTotals[nSide];
    const int nFigures[FIGURE_COUNT] = {
        pGame->anScores[nSide],
        pGame->aabTeamStats[nSide][PLAYS_FROM_SCRIMMAGE],
        pTotals[GAME_TOTAL_FIRST_DOWNS],
        pTotals[GAME_TOTAL_FIRST_DOWNS] + Count_Scrimmage_Touchdowns(pGame, nSide),
        pTotals[GAME_TOTAL_RUSHES],
        pTotals[GAME_TOTAL_RUSHING_YARDS],
        pTotals[GAME_TOTAL_PASS_ATTEMPTS],
        pTotals[GAME_TOTAL_COMPLETIONS],
        pTotals[GAME_TOTAL_PASSING_YARDS],
        pTotals[GAME_TOTAL_TURNOVERS],
        pGame->aanTeamTotals[1 - nSide][GAME_TOTAL_SACKS],  // kept in the sacking side's row
        pTotals[GAME_TOTAL_PENALTIES],
    };
    for (int n = 0; n < FIGURE_COUNT; n++)
        sums.afSums[n] += nFigures[n];
}

// Each game as it closes (the game being played is still the live one then).
void Count_Game(void) {
    GAME* pGame = Get_Live_Game();
    if (pGame == NULL || gCurrentWeek >= Get_First_Playoff_Week())
        return;
    SEASON_SUMS& sums = s_seasons[Get_Season_Year()];
    Add_Side(sums, pGame, VISITOR_SIDE);
    Add_Side(sums, pGame, HOME_SIDE);
    sums.nGames++;
    sums.nHomeWins += pGame->anScores[HOME_SIDE] > pGame->anScores[VISITOR_SIDE];
}

// The report writers' own close of each game, after the game is counted.
REPORT_SINK s_writers;

void Count_And_Close_Game(void) {
    Count_Game();
    if (s_writers.pfnGameClosed != NULL)
        s_writers.pfnGameClosed();
}

}  // namespace

void Install_Season_Figures_Counter(void) {
    s_writers = *Get_Report_Writers();
    REPORT_SINK counter = s_writers;
    counter.pfnGameClosed = Count_And_Close_Game;
    Install_Report_Sink(&counter);
}

void Report_Season_Figures(std::string& stReport, int nYear) {
    auto found = s_seasons.find(nYear);
    if (found == s_seasons.end() || found->second.nGames == 0) {
        Add_Report_Text(stReport, "The regular season of %d: no game was played\n", nYear);
        return;
    }
    const SEASON_SUMS& sums = found->second;
    double fTeamGames = 2.0 * sums.nGames;
    Add_Report_Text(stReport,
                    "The regular season of %d, %d games, per team and game (real 2020-2024):\n",
                    nYear, sums.nGames);
    for (int n = 0; n < FIGURE_COUNT; n++) {
        Add_Report_Text(stReport, "  %-22s %6.1f", kBands[n].szName, sums.afSums[n] / fTeamGames);
        if (kBands[n].fLow == kBands[n].fHigh && kBands[n].fHigh > 0)
            Add_Report_Text(stReport, " (about %g)", kBands[n].fHigh);
        else if (kBands[n].fHigh > 0)
            Add_Report_Text(stReport, " (%g-%g)", kBands[n].fLow, kBands[n].fHigh);
        stReport += '\n';
    }
    double fPasses = sums.afSums[FIGURE_PASSES];
    Add_Report_Text(stReport, "  %-22s %6.1f%%\n", "completion rate",
                    fPasses > 0 ? 100 * sums.afSums[FIGURE_COMPLETIONS] / fPasses : 0.0);
    Add_Report_Text(stReport, "  %-22s %6.1f%% (%d-%d%%)\n", "home wins",
                    100.0 * sums.nHomeWins / sums.nGames, HOME_WIN_LOW, HOME_WIN_HIGH);
    // One season's share moves by about three points from chance alone.
    int nGames = 0, nHomeWins = 0;
    for (const auto& season : s_seasons) {
        nGames += season.second.nGames;
        nHomeWins += season.second.nHomeWins;
    }
    Add_Report_Text(stReport, "  %-22s %6.1f%% over the %d seasons played to %d\n", "home wins",
                    100.0 * nHomeWins / Max_Int(1, nGames), (int)s_seasons.size(), nYear);
}
