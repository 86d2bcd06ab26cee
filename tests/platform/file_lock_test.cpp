// The file lock: one holder at a time, taken again once its holder lets it go; a lock whose file
// cannot be made fails with its own reason, not as one held elsewhere.
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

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
    errno = 0;
    EXPECT_EQ(Platform_Lock_File(NULL), -1);
    EXPECT_EQ(errno, EINVAL);
}

// A program started with its input closed gets the lowest descriptor, 0, for its lock: it holds
// the lock and gives it back as any other does.
TEST(FileLockTest, ALockOnDescriptorZeroIsHeldAndGivenBack) {
    int nInput = dup(0);
    ASSERT_GE(nInput, 0);
    close(0);
    int nHeld = Platform_Lock_File("game.lock");
    int nOther = Platform_Lock_File("game.lock");
    Platform_Unlock_File(nHeld);
    int nAgain = Platform_Lock_File("game.lock");
    Platform_Unlock_File(nAgain);
    ASSERT_EQ(dup2(nInput, 0), 0);
    close(nInput);
    EXPECT_EQ(nHeld, 0);
    EXPECT_EQ(nOther, -1);
    EXPECT_GE(nAgain, 0);
}

}  // namespace
