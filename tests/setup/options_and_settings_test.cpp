// The Options dialog and the small setting dialogs driven headless through their controls.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "core/host_services.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "shell/shell.h"

namespace {

#define OPT_TEXT_SPEED 1434
#define OPT_OFFENSIVE_PLAYS 1435
#define OPT_DEFENSIVE_PLAYS 1436
#define OPT_DIFFICULTY 1008
#define OPT_FINANCES 1010
#define OPT_REVERSION 1011
#define OPT_SKIN 1009
#define OPT_FINANCIAL_TEXT 1463
#define OPT_REPLAY_TEXT 1464
#define OPT_REPLAY_MODE 1322
#define SET_NOTES 1331
#define SET_PLAY_THROUGH 1078
#define SET_ARROWS 1138
#define SET_INJURY_CHECK 1022
#define SET_INJURY_WEEKS 1021

class OptionsAndSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
    }
};

// Every check box stores its preference, and each combo its value, only when Done is pressed.
TEST_F(OptionsAndSettingsTest, OptionsStoreEveryPreference) {
    const struct {
        int nId, nPreference;
    } kBoxes[] = {{1023, PREF_COMMISSIONER_MODE}, {1024, PREF_PERFECT_SCOUTING},
                  {1031, PREF_SOUND_EFFECTS},     {1032, PREF_DARK_TEXT},
                  {1028, PREF_AUTO_SAVE},         {1036, PREF_AUTO_FILL_ROSTERS},
                  {1030, PREF_SHOW_NEWS_TICKER},  {1033, PREF_STANDINGS_OUTPUT},
                  {1034, PREF_AWARDS_OUTPUT},     {1035, PREF_FINANCES_OUTPUT}};
    for (const auto& box : kBoxes)
        Set_User_Preference(box.nPreference, 0);
    // "Computer Offers Trades" is hidden: its state is loaded and stored as it stands.
    Set_User_Preference(PREF_RETIRED_SETTING, 1);
    gTextDisplaySpeed = 700;
    int nSpeedShown = -1;
    Test_Script_Dialog(IDD_OPTIONS, [&](HWND hDlg) {
        nSpeedShown = Test_Control_Selection(hDlg, OPT_TEXT_SPEED);
        for (const auto& box : kBoxes)
            Test_Click_Control(hDlg, box.nId);
        Test_Choose_Row(hDlg, OPT_TEXT_SPEED, 5);       // "Instant"
        Test_Choose_Row(hDlg, OPT_OFFENSIVE_PLAYS, 1);  // "Automatic"
        Test_Choose_Row(hDlg, OPT_DIFFICULTY, 2);       // "Head Coach"
        Test_Choose_Row(hDlg, OPT_FINANCES, 1);         // "Owner Mode"
        Test_Choose_Row(hDlg, OPT_REVERSION, 0);        // -100 %
        EXPECT_EQ(gTextDisplaySpeed, 700);              // nothing stored before Done
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Open_Dialog(NULL, IDD_OPTIONS), 1);
    EXPECT_EQ(nSpeedShown, 0);  // above 500 shows "Very Slow"
    for (const auto& box : kBoxes)
        EXPECT_EQ(Get_User_Preference(box.nPreference), 1) << box.nId;
    EXPECT_EQ(Get_User_Preference(PREF_RETIRED_SETTING), 1);
    EXPECT_EQ(gTextDisplaySpeed, 0);
    EXPECT_EQ(Get_User_Preference(PREF_AUTOMATIC_OFFENSIVE_PLAYS), 1);
    EXPECT_EQ(Get_User_Preference(PREF_FAME_TABLE), 2);
    EXPECT_EQ(Get_User_Preference(PREF_DIFFICULTY), 2);
    EXPECT_EQ(gOwnerMode, 1);
    EXPECT_EQ(gAgingModifier, -100);

    std::string stReversions;  // the first, middle and last items
    gAgingModifier = 30;
    Set_User_Preference(PREF_AUTOMATIC_OFFENSIVE_PLAYS, 5);  // beyond the items: the last shown
    int nReversionShown = -1, nPlaysShown = -1, nFinancesShown = -1;
    Test_Script_Dialog(IDD_OPTIONS, [&](HWND hDlg) {
        nReversionShown = Test_Control_Selection(hDlg, OPT_REVERSION);
        nPlaysShown = Test_Control_Selection(hDlg, OPT_OFFENSIVE_PLAYS);
        nFinancesShown = Test_Control_Selection(hDlg, OPT_FINANCES);
        for (int nItem : {0, 10, 20}) {
            char szItem[32] = "";
            SendDlgItemMessageA(hDlg, OPT_REVERSION, CB_GETLBTEXT, nItem, (LPARAM)szItem);
            stReversions += std::string(szItem) + "|";
        }
        Test_Choose_Row(hDlg, OPT_TEXT_SPEED, 0);
        Test_Choose_Row(hDlg, OPT_REVERSION, 10);  // +0 %
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_OPTIONS);
    EXPECT_EQ(stReversions, "-100%|+0%|+100%|");
    EXPECT_EQ(nReversionShown, 13);  // +30 %
    EXPECT_EQ(nPlaysShown, 1);
    EXPECT_EQ(nFinancesShown, 1);  // "Owner Mode", as stored above
    EXPECT_EQ(gTextDisplaySpeed, 500);
    EXPECT_EQ(gAgingModifier, 0);
}

// Each combo box offers its choices, and only those.
TEST_F(OptionsAndSettingsTest, OptionsCombosOfferTheirChoices) {
    const std::vector<std::string> kPlayCalling = {"Manual", "Automatic"};
    const struct {
        int nId;
        std::vector<std::string> astItems;
    } kCombos[] = {
        {OPT_TEXT_SPEED, {"Very Slow", "Slow", "Normal", "Fast", "Very Fast", "Instant"}},
        {OPT_OFFENSIVE_PLAYS, kPlayCalling},
        {OPT_DEFENSIVE_PLAYS, kPlayCalling},
        {OPT_FINANCES, {"General Manager Mode", "Owner Mode"}},
    };
    Test_Script_Dialog(IDD_OPTIONS, [&](HWND hDlg) {
        for (const auto& combo : kCombos)
            EXPECT_EQ(Combo_Items(hDlg, combo.nId), combo.astItems) << combo.nId;
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_OPTIONS);
}

// Done with "Show News Ticker" makes the news bar when there is none, keeps the one shown, and
// with the box off takes it down.
TEST_F(OptionsAndSettingsTest, DoneMakesKeepsOrRemovesTheNewsBar) {
    Init_Bitmap_Cache();
    ASSERT_NE(Register_Main_Window_Class(Get_App_Instance()), 0u);
    ASSERT_NE(Create_Main_Window(Get_App_Instance(), SW_SHOW), nullptr);
    Create_Dialog_Brushes();
    if (gNewsBar)
        Destroy_News_Bar();
    auto Done_With_Ticker = [](int bTicker) {
        Set_User_Preference(PREF_SHOW_NEWS_TICKER, bTicker);
        Test_Script_Dialog(IDD_OPTIONS, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
        Open_Dialog(gMainWindow, IDD_OPTIONS);
        return gNewsBar;
    };
    HWND hMade = Done_With_Ticker(1);
    EXPECT_NE(hMade, nullptr);
    EXPECT_EQ(Done_With_Ticker(1), hMade);
    EXPECT_TRUE(IsWindow(hMade));
    EXPECT_EQ(Done_With_Ticker(0), nullptr);
    Free_Application_Resources();
}

// The difficulty list holds the four levels and no more.
TEST_F(OptionsAndSettingsTest, DifficultyListHoldsTheFourLevels) {
    std::string stLevels;
    Test_Script_Dialog(IDD_OPTIONS, [&stLevels](HWND hDlg) {
        int nItems = (int)SendDlgItemMessageA(hDlg, OPT_DIFFICULTY, CB_GETCOUNT, 0, 0);
        for (int nItem = 0; nItem < nItems; nItem++) {
            char szItem[32] = "";
            SendDlgItemMessageA(hDlg, OPT_DIFFICULTY, CB_GETLBTEXT, nItem, (LPARAM)szItem);
            stLevels += std::string(szItem) + "|";
        }
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_OPTIONS);
    EXPECT_EQ(stLevels, "Fan|Coach|Head Coach|Vanto|");
}

// A reversion off the steps (from an older or damaged file) shows the step at or below it; one
// beyond the list shows its end.
TEST_F(OptionsAndSettingsTest, ReversionOffTheStepsShowsTheStepBelow) {
    const struct {
        int16_t nStored;
        int nShown;
    } kCases[] = {{29, 12}, {-1, 9}, {-100, 0}, {250, 20}, {-150, 0}};
    for (const auto& c : kCases) {
        gAgingModifier = c.nStored;
        int nShown = -1;
        Test_Script_Dialog(IDD_OPTIONS, [&nShown](HWND hDlg) {
            nShown = Test_Control_Selection(hDlg, OPT_REVERSION);
            Test_Click_Control(hDlg, IDOK);
        });
        Open_Dialog(NULL, IDD_OPTIONS);
        EXPECT_EQ(nShown, c.nShown) << c.nStored;
    }
}

// Each check box shows and keeps its own preference, Done changing none: alternate ones on, then
// each box on in the passes of the bits of its number, so no two boxes share all their states.
TEST_F(OptionsAndSettingsTest, EachBoxKeepsItsOwnPreference) {
    const int kPreferences[] = {PREF_COMMISSIONER_MODE, PREF_PERFECT_SCOUTING,
                                PREF_SOUND_EFFECTS,     PREF_DARK_TEXT,
                                PREF_AUTO_SAVE,         PREF_AUTO_FILL_ROSTERS,
                                PREF_SHOW_NEWS_TICKER,  PREF_STANDINGS_OUTPUT,
                                PREF_AWARDS_OUTPUT,     PREF_FINANCES_OUTPUT};
    for (int nPass = 0; nPass < 5; nPass++) {
        auto State = [nPass](int n) { return nPass == 0 ? n % 2 : ((n + 1) >> (nPass - 1)) % 2; };
        for (int n = 0; n < 10; n++)
            Set_User_Preference(kPreferences[n], State(n));
        Test_Script_Dialog(IDD_OPTIONS, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
        Open_Dialog(NULL, IDD_OPTIONS);
        for (int n = 0; n < 10; n++)
            EXPECT_EQ(Get_User_Preference(kPreferences[n]), State(n)) << n << " in pass " << nPass;
    }
}

// After 2020 Replay Mode is off and greyed, its text names the historical range; before, it is
// stored as checked.
TEST_F(OptionsAndSettingsTest, ReplayModeOnlyForHistoricalSeasons) {
    for (int nYear : {2021, 1990}) {
        SCOPED_TRACE(nYear);
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
        gSeasonNumber = 0;
        gReplayMode = 1;
        bool bEnabled = false;
        std::string stText;
        Test_Script_Dialog(IDD_OPTIONS, [&](HWND hDlg) {
            bEnabled = IsWindowEnabled(GetDlgItem(hDlg, OPT_REPLAY_MODE));
            stText = Test_Control_Text(hDlg, OPT_REPLAY_TEXT);
            Test_Click_Control(hDlg, IDOK);
        });
        Open_Dialog(NULL, IDD_OPTIONS);
        EXPECT_EQ(bEnabled, nYear <= 2020);
        EXPECT_EQ(gReplayMode, nYear <= 2020 ? 1 : 0);
        EXPECT_EQ(stText.find("(1951 - 2020)") != std::string::npos, nYear > 2020) << stText;
    }
}

// A skin chosen applies at once, the main window's page drawn anew in it; a skin that names no
// folder leaves the list without a choice.
TEST_F(OptionsAndSettingsTest, SkinChangeAppliesAtOnce) {
    EXPECT_EQ(system("rm -rf Skins && mkdir -p Skins/earth Skins/fire Skins/ice"), 0);
    safe_strncpy(gSkinName, "missing", sizeof gSkinName);
    static std::vector<unsigned> auChanges;
    auChanges.clear();
    HOST_SERVICES saved = *Host(), recording = saved;
    recording.pLeagueChanged = [](unsigned uWhat) { auChanges.push_back(uWhat); };
    Set_Host_Services(&recording);
    int nShown = 0;
    std::string stSkinDuring;
    Test_Script_Dialog(IDD_OPTIONS, [&](HWND hDlg) {
        nShown = Test_Control_Selection(hDlg, OPT_SKIN);
        for (int nRow : {1, 0}) {  // the first row as well
            auChanges.clear();
            Test_Choose_Row(hDlg, OPT_SKIN, nRow);
            stSkinDuring += std::string(gSkinName) + "|";
            const unsigned uRedrawn = HOST_REDRAW_PAGE | HOST_REPAINT_NOW;
            EXPECT_EQ(std::count_if(auChanges.begin(), auChanges.end(),
                                    [=](unsigned u) { return (u & uRedrawn) == uRedrawn; }),
                      1);
        }
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_OPTIONS);
    Set_Host_Services(&saved);
    EXPECT_EQ(nShown, -1);
    EXPECT_EQ(stSkinDuring, "fire|earth|");
    EXPECT_EQ(system("rm -rf Skins"), 0);
}

// Notes: the edit stops at 500 characters and at most 499 are stored; Escape keeps the old notes.
// The dialog shows its controls in the bold dialog font.
TEST_F(OptionsAndSettingsTest, DatabaseNotesAreLimited) {
    Set_Database_Notes("old");
    LONG nWeight = 0;
    Test_Script_Dialog(IDD_DATABASE_NOTES, [&](HWND hDlg) {
        nWeight = Control_Font_Weight(hDlg, IDOK);
        EXPECT_EQ(Test_Control_Text(hDlg, SET_NOTES), "old");
        SetDlgItemTextA(hDlg, SET_NOTES, "");
        Test_Type_Into(hDlg, SET_NOTES, std::string(600, 'n'));
        EXPECT_EQ(Test_Control_Text(hDlg, SET_NOTES).size(), 500u);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_DATABASE_NOTES);
    EXPECT_EQ(nWeight, FW_BOLD);
    char szNotes[600];
    Get_Database_Notes(szNotes, sizeof szNotes);
    EXPECT_EQ(strlen(szNotes), 499u);
    Test_Script_Dialog(IDD_DATABASE_NOTES, [&](HWND hDlg) {
        SetDlgItemTextA(hDlg, SET_NOTES, "changed");
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    Open_Dialog(NULL, IDD_DATABASE_NOTES);
    Get_Database_Notes(szNotes, sizeof szNotes);
    EXPECT_EQ(strlen(szNotes), 499u);
}

// Opens at 5 seasons; the arrows stop at 100 and at 1; typing is undone; OK asks first.
TEST_F(OptionsAndSettingsTest, PlayMultipleSeasonsStaysWithinItsRange) {
    int nYear = Get_Season_Year();
    std::string stOpening, stTop, stBottom, stTyped;
    auto Press_Arrow = [](HWND hDlg, int nTimes, int nUp) {
        for (int n = 0; n < nTimes; n++)
            SendMessageA(hDlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nUp),
                         (LPARAM)GetDlgItem(hDlg, SET_ARROWS));
    };
    Test_Answer_Message_Box_With_Caption("Play Multiple Seasons", IDOK);
    Test_Script_Dialog(IDD_PLAY_MULTIPLE_SEASONS, [&](HWND hDlg) {
        stOpening = Test_Control_Text(hDlg, SET_PLAY_THROUGH);
        Press_Arrow(hDlg, 100, 1);
        stTop = Test_Control_Text(hDlg, SET_PLAY_THROUGH);
        Press_Arrow(hDlg, 200, 0);
        stBottom = Test_Control_Text(hDlg, SET_PLAY_THROUGH);
        Test_Type_Into(hDlg, SET_PLAY_THROUGH, "7");
        stTyped = Test_Control_Text(hDlg, SET_PLAY_THROUGH);
        Press_Arrow(hDlg, 2, 1);
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Open_Dialog(NULL, IDD_PLAY_MULTIPLE_SEASONS), 3);
    EXPECT_EQ(stOpening, std::to_string(nYear + 4));
    EXPECT_EQ(stTop, std::to_string(nYear + 99));
    EXPECT_EQ(stBottom, std::to_string(nYear));
    EXPECT_EQ(stTyped, std::to_string(nYear));
    Test_Script_Dialog(IDD_PLAY_MULTIPLE_SEASONS,
                       [&](HWND hDlg) { Test_Click_Control(hDlg, IDCANCEL); });
    EXPECT_EQ(Open_Dialog(NULL, IDD_PLAY_MULTIPLE_SEASONS), -1);
}

// The arrows themselves, clicked: each click is one season up or down, also a down click that
// follows up clicks.
TEST_F(OptionsAndSettingsTest, EachArrowClickIsOneSeason) {
    int nYear = Get_Season_Year();
    std::string stShown;
    Test_Script_Dialog(IDD_PLAY_MULTIPLE_SEASONS, [&](HWND hDlg) {
        HWND hArrows = GetDlgItem(hDlg, SET_ARROWS);
        RECT rc;
        GetClientRect(hArrows, &rc);
        for (int bUp : {1, 1, 0, 1}) {
            int y = bUp ? rc.top + 1 : rc.bottom - 2;
            Test_Send_Mouse(hArrows, WM_LBUTTONDOWN, rc.right / 2, y, MK_LBUTTON);
            Test_Send_Mouse(hArrows, WM_LBUTTONUP, rc.right / 2, y, 0);
        }
        stShown = Test_Control_Text(hDlg, SET_PLAY_THROUGH);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_PLAY_MULTIPLE_SEASONS);
    EXPECT_EQ(stShown, std::to_string(nYear + 4 + 2));  // 5 seasons at opening, then 7
}

// Never set: 4 weeks, unchecked, and confirming stores -4; checked stores the weeks typed. The
// dialog shows its controls in the bold dialog font.
TEST_F(OptionsAndSettingsTest, InjuryContingencyRemembersTheWeeks) {
    Set_User_Preference(PREF_INJURY_CONTINGENCY, 0);
    std::string stWeeks;
    bool bEnabled = true;
    LONG nWeight = 0;
    Test_Script_Dialog(IDD_INJURY_CONTINGENCY, [&](HWND hDlg) {
        stWeeks = Test_Control_Text(hDlg, SET_INJURY_WEEKS);
        bEnabled = IsWindowEnabled(GetDlgItem(hDlg, SET_INJURY_WEEKS));
        nWeight = Control_Font_Weight(hDlg, SET_INJURY_CHECK);
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Open_Dialog(NULL, IDD_INJURY_CONTINGENCY), 1);
    EXPECT_EQ(stWeeks, "4");
    EXPECT_FALSE(bEnabled);
    EXPECT_EQ(nWeight, FW_BOLD);
    EXPECT_EQ(Get_User_Preference(PREF_INJURY_CONTINGENCY), -4);

    // Checked, the weeks typed are kept, at least one.
    const struct {
        const char* szTyped;
        int nStored;
    } kCases[] = {{"6", 6}, {"1", 1}, {"0", 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szTyped);
        Set_User_Preference(PREF_INJURY_CONTINGENCY, -4);
        Test_Script_Dialog(IDD_INJURY_CONTINGENCY, [&](HWND hDlg) {
            Test_Click_Control(hDlg, SET_INJURY_CHECK);
            SetDlgItemTextA(hDlg, SET_INJURY_WEEKS, c.szTyped);
            Test_Click_Control(hDlg, IDOK);
        });
        Open_Dialog(NULL, IDD_INJURY_CONTINGENCY);
        EXPECT_EQ(Get_User_Preference(PREF_INJURY_CONTINGENCY), c.nStored);
    }
}

}  // namespace
