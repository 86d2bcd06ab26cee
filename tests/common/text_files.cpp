/*
 * Whole-file helpers for tests: writing checks the stream with gtest assertions, reading resolves
 * game paths first, and counting walks a folder's entries.
 */
#include "common/text_files.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "windows.h"

void Write_Text_File(const std::string& stPath, const std::string& stText) {
    std::ofstream file(stPath, std::ios::binary);
    ASSERT_TRUE(file) << stPath;
    file << stText;
    ASSERT_TRUE(file.flush()) << stPath;
}

std::string Read_Text_File(const std::string& stPath) {
    char szPath[512];
    Platform_Resolve_Path(stPath.c_str(), szPath, sizeof(szPath));
    std::ifstream file(szPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Count_Folder_Files(const char* szFolder) {
    DIR* pDir = opendir(szFolder);
    int nFiles = 0;
    for (dirent* pEntry; pDir && (pEntry = readdir(pDir)) != nullptr;)
        nFiles += pEntry->d_name[0] != '.';
    if (pDir)
        closedir(pDir);
    return nFiles;
}

int Count_Open_Files(void) {
    // Each open descriptor is one entry here, including the one opendir holds while counting.
    return Count_Folder_Files("/proc/self/fd");
}
