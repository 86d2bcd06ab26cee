// The season timeline on the button bar: its boxes hit where they are drawn at two window
// widths, the question each box asks, the off-season steps, and the computer's draft for the
// user's team handing the team back however the run ends.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bars_test_fixture.h"
#include "common/value_digest.h"
#include "database/games_writes.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/surfaces.h"

namespace {

#define TIMELINE_TEST_POSTSEASON 17  // c: weeks 17..20 the postseason, 21 on the off-season
#define TIMELINE_TEST_HEIGHT 712
#define TIMELINE_TEST_LEFT_PICTURE 380
#define TIMELINE_TEST_BOX_MIDDLE 67
#define TIMELINE_TEST_TEXT_ROW 20
#define TIMELINE_TEST_WIDTH 1024

void Timeline_Write_Picture(const char* szPath, int nWidth, int nHeight, unsigned char bGrey = 90) {
    std::filesystem::create_directories(std::filesystem::path(szPath).parent_path());
    int nStride = (nWidth * 3 + 3) / 4 * 4;
    std::vector<unsigned char> abRows((size_t)nStride * nHeight, bGrey);
    ASSERT_EQ(Save_PNG_File(abRows.data(), szPath, 24, nWidth, nHeight), 1);
}

class TimelineBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Bars_And_Pages_State();
        Build_Fixture_League();
        Init_Bitmap_Cache();
        safe_strncpy(gSkinName, "earth", sizeof gSkinName);
        Timeline_Write_Picture("skins/earth/news/bottombarleft.png", TIMELINE_TEST_LEFT_PICTURE,
                               BUTTON_BAR_HEIGHT);
        gPostseasonWeeks[0] = TIMELINE_TEST_POSTSEASON;
        gCurrentWeek = 4;
        gAdvanceInProgress = 0;
        gSimulationRunning = 0;
        gRunTargetWeek = 0;
        gAllTeamsComputer = 0;
        gTimelineEnabled = 1;
        gCurrentPage = STANDINGS_PAGE;
    }

    void TearDown() override {
        Test_Set_Strict(false);
        Destroy_Button_Bar();
        if (gMainWindow)
            DestroyWindow(gMainWindow);
        gMainWindow = NULL;
        Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 0);
    }

    // A main window of the client width with the button bar painted once, which lays it out.
    static void Open_Window(int nWidth) {
        Destroy_Button_Bar();
        Create_Test_Main_Window(DefWindowProcA, nWidth, TIMELINE_TEST_HEIGHT);
        Create_Button_Bar();
        ASSERT_NE(gButtonBar, nullptr);
        InvalidateRect(gButtonBar, NULL, FALSE);
        UpdateWindow(gButtonBar);
    }

    static void Click_Box(int k) {
        int x = Get_Timeline_Box_Left(k) + TIMELINE_TEST_BOX_MIDDLE;
        SendMessageA(gButtonBar, WM_LBUTTONDOWN, 0, MAKELPARAM(x, TIMELINE_TEST_TEXT_ROW));
    }

    // The texts of the message boxes shown, one a line.
    static std::string Shown_Boxes() {
        std::string stTexts;
        for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
            if (shown.nKind == TEST_SHOWN_MESSAGE_BOX)
                stTexts += shown.stText + "\n";
        }
        return stTexts;
    }

    // The bar drawn onto a black 32-bit surface of the width: its pixels, row by row.
    static std::vector<uint8_t> Draw_Bar(int nWidth) {
        HDC hReference = CreateCompatibleDC(nullptr);
        DIB_SECTION_DC surface;
        std::vector<uint8_t> abPixels;
        if (SimpleCreateDIBSectionDC(hReference, &surface, 4, nWidth, BUTTON_BAR_HEIGHT) == 1) {
            size_t nBytes = (size_t)surface.nStride * surface.nHeight;
            memset(surface.pBits, 0, nBytes);
            Layout_Timeline_Bar(surface.hdc, gButtonBar);
            Draw_Team_Record_On_Bar(surface.hdc);
            Draw_Timeline_Bar(surface.hdc);
            const uint8_t* pBits = static_cast<const uint8_t*>(surface.pBits);
            abPixels.assign(pBits, pBits + nBytes);
            Release_DIB_Section_DC(&surface);
        }
        DeleteDC(hReference);
        return abPixels;
    }

    static int Off_Season_Step(int k) {
        return Get_User_Preference(PREF_OFF_SEASON_STEPS + k);
    }
};

// Each box stands in the middle of its fifth of the bar right of the left picture; where a fifth
// is narrower than a box (the least widths) the row moves left just enough for the last box and
// its outline to end inside the bar.
TEST_F(TimelineBarTest, BoxesAreHitWhereTheyAreDrawnAtEveryWidth) {
    struct CASE {
        int nWidth, nFirstLeft;
    } const kCases[] = {{1024, 380 - 3 - 1}, {1032, 380 - 2 - 2}, {1600, 380 + (244 - 134) / 2}};
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nWidth);
        Open_Window(c.nWidth);
        int nStep = (c.nWidth - TIMELINE_TEST_LEFT_PICTURE) / 5;
        RECT rcBar;
        GetClientRect(gButtonBar, &rcBar);
        EXPECT_LE(Get_Timeline_Box_Left(4) + 134 + 2, rcBar.right);
        for (int k = 0; k < 5; k++) {
            int nLeft = Get_Timeline_Box_Left(k);
            EXPECT_EQ(nLeft, c.nFirstLeft + k * nStep);
            EXPECT_EQ(Find_Timeline_Box(nLeft + TIMELINE_TEST_BOX_MIDDLE, TIMELINE_TEST_TEXT_ROW),
                      k);
            // The outline leans: its top edge starts 13 in, its bottom edge ends 13 short.
            EXPECT_EQ(Find_Timeline_Box(nLeft + 14, 8), k);
            EXPECT_EQ(Find_Timeline_Box(nLeft + 9, 8), -1);
            EXPECT_EQ(Find_Timeline_Box(nLeft + 120, 34), k);
            EXPECT_EQ(Find_Timeline_Box(nLeft - 3, 34), -1);
        }
        // A click on the fourth box, where it is drawn, plays four weeks after the question.
        Test_Clear_Transcript();
        Test_Answer_Message_Box(IDNO);
        Click_Box(3);
        EXPECT_EQ(Shown_Boxes(), "Simulate the next 4 weeks?\n");
        EXPECT_EQ(gCurrentWeek, 4);
    }
    // While the encyclopedia export runs the bar rests.
    gTimelineEnabled = 0;
    int x = Get_Timeline_Box_Left(0) + TIMELINE_TEST_BOX_MIDDLE;
    EXPECT_EQ(Is_Timeline_Hot_Spot(x, TIMELINE_TEST_TEXT_ROW), 0);
    Test_Clear_Transcript();
    Click_Box(0);
    EXPECT_EQ(Shown_Boxes(), "");
}

// Over a box that answers the mouse the cursor is the hand; off it, the arrow again.
TEST_F(TimelineBarTest, TheCursorIsTheHandOnlyOverAHotSpot) {
    Open_Window(1024);
    ASSERT_EQ(Load_App_Cursors(nullptr), 1);
    int xBox = Get_Timeline_Box_Left(0) + TIMELINE_TEST_BOX_MIDDLE;
    int xOff = Get_Timeline_Box_Left(0) - 3;
    ASSERT_EQ(Is_Timeline_Hot_Spot(xBox, TIMELINE_TEST_TEXT_ROW), 1);
    ASSERT_EQ(Is_Timeline_Hot_Spot(xOff, TIMELINE_TEST_TEXT_ROW), 0);
    SendMessageA(gButtonBar, WM_MOUSEMOVE, 0, MAKELPARAM(xBox, TIMELINE_TEST_TEXT_ROW));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    SendMessageA(gButtonBar, WM_MOUSEMOVE, 0, MAKELPARAM(xOff, TIMELINE_TEST_TEXT_ROW));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(TimelineBarTest, EachBoxAsksForTheWeeksUpToIt) {
    struct CASE {
        int nWeek;
        int nBox;
        const char* szQuestion;  // empty: the box is not active
    };
    const CASE aCases[] = {
        {4, 0, "Simulate every game in week 5?\n"},
        {4, 1, "Simulate the next 2 weeks?\n"},
        {4, 3, "Simulate the next 4 weeks?\n"},
        {16, 1, "Simulate the next 4 weeks?\n"},  // "Super Bowl" from the last regular week
        {16, 2, "Simulate the next 5 weeks?\n"},  // "Off-Season"
        {16, 3, ""},
        {15, 2, "Simulate the next 5 weeks?\n"},
    };
    Open_Window(1024);
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << "week " << c.nWeek << " box " << c.nBox);
        gCurrentWeek = c.nWeek;
        // The hand shows over the boxes that ask, and only there.
        int x = Get_Timeline_Box_Left(c.nBox) + TIMELINE_TEST_BOX_MIDDLE;
        EXPECT_EQ(Is_Timeline_Hot_Spot(x, TIMELINE_TEST_TEXT_ROW), c.szQuestion[0] != 0);
        Test_Clear_Transcript();
        Test_Answer_Message_Box(IDNO);
        Click_Box(c.nBox);
        EXPECT_EQ(Shown_Boxes(), c.szQuestion);
        EXPECT_EQ(gCurrentWeek, c.nWeek);
    }
}

// An agreed box plays the weeks up to it: one advance, or two across the postseason's start. The
// fantasy draft refuses each advance with a message, which counts them.
TEST_F(TimelineBarTest, AnAgreedBoxAdvancesOnceOrTwiceAcrossThePostseasonStart) {
    const struct CASE {
        int nWeek, nBox, nAdvances;
    } aCases[] = {
        {4, 3, 1},                         // the regular season
        {16, 1, 2},                        // to the Super Bowl: the season's end, then the rest
        {TIMELINE_TEST_POSTSEASON, 1, 1},  // from within the postseason
    };
    Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1);
    Open_Window(1024);
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << "week " << c.nWeek << " box " << c.nBox);
        gCurrentWeek = c.nWeek;
        Test_Clear_Transcript();
        Test_Answer_Message_Box(IDYES);
        Click_Box(c.nBox);
        const std::string stShown = Shown_Boxes();
        int nRefused = 0;
        for (size_t n = stShown.find("can't play games"); n != std::string::npos;
             n = stShown.find("can't play games", n + 1))
            nRefused++;
        EXPECT_EQ(nRefused, c.nAdvances) << stShown;
        EXPECT_EQ(gCurrentWeek, c.nWeek);
    }
}

TEST_F(TimelineBarTest, PostseasonWeeksAreNamedAndAskedByTheirRound) {
    struct CASE {
        int nYear;
        int nRound;  // weeks after the first postseason week
        const char* szName;
        const char* szQuestion;  // asked while the round is the current week
    };
    const CASE aCases[] = {
        {2019, 0, "Wildcard", "Simulate every game in the Wild Card round of the playoffs?"},
        {2019, 1, "Divisional", "Simulate every Division Playoff Game?"},
        {2019, 2, "Conference", "Simulate the Conference Title Games?"},
        {1969, 2, "Title Game", "Simulate the Conference Title Games?"},
        {1970, 2, "Conference", "Simulate the Conference Title Games?"},
        {2019, 3, "Super Bowl", "Simulate the Super Bowl?"},
        {2019, 4, "Off-Season", ""},
        {2019, 5, "", ""},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nYear << " round " << c.nRound);
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nYear - gSeasonNumber);
        char szText[256];
        Get_Timeline_Phase_Name(szText, sizeof szText, TIMELINE_TEST_POSTSEASON + c.nRound);
        EXPECT_STREQ(szText, c.szName);
        gCurrentWeek = TIMELINE_TEST_POSTSEASON + c.nRound;
        gRecentErrors[0] = 0;
        Get_Playoff_Simulation_Message(szText, sizeof szText);
        EXPECT_STREQ(szText, c.szQuestion);
        // Outside the four rounds the question is empty and the fault reported.
        EXPECT_EQ(strstr(Get_Recent_Errors(), "Invalid nCurrentWeek") != NULL,
                  c.szQuestion[0] == 0);
    }
}

// Without the bar's left picture the layout stops and names the missing file.
TEST_F(TimelineBarTest, AMissingLeftPictureIsReported) {
    safe_strncpy(gSkinName, "no-such-skin", sizeof gSkinName);
    gRecentErrors[0] = 0;
    Layout_Timeline_Bar(NULL, NULL);
    EXPECT_NE(strstr(Get_Recent_Errors(), "Missing File:"), nullptr) << Get_Recent_Errors();
    EXPECT_NE(strstr(Get_Recent_Errors(), "bottombarleft.png"), nullptr);
}

// One postseason week asks its round's question only while the user's team is still in.
TEST_F(TimelineBarTest, APostseasonWeekAsksOnlyWhileTheUsersTeamIsIn) {
    gUserTeam = FIXTURE_HUMAN_TEAM;
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
        Set_Playoff_Team(nSlot, NO_TEAM);
    Set_Playoff_Team(2, FIXTURE_HUMAN_TEAM);
    gCurrentWeek = TIMELINE_TEST_POSTSEASON;
    Test_Clear_Transcript();
    Test_Answer_Message_Box(IDNO);
    EXPECT_EQ(Confirm_Timeline_Simulation(1), IDNO);
    EXPECT_EQ(Shown_Boxes(), "Simulate every game in the Wild Card round of the playoffs?\n");
    Set_Team_Record_Char(FIXTURE_HUMAN_TEAM, YEARLY_PLAYOFF_LOSSES, 1);
    Test_Clear_Transcript();
    EXPECT_EQ(Confirm_Timeline_Simulation(1), IDYES);
    EXPECT_EQ(Shown_Boxes(), "");
}

// The user's schedule: away at team 5 in week 4, home to team 6 in week 5, no game in week 6,
// home to team 8 in week 7.
void Timeline_Set_User_Schedule() {
    for (int nWeek = 0; nWeek < 22; nWeek++)
        Set_Team_Schedule_Stat(FIXTURE_HUMAN_TEAM, nWeek, SCHEDULE_OPPONENT, 0);
    Set_Team_Schedule_Stat(FIXTURE_HUMAN_TEAM, 4, SCHEDULE_OPPONENT, -(5 + 1));
    Set_Team_Schedule_Stat(FIXTURE_HUMAN_TEAM, 5, SCHEDULE_OPPONENT, 6 + 1);
    Set_Team_Schedule_Stat(FIXTURE_HUMAN_TEAM, 7, SCHEDULE_OPPONENT, 8 + 1);
}

std::string Timeline_Team_String(int nTeam, int nString) {
    char szText[256];
    Get_Team_String(szText, sizeof szText, nTeam, nString);
    return szText;
}

std::string Timeline_Week_Text() {
    char szText[256];
    Format_Timeline_Week_Text(szText, sizeof szText);
    return szText;
}

// The five box labels, a done or closed off-season step marked with '*'.
std::string Timeline_Box_Labels() {
    std::string stLabels;
    for (int k = 0; k < 5; k++) {
        char szText[256];
        int bDone = 0;
        Format_Timeline_Box_Label(k, szText, sizeof szText, &bDone);
        stLabels += std::string(szText) + (bDone ? "*" : "") + "|";
    }
    return stLabels;
}

TEST_F(TimelineBarTest, WeekTextAndBoxLabelsFollowTheSeason) {
    gUserTeam = FIXTURE_HUMAN_TEAM;
    Timeline_Set_User_Schedule();
    for (int nSlot = 0; nSlot < PLAYOFF_SLOT_COUNT; nSlot++)
        Set_Playoff_Team(nSlot, NO_TEAM);
    char szRecord[64];
    Format_Team_Record(szRecord, sizeof szRecord, 5);

    gCurrentWeek = 4;
    EXPECT_EQ(Timeline_Week_Text(),
              "Week 5 @" + Timeline_Team_String(5, TEAM_CITY) + " (" + szRecord + ")");
    EXPECT_EQ(Timeline_Box_Labels(),
              "Week 6 " + Timeline_Team_String(6, TEAM_ABBREVIATION) + "|Bye week|Week 8 " +
                  Timeline_Team_String(8, TEAM_ABBREVIATION) + "|Bye week|Bye week|");
    gCurrentWeek = 6;
    EXPECT_EQ(Timeline_Week_Text(), "No Game This Week");
    gCurrentWeek = 16;
    EXPECT_EQ(Timeline_Box_Labels(), "Playoffs|Super Bowl|Off-Season|||");

    // The postseason: a bye, then an opponent, then out.
    gCurrentWeek = TIMELINE_TEST_POSTSEASON;
    Set_Playoff_Team(2, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Timeline_Week_Text(), "1st Round Bye");
    Set_Playoff_Team(3, 7);
    EXPECT_EQ(Timeline_Week_Text(), "Wildcard " + Timeline_Team_String(7, TEAM_CITY));
    // From the second slot of a pair the opponent is the slot before.
    Set_Playoff_Team(2, 7);
    Set_Playoff_Team(3, FIXTURE_HUMAN_TEAM);
    EXPECT_EQ(Timeline_Week_Text(), "Wildcard " + Timeline_Team_String(7, TEAM_CITY));
    Set_Team_Record_Char(FIXTURE_HUMAN_TEAM, YEARLY_PLAYOFF_LOSSES, 1);
    EXPECT_EQ(Timeline_Week_Text(), "Wildcard");
    gCurrentWeek = TIMELINE_TEST_POSTSEASON + 1;
    EXPECT_EQ(Timeline_Box_Labels(), "Conference|Super Bowl|Off-Season|||");

    // The off-season: nothing to renew counts Renew Contracts as done.
    gCurrentWeek = TIMELINE_TEST_POSTSEASON + 4;
    const int anStart[] = {0, 0, 1, 1};
    for (int k = 0; k < 4; k++)
        Set_User_Preference(PREF_OFF_SEASON_STEPS + k, anStart[k]);
    EXPECT_EQ(Timeline_Week_Text(), "Off-Season");
    EXPECT_EQ(Timeline_Box_Labels(), "Renew Contracts*|Free Agents|College Draft*|Begin Season*||");
    Set_Team_Record_Char(FIXTURE_HUMAN_TEAM, YEARLY_PLAYOFF_LOSSES, 0);  // the champion
    EXPECT_EQ(Timeline_Week_Text(), "Off-Season");
}

// The week text is centred in (125, 8)-(370, 31) in font 19, whatever its width: the bar's ink
// left of the boxes matches the text drawn in that rectangle alone.
TEST_F(TimelineBarTest, TheWeekTextIsCentredInItsRectangle) {
    gUserTeam = FIXTURE_HUMAN_TEAM;
    Timeline_Set_User_Schedule();
    Open_Window(TIMELINE_TEST_WIDTH);
    ASSERT_TRUE(Create_Back_Buffer(gMainWindow));
    // The yellow text's columns (red well above blue, over black or the grey left picture) right
    // of the record box and left of the first box.
    auto Ink_Columns = [](const std::vector<uint8_t>& abPixels) {
        std::pair<int, int> columns = {-1, -1};
        for (size_t n = 0; n + 3 < abPixels.size(); n += 4) {
            int x = (int)(n / 4 % TIMELINE_TEST_WIDTH);
            if (x >= 80 && x < 370 && abPixels[n + 2] > abPixels[n] + 40)
                columns = {columns.first < 0 ? x : std::min(columns.first, x),
                           std::max(columns.second, x)};
        }
        return columns;
    };
    for (int nWeek : {4, 5, 6, TIMELINE_TEST_POSTSEASON + 4}) {
        SCOPED_TRACE(nWeek);
        gCurrentWeek = nWeek;
        std::pair<int, int> bar = Ink_Columns(Draw_Bar(TIMELINE_TEST_WIDTH));

        HDC hReference = CreateCompatibleDC(nullptr);
        DIB_SECTION_DC surface;
        ASSERT_EQ(SimpleCreateDIBSectionDC(hReference, &surface, 4, TIMELINE_TEST_WIDTH,
                                           BUTTON_BAR_HEIGHT), 1);
        memset(surface.pBits, 0, (size_t)surface.nStride * surface.nHeight);
        HFONT hFont = Take_App_Font(19);
        HGDIOBJ hOld = SelectObject(surface.hdc, hFont);
        SetBkMode(surface.hdc, TRANSPARENT);
        SetTextColor(surface.hdc, RGB(255, 255, 0));
        RECT rect = {125, 8, 370, 31};
        DrawTextA(surface.hdc, Timeline_Week_Text().c_str(), -1, &rect,
                  DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        SelectObject(surface.hdc, hOld);
        Release_App_Font(hFont);
        std::pair<int, int> expected = Ink_Columns(std::vector<uint8_t>(
            surface.pBits, surface.pBits + (size_t)surface.nStride * surface.nHeight));
        Release_DIB_Section_DC(&surface);
        DeleteDC(hReference);
        ASSERT_GE(expected.second, 0);
        EXPECT_EQ(bar, expected);
    }
    Destroy_Back_Buffer();
}

// The record box keeps the season just played from its end through the off-season and the draft;
// the next season's record shows once that season starts.
TEST_F(TimelineBarTest, TheRecordBoxKeepsTheSeasonPlayedUntilTheNextStarts) {
    gUserTeam = FIXTURE_HUMAN_TEAM;
    gSeasonNumber = 1;
    Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 0, YEARLY_WINS, 7);
    Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 0, YEARLY_LOSSES, 9);
    Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 1, YEARLY_WINS, 0);
    Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 1, YEARLY_LOSSES, 0);
    struct {
        int nWeek, nDraftRound;
        const char* szText;
    } kCases[] = {{OFF_SEASON_WEEK, NO_DRAFT_ROUND, "(7-9)"},  // after the hand-over
                  {OFF_SEASON_WEEK, 3, "(7-9)"},               // the draft
                  {0, NO_DRAFT_ROUND, "(0-0)"}};               // the next season
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nWeek);
        gCurrentWeek = c.nWeek;
        gDraftRound = c.nDraftRound;
        char szText[64];
        Format_Timeline_Record_Text(szText, sizeof szText);
        EXPECT_STREQ(szText, c.szText);
    }
}

// What the record box draws is its record: two records draw two different pictures.
TEST_F(TimelineBarTest, TheRecordBoxDrawsItsRecord) {
    gUserTeam = FIXTURE_HUMAN_TEAM;
    gSeasonNumber = 1;
    gCurrentWeek = OFF_SEASON_WEEK;
    HDC hReference = CreateCompatibleDC(nullptr);
    std::vector<std::vector<uint8_t>> aPictures;
    for (int nWins : {7, 12}) {
        Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 0, YEARLY_WINS, (char)nWins);
        Set_Team_Yearly_Char(FIXTURE_HUMAN_TEAM, 0, YEARLY_LOSSES, (char)(16 - nWins));
        DIB_SECTION_DC surface;
        ASSERT_EQ(SimpleCreateDIBSectionDC(hReference, &surface, 4, 80, BUTTON_BAR_HEIGHT), 1);
        memset(surface.pBits, 0, (size_t)surface.nStride * surface.nHeight);
        Draw_Team_Record_On_Bar(surface.hdc);
        aPictures.emplace_back(surface.pBits,
                               surface.pBits + (size_t)surface.nStride * surface.nHeight);
        Release_DIB_Section_DC(&surface);
    }
    DeleteDC(hReference);
    EXPECT_NE(aPictures[0], std::vector<uint8_t>(aPictures[0].size(), 0));
    EXPECT_NE(aPictures[0], aPictures[1]);
}

// The bar as drawn at the least width in week 4 and in the off-season, whose "Renew Contracts"
// takes a smaller font: its left and right pictures, the week text, the five boxes with their
// outlines and labels, and the record box, pinned by a digest of their pixels.
TEST_F(TimelineBarTest, TheBarsPictureIsPinned) {
    gUserTeam = FIXTURE_HUMAN_TEAM;
    Timeline_Write_Picture("skins/earth/news/bottombarright.png", 40, BUTTON_BAR_HEIGHT, 150);
    Open_Window(1024);
    ASSERT_TRUE(Create_Back_Buffer(gMainWindow));  // the outlines are drawn within its size
    RECT rcBar;
    GetClientRect(gButtonBar, &rcBar);
    std::vector<uint64_t> aDigests;
    for (int nWeek : {4, TIMELINE_TEST_POSTSEASON + 4}) {
        gCurrentWeek = nWeek;
        ValueDigest digest;
        std::vector<uint8_t> abPixels = Draw_Bar(rcBar.right);
        digest.Add(abPixels.data(), abPixels.size());
        aDigests.push_back(digest.Value());
    }
    Destroy_Back_Buffer();
    remove("skins/earth/news/bottombarright.png");
    EXPECT_EQ(aDigests, (std::vector<uint64_t>{0x4FDCA727503CF02EULL, 0xF52DCA18CA7C8768ULL}));
}

// A step already done has its label drawn in its own colour; the others keep the bar's.
TEST_F(TimelineBarTest, ADoneStepsLabelTakesItsOwnColour) {
    Open_Window(1024);
    ASSERT_TRUE(Create_Back_Buffer(gMainWindow));
    gCurrentWeek = TIMELINE_TEST_POSTSEASON + 4;
    RECT rcBar;
    GetClientRect(gButtonBar, &rcBar);
    auto Done_Colour_Pixels = [&rcBar]() {
        std::vector<uint8_t> abPixels = Draw_Bar(rcBar.right);
        int nCount = 0;
        for (size_t n = 0; n + 3 < abPixels.size(); n += 4)
            nCount += abPixels[n] == 0 && abPixels[n + 1] == 160 && abPixels[n + 2] == 160;
        return nCount;
    };
    for (int k = 0; k < 4; k++)
        Set_User_Preference(PREF_OFF_SEASON_STEPS + k, 0);
    int nNoneDone = Done_Colour_Pixels();
    Set_User_Preference(PREF_OFF_SEASON_STEPS + 1, 1);
    EXPECT_GT(Done_Colour_Pixels(), nNoneDone + 20);
    Destroy_Back_Buffer();
}

// The off-season: a finished season whose human team has a contract to renew; every advance is
// refused by a fantasy draft, so a click shows what it starts without playing a season.
class TimelineOffSeasonTest : public TimelineBarTest {
protected:
    void SetUp() override {
        TimelineBarTest::SetUp();
        for (int nSlot : {28, 29, 30})
            Set_Playoff_Team(nSlot, 1);
        Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
        gCurrentWeek = TIMELINE_TEST_POSTSEASON + 4;
        const int anStart[] = {0, 0, 1, 1};
        for (int k = 0; k < 4; k++)
            Set_User_Preference(PREF_OFF_SEASON_STEPS + k, anStart[k]);
        Set_Universe_Stat(UNIVERSE_FANTASY_DRAFT, 1);
        Open_Window(1024);
        Test_Clear_Transcript();
    }
};

TEST_F(TimelineOffSeasonTest, BeginSeasonOpensOnceContractsAndFreeAgentsAreDone) {
    ASSERT_TRUE(Any_Team_Has_Expiring_Contracts());
    Click_Box(1);  // Free Agents: the free-agent list
    EXPECT_EQ(Off_Season_Step(1), 1);
    EXPECT_EQ(Off_Season_Step(3), 1);
    ASSERT_FALSE(Test_Get_Transcript().empty());
    // The list opens first; pricing the free agents may refill the pool after it.
    EXPECT_EQ(Test_Get_Transcript().front().nTemplateId, IDD_SORTABLE_STATS);
    EXPECT_EQ(Test_Get_Transcript().front().lParam, 1);

    Click_Box(0);  // Renew Contracts: the off-season's advance, refused here
    EXPECT_EQ(Off_Season_Step(0), 1);
    EXPECT_EQ(Off_Season_Step(2), 0);
    EXPECT_EQ(Off_Season_Step(3), 0);
    EXPECT_NE(Shown_Boxes().find("can't play games during the Fantasy Draft"), std::string::npos);
}

// A step taken leaves the Play menu built for the phase, whatever it held before.
TEST_F(TimelineOffSeasonTest, AStepRebuildsThePlayMenu) {
    ASSERT_TRUE(SetMenu(gMainWindow, LoadMenuA(nullptr, MAKEINTRESOURCEA(IDR_MAIN_MENU))));
    HMENU hPlay = Get_Main_Submenu(MAIN_MENU_PLAY);
    ASSERT_NE(hPlay, nullptr);
    Fill_Running_Play_Menu(hPlay);  // a run's Stop, left behind
    Click_Box(1);                   // Free Agents
    HMENU hExpected = CreatePopupMenu();
    Fill_Play_Menu(hExpected);
    ASSERT_EQ(GetMenuItemCount(hPlay), GetMenuItemCount(hExpected));
    for (int n = 0; n < GetMenuItemCount(hPlay); n++)
        EXPECT_EQ(GetMenuItemID(hPlay, n), GetMenuItemID(hExpected, n)) << n;
    DestroyMenu(hExpected);
}

// The step boxes answer the mouse, Renew Contracts only while a contract waits.
TEST_F(TimelineOffSeasonTest, TheStepBoxesAnswerTheMouseRenewOnlyWhileAContractWaits) {
    auto Hot = [](int k) {
        return Is_Timeline_Hot_Spot(Get_Timeline_Box_Left(k) + TIMELINE_TEST_BOX_MIDDLE,
                                    TIMELINE_TEST_TEXT_ROW);
    };
    ASSERT_TRUE(Any_Team_Has_Expiring_Contracts());
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(Hot(k), 1) << k;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        if (Is_Player_Slot_Used(FIXTURE_HUMAN_TEAM, nSlot))
            Set_Player_Vital_Stat(FIXTURE_HUMAN_TEAM, nSlot, VITAL_CONTRACT_YEARS_LEFT, 3);
    ASSERT_FALSE(Any_Team_Has_Expiring_Contracts());
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(Hot(k), k > 0) << k;
}

TEST_F(TimelineOffSeasonTest, TheComputerDraftsForTheUserOnlyWhileTheRunLasts) {
    for (int nTeam : {FIRST_DRAFT_POOL_TEAM, FIRST_DRAFT_POOL_TEAM + 1}) {
        for (int nSlot = 0; nSlot < 60; nSlot++)
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID, 900000 + nTeam * 100 + nSlot);
    }
    ASSERT_GT(Count_Draft_Pool_Players(), 100);

    // Declining leaves everything as it was.
    Test_Answer_Message_Box_With_Text("computer to draft for you", IDNO);
    Click_Box(3);
    EXPECT_EQ(Shown_Boxes(), "Are you sure you want the computer to draft for you?\n");
    EXPECT_EQ(gAllTeamsComputer, 0);

    // Accepting runs the advance with every team the computer's; it is refused, and the user's
    // team is the user's again.
    int nAllComputerDuringRun = -1;
    Test_Answer_Message_Box_With_Text("computer to draft for you", IDYES);
    Test_Set_Strict(true, [&](const TEST_SHOWN&) { nAllComputerDuringRun = gAllTeamsComputer; });
    Click_Box(3);
    EXPECT_EQ(nAllComputerDuringRun, 1);
    EXPECT_EQ(gAllTeamsComputer, 0);
    EXPECT_TRUE(Is_Human_Team(FIXTURE_HUMAN_TEAM));
}

}  // namespace
