// The Save Game and Resume Game dialogs over the fixture league with the main window, headless:
// a game saved under a typed name comes back byte for byte, a name that is a path is refused,
// the save question asks only after an edit, a save during a watched game marks the week to go on,
// and the season-end save leaves another league's file alone unless told otherwise.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/ended_process.h"
#include "common/text_files.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/saved_game_internal.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

namespace {

class SavedGameDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        HINSTANCE hInstance = Get_App_Instance();
        Init_Bitmap_Cache();
        ASSERT_NE(Register_Main_Window_Class(hInstance), 0u);
        ASSERT_NE(Create_Main_Window(hInstance, SW_SHOW), nullptr);
        Create_Dialog_Brushes();
        Build_Fixture_League();
        gDatabaseLoaded = 1;
        gAllTeamsComputer = 0;
        gUserTeam = FIXTURE_HUMAN_TEAM;
        Forget_League_Mark();
    }

    void TearDown() override {
        Free_Application_Resources();
    }

    // The Save Game dialog answered with the name typed and Save; the dialog's result.
    static int Save_As(const std::string& stName) {
        Test_Script_Dialog(IDD_SAVE_GAME, [stName](HWND hDlg) {
            EXPECT_TRUE(Test_Type_Into(hDlg, IDC_SAVE_NAME, stName));
            EXPECT_TRUE(Test_Click_Control(hDlg, IDOK));
            if (IsWindow(hDlg)) {  // refused: the dialog is still open
                EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
            }
        });
        return Open_Save_Game_Dialog(NULL);
    }

    // The next skinned question answered with its first, second or third button.
    static void Answer_Question(int nButton) {
        Test_Script_Dialog(IDD_USER_MESSAGE, [nButton](HWND hDlg) {
            EXPECT_TRUE(Test_Click_Control(hDlg, IDC_MESSAGE_BUTTON1 + nButton));
        });
    }

    static std::vector<std::string> Message_Boxes() {
        std::vector<std::string> astBoxes;
        for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
            if (shown.nTemplateId == 0 || shown.nTemplateId == IDD_USER_MESSAGE)
                astBoxes.push_back(shown.stCaption + "|" + shown.stText);
        }
        return astBoxes;
    }
};

// Both dialogs sit centred on the main window and show their controls in the bold dialog font.
TEST_F(SavedGameDialogsTest, TheDialogsSitOnTheMainWindowInTheBoldFont) {
    std::ofstream("Alpha.vnt") << "game";  // the resume list must not be empty
    RECT rcMain;
    ASSERT_TRUE(GetWindowRect(gMainWindow, &rcMain));
    for (int idDialog : {IDD_RESUME_GAME, IDD_SAVE_GAME}) {
        SCOPED_TRACE(idDialog);
        LONG nWeight = 0;
        RECT rcDialog = {};
        Test_Script_Dialog(idDialog, [&](HWND hDlg) {
            nWeight = Control_Font_Weight(hDlg, IDOK);
            GetWindowRect(hDlg, &rcDialog);
            EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
        });
        Open_Dialog(gMainWindow, idDialog);
        EXPECT_EQ(nWeight, FW_BOLD);
        EXPECT_LE(abs((rcDialog.left + rcDialog.right) - (rcMain.left + rcMain.right)), 1);
        EXPECT_LE(abs((rcDialog.top + rcDialog.bottom) - (rcMain.top + rcMain.bottom)), 1);
    }
}

// Delete asks, removes the chosen game and its row, and says nothing more when it could.
TEST_F(SavedGameDialogsTest, DeleteRemovesTheChosenGameAndItsRow) {
    for (const char* szFile : {"Alpha.vnt", "Beta.vnt"})
        std::ofstream(szFile) << "game";
    Answer_Question(0);  // Yes
    int nRows = -1;
    Test_Script_Dialog(IDD_RESUME_GAME, [&nRows](HWND hDlg) {
        Test_Choose_Row(hDlg, IDC_SAVED_GAMES, 0);
        EXPECT_TRUE(Test_Click_Control(hDlg, IDC_DELETE_GAME));
        nRows = (int)SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETCOUNT, 0, 0);
        EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
    });
    Test_Clear_Transcript();
    Open_Dialog(gMainWindow, IDD_RESUME_GAME);
    EXPECT_EQ(nRows, 1);
    EXPECT_FALSE(File_Exists("Alpha.vnt"));
    EXPECT_TRUE(File_Exists("Beta.vnt"));
    EXPECT_EQ(
        Message_Boxes(),
        std::vector<std::string>{"Confirm File Deletion|Are you sure you want to delete 'Alpha'?"});
}

// A game saved under a typed name and resumed from the list is the league that was saved.
TEST_F(SavedGameDialogsTest, SavedGameResumesByteForByte) {
    ASSERT_EQ(Save_As("My League"), 1);
    ASSERT_TRUE(File_Exists("My League.vnt"));
    std::string stListed;
    auto resume = [&stListed](HWND hDlg) {
        int nItem = (int)SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETCURSEL, 0, 0);
        char szItem[256] = "";
        SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETTEXT, nItem, (LPARAM)szItem);
        stListed = szItem;
        EXPECT_TRUE(Test_Click_Control(hDlg, IDOK));
    };
    // The first loads bring the fixture's hand-made records and record book in line; the league
    // they give is the one to keep.
    for (int nRound = 0; nRound < 2; nRound++) {
        Test_Script_Dialog(IDD_RESUME_GAME, resume);
        ASSERT_EQ(Open_Dialog(gMainWindow, IDD_RESUME_GAME), 1);
        Answer_Question(0);  // "Filename in use": OK
        ASSERT_EQ(Save_As("My League"), 1);
    }
    EXPECT_EQ(stListed, "My League");
    auto pSaved = std::make_unique<SAVED_STATE>();
    memcpy(pSaved.get(), Test_League_Block(), sizeof(SAVED_STATE));

    Set_Player_Vital_Stat(2, 4, VITAL_SALARY, 999);
    Set_City_Stat(0, 1, 12345);
    Test_Script_Dialog(IDD_RESUME_GAME, [](HWND hDlg) {  // a double click on the row resumes too
        Test_Send_Mouse(GetDlgItem(hDlg, IDC_SAVED_GAMES), WM_LBUTTONDBLCLK, 5, 5, MK_LBUTTON);
        if (IsWindow(hDlg)) {
            EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
        }
    });
    EXPECT_EQ(Open_Dialog(gMainWindow, IDD_RESUME_GAME), 1);
    EXPECT_EQ(memcmp(pSaved.get(), Test_League_Block(), sizeof(SAVED_STATE)), 0);
    EXPECT_EQ(Confirm_Save_Changes(NULL), 1);  // nothing changed since the load
}

// A save asked for while the week's games are played and none is watched is refused with the
// reason, and the run stops after this day; no Save Game dialog opens.
TEST_F(SavedGameDialogsTest, ASaveWhileGamesArePlayedIsRefusedAndStopsTheRun) {
    gCurrentWeek = 2;
    gRunTargetWeek = 9;
    gSimulationRunning = 1;
    gLiveGame = NULL;
    Test_Clear_Transcript();
    EXPECT_EQ(Open_Save_Game_Dialog(NULL), 0);
    gSimulationRunning = 0;
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Save Game|Can't save game data while "
                                                        "playing games.\n\nPlease try again "
                                                        "once this day is completed."});
    EXPECT_EQ(gRunTargetWeek, 3);
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        EXPECT_NE(shown.nTemplateId, IDD_SAVE_GAME);
}

// Saved while a watched game is being played, the file marks the week to go on when the game is
// resumed: the flag stored is exactly 1, and the league in memory keeps 0.
TEST_F(SavedGameDialogsTest, ASaveDuringAWatchedGameMarksTheWeekToGoOn) {
    const int nVisitor = FIXTURE_HUMAN_TEAM + 1;
    static GAME game;
    game.anTeams[VISITOR_SIDE] = nVisitor;
    game.anTeams[HOME_SIDE] = FIXTURE_HUMAN_TEAM;
    gCurrentWeek = 1;
    Set_Team_Schedule_Stat(FIXTURE_HUMAN_TEAM, gCurrentWeek, SCHEDULE_OPPONENT, nVisitor + 1);
    Set_Team_Schedule_Stat(nVisitor, gCurrentWeek, SCHEDULE_OPPONENT, -1 - FIXTURE_HUMAN_TEAM);
    Set_Calendar_PBP_Flag(gCurrentWeek, FIXTURE_HUMAN_TEAM, 1);
    gSimulationRunning = 1;
    gLiveGame = &game;
    int nSaved = Save_As("Watched");
    gSimulationRunning = 0;
    gLiveGame = NULL;
    ASSERT_EQ(nSaved, 1);
    EXPECT_EQ(gResumeAdvance, 0);
    auto pRead = std::make_unique<SAVED_STATE>();
    int nVersion = 0;
    ASSERT_EQ(Read_Game_File_Block("Watched.vnt", pRead.get(), &nVersion), 1);
    EXPECT_EQ(pRead->anPreferenceInts[PREF_RESUME_ADVANCE], 1);
}

// The list opens on the newest game that is not the auto-save, however the names sort.
TEST_F(SavedGameDialogsTest, ResumeListSelectsTheNewestGameButNotTheAutoSave) {
    const struct {
        const char* szFile;
        time_t nWritten;
    } kFiles[] = {{"Alpha.vnt", 2000000000},
                  {"Newest.vnt", 2000500000},
                  {"Zulu.vnt", 2000100000},
                  {"[Auto Save].vnt", 2000900000}};
    for (const auto& f : kFiles) {
        std::ofstream(f.szFile) << "game";
        struct utimbuf times = {f.nWritten, f.nWritten};
        ASSERT_EQ(utime(f.szFile, &times), 0);
    }
    ASSERT_EQ(mkdir("Folder.vnt", 0755), 0);  // a folder is no saved game
    std::string stSelected;
    std::vector<std::string> astListed;
    const int nOpenBefore = Count_Open_Files();
    Test_Script_Dialog(IDD_RESUME_GAME, [&](HWND hDlg) {
        int nRows = (int)SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETCOUNT, 0, 0);
        for (int nRow = 0; nRow < nRows; nRow++) {
            char szRow[256] = "";
            SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETTEXT, nRow, (LPARAM)szRow);
            astListed.push_back(szRow);
        }
        int nItem = (int)SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETCURSEL, 0, 0);
        char szItem[256] = "";
        if (nItem >= 0)
            SendDlgItemMessageA(hDlg, IDC_SAVED_GAMES, LB_GETTEXT, nItem, (LPARAM)szItem);
        stSelected = szItem;
        EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
    });
    Open_Dialog(gMainWindow, IDD_RESUME_GAME);
    EXPECT_EQ(stSelected, "Newest");
    std::sort(astListed.begin(), astListed.end());
    EXPECT_EQ(astListed, (std::vector<std::string>{"Alpha", "Newest", "Zulu", "[Auto Save]"}));
    EXPECT_EQ(Count_Open_Files(), nOpenBefore);  // the folder read is closed again
}

TEST_F(SavedGameDialogsTest, NameThatIsNotAFileNameIsRefused) {
    // The longest name leaves room in a file name for the save's temporary suffix.
    const std::string astNames[] = {"",           "../Escaped",
                                    "Sub/Folder", "Back\\Slash",
                                    "..",         std::string(SAVE_NAME_LONGEST + 1, 'n')};
    for (const std::string& stName : astNames) {
        const char* szName = stName.c_str();
        SCOPED_TRACE(szName);
        Test_Clear_Transcript();
        EXPECT_EQ(Save_As(szName), 0);
        std::vector<std::string> astBoxes = Message_Boxes();
        ASSERT_EQ(astBoxes.size(), 1u);
        EXPECT_EQ(astBoxes[0].rfind("Save Game|", 0), 0u) << astBoxes[0];
    }
    EXPECT_FALSE(File_Exists("../Escaped.vnt"));
    EXPECT_FALSE(File_Exists("Sub/Folder.vnt"));
    EXPECT_EQ(Save_As(std::string(SAVE_NAME_LONGEST, 'n')), 1);
}

// A save that fails says why: a read-only file is no matter of the name's characters.
TEST_F(SavedGameDialogsTest, AFailedSaveSaysItsReason) {
    ASSERT_EQ(Save_As("Locked"), 1);
    ASSERT_EQ(chmod("Locked.vnt", 0444), 0);
    Test_Clear_Transcript();
    Answer_Question(0);  // "Filename in use": OK
    EXPECT_EQ(Save_As("Locked"), 0);
    std::vector<std::string> astBoxes = Message_Boxes();
    ASSERT_FALSE(astBoxes.empty());
    EXPECT_NE(astBoxes.back().find("read-only"), std::string::npos) << astBoxes.back();
    EXPECT_EQ(astBoxes.back().find("invalid"), std::string::npos) << astBoxes.back();
}

// The temporary files of saves that never finished go with the next save; only those whose
// process is gone (or is this one) and whose name is exactly a save's temporary name.
TEST_F(SavedGameDialogsTest, ASaveRemovesTheTemporariesOfSavesThatDidNotFinish) {
    const std::string stMine = std::to_string(getpid()), stGone = Ended_Process_Id();
    ASSERT_NE(stGone, "");
    const std::vector<std::string> astStale = {"My League.vnt." + stMine + "-3.tmp",
                                               "Other.VNT." + stGone + "-12.tmp"};
    const std::vector<std::string> astKept = {"Running.vnt.1-4.tmp",  // process 1 lives
                                              "notes." + stGone + "-1.tmp",
                                              "My League.vnt.tmp",
                                              "My League.vnt." + stGone + "-1.tmp.txt",
                                              "My League.vnt.x" + stGone + "-1.tmp",
                                              ".vnt." + stGone + "-1.tmp"};
    for (const auto& astNames : {astStale, astKept}) {
        for (const std::string& stName : astNames)
            Write_Text_File(stName, "partial");
    }
    ASSERT_EQ(Save_As("My League"), 1);
    for (const std::string& stName : astStale)
        EXPECT_FALSE(File_Exists(stName.c_str())) << stName;
    for (const std::string& stName : astKept)
        EXPECT_TRUE(File_Exists(stName.c_str())) << stName;
}

// Every kind of edit is noticed: a team's player, a city, a setting and a season line.
TEST_F(SavedGameDialogsTest, SaveQuestionNoticesEditsBeyondTheTeams) {
    ASSERT_EQ(Save_As("Edits"), 1);
    const std::function<void()> aEdits[] = {
        [] { Set_Player_Vital_Stat(3, 1, VITAL_WEIGHT, 301); },
        [] { Set_City_Stat(2, 3, 77000); },
        [] { gAutoSave = !gAutoSave; },
        [] { Set_Universe_Stat(UNIVERSE_SALARY_CAP, 1); },
    };
    for (const auto& edit : aEdits) {
        Mark_League_Unchanged();
        EXPECT_EQ(Confirm_Save_Changes(NULL), 1);
        edit();
        Answer_Question(2);  // Cancel
        EXPECT_EQ(Confirm_Save_Changes(NULL), 0);
    }
    // Looking at another page is no edit.
    Mark_League_Unchanged();
    gCurrentPage = gCurrentPage + 1;
    EXPECT_EQ(Confirm_Save_Changes(NULL), 1);
}

// Yes to the question opens Save Game; the caller goes on only once the game is saved.
TEST_F(SavedGameDialogsTest, YesToTheSaveQuestionSavesThroughTheDialog) {
    Set_Player_Vital_Stat(2, 4, VITAL_SALARY, 999);
    Answer_Question(0);  // Yes
    Test_Script_Dialog(IDD_SAVE_GAME, [](HWND hDlg) { Test_Click_Control(hDlg, IDCANCEL); });
    EXPECT_EQ(Confirm_Save_Changes(NULL), 0);

    Answer_Question(0);  // Yes
    Test_Script_Dialog(IDD_SAVE_GAME, [](HWND hDlg) {
        Test_Type_Into(hDlg, IDC_SAVE_NAME, "Yes Save");
        Test_Click_Control(hDlg, IDOK);
    });
    EXPECT_EQ(Confirm_Save_Changes(NULL), 1);
    EXPECT_TRUE(File_Exists("Yes Save.vnt"));
    Test_Clear_Transcript();
    EXPECT_EQ(Confirm_Save_Changes(NULL), 1);  // saved: no second question
    EXPECT_TRUE(Test_Get_Transcript().empty());
}

TEST_F(SavedGameDialogsTest, DefaultNameFollowsTheSeasonsUntilTyped) {
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1999);
    gSeasonNumber = 0;
    char szName[256];
    Format_Saved_Game_Description(szName, sizeof szName);
    Set_Saved_Game_Name(szName);
    for (int nSeason = 1; nSeason <= 2; nSeason++) {
        gSeasonNumber = nSeason;
        Update_Default_Save_Name();
    }
    Get_Saved_Game_Name(szName, sizeof szName);
    char szLabel[TEXT_BUFFER_SIZE];
    Get_Team_Label(FIXTURE_HUMAN_TEAM, szLabel, sizeof szLabel);
    EXPECT_EQ(std::string(szName), std::string(szLabel) + " (1999-2001)");

    Set_Saved_Game_Name("Typed Name (1999)");
    gSeasonNumber = 3;
    Update_Default_Save_Name();
    Get_Saved_Game_Name(szName, sizeof szName);
    EXPECT_STREQ(szName, "Typed Name (1999)");

    Set_Team_Stat(5, TEAM_CONTROL, CONTROL_HUMAN);
    Format_Saved_Game_Description(szName, sizeof szName);
    EXPECT_STREQ(szName, "32 teams - 2 players (2002)");
}

// A default name follows the team's name as it follows the seasons: after a rename, after a save
// and resume, but not once a name was typed.
TEST_F(SavedGameDialogsTest, DefaultNameFollowsARenamedTeam) {
    auto Proposed_Name = [] {
        std::string stName;
        Test_Script_Dialog(IDD_SAVE_GAME, [&stName](HWND hDlg) {
            stName = Test_Control_Text(hDlg, IDC_SAVE_NAME);
            EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
        });
        Open_Save_Game_Dialog(NULL);
        return stName;
    };
    auto Rename = [](const char* szNickname) {
        Set_Team_String(gUserTeam, TEAM_NICKNAME, szNickname);
        char szLabel[TEXT_BUFFER_SIZE];
        Get_Team_Label(gUserTeam, szLabel, sizeof szLabel);
        return std::string(szLabel) + " (" + std::to_string(Get_Season_Year()) + ")";
    };
    Give_Default_Save_Name();
    std::string stDefault = Rename("Gusts");
    EXPECT_EQ(Proposed_Name(), stDefault);
    ASSERT_EQ(Save_As(stDefault), 1);
    Rename("Drafts");  // another game started since: its default is the last one given
    Give_Default_Save_Name();
    ASSERT_EQ(Load_Universe((stDefault + ".vnt").c_str()), 1);
    std::string stRenamed = Rename("Squalls");  // renamed before the dialog proposes a name
    EXPECT_EQ(Proposed_Name(), stRenamed);
    ASSERT_EQ(Save_As("Typed Name"), 1);
    Rename("Breezes");
    EXPECT_EQ(Proposed_Name(), "Typed Name");
}

// The season-end save rewrites a file of this league without a question. Another league's file
// of the game's name is replaced only when the person says OK; on Cancel the game takes the first
// free name and the other file stays as it was.
TEST_F(SavedGameDialogsTest, SeasonEndSaveLeavesAnotherLeaguesFileAlone) {
    const std::string stOther = "another league's saved game";
    auto Read_File = [](const char* szPath) {
        std::string stText;
        FILE* pFile = fopen(szPath, "rb");
        if (!pFile)
            return stText;
        for (int ch; (ch = fgetc(pFile)) != EOF;)
            stText += (char)ch;
        fclose(pFile);
        return stText;
    };
    const struct {
        bool bOwnFile;
        int nButton;  // to the question: 0 OK, 1 Cancel, -1 none asked
        const char* szSavedAs;
    } kCases[] = {{true, -1, "Season End"}, {false, 0, "Season End"}, {false, 1, "Season End (2)"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nButton);
        Test_Clear_Transcript();
        remove("Season End.vnt");
        remove("Season End (2).vnt");
        Forget_League_Files();
        Set_Saved_Game_Name("Season End");
        if (c.bOwnFile) {
            ASSERT_EQ(Save_Game_File("Season End.vnt"), SAVE_OK);
        } else {
            FILE* pFile = fopen("Season End.vnt", "wb");
            ASSERT_NE(pFile, nullptr);
            fputs(stOther.c_str(), pFile);
            fclose(pFile);
        }
        if (c.nButton >= 0)
            Answer_Question(c.nButton);
        EXPECT_EQ(Auto_Save_Game(), 1);
        int nQuestions = 0;
        for (const std::string& stBox : Message_Boxes())
            nQuestions += stBox.rfind("Filename in use|", 0) == 0;
        EXPECT_EQ(nQuestions, c.nButton >= 0 ? 1 : 0);
        char szName[256];
        Get_Saved_Game_Name(szName, sizeof szName);
        EXPECT_STREQ(szName, c.szSavedAs);
        EXPECT_EQ(Read_File("Season End.vnt") == stOther, c.nButton == 1);
        EXPECT_EQ(File_Exists("Season End (2).vnt") != 0, c.nButton == 1);
    }
    remove("Season End.vnt");
    remove("Season End (2).vnt");
}

}  // namespace
