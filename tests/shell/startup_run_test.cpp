// The program's start-up: its order, a league that cannot be loaded, the command-line flags
// from both sources, the installation values and the Welcome screen.
#include "common/ended_process.h"
#include "common/file_size_limit.h"
#include "database/games.h"
#include "database/saved_games.h"
#include "fixtures/fixture_league.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/interface_table.h"
#include "startup_test_fixture.h"

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The default universe for the start-up to load: the fixture league saved in its place.
void Startup_Write_Universe() {
    Build_Fixture_League();
    ASSERT_TRUE(Platform_Make_Directory("Databases"));
    ASSERT_EQ(Save_Game_File(DEFAULT_UNIVERSE_FILE_NAME), SAVE_OK);
}

std::string Startup_Current_Folder() {
    char szFolder[4096];
    return getcwd(szFolder, sizeof szFolder) ? szFolder : "";
}

TEST_F(StartupTest, MissingUniverseSaysWhyAndFailsCleanly) {
    EXPECT_EQ(Run_Startup(""), STARTUP_FAILED_EXIT_CODE);

    const auto& transcript = Test_Get_Transcript();
    // The main window has its back buffer by then, so the box is the skinned message dialog.
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].nKind, TEST_SHOWN_DIALOG);
    EXPECT_EQ(transcript[0].nTemplateId, IDD_USER_MESSAGE);
    EXPECT_EQ(transcript[0].stCaption, "File Load Error");
    EXPECT_TRUE(Contains(
        transcript[0].stText,
        "Couldn't open \"Databases/Universe-2019.dat\".\n\nPlease re-install Football Vanto."));
    EXPECT_EQ(gMainWindow, nullptr);

    // Everything before the load happened: the log, the Hall of Fame file, the values.
    std::string stLog = Read_Text_File("debug.txt");
    EXPECT_TRUE(Contains(stLog, "1700000000 Football Vanto 2022 (V19.04CD     ) started at: "));
    EXPECT_TRUE(Contains(stLog, "\n comctl32.dll = 0x00000000\n"));
    EXPECT_TRUE(Contains(stLog, " Video Information:\n   DRIVERVERSION="));
    EXPECT_TRUE(Contains(stLog, "   HORZRES=1920                VERTRES=1080\n"));
    struct utsname system;
    ASSERT_EQ(uname(&system), 0);
    // The kernel's release "major.minor.build-..." and its name and version, the build last.
    int anRelease[3] = {0, 0, 0};
    ASSERT_EQ(sscanf(system.release, "%d.%d.%d", &anRelease[0], &anRelease[1], &anRelease[2]), 3);
    EXPECT_TRUE(Contains(stLog, "\n WinVer: 2." + std::to_string(anRelease[0]) + "." +
                                    std::to_string(anRelease[1]) + " \"" + system.sysname + " " +
                                    system.version + "\" " + std::to_string(anRelease[2]) + "\n"))
        << stLog;
    EXPECT_FALSE(Contains(stLog, "Command Line Flags"));
    EXPECT_TRUE(Contains(stLog, "Start-up failed: the league"));
    EXPECT_TRUE(File_Exists("VntFame.dat"));

    // What the start made is given back: the images, the fonts, the back buffer, the brushes.
    for (const BITMAP_SLOT& slot : gBitmapSlots)
        EXPECT_EQ(slot.hBitmap, nullptr) << slot.szName;
    for (const BITMAP_SLOT& slot : gBackgroundSlots)
        EXPECT_EQ(slot.hBitmap, nullptr) << slot.szName;
    for (HANDLE hFont : gAppFonts)
        EXPECT_EQ(hFont, nullptr);
    EXPECT_EQ(gMainWindowDC, nullptr);
    EXPECT_EQ(gDialogBrush, nullptr);
}

// Start-up installs the shell's host services: from a quiet start, the league's notices reach the
// skinned message dialog.
TEST_F(StartupTest, StartUpInstallsTheShellsHostServices) {
    Set_Host_Services(NULL);
    Run_Startup("");

    EXPECT_FALSE(Is_Quiet_Host());
    EXPECT_EQ(Host()->pAsk, Get_Shell_Host_Services()->pAsk);
    EXPECT_EQ(Host()->pOpenProgress, Get_Shell_Host_Services()->pOpenProgress);
    ASSERT_FALSE(Test_Get_Transcript().empty());
    EXPECT_EQ(Test_Get_Transcript()[0].nTemplateId, IDD_USER_MESSAGE);
}

// A league change that draws the page anew has the shown page's figures prepared first.
TEST_F(StartupTest, ALeagueChangeDrawingThePageAnewPreparesItsFigures) {
    static int nPrepared;
    static INTERFACE_TABLE table;
    nPrepared = 0;
    table = *Get_Interface_Table();
    table.pPrepareShownPageFigures = [] { nPrepared++; };
    Install_Interface_Table(&table);
    gLastPaintedPage = STANDINGS_PAGE;
    Get_Shell_Host_Services()->pLeagueChanged(HOST_REDRAW_PAGE);
    EXPECT_EQ(nPrepared, 1);
    EXPECT_EQ(gLastPaintedPage, -1);
    Install_Interface_Entries();
}

// The table's own entries are the ones reached: a watched game's step goes to the game screen,
// and a dialog is looked for among the table's count of dialogs only.
TEST_F(StartupTest, TheInterfaceTablesEntriesAreTheOnesReached) {
    static int nStep;
    static GAME* pStepped;
    static INTERFACE_TABLE table;
    table = *Get_Interface_Table();
    table.pRunWatchedGameStep = [](int n, GAME* p) {
        nStep = n;
        pStepped = p;
    };
    const DLGPROC pFirst = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return 1; };
    const DLGPROC pSecond = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return 2; };
    const DIALOG_ENTRY aDialogs[] = {{101, pFirst}, {102, pSecond}};
    table.pDialogs = aDialogs;
    table.nDialogs = 1;
    Install_Interface_Table(&table);

    GAME game = {};
    Get_Shell_Host_Services()->pWatchGame(3, &game);
    EXPECT_EQ(nStep, 3);
    EXPECT_EQ(pStepped, &game);
    EXPECT_EQ(Find_Dialog_Proc(101), pFirst);
    EXPECT_EQ(Find_Dialog_Proc(102), (DLGPROC)NULL);
    Install_Interface_Entries();
}

// The shell knows the pages, dialogs and setup only through the interface table: without it the
// program stops before it writes a file or opens a window.
TEST_F(StartupTest, StartUpRefusesToRunWithoutTheInterfaceTable) {
    Install_Interface_Table(NULL);
    EXPECT_EQ(Run_Startup(""), STARTUP_FAILED_EXIT_CODE);

    EXPECT_TRUE(Test_Get_Transcript().empty());
    EXPECT_FALSE(File_Exists("VntFame.dat"));
    EXPECT_EQ(gMainWindow, nullptr);
}

// Start-up removes what writes killed in the middle left in every folder the program writes whole
// files to; a file of a write still running elsewhere, and a person's own files, stay.
TEST_F(StartupTest, StartUpRemovesTheTemporariesOfKilledWrites) {
    const std::string stGone = Ended_Process_Id();
    ASSERT_NE(stGone, "");
    for (const char* szFolder :
         {"playbooks", "Output", "Output/Ratings", "databases", "Input", "Input/Stats", "names"})
        ASSERT_TRUE(Platform_Make_Directory(szFolder)) << szFolder;
    const std::vector<std::string> astStale = {
        "playbooks/Blitz.opb." + stGone + "-2.tmp",
        "Output/Box-19-004.htm." + stGone + "-7.tmp",
        "Output/Ratings/2019_Player_Ratings.csv." + stGone + "-1.tmp",
        "databases/rookies-2020.dat." + stGone + "-3.tmp",
        "VntFame.dat." + stGone + "-5.tmp",
        "Input/Stats/Players.csv." + stGone + "-4.tmp",
        "names/last.txt." + stGone + "-6.tmp"};
    const std::vector<std::string> astKept = {"playbooks/Blitz.opb.1-2.tmp",  // process 1 lives
                                              "playbooks/Blitz.opb",
                                              "Output/notes." + stGone + "-1.tmp"};
    for (const auto& astNames : {astStale, astKept}) {
        for (const std::string& stName : astNames)
            Write_Text_File(stName, "partial");
    }
    Run_Startup("");
    for (const std::string& stName : astStale)
        EXPECT_FALSE(File_Exists(stName.c_str())) << stName;
    for (const std::string& stName : astKept)
        EXPECT_TRUE(File_Exists(stName.c_str())) << stName;
}

// Under a file size limit a write fails with its reason and the file it was to replace stays; the
// signal the limit raises does not end the program.
TEST_F(StartupTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    Write_Text_File("kept.txt", "old");
    pid_t nChild = fork();
    if (nChild == 0) {
        signal(SIGXFSZ, SIG_DFL);
        Run_Startup("");
        struct rlimit limit = {16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string stNew(1000, 'n');
        _exit(Replace_File_Contents("kept.txt", stNew.data(), stNew.size()));
    }
    ASSERT_GT(nChild, 0);
    int nStatus = 0;
    ASSERT_EQ(waitpid(nChild, &nStatus, 0), nChild);
    ASSERT_TRUE(WIFEXITED(nStatus)) << "ended by signal " << WTERMSIG(nStatus);
    EXPECT_EQ(WEXITSTATUS(nStatus), REPLACE_WRITE_FAILED);
    EXPECT_EQ(Read_Text_File("kept.txt"), "old");
}

// One copy of the program at a time works in a folder: a second start there is refused with a
// message before it writes anything, and the lock goes with the copy that held it, even killed.
TEST_F(StartupTest, ASecondCopyOnTheFolderIsRefusedUntilTheFirstEndsHoweverItEnds) {
    int anPipe[2];
    ASSERT_EQ(pipe(anPipe), 0);
    pid_t nFirst = fork();
    if (nFirst == 0) {  // the first copy: holds the lock until it is killed
        char chHeld = Platform_Lock_File(FOLDER_LOCK_FILE) >= 0 ? 'y' : 'n';
        if (write(anPipe[1], &chHeld, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    ASSERT_GT(nFirst, 0);
    char chHeld = 0;
    ASSERT_EQ(read(anPipe[0], &chHeld, 1), 1);
    ASSERT_EQ(chHeld, 'y');

    EXPECT_EQ(Run_Startup(""), FOLDER_IN_USE_EXIT_CODE);
    const auto& transcript = Test_Get_Transcript();
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].stCaption, "Football Vanto");
    EXPECT_TRUE(Contains(transcript[0].stText, "already running in this game folder"))
        << transcript[0].stText;
    EXPECT_FALSE(File_Exists("debug.txt"));
    EXPECT_FALSE(File_Exists("VntFame.dat"));

    kill(nFirst, SIGKILL);
    ASSERT_EQ(waitpid(nFirst, NULL, 0), nFirst);
    close(anPipe[0]);
    close(anPipe[1]);
    EXPECT_EQ(Run_Startup(""), STARTUP_FAILED_EXIT_CODE);  // started: no universe to load here
    EXPECT_TRUE(File_Exists("debug.txt"));
    int nLock = Platform_Lock_File(FOLDER_LOCK_FILE);  // given back as the program ended
    EXPECT_GE(nLock, 0);
    Platform_Unlock_File(nLock);
}

// A folder where the lock file cannot be made (a folder stands in its place) starts as before:
// nothing can be held there, and no other copy is said to be running.
TEST_F(StartupTest, AFolderWithoutRoomForTheLockStartsAsBefore) {
    ASSERT_EQ(mkdir(FOLDER_LOCK_FILE, 0755), 0);
    EXPECT_EQ(Run_Startup(""), STARTUP_FAILED_EXIT_CODE);  // started: no universe to load here
    for (const auto& shown : Test_Get_Transcript())
        EXPECT_FALSE(Contains(shown.stText, "already running")) << shown.stText;
    EXPECT_TRUE(File_Exists("debug.txt"));
}

// The lock's holder taking it again keeps it and is told of no other copy.
TEST_F(StartupTest, TheLocksHolderTakesItAgainAsNoOtherCopy) {
    EXPECT_EQ(Take_Game_Folder_Lock(), 1);
    EXPECT_EQ(Take_Game_Folder_Lock(), 1);
    EXPECT_TRUE(Test_Get_Transcript().empty());
    errno = 0;
    EXPECT_EQ(Platform_Lock_File(FOLDER_LOCK_FILE), -1);  // still held
    EXPECT_EQ(errno, EWOULDBLOCK);
    Release_Game_Folder_Lock();
}

// A flag inside a longer word counts; one named on the command line and in the file is listed
// once, in the flags' own order. IS_NOT_RANDOM seeds the game's generator with the fixed seed.
TEST_F(StartupTest, FlagsFromTheArgumentsAndTheFileAreListedOnce) {
    Write_Text_File(COMMAND_LINE_FILE, "DTXT_AGG\nIS_NOT_RANDOM\n");
    Seed_Random(1);
    Run_Startup("-xIS_NOT_RANDOMx SHOW_SYSTEM_ERRORS");
    EXPECT_EQ(Random_Number(), 0xd00d52b0u);  // the fixed seed's first: none drawn before the load

    EXPECT_EQ(gCommandLineFlags, IS_NOT_RANDOM | SHOW_SYSTEM_ERRORS | DTXT_AGG);
    EXPECT_STREQ(gCommandLineFlagNames, "IS_NOT_RANDOM SHOW_SYSTEM_ERRORS DTXT_AGG ");
    EXPECT_TRUE(Contains(Read_Text_File("debug.txt"),
                         "\n Command Line Flags: IS_NOT_RANDOM SHOW_SYSTEM_ERRORS DTXT_AGG \n"));

    // The file is closed once read: reading it leaves no file open.
    auto Open_Files = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto nOpenBefore = Open_Files();
    Read_Command_Line_File();
    EXPECT_EQ(Open_Files(), nOpenBefore);
}

TEST_F(StartupTest, FlagParsingCases) {
    struct {
        const char* szText;
        int nFlags;
        const char* szNames;
    } kCases[] = {
        {"", 0, ""},
        {"is_not_random", 0, ""},  // the names are matched with their case
        {"DTXT_PBPSELECTOR DTXT_PBPDIAGRAM", DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR,
         "DTXT_PBPDIAGRAM DTXT_PBPSELECTOR "},
        {"DTXT_AGG DTXT_AGG", DTXT_AGG, "DTXT_AGG "},
        {"DTXT_AG", 0, ""},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szText);
        gCommandLineFlags = 0;
        gCommandLineFlagNames[0] = 0;
        Parse_Command_Line_Flags(test.szText);
        EXPECT_EQ(gCommandLineFlags, test.nFlags);
        EXPECT_STREQ(gCommandLineFlagNames, test.szNames);
    }
    // A longer text is cut to the buffer: a flag that ends past the cut does not count.
    for (int nEnd : {TEXT_BUFFER_SIZE - 1, TEXT_BUFFER_SIZE + 1}) {
        SCOPED_TRACE(nEnd);
        std::string stText(nEnd - 8, 'x');
        stText += "DTXT_AGG";
        gCommandLineFlags = 0;
        gCommandLineFlagNames[0] = 0;
        Parse_Command_Line_Flags(stText.c_str());
        EXPECT_EQ(gCommandLineFlags, nEnd < TEXT_BUFFER_SIZE ? DTXT_AGG : 0);
    }
    // The arguments after the program's name become one text.
    char szProgram[] = "football-vanto", szFirst[] = "IS_NOT_RANDOM", szSecond[] = "DTXT_AGG";
    char* argv[] = {szProgram, szFirst, szSecond};
    char szLine[64];
    Join_Command_Line_Arguments(3, argv, szLine, sizeof szLine);
    EXPECT_STREQ(szLine, "IS_NOT_RANDOM DTXT_AGG");
}

// A second run keeps the first-install values and updates the last ones.
TEST_F(StartupTest, InstallValuesKeepTheFirstRunAndUpdateTheLast) {
    Write_Text_File(INSTALL_VALUES_FILE,
                    "SelfInstallDir=/first/folder\nInitVer=1850\nInitType=DL\nLastVer=1850\n"
                    "LastDir=/first/folder\n");
    Update_Install_Registry();
    char szValue[TEXT_BUFFER_SIZE];
    struct {
        const char* szName;
        std::string stValue;
    } kExpected[] = {{"SelfInstallDir", "/first/folder"},
                     {"InitVer", "1850"},
                     {"InitType", "DL"},
                     {"LastVer", "1904"},
                     {"LastDir", Startup_Current_Folder()}};
    for (const auto& value : kExpected) {
        EXPECT_TRUE(Read_Install_Value(value.szName, szValue, sizeof szValue));
        EXPECT_EQ(szValue, value.stValue) << value.szName;
    }

    // A new store gets every value.
    remove(INSTALL_VALUES_FILE);
    Update_Install_Registry();
    EXPECT_TRUE(Read_Install_Value("SelfInstallDir", szValue, sizeof szValue));
    EXPECT_EQ(szValue, Startup_Current_Folder());
    EXPECT_TRUE(Read_Install_Value("InitType", szValue, sizeof szValue));
    EXPECT_STREQ(szValue, "CD");
    EXPECT_FALSE(Read_Install_Value("Missing", szValue, sizeof szValue));
}

// A store that cannot be written whole stays as it was, and its half-written copy is removed.
TEST_F(StartupTest, InstallValuesThatCannotBeWrittenLeaveTheOldStore) {
    const std::string stOld = "SelfInstallDir=/first/folder\nInitVer=1850\nInitType=DL\n";
    Write_Text_File(INSTALL_VALUES_FILE, stOld);
    Run_With_File_Size_Limit(16, [] {
        Update_Install_Registry();
        return 0;
    });
    EXPECT_EQ(Read_Text_File(INSTALL_VALUES_FILE), stOld);
    EXPECT_FALSE(File_Exists(INSTALL_VALUES_FILE ".new"));
}

// A file from elsewhere cannot crowd the store's values out with names of its own, nor leave the
// first-install values missing.
TEST_F(StartupTest, InstallValuesFromElsewhereKeepOnlyTheirOwnNames) {
    std::string stFile;
    for (int n = 0; n < 40; n++)
        stFile += "Junk" + std::to_string(n) + "=x\n";
    Write_Text_File(INSTALL_VALUES_FILE, stFile + "InitVer=1850\n=no name\nno equals\n");
    Update_Install_Registry();
    char szValue[TEXT_BUFFER_SIZE];
    EXPECT_FALSE(Read_Install_Value("Junk0", szValue, sizeof szValue));
    for (const char* szName : {"SelfInstallDir", "InitType", "LastVer", "LastDir"})
        EXPECT_TRUE(Read_Install_Value(szName, szValue, sizeof szValue)) << szName;
    EXPECT_TRUE(Read_Install_Value("InitVer", szValue, sizeof szValue));
    EXPECT_STREQ(szValue, "1850");
}

// New Game cancelled brings the Welcome screen back; Exit there ends the program with 0. In a
// folder without saved games the Resume button is off. Before the Welcome screen the start page
// is shown, then the update reminder is asked for.
TEST_F(StartupTest, WelcomeReturnsAfterACancelledNewGameAndExitQuits) {
    static std::vector<std::string> asCalls;
    static INTERFACE_TABLE original, table;
    asCalls.clear();
    original = table = *Get_Interface_Table();
    table.pShowNewsPage = [](int nPage) {
        asCalls.push_back("page " + std::to_string(nPage));
        original.pShowNewsPage(nPage);
    };
    table.pShowUpdateReminder = [] {
        asCalls.push_back("reminder");
        original.pShowUpdateReminder();
    };
    Install_Interface_Table(&table);
    Startup_Write_Universe();
    mkdir("Help", 0755);
    Write_Text_File("Help/playing.htm", "<html></html>");  // opened at this first start
    Write_Text_File("Help/update.htm", "<html></html>");   // the update reminder's page
    std::vector<bool> abResumeEnabled;
    auto choose = [&abResumeEnabled](int nButton) {
        return [&abResumeEnabled, nButton](HWND hDlg) {
            abResumeEnabled.push_back(IsWindowEnabled(GetDlgItem(hDlg, IDC_RESUME_GAME)) != 0);
            InvalidateRect(hDlg, NULL, TRUE);
            UpdateWindow(hDlg);
            SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
        };
    };
    Test_Script_Dialog(IDD_WELCOME, choose(IDC_NEW_GAME));
    Test_Script_Dialog(IDD_WELCOME, choose(IDCANCEL));

    EXPECT_EQ(Run_Startup("IS_NOT_RANDOM"), 0);
    Install_Interface_Entries();

    std::vector<int> anShown;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        anShown.push_back(shown.nTemplateId);
    EXPECT_EQ(anShown, (std::vector<int>{IDD_WELCOME, IDD_NEW_GAME, IDD_WELCOME}));
    EXPECT_EQ(Test_Get_Transcript()[0].stCaption, "Football Vanto 22 (Version v19.04)");
    EXPECT_EQ(abResumeEnabled, (std::vector<bool>{false, false}));
    std::string stLog = Read_Text_File("debug.txt");
    EXPECT_TRUE(Contains(stLog, "Entering: Do_Splash_Screen()"));
    EXPECT_TRUE(Contains(stLog, "ID_NEWGAME Menu Launched"));
    const size_t nReturned = stLog.find("ID_NEWGAME Menu Returned");
    ASSERT_NE(nReturned, std::string::npos);
    EXPECT_GT(nReturned, stLog.find("ID_NEWGAME Menu Launched"));
    EXPECT_TRUE(Contains(stLog, "Exited: Do_Splash_Screen()"));
    EXPECT_FALSE(Contains(stLog, "Do_Splash_Screen() return TRUE"));
    asCalls.resize(2);
    EXPECT_EQ(asCalls, (std::vector<std::string>{"page 0", "reminder"}));
}

// With a saved game in the folder the Resume button is on; a web page button keeps the screen.
TEST_F(StartupTest, WelcomeOffersResumeWhenSavedGamesExist) {
    Write_Text_File("Season.VNT", "x");
    bool bResumeEnabled = false;
    INT_PTR nAfterWebPage = -1;
    Test_Script_Dialog(IDD_WELCOME, [&](HWND hDlg) {
        bResumeEnabled = IsWindowEnabled(GetDlgItem(hDlg, IDC_RESUME_GAME)) != 0;
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_HOME_PAGE, BN_CLICKED), 0);
        nAfterWebPage = IsWindow(hDlg) ? 0 : 1;
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_RESUME_GAME, BN_CLICKED), 0);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_WELCOME, 0), IDC_RESUME_GAME);
    EXPECT_TRUE(bResumeEnabled);
    EXPECT_EQ(nAfterWebPage, 0);
}

// Every Welcome button shows its whole caption: one too wide for font 17 ("Resume a Saved Game")
// takes a smaller font, the others keep font 17.
TEST_F(StartupTest, WelcomeButtonCaptionsFitTheirButtons) {
    struct BUTTON_SHOWN {
        int nCaptionWidth;
        int nButtonWidth;
        bool bDialogFont;
    };
    std::vector<BUTTON_SHOWN> aShown;
    Test_Script_Dialog(IDD_WELCOME, [&](HWND hDlg) {
        HFONT hDialogFont = Take_App_Font(17);
        for (int nId : {IDC_NEW_GAME, IDC_RESUME_GAME, IDC_HOME_PAGE, IDC_SOCIAL_PAGE,
                        IDC_UPDATE_PAGE, IDC_STORE_PAGE}) {
            HWND hButton = GetDlgItem(hDlg, nId);
            char szText[128];
            GetWindowTextA(hButton, szText, sizeof szText);
            std::string stShown;
            for (const char* p = szText; *p; p++)
                if (*p != '&')
                    stShown += *p;
            HFONT hFont = (HFONT)SendMessageA(hButton, WM_GETFONT, 0, 0);
            HDC hdc = GetDC(hButton);
            HGDIOBJ hOld = SelectObject(hdc, hFont);
            SIZE size = {0, 0};
            GetTextExtentPoint32A(hdc, stShown.c_str(), (int)stShown.size(), &size);
            SelectObject(hdc, hOld);
            ReleaseDC(hButton, hdc);
            RECT rc;
            GetClientRect(hButton, &rc);
            aShown.push_back({(int)size.cx, (int)(rc.right - rc.left), hFont == hDialogFont});
        }
        Release_App_Font(hDialogFont);
        EndDialog(hDlg, IDCANCEL);
    });
    Do_Dialog(NULL, IDD_WELCOME, 0);
    ASSERT_EQ(aShown.size(), 6u);
    for (size_t i = 0; i < aShown.size(); i++)
        EXPECT_LT(aShown[i].nCaptionWidth, aShown[i].nButtonWidth) << i;
    EXPECT_TRUE(aShown[0].bDialogFont);   // "Start a New Game" fits as it is
    EXPECT_FALSE(aShown[1].bDialogFont);  // "Resume a Saved Game" does not
}

// The How to Play page opens with the Welcome screen at the first start only; a page the folder
// lacks is reported in a box.
TEST_F(StartupTest, HowToPlayPageOpensAtTheFirstStartOnly) {
    mkdir("Help", 0755);
    Write_Text_File("Help/playing.htm", "<html></html>");
    for (int bFirst : {1, 0}) {
        SCOPED_TRACE(bFirst);
        gFirstStart = bFirst;
        Test_Clear_Shell_Opens();
        Test_Script_Dialog(IDD_WELCOME, [](HWND hDlg) { EndDialog(hDlg, IDCANCEL); });
        Do_Dialog(NULL, IDD_WELCOME, 0);
        ASSERT_EQ(Test_Get_Shell_Opens().size(), bFirst ? 1u : 0u);
        if (bFirst) {
            EXPECT_TRUE(Contains(Test_Get_Shell_Opens()[0].stFile, "/Help/playing.htm"));
        }
    }
    gFirstStart = 0;

    Test_Clear_Transcript();
    Open_Help_Page("nowhere");
    ASSERT_EQ(Test_Get_Transcript().size(), 1u);
    EXPECT_TRUE(Contains(Test_Get_Transcript()[0].stText, "nowhere.htm\" was not found."));
}

// About's buttons all show in font 17, and Enter presses OK, not the first web page button.
TEST_F(StartupTest, AboutButtonsShareOneFontAndEnterPressesOk) {
    std::vector<bool> aFont17;
    Test_Script_Dialog(IDD_ABOUT, [&](HWND hDlg) {
        HFONT hFont17 = Take_App_Font(17);
        for (int nId : {IDC_HOME_PAGE, IDC_SOCIAL_PAGE, IDC_STORE_PAGE, IDC_UPDATE_PAGE, IDOK})
            aFont17.push_back((HFONT)SendDlgItemMessageA(hDlg, nId, WM_GETFONT, 0, 0) == hFont17);
        Release_App_Font(hFont17);
        Test_Press_Key(hDlg, VK_RETURN);
    });
    Test_Clear_Shell_Opens();
    EXPECT_EQ(Do_Dialog(NULL, IDD_ABOUT, 0), 1);
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());
    EXPECT_EQ(aFont17, std::vector<bool>(5, true));
}

TEST_F(StartupTest, AboutShowsTheVersionAndEndsWithOne) {
    std::string stVersion, stCreated;
    Test_Script_Dialog(IDD_ABOUT, [&](HWND hDlg) {
        char szText[128];
        GetDlgItemTextA(hDlg, IDC_ABOUT_VERSION, szText, sizeof szText);
        stVersion = szText;
        GetDlgItemTextA(hDlg, IDC_ABOUT_BUILD_DATE, szText, sizeof szText);
        stCreated = szText;
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(Do_Dialog(NULL, IDD_ABOUT, 0), 1);
    EXPECT_EQ(stVersion, "Football Vanto 22 (Version 19.0.4)");
    // "Created: Tuesday, March 5, 2024": the program file's day, weekday and month named.
    struct stat info;
    ASSERT_EQ(stat("/proc/self/exe", &info), 0);
    struct tm when;
    localtime_r(&info.st_mtime, &when);
    char szExpected[128];
    strftime(szExpected, sizeof szExpected, "Created: %A, %B ", &when);
    EXPECT_EQ(stCreated, std::string(szExpected) + std::to_string(when.tm_mday) + ", " +
                             std::to_string(when.tm_year + 1900));
}

}  // namespace

namespace {

// The timer measures between start and stop; shown, it reads in seconds to the millisecond.
TEST_F(StartupTest, DebugTimerMeasuresLogsAndShows) {
    EXPECT_EQ(Debug_Timer("ID_PLAY_ONE_WEEK", DEBUG_TIMER_START), 0u);
    Test_Advance_Clock(1005);
    EXPECT_EQ(Debug_Timer(NULL, DEBUG_TIMER_STOP), 1005u);
    EXPECT_EQ(Debug_Timer(NULL, DEBUG_TIMER_LOG), 1005u);
    EXPECT_EQ(Debug_Timer("Shown", DEBUG_TIMER_LOG), 1005u);
    EXPECT_EQ(Debug_Timer(NULL, 0), 1005u);

    std::string stLog = Read_Text_File("debug.txt");
    EXPECT_TRUE(Contains(stLog, " TIMER 1005\n"));
    EXPECT_TRUE(Contains(stLog, " TIMER 1005: Shown\n"));
    const auto& transcript = Test_Get_Transcript();
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].stCaption, "ID_PLAY_ONE_WEEK");
    EXPECT_EQ(transcript[0].stText, "1.005");

    // A whole second is one second and no milliseconds.
    Debug_Timer(NULL, DEBUG_TIMER_START);
    Test_Advance_Clock(1000);
    Debug_Timer(NULL, DEBUG_TIMER_STOP);
    Debug_Timer(NULL, 0);
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(transcript[1].stText, "1.000");
}

TEST_F(StartupTest, QuickMessageShowsItsFormattedText) {
    Quick_Message("%d of %s", 3, "four");
    const auto& transcript = Test_Get_Transcript();
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_EQ(transcript[0].stCaption, "Quick Message");
    EXPECT_EQ(transcript[0].stText, "3 of four");
}

// The program run as from its command line, without a display: its exit code and error stream.
int Run_Program_Without_Display(std::string* pErrors) {
    std::string astSaved[2];
    const char* const aszNames[2] = {"DISPLAY", "WAYLAND_DISPLAY"};
    for (int n = 0; n < 2; n++) {
        const char* szValue = getenv(aszNames[n]);
        astSaved[n] = szValue ? szValue : "";
        unsetenv(aszNames[n]);
    }
    char szProgram[] = "football-vanto";
    char* aszArgs[] = {szProgram, nullptr};
    testing::internal::CaptureStderr();
    int nExit = Run_Application(1, aszArgs);
    *pErrors = testing::internal::GetCapturedStderr();
    for (int n = 0; n < 2; n++)
        if (!astSaved[n].empty())
            setenv(aszNames[n], astSaved[n].c_str(), 1);
    return nExit;
}

// Without a display the program says so on its error stream and runs without windows; a start
// that fails says where to read why.
TEST_F(StartupTest, WithoutADisplayTheProgramSaysSoAndRunsHeadless) {
    std::string stErrors;
    int nExit = Run_Program_Without_Display(&stErrors);
    EXPECT_EQ(nExit, STARTUP_FAILED_EXIT_CODE);  // no universe in the test's folder
    EXPECT_TRUE(Contains(stErrors,
                         "football-vanto: no display (neither DISPLAY nor "
                         "WAYLAND_DISPLAY is set)"))
        << stErrors;
    EXPECT_TRUE(
        Contains(stErrors, "the program could not start; debug.txt in its folder says why."))
        << stErrors;
    EXPECT_STREQ(Platform_Backend_Name(), "headless");
    EXPECT_FALSE(Contains(stErrors, "another copy")) << stErrors;
}

// A copy refused for the folder in use says why on its error stream too, for a start from a
// terminal.
TEST_F(StartupTest, ARefusedCopySaysWhyOnItsErrorStream) {
    int nHeld = Platform_Lock_File(FOLDER_LOCK_FILE);  // another open of the file: another holder
    ASSERT_GE(nHeld, 0);
    std::string stErrors;
    int nExit = Run_Program_Without_Display(&stErrors);
    Platform_Unlock_File(nHeld);
    EXPECT_EQ(nExit, FOLDER_IN_USE_EXIT_CODE);
    EXPECT_TRUE(Contains(
        stErrors, "football-vanto: another copy of the program is running in this folder.\n"))
        << stErrors;
    EXPECT_FALSE(Contains(stErrors, "could not start")) << stErrors;
}

}  // namespace
