// Lines put together piece by piece read as Format_String writes them, and are cut the same way.
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include "core/core.h"
#include "engine/engine_internal.h"

namespace {

// Each case sets Put_Number or Put_Padded beside the printf format that should give the same text,
// so Format_String's output is the expected line for that case.
TEST(LineTextTest, NumbersAndPaddingReadAsFormatStringWritesThem) {
    struct NUMBER_CASE {
        // nWidth 0 with bZeros 0 stands for a plain %d; bZeros picks zero fill over space fill.
        int n, nWidth, bZeros;
        const char* szFormat;
    };
    // The cases cover a sign inside a zero-padded width (-5 as %03d is "-05"), numbers wider than
    // their width (123 in %2d prints whole), and INT_MIN, whose negation does not fit in an int.
    const NUMBER_CASE kNumbers[] = {
        {0, 0, 0, "%d"},       {7, 2, 1, "%02d"},        {59, 2, 1, "%02d"}, {-5, 2, 1, "%02d"},
        {-5, 3, 1, "%03d"},    {-5, 3, 0, "%3d"},        {123, 2, 0, "%2d"}, {4, 2, 0, "%2d"},
        {INT_MIN, 0, 0, "%d"}, {INT_MAX, 12, 0, "%12d"}, {-40, 0, 0, "%d"},
        {10, 2, 1, "%02d"},    {10, 0, 0, "%d"},         {99, 2, 0, "%2d"},  {100, 2, 1, "%02d"},
        {100, 0, 0, "%d"},     {9, 1, 0, "%1d"},         {3, 3, 1, "%03d"},
    };
    for (const NUMBER_CASE& c : kNumbers) {
        char szExpected[32], szLine[32];
        Format_String(szExpected, sizeof(szExpected), c.szFormat, c.n);
        LINE_TEXT line;
        // The line writes straight into szLine, so once the pieces are put, szLine holds the
        // finished text to compare.
        Start_Line_Text(&line, szLine, sizeof(szLine));
        Put_Number(&line, c.n, c.nWidth, c.bZeros);
        EXPECT_STREQ(szLine, szExpected) << c.szFormat << " " << c.n;
    }
    struct TEXT_CASE {
        const char* sz;
        int nWidth;
        const char* szFormat;
    };
    // A negative width pads on the right, as %-Ns does; "LONGER" at -3 shows that text longer than
    // its width is kept whole.
    const TEXT_CASE kTexts[] = {{"KC", -3, "%-3s"},
                                {"KC", 5, "%5s"},
                                {"LONGER", -3, "%-3s"},
                                {"", -24, "%-24s"},
                                {"Draw", 4, "%4s"}};
    for (const TEXT_CASE& c : kTexts) {
        char szExpected[32], szLine[32];
        Format_String(szExpected, sizeof(szExpected), c.szFormat, c.sz);
        LINE_TEXT line;
        Start_Line_Text(&line, szLine, sizeof(szLine));
        Put_Padded(&line, c.sz, c.nWidth);
        EXPECT_STREQ(szLine, szExpected) << c.szFormat << " '" << c.sz << "'";
    }
}

// A line cut at its size keeps what fits, as Format_String does.
TEST(LineTextTest, ALineIsCutAtItsSize) {
    char szExpected[8], szLine[8];
    // The whole line would read "(ABCD -123) rest", and an 8-byte buffer keeps its first 7
    // characters, "(ABCD -", plus the terminator.
    Format_String(szExpected, sizeof(szExpected), "(%-3s %2d)%s", "ABCD", -123, " rest");
    LINE_TEXT line;
    Start_Line_Text(&line, szLine, sizeof(szLine));
    Put_Text(&line, "(");
    Put_Padded(&line, "ABCD", -3);
    Put_Text(&line, " ");
    Put_Number(&line, -123, 2, 0);
    Put_Text(&line, ")");
    Put_Text(&line, " rest");
    EXPECT_STREQ(szLine, szExpected);
    // nLength counts only the characters kept, not those asked for.
    EXPECT_EQ(line.nLength, 7);
}

// A small number near the line's end is cut as a large one is.
TEST(LineTextTest, ASmallNumberAtTheLineEndIsCut) {
    struct CUT_CASE {
        int nSize, n, nWidth, bZeros;
        const char* szFormat;
    };
    // Each size leaves room for a different part of the number after "ab": in 4 bytes, 7 as %02d
    // keeps only "ab0"; in 5 it fits as "ab07"; in 3 only "ab" fits.
    const CUT_CASE kCuts[] = {{4, 7, 2, 1, "ab%02d"}, {5, 7, 2, 1, "ab%02d"},
                              {4, 42, 0, 0, "ab%d"},  {5, 42, 0, 0, "ab%d"},
                              {4, 5, 2, 0, "ab%2d"},  {3, 5, 0, 0, "ab%d"}};
    for (const CUT_CASE& c : kCuts) {
        char szExpected[8], szLine[8];
        // Format_String gets the same cut size as the line, so both cut at the same place.
        Format_String(szExpected, c.nSize, c.szFormat, c.n);
        LINE_TEXT line;
        Start_Line_Text(&line, szLine, c.nSize);
        PUT_LITERAL(&line, "ab");
        Put_Number(&line, c.n, c.nWidth, c.bZeros);
        EXPECT_STREQ(szLine, szExpected) << c.szFormat << " in " << c.nSize;
        EXPECT_EQ(line.nLength, (int)strlen(szExpected));
    }
}

// An escaped piece reads as Escape_Html into a buffer of the size given, then put on the line.
TEST(LineTextTest, EscapedPiecesReadAsEscapeHtmlWritesThem) {
    struct ESCAPE_CASE {
        const char* sz;
        int nEscapedSize, nLineSize;
    };
    const ESCAPE_CASE kCases[] = {
        {"Plain text", 64, 64}, {"Plain text", 6, 64},  {"Plain text", 64, 8},
        {"", 64, 64},           {"A & B", 64, 64},      {"A & B", 5, 64},
        {"<b>'x'\"", 64, 12},   {"Plain text", 1, 64},  {"Plain text", 0, 64},
        {"Jos\xe9 \xff", 64, 64}, {"Jos\xe9 & \x80", 64, 64},
    };
    for (const ESCAPE_CASE& c : kCases) {
        // szEscaped starts empty because Escape_Html is skipped for size 0; Put_Escaped must then
        // add nothing after "ab".
        char szEscaped[64] = "", szExpected[64], szLine[64];
        if (c.nEscapedSize > 0)
            Escape_Html(szEscaped, c.nEscapedSize, c.sz);
        // The escaped text is cut first at nEscapedSize, and then again at the line's own size.
        Format_String(szExpected, c.nLineSize, "ab%s", szEscaped);
        LINE_TEXT line;
        Start_Line_Text(&line, szLine, c.nLineSize);
        PUT_LITERAL(&line, "ab");
        Put_Escaped(&line, c.sz, c.nEscapedSize);
        EXPECT_STREQ(szLine, szExpected) << "'" << c.sz << "' " << c.nEscapedSize << " "
                                         << c.nLineSize;
        EXPECT_EQ(line.nLength, (int)strlen(szExpected));
    }
}

// A formatted piece reads as Format_String writes the same format, cut the same way.
TEST(LineTextTest, FormattedPiecesReadAsFormatStringWritesThem) {
    struct FORMAT_CASE {
        const char* szFormat;
        const char* szFirst;
        int n;
        int nSize;
    };
    // The cases cover %% literals, INT_MIN, an empty first string, a format with no conversions,
    // and line sizes of 6, 7 and 1; size 1 leaves room only for the terminator, so the line is
    // empty.
    const FORMAT_CASE kCases[] = {
        {"%s %d-yard pass to %s", "Joe O'Neil", 12, 64}, {"%s %d-yard pass to %s", "Joe", -7, 64},
        {"%s (%d) %s!", "", INT_MIN, 64},                {"100%% %s %d%%%s", "of", 99, 64},
        {"%s %d-yard pass to %s", "Joe", 12, 6},         {"%s %d-yard pass to %s", "Joe", 123, 7},
        {"%s %d-yard pass to %s", "Joe", 12, 1},         {"no conversion", "", 0, 64},
    };
    for (const FORMAT_CASE& c : kCases) {
        char szExpected[64], szLine[64];
        // Every case passes the same three arguments, a string, an int and "Al"; a format that
        // uses fewer leaves the rest unread.
        Format_String(szExpected, c.nSize, c.szFormat, c.szFirst, c.n, "Al");
        LINE_TEXT line;
        Start_Line_Text(&line, szLine, c.nSize);
        Put_Format(&line, c.szFormat, c.szFirst, c.n, "Al");
        EXPECT_STREQ(szLine, szExpected) << c.szFormat << " in " << c.nSize;
        EXPECT_EQ(line.nLength, (int)strlen(szExpected));
    }
}

}  // namespace
