// The main window's caption and the two lines of the season-phase box, both from the phase the
// league is in.
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "shell/shell.h"
#include "tools/tools.h"

#define TITLE_PRODUCT "Football Vanto"
#define TITLE_VERSION "22"
// Passed to Get_Postseason_Week: weeks up to that week's value count as the season, and any later
// week as the after-season.
#define FINAL_POSTSEASON_ENTRY 3  // the week of the final

enum TITLE_PHASE {
    TITLE_PHASE_SIMULATOR,
    TITLE_PHASE_FANTASY_DRAFT,
    TITLE_PHASE_COLLEGE_DRAFT,
    TITLE_PHASE_OFF_SEASON_WEEK,  // week 100, between the seasons' years
    TITLE_PHASE_SEASON,
    TITLE_PHASE_AFTER_SEASON,  // past the final, the next off-season to come
};

// The labels of the season-phase box leave the simulator out.
static int Get_Title_Phase(int bWithSimulator) {
    // Only the call's result is used here; the two counts are filled but discarded.
    int nSeason, nTarget;
    // Tested first, so a running season simulation outranks both drafts and every week phase.
    if (bWithSimulator && Get_Season_Simulator_Progress(&nSeason, &nTarget))
        return TITLE_PHASE_SIMULATOR;
    if (Get_Universe_Stat(UNIVERSE_FANTASY_DRAFT) != FANTASY_DRAFT_OFF)
        return TITLE_PHASE_FANTASY_DRAFT;
    if (Is_College_Draft_On())
        return TITLE_PHASE_COLLEGE_DRAFT;
    // Tested before the week comparison below, so this week always gets its own phase whatever
    // that comparison would give.
    if (gCurrentWeek == OFF_SEASON_WEEK)
        return TITLE_PHASE_OFF_SEASON_WEEK;
    if (gCurrentWeek <= Get_Postseason_Week(FINAL_POSTSEASON_ENTRY))
        return TITLE_PHASE_SEASON;
    return TITLE_PHASE_AFTER_SEASON;
}

void Build_Main_Window_Title(char* szOut, int nSize) {
    int nYear = Get_Season_Year();
    char szWeek[64];
    int nSeason = 0, nTarget = 0;
    // Passing 1 lets the simulator phase show in the caption.
    switch (Get_Title_Phase(1)) {
    case TITLE_PHASE_SIMULATOR:
        // Read again because Get_Title_Phase keeps the counts to itself.
        Get_Season_Simulator_Progress(&nSeason, &nTarget);
        Format_String(szOut, nSize, "%s %s (Simulating Seasons: %d/%d)", TITLE_PRODUCT,
                      TITLE_VERSION, nSeason, nTarget);
        break;
    case TITLE_PHASE_FANTASY_DRAFT:
        // Round and place are zero-based; adding 1 shows them counting from 1.
        Format_String(szOut, nSize, "%s %s (Fantasy Draft: Round %d, Pick %d)", TITLE_PRODUCT,
                      TITLE_VERSION, Get_Fantasy_Draft_Round() + 1, Get_Fantasy_Draft_Place() + 1);
        break;
    case TITLE_PHASE_COLLEGE_DRAFT:
        Format_String(szOut, nSize, "%s %s (%d Draft)", TITLE_PRODUCT, TITLE_VERSION, nYear);
        break;
    case TITLE_PHASE_OFF_SEASON_WEEK:
        // The off-season week spans the previous year and this one: with year 2024 it shows
        // "2023-2024 Offseason".
        Format_String(szOut, nSize, "%s %s (%d-%d Offseason)", TITLE_PRODUCT, TITLE_VERSION,
                      nYear - 1, nYear);
        break;
    case TITLE_PHASE_SEASON:
        Get_Week_Name(gCurrentWeek, szWeek, sizeof(szWeek));
        // The comma follows the year only before the first postseason week.
        Format_String(szOut, nSize, "%s %s (%d%s %s)", TITLE_PRODUCT, TITLE_VERSION, nYear,
                      gCurrentWeek < Get_Postseason_Week(0) ? "," : "", szWeek);
        break;
    // Reached by the after-season phase: the off-season after this year, so 2024 shows "2024-2025
    // Offseason".
    default:
        Format_String(szOut, nSize, "%s %s (%d-%d Offseason)", TITLE_PRODUCT, TITLE_VERSION, nYear,
                      nYear + 1);
        break;
    }
}

// Each buffer must hold SEASON_PHASE_LABEL_SIZE bytes.
void Get_Season_Phase_Labels(char* szFirst, char* szSecond) {
    int nYear = Get_Season_Year();
    // Passing 0 means a running simulation never changes these labels.
    switch (Get_Title_Phase(0)) {
    case TITLE_PHASE_FANTASY_DRAFT:
        Format_String(szFirst, SEASON_PHASE_LABEL_SIZE, "Round %d", Get_Fantasy_Draft_Round() + 1);
        Format_String(szSecond, SEASON_PHASE_LABEL_SIZE, "Pick %d", Get_Fantasy_Draft_Place() + 1);
        break;
    case TITLE_PHASE_COLLEGE_DRAFT:
        Format_String(szFirst, SEASON_PHASE_LABEL_SIZE, "%d", nYear);
        safe_strncpy(szSecond, "Amateur Draft", SEASON_PHASE_LABEL_SIZE);
        break;
    case TITLE_PHASE_SEASON:
        Format_String(szFirst, SEASON_PHASE_LABEL_SIZE, "%d", nYear);
        Get_Week_Short_Name(gCurrentWeek, szSecond, SEASON_PHASE_LABEL_SIZE);
        break;
    default: {
        // Both off-season phases land here. Starting a year earlier at the off-season week makes
        // the span match the caption: 2024 there gives "2023-2024", while after the final it gives
        // "2024-2025".
        int nFirstYear = gCurrentWeek == OFF_SEASON_WEEK ? nYear - 1 : nYear;
        Format_String(szFirst, SEASON_PHASE_LABEL_SIZE, "%d-%d", nFirstYear, nFirstYear + 1);
        safe_strncpy(szSecond, "Offseason", SEASON_PHASE_LABEL_SIZE);
        break;
    }
    }
}
