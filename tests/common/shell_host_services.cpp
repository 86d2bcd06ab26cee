// The test programs play the game as the program does: each test starts with the interface table
// and the shell's table of host services installed, as the program's start installs them. A test of the quiet defaults puts them back
// itself.
#include <gtest/gtest.h>

#include "setup/setup.h"
#include "shell/shell.h"

namespace {

class SHELL_HOST_INSTALLER : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Install_Interface_Entries();
        Install_Shell_Host_Services();
    }
};

const bool gShellHostInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SHELL_HOST_INSTALLER);
    return true;
}();

}  // namespace
