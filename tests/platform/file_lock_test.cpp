// The file lock: one holder at a time, taken again once its holder lets it go; a lock whose file
// cannot be made fails with its own reason, not as one held elsewhere.
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <sys/stat.h>

namespace {

TEST(FileLockTest, OneHolderAtATimeUntilItLetsGo) {
    int nHeld = Platform_Lock_File("game.lock");
    ASSERT_GE(nHeld, 0);
    errno = 0;
    EXPECT_EQ(Platform_Lock_File("game.lock"), -1);  // another open of it is another holder
    EXPECT_EQ(errno, EWOULDBLOCK);
    Platform_Unlock_File(nHeld);
    int nAgain = Platform_Lock_File("game.lock");
    EXPECT_GE(nAgain, 0);
    Platform_Unlock_File(nAgain);

    ASSERT_EQ(mkdir("folder.lock", 0755), 0);
    errno = 0;
    EXPECT_EQ(Platform_Lock_File("folder.lock"), -1);
    EXPECT_NE(errno, EWOULDBLOCK);
    EXPECT_NE(errno, 0);
}

}  // namespace
