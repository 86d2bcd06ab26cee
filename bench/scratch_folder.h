// A benchmark's scratch folder: made fresh under /tmp, entered, and removed when the program ends.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

inline void Enter_Scratch_Folder() {
    static char szFolder[] = "/tmp/vanto_bench_XXXXXX";
    if (!mkdtemp(szFolder) || chdir(szFolder) != 0)
        abort();
    atexit([] {
        std::error_code error;
        std::filesystem::remove_all(szFolder, error);
    });
}
