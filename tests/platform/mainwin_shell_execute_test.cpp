// ShellExecuteA headless: what is asked for is kept and nothing is started; paths that do not
// exist and verbs the desktop does not know are errors. With an opener of the test's own: the
// file handed to it, and a missing, failing or long-running opener.
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/test_api.h"

namespace {

int Shell_Result(HINSTANCE hResult) {
    return (int)(INT_PTR)hResult;
}

class MainwinShellExecuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Clear_Shell_Opens();
    }
    void TearDown() override {
        Test_Clear_Shell_Opens();
    }
};

TEST_F(MainwinShellExecuteTest, AddressesAndExistingFilesAreOpened) {
    FILE* pFile = fopen("Debug.txt", "w");
    ASSERT_NE(pFile, (FILE*)NULL);
    fclose(pFile);
    EXPECT_GT(Shell_Result(ShellExecuteA(NULL, "open", "https://footballvanto.example/update", NULL,
                                         NULL, SW_SHOWNORMAL)),
              32);
    // The name matched without regard to case, relative to the folder given.
    char szFolder[4096];
    ASSERT_NE(GetCurrentDirectoryA(sizeof(szFolder), szFolder), 0u);
    EXPECT_GT(Shell_Result(ShellExecuteA(NULL, NULL, "debug.txt", "", szFolder, SW_SHOW)), 32);

    const std::vector<TEST_SHELL_OPEN>& aOpens = Test_Get_Shell_Opens();
    ASSERT_EQ(aOpens.size(), 2u);
    EXPECT_EQ(aOpens[0].stFile, "https://footballvanto.example/update");
    EXPECT_EQ(aOpens[0].stVerb, "open");
    EXPECT_EQ(aOpens[1].stFile, std::string(szFolder) + "/Debug.txt");
    EXPECT_EQ(aOpens[1].nShowCmd, SW_SHOW);
}

TEST_F(MainwinShellExecuteTest, BadRequestsAreErrorsAndNothingIsOpened) {
    EXPECT_EQ(Shell_Result(ShellExecuteA(NULL, "open", "no-such-file.txt", NULL, NULL, 1)),
              SE_ERR_FNF);
    EXPECT_EQ(Shell_Result(ShellExecuteA(NULL, "open", "", NULL, NULL, 1)), SE_ERR_FNF);
    EXPECT_EQ(Shell_Result(ShellExecuteA(NULL, "open", NULL, NULL, NULL, 1)), SE_ERR_FNF);
    EXPECT_EQ(
        Shell_Result(ShellExecuteA(NULL, "print", "https://footballvanto.example/", NULL, NULL, 1)),
        SE_ERR_NOASSOC);
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());
}

TEST_F(MainwinShellExecuteTest, WorkingFolderInABufferTooSmallGivesTheSizeNeeded) {
    char szFolder[4096];
    DWORD nLength = GetCurrentDirectoryA(sizeof(szFolder), szFolder);
    ASSERT_GT(nLength, 0u);
    EXPECT_EQ(strlen(szFolder), nLength);
    char szSmall[2] = {'x', 0};
    EXPECT_EQ(GetCurrentDirectoryA(sizeof(szSmall), szSmall), nLength + 1);
    EXPECT_EQ(szSmall[0], 'x');
}

}  // namespace

// ---- the desktop's opener ------------------------------------------------------------------------

namespace {

// A folder of openers (shell scripts) and a file to open; removed with everything in it.
class ShellOpenerTest : public ::testing::Test {
protected:
    std::string stFolder;
    std::string stFile;

    void SetUp() override {
        Test_Reset_Platform();
        char szTemplate[] = "/tmp/vanto-opener-XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        stFolder = szTemplate;
        stFile = stFolder + "/Box-19-001.htm";
        Write(stFile, "<html></html>");
    }
    void TearDown() override {
        Test_Reset_Platform();
        std::string stRemove = "rm -rf '" + stFolder + "'";
        EXPECT_EQ(system(stRemove.c_str()), 0);
    }

    static void Write(const std::string& stPath, const std::string& stText) {
        FILE* pFile = fopen(stPath.c_str(), "w");
        ASSERT_NE(pFile, nullptr);
        fputs(stText.c_str(), pFile);
        fclose(pFile);
    }
    // An opener running the shell lines given, with "$1" the target.
    std::string Opener(const std::string& stName, const std::string& stLines) {
        std::string stPath = stFolder + "/" + stName;
        Write(stPath, "#!/bin/sh\n" + stLines + "\n");
        chmod(stPath.c_str(), 0755);
        return stPath;
    }
    int Open_File() {
        return Shell_Result(ShellExecuteA(NULL, "open", stFile.c_str(), NULL, NULL, SW_SHOWNORMAL));
    }
    std::string Read(const std::string& stName) {
        std::string stText;
        if (FILE* pFile = fopen((stFolder + "/" + stName).c_str(), "r")) {
            char szLine[512];
            while (fgets(szLine, sizeof(szLine), pFile))
                stText += szLine;
            fclose(pFile);
        }
        return stText;
    }
    // The boxes shown, as caption and text.
    static std::vector<TEST_SHOWN> Boxes() {
        std::vector<TEST_SHOWN> a;
        for (const TEST_SHOWN& shown : Test_Get_Transcript())
            if (shown.nKind == TEST_SHOWN_MESSAGE_BOX)
                a.push_back(shown);
        return a;
    }
};

// Whether the process has ended (gone, or a zombie no one has reaped yet).
bool Process_Ended(pid_t pid) {
    char szPath[64];
    snprintf(szPath, sizeof(szPath), "/proc/%d/stat", (int)pid);
    FILE* pFile = fopen(szPath, "r");
    if (!pFile)
        return true;
    char szStat[512] = "";
    bool bRead = fgets(szStat, sizeof(szStat), pFile) != NULL;
    fclose(pFile);
    const char* pState = bRead ? strrchr(szStat, ')') : NULL;
    return pState && (pState[2] == 'Z' || pState[2] == 'X');
}

// Waits up to five seconds for the process to end.
bool Ends_Soon(pid_t pid) {
    for (int n = 0; n < 500 && !Process_Ended(pid); n++)
        usleep(10000);
    return Process_Ended(pid);
}

TEST_F(ShellOpenerTest, AnOpenerThatTakesTheFileOpensIt) {
    Test_Set_Shell_Opener(Opener("opener", "printf '%s' \"$1\" > \"$(dirname \"$1\")/target\""),
                          5000);
    EXPECT_GT(Open_File(), 32);
    EXPECT_EQ(Read("target"), stFile);  // the whole path, once
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Test_Get_Shell_Opens().empty());  // started, not kept
}

// The opener reads and writes none of the game's streams: its input is not the game's input.
TEST_F(ShellOpenerTest, TheOpenerGetsNoneOfTheGamesStreams) {
    Test_Set_Shell_Opener(Opener("opener",
                                 "i=$(readlink /proc/$$/fd/0)\n"
                                 "o=$(readlink /proc/$$/fd/1)\n"
                                 "e=$(readlink /proc/$$/fd/2)\n"
                                 "echo \"$i $o $e\" > \"$(dirname \"$1\")/streams\""),
                          5000);
    const int nSavedInput = dup(0);
    const int nFile = open(stFile.c_str(), O_RDONLY);
    ASSERT_GE(nFile, 0);
    dup2(nFile, 0);
    close(nFile);
    const int nResult = Open_File();
    dup2(nSavedInput, 0);
    close(nSavedInput);
    EXPECT_GT(nResult, 32);
    EXPECT_EQ(Read("streams"), "/dev/null /dev/null /dev/null\n");
}

// A missing or failing opener is an error and a box names the file and where it is; what a
// failing opener left starting is ended.
TEST_F(ShellOpenerTest, AMissingOrFailingOpenerIsToldInABox) {
    struct OPENER_CASE {
        const char* szName;
        std::string stOpener;
        const char* szWhy;
    };
    const OPENER_CASE kCases[] = {
        {"missing", stFolder + "/no-such-opener", "was not found"},
        {"failing", Opener("failing", "sleep 30 &\necho $! > \"$(dirname \"$1\")/child\"\nexit 4"),
         "failed"},
    };
    for (const OPENER_CASE& c : kCases) {
        Test_Clear_Transcript();
        Test_Set_Shell_Opener(c.stOpener, 5000);
        EXPECT_EQ(Open_File(), SE_ERR_NOASSOC) << c.szName;
        std::vector<TEST_SHOWN> aBoxes = Boxes();
        ASSERT_EQ(aBoxes.size(), 1u) << c.szName;
        EXPECT_EQ(aBoxes[0].stCaption, "Could Not Open");
        EXPECT_NE(aBoxes[0].stText.find("\"Box-19-001.htm\" could not be opened"), std::string::npos)
            << aBoxes[0].stText;
        EXPECT_NE(aBoxes[0].stText.find(c.szWhy), std::string::npos) << aBoxes[0].stText;
        EXPECT_NE(aBoxes[0].stText.find("It is at:\n" + stFile), std::string::npos)
            << aBoxes[0].stText;
    }
    pid_t nChild = (pid_t)atoi(Read("child").c_str());
    ASSERT_GT(nChild, 0);
    EXPECT_TRUE(Ends_Soon(nChild));
}

// A caller that tells a failure itself gets no box, and errno holds the reason to tell.
TEST_F(ShellOpenerTest, ACallerThatTellsFailuresGetsTheReasonAndNoBox) {
    struct QUIET_CASE {
        const char* szName;
        std::string stOpener;
        std::string stFile;
        int nResult;
        int nReason;
    };
    const QUIET_CASE kCases[] = {
        {"missing opener", stFolder + "/no-such-opener", stFile, SE_ERR_NOASSOC, ENOPKG},
        {"failing opener", Opener("failing", "exit 3"), stFile, SE_ERR_NOASSOC, ENOPKG},
        {"missing file", Opener("taker", "exit 0"), stFolder + "/none.htm", SE_ERR_FNF, ENOENT},
    };
    for (const QUIET_CASE& c : kCases) {
        Test_Clear_Transcript();
        Test_Set_Shell_Opener(c.stOpener, 5000);
        SHELLEXECUTEINFOA info;
        memset(&info, 0, sizeof info);
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_FLAG_NO_UI;
        info.lpVerb = "open";
        info.lpFile = c.stFile.c_str();
        info.nShow = SW_SHOWNORMAL;
        errno = 0;
        EXPECT_FALSE(ShellExecuteExA(&info)) << c.szName;
        EXPECT_EQ(errno, c.nReason) << c.szName;
        EXPECT_EQ(Shell_Result(info.hInstApp), c.nResult) << c.szName;
        EXPECT_TRUE(Boxes().empty()) << c.szName;
    }
}

// While the opener's verdict is awaited the pointer shows that something is starting; the
// pointer before comes back after.
TEST_F(ShellOpenerTest, TheWaitForTheOpenerShowsTheStartingPointer) {
    Test_Set_Shell_Opener(Opener("slow", "sleep 1\nexit 0"), 100);
    HCURSOR hArrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(hArrow);
    std::vector<HCURSOR> aBefore = Test_Get_Cursors_Shown();
    EXPECT_GT(Open_File(), 32);
    std::vector<HCURSOR> aShown(Test_Get_Cursors_Shown().begin() + aBefore.size(),
                                Test_Get_Cursors_Shown().end());
    EXPECT_EQ(aShown, (std::vector<HCURSOR>{LoadCursorA(nullptr, IDC_APPSTARTING), hArrow}));
    EXPECT_EQ(GetCursor(), hArrow);
}

// An opener still at work when the short wait ends is let go on; its failure, when it comes, is
// told then.
TEST_F(ShellOpenerTest, AnOpenerThatFailsLaterIsToldWhenItEnds) {
    Test_Set_Shell_Opener(Opener("slow", "sleep 1\nexit 5"), 100);
    EXPECT_GT(Open_File(), 32);
    EXPECT_TRUE(Boxes().empty());
    for (int n = 0; n < 500 && Boxes().empty(); n++) {
        usleep(10000);
        Test_Pump_Messages();
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].stText.find("(" + stFolder + "/slow) failed"), std::string::npos)
        << Boxes()[0].stText;
    // Nothing is left to wait for: the poll's timer stops.
    usleep(250000);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

}  // namespace
