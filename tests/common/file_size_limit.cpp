/*
 * Lowers only the soft file size limit around one step, with SIGXFSZ ignored so an oversized write
 * returns an error, then restores both.
 */
#include "common/file_size_limit.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

int Run_With_File_Size_Limit(long nBytes, const std::function<int()>& step) {
    struct rlimit limit, cut;
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    cut = limit;
    cut.rlim_cur = (rlim_t)nBytes;
    sighandler_t onLimit = signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
    int nResult = step();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, onLimit);
    return nResult;
}
