/*
 * Tests the bounded text helpers: copying and appending within a size, printf-style formatting
 * compared byte for byte with the C library's vsnprintf, joins, tracked appends, HTML escaping,
 * padding and case changes, number, money and date texts, and string-table lookups. Most tests
 * first fill their buffers with a marker byte ('x' or '#'), so comparing the whole buffer shows
 * any byte written past the given size. Error reports are checked in two places from the CoreTest
 * fixture: gRecentErrors through Was_Reported, and the debug output through Test_Get_Debug_Output.
 * Cases are kept in tables of input and expected text, and each failure message prints the inputs
 * of its case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/core_test_fixture.h"
#include "resources/resource.h"

namespace {

// The start of the report safe_strncat leaves in gRecentErrors when the text fills the buffer. The
// tests add nSize - 1 to it, so a size of 6 must give the report ending "Str len 5".
const char kBufferFilled[] = "Buffer filled in safe_strncat.  Str len ";

class TextTest : public CoreTest {
protected:
    // This is a substring search, so the report may carry other text before or after stText.
    static bool Was_Reported(const std::string& stText) {
        return std::string(gRecentErrors).find(stText) != std::string::npos;
    }
};

// safe_strncpy returns the copied length when the source and its terminator fit, and -1 otherwise.
// It still writes nSize - 1 characters and a zero. For example, "abc" into 3 gives "ab" and -1,
// "abc" into 4 gives "abc" and 3, and "" into 1 gives 0.
TEST_F(TextTest, SafeCopyReturnsCountOrMinusOne) {
    struct CASE {
        const char* szSource;
        int nSize;
        const char* szExpected;
        int nResult;
    } const cases[] = {
        {"abcdef", 4, "abc", -1}, {"abc", 4, "abc", 3}, {"abc", 3, "ab", -1},
        {"", 1, "", 0},           {"abc", 1, "", -1},
    };
    for (const CASE& test : cases) {
        char szBuffer[16];
        // The 'x' fill lets the last check see whether the byte at index nSize was touched.
        memset(szBuffer, 'x', sizeof(szBuffer));
        EXPECT_EQ(safe_strncpy(szBuffer, test.szSource, test.nSize), test.nResult)
            << test.szSource << " into " << test.nSize;
        EXPECT_STREQ(szBuffer, test.szExpected);
        EXPECT_EQ(szBuffer[test.nSize], 'x') << "wrote past the size";
    }
}

// safe_strncat returns the resulting length, and it reports whenever that length reaches nSize -
// 1. For example, "abc" + "de" in 6 ends exactly full at 5 and is reported, while in 8 it is not.
// With size 1 the existing "abc" is cut to "" and reported as length 0.
TEST_F(TextTest, SafeAppendReportsAFilledBuffer) {
    struct CASE {
        const char* szStart;
        const char* szSource;
        int nSize;
        const char* szExpected;
        int nResult;
        bool bReported;
    } const cases[] = {
        {"abc", "de", 8, "abcde", 5, false},   {"abc", "de", 6, "abcde", 5, true},
        {"abc", "defgh", 6, "abcde", 5, true}, {"", "", 8, "", 0, false},
        {"abcde", "x", 6, "abcde", 5, true},  // a full buffer keeps its last character
        {"abc", "de", 1, "", 0, true},        // room for the terminator alone
    };
    for (const CASE& test : cases) {
        // Clearing the errors stops an earlier case's report from satisfying this case's
        // Was_Reported.
        memset(gRecentErrors, 0, sizeof(gRecentErrors));
        char szBuffer[16];
        memset(szBuffer, 'x', sizeof(szBuffer));
        // The start text is copied with the whole buffer's size, so only the append is held to
        // nSize.
        safe_strncpy(szBuffer, test.szStart, sizeof(szBuffer));
        EXPECT_EQ(safe_strncat(szBuffer, test.szSource, test.nSize), test.nResult);
        EXPECT_STREQ(szBuffer, test.szExpected);
        EXPECT_EQ(Was_Reported(kBufferFilled + std::to_string(test.nSize - 1)), test.bReported)
            << test.szStart << " + " << test.szSource << " in " << test.nSize;
    }
}

// A buffer with no zero byte is not read past nSize: the append ends the text at index nSize - 1,
// returns 5 and reports it, and leaves index 6 untouched.
TEST_F(TextTest, SafeAppendToUnterminatedBufferStaysInside) {
    char szBuffer[8];
    memset(szBuffer, 'x', sizeof(szBuffer));
    EXPECT_EQ(safe_strncat(szBuffer, "abc", 6), 5);
    // std::string stops at the zero written at index 5, which leaves the five original 'x' bytes.
    EXPECT_EQ(std::string(szBuffer), "xxxxx");
    EXPECT_EQ(szBuffer[6], 'x');
    EXPECT_TRUE(Was_Reported(std::string(kBufferFilled) + "5"));
}

// Null pointers return 0, leave the buffer as it was, and go to the debug output rather than to
// gRecentErrors, which must stay empty.
TEST_F(TextTest, NullPointersGoToTheDebugLog) {
    char szBuffer[8] = "abc";
    EXPECT_EQ(safe_strncpy(NULL, "abc", 8), 0);
    EXPECT_EQ(safe_strncat(szBuffer, NULL, 8), 0);
    EXPECT_STREQ(szBuffer, "abc");
    // The output's length before the join means the next search only looks at what Join_Strings
    // wrote.
    size_t nLogged = Test_Get_Debug_Output().size();
    Join_Strings(szBuffer, 8, "Joe", NULL, "Smith");
    EXPECT_STREQ(szBuffer, "abc");
    EXPECT_NE(Test_Get_Debug_Output().find("Null pointer in", nLogged), std::string::npos);
    const std::string& stOutput = Test_Get_Debug_Output();
    // The logged message repeats the call's arguments, with a null pointer printed as 0x00000000.
    EXPECT_NE(stOutput.find("Null pointer in safe_strncpy(0x00000000,0x"), std::string::npos);
    EXPECT_NE(stOutput.find(",0x00000000,8)"), std::string::npos);
    EXPECT_STREQ(gRecentErrors, "");
}

// Format_String into 5 keeps 4 digits of 123456 and a zero. Append_Format_String into 6 adds "cde"
// to "ab", which fills 5 characters.
TEST_F(TextTest, FormatIntoSizedBuffers) {
    char szBuffer[8];
    memset(szBuffer, 'x', sizeof(szBuffer));
    Format_String(szBuffer, 5, "%d", 123456);
    EXPECT_STREQ(szBuffer, "1234");
    EXPECT_EQ(szBuffer[5], 'x');

    safe_strncpy(szBuffer, "ab", sizeof(szBuffer));
    Append_Format_String(szBuffer, 6, "%s", "cdefg");
    EXPECT_STREQ(szBuffer, "abcde");

    // When no zero lies within the size, the append returns 0 and writes nothing, so all 8 bytes
    // stay 'x'.
    memset(szBuffer, 'x', sizeof(szBuffer));
    EXPECT_EQ(Append_Format_String(szBuffer, 6, "%s", "a"), 0);
    EXPECT_EQ(std::string(szBuffer, 8), "xxxxxxxx");
    szBuffer[0] = 0;
    EXPECT_EQ(Append_Format_String(szBuffer, 0, "%s", "a"), 0);  // no room at all
    EXPECT_EQ(std::string(szBuffer, 8), std::string("\0xxxxxxx", 8));
}

// A join is cut where Format_String cuts the three pieces, in any piece, and writes nothing past
// its size, also appended to a text; no room at all leaves the buffer alone.
TEST_F(TextTest, JoinedStringsCutAsTheFormatCutsThem) {
    const struct {
        const char* szFirst;
        const char* szJoin;
        const char* szSecond;
        int nSize;
    } kCases[] = {
        {"Joe", " ", "Smith", 16}, {"Joe", " ", "Smith", 10}, {"Joe", " ", "Smith", 9},
        {"Joe", " ", "Smith", 5},  {"Joe", " ", "Smith", 4},  {"Joe", " ", "Smith", 3},
        {"Joe", ", ", "Smith", 5}, {"", " ", "Smith", 3},     {"Joe", "", "", 4},
        {"Joe", " ", "Smith", 1},
    };
    // Both buffers are compared over all 16 bytes, so the bytes past the terminator must match
    // too.
    for (const auto& c : kCases) {
        char szJoined[16], szFormatted[16];
        memset(szJoined, 'x', sizeof szJoined);
        memset(szFormatted, 'x', sizeof szFormatted);
        Join_Strings(szJoined, c.nSize, c.szFirst, c.szJoin, c.szSecond);
        Format_String(szFormatted, c.nSize, "%s%s%s", c.szFirst, c.szJoin, c.szSecond);
        EXPECT_EQ(std::string(szJoined, sizeof szJoined),
                  std::string(szFormatted, sizeof szFormatted))
            << c.szFirst << "|" << c.szJoin << "|" << c.szSecond << " in " << c.nSize;
        // Appended after two letters, as Append_Format_String appends them.
        memset(szJoined, 'x', sizeof szJoined);
        memset(szFormatted, 'x', sizeof szFormatted);
        // Copying 3 bytes carries the zero after "ab", so the append starts at index 2.
        memcpy(szJoined, "ab", 3);
        memcpy(szFormatted, "ab", 3);
        Append_Joined_Strings(szJoined, c.nSize, c.szFirst, c.szJoin, c.szSecond);
        Append_Format_String(szFormatted, c.nSize, "%s%s%s", c.szFirst, c.szJoin, c.szSecond);
        EXPECT_EQ(std::string(szJoined, sizeof szJoined),
                  std::string(szFormatted, sizeof szFormatted))
            << "ab then " << c.szFirst << "|" << c.szJoin << "|" << c.szSecond << " in " << c.nSize;
    }
    char szBuffer[4] = "abc";
    Join_Strings(szBuffer, 0, "Joe", " ", "Smith");
    EXPECT_STREQ(szBuffer, "abc");
}

// The printf attribute makes the compiler check each call's arguments against the format in
// argument 3, with the values from argument 4 on.
int Libc_Format(char* szBuffer, int nSize, const char* szFormat, ...)
    __attribute__((format(printf, 3, 4)));
// Returns vsnprintf's count, which is the length of the whole text even when the text is cut to
// fit.
int Libc_Format(char* szBuffer, int nSize, const char* szFormat, ...) {
    va_list args;
    va_start(args, szFormat);
    int nResult = vsnprintf(szBuffer, (size_t)nSize, szFormat, args);
    va_end(args);
    // The guard keeps size 0 from touching any byte. The macro does not call this function with
    // size 0 and expects 0 instead.
    if (nSize > 0)
        szBuffer[nSize - 1] = 0;
    return nResult;
}

// Format_String and the C library's vsnprintf, in sizes that hold the text, cut it anywhere and
// leave no room: the same count and the same 40 bytes.
#define EXPECT_FORMATTED_AS_LIBC(...)                                                     \
    for (int nSize : {40, 12, 7, 4, 2, 1, 0}) {                                           \
        char szOurs[40], szLibc[40];                                                      \
        memset(szOurs, 'x', sizeof szOurs);                                               \
        memset(szLibc, 'x', sizeof szLibc);                                               \
        int nOurs = Format_String(szOurs, nSize, __VA_ARGS__);                            \
        int nLibc = nSize > 0 ? Libc_Format(szLibc, nSize, __VA_ARGS__) : 0;              \
        EXPECT_EQ(nOurs, nLibc) << #__VA_ARGS__ << " in " << nSize;                       \
        EXPECT_EQ(std::string(szOurs, sizeof szOurs), std::string(szLibc, sizeof szLibc)) \
            << #__VA_ARGS__ << " in " << nSize;                                           \
    }

// The conversions written by hand with their flags and widths, and the formats they hand on.
TEST_F(TextTest, FormatsWriteTheBytesOfTheLibrary) {
    const char* volatile szNull = nullptr;  // unknown to the compiler's format checks
    EXPECT_FORMATTED_AS_LIBC("plain text, no conversion");
    EXPECT_FORMATTED_AS_LIBC("%s: %s at %s\n", "Week 3", "Alpha", "Beta");
    // A width shorter than the text does not cut it: "%2s" of "long" writes all four letters.
    EXPECT_FORMATTED_AS_LIBC("<%5s|%-5s|%2s|%-2s>", "ab", "cd", "long", "long");
    // INT_MIN checks the one value whose magnitude has no positive int.
    EXPECT_FORMATTED_AS_LIBC("%d %i %d %d %d", 0, -7, 42, INT_MAX, INT_MIN);
    // The '0' flag pads after the sign, so -5 in "%03d" is "-05" and -123 in "%05d" is "-0123";
    // '-' pads on the right.
    EXPECT_FORMATTED_AS_LIBC("%3d|%-4d|%02d|%03d|%05d|%01d", 7, -7, 5, -5, -123, 0);
    EXPECT_FORMATTED_AS_LIBC("%u %3u %ld %-6ld %lld %lu", 4000000000u, 7u, -5000000000L, 12L,
                             LLONG_MIN, ULONG_MAX);
    // "%%" writes a single '%'. The "%%d" that follows is text, not a conversion.
    EXPECT_FORMATTED_AS_LIBC("%c%3c%-3c|%d%%|%%d", 'a', 'b', 'c', 50);
    // A '\0' from %c is written inside the text and counted in the returned length, so it must
    // match even past what STREQ would see.
    EXPECT_FORMATTED_AS_LIBC("%c.", '\0');
    // "%5.2s" cuts "abc" to two letters and then pads them to five.
    EXPECT_FORMATTED_AS_LIBC("%d yards (%.1f per play) %x %5.2s", 12, 3.25, 255, "abc");
    // "%*d" takes its width, 5, from the arguments before the value 6.
    EXPECT_FORMATTED_AS_LIBC("%s and %+d or % d, %#o %*d", "a", 3, 4, 8, 5, 6);
    // The volatile pointer reaches %s as null at run time, and Format_String must write the same
    // bytes the library writes for it.
    EXPECT_FORMATTED_AS_LIBC("%d then %s", 3, szNull);
    // The h, hh and z length modifiers, each with a value of its own type.
    EXPECT_FORMATTED_AS_LIBC("%hd %hhu %zu", (short)-3, (unsigned char)200, (size_t)9);
    // Formats the compiler would question, given as texts: both flags, a '%' with a width,
    // a bare '%' at the end, a third 'l', a width past any line.
    for (const char* szFormat :
         {"%-05d|", "%0-5d|", "%5%|%d", "%-%|%d", "%d %", "%llld|%d", "%2000000d|"}) {
        // The macro's failure messages print only "szFormat, -42", so the trace adds the actual
        // format.
        SCOPED_TRACE(szFormat);
        // Every format gets -42, whether or not it has a conversion that reads it.
        EXPECT_FORMATTED_AS_LIBC(szFormat, -42);
    }
}

// A number is written as "%d" writes it: sign, extremes, a cut and no room, byte for byte.
TEST_F(TextTest, NumbersWriteTheBytesOfTheFormat) {
    // 10 and -90 check the step to more digits, and INT_MIN the value that cannot be negated. A
    // size of 12 holds "-2147483648" and its zero exactly, while 11 cuts the last digit.
    for (int nValue : {0, 7, -1, 10, -90, 123456, INT_MAX, INT_MIN}) {
        for (int nSize : {16, 12, 11, 4, 2, 1, 0}) {
            char szWritten[16], szFormatted[16];
            memset(szWritten, 'x', sizeof szWritten);
            memset(szFormatted, 'x', sizeof szFormatted);
            int nWritten = Format_Int(szWritten, nSize, nValue);
            int nFormatted = Format_String(szFormatted, nSize, "%d", nValue);
            EXPECT_EQ(nWritten, nFormatted);
            EXPECT_EQ(std::string(szWritten, sizeof szWritten),
                      std::string(szFormatted, sizeof szFormatted))
                << nValue << " in " << nSize;
        }
    }
}

// A tracked append fills the buffer to its last byte and refuses a piece past it or past the
// limit; a kept length out of step with the text is measured again.
TEST_F(TextTest, TrackedAppendsStopAtTheBufferAndTheLimit) {
    // Append_Tracked_Text returns 1 when the piece was added and 0 when it was refused. "1234" +
    // "567" fills 7 characters plus the zero of an 8-byte buffer, so "8" has no room.
    char szBuffer[8] = "";
    int nLength = 0;
    EXPECT_EQ(Append_Tracked_Text(szBuffer, sizeof szBuffer, &nLength, "1234", 100), 1);
    EXPECT_EQ(Append_Tracked_Text(szBuffer, sizeof szBuffer, &nLength, "567", 100), 1);
    EXPECT_STREQ(szBuffer, "1234567");
    EXPECT_EQ(nLength, 7);
    EXPECT_EQ(Append_Tracked_Text(szBuffer, sizeof szBuffer, &nLength, "8", 100), 0);
    EXPECT_STREQ(szBuffer, "1234567");

    // The limit is the longest text allowed: "ab" + "cd" is 4, over 3, and refused, while "ab" +
    // "c" is exactly 3 and accepted.
    char szLimited[16] = "ab";
    int nKept = 99;
    EXPECT_EQ(Append_Tracked_Text(szLimited, sizeof szLimited, &nKept, "cd", 3), 0);
    // The kept length of 99 is measured again to 2 even though the piece was refused.
    EXPECT_EQ(nKept, 2);
    EXPECT_EQ(Append_Tracked_Text(szLimited, sizeof szLimited, &nKept, "c", 3), 1);
    EXPECT_STREQ(szLimited, "abc");

    // A kept length short of the text (written past it) or past its end (the text cut) is
    // measured again, so the piece goes at the text's end.
    for (int nStale : {1, 3}) {
        char szText[8] = "ab";
        nKept = nStale;
        // Writing 'c' over the zero makes the text "abc" while the kept length still says 1.
        if (nStale == 1)
            szText[2] = 'c';  // "abc", the kept length 1
        EXPECT_EQ(Append_Tracked_Text(szText, sizeof szText, &nKept, "x", 100), 1);
        EXPECT_STREQ(szText, nStale == 1 ? "abcx" : "abx") << nStale;
    }
    // A kept length at the buffer's size is measured again, whatever lies past the buffer.
    struct {
        char szText[8];
        char chPast;
    } padded = {"abc", '\0'};
    memset(padded.szText + 4, 'x', 4);  // "abc", then no zero up to the buffer's end
    nKept = (int)sizeof padded.szText;
    EXPECT_EQ(Get_Tracked_Length(padded.szText, sizeof padded.szText, &nKept), 3);
}

// Mark-up characters become entities, the others stay; a piece that does not fit whole is left
// out and the text still ends inside the buffer, which must have room for its end.
TEST_F(TextTest, HtmlEscapingCutsOnlyAtWholePieces) {
    // Size 10 keeps "a&lt;b" (6 characters) because "&gt;" would end at index 10 with no room for
    // the zero. Size 11 has exactly that room. The return value is the length written.
    const struct {
        int nSize;
        const char* szExpected;
    } kCases[] = {{32, "a&lt;b&gt;&amp;&#39;&quot;"}, {10, "a&lt;b"}, {11, "a&lt;b&gt;"}, {1, ""}};
    for (const auto& c : kCases) {
        char szOut[32];
        // The '#' fill makes STREQ also show that a terminator was written.
        memset(szOut, '#', sizeof szOut);
        EXPECT_EQ(Escape_Html(szOut, c.nSize, "a<b>&'\""), (int)strlen(c.szExpected)) << c.nSize;
        EXPECT_STREQ(szOut, c.szExpected) << c.nSize;
    }
    char szNoRoom[4] = "ab";  // a buffer of no size, or none, is left alone
    EXPECT_EQ(Escape_Html(szNoRoom, 0, "x"), 0);
    EXPECT_STREQ(szNoRoom, "ab");
    // A null output returns 0.
    EXPECT_EQ(Escape_Html(NULL, 8, "x"), 0);
}

// Find_Text_No_Case returns a pointer into the searched text at the first case-blind match. An
// empty pattern gives the text itself, and no match gives nullptr.
TEST_F(TextTest, SmallEdits) {
    const char* szText = "Hello World";
    EXPECT_EQ(Find_Text_No_Case(szText, "wORLD"), szText + 6);
    EXPECT_EQ(Find_Text_No_Case(szText, ""), szText);
    EXPECT_EQ(Find_Text_No_Case(szText, "worlds"), nullptr);
    EXPECT_EQ(Find_Text_No_Case("", "a"), nullptr);

    char szMoney[] = "$1,234,567";
    // Remove_Char returns the new length: 10 characters less two commas is 8.
    EXPECT_EQ(Remove_Char(szMoney, ','), 8);
    EXPECT_STREQ(szMoney, "$1234567");

    // Padding moves the text right and cuts what passes the buffer; every byte of an 8-byte
    // buffer is compared, the ones past the end included.
    const struct {
        const char* szText;
        int nWidth;
        int nMissing;
        const char* szBuffer;
    } kPads[] = {
        {"abc", 5, 2, "  abc\0##"},   {"abc", 3, 0, "abc\0####"},  {"abc", 1, -2, "abc\0####"},
        {"abcde", 9, 4, "    abc\0"}, {"ab", 20, 18, "       \0"},
    };
    for (const auto& pad : kPads) {
        char szPad[8];
        memset(szPad, '#', sizeof szPad);
        // The copy includes the terminator, and the '#' bytes after it show which bytes the
        // padding touched.
        memcpy(szPad, pad.szText, strlen(pad.szText) + 1);
        EXPECT_EQ(Pad_Left(szPad, sizeof szPad, pad.nWidth), pad.nMissing) << pad.szText;
        EXPECT_EQ(std::string(szPad, sizeof szPad), std::string(pad.szBuffer, sizeof szPad))
            << pad.szText << " to " << pad.nWidth;
    }
    // Pad_Left_Double adds two spaces for each missing character: "abc" to 5 misses 2, so it gets
    // four spaces. Width 2 is already met by the 7-character text, so it stays.
    char szDouble[16] = "abc";
    Pad_Left_Double(szDouble, sizeof(szDouble), 5);
    EXPECT_STREQ(szDouble, "    abc");
    Pad_Left_Double(szDouble, sizeof(szDouble), 2);
    EXPECT_STREQ(szDouble, "    abc");

    char szCase[] = "Joe's 2nd \xc9t\xe9";  // bytes above 127 stay as they are
    // Only ASCII letters change case; digits and the apostrophe stay.
    Make_Upper_Case(szCase);
    EXPECT_STREQ(szCase, "JOE'S 2ND \xc9T\xe9");
    Make_Lower_Case(szCase);
    EXPECT_STREQ(szCase, "joe's 2nd \xc9t\xe9");

    // A name for a file keeps letters, digits, '_' and '-'; anything else becomes '_'.
    char szFileName[] = "aZ09_-./ {}~\xe9";
    Keep_Safe_File_Characters(szFileName);
    EXPECT_STREQ(szFileName, "aZ09_-_______");
}

// Pairs an int input with the text expected for it. It is shared by the thousandths loop and
// Expect_Texts.
struct NUMBER_TEXT {
    int n;
    const char* szExpected;
};

// Format_Money writes K below 1000, M with one decimal below 100000, whole M up to 999999, and B
// with two decimals above that. Decimals are cut, not rounded: 99999 is "$99.9M" and 2345678 is
// "$2.34B". The minus sign goes before the '$'.
TEST_F(TextTest, NumbersWithCommasAndMoney) {
    struct CASE {
        int nValue;
        const char* szCommas;
        const char* szMoney;  // nValue in thousands
    } const cases[] = {
        {0, "0", "$0K"},
        {999, "999", "$999K"},
        {1000, "1,000", "$1.0M"},
        {-123, "-123", "-$123K"},
        {-1234, "-1,234", "-$1.2M"},
        {-2500, "-2,500", "-$2.5M"},
        {99999, "99,999", "$99.9M"},
        {100000, "100,000", "$100M"},
        {123456, "123,456", "$123M"},
        {1234567, "1,234,567", "$1.23B"},
        {2345678, "2,345,678", "$2.34B"},
        {INT_MIN, "-2,147,483,648", "-$2147.48B"},
    };
    for (const CASE& test : cases) {
        char szOut[32];
        Format_With_Commas(test.nValue, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szCommas);
        Format_Money(test.nValue, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szMoney) << test.nValue;
    }
    char szOut[32];
    // Format_Dollars puts the sign after the '$', unlike Format_Money.
    Format_Dollars(-1234567, szOut, sizeof(szOut));
    EXPECT_STREQ(szOut, "$-1,234,567");
    // Format_Money_Dollars takes whole dollars rather than thousands, so 2500999 is "$2.5M".
    Format_Money_Dollars(2500999, szOut, sizeof(szOut));
    EXPECT_STREQ(szOut, "$2.5M");
    for (const NUMBER_TEXT& test :
         {NUMBER_TEXT{5, ".005"}, {999, ".999"}, {1000, "1.000"}, {1234, "1.234"}}) {
        // The number is written as n / 1000 with three decimals and no leading zero below 1000, so
        // 5 is ".005".
        Format_Thousandths(test.n, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szExpected) << test.n;
    }
}

// Tenths, hundredths and cents keep their sign when the whole part is 0 and never print a
// sign inside the fraction.
TEST_F(TextTest, FractionsAndCentsKeepTheirSignOnce) {
    // Format_Decimal puts the point nDigits from the right, so -123 with 1 digit is "-12.3".
    // Format_Cents always uses two digits, so the same value is "-$1.23". INT_MIN checks that the
    // negation does not overflow.
    struct CASE {
        int nValue;
        int nDigits;
        const char* szDecimal;
        const char* szCents;
    } const cases[] = {
        {0, 1, "0.0", "$0.00"},
        {5, 1, "0.5", "$0.05"},
        {-5, 1, "-0.5", "-$0.05"},
        {-123, 1, "-12.3", "-$1.23"},
        {1250, 2, "12.50", "$12.50"},
        {-209458, 2, "-2094.58", "-$2094.58"},
        {-7, 2, "-0.07", "-$0.07"},
        {1234, 3, "1.234", "$12.34"},
        {INT_MIN, 2, "-21474836.48", "-$21474836.48"},
    };
    for (const CASE& test : cases) {
        char szOut[32];
        Format_Decimal(test.nValue, test.nDigits, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szDecimal) << test.nValue;
        Format_Cents(test.nValue, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szCents) << test.nValue;
    }
}

// Parse_Money skips leading spaces and reads a sign before the '$'. It ignores commas, stops at
// the first other character ("12abc" gives 12), returns 0 when there are no digits, and holds too
// large values to INT_MAX.
TEST_F(TextTest, ParseMoney) {
    struct CASE {
        const char* szText;
        int nValue;
    } const cases[] = {
        {"$1,250", 1250}, {"  -$3,000", -3000},         {"+42", 42}, {"12abc", 12}, {"abc", 0},
        {"", 0},          {"$99,999,999,999", INT_MAX},
    };
    for (const CASE& test : cases) {
        char szText[32];
        safe_strncpy(szText, test.szText, sizeof(szText));
        EXPECT_EQ(Parse_Money(szText), test.nValue) << test.szText;
    }
    // The text is edited in place: the '$' and the commas are removed.
    char szText[] = "$1,250";
    Parse_Money(szText);
    EXPECT_STREQ(szText, "1250");
}

// Runs one formatter over each case, into a TEXT_BUFFER_SIZE buffer, and compares the text with
// the expected one.
void Expect_Texts(void (*pFormat)(char* szOut, int nSize, int n),
                  std::initializer_list<NUMBER_TEXT> cases) {
    for (const NUMBER_TEXT& test : cases) {
        char szOut[TEXT_BUFFER_SIZE];
        pFormat(szOut, sizeof(szOut), test.n);
        EXPECT_STREQ(szOut, test.szExpected) << test.n;
    }
}

// The last two digits 11 to 13 take "th" (111, 112, 213); otherwise a last digit of 1, 2 or 3
// takes "st", "nd" or "rd".
TEST_F(TextTest, OrdinalNumbers) {
    Expect_Texts(Format_Ordinal_Number, {{0, "0th"},
                                         {1, "1st"},
                                         {2, "2nd"},
                                         {3, "3rd"},
                                         {4, "4th"},
                                         {11, "11th"},
                                         {12, "12th"},
                                         {13, "13th"},
                                         {21, "21st"},
                                         {22, "22nd"},
                                         {101, "101st"},
                                         {111, "111th"},
                                         {112, "112th"},
                                         {213, "213th"}});
}

// "and" joins the tens to a hundred ("one hundred and one"). It also comes before a last group
// below 100 after thousands ("two thousand and five"), but not after millions ("three million
// twenty-one"). A negative number gives an error text.
TEST_F(TextTest, CardinalWords) {
    Expect_Texts(Get_Cardinal_Words,
                 {{0, "zero"},
                  {19, "nineteen"},
                  {20, "twenty"},
                  {42, "forty-two"},
                  {99, "ninety-nine"},
                  {200, "two hundred"},
                  {101, "one hundred and one"},
                  {1205, "one thousand two hundred and five"},
                  {2005, "two thousand and five"},
                  {40000, "forty thousand"},
                  {1000000, "one million"},
                  {3000021, "three million twenty-one"},
                  {INT_MAX,
                   "two billion one hundred and forty-seven million four hundred and "
                   "eighty-three thousand six hundred and forty-seven"},
                  {-1, "Cardinal error: -1"}});
}

// Only the last word takes the ordinal form ("twenty-first", "one hundredth"). The cases give
// words for 1 up to 999999, and an error text for 0 and for 1000000.
TEST_F(TextTest, OrdinalWords) {
    Expect_Texts(Get_Ordinal_Words,
                 {{1, "first"},
                  {19, "nineteenth"},
                  {20, "twentieth"},
                  {21, "twenty-first"},
                  {90, "ninetieth"},
                  {100, "one hundredth"},
                  {101, "one hundred and first"},
                  {1000, "one thousandth"},
                  {1021, "one thousand and twenty-first"},
                  {2300, "two thousand three hundredth"},
                  {999999, "nine hundred and ninety-nine thousand nine hundred and ninety-ninth"},
                  {0, "Ordinal error: 0"},
                  {1000000, "Ordinal error: 1000000"}});
}

// Day 0 is January 1. Day 59 being March 1 means a 28-day February. Day 365 wraps to January 1,
// and day -1 to December 31. The lambda turns Get_Date_Text's argument order into Expect_Texts'.
TEST_F(TextTest, Dates) {
    Expect_Texts([](char* szOut, int nSize, int nDay) { Get_Date_Text(nDay, szOut, nSize); },
                 {{0, "January 1"},
                  {30, "January 31"},
                  {58, "February 28"},
                  {59, "March 1"},
                  {104, "April 15"},
                  {249, "September 7"},
                  {364, "December 31"},
                  {365, "January 1"},
                  {-1, "December 31"}});
    char szOut[64];
    // Format_Date_With_Year writes the day's text, then a comma and the year.
    Format_Date_With_Year(249, 2022, szOut, sizeof(szOut));
    EXPECT_STREQ(szOut, "September 7, 2022");
    // Weekdays and months past their lists are empty, never the next word of the string table.
    const struct {
        void (*pfnName)(int, char*, int);
        int nIndex;
        const char* szName;
    } kNames[] = {
        {Get_Weekday_Name, 0, "Monday"},  {Get_Weekday_Name, 6, "Sunday"},
        {Get_Weekday_Name, 7, ""},        {Get_Weekday_Name, -1, ""},
        {Get_Month_Name, 11, "December"}, {Get_Month_Name, 12, ""},
    };
    for (const auto& name : kNames) {
        name.pfnName(name.nIndex, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, name.szName) << name.nIndex;
    }
}

// A string is cut to its buffer and always ended; an unknown id gives an empty text.
TEST_F(TextTest, LoadStringCutsToItsBuffer) {
    // An id the test expects the string table not to hold.
    const UINT kNoSuchString = 99999;
    // Load_String returns the length written, cut to nSize - 1. Size 7 holds "twenty" and its zero
    // exactly, size 4 keeps "twe", size 0 writes nothing, and an unknown id writes an empty text.
    const struct {
        UINT nId;
        int nSize;
        int nLength;
        const char* szBuffer;  // every byte of the buffer afterwards
    } kLoads[] = {
        {IDS_TENS, 8, 6, "twenty\0#"}, {IDS_TENS, 7, 6, "twenty\0#"},
        {IDS_TENS, 4, 3, "twe\0####"}, {IDS_TENS, 1, 0, "\0#######"},
        {IDS_TENS, 0, 0, "########"},  {kNoSuchString, 8, 0, "\0#######"},
    };
    for (const auto& load : kLoads) {
        char szOut[8];
        memset(szOut, '#', sizeof szOut);
        EXPECT_EQ(Load_String(load.nId, szOut, load.nSize), load.nLength) << load.nSize;
        EXPECT_EQ(std::string(szOut, sizeof szOut), std::string(load.szBuffer, sizeof szOut))
            << load.nId << " into " << load.nSize;
    }
}

// Position names run from 0 to 15 (15 is "Any Position"), and any other index gives "<Error>".
// Depth role names and abbreviations run to 42 and are empty outside that range. Rating names are
// empty at -1, 42 and 43.
TEST_F(TextTest, PositionRoleAndRatingNames) {
    struct CASE {
        int n;
        const char* szPosition;
        const char* szRoleName;
        const char* szRoleAbbreviation;
        const char* szRating;
    } const cases[] = {
        {-1, "<Error>", "", "", ""},
        {0, "Quarterback", "Quarterback", "QB", "Health"},
        {14, "Punter", "Punter", "P", "Punt Returns"},
        {15, "Any Position", "#1 Receiver", "WR1", "Pass Blocking"},
        {16, "<Error>", "#2 Receiver", "WR2", "Run Blocking"},
        {26, "<Error>", "Left Defensive End", "LDE", "Punt Distance"},
        {42, "<Error>", "Free Safety", "FS", ""},
        {43, "<Error>", "", "", ""},
    };
    for (const CASE& test : cases) {
        char szOut[64];
        Get_Position_Name(test.n, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szPosition) << test.n;
        Get_Depth_Role_Name(test.n, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szRoleName) << test.n;
        Get_Depth_Role_Abbreviation(test.n, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szRoleAbbreviation) << test.n;
        Get_Rating_Name(test.n, szOut, sizeof(szOut));
        EXPECT_STREQ(szOut, test.szRating) << test.n;
    }
    char szOut[64];
    Get_Position_Name_Lowercase(1, szOut, sizeof(szOut));
    EXPECT_STREQ(szOut, "running back");
    Get_Position_Abbreviation(15, szOut, sizeof(szOut));
    EXPECT_STREQ(szOut, "Any");
}

}  // namespace
