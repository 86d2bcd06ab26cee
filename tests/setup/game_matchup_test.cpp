// The matchup dialog before a person's game: unit stars, the spread's text and the choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/games.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/png_file.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "season/season.h"
#include "setup/setup.h"
#include "shell/bitmap_cache.h"
#include "shell/shell.h"

namespace {

// Each test finds its controls by these IDs through GetDlgItem. An ID that differs from the
// dialog's own gives a NULL window, and the checks made on that window then fail.
#define MU_PLAY 1391
#define MU_SIMULATE_ALL 1392
#define MU_SIMULATE 1393
#define MU_SPREAD 1434
#define MU_AT 1408
#define MU_HOME_DOWNLOADED_LOGO 1409
#define MU_VISITOR_DOWNLOADED_LOGO 1412
#define MU_HOME_LOGO 1405
#define MU_VISITOR_LOGO 1406
#define MU_WEEK 1404
// The star controls take 2 * MATCHUP_UNITS consecutive IDs from this one, and
// TheWeekAndEveryUnitsStarsAreShown reads them as MU_FIRST_STARS + n.
#define MU_FIRST_STARS 1394  // the home team's five units, then the visitor's

// A picture of one colour, 64 x 32.
void Write_Plain_Png(const std::string& stPath, uint8_t r, uint8_t g, uint8_t b) {
    // Three bytes per pixel, red, green, blue, row after row: 64 * 32 * 3 = 6144 bytes in all.
    // Each row is 64 * 3 = 192 bytes, the stride passed below.
    std::vector<uint8_t> pixels;
    for (int n = 0; n < 64 * 32; n++)
        pixels.insert(pixels.end(), {r, g, b});
    FILE* pFile = fopen(stPath.c_str(), "wb");
    // An ASSERT leaves this void helper at once, so with no file nothing is written or closed.
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(Png_Write_File(pFile, {pixels.data(), 64, 32, 64 * 3, PNG_PIXELS_RGB, false}),
              PNG_WRITTEN);
    fclose(pFile);
}

class GameMatchupTest : public ::testing::Test {
protected:
    // Week 2 with a target of week 3 is a one-week run, the case in which Simulate All is expected
    // to be hidden. The skip starts at 0, so a 1 can come only from a choice that sets it.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gAllTeamsComputer = 0;
        gCurrentWeek = 2;
        gRunTargetWeek = 3;
        gSkipPregameDialog = 0;
    }
};

// These are steps of eight better teams out of 32: 0 better gives five stars, 8 gives four, 16
// three, 24 two, and 31, the last place, gives one.
TEST_F(GameMatchupTest, StarsFollowTheNumberOfBetterTeams) {
    struct {
        int nBetter, nStars;
    } const kCases[] = {{0, 5}, {8, 4}, {16, 3}, {24, 2}, {31, 1}};
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Unit_Stars(c.nBetter, 32), c.nStars) << c.nBetter;
    // Whatever the fixture's teams give, every unit's star count must lie in 1..5.
    uint8_t anStars[MATCHUP_UNITS];
    Compute_Unit_Stars(anStars, 0);
    for (uint8_t nStars : anStars) {
        EXPECT_GE(nStars, 1);
        EXPECT_LE(nStars, 5);
    }
}

TEST_F(GameMatchupTest, SpreadTexts) {
    char szHome[64], szVisitor[64], szText[128];
    Get_Team_Short_Name(1, szHome, (int)sizeof szHome);
    Get_Team_Short_Name(2, szVisitor, (int)sizeof szVisitor);
    struct {
        int nSpread;
        std::string stText;
    } const kCases[] = {
        {-25, std::string(szHome) + " favored by 2.5 points"},
        {10, std::string(szVisitor) + " favored by 1 point"},
        {30, std::string(szVisitor) + " favored by 3 points"},
        {0, "Vegas Line: Pick 'em"},
    };
    for (const auto& c : kCases) {
        // The spread is in tenths of a point and its sign picks the team. -25 names team 1 with
        // 2.5 points; 10 and 30 name team 2, with 10 taking the singular "point"; 0 gives the pick
        // 'em line and no team.
        Format_Point_Spread(2, 1, c.nSpread, szText, (int)sizeof szText);
        EXPECT_EQ(std::string(szText), c.stText);
    }
}

TEST_F(GameMatchupTest, ChoicesSetThePlayByPlayFlagAndSimulateAll) {
    Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    Create_Season_Schedule();
    int nHome = FIXTURE_HUMAN_TEAM, nVisitor = Get_Team_Opponent(nHome, gCurrentWeek);
    ASSERT_GE(nVisitor, 0);
    // Play marks the game for play-by-play (flag 1) and Simulate leaves it unmarked; neither sets
    // the skip.
    struct CASE {
        int nButton, nFlag, nSkip;
    } const kCases[] = {{MU_PLAY, 1, 0}, {MU_SIMULATE, 0, 0}};
    for (const CASE& c : kCases) {
        // It starts as the opposite of the expected answer, so a script that never ran fails the
        // check.
        bool bAllShown = true;
        // The script is queued before the dialog runs and acts on the dialog while it is up. Its
        // captured values are checked once Run_Game_Matchup_Dialog returns.
        Test_Script_Dialog(IDD_GAME_MATCHUP, [&](HWND hDlg) {
            bAllShown = IsWindowVisible(GetDlgItem(hDlg, MU_SIMULATE_ALL));
            EXPECT_FALSE(Test_Control_Text(hDlg, MU_SPREAD).empty());
            Test_Click_Control(hDlg, c.nButton);
        });
        Run_Game_Matchup_Dialog(nHome, nVisitor);
        EXPECT_FALSE(bAllShown);  // one human team, a one-week run
        EXPECT_EQ(Get_Calendar_PBP_Flag(nHome, gCurrentWeek), c.nFlag);
        EXPECT_EQ(gSkipPregameDialog, c.nSkip);
    }
    // A run to week 8 spans more than one week, so Simulate All is offered. Its text names the
    // target plus one, and choosing it sets the skip to 1.
    gRunTargetWeek = 8;
    std::string stAll;
    Test_Script_Dialog(IDD_GAME_MATCHUP, [&](HWND hDlg) {
        stAll = Test_Control_Text(hDlg, MU_SIMULATE_ALL);
        Test_Click_Control(hDlg, MU_SIMULATE_ALL);
    });
    Run_Game_Matchup_Dialog(nHome, nVisitor);
    EXPECT_EQ(stAll, "Simulate Until Week 9");
    EXPECT_EQ(gSkipPregameDialog, 1);
}

// Escape makes no choice: the dialog stays up until a button answers it. It has no caption bar.
TEST_F(GameMatchupTest, EscapeLeavesTheChoiceToTheButtons) {
    Set_Team_Stat(FIXTURE_HUMAN_TEAM, TEAM_CONTROL, CONTROL_HUMAN);
    Create_Season_Schedule();
    int nHome = FIXTURE_HUMAN_TEAM, nVisitor = Get_Team_Opponent(nHome, gCurrentWeek);
    ASSERT_GE(nVisitor, 0);
    // It is false at first, so the check passes only if the script ran and found the dialog still
    // up with the game unmarked.
    bool bOpenAfterEscape = false;
    LONG_PTR nStyle = 0;
    Test_Script_Dialog(IDD_GAME_MATCHUP, [&](HWND hDlg) {
        nStyle = GetWindowLongPtrA(hDlg, GWL_STYLE);
        Test_Press_Key(hDlg, VK_ESCAPE);
        bOpenAfterEscape = IsWindowVisible(hDlg) && Get_Calendar_PBP_Flag(nHome, gCurrentWeek) == 0;
        // The dialog still has to be closed; Play closes it and shows that a button answers after
        // the Escape.
        Test_Click_Control(hDlg, MU_PLAY);
    });
    Run_Game_Matchup_Dialog(nHome, nVisitor);
    EXPECT_TRUE(bOpenAfterEscape);
    EXPECT_EQ(Get_Calendar_PBP_Flag(nHome, gCurrentWeek), 1) << "the button still answers";
    // WS_CAPTION covers both the border bit and the dialog-frame bit, so 0 here means neither is
    // set.
    EXPECT_EQ(nStyle & WS_CAPTION, 0);
}

// The white frames stand behind the downloaded logos only: without those pictures the dialog
// shows no empty frames; with the visitor's and the home team's pictures it shows both.
TEST_F(GameMatchupTest, DownloadedLogoFramesShowOnlyWithTheirPictures) {
    Create_Season_Schedule();
    int nHome = FIXTURE_HUMAN_TEAM, nVisitor = Get_Team_Opponent(nHome, gCurrentWeek);
    ASSERT_GE(nVisitor, 0);
    // The colours just inside each frame's top left corner, a quarter of the box out from it,
    // then just outside its left edge.
    auto Frame_Corners = [&](const std::string& stPicture) {
        std::vector<uint32_t> aColours;
        Test_Script_Dialog(IDD_GAME_MATCHUP, [&](HWND hDlg) {
            std::vector<POINT> aCorners;
            // Both inside points come first (visitor, then home), then both outside points; aWith
            // is read in that order below.
            for (int nOutside : {0, 1}) {
                for (int nId : {MU_VISITOR_DOWNLOADED_LOGO, MU_HOME_DOWNLOADED_LOGO}) {
                    RECT rc;
                    GetWindowRect(GetDlgItem(hDlg, nId), &rc);
                    // The frame reaches a quarter of the logo control's width and height out from
                    // its top left corner. For a control 64 wide at x 100, the inside point is 100
                    // - 16 + 2 = 86 and the outside point is 100 - 16 - 3 = 81.
                    aCorners.push_back({rc.left - (rc.right - rc.left) / 4 + (nOutside ? -3 : 2),
                                        rc.top - (rc.bottom - rc.top) / 4 + 2});
                }
            }
            aColours = Dialog_Colours_At(hDlg, aCorners, stPicture);
            // The snapshot of the MU_AT control saved as small.png is the picture copied below as
            // both teams' downloaded logos. The run without logos therefore has to come first.
            EXPECT_TRUE(Test_Snapshot_Window(GetDlgItem(hDlg, MU_AT), false, "small.png"));
            // Simulate closes the dialog without marking the game, so every run of the lambda ends
            // the same way.
            Test_Click_Control(hDlg, MU_SIMULATE);
        });
        Run_Game_Matchup_Dialog(nHome, nVisitor);
        return aColours;
    };
    const uint32_t kWhite = 0xFFFFFF;
    for (uint32_t nColour : Frame_Corners("matchup-without.png"))
        EXPECT_NE(nColour, kWhite);
    std::vector<uint32_t> aWith;
    // Through the platform, which then reads the folders anew.
    ASSERT_TRUE(Platform_Make_Directory("Logos") && Platform_Make_Directory("Logos/Downloads"));
    for (int nTeam : {nHome, nVisitor}) {
        char szAbbreviation[TEAM_STRING_SIZE];
        Get_Team_String(szAbbreviation, (int)sizeof szAbbreviation, nTeam, TEAM_ABBREVIATION);
        // The name is the team's abbreviation plus the season year capped at 2021; a season year
        // of 2024 gives "-2021.png".
        std::string stLogo = "Logos/Downloads/" + std::string(szAbbreviation) + "-" +
                             std::to_string(std::min(Get_Season_Year(), 2021)) + ".png";
        std::filesystem::copy_file("small.png", stLogo);
    }
    aWith = Frame_Corners("matchup-with.png");
    ASSERT_EQ(aWith.size(), 4u);
    EXPECT_EQ(aWith[0], kWhite);
    EXPECT_EQ(aWith[1], kWhite);
    EXPECT_NE(aWith[2], kWhite);  // the frames end a quarter out
    EXPECT_NE(aWith[3], kWhite);
}

// Each team's own logo stands beside the place of its downloaded one; teams without a picture of
// their own show the filler picture.
TEST_F(GameMatchupTest, EachTeamShowsItsOwnLogo) {
    Create_Season_Schedule();
    int nHome = FIXTURE_HUMAN_TEAM, nVisitor = Get_Team_Opponent(nHome, gCurrentWeek);
    ASSERT_GE(nVisitor, 0);
    // The cache is set up before the dialog draws and flushed once it closes, around the one
    // picture this test writes.
    Init_Bitmap_Cache();
    ASSERT_TRUE(Platform_Make_Directory("logos"));
    // The filler is red, 0xFF0000 when sampled, so both middles reading red shows each team fell
    // back to it.
    Write_Plain_Png("logos/LOGO_filler.png", 255, 0, 0);
    std::vector<uint32_t> aColours;
    Test_Script_Dialog(IDD_GAME_MATCHUP, [&](HWND hDlg) {
        aColours = Dialog_Colours_At(hDlg,
                                     {Control_Screen_Middle(hDlg, MU_HOME_LOGO),
                                      Control_Screen_Middle(hDlg, MU_VISITOR_LOGO)},
                                     "matchup-logos.png");
        Test_Click_Control(hDlg, MU_SIMULATE);
    });
    Run_Game_Matchup_Dialog(nHome, nVisitor);
    Flush_Bitmap_Cache();
    EXPECT_EQ(aColours, (std::vector<uint32_t>{0xFF0000, 0xFF0000}));
}

// The week stands in capitals above the matchup, and each unit's stars of both teams are painted
// in their own place.
TEST_F(GameMatchupTest, TheWeekAndEveryUnitsStarsAreShown) {
    Create_Season_Schedule();
    int nHome = FIXTURE_HUMAN_TEAM, nVisitor = Get_Team_Opponent(nHome, gCurrentWeek);
    ASSERT_GE(nVisitor, 0);
    Init_Bitmap_Cache();
    const std::string stFolder = std::string("skins/") + gSkinName + "/Dialogs/Matchup";
    // All five star counts get a picture, because a unit may receive any count from 1 to 5 and
    // each must find its file. All five are green, so any count reads as 0x00FF00.
    std::filesystem::create_directories(stFolder);
    for (int nStars = 1; nStars <= 5; nStars++)
        Write_Plain_Png(stFolder + "/stars_" + std::to_string(nStars) + ".png", 0, 255, 0);
    std::string stWeek;
    std::vector<uint32_t> aColours;
    Test_Script_Dialog(IDD_GAME_MATCHUP, [&](HWND hDlg) {
        stWeek = Test_Control_Text(hDlg, MU_WEEK);
        std::vector<POINT> aMiddles;
        for (int n = 0; n < 2 * MATCHUP_UNITS; n++)
            aMiddles.push_back(Control_Screen_Middle(hDlg, MU_FIRST_STARS + n));
        aColours = Dialog_Colours_At(hDlg, aMiddles, "matchup-stars.png");
        Test_Click_Control(hDlg, MU_SIMULATE);
    });
    Run_Game_Matchup_Dialog(nHome, nVisitor);
    Flush_Bitmap_Cache();
    // gCurrentWeek is 2, and the week is shown one higher, in capitals.
    EXPECT_EQ(stWeek, "WEEK 3");
    EXPECT_EQ(aColours, std::vector<uint32_t>(2 * MATCHUP_UNITS, 0x00FF00));
}

}  // namespace
