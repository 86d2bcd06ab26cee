// Core services: error reporting and the debug log, message boxes, random numbers and integer
// arithmetic, bounded strings and text formats, line and CSV-field readers, small file helpers.
// What every other subsystem may call.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "platform/windows_base.h"
#include "core/host_services.h"

// ---- command-line flags and the error reporter -------------------------------------------------
#define IS_NOT_RANDOM 0x1
#define SHOW_SYSTEM_ERRORS 0x4
#define DTXT_PBPDIAGRAM 0x10000
#define DTXT_PBPSELECTOR 0x20000
#define DTXT_AGG 0x40000

#define TEXT_BUFFER_SIZE 2048
#define RECENT_ERRORS_SIZE 2048

extern int gCommandLineFlags;
extern char gRecentErrors[RECENT_ERRORS_SIZE];
extern int gAskEnterDebugger;

// Cold: a call marks its path as rare, so the code around it keeps errors out of its way.
int Report_Error(const char* szFormat, ...) __attribute__((cold, format(printf, 1, 2)));
void Log_Debug_Line(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
int Print_Debug_Message(int nMask, const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
const char* Get_Recent_Errors(void);

// ---- message boxes and debugger output ---------------------------------------------------------
extern int gMessageBoxOpen;

// What the skinned message dialog receives in WM_INITDIALOG. No text is ever null; an empty
// button caption means that button is not shown.
typedef struct USER_MESSAGE {
    const char* szCaption;
    const char* szText;
    const char* szEmpty;
    const char* szButton[3];
} USER_MESSAGE;

int Show_Message_Box(const char* szCaption, const char* szFormat, ...)
    __attribute__((cold, format(printf, 2, 3)));
int Do_Message_Box(const char* szText, const char* szCaption, UINT uType);
// The caller's text followed by the system's text for the error code; logged too.
void Show_System_Error(int nErrorCode, const char* szCaption, const char* szFormat, ...)
    __attribute__((format(printf, 3, 4)));
void Debug_Print(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
int User_Message_Dialog(const char* szCaption, const char* szText, const char* szUnused,
                        const char* szButton1, const char* szButton2, const char* szButton3);
// The system message box's type with as many buttons as the message has captions.
UINT Get_User_Message_Box_Type(const USER_MESSAGE* pMessage);

HINSTANCE Get_App_Instance(void);

// ---- random numbers and integer arithmetic -----------------------------------------------------
#define DEFAULT_RANDOM_SEED 4357
#define FIXED_RANDOM_SEED 12345
#define MT_STATE_WORDS 624

// Read only: a state is put in place through Set_Random_State_At, which works out its outputs.
extern uint32_t gMtState[MT_STATE_WORDS];
extern int gMtIndex;  // next word to hand out; 625 = never seeded, 624 = regenerate first
// The tempered output of each word of gMtState, worked out whenever the words are replaced.
extern uint32_t gMtOutputs[MT_STATE_WORDS];

void Seed_Random(uint32_t uSeed);
void Reset_Random(void);  // never seeded, as at start-up
void Set_Random_State(const uint32_t* pWords);
// The state's words with the next draw at word nIndex (0..625, as gMtIndex): the generator as it
// was when these were read from gMtState and gMtIndex.
void Set_Random_State_At(const uint32_t* pWords, int nIndex);
// The draw when every word is handed out: seeds if never seeded, replaces the words, then draws.
uint32_t Random_Number_After_Regenerating(void);
// The next generator output. Inline, so that a draw from words not yet handed out is no call.
[[gnu::always_inline]] inline uint32_t Random_Number(void) {
    if (__builtin_expect(gMtIndex < MT_STATE_WORDS, 1))
        return gMtOutputs[gMtIndex++];
    return Random_Number_After_Regenerating();
}
// Outputs taken from the generator since the program started (a caller can tell whether a
// computation drew any).
uint64_t Count_Random_Draws(void);

// An output read as unsigned and divided by 4,294,967,295: 0 <= u <= 1, both ends included.
[[gnu::always_inline]] inline double Random_Unit(void) {
    return (double)Random_Number() * 2.3283064370807974e-10;
}

// 0..n-1 from one output; 0 when n < 1 (the draw is still taken).
[[gnu::always_inline]] inline int Random_Below(int n) {
    double u = Random_Unit();
    if (n < 1)
        return 0;
    int nResult = (int)(u * n);  // u * n is never negative: the cut is the floor
    return nResult < n ? nResult : n - 1;  // only the largest output reaches n
}
int Random_Range(int a, int b);
float Random_Float(float x);
int Random_Spread(int nValue, int nSpread);
float Random_Spread_Float(float x, float d);

// The draw of player generation, d(n): the integer part of n x u / 4294967295 for the next
// generator output u, so 0..n-1 (n only for the largest u). The order of draws decides what a
// seed produces.
int Draw_Random(int n);
// nBase + d(n) - d(n), the added draw first.
int Draw_Random_Around(int nBase, int n);

int64_t Mul_Div_Wide(int64_t a, int64_t b, int64_t c);  // rounded as Mul_Div, not cut to 32 bits

// a x b / c rounded half away from zero and cut to 32 bits, 0 when c is 0. Inline, so a constant
// divisor needs no division; a product that does not fit in 32 bits takes the wide path.
inline int Mul_Div(int a, int b, int c) {
    int64_t nProduct = (int64_t)a * b;
    if (c == 0 || nProduct <= INT32_MIN || nProduct > INT32_MAX)
        return (int)(uint32_t)Mul_Div_Wide(a, b, c);
    int nNarrow = (int)nProduct;
    int nQuotient = nNarrow / c;
    int nRemainder = nNarrow % c;
    int64_t nTwiceRemainder = 2 * (int64_t)(nRemainder < 0 ? -nRemainder : nRemainder);
    // Rounded away from zero without a branch: the halves fall anywhere.
    int nAway = ((nNarrow < 0) != (c < 0)) ? -1 : 1;
    int bRoundsAway = nTwiceRemainder >= (c < 0 ? -(int64_t)c : (int64_t)c);
    return nQuotient + (nAway & -bRoundsAway);
}
// Division by a divisor fixed for many divisions, as a multiply by its inverse: the quotient of a
// value below 2^32, rounded down, exact for every divisor from 1 up.
typedef struct FIXED_DIVISOR {
    uint64_t uInverse;  // the smallest m with m x divisor >= 2^64; 0 for the divisor 1
} FIXED_DIVISOR;

// The inverses of the small divisors, worked out when compiled: a 64-bit division takes tens of
// cycles, and the engine makes divisors of small counts at every snap.
#define FIXED_INVERSE_TABLE_SIZE 256
typedef struct FIXED_INVERSES {
    uint64_t au[FIXED_INVERSE_TABLE_SIZE];  // 0 for 0 and 1
} FIXED_INVERSES;

constexpr FIXED_INVERSES Make_Fixed_Inverses(void) {
    FIXED_INVERSES inverses = {};
    for (uint32_t u = 2; u < FIXED_INVERSE_TABLE_SIZE; u++)
        inverses.au[u] = UINT64_MAX / u + 1;
    return inverses;
}
inline constexpr FIXED_INVERSES kFixedInverses = Make_Fixed_Inverses();

inline FIXED_DIVISOR Make_Fixed_Divisor(uint32_t uDivisor) {
    FIXED_DIVISOR divisor = {0};
    if (uDivisor < FIXED_INVERSE_TABLE_SIZE)
        divisor.uInverse = kFixedInverses.au[uDivisor];
    else
        divisor.uInverse = UINT64_MAX / uDivisor + 1;
    return divisor;
}

// uValue / the divisor; uValue is below 2^32.
inline uint64_t Divide_By_Fixed(uint64_t uValue, FIXED_DIVISOR divisor) {
    if (divisor.uInverse == 0)
        return uValue;
    return (uint64_t)(((unsigned __int128)uValue * divisor.uInverse) >> 64);
}

// Mul_Div(a, b, c) for many a with b and c fixed: an a from 0 up to the ratio's fast limit, for
// which the product is not negative and 2ab + c fits in 32 bits, is rounded as (2ab + c) / 2c
// with one multiply; any other takes Mul_Div.
typedef struct FIXED_RATIO {
    int nNumerator;
    int nDenominator;
    int64_t nFastLimit;   // -1 when no a takes the multiply
    FIXED_DIVISOR twice;  // of 2c, when c is positive
} FIXED_RATIO;

inline FIXED_RATIO Make_Fixed_Ratio(int b, int c) {
    FIXED_RATIO ratio = {b, c, -1, {0}};
    if (c > 0) {
        ratio.twice = Make_Fixed_Divisor(2 * (uint32_t)c);
        // 2ab + c <= UINT32_MAX keeps ab within INT32_MAX too; a negative b allows a = 0 alone.
        // In 32 bits, as 2b and UINT32_MAX - c both fit there.
        ratio.nFastLimit = b > 0    ? (UINT32_MAX - (uint32_t)c) / (2u * (uint32_t)b)
                           : b == 0 ? INT32_MAX
                                    : 0;
    }
    return ratio;
}

inline int Apply_Fixed_Ratio(const FIXED_RATIO* pRatio, int a) {
    if ((int64_t)(uint32_t)a <= pRatio->nFastLimit) {  // a negative a reads as past every limit
        uint64_t uTwice = 2 * (uint64_t)(uint32_t)a * (uint32_t)pRatio->nNumerator +
                          (uint32_t)pRatio->nDenominator;
        return (int)Divide_By_Fixed(uTwice, pRatio->twice);
    }
    return Mul_Div(a, pRatio->nNumerator, pRatio->nDenominator);
}
int Signed_Root(int v);
float Signed_Root_Float(float x);
int Percent_Of(int a, int b);
// ---- rounding (rounding.cpp) ----
int Round_To_Multiple(int a, int b);
int Round_Down_To_Multiple(int a, int b);
// a x k / b rounded to the nearest, halves up; one lower when the exact quotient is negative and
// not whole. 0 when b is 0. The product is taken in 64 bits.
int Round_Ratio(int64_t a, int64_t b, int64_t k);
// a / b rounded to the nearest whole number, halves away from zero; 0 when b is 0.
int64_t Round_Div(int64_t a, int64_t b);
int Count_Divisions(int a, int b);
int Get_Rating_Grade(int nValue);
int Grade_To_Rating(int nGrade);
int Get_Rating_Grade5(int nValue);
int Grade5_To_Rating(int nGrade);
inline int Min_Int(int a, int b) {
    return a < b ? a : b;
}
inline int Max_Int(int a, int b) {
    return a > b ? a : b;
}
// The low bound wins when the bounds cross.
inline int Clamp(int nValue, int nLow, int nHigh) {
    return Max_Int(nLow, Min_Int(nValue, nHigh));
}
// The nearest int.
inline int Saturate_To_Int(int64_t nValue) {
    if (nValue < INT32_MIN)
        return INT32_MIN;
    return nValue > INT32_MAX ? INT32_MAX : (int)nValue;
}
// The smaller and the larger of two floats by one comparison, kept inline: against a bound that is
// a number, a NaN gives the bound and two zeros the bound, as this library's fminf and fmaxf do.
inline float Min_Float(float a, float b) {
    return a < b ? a : b;
}
inline float Max_Float(float a, float b) {
    return a > b ? a : b;
}
double Min_Double(double a, double b);
void Swap_Ints(int* a, int* b);
void Toggle_Flag(int* pFlag);
int Is_Rect_Inside(const RECT* pA, const RECT* pB);
int Do_Rects_Overlap(const RECT* pA, const RECT* pB);

// ---- bounded strings and text formats ----------------------------------------------------------
int safe_strncpy(char* dst, const char* src, int nSize);
int safe_strncat(char* dst, const char* src, int nSize);
// szFirst, szJoin and szSecond one after the other, cut to nSize bytes with the terminator, and
// the buffer's last byte cleared, as Format_String writes "%s%s%s".
void Join_Strings(char* szOut, int nSize, const char* szFirst, const char* szJoin,
                  const char* szSecond);
// The same join appended to the text in szBuffer, as Append_Format_String writes "%s%s%s".
void Append_Joined_Strings(char* szBuffer, int nSize, const char* szFirst, const char* szJoin,
                           const char* szSecond);
int Format_String(char* szBuffer, int nSize, const char* szFormat, ...)
    __attribute__((format(printf, 3, 4)));
// Format_String(szBuffer, nSize, "%d", nValue), the same bytes written, without the format.
int Format_Int(char* szBuffer, int nSize, int nValue);
int Append_Format_String(char* szBuffer, int nSize, const char* szFormat, ...)
    __attribute__((format(printf, 3, 4)));
char* Find_Text_No_Case(const char* szText, const char* szPattern);
int Remove_Char(char* szText, char ch);
int Pad_Left(char* szText, int nSize, int nWidth);
void Pad_Left_Double(char* szText, int nSize, int nWidth);
void Make_Upper_Case(char* szText);
void Make_Lower_Case(char* szText);
// Letters, digits, "_" and "-" kept, every other character made "_": a text from outside
// that names a file.
void Keep_Safe_File_Characters(char* szText);
int Load_String(UINT nId, char* szOut, int nSize);
// Copies szText with & < > " ' as entities; stops at a whole character. The length written.
int Escape_Html(char* szOut, int nSize, const char* szText);
// A character Escape_Html writes as an entity.
inline int Is_Html_Special(char ch) {
    return ch == '&' || ch == '<' || ch == '>' || ch == '"' || ch == '\'';
}
// A buffer's length kept by its writer in *pLength, measured again when it no longer matches.
int Get_Tracked_Length(const char* szBuffer, int nSize, int* pLength);
// Appends the whole piece when the text stays within nLimit characters (and the buffer); else
// nothing. 1 when appended.
int Append_Tracked_Text(char* szBuffer, int nSize, int* pLength, const char* szPiece, int nLimit);

void Format_With_Commas(int nValue, char* szOut, int nSize);
void Format_Dollars(int nValue, char* szOut, int nSize);
void Format_Money(int nThousands, char* szOut, int nSize);
void Format_Money_Dollars(int nDollars, char* szOut, int nSize);
int Parse_Money(char* szText);
void Format_Thousandths(int nValue, char* szOut, int nSize);
// A value kept in tenths (1 digit), hundredths (2) or thousandths (3): "-0.50" keeps its sign
// though its whole part is 0.
void Format_Decimal(int nValue, int nDigits, char* szOut, int nSize);
// Cents as dollars: "$12.50", "-$0.25".
void Format_Cents(int nCents, char* szOut, int nSize);
void Format_Ordinal_Number(char* szOut, int nSize, int n);
void Get_Cardinal_Words(char* szOut, int nSize, int n);
void Get_Ordinal_Words(char* szOut, int nSize, int n);

void Get_Date_Text(int nDay, char* szOut, int nSize);
void Format_Date_With_Year(int nDay, int nYear, char* szOut, int nSize);
void Get_Month_Name(int nMonth, char* szOut, int nSize);
void Get_Weekday_Name(int nWeekday, char* szOut, int nSize);

void Get_Position_Name(int nPosition, char* szOut, int nSize);
void Get_Position_Name_Lowercase(int nPosition, char* szOut, int nSize);
void Get_Position_Abbreviation(int nPosition, char* szOut, int nSize);
void Get_Depth_Role_Name(int nRole, char* szOut, int nSize);
void Get_Depth_Role_Abbreviation(int nRole, char* szOut, int nSize);
void Get_Rating_Name(int nRating, char* szOut, int nSize);

// ---- text files and CSV fields -----------------------------------------------------------------
extern int gLineTooLongShown;

int Read_Line_Limit(const char* szFileName, char* szOut, FILE* pFile, int nLimit);
int Read_Line(char* szOut, int nSize, FILE* pFile);
int Skip_Line(FILE* pFile);
// A field longer than nSize - 1 characters is cut to fit.
int Pop_Field(char* szField, int nSize, char* szText, char chDelimiter);
int Append_Line_To_File(const char* szFileName, const char* szText);
int Append_Format_To_File(const char* szFileName, const char* szFormat, ...)
    __attribute__((format(printf, 2, 3)));
int Append_Format_Line(const char* szFileName, const char* szFormat, ...)
    __attribute__((format(printf, 2, 3)));
int Count_File_Lines(const char* szPath);
int Get_File_Length(FILE* pFile);
const char* Get_Errno_Text(void);
int File_Exists(const char* szPath);
// 1 when a name meant for one file of a folder could reach another folder: it holds "/", "\\"
// or "..".
int Has_Path_Parts(const char* szName);
// Copies the file unless szTo exists already (file_copy.cpp); 1 when copied.
int Copy_File_If_Absent(const char* szFrom, const char* szTo);
// Writes nSize bytes as the whole of szPath, replacing the file only once they are all on disk
// (file_replace.cpp); a file marked read-only is left alone. Its REPLACE_RESULT; errno says why
// when it failed.
enum REPLACE_RESULT { REPLACE_DONE = 0, REPLACE_NOT_CREATED = 1, REPLACE_WRITE_FAILED = 2 };
int Replace_File_Contents(const char* szPath, const void* pData, size_t nSize);
// The same written as a stream: Open_Replacement_File gives the new file, beside szPath, its path
// in szTemporary (NULL with errno set when it cannot be made, or szPath is read-only);
// Finish_Replacement_File closes it and puts it in szPath's place when every write reached the
// disk, else removes it, leaving szPath as it was. Its REPLACE_RESULT; errno says why it failed.
#define REPLACE_TEMPORARY_PATH_SIZE 1024
FILE* Open_Replacement_File(const char* szPath, char* szTemporary, size_t nSize);
int Finish_Replacement_File(FILE* pFile, const char* szTemporary, const char* szPath);
// The temporary files whole-file writes leave when their process dies in the middle
// (stale_temporaries.cpp): "<file>.<ext>.<pid>-<n>.tmp". The process id a name carries, 0 when it
// is no such name; the abandoned ones of a folder removed (those of a process that is gone, or
// of this one, which finishes every write it starts), and those of every folder the program
// writes whole files to. How many were removed.
long Get_Temporary_File_Owner(const char* szName);
int Remove_Stale_Temporary_Files(const char* szFolder);
int Remove_All_Stale_Temporary_Files(void);
// Why replacing szPath failed, a sentence naming the file, from the REPLACE_RESULT and errno as
// the failure left it.
void Describe_Replace_Failure(int nResult, const char* szPath, char* szOut, int nSize);

// ---- numbers in the fields of a file ------------------------------------------------------------
// What a field held: a number (blanks around it allowed), nothing but blanks, or anything else
// (junk, junk after the number, a number out of range).
#define FIELD_NUMBER 0
#define FIELD_EMPTY 1
#define FIELD_NOT_NUMBER 2

// An empty field reads 0; a field that is not a number reads its leading number (kept within
// the type) or 0 when it has none.
int Parse_Int_Field(const char* szField, int* pValue);
int Parse_Decimal_Field(const char* szField, double* pValue);
// The same, reporting a field of szFileName that is not a number.
int Read_Int_Field(const char* szFileName, const char* szField);
double Read_Decimal_Field(const char* szFileName, const char* szField);
// A field that a reader skips gets one debug-log line: where it stands (the file and its line
// or record), the field and the range it missed.
void Log_Skipped_Field(const char* szWhere, const char* szField, int nMin, int nMax);
// A field that is a whole number from nMin to nMax: 1 and the number in *pValue. Anything else
// (empty, not a number, out of range) is skipped: 0, *pValue untouched, and the log line above.
int Read_Int_Field_In_Range(const char* szWhere, const char* szField, int nMin, int nMax,
                            int* pValue);
