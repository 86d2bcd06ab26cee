// The crash dump: a child process that crashes leaves its dump in the installation folder, with
// the version, the fault, the recent errors and a backtrace, and still dies of its signal.
#include "startup_test_fixture.h"

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

std::vector<std::string> Startup_Dump_Files() {
    std::vector<std::string> astNames;
    DIR* pFolder = opendir(".");
    if (!pFolder)
        return astNames;
    while (struct dirent* pEntry = readdir(pFolder)) {
        std::string stName = pEntry->d_name;
        if (stName.rfind("Crash-Football-Vanto-1904-", 0) == 0)
            astNames.push_back(stName);
    }
    closedir(pFolder);
    return astNames;
}

#define STARTUP_FAULT_ADDRESS 0x8  // one hex digit: no leading zeros

// Runs the crash in a child: the signal raised, or with bFault a write to a bad address; the
// signal it died of, or -1.
int Startup_Crash_Child(int nSignal, bool bFault) {
    pid_t nChild = fork();
    if (nChild == 0) {
        struct rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        Install_Crash_Handler();
        Report_Error("Invalid nTeam in Get_Team_Stat(%d)", 77);
        volatile uintptr_t nAddress = STARTUP_FAULT_ADDRESS;
        if (bFault)
            *reinterpret_cast<volatile int*>(nAddress) = 1;
        else
            raise(nSignal);
        _exit(0);
    }
    int nStatus = 0;
    if (nChild < 0 || waitpid(nChild, &nStatus, 0) != nChild || !WIFSIGNALED(nStatus))
        return -1;
    return WTERMSIG(nStatus);
}

// Whether a line of the log is the time in seconds, then the text and perhaps more.
bool Startup_Has_Timed_Line(const std::string& stLog, const std::string& stText) {
    for (size_t nStart = 0; nStart < stLog.size();) {
        size_t nEnd = stLog.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = stLog.size();
        std::string stLine = stLog.substr(nStart, nEnd - nStart);
        size_t nText = stLine.find_first_not_of("0123456789");
        if (nText > 0 && nText != std::string::npos &&
            stLine.compare(nText, stText.size(), stText) == 0)
            return true;
        nStart = nEnd + 1;
    }
    return false;
}

TEST_F(StartupTest, CrashLeavesATextDumpAndTheSignalGoesOn) {
    struct {
        int nSignal;
        bool bFault;
        const char* szFault;
    } kCrashes[] = {
        {SIGSEGV, false, "Signal: 11 (SIGSEGV)\n"},
        {SIGABRT, false, "Signal: 6 (SIGABRT)\n"},
        {SIGSEGV, true, "Signal: 11 (SIGSEGV) at address 0x8\n"},
    };
    for (const auto& crash : kCrashes) {
        SCOPED_TRACE(crash.szFault);
        remove("debug.txt");
        for (const std::string& stOld : Startup_Dump_Files())
            remove(stOld.c_str());

        EXPECT_EQ(Startup_Crash_Child(crash.nSignal, crash.bFault), crash.nSignal);

        std::vector<std::string> astDumps = Startup_Dump_Files();
        ASSERT_EQ(astDumps.size(), 1u);
        const std::string& stName = astDumps[0];
        EXPECT_EQ(stName.size(), strlen("Crash-Football-Vanto-1904-123.dmp"));
        EXPECT_EQ(stName.substr(stName.size() - 4), ".dmp");

        std::string stDump = Read_Text_File(stName);
        // The first line ends with the time in seconds in brackets.
        std::string stFirst = stDump.substr(0, stDump.find('\n') + 1);
        const std::string stStart = "UserStream: Football Vanto 22 1904 \"    \" CD [";
        EXPECT_EQ(stFirst.rfind(stStart, 0), 0u) << stFirst;
        EXPECT_GT(stFirst.size(), stStart.size() + 2) << stFirst;
        EXPECT_EQ(stFirst.find_first_not_of("0123456789", stStart.size()), stFirst.size() - 2)
            << stFirst;
        EXPECT_EQ(stFirst.substr(stFirst.size() - 2), "]\n") << stFirst;
        EXPECT_TRUE(Contains(stDump, crash.szFault));
        EXPECT_TRUE(Contains(stDump, "\nRecent errors:\n"));
        EXPECT_TRUE(Contains(stDump, " ERROR: Invalid nTeam in Get_Team_Stat(77)\n"));
        size_t nBacktrace = stDump.find("\nBacktrace:\n");
        ASSERT_NE(nBacktrace, std::string::npos);
        EXPECT_GT(stDump.size(), nBacktrace + strlen("\nBacktrace:\n") + 10);

        std::string stLog = Read_Text_File("debug.txt");
        EXPECT_TRUE(Startup_Has_Timed_Line(
            stLog, " Crash detected!  Attempting to write emergency debug file."));
        EXPECT_TRUE(Startup_Has_Timed_Line(stLog, " ERROR: Wrote dump file \""));
        EXPECT_TRUE(Contains(stLog, stName + "\"\n"));
    }
}

}  // namespace
