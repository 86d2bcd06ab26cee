// Numbers read from file fields: what is a number, what is empty, and what is reported.

#include "core_test_fixture.h"

#include <limits.h>
#include <math.h>

namespace {

class FieldNumbersTest : public CoreTest {};

TEST_F(FieldNumbersTest, IntFieldsTellNumbersFromJunk) {
    struct CASE {
        const char* szField;
        int nResult;
        int nValue;
    };
    const CASE cases[] = {
        {"42", FIELD_NUMBER, 42},
        {"-17", FIELD_NUMBER, -17},
        {"+8", FIELD_NUMBER, 8},
        {" 5\t", FIELD_NUMBER, 5},
        {"2147483647", FIELD_NUMBER, INT_MAX},
        {"", FIELD_EMPTY, 0},
        {"  ", FIELD_EMPTY, 0},
        {"abc", FIELD_NOT_NUMBER, 0},
        {"-", FIELD_NOT_NUMBER, 0},
        {"+-3", FIELD_NOT_NUMBER, 0},
        {"++3", FIELD_NOT_NUMBER, 0},
        {"+7+", FIELD_NOT_NUMBER, 7},  // the plus read, the second one is junk after the number
        {"12abc", FIELD_NOT_NUMBER, 12},
        {"1.5", FIELD_NOT_NUMBER, 1},
        {"2147483648", FIELD_NOT_NUMBER, INT_MAX},
        {"-99999999999", FIELD_NOT_NUMBER, INT_MIN},
    };
    for (const CASE& test : cases) {
        int nValue = -1;
        EXPECT_EQ(Parse_Int_Field(test.szField, &nValue), test.nResult) << test.szField;
        EXPECT_EQ(nValue, test.nValue) << test.szField;
    }
}

TEST_F(FieldNumbersTest, DecimalFieldsTellNumbersFromJunk) {
    struct CASE {
        const char* szField;
        int nResult;
        double fValue;
    };
    const CASE cases[] = {
        {"2.75", FIELD_NUMBER, 2.75},     {"-0.5", FIELD_NUMBER, -0.5}, {"1e3", FIELD_NUMBER, 1000},
        {" 7 ", FIELD_NUMBER, 7},         {"", FIELD_EMPTY, 0},         {"x1", FIELD_NOT_NUMBER, 0},
        {"3.5kg", FIELD_NOT_NUMBER, 3.5},
    };
    for (const CASE& test : cases) {
        double fValue = -1;
        EXPECT_EQ(Parse_Decimal_Field(test.szField, &fValue), test.nResult) << test.szField;
        EXPECT_EQ(fValue, test.fValue) << test.szField;
    }
    double fValue = 0;
    EXPECT_EQ(Parse_Decimal_Field("1e999", &fValue), FIELD_NOT_NUMBER);
    EXPECT_GT(fValue, 1e308);
    // Infinities and NaN are read as such; each reader range-checks them (a rating held at the
    // nearer bound, NaN refused).
    EXPECT_EQ(Parse_Decimal_Field("-inf", &fValue), FIELD_NUMBER);
    EXPECT_EQ(fValue, -INFINITY);
    EXPECT_EQ(Parse_Decimal_Field(" nan ", &fValue), FIELD_NUMBER);
    EXPECT_TRUE(isnan(fValue));
}

// Only a field that is not a number is reported; an empty one reads 0 quietly.
TEST_F(FieldNumbersTest, ReadersReportFieldsThatAreNotNumbers) {
    EXPECT_EQ(Read_Int_Field("teams.csv", ""), 0);
    EXPECT_EQ(Read_Int_Field("teams.csv", "31"), 31);
    EXPECT_STREQ(gRecentErrors, "");
    EXPECT_EQ(Read_Int_Field("teams.csv", "3l"), 3);
    EXPECT_NE(strstr(gRecentErrors, "ERROR: Not a number in teams.csv: \"3l\""), nullptr);
    EXPECT_EQ(Read_Decimal_Field("Cities.txt", "n/a"), 0);
    EXPECT_NE(strstr(gRecentErrors, "ERROR: Not a number in Cities.txt: \"n/a\""), nullptr);
}

// A field out of its range is skipped and logged with the range; one at its end is read.
TEST_F(FieldNumbersTest, FieldsOutOfRangeAreSkippedAndLogged) {
    int nValue = 7;
    EXPECT_EQ(Read_Int_Field_In_Range("Cities.txt line 3", "12", 0, 10, &nValue), 0);
    EXPECT_EQ(nValue, 7);
    EXPECT_NE(Test_Get_Debug_Output().find(
                  "Cities.txt line 3: \"12\" is not a number from 0 to 10; skipped."),
              std::string::npos)
        << Test_Get_Debug_Output();
    // Both ends are read; a step past either end is skipped and leaves the value as it was.
    const struct {
        const char* szField;
        int bRead;
        int nAfter;
    } kEnds[] = {{"-3", 1, -3}, {"10", 1, 10}, {"-4", 0, 7}, {"11", 0, 7}};
    for (const auto& end : kEnds) {
        nValue = 7;
        EXPECT_EQ(Read_Int_Field_In_Range("Cities.txt line 4", end.szField, -3, 10, &nValue),
                  end.bRead)
            << end.szField;
        EXPECT_EQ(nValue, end.nAfter) << end.szField;
    }
}

}  // namespace
