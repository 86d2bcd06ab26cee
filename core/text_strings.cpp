// Bounded string operations: copy and append with a size, printf into a sized buffer, and small
// in-place edits. Texts are Windows-1252 bytes; case changes touch the ASCII letters only.
#include "core/core.h"

#include <ctype.h>
#include <initializer_list>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

static void Log_Null_Pointer(const char* dst, const char* src, int nSize) {
    Log_Debug_Line("Null pointer in safe_strncpy(0x%08X,0x%08X,%d)", (unsigned)(uintptr_t)dst,
                   (unsigned)(uintptr_t)src, nSize);
}

// Copies src to dst[nStart..] so that dst keeps within nSize bytes with its terminator.
// Returns the characters copied, or -1 when src did not fit.
static int Copy_Bounded(char* dst, int nStart, const char* src, int nSize) {
    int nCopied = 0;
    while (src[nCopied] != 0 && nStart + nCopied < nSize - 1) {
        dst[nStart + nCopied] = src[nCopied];
        nCopied++;
    }
    if (nSize > 0)
        dst[nStart + nCopied] = 0;
    return src[nCopied] != 0 ? -1 : nCopied;
}

int safe_strncpy(char* dst, const char* src, int nSize) {
    if (dst == NULL || src == NULL) {
        Log_Null_Pointer(dst, src, nSize);
        return 0;
    }
    return Copy_Bounded(dst, 0, src, nSize);
}

int safe_strncat(char* dst, const char* src, int nSize) {
    if (dst == NULL || src == NULL) {
        Log_Null_Pointer(dst, src, nSize);
        return 0;
    }
    if (nSize < 1)
        return 0;
    int nEnd = 0;
    while (nEnd < nSize - 1 && dst[nEnd] != 0)
        nEnd++;
    Copy_Bounded(dst, nEnd, src, nSize);
    int nLength = (int)strlen(dst);
    if (nLength >= nSize - 2)
        Report_Error("Buffer filled in safe_strncat.  Str len %d", nSize - 1);
    return nLength;
}

void Join_Strings(char* szOut, int nSize, const char* szFirst, const char* szJoin,
                  const char* szSecond) {
    if (szOut == NULL || szFirst == NULL || szJoin == NULL || szSecond == NULL) {
        Log_Null_Pointer(szOut, szFirst, nSize);
        return;
    }
    if (nSize < 1)
        return;
    szOut[nSize - 1] = 0;  // as Format_String leaves it
    int nUsed = 0;
    for (const char* szPart : {szFirst, szJoin, szSecond}) {
        int nCopied = Copy_Bounded(szOut, nUsed, szPart, nSize);
        if (nCopied < 0)
            return;
        nUsed += nCopied;
    }
}

// ---- the common conversions written by hand ----------------------------------------------------

// Text written into nSize bytes as vsnprintf writes it: what passes the end is counted, not kept.
typedef struct FORMAT_OUT {
    char* st;
    int nSize;
    int nLength;  // the length of the whole text, written or not
} FORMAT_OUT;

static void Out_Text(FORMAT_OUT* p, const char* sz, int nLength) {
    int nRoom = p->nSize - 1 - p->nLength;
    if (nRoom > 0)
        memmove(p->st + p->nLength, sz, (size_t)Min_Int(nLength, nRoom));
    p->nLength += nLength;
}

static void Out_Fill(FORMAT_OUT* p, char ch, int nCount) {
    if (nCount <= 0)
        return;
    int nRoom = p->nSize - 1 - p->nLength;
    if (nRoom > 0)
        memset(p->st + p->nLength, ch, (size_t)Min_Int(nCount, nRoom));
    p->nLength += nCount;
}

// A number's sign and digits within nWidth: blanks before, blanks after (bLeft) or zeros
// between the sign and the digits (bZeros).
static void Out_Number(FORMAT_OUT* p, unsigned long long uValue, int bNegative, int nWidth,
                       int bLeft, int bZeros) {
    char szDigits[24];
    int nStart = (int)sizeof(szDigits);
    do {
        szDigits[--nStart] = (char)('0' + uValue % 10);
        uValue /= 10;
    } while (uValue != 0);
    int nDigits = (int)sizeof(szDigits) - nStart;
    int nPad = nWidth - nDigits - bNegative;
    if (!bLeft && !bZeros)
        Out_Fill(p, ' ', nPad);
    if (bNegative)
        Out_Text(p, "-", 1);
    if (!bLeft && bZeros)
        Out_Fill(p, '0', nPad);
    Out_Text(p, szDigits + nStart, nDigits);
    if (bLeft)
        Out_Fill(p, ' ', nPad);
}

// Writes the format when it asks only for %d, %i, %u (with l or ll), %s, %c and %%, with the
// flags '-' and '0' and a written width. Returns 0 at anything else (a precision, a '*', another
// conversion or flag, a null string), the arguments then left half read.
static int Format_Common(FORMAT_OUT* p, const char* szFormat, va_list args) {
    const char* pAt = szFormat;
    for (;;) {
        const char* pPercent = strchrnul(pAt, '%');
        Out_Text(p, pAt, (int)(pPercent - pAt));
        if (*pPercent == '\0')
            return 1;
        pAt = pPercent + 1;
        int bLeft = 0, bZeros = 0, nWidth = 0, nLongs = 0;
        for (;; pAt++) {
            if (*pAt == '-')
                bLeft = 1;
            else if (*pAt == '0')
                bZeros = 1;
            else
                break;
        }
        for (; *pAt >= '0' && *pAt <= '9'; pAt++) {
            if (nWidth > 100000)
                return 0;
            nWidth = nWidth * 10 + (*pAt - '0');
        }
        for (; *pAt == 'l' && nLongs < 2; pAt++)
            nLongs++;
        char chConversion = *pAt++;
        if (chConversion == 'd' || chConversion == 'i') {
            long long nValue = nLongs == 0   ? va_arg(args, int)
                               : nLongs == 1 ? va_arg(args, long)
                                             : va_arg(args, long long);
            unsigned long long uMagnitude =
                nValue < 0 ? 0ull - (unsigned long long)nValue : (unsigned long long)nValue;
            Out_Number(p, uMagnitude, nValue < 0, nWidth, bLeft, bZeros);
        } else if (chConversion == 'u') {
            unsigned long long uValue = nLongs == 0   ? va_arg(args, unsigned)
                                        : nLongs == 1 ? va_arg(args, unsigned long)
                                                      : va_arg(args, unsigned long long);
            Out_Number(p, uValue, 0, nWidth, bLeft, bZeros);
        } else if (nLongs > 0 || bZeros) {
            return 0;
        } else if (chConversion == 's') {
            const char* sz = va_arg(args, const char*);
            if (sz == NULL)
                return 0;
            int nLength = (int)strlen(sz);
            if (!bLeft)
                Out_Fill(p, ' ', nWidth - nLength);
            Out_Text(p, sz, nLength);
            if (bLeft)
                Out_Fill(p, ' ', nWidth - nLength);
        } else if (chConversion == 'c') {
            char ch = (char)va_arg(args, int);
            if (!bLeft)
                Out_Fill(p, ' ', nWidth - 1);
            Out_Text(p, &ch, 1);
            if (bLeft)
                Out_Fill(p, ' ', nWidth - 1);
        } else if (chConversion == '%' && pAt == pPercent + 2) {
            Out_Text(p, "%", 1);
        } else {
            return 0;
        }
    }
}

// vsnprintf into nSize bytes, always terminated at the buffer's last byte; the common
// conversions are written by hand, byte for byte as vsnprintf writes them.
static int Format_Bounded(char* szBuffer, int nSize, const char* szFormat, va_list args) {
    if (nSize < 1)
        return 0;
    va_list argsAgain;
    va_copy(argsAgain, args);
    FORMAT_OUT out = {szBuffer, nSize, 0};
    int nResult;
    if (Format_Common(&out, szFormat, args)) {
        szBuffer[Min_Int(out.nLength, nSize - 1)] = 0;
        nResult = out.nLength;
    } else {
        nResult = vsnprintf(szBuffer, (size_t)nSize, szFormat, argsAgain);
    }
    va_end(argsAgain);
    szBuffer[nSize - 1] = 0;
    return nResult;
}

int Format_String(char* szBuffer, int nSize, const char* szFormat, ...) {
    va_list args;
    va_start(args, szFormat);
    int nResult = Format_Bounded(szBuffer, nSize, szFormat, args);
    va_end(args);
    return nResult;
}

int Format_Int(char* szBuffer, int nSize, int nValue) {
    if (nSize < 1)
        return 0;
    char szReversed[12];
    int nLength = 0;
    unsigned uRest = nValue < 0 ? 0u - (unsigned)nValue : (unsigned)nValue;
    do {
        szReversed[nLength++] = (char)('0' + uRest % 10);
        uRest /= 10;
    } while (uRest != 0);
    if (nValue < 0)
        szReversed[nLength++] = '-';
    char szText[12];
    for (int n = 0; n < nLength; n++)
        szText[n] = szReversed[nLength - 1 - n];
    szText[nLength] = 0;
    szBuffer[nSize - 1] = 0;
    Copy_Bounded(szBuffer, 0, szText, nSize);
    return nLength;
}

void Append_Joined_Strings(char* szBuffer, int nSize, const char* szFirst, const char* szJoin,
                           const char* szSecond) {
    if (nSize < 1)
        return;
    const char* pEnd = (const char*)memchr(szBuffer, 0, (size_t)nSize);
    if (pEnd == NULL)
        return;
    int nUsed = (int)(pEnd - szBuffer);
    Join_Strings(szBuffer + nUsed, nSize - nUsed, szFirst, szJoin, szSecond);
}

int Append_Format_String(char* szBuffer, int nSize, const char* szFormat, ...) {
    if (nSize < 1)
        return 0;
    const char* pEnd = (const char*)memchr(szBuffer, 0, (size_t)nSize);
    if (pEnd == NULL)
        return 0;
    int nUsed = (int)(pEnd - szBuffer);
    va_list args;
    va_start(args, szFormat);
    int nResult = Format_Bounded(szBuffer + nUsed, nSize - nUsed, szFormat, args);
    va_end(args);
    return nResult;
}

char* Find_Text_No_Case(const char* szText, const char* szPattern) {
    for (const char* pStart = szText;; pStart++) {
        int k = 0;
        while (szPattern[k] != 0 &&
               tolower((unsigned char)pStart[k]) == tolower((unsigned char)szPattern[k])) {
            k++;
        }
        if (szPattern[k] == 0)
            return (char*)pStart;
        if (*pStart == 0)
            return NULL;
    }
}

int Remove_Char(char* szText, char ch) {
    int nOut = 0;
    for (int nIn = 0; szText[nIn] != 0; nIn++) {
        if (szText[nIn] != ch)
            szText[nOut++] = szText[nIn];
    }
    szText[nOut] = 0;
    return nOut;
}

// Moves the text right by nBlanks and fills the front with blanks; what would pass the end of
// the nSize-byte buffer is cut.
static void Insert_Blanks(char* szText, int nSize, int nBlanks) {
    if (nSize < 1)
        return;
    nBlanks = Min_Int(nBlanks, nSize - 1);
    int nKept = Min_Int((int)strlen(szText), nSize - 1 - nBlanks);
    memmove(szText + nBlanks, szText, (size_t)nKept);
    szText[nBlanks + nKept] = 0;
    memset(szText, ' ', (size_t)nBlanks);
}

// Returns the number of blanks put in front, negative when the text is longer than nWidth.
int Pad_Left(char* szText, int nSize, int nWidth) {
    int nMissing = nWidth - (int)strlen(szText);
    if (nMissing > 0)
        Insert_Blanks(szText, nSize, nMissing);
    return nMissing;
}

void Pad_Left_Double(char* szText, int nSize, int nWidth) {
    int nMissing = nWidth - (int)strlen(szText);
    if (nMissing > 0)
        Insert_Blanks(szText, nSize, 2 * nMissing);
}

void Make_Upper_Case(char* szText) {
    for (; *szText != 0; szText++) {
        if (*szText >= 'a' && *szText <= 'z')
            *szText = (char)(*szText - 'a' + 'A');
    }
}

void Make_Lower_Case(char* szText) {
    for (; *szText != 0; szText++) {
        if (*szText >= 'A' && *szText <= 'Z')
            *szText = (char)(*szText - 'A' + 'a');
    }
}

void Keep_Safe_File_Characters(char* szText) {
    for (char* p = szText; *p; p++) {
        char ch = *p;
        int bSafe = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                    (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        if (!bSafe)
            *p = '_';
    }
}

HINSTANCE Get_App_Instance(void) {
    return GetModuleHandleA(NULL);
}

int Load_String(UINT nId, char* szOut, int nSize) {
    if (nSize < 1)
        return 0;
    szOut[0] = 0;
    int nLength = LoadStringA(Get_App_Instance(), nId, szOut, nSize);
    if (nLength <= 0)
        szOut[0] = 0;
    return nLength > 0 ? nLength : 0;
}
