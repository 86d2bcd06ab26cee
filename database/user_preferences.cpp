// User preferences: 240 ints then 120 shorts inside the saved state block.
#include "core/core.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"

int Get_User_Preference(int nPreference) {
    if (nPreference >= 0 && nPreference < PREFERENCE_INT_COUNT)
        return gSavedState.anPreferenceInts[nPreference];
    if (nPreference >= PREFERENCE_INT_COUNT && nPreference < PREFERENCE_COUNT)
        return gSavedState.anPreferenceShorts[nPreference - PREFERENCE_INT_COUNT];
    Report_Error("nPreference out of bounds in Get_User_Preference([%d])", nPreference);
    return 0;
}

void Set_User_Preference(int nPreference, int nValue) {
    if (nPreference >= 0 && nPreference < PREFERENCE_INT_COUNT)
        gSavedState.anPreferenceInts[nPreference] = nValue;
    else if (nPreference >= PREFERENCE_INT_COUNT && nPreference < PREFERENCE_COUNT)
        gSavedState.anPreferenceShorts[nPreference - PREFERENCE_INT_COUNT] = (int16_t)nValue;
}

// The preferences of what the screens show, first and last of each run.
static const int kViewPreferences[][2] = {
    {PREF_STAT_PANEL_PAGE, PREF_STAT_PANEL_PAGE},
    {PREF_WAITING_FOR_CLICK, PREF_WAITING_FOR_CLICK},
    {PREF_FAME_TABLE, PREF_FAME_TABLE},
    {PREF_CURRENT_PAGE, PREF_USER_TEAM},  // page, period, dialog team, scouted player, partner
    {PREF_SELECTED_GAME, PREF_SELECTED_GAME},
    {38, PREF_DRAFT_YEAR},                // the Draft page's round and year
    {PREF_SEASONS_TO_SIMULATE, PREF_CHOSEN_COLUMN},
    {PREF_OFFENSIVE_SELECTOR_PAGE, PREF_PICKED_DEFENSIVE_PLAY},
    {62, 71},                             // the Find Players dialog's criteria
    {PREF_PRINT_PERIOD, PREF_PRINT_FORMAT},
    {PREF_LIST_POSITION, PREF_LIST_POSITION},
    {PREF_HOVERED_BAR_BUTTON, PREF_HOVERED_BAR_BUTTON},
    {99, 99},                             // the trading block's request
    {PREF_STANDINGS_COLUMNS, PREF_CALENDAR_COLUMNS + 4},
    {PREF_PLAYBOOK_SIDE, PREF_PLAYBOOK_PLAY},
    {PREF_OFF_SEASON_STEPS, PREF_OFF_SEASON_STEPS + 3},
};

int Is_View_Preference(int nPreference) {
    for (const auto& range : kViewPreferences)
        if (nPreference >= range[0] && nPreference <= range[1])
            return 1;
    return 0;
}

void Set_View_Preference(int nPreference, int nValue) {
    if (!Is_View_Preference(nPreference)) {
        Report_Error("preference %d is not a view setting in Set_View_Preference", nPreference);
        return;
    }
    Set_User_Preference(nPreference, nValue);
}
