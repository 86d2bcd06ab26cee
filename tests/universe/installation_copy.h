// A private copy of the installation folder inside the case's own folder. Cases that start a
// game there write its files (the fame file with the manager's name and the window's place,
// saved games, reports); in one shared folder, cases run side by side would read each other's.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// Copies the installation into "installation" below the current folder and enters it; returns
// the folder that was current before, or "" when the copy failed.
inline std::string Enter_Installation_Copy(void) {
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    std::filesystem::path copy = here / "installation";
    std::filesystem::remove_all(copy, error);
    std::filesystem::copy(VANTO_GAME_DIR, copy, std::filesystem::copy_options::recursive, error);
    if (error || chdir(copy.c_str()) != 0)
        return "";
    return here.string();
}
