// The start-up picture's widescreen choice and the champions page: the best title of the user's
// teams with its picture, year colour and sound, and the season's year.
#include <sys/stat.h>

#include <filesystem>

#include "database/league_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "pages_test_fixture.h"

namespace {

// Every test starts from the fixture league with every team computer-controlled, no team in any
// playoff slot, and each division's first four places filled. A test then makes chosen teams human
// and may seat team 5 in one playoff slot.
class PagesChampionsTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        Use_Earth_Skin();
        gDatabaseLoaded = 1;
        // With season 2 before the off-season, the page's year is FIXTURE_FIRST_YEAR + 2.
        gSeasonNumber = 2;
        gCurrentWeek = 21;
        // Resetting control here matters because the case loop calls SetUp again, and earlier
        // cases' human teams must not carry over.
        for (int nTeam = 0; nTeam < FIXTURE_TEAM_COUNT; nTeam++)
            Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_COMPUTER);
        // Every byte is set to NO_TEAM, so no team holds a playoff slot until Set_Playoff_Team
        // seats one.
        memset(gPlayoffSlots, (uint8_t)NO_TEAM, sizeof gPlayoffSlots);
        // Division d holds teams 4d .. 4d + 3, in that order.
        for (int nDivision = 0; nDivision < FIXTURE_TEAM_COUNT / 4; nDivision++)
            for (int nPlace = 0; nPlace < DIVISION_PLACES; nPlace++)
                Set_Division_Standings_Team(nDivision, nPlace,
                                            nPlace < 4 ? 4 * nDivision + nPlace : NO_TEAM);
    }

    static void Make_Human(int nTeam) {
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN);
    }
};

TEST_F(PagesChampionsTest, TheBestTitleOfTheUsersTeamsChoosesPictureColourAndSound) {
    struct CASE {
        const char* szWhat;
        int anHuman[2];
        int nChampionSlot;  // the slot team 5 holds, -1 none
        // A level of 0 means no title, and then the view has no picture and no sound.
        int nLevel;
        const char* szPicture;
        COLORREF colour;
        const char* szSound;
    } const aCases[] = {
        {"division leader and champion",
         {4, 5},
         30,
         8,
         "news\\champs.jpg",
         RGB(0, 0, 128),
         "celeb3.wav"},
        {"league champion",
         {5, -1},
         28,
         7,
         "news\\conferen.jpg",
         RGB(128, 0, 0),
         "celeb2.wav"},
        {"division leader",
         {4, 5},
         -1,
         5,
         "news\\divchamp.jpg",
         RGB(0, 0, 0),
         "celeb1.wav"},
        {"nothing won", {5, 6}, -1, 0, nullptr, RGB(0, 0, 0), nullptr},
        {"playoff team only", {5, -1}, 20, 0, nullptr, RGB(0, 0, 0), nullptr},
    };
    // Team 4 leads division 1 and team 5 is second there, so team 5 gets a title only through its
    // slot. In these cases slot 30 gives level 8, slot 28 gives level 7, and slot 20 gives none.
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        // SetUp runs again for each case so that no human teams or playoff seats are left over
        // from the case before.
        SetUp();
        for (int nTeam : c.anHuman)
            if (nTeam >= 0)
                Make_Human(nTeam);
        if (c.nChampionSlot >= 0)
            Set_Playoff_Team(c.nChampionSlot, 5);
        CHAMPIONS_VIEW view;
        Get_Champions_View(&view);
        EXPECT_EQ(view.nLevel, c.nLevel);
        EXPECT_STREQ(view.szPicture, c.szPicture);
        EXPECT_EQ(view.yearColour, c.colour);
        EXPECT_STREQ(view.szSound, c.szSound);
        EXPECT_STREQ(view.szYear, std::to_string(FIXTURE_FIRST_YEAR + 2).c_str());
        // Sounds are counted before and after the call. Effects are switched on only around
        // Play_Champion_Sound, so a titleless case must add no sound at all.
        const TEST_SOUND before = Test_Get_Last_Sound();
        gSoundEffects = 1;
        Play_Champion_Sound();
        gSoundEffects = 0;
        EXPECT_EQ(Test_Get_Last_Sound().nCount - before.nCount, c.szSound ? 1 : 0);
        if (c.szSound) {
            EXPECT_NE(Test_Get_Last_Sound().stFile.find(c.szSound), std::string::npos);
        }
    }
}

TEST_F(PagesChampionsTest, FirstOfEqualTitlesWinsAndComputerTeamsNeverCount) {
    // Teams 12 and 8 each lead a division, an equal title, and team 8 is expected. Team 9 is
    // second in team 8's division and has no title.
    Make_Human(12);
    Make_Human(8);
    EXPECT_EQ(Get_Best_User_Team(), 8);
    // This flag outweighs the human control set on both teams.
    gAllTeamsComputer = 1;
    EXPECT_EQ(Get_Best_User_Team(), NO_TEAM);
    gAllTeamsComputer = 0;
    EXPECT_EQ(Get_Team_Title_Level(9), TITLE_LEVEL_NONE);
    EXPECT_EQ(Get_Team_Title_Level(12), TITLE_LEVEL_DIVISION);
}

TEST_F(PagesChampionsTest, AfterTheOffSeasonBeganTheYearIsTheSeasonJustCompleted) {
    Make_Human(4);
    // With gSeasonNumber 2, the off-season week turns the year back to FIXTURE_FIRST_YEAR + 1.
    gCurrentWeek = OFF_SEASON_WEEK;
    CHAMPIONS_VIEW view;
    Get_Champions_View(&view);
    EXPECT_STREQ(view.szYear, std::to_string(FIXTURE_FIRST_YEAR + 1).c_str());
}

// Without a title the page still covers the page drawn before it; the season's end then shows
// no champions page at all.
TEST_F(PagesChampionsTest, WithoutATitleThePageIsCoveredAndNotChosen) {
    // Team 6 is third in its division, so it has no title. The page still paints the start-up
    // picture and is recorded as painted.
    Make_Human(6);
    EXPECT_EQ(Get_Best_User_Team(), NO_TEAM);
    Pretend_Page_Back_Buffer();
    gCurrentPage = CHAMPIONS_PAGE;
    EXPECT_EQ(Paint_Once(), "skins\\earth\\News\\Startup.jpg");
    EXPECT_EQ(gLastPaintedPage, CHAMPIONS_PAGE);
    Make_Human(4);
    // Clearing the last painted page forces a repaint now that team 4, a division leader, is
    // human.
    gLastPaintedPage = -1;
    EXPECT_EQ(Paint_Once(), "skins\\earth\\news\\divchamp.jpg");
}

// The year is drawn in the title's colour straight onto the picture, with no box behind it.
TEST_F(PagesChampionsTest, TheYearIsDrawnOverThePictureInTheTitlesColour) {
    Make_Human(5);
    Set_Playoff_Team(28, 5);  // league champion: a dark red year
    // A real back buffer is needed so that the pixels can be read. Clear_Back_Buffer leaves only
    // what the page draws.
    ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    Clear_Back_Buffer();
    gCurrentPage = CHAMPIONS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    EXPECT_EQ(Picture_Digest(gMainWindow, "champions_year"), "8c4e5f4d55be6325");
}

// Only showing the champions page plays its title's sound.
TEST_F(PagesChampionsTest, ShowingTheChampionsPagePlaysItsSound) {
    Make_Human(4);  // division leader
    Pretend_Page_Back_Buffer();
    gSoundEffects = 1;
    const int nBefore = Test_Get_Last_Sound().nCount;
    // Showing a page other than the champions page must not change the sound count.
    Show_News_Page(STANDINGS_PAGE);
    EXPECT_EQ(Test_Get_Last_Sound().nCount, nBefore);
    Show_News_Page(CHAMPIONS_PAGE);
    gSoundEffects = 0;
    EXPECT_EQ(Test_Get_Last_Sound().nCount, nBefore + 1);
    EXPECT_NE(Test_Get_Last_Sound().stFile.find("celeb1.wav"), std::string::npos);
}

// 14085 x 8453 is the threshold itself in single precision: not wide.
TEST_F(PagesChampionsTest, WidescreenIsARatioAboveTheThreshold) {
    struct CASE {
        int nWidth, nHeight, bWide;
    } const aCases[] = {{1600, 1000, 0}, {1920, 1080, 1}, {1024, 676, 0}, {1000, 600, 1},
                        {1000, 0, 0},    {1666, 1000, 0}, {14085, 8453, 0}};
    for (const CASE& c : aCases)
        EXPECT_EQ(Is_Widescreen_Size(c.nWidth, c.nHeight), c.bWide) << c.nWidth << "x" << c.nHeight;
}

TEST_F(PagesChampionsTest, WideWindowsShowTheWidescreenPictureWhenTheSkinHasIt) {
    // Without a loaded league, every paint shows the start-up picture. At 1600 x 1000 that is the
    // plain one.
    gDatabaseLoaded = 0;
    Pretend_Page_Back_Buffer();
    Create_Pages_Main_Window(1600, 1000);
    EXPECT_EQ(Paint_Once(), "skins\\earth\\News\\Startup.jpg");

    Create_Pages_Main_Window(1920, 1080);
    gLastPaintedPage = -1;
    // The window is wide now, but the skin has no widescreen picture, so the plain one is still
    // chosen.
    EXPECT_EQ(Paint_Once(), "skins\\earth\\News\\Startup.jpg");
    std::filesystem::create_directories("skins/earth/News");
    // An empty file is enough, since the widescreen picture is chosen once the file exists.
    FILE* pFile = fopen("skins/earth/News/Startup_Widescreen.jpg", "wb");
    ASSERT_NE(pFile, nullptr);
    fclose(pFile);
    gLastPaintedPage = -1;
    EXPECT_EQ(Paint_Once(), "skins\\earth\\News\\Startup_Widescreen.jpg");
    // The file is removed so that later tests see the skin without a widescreen picture.
    remove("skins/earth/News/Startup_Widescreen.jpg");
}

}  // namespace
