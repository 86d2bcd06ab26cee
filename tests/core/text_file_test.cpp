// Line readers, CSV fields, line appends and the line count.

#include "core_test_fixture.h"

#include <dirent.h>
#include <errno.h>
#include <sys/resource.h>

namespace {

// At most one stream is open at a time in pFile, and TearDown closes it even when an assertion
// ends the test early.
class TextFileTest : public CoreTest {
protected:
    FILE* pFile = nullptr;

    FILE* Open_With(const std::string& stText) {
        Write_File("lines.txt", stText);
        // The file is opened in binary mode so that each "\r\n" reaches the readers as two bytes,
        // which the carriage-return tests depend on.
        pFile = fopen("lines.txt", "rb");
        return pFile;
    }

    void TearDown() override {
        // A test that closes pFile itself reopens it through Open_With, so pFile never holds a
        // closed stream when this runs.
        if (pFile)
            fclose(pFile);
        CoreTest::TearDown();
    }
};

TEST_F(TextFileTest, ReadLineLimitCutsLongLinesAndTellsOncePerRun) {
    Open_With("abcdefg\nxy\nabcd\n123456789");
    char szLine[16];

    // A limit of 5 keeps 4 characters plus the terminator. The rest of "abcdefg" is dropped up to
    // its newline, so the next read gives "xy".
    EXPECT_EQ(Read_Line_Limit("lines.txt", szLine, pFile, 5), 0);
    EXPECT_STREQ(szLine, "abcd");
    ASSERT_EQ(Shown_Boxes().size(), 1u);
    EXPECT_EQ(Shown_Boxes()[0].stCaption, "Read_Line_Limit");
    EXPECT_EQ(Shown_Boxes()[0].stText,
              "Line too long in lines.txt.\n\nLimit = 5 characters.\n\nExtra character(s) "
              "ignored.");
    // The flag stays set, so the cut of "123456789" below shows no second box.
    EXPECT_EQ(gLineTooLongShown, 1);

    EXPECT_EQ(Read_Line_Limit("lines.txt", szLine, pFile, 5), 0);
    EXPECT_STREQ(szLine, "xy");
    EXPECT_EQ(Read_Line_Limit("lines.txt", szLine, pFile, 5), 0);
    EXPECT_STREQ(szLine, "abcd");
    // A last line without newline comes with the end-of-file result; no second message.
    EXPECT_EQ(Read_Line_Limit("lines.txt", szLine, pFile, 5), 1);
    EXPECT_STREQ(szLine, "1234");
    EXPECT_EQ(Shown_Boxes().size(), 1u);

    EXPECT_EQ(Read_Line_Limit("lines.txt", szLine, pFile, 5), 1);
    EXPECT_STREQ(szLine, "");
}

TEST_F(TextFileTest, LineOfExactlyTheLimitIsKeptWithoutMessage) {
    Open_With("abcd\n");
    char szLine[8];
    // "abcd" is four characters, exactly as many as a limit of 5 keeps, so nothing is cut and
    // nothing is reported.
    EXPECT_EQ(Read_Line_Limit("lines.txt", szLine, pFile, 5), 0);
    EXPECT_STREQ(szLine, "abcd");
    EXPECT_EQ(gLineTooLongShown, 0);
    EXPECT_TRUE(Test_Get_Transcript().empty());
}

TEST_F(TextFileTest, ReadLineDropsCarriageReturnsAndSignalsTheEnd) {
    // Only a carriage return just before a newline is dropped. The lone one inside "last\rline"
    // comes back as part of the text.
    Open_With("Boston,1\r\n\r\nlast\rline");
    char szLine[TEXT_BUFFER_SIZE];
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), pFile), 0);
    EXPECT_STREQ(szLine, "Boston,1");
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), pFile), 0);
    EXPECT_STREQ(szLine, "");
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), pFile), 1);
    EXPECT_STREQ(szLine, "last\rline");
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), pFile), 1);
    EXPECT_STREQ(szLine, "");

    // A null stream reads as an empty line at the end of the file.
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), nullptr), 1);
    EXPECT_STREQ(szLine, "");
}

TEST_F(TextFileTest, SkipLineDropsOneLine) {
    Open_With("header,row\nvalue\n");
    char szLine[TEXT_BUFFER_SIZE];
    EXPECT_EQ(Skip_Line(pFile), 0);
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), pFile), 0);
    EXPECT_STREQ(szLine, "value");
    EXPECT_EQ(Skip_Line(pFile), 1);
    EXPECT_EQ(Skip_Line(nullptr), 1);

    // A buffer of one byte holds the empty text, and the line is used up all the same.
    fclose(pFile);
    Open_With("abc\nvalue\n");
    char szOne[1] = {'x'};
    // Only the terminator fits, but the whole "abc\n" is consumed, so the next read starts at
    // "value".
    EXPECT_EQ(Read_Line(szOne, sizeof(szOne), pFile), 0);
    EXPECT_EQ(szOne[0], '\0');
    EXPECT_EQ(Read_Line(szLine, sizeof(szLine), pFile), 0);
    EXPECT_STREQ(szLine, "value");
}

TEST_F(TextFileTest, PopFieldSplitsAtEveryDelimiter) {
    struct FIELD {
        const char* szField;
        int nLast;
    };
    char szText[32];
    char szField[32];

    // Quotes get no special handling. The last field keeps them, and it is the only one that
    // returns 1.
    safe_strncpy(szText, "a,b,,\"c\"", sizeof(szText));
    const FIELD aExpected[] = {{"a", 0}, {"b", 0}, {"", 0}, {"\"c\"", 1}};
    for (const FIELD& expected : aExpected) {
        EXPECT_EQ(Pop_Field(szField, sizeof(szField), szText, ','), expected.nLast);
        EXPECT_STREQ(szField, expected.szField);
    }
    EXPECT_STREQ(szText, "");

    // An empty text is one empty last field; a trailing delimiter leaves one more.
    EXPECT_EQ(Pop_Field(szField, sizeof(szField), szText, ','), 1);
    EXPECT_STREQ(szField, "");
    safe_strncpy(szText, "x;", sizeof(szText));
    EXPECT_EQ(Pop_Field(szField, sizeof(szField), szText, ';'), 0);
    EXPECT_STREQ(szText, "");
    EXPECT_EQ(Pop_Field(szField, sizeof(szField), szText, ';'), 1);

    // The rest moves up with its end, and no byte past it.
    char szRest[] = "ab,cd\0X";
    EXPECT_EQ(Pop_Field(szField, sizeof(szField), szRest, ','), 0);
    EXPECT_EQ(std::string(szRest, sizeof szRest), std::string("cd\0cd\0X", sizeof szRest));
}

// A field longer than its buffer is cut to fit, and the text still loses the whole field.
TEST_F(TextFileTest, PopFieldCutsAtTheFieldSize) {
    char szText[32];
    char szField[8];
    memset(szField, 'x', sizeof(szField));
    safe_strncpy(szText, "abcdefghij,k", sizeof(szText));
    // A field size of 4 gives "abc" and its terminator. szField[4] still holding 'x' shows that
    // nothing was written past that size.
    EXPECT_EQ(Pop_Field(szField, 4, szText, ','), 0);
    EXPECT_STREQ(szField, "abc");
    EXPECT_EQ(szField[4], 'x');
    EXPECT_STREQ(szText, "k");
}

TEST_F(TextFileTest, AppendsCreateTheFileAndAddNewlines) {
    remove("append.txt");
    // Each of the three appenders adds a newline, even Append_Format_To_File given only "three".
    // The file is created on the first call.
    EXPECT_EQ(Append_Line_To_File("append.txt", "one"), 1);
    EXPECT_EQ(Append_Format_Line("append.txt", "%d,%s", 2, "two"), 1);
    EXPECT_EQ(Append_Format_To_File("append.txt", "three"), 1);
    EXPECT_EQ(Read_File("append.txt"), "one\n2,two\nthree\n");

    // An empty name, a null line and a missing folder all return 0, and none of them shows a
    // message.
    EXPECT_EQ(Append_Line_To_File("", "x"), 0);
    EXPECT_EQ(Append_Line_To_File("append.txt", nullptr), 0);
    EXPECT_EQ(Append_Line_To_File("no_such_folder/append.txt", "x"), 0);
    EXPECT_EQ(Append_Format_To_File("no_such_folder/append.txt", "x"), 0);
    EXPECT_TRUE(Test_Get_Transcript().empty());
}

// The files this process holds open.
int TextFile_Count_Open_Files() {
    // This counts the entries of /proc/self/fd, including "." and ".." and the listing's own
    // descriptor. The test only compares two counts taken the same way, so those extras cancel
    // out.
    int nOpen = 0;
    if (DIR* pFolder = opendir("/proc/self/fd")) {
        while (readdir(pFolder))
            nOpen++;
        closedir(pFolder);
    }
    return nOpen;
}

TEST_F(TextFileTest, CountFileLinesCountsNewlinesPlusOne) {
    struct CASE {
        const char* szText;
        int nExpected;
    } const aCases[] = {
        {"", 1}, {"one", 1}, {"one\ntwo", 2}, {"one\ntwo\n", 3}, {"a\r\nb\r\n", 3},
    };
    const int nOpenBefore = TextFile_Count_Open_Files();
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szText);
        Write_File("count.txt", c.szText);
        EXPECT_EQ(Count_File_Lines("count.txt"), c.nExpected);
    }
    EXPECT_EQ(TextFile_Count_Open_Files(), nOpenBefore);  // each file closed again
    EXPECT_TRUE(Test_Get_Transcript().empty());
}

TEST_F(TextFileTest, CountFileLinesOfAMissingFileShowsTheSystemError) {
    remove("missing.txt");
    EXPECT_EQ(Count_File_Lines("missing.txt"), 0);

    ASSERT_EQ(Shown_Boxes().size(), 1u);
    EXPECT_EQ(Shown_Boxes()[0].stCaption, "File Error");
    const std::string stStart = "Couldn't open file: \"missing.txt\"\n\n";
    EXPECT_EQ(Shown_Boxes()[0].stText.substr(0, stStart.size()), stStart);
    EXPECT_GT(Shown_Boxes()[0].stText.size(), stStart.size());
    // The same text as the box is appended to debug.txt, preceded by 1700000000 and a space.
    EXPECT_EQ(Read_File("debug.txt"), "1700000000 " + Shown_Boxes()[0].stText + "\n");
}

TEST_F(TextFileTest, ErrnoText) {
    // errno 80 is expected to give "String was truncated" rather than the system's text, while
    // other values follow strerror.
    errno = 80;
    EXPECT_STREQ(Get_Errno_Text(), "String was truncated");
    errno = ENOENT;
    EXPECT_STREQ(Get_Errno_Text(), strerror(ENOENT));
}

TEST_F(TextFileTest, FileLengthAndExistence) {
    Open_With("ab\r\ncd");
    fgetc(pFile);
    EXPECT_EQ(Get_File_Length(pFile), 5);
    // Get_File_Length returns the stream to its start, whatever was read before. A null stream
    // gives 0.
    EXPECT_EQ(fgetc(pFile), 'a');  // rewound
    EXPECT_EQ(Get_File_Length(nullptr), 0);

    EXPECT_EQ(File_Exists("lines.txt"), 1);
    remove("missing.txt");
    EXPECT_EQ(File_Exists("missing.txt"), 0);
}

// Asking whether a file exists keeps no file open: under a limit of a few dozen open files, a
// hundred questions still find it.
TEST_F(TextFileTest, AskingForAFileKeepsNoneOpen) {
    Write_File("kept.txt", "x");
    struct rlimit kept;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &kept), 0);
    struct rlimit low = kept;
    // The soft limit is lowered to at most 64 and restored before the check. If File_Exists left
    // one descriptor open per call, the later calls of the hundred would fail to open the file.
    low.rlim_cur = Min_Int((int)kept.rlim_cur, 64);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    int nFound = 0;
    for (int n = 0; n < 100; n++)
        nFound += File_Exists("kept.txt");
    setrlimit(RLIMIT_NOFILE, &kept);
    EXPECT_EQ(nFound, 100);
}

// A name that climbs or names a folder by either separator is a path, not a file name.
TEST_F(TextFileTest, PathPartsInAName) {
    // Either separator, or ".." anywhere in the name, even at the end as in "up..", marks a path.
    // A single leading dot or an empty name does not.
    for (const char* szPath : {"a/b", "a\\b", "..", "up..", "../x"})
        EXPECT_TRUE(Has_Path_Parts(szPath)) << szPath;
    for (const char* szName : {"Game 1.vnt", ".hidden", ""})
        EXPECT_FALSE(Has_Path_Parts(szName)) << szName;
}

}  // namespace
