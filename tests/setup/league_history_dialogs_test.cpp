// The Hall of Fame, History and View Encyclopedia dialogs on the fixture league, driven headless.
#include <gtest/gtest.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/file_size_limit.h"
#include "common/text_files.h"
#include "dialog_owner.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

namespace {

// Each ID is looked up within its own dialog only. EXPORT_FOLDER_PATH belongs to the folder
// chooser, so its sharing 1409 with ENCYCLOPEDIA_FOLDER_EDIT causes no clash.
#define FAME_LIST 1210
#define FAME_SCOUTING 1045
#define HISTORY_TEAMS 1132
#define HISTORY_LIST 1274
// The four average texts take consecutive IDs from here: attendance, profit, record, rank.
#define HISTORY_AVERAGE_FIRST 1376
#define ENCYCLOPEDIA_FOLDER_EDIT 1409
#define ENCYCLOPEDIA_DESIGNS 1028
#define ENCYCLOPEDIA_VIEW 1412
#define ENCYCLOPEDIA_EXPORT 1411
#define ENCYCLOPEDIA_BROWSE 1410
#define EXPORT_FOLDER_PATH 1409

// The rectangle is in screen coordinates, so the tops of different controls, and of one control
// before and after a resize, compare directly.
RECT Control_Screen_Rect(HWND hDlg, int nId) {
    RECT rc = {};
    GetWindowRect(GetDlgItem(hDlg, nId), &rc);
    return rc;
}

// The rows come back in list order, each read whole with its tabs, and the tests compare columns
// in that form.
std::vector<std::string> List_Rows(HWND hDlg, int nId) {
    std::vector<std::string> aRows;
    int nCount = (int)SendDlgItemMessageA(hDlg, nId, LB_GETCOUNT, 0, 0);
    for (int n = 0; n < nCount; n++) {
        char szRow[256] = "";
        SendDlgItemMessageA(hDlg, nId, LB_GETTEXT, (WPARAM)n, (LPARAM)szRow);
        aRows.push_back(szRow);
    }
    return aRows;
}

class LeagueHistoryDialogsTest : public ::testing::Test {
protected:
    // The dialog team starts at 0; HistoryFollowsTheTeamChosen moves it to 1 with one key.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gDialogTeam = 0;
    }
};

TEST_F(LeagueHistoryDialogsTest, HallOfFameListsOnlyEarlierInductions) {
    // Season 3 makes the current year the first year plus 3. A member inducted this year is not
    // shown yet, while one inducted a year or two earlier is.
    gSeasonNumber = 3;
    int nYear = FIXTURE_FIRST_YEAR + gSeasonNumber;
    // Players 0, 1 and 5 of team 0 go into the Hall of Fame team's slots 0, 1 and 2.
    Copy_Player(HALL_OF_FAME_TEAM, 0, 0, 0);
    Copy_Player(HALL_OF_FAME_TEAM, 1, 0, 1);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_HALL_OF_FAME_YEAR, nYear - 1);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_POTENTIAL, 87);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 1, VITAL_HALL_OF_FAME_YEAR, nYear);  // not yet
    Copy_Player(HALL_OF_FAME_TEAM, 2, 0, 5);  // a second member, of any position
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 2, VITAL_HALL_OF_FAME_YEAR, nYear - 2);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 2, VITAL_POSITION, POS_ANY);
    std::vector<std::string> aRows;
    bool bScoutingBefore = true, bScoutingAfter = false;
    Test_Script_Dialog(IDD_HALL_OF_FAME, [&](HWND hDlg) {
        aRows = List_Rows(hDlg, FAME_LIST);
        bScoutingBefore = IsWindowEnabled(GetDlgItem(hDlg, FAME_SCOUTING));
        Test_Choose_Row(hDlg, FAME_LIST, 0);
        bScoutingAfter = IsWindowEnabled(GetDlgItem(hDlg, FAME_SCOUTING));
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_HALL_OF_FAME);
    char szName[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(HALL_OF_FAME_TEAM, 0, szName, sizeof szName);
    // A row holds the name, position, induction year and potential with a percent sign, each
    // followed by a tab.
    const std::string stFirst =
        std::string(szName) + "\tQB\t" + std::to_string(nYear - 1) + "\t87%\t";
    Get_Player_Full_Name(HALL_OF_FAME_TEAM, 2, szName, sizeof szName);
    ASSERT_EQ(aRows.size(), 2u);
    // The two rows may come in either order, so the first is matched by its text and the other row
    // is the one left over.
    EXPECT_TRUE(aRows[0] == stFirst || aRows[1] == stFirst) << aRows[0] << " / " << aRows[1];
    const std::string& stOther = aRows[0] == stFirst ? aRows[1] : aRows[0];
    EXPECT_EQ(stOther.substr(0, stOther.find('\t')), szName);
    // The five characters after the name are the tab, "Any" for POS_ANY, and the next tab.
    EXPECT_EQ(stOther.substr(strlen(szName), 5), "\tAny\t") << stOther;
    // The scouting button stays disabled until a row is chosen.
    EXPECT_FALSE(bScoutingBefore);
    EXPECT_TRUE(bScoutingAfter);
}

// Made taller, the dialog takes its three buttons down with its bottom edge.
TEST_F(LeagueHistoryDialogsTest, HallOfFameButtonsFollowTheBottomEdge) {
    std::vector<int> aMoved;
    Test_Script_Dialog(IDD_HALL_OF_FAME, [&](HWND hDlg) {
        const int kButtons[] = {FAME_SCOUTING, IDOK, IDC_DIALOG_HELP};
        std::vector<int> aTops;
        for (int nId : kButtons)
            aTops.push_back(Control_Screen_Rect(hDlg, nId).top);
        RECT rc;
        GetWindowRect(hDlg, &rc);
        // Only the height grows, by 40 pixels, with left and top kept, so each button's top must
        // move by exactly 40.
        MoveWindow(hDlg, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top + 40, TRUE);
        for (size_t n = 0; n < aTops.size(); n++)
            aMoved.push_back(Control_Screen_Rect(hDlg, kButtons[n]).top - aTops[n]);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_HALL_OF_FAME);
    EXPECT_EQ(aMoved, (std::vector<int>{40, 40, 40}));
}

// The Hall of Fame sits centred on its owner, and its list stands the columns on tab stops 106,
// 152 and 193 dialog units: a letter after n tabs begins that far right of one after none.
TEST_F(LeagueHistoryDialogsTest, HallOfFameSitsOnItsOwnerWithItsColumnsOnTheirTabStops) {
    HWND hOwner = Create_Dialog_Owner();
    ASSERT_NE(hOwner, nullptr);
    RECT rcDialog = {};
    int nRowHeight = 0;
    Test_Script_Dialog(IDD_HALL_OF_FAME, [&](HWND hDlg) {
        GetWindowRect(hDlg, &rcDialog);
        HWND hList = GetDlgItem(hDlg, FAME_LIST);
        // With focus in the list, its focus frame would ink pixels and shift the first inked
        // column the scan finds.
        SetFocus(GetDlgItem(hDlg, IDOK));  // no focus frame in the list
        SendMessageA(hList, LB_RESETCONTENT, 0, 0);
        // Index -1 appends, so row n holds n tabs before its letter.
        for (const char* szRow : {"H", "\tH", "\t\tH", "\t\t\tH"})
            SendMessageA(hList, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)szRow);
        nRowHeight = (int)SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0);
        EXPECT_TRUE(Test_Snapshot_Window(hList, false, "fame.png"));
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(hOwner, IDD_HALL_OF_FAME);
    // The check runs after the dialog has closed, on the rectangle captured while it was up.
    Expect_Centred_On(rcDialog, hOwner);
    DestroyWindow(hOwner);

    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> aPixels;
    ASSERT_TRUE(Test_Read_Png("fame.png", &nWidth, &nHeight, &aPixels));
    ASSERT_GT(nRowHeight, 0);
    ASSERT_GE(nHeight, 4 * nRowHeight);
    // The first inked column of each row's band.
    std::vector<int> anStarts;
    for (int nRow = 0; nRow < 4; nRow++) {
        const int nTop = nRow * nRowHeight;
        // The paper colour is taken from the row's middle in the list's rightmost column.
        const uint32_t nPaper = aPixels[(size_t)(nTop + nRowHeight / 2) * nWidth + nWidth - 1];
        int nStart = -1;
        // Columns are scanned left to right, and each column top to bottom within the row's band,
        // so nStart is the leftmost inked column. It stays -1 for a row with no ink.
        for (int x = 0; x < nWidth && nStart < 0; x++) {
            for (int y = nTop; y < nTop + nRowHeight && nStart < 0; y++)
                if (aPixels[(size_t)y * nWidth + x] != nPaper)
                    nStart = x;
        }
        anStarts.push_back(nStart);
    }
    const int nBaseX = LOWORD(GetDialogBaseUnits());
    const int kStops[] = {106, 152, 193};
    // One dialog unit across is a quarter of the base unit. With a base of 8 pixels, stop 106 lies
    // 106 * 8 / 4 = 212 pixels right of the untabbed letter.
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(anStarts[n + 1] - anStarts[0], kStops[n] * nBaseX / 4) << kStops[n];
}

TEST_F(LeagueHistoryDialogsTest, HistoryShowsEachSeasonAndItsAverages) {
    // With two seasons played, rows 0 and 1 of team 0's yearly data make up the history.
    gSeasonNumber = 2;
    struct {
        int nAttendance, nProfit, nWins, nLosses, nTies, nPlace, nFinish;
    } const kSeasons[] = {{61000, -1500001, 10, 6, 0, 2, 5}, {65000, 2500000, 12, 4, 1, 0, 8}};
    // Attendance averages (61,000 + 65,000) / 2 = 63,000. Place 2 shows as 3rd and place 0 as 1st,
    // so places count from 0, and their average, 1, shows as 2nd. A record shows ties only when
    // nonzero (10-6 beside 12-4-1), and the averaged 11-5 drops the half tie. Finish 5 names the
    // division place and finish 8 the Super Bowl.
    for (int n = 0; n < 2; n++) {
        Set_Team_Yearly_Int(0, n, YEARLY_FINANCE_A, kSeasons[n].nAttendance);
        Set_Team_Yearly_Int(0, n, YEARLY_FINANCE_B, kSeasons[n].nProfit);
        Set_Team_Yearly_Int(0, n, YEARLY_LEAGUE_PLACE, kSeasons[n].nPlace);
        Set_Team_Yearly_Int(0, n, YEARLY_FINISH, kSeasons[n].nFinish);
        Set_Team_Yearly_Char(0, n, YEARLY_WINS, kSeasons[n].nWins);
        Set_Team_Yearly_Char(0, n, YEARLY_LOSSES, kSeasons[n].nLosses);
        Set_Team_Yearly_Char(0, n, YEARLY_TIES, kSeasons[n].nTies);
    }
    std::vector<std::string> aRows, aAverages;
    Test_Script_Dialog(IDD_HISTORY, [&](HWND hDlg) {
        aRows = List_Rows(hDlg, HISTORY_LIST);
        for (int n = 0; n < 4; n++)
            aAverages.push_back(Test_Control_Text(hDlg, HISTORY_AVERAGE_FIRST + n));
    });
    Open_Dialog(NULL, IDD_HISTORY);
    char szDivision[64] = "";
    Get_Division_Name(Get_Team_Division(0), szDivision, sizeof szDivision);
    ASSERT_EQ(aRows.size(), 2u);
    EXPECT_EQ(aRows[0], std::to_string(FIXTURE_FIRST_YEAR) +
                            "\t61,000\t-1,500,001\t10-6\t3rd\t1st (" + szDivision + ")");
    EXPECT_EQ(aRows[1], std::to_string(FIXTURE_FIRST_YEAR + 1) +
                            "\t65,000\t2,500,000\t12-4-1\t1st\tSuper Bowl Champion");
    // 999,999 over two seasons rounds up to 500,000.
    EXPECT_EQ(aAverages, (std::vector<std::string>{"Attendance: 63,000", "Profit: $500,000",
                                                   "Record: 11-5", "Rank: 2nd"}));

    // With season 0 and nothing set in the last yearly row, no season is listed and every average
    // reads n/a.
    gSeasonNumber = 0;
    Test_Script_Dialog(IDD_HISTORY, [&](HWND hDlg) {
        aRows = List_Rows(hDlg, HISTORY_LIST);
        aAverages.clear();
        for (int n = 0; n < 4; n++)
            aAverages.push_back(Test_Control_Text(hDlg, HISTORY_AVERAGE_FIRST + n));
    });
    Open_Dialog(NULL, IDD_HISTORY);
    EXPECT_TRUE(aRows.empty());
    EXPECT_EQ(aAverages, (std::vector<std::string>{"Attendance: n/a", "Profit: n/a", "Record: n/a",
                                                   "Rank: n/a"}));
}

// A team chosen in the list, by key with the list closed, is the dialog's team, and its seasons
// are shown.
TEST_F(LeagueHistoryDialogsTest, HistoryFollowsTheTeamChosen) {
    // With one season, team 1's row 0, 3-13, is its only row.
    gSeasonNumber = 1;
    Set_Team_Yearly_Char(1, 0, YEARLY_WINS, 3);
    Set_Team_Yearly_Char(1, 0, YEARLY_LOSSES, 13);
    std::vector<std::string> aRows;
    Test_Script_Dialog(IDD_HISTORY, [&](HWND hDlg) {
        // The key goes to the team list while its drop-down is closed, moving the choice from team
        // 0 to team 1.
        SetFocus(GetDlgItem(hDlg, HISTORY_TEAMS));
        Test_Press_Key(hDlg, VK_DOWN);
        aRows = List_Rows(hDlg, HISTORY_LIST);
    });
    Open_Dialog(NULL, IDD_HISTORY);
    EXPECT_EQ(Get_Dialog_Team(), 1);
    ASSERT_EQ(aRows.size(), 1u);
    EXPECT_NE(aRows[0].find("\t3-13\t"), std::string::npos) << aRows[0];
}

// At the start of a league made from one played before it, the seasons it kept are its history.
TEST_F(LeagueHistoryDialogsTest, HistoryAtTheStartShowsTheSeasonsKeptFromBefore) {
    // At season 0 the last yearly row, YEARLY_ROWS - 1, holds the kept season, which is listed
    // with the year before the first year.
    gSeasonNumber = 0;
    Set_Team_Yearly_Int(0, YEARLY_ROWS - 1, YEARLY_FINANCE_A, 58000);
    Set_Team_Yearly_Int(0, YEARLY_ROWS - 1, YEARLY_FINANCE_B, 1000000);
    Set_Team_Yearly_Int(0, YEARLY_ROWS - 1, YEARLY_FINISH, 8);
    Set_Team_Yearly_Char(0, YEARLY_ROWS - 1, YEARLY_WINS, 13);
    Set_Team_Yearly_Char(0, YEARLY_ROWS - 1, YEARLY_LOSSES, 3);
    std::vector<std::string> aRows, aAverages;
    Test_Script_Dialog(IDD_HISTORY, [&](HWND hDlg) {
        aRows = List_Rows(hDlg, HISTORY_LIST);
        aAverages.assign(1, Test_Control_Text(hDlg, HISTORY_AVERAGE_FIRST + 2));
    });
    Open_Dialog(NULL, IDD_HISTORY);
    ASSERT_EQ(aRows.size(), 1u);
    // rfind from position 0 tests a prefix: the row must begin with that year and the attendance.
    EXPECT_EQ(aRows[0].rfind(std::to_string(FIXTURE_FIRST_YEAR - 1) + "\t58,000\t", 0), 0u)
        << aRows[0];
    // No place was set, so the place reads 1st, and finish 8 names the Super Bowl.
    EXPECT_NE(aRows[0].find("\t13-3\t1st\tSuper Bowl Champion"), std::string::npos) << aRows[0];
    EXPECT_EQ(aAverages[0], "Record: 13-3");
}

TEST_F(LeagueHistoryDialogsTest, FinishCodesNameTheirPlace) {
    char szDivision[64] = "", szLeague[64] = "";
    Get_Division_Name(Get_Team_Division(0), szDivision, sizeof szDivision);
    Get_League_Name(Get_Team_League(0), szLeague, sizeof szLeague);
    const std::string stDivision = std::string(" (") + szDivision + ")";
    // Codes 0 to 9 in order: 0 to 3 are 5th to 2nd in the division, 4 is a wild card, 5 is first
    // in the division, 6 to 8 are the rounds above it, and 9 gives empty text.
    const std::string kFinishes[] = {"5th" + stDivision,
                                     "4th" + stDivision,
                                     "3rd" + stDivision,
                                     "2nd" + stDivision,
                                     std::string(szLeague) + " Wild Card",
                                     "1st" + stDivision,
                                     std::string(szLeague) + " Divisional Winner",
                                     std::string(szLeague) + " Champion",
                                     "Super Bowl Champion",
                                     ""};
    for (int nCode = 0; nCode < 10; nCode++) {
        char szText[128];
        Format_Finish_Text(0, nCode, szText, sizeof szText);
        EXPECT_EQ(szText, kFinishes[nCode]) << nCode;
    }
}

// The designs offered are the style sheets of the templates' folder, nothing else of it; the
// folder is not left open.
TEST_F(LeagueHistoryDialogsTest, EncyclopediaDesignsAreTheStyleSheets) {
    std::filesystem::create_directories("HTML_Templates/CSS");
    std::ofstream("HTML_Templates/CSS/Blue.css") << "body {}";
    std::ofstream("HTML_Templates/CSS/notes.txt") << "x";
    // Equal counts of open files before and after show the templates folder is closed again.
    const int nOpenBefore = Count_Open_Files();
    std::vector<std::string> aDesigns;
    Test_Script_Dialog(IDD_VIEW_ENCYCLOPEDIA, [&](HWND hDlg) {
        // Only Blue.css is expected; notes.txt in the same folder is left out.
        aDesigns = Combo_Items(hDlg, ENCYCLOPEDIA_DESIGNS);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_VIEW_ENCYCLOPEDIA);
    EXPECT_EQ(aDesigns, std::vector<std::string>{"Blue.css"});
    EXPECT_EQ(Count_Open_Files(), nOpenBefore);
}

TEST_F(LeagueHistoryDialogsTest, EncyclopediaFolderIsCheckedSavedAndOpened) {
    std::filesystem::create_directories("input");
    {
        std::ofstream settings("input/settings.ini");
        // The settings file holds the folder on its first line and the design on its second.
        settings << "My Export Folder\nstyles.css\n";
    }
    char szFolder[256], szDesign[256];
    Read_Encyclopedia_Settings(szFolder, sizeof szFolder, szDesign, sizeof szDesign);
    EXPECT_STREQ(szFolder, "My Export Folder");  // a name with blanks survives
    EXPECT_STREQ(szDesign, "styles.css");

    // The answer is queued before the call that shows the box. 101 characters are refused and 100
    // is the most accepted.
    Test_Answer_Message_Box_With_Text("Output directory name too long.", IDOK);
    EXPECT_FALSE(Save_Encyclopedia_Settings(std::string(101, 'x').c_str(), "styles.css"));
    EXPECT_TRUE(Save_Encyclopedia_Settings(std::string(100, 'x').c_str(), "styles.css"));
    // An empty folder name is refused with its own message.
    Test_Answer_Message_Box_With_Text("You must choose output dir.", IDOK);
    EXPECT_FALSE(Save_Encyclopedia_Settings("", "styles.css"));

    std::filesystem::create_directories("Pages Here");
    std::ofstream("Pages Here/index.htm") << "<html></html>";
    std::string stFolder, stDesign;
    Test_Script_Dialog(IDD_VIEW_ENCYCLOPEDIA, [&](HWND hDlg) {
        // The folder saved above, 100 x's, fills the box when the dialog opens.
        stFolder = Test_Control_Text(hDlg, ENCYCLOPEDIA_FOLDER_EDIT);
        stDesign = Test_Control_Text(hDlg, ENCYCLOPEDIA_DESIGNS);
        SetDlgItemTextA(hDlg, ENCYCLOPEDIA_FOLDER_EDIT, "Pages Here");
        // View opens the folder's index.htm through the shell, and only the end of the opened path
        // is compared below.
        EXPECT_TRUE(Test_Click_Control(hDlg, ENCYCLOPEDIA_VIEW));
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_VIEW_ENCYCLOPEDIA);
    EXPECT_EQ(stFolder, std::string(100, 'x'));
    EXPECT_EQ(stDesign, ".css not found!");  // this folder has no style sheets
    ASSERT_FALSE(Test_Get_Shell_Opens().empty());
    std::string stOpened = Test_Get_Shell_Opens().back().stFile;
    EXPECT_EQ(stOpened.substr(stOpened.size() - strlen("Pages Here/index.htm")),
              "Pages Here/index.htm");
    // Closing with OK saved the folder typed in, so the settings now read it back.
    Read_Encyclopedia_Settings(szFolder, sizeof szFolder, szDesign, sizeof szDesign);
    EXPECT_STREQ(szFolder, "Pages Here");

    // Browse puts the folder chosen into the box; a cancelled choice leaves the box as it was.
    std::vector<std::string> aShown;
    // Cancel in the folder chooser comes first, then OK. Each turn queues the outer script, which
    // clicks Browse, and the chooser's script, which types a path and answers.
    for (int idButton : {IDCANCEL, IDOK}) {
        Test_Script_Dialog(IDD_VIEW_ENCYCLOPEDIA, [&](HWND hDlg) {
            Test_Click_Control(hDlg, ENCYCLOPEDIA_BROWSE);
            aShown.push_back(Test_Control_Text(hDlg, ENCYCLOPEDIA_FOLDER_EDIT));
            // OK on the outer dialog saves its box, so after the cancelled turn the box still
            // holds Pages Here.
            Test_Click_Control(hDlg, IDOK);
        });
        Test_Script_Dialog(IDD_CHOOSE_EXPORT_FOLDER, [&](HWND hDlg) {
            Replace_Box_Text(hDlg, EXPORT_FOLDER_PATH, "/tmp/chosen pages");
            Test_Click_Control(hDlg, idButton);
        });
        Open_Dialog(NULL, IDD_VIEW_ENCYCLOPEDIA);
    }
    EXPECT_EQ(aShown, (std::vector<std::string>{"Pages Here", "/tmp/chosen pages"}));
}

// Export over the pages of an earlier export asks first; Cancel there writes and opens nothing
// and leaves the dialog up.
TEST_F(LeagueHistoryDialogsTest, EncyclopediaExportOverEarlierPagesAsksFirst) {
    std::filesystem::create_directories("Old Pages");
    std::ofstream("Old Pages/index.htm") << "earlier";
    // Cancel is queued for the Caution box, and the box is counted as shown once after the dialog
    // closes.
    Test_Answer_Message_Box_With_Caption("Caution", IDCANCEL);
    bool bStillOpen = false;
    Test_Script_Dialog(IDD_VIEW_ENCYCLOPEDIA, [&](HWND hDlg) {
        SetDlgItemTextA(hDlg, ENCYCLOPEDIA_FOLDER_EDIT, "Old Pages");
        Test_Click_Control(hDlg, ENCYCLOPEDIA_EXPORT);
        // This is read right after Export and before OK closes the dialog.
        bStillOpen = IsWindowVisible(hDlg);
        Test_Click_Control(hDlg, IDOK);
    });
    Open_Dialog(NULL, IDD_VIEW_ENCYCLOPEDIA);
    EXPECT_EQ(Count_Shown_With_Caption("Caution"), 1);
    EXPECT_TRUE(bStillOpen);
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());
    std::ifstream page("Old Pages/index.htm");
    // The earlier page still holds its text, so nothing was written over it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(page), {}), "earlier");
}

// A settings file from elsewhere with a folder name longer than the dialog takes gives the
// default folder; a save that fails half-way leaves the settings that were there whole.
TEST_F(LeagueHistoryDialogsTest, EncyclopediaSettingsFileIsCheckedAndKeptWhole) {
    std::filesystem::create_directories("input");
    const std::string stKept = "Kept Folder\nstyles.css\n";
    // The folder line is 400 characters; the design on the next line is still read.
    std::ofstream("input/settings.ini") << std::string(400, 'x') << "\nstyles.css\n";
    char szFolder[256], szDesign[256];
    Read_Encyclopedia_Settings(szFolder, sizeof szFolder, szDesign, sizeof szDesign);
    EXPECT_STREQ(szFolder, "HTML_Export");
    EXPECT_STREQ(szDesign, "styles.css");

    std::ofstream("input/settings.ini") << stKept;
    // The 26 bytes of the new two lines exceed the 8-byte limit, so the write stops part way. The
    // file must still hold stKept byte for byte.
    EXPECT_TRUE(Run_With_File_Size_Limit(
        8, [] { return Save_Encyclopedia_Settings("Another Folder", "styles.css"); }));
    std::ifstream settings("input/settings.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}), stKept);
}

}  // namespace
