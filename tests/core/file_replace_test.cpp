// Files replaced whole: the new contents take the old file's place only once they are on disk.

#include "core_test_fixture.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ended_process.h"
#include "common/file_size_limit.h"
#include "common/text_files.h"

namespace {

#define OLD_TEXT "the file as it was\n"

class FileReplaceTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mkdir("folder", 0755);
        Write_File("folder/kept.txt", OLD_TEXT);
    }

    void TearDown() override {
        chmod("folder/kept.txt", 0644);
        EXPECT_EQ(system("rm -rf folder"), 0);
        CoreTest::TearDown();
    }
};

TEST_F(FileReplaceTest, StreamedFileReplacesTheOldOneWhenWhole) {
    char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
    FILE* pFile = Open_Replacement_File("folder/kept.txt", szTemporary, sizeof szTemporary);
    ASSERT_NE(pFile, nullptr);
    fputs("first line\n", pFile);
    EXPECT_EQ(Read_File("folder/kept.txt"), OLD_TEXT);  // untouched while the new one is written
    fputs("second line\n", pFile);
    EXPECT_EQ(Finish_Replacement_File(pFile, szTemporary, "folder/kept.txt"), REPLACE_DONE);
    EXPECT_EQ(Read_File("folder/kept.txt"), "first line\nsecond line\n");
    EXPECT_EQ(Count_Folder_Files("folder"), 1);
}

TEST_F(FileReplaceTest, FailedWriteLeavesTheOldFileByteForByte) {
    std::string stLong(64 * 1024, 'x');
    int nStreamed = Run_With_File_Size_Limit(4096, [&] {
        char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
        FILE* pFile = Open_Replacement_File("folder/kept.txt", szTemporary, sizeof szTemporary);
        if (!pFile)
            return -1;
        fputs(stLong.c_str(), pFile);
        return Finish_Replacement_File(pFile, szTemporary, "folder/kept.txt");
    });
    EXPECT_EQ(nStreamed, REPLACE_WRITE_FAILED);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(Read_File("folder/kept.txt"), OLD_TEXT);
    EXPECT_EQ(Count_Folder_Files("folder"), 1);

    int nWhole = Run_With_File_Size_Limit(4096, [&] {
        return Replace_File_Contents("folder/kept.txt", stLong.data(), stLong.size());
    });
    EXPECT_EQ(nWhole, REPLACE_WRITE_FAILED);
    EXPECT_EQ(Read_File("folder/kept.txt"), OLD_TEXT);
    EXPECT_EQ(Count_Folder_Files("folder"), 1);
}

TEST_F(FileReplaceTest, ReadOnlyFileIsLeftAlone) {
    chmod("folder/kept.txt", 0444);
    char szTemporary[REPLACE_TEMPORARY_PATH_SIZE];
    errno = 0;
    EXPECT_EQ(Open_Replacement_File("folder/kept.txt", szTemporary, sizeof szTemporary), nullptr);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Replace_File_Contents("folder/kept.txt", "new", 3), REPLACE_NOT_CREATED);
    EXPECT_EQ(Read_File("folder/kept.txt"), OLD_TEXT);
    EXPECT_EQ(Count_Folder_Files("folder"), 1);
}

// The failure names its own reason: read-only only for a file that could not be created because
// it is marked so, the error itself for a write that failed.
TEST_F(FileReplaceTest, AFailureIsToldWithItsOwnReason) {
    const struct {
        int nResult;
        bool bReadOnly;
        int nErrno;
        std::string stExpected;
    } kCases[] = {
        {REPLACE_NOT_CREATED, true, EACCES, "\"folder/kept.txt\" is read-only."},
        {REPLACE_WRITE_FAILED, true, ENOSPC,
         std::string("\"folder/kept.txt\" could not be written: ") + strerror(ENOSPC) + "."},
        {REPLACE_NOT_CREATED, false, EMFILE,
         std::string("\"folder/kept.txt\" could not be created: ") + strerror(EMFILE) + "."},
    };
    for (const auto& c : kCases) {
        chmod("folder/kept.txt", c.bReadOnly ? 0444 : 0644);
        char szText[512];
        errno = c.nErrno;
        Describe_Replace_Failure(c.nResult, "folder/kept.txt", szText, sizeof szText);
        EXPECT_EQ(std::string(szText), c.stExpected);
    }
}

// A copy goes only where no file is: an existing target and a missing source copy nothing.
TEST_F(FileReplaceTest, CopyIfAbsentNeverOverwrites) {
    EXPECT_EQ(Copy_File_If_Absent("folder/kept.txt", "folder/copy.txt"), 1);
    EXPECT_EQ(Read_File("folder/copy.txt"), OLD_TEXT);
    Write_File("folder/other.txt", "other\n");
    EXPECT_EQ(Copy_File_If_Absent("folder/other.txt", "folder/copy.txt"), 0);
    EXPECT_EQ(Read_File("folder/copy.txt"), OLD_TEXT);
    EXPECT_EQ(Copy_File_If_Absent("folder/missing.txt", "folder/new.txt"), 0);
    EXPECT_FALSE(File_Exists("folder/new.txt"));
    EXPECT_EQ(Copy_File_If_Absent("folder/kept.txt", "no folder/copy.txt"), 0);  // nowhere to go
}

// Only a temporary whose writer has ended is removed and counted: this process's own is, and an
// ended process's; a running process's (process 1) and a person's file stay.
TEST_F(FileReplaceTest, StaleTemporariesOfEndedWritersAreRemoved) {
    const std::string stOwn = "folder/a.vnt." + std::to_string(getpid()) + "-1.tmp";
    Write_File(stOwn.c_str(), "partial");
    const std::string stEnded = Ended_Process_Id();
    ASSERT_FALSE(stEnded.empty());
    const std::string stGone = "folder/c.vnt." + stEnded + "-3.tmp";
    Write_File(stGone.c_str(), "partial");
    Write_File("folder/b.vnt.1-2.tmp", "partial");
    EXPECT_EQ(Remove_Stale_Temporary_Files("folder"), 2);
    EXPECT_FALSE(File_Exists(stOwn.c_str()));
    EXPECT_FALSE(File_Exists(stGone.c_str()));
    EXPECT_TRUE(File_Exists("folder/b.vnt.1-2.tmp"));
    EXPECT_TRUE(File_Exists("folder/kept.txt"));
}

// A temporary file names the process that writes it after the file it is to replace; any other
// name, a person's own file among them, names none.
TEST(StaleTemporaries, ATemporaryNameCarriesItsWritersProcess) {
    const struct {
        const char* szName;
        long nOwner;
    } kNames[] = {
        {"My League.vnt.123-4.tmp", 123},
        {"Box-19-004.htm.77-12.tmp", 77},
        {"2019_roster (crd).txt.5-1.tmp", 5},
        {"a.b.123456789-1234567890.tmp", 123456789},
        {"notes.123-1.tmp", 0},         // no extension before the process id
        {".vnt.123-1.tmp", 0},          // no name
        {"a.html5.123-1.tmp", 0},       // an extension of five characters
        {"a.v-t.123-1.tmp", 0},         // not letters and digits
        {"a.vnt.1234567890-1.tmp", 0},  // ten digits are no process id
        {"a.vnt.123-.tmp", 0},          // no serial
        {"a.vnt.x123-1.tmp", 0},
        {"a.vnt.123-1.tmp.txt", 0},
        {"a.vnt.123-1.TMP", 0},
        {"a.vnt.tmp", 0},
        {"tmp", 0},
    };
    for (const auto& name : kNames)
        EXPECT_EQ(Get_Temporary_File_Owner(name.szName), name.nOwner) << name.szName;
}

}  // namespace
