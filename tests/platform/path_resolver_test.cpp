// The path resolver: backslashes, components matched without regard to case, new files written
// into differently-cased folders, and the file operations built on it.
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

class PathResolverTest : public ::testing::Test {
protected:
    std::string stRoot;

    void SetUp() override {
        char szTemplate[] = "/tmp/vanto_paths_XXXXXX";
        ASSERT_NE(mkdtemp(szTemplate), nullptr);
        stRoot = szTemplate;
        ASSERT_EQ(mkdir((stRoot + "/Databases").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((stRoot + "/Databases/Saved Games").c_str(), 0755), 0);
        Write(stRoot + "/Databases/Universe-2019.dat", "league");
    }

    void TearDown() override {
        std::string stCommand = "rm -rf '" + stRoot + "'";
        ASSERT_EQ(system(stCommand.c_str()), 0);
    }

    static void Write(const std::string& stPath, const char* szText) {
        FILE* pFile = fopen(stPath.c_str(), "w");
        ASSERT_NE(pFile, nullptr) << stPath;
        fputs(szText, pFile);
        fclose(pFile);
    }

    static std::string Read(const char* szPath) {
        FILE* pFile = Platform_Open_File(szPath, "r");
        if (!pFile)
            return "<none>";
        char szBuffer[64] = "";
        size_t n = fread(szBuffer, 1, sizeof(szBuffer) - 1, pFile);
        fclose(pFile);
        return std::string(szBuffer, n);
    }

    std::string Resolve(const std::string& stPath, int* pExists = nullptr) {
        char szOut[512];
        int nExists = Platform_Resolve_Path(stPath.c_str(), szOut, sizeof(szOut));
        if (pExists)
            *pExists = nExists;
        return szOut;
    }

    // A relative name resolved from the test's root folder, the working folder put back after.
    std::string Resolve_From_Root(const std::string& stPath, int* pExists) {
        char szOld[1024];
        EXPECT_NE(getcwd(szOld, sizeof(szOld)), nullptr);
        EXPECT_EQ(chdir(stRoot.c_str()), 0);
        std::string stResolved = Resolve(stPath, pExists);
        EXPECT_EQ(chdir(szOld), 0);
        return stResolved;
    }
};

TEST_F(PathResolverTest, ResolvesBackslashesAndLetterCase) {
    struct PATH_CASE {
        const char* szGiven;
        const char* szResolved;
        int nExists;
    };
    const PATH_CASE kCases[] = {
        {"/Databases/Universe-2019.dat", "/Databases/Universe-2019.dat", 1},
        {"/databases/universe-2019.dat", "/Databases/Universe-2019.dat", 1},
        {"\\DATABASES\\saved games", "/Databases/Saved Games", 1},
        {"/databases//./Universe-2019.DAT", "/Databases//./Universe-2019.dat", 1},
        {"/databases/new.dat", "/Databases/new.dat", 0},
        {"/nofolder/Universe-2019.dat", "/nofolder/Universe-2019.dat", 0},
    };
    for (const PATH_CASE& c : kCases) {
        int nExists = -1;
        EXPECT_EQ(Resolve(stRoot + c.szGiven, &nExists), stRoot + c.szResolved) << c.szGiven;
        EXPECT_EQ(nExists, c.nExists) << c.szGiven;
    }
}

TEST_F(PathResolverTest, RelativePathsResolveFromTheWorkingFolder) {
    int nExists = 0;
    std::string stResolved = Resolve_From_Root("databases\\UNIVERSE-2019.dat", &nExists);
    EXPECT_EQ(stResolved, "Databases/Universe-2019.dat");
    EXPECT_EQ(nExists, 1);
}

// A name that exists as given is kept, even where a twin spelled in other letter case sorts
// before it.
TEST_F(PathResolverTest, ANameThatExistsAsGivenIsKept) {
    ASSERT_EQ(mkdir((stRoot + "/DATA").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((stRoot + "/data").c_str(), 0755), 0);
    Write(stRoot + "/data/X.dat", "x");
    int nExists = 0;
    std::string stResolved = Resolve_From_Root("data/x.dat", &nExists);
    EXPECT_EQ(stResolved, "data/X.dat");
    EXPECT_EQ(nExists, 1);
}

TEST_F(PathResolverTest, OpensExistingFilesWhateverTheCase) {
    EXPECT_EQ(Read((stRoot + "\\DATABASES\\universe-2019.DAT").c_str()), "league");
    EXPECT_EQ(Read((stRoot + "/databases/missing.dat").c_str()), "<none>");
}

TEST_F(PathResolverTest, NewFileGoesIntoTheExistingFolderWithItsNameAsGiven) {
    FILE* pFile = Platform_Open_File((stRoot + "/DATABASES/saved games/Game-1.SAV").c_str(), "w");
    ASSERT_NE(pFile, nullptr);
    fputs("saved", pFile);
    fclose(pFile);
    struct stat st;
    EXPECT_EQ(stat((stRoot + "/Databases/Saved Games/Game-1.SAV").c_str(), &st), 0);
    EXPECT_NE(stat((stRoot + "/DATABASES").c_str(), &st), 0);  // no second folder appeared
    EXPECT_EQ(Read((stRoot + "/databases/saved games/game-1.sav").c_str()), "saved");
}

// Writes find an existing file of another case whether the layer created it (the folder's kept
// listing takes it in) or something else did after the listing was read.
TEST_F(PathResolverTest, WritesFindFilesCreatedBeforeWhateverTheCase) {
    std::string stFolder = stRoot + "/Databases/";
    auto Append = [&](const char* szName, const char* szText) {
        FILE* pFile = Platform_Open_File((stFolder + szName).c_str(), "a");
        ASSERT_NE(pFile, nullptr) << szName;
        fputs(szText, pFile);
        fclose(pFile);
    };
    Append("New.txt", "a");
    Append("NEW.TXT", "b");  // the layer's own create, through the listing
    Append("Zone-A.txt", "e");
    Append("zONE-a.TXT", "f");  // the letters at both ends of the alphabet
    usleep(30000);              // past the folder's change-time granularity
    Write(stFolder + "Made-Outside.txt", "c");
    Append("made-outside.TXT", "d");
    EXPECT_EQ(Read((stFolder + "new.txt").c_str()), "ab");
    EXPECT_EQ(Read((stFolder + "zone-a.txt").c_str()), "ef");
    EXPECT_EQ(Read((stFolder + "made-outside.txt").c_str()), "cd");
    struct stat st;
    EXPECT_NE(stat((stFolder + "NEW.TXT").c_str(), &st), 0);
    EXPECT_NE(stat((stFolder + "made-outside.TXT").c_str(), &st), 0);
}

// A whole-file write as the reports make it: a temporary file beside the target, renamed onto it.
void Write_Through_Temporary(const std::string& stPath, const char* szText) {
    char szTemporary[512];
    FILE* pFile = Platform_Create_Temporary_File(stPath.c_str(), szTemporary, sizeof(szTemporary));
    ASSERT_NE(pFile, nullptr) << stPath;
    fputs(szText, pFile);
    fclose(pFile);
    ASSERT_EQ(Platform_Rename_File(szTemporary, stPath.c_str()), 1) << stPath;
}

// Hundreds of reports go into one folder without reading it again for each, and the folder's kept
// listing follows the layer's own creates, renames and removes: another spelling of a written name
// still replaces it, and a removed name is free for another spelling.
TEST_F(PathResolverTest, WritesIntoAFolderReadItOnlyOnce) {
    std::string stOutput = stRoot + "/Output/";
    ASSERT_EQ(Platform_Make_Directory(stOutput.c_str()), 1);
    int nReadsBefore = Test_Get_Folder_Read_Count();
    for (int nGame = 1; nGame <= 300; nGame++) {
        char szName[64];
        snprintf(szName, sizeof(szName), "Box-19-%03d.htm", nGame);
        Write_Through_Temporary(stOutput + szName, "box");
    }
    FILE* pFile = Platform_Open_File((stOutput + "Money-19.txt").c_str(), "w");
    ASSERT_NE(pFile, nullptr);
    fclose(pFile);
    Write_Through_Temporary(stOutput + "BOX-19-007.HTM", "again");
    ASSERT_EQ(Platform_Remove_File((stOutput + "Box-19-008.htm").c_str()), 1);
    Write_Through_Temporary(stOutput + "BOX-19-008.HTM", "new");
    EXPECT_EQ(Platform_Is_Read_Only_File((stOutput + "Stndng19.txt").c_str()), 0);  // a new file
    EXPECT_LE(Test_Get_Folder_Read_Count() - nReadsBefore, 1);
    // A temporary file not yet renamed is in the listing too: another spelling finds it.
    char szTemporary[512], szFound[512];
    FILE* pTemporary = Platform_Create_Temporary_File((stOutput + "Money-19.txt").c_str(),
                                                      szTemporary, sizeof(szTemporary));
    ASSERT_NE(pTemporary, nullptr);
    fclose(pTemporary);
    std::string stOtherCase = szTemporary;
    for (size_t n = stOutput.size(); n < stOtherCase.size(); n++)
        stOtherCase[n] = (char)toupper((unsigned char)stOtherCase[n]);
    EXPECT_EQ(Platform_Resolve_Listed_Path(stOtherCase.c_str(), szFound, sizeof(szFound)), 1);
    EXPECT_STREQ(szFound, szTemporary);
    ASSERT_EQ(Platform_Remove_File(szTemporary), 1);

    EXPECT_EQ(Read((stOutput + "Box-19-007.htm").c_str()), "again");
    struct stat st;
    EXPECT_NE(stat((stOutput + "BOX-19-007.HTM").c_str(), &st), 0);
    EXPECT_EQ(stat((stOutput + "BOX-19-008.HTM").c_str(), &st), 0);
    EXPECT_NE(stat((stOutput + "Box-19-008.htm").c_str(), &st), 0);
    auto entries = std::filesystem::directory_iterator(stOutput);
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 301)
        << "a temporary file was left or a twin was made";
}

// A name looked up through the folders' kept listings resolves as a plain resolve does, whether
// the listing is read for the lookup or kept from before, and whether the folder is there as
// spelled, in another letter case or not at all.
TEST_F(PathResolverTest, ListedLookupsResolveAsPlainOnes) {
    ASSERT_EQ(mkdir((stRoot + "/Databases/DATA").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((stRoot + "/Databases/data").c_str(), 0755), 0);
    Write(stRoot + "/Databases/data/Zeta.txt", "z");
    Write(stRoot + "/Databases/DATA/zeta.TXT", "Z");
    const char* const kPaths[] = {
        "/Databases/Universe-2019.dat",  // there as spelled
        "/databases/UNIVERSE-2019.DAT",  // another case, folder and name
        "/Databases/universe-2019.dat",  // the folder as spelled, the name in another case
        "/Databases/new.dat",            // a new name
        "/Databases/data/zeta.txt",      // twins of folder and name: the spelling given first
        "/Databases/Data/ZETA.TXT",      // no spelling given: the smallest
        "/Databases/nofolder/x.dat",     // a folder nowhere
        "/Databases/Nofolder/deeper/x.dat",
        "/Databases//Universe-2019.dat",  // a doubled slash: a folder spelled otherwise
        "/Databases/Saved Games/",        // no name after the folder
        "/Databases/Saved Games/..",
    };
    for (int nRound = 0; nRound < 2; nRound++) {  // the listings read, then kept
        for (const char* szPath : kPaths) {
            std::string stPath = stRoot + szPath;
            char szPlain[512], szListed[512];
            int nPlain = Platform_Resolve_Path(stPath.c_str(), szPlain, sizeof(szPlain));
            int nListed = Platform_Resolve_Listed_Path(stPath.c_str(), szListed, sizeof(szListed));
            EXPECT_STREQ(szListed, szPlain) << szPath << " round " << nRound;
            EXPECT_EQ(nListed, nPlain) << szPath << " round " << nRound;
        }
    }
}

// A folder missing from its parent's kept listing is found once something else makes it.
TEST_F(PathResolverTest, ListedLookupsSeeAFolderMadeOutside) {
    std::string stFile = stRoot + "/Databases/Logos/Team.png";
    char szFound[512];
    EXPECT_EQ(Platform_Resolve_Listed_Path((stRoot + "/Databases/x.dat").c_str(), szFound,
                                           sizeof(szFound)),
              0);  // the parent's listing is kept
    EXPECT_EQ(Platform_Resolve_Listed_Path(stFile.c_str(), szFound, sizeof(szFound)), 0);
    usleep(30000);  // past the folder's change-time granularity
    ASSERT_EQ(mkdir((stRoot + "/Databases/LOGOS").c_str(), 0755), 0);
    Write(stRoot + "/Databases/LOGOS/team.PNG", "logo");
    EXPECT_EQ(Platform_Resolve_Listed_Path(stFile.c_str(), szFound, sizeof(szFound)), 1);
    EXPECT_EQ(std::string(szFound), stRoot + "/Databases/LOGOS/team.PNG");
}

// A rename from one folder into another: both folders' kept listings follow it.
TEST_F(PathResolverTest, ListingsFollowARenameIntoAnotherFolder) {
    std::string stFrom = stRoot + "/Databases/Moved.txt";
    std::string stTo = stRoot + "/Databases/Saved Games/Arrived.txt";
    FILE* pFile = Platform_Open_File(stFrom.c_str(), "w");  // the first folder's listing kept
    ASSERT_NE(pFile, nullptr);
    fclose(pFile);
    char szFound[512];
    EXPECT_EQ(Platform_Resolve_Listed_Path(stTo.c_str(), szFound, sizeof(szFound)), 0);
    ASSERT_EQ(Platform_Rename_File(stFrom.c_str(), stTo.c_str()), 1);
    EXPECT_EQ(Platform_Resolve_Listed_Path((stRoot + "/Databases/MOVED.TXT").c_str(), szFound,
                                           sizeof(szFound)),
              0);
    EXPECT_EQ(Platform_Resolve_Listed_Path((stRoot + "/Databases/Saved Games/ARRIVED.txt").c_str(),
                                           szFound, sizeof(szFound)),
              1);
    EXPECT_EQ(std::string(szFound), stTo);
}

// A temporary file renamed onto a name lands where a plain resolve of that name finds: the name
// it was made for, a twin of it in other letter case that the layer made in between, or another
// name altogether; and after a second temporary was made.
TEST_F(PathResolverTest, ATemporaryFileLandsWhereItsTargetResolves) {
    std::string stFolder = stRoot + "/Databases/";
    struct {
        const char* szMadeFor;
        const char* szTwinMadeBetween;  // by the layer, between the making and the rename
        bool bSecondTemporary;
        const char* szRenamedOnto;
        const char* szOnDisk;
    } cases[] = {
        {"Box.htm", nullptr, false, "Box.htm", "Box.htm"},
        {"Recap.htm", "RECAP.HTM", false, "Recap.htm", "RECAP.HTM"},
        {"Money.txt", nullptr, false, "Other.txt", "Other.txt"},
        {"Stndng.txt", nullptr, true, "Stndng.txt", "Stndng.txt"},
    };
    for (const auto& c : cases) {
        char szTemporary[512], szSecond[512];
        std::string stMadeFor = stFolder + c.szMadeFor;
        FILE* pFile =
            Platform_Create_Temporary_File(stMadeFor.c_str(), szTemporary, sizeof(szTemporary));
        ASSERT_NE(pFile, nullptr) << c.szMadeFor;
        fputs("new", pFile);
        fclose(pFile);
        if (c.szTwinMadeBetween) {
            FILE* pTwin = Platform_Open_File((stFolder + c.szTwinMadeBetween).c_str(), "w");
            ASSERT_NE(pTwin, nullptr);
            fclose(pTwin);
        }
        if (c.bSecondTemporary) {
            FILE* pSecond =
                Platform_Create_Temporary_File(stMadeFor.c_str(), szSecond, sizeof(szSecond));
            ASSERT_NE(pSecond, nullptr);
            fclose(pSecond);
        }
        ASSERT_EQ(Platform_Rename_File(szTemporary, (stFolder + c.szRenamedOnto).c_str()), 1)
            << c.szMadeFor;
        if (c.bSecondTemporary) {
            ASSERT_EQ(Platform_Remove_File(szSecond), 1);
        }
        EXPECT_EQ(Read((stFolder + c.szOnDisk).c_str()), "new") << c.szMadeFor;
        struct stat st;
        EXPECT_EQ(stat((stFolder + c.szOnDisk).c_str(), &st), 0) << c.szMadeFor;
        EXPECT_NE(stat(szTemporary, &st), 0) << c.szMadeFor;
        if (strcmp(c.szOnDisk, c.szMadeFor) != 0) {
            EXPECT_NE(stat(stMadeFor.c_str(), &st), 0) << c.szMadeFor << ": a twin was made";
        }
    }
}

// A temporary file not yet renamed stays in its folder's kept listing when the layer removes
// another file there first: another spelling of its name still finds it.
TEST_F(PathResolverTest, ATemporaryFileOutlivesAnotherFilesRemovalInTheListing) {
    std::string stFolder = stRoot + "/Databases/";
    Write(stFolder + "Old.txt", "old");
    char szTemporary[512], szFound[512];
    FILE* pFile = Platform_Create_Temporary_File((stFolder + "Report.txt").c_str(), szTemporary,
                                                 sizeof(szTemporary));
    ASSERT_NE(pFile, nullptr);
    fclose(pFile);
    ASSERT_EQ(Platform_Remove_File((stFolder + "Old.txt").c_str()), 1);
    std::string stOtherCase = szTemporary;
    for (size_t n = stFolder.size(); n < stOtherCase.size(); n++)
        stOtherCase[n] = (char)toupper((unsigned char)stOtherCase[n]);
    EXPECT_EQ(Platform_Resolve_Listed_Path(stOtherCase.c_str(), szFound, sizeof(szFound)), 1);
    EXPECT_STREQ(szFound, szTemporary);
    EXPECT_EQ(Platform_Resolve_Listed_Path((stFolder + "OLD.TXT").c_str(), szFound,
                                           sizeof(szFound)),
              0);
}

TEST_F(PathResolverTest, RenameReplacesRemoveDeletesMakeDirectoryCreatesOnce) {
    Write(stRoot + "/Databases/new.tmp", "fresh");
    EXPECT_EQ(Platform_Rename_File((stRoot + "/databases/NEW.tmp").c_str(),
                                   (stRoot + "/databases/universe-2019.DAT").c_str()),
              1);
    EXPECT_EQ(Read((stRoot + "/Databases/Universe-2019.dat").c_str()), "fresh");
    EXPECT_EQ(Platform_Rename_File((stRoot + "/databases/gone.tmp").c_str(),
                                   (stRoot + "/databases/x.dat").c_str()),
              0);
    // A target that does not fit is refused, and the file stays where it was.
    EXPECT_EQ(Platform_Rename_File((stRoot + "/Databases/Universe-2019.dat").c_str(),
                                   (stRoot + "/Databases/" + std::string(5000, 'x')).c_str()),
              0);
    EXPECT_EQ(Read((stRoot + "/Databases/Universe-2019.dat").c_str()), "fresh");

    EXPECT_EQ(Platform_Remove_File((stRoot + "/DATABASES/universe-2019.dat").c_str()), 1);
    EXPECT_EQ(Platform_Remove_File((stRoot + "/DATABASES/universe-2019.dat").c_str()), 0);

    EXPECT_EQ(Platform_Make_Directory((stRoot + "/databases/Output").c_str()), 1);
    EXPECT_EQ(Platform_Make_Directory((stRoot + "/DATABASES/OUTPUT").c_str()),
              1);  // exists already
    struct stat st;
    EXPECT_EQ(stat((stRoot + "/Databases/Output").c_str(), &st), 0);
    EXPECT_NE(stat((stRoot + "/Databases/OUTPUT").c_str(), &st), 0);
    // A file in the way is not a folder.
    Write(stRoot + "/Databases/plain", "");
    EXPECT_EQ(Platform_Make_Directory((stRoot + "/databases/PLAIN").c_str()), 0);
}

TEST_F(PathResolverTest, PathThatDoesNotFitGivesNothing) {
    char szOut[16];
    EXPECT_EQ(Platform_Resolve_Path((stRoot + "/Databases/Universe-2019.dat").c_str(), szOut,
                                    sizeof(szOut)),
              0);
    EXPECT_STREQ(szOut, "");
    EXPECT_EQ(Platform_Open_File(nullptr, "r"), nullptr);
}

}  // namespace
