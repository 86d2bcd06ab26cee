// The template mark-up: <gdx:var Name[KEY=n]...> tags replaced by values, and
// <gdx:table tName[KEY=n]...> ... </gdx:table> bodies written once per row.
#include <stdlib.h>
#include <string.h>

#include "core/core.h"
#include "platform/windows_base.h"
#include "reports/encyclopedia_internal.h"

#define TAG_PLAIN 0
#define TAG_VARIABLE 1
#define TAG_TABLE 2
#define TAG_TABLE_END 3
#define VARIABLE_PREFIX "<gdx:var"
#define TABLE_PREFIX "<gdx:table"
#define TABLE_END_PREFIX "</gdx:table"
#define GROUP_TEXT_SIZE 2048
#define KEY_VALUE_LIMIT 1000000    // a group's number is kept within plus or minus this
#define TABLE_DEPTH_LIMIT 2        // a table inside a table, no deeper
#define PAGE_SIZE_LIMIT (16 << 20)  // bytes of one page
// What a page's tables may cost: the values worked out (each reads the league, a few to a few
// tens of microseconds) and the bytes of template gone through, over all their rows. A table of
// every player of a full league with 50 values a row stays within both.
#define PAGE_VALUES_LIMIT 200000
#define PAGE_TEMPLATE_BYTES_LIMIT (64LL << 20)

// Why the page being expanded was given up, NULL while it goes on.
static const char* gszPageRefusal;
// While a table's rows are expanded: how many of its rows are still to come, this one included,
// times those of the tables around it (1 outside tables); and what the page's tables have cost.
static long long gnEnclosingRowsLeft = 1;
static long long gnPageValues, gnPageTemplateBytes;

static const char* const kKeyNames[] = {"",       "GAME",   "TEAM",       "WEEK", "PLAYER",
                                        "STAT",   "LEAGUE", "DIVIS",      "POS",  "COUNT",
                                        "SEASON", "TYPE",   "LEADERSTAT", "PLAY"};
#define KEY_NAME_COUNT ((int)(sizeof kKeyNames / sizeof kKeyNames[0]))

int Get_Template_Key(const char* szGroup) {
    char szKey[GROUP_TEXT_SIZE];
    safe_strncpy(szKey, szGroup, sizeof szKey);
    char* pEquals = strrchr(szKey, '=');
    if (pEquals)
        *pEquals = 0;
    for (int nKey = 1; nKey < KEY_NAME_COUNT; nKey++) {
        if (strcmp(szKey, kKeyNames[nKey]) == 0)
            return nKey;
    }
    return -1;
}

int Get_Key_Value(const char* szGroup) {
    const char* pEquals = strchr(szGroup, '=');
    if (!pEquals)
        return 0;
    long nValue = strtol(pEquals + 1, NULL, 10);
    return (int)(nValue > KEY_VALUE_LIMIT ? KEY_VALUE_LIMIT
                 : nValue < -KEY_VALUE_LIMIT ? -KEY_VALUE_LIMIT
                                            : nValue);
}

int Get_Context_Value(const TEMPLATE_CONTEXT* pContext, int nKey) {
    for (int n = 0; n < TEMPLATE_CONTEXT_SLOTS; n++) {
        if (pContext->anKeys[n] == nKey)
            return pContext->anValues[n];
    }
    return MISSING_KEY_VALUE;
}

// Up to six trailing groups come off the name; the last one lands in slot 5.
void Parse_Tag_Context(char* szName, TEMPLATE_CONTEXT* pContext) {
    memset(pContext, 0, sizeof *pContext);
    for (int nTaken = 0; nTaken < TEMPLATE_CONTEXT_SLOTS; nTaken++) {
        size_t nLength = strlen(szName);
        if (nLength == 0 || szName[nLength - 1] != ']')
            break;
        char* pOpen = strrchr(szName, '[');
        if (!pOpen)
            break;
        char szGroup[GROUP_TEXT_SIZE];
        safe_strncpy(szGroup, pOpen + 1, sizeof szGroup);
        char* pClose = strchr(szGroup, ']');
        if (pClose)
            *pClose = 0;
        pContext->anKeys[TEMPLATE_CONTEXT_SLOTS - 1 - nTaken] = Get_Template_Key(szGroup);
        pContext->anValues[TEMPLATE_CONTEXT_SLOTS - 1 - nTaken] = Get_Key_Value(szGroup);
        *pOpen = 0;
    }
}

int Append_Context_Group(char* szTag, int nSize, int nValue, int nKey) {
    if (nKey < 1 || nKey >= KEY_NAME_COUNT)
        return 0;
    int nLength = (int)strlen(szTag);
    if (nLength == 0 || szTag[nLength - 1] != '>')
        return 0;
    char szGroup[64];
    int nGroup = Format_String(szGroup, sizeof szGroup, "[%s=%d]>", kKeyNames[nKey], nValue);
    if (nLength - 1 + nGroup >= nSize)
        return 0;
    memcpy(szTag + nLength - 1, szGroup, (size_t)nGroup + 1);
    return 1;
}

// The class of the tag of nLength bytes at pTag.
static int Classify_Tag_Text(const char* pTag, int nLength) {
    if (nLength <= 9)
        return TAG_PLAIN;
    if (strncmp(pTag, TABLE_END_PREFIX, strlen(TABLE_END_PREFIX)) == 0)
        return TAG_TABLE_END;
    if (strncmp(pTag, TABLE_PREFIX, strlen(TABLE_PREFIX)) == 0)
        return TAG_TABLE;
    if (strncmp(pTag, VARIABLE_PREFIX, strlen(VARIABLE_PREFIX)) == 0)
        return TAG_VARIABLE;
    return TAG_PLAIN;
}

static int Classify_Template_Tag(const char* szTag) {
    return Classify_Tag_Text(szTag, (int)strlen(szTag));
}

int Copy_Template_Text(const char* szText, int nLength, char* szTag, int nTagSize, FILE* pOut,
                       int nPos) {
    int nStart = nPos;
    while (nPos < nLength && szText[nPos] != '<')
        nPos++;
    if (nPos > nStart)
        fwrite(szText + nStart, 1, (size_t)(nPos - nStart), pOut);
    if (nPos >= nLength)
        return -1;
    int nCopied = 0;
    while (nPos < nLength && szText[nPos] != '>') {
        if (nCopied < nTagSize - 2)
            szTag[nCopied++] = szText[nPos];
        nPos++;
    }
    szTag[nCopied++] = '>';
    szTag[nCopied] = 0;
    return nPos < nLength ? nPos + 1 : nLength;
}

int Collect_Table_Body(const char* szText, int nLength, char* szBody, int* pBodyLength, int nPos) {
    int nCopied = 0;
    while (nPos < nLength) {
        if (szText[nPos] != '<') {
            szBody[nCopied++] = szText[nPos++];
            continue;
        }
        int nTagStart = nPos;
        while (nPos < nLength && szText[nPos] != '>')
            szBody[nCopied++] = szText[nPos++];
        if (nPos < nLength)
            szBody[nCopied++] = '>';
        if (strncmp(szText + nTagStart, TABLE_END_PREFIX, strlen(TABLE_END_PREFIX)) == 0 &&
            nPos - nTagStart >= (int)strlen(TABLE_END_PREFIX))
            break;
        if (nPos < nLength)
            nPos++;
    }
    szBody[nCopied] = 0;
    *pBodyLength = nCopied;
    return nPos < nLength ? nPos : nLength;
}

// A table's name and context from its tag (the tag's text is used up).
static int Parse_Table_Tag(char* szTag, TEMPLATE_CONTEXT* pContext) {
    size_t nLength = strlen(szTag);
    szTag[nLength - 1] = 0;  // the ">"
    char* szName = szTag + Min_Int((int)nLength - 1, (int)strlen(TABLE_PREFIX) + 1);
    Parse_Tag_Context(szName, pContext);
    return Get_Template_Table(szName);
}

// What one row of a table costs and writes at the least.
typedef struct TABLE_ROW_COST {
    long long nBytes;    // of its body gone through
    long long nValues;   // its variables
    long long nWritten;  // as they stand: text and plain tags
} TABLE_ROW_COST;

// A table inside the body counts its own rows, so the row's cost stops at it.
static TABLE_ROW_COST Measure_Table_Row(const char* szBody, int nBodyLength) {
    TABLE_ROW_COST cost = {0, 0, 0};
    for (int nPos = 0; nPos < nBodyLength;) {
        if (szBody[nPos] != '<') {
            cost.nBytes++;
            cost.nWritten++;
            nPos++;
            continue;
        }
        const char* pEnd = (const char*)memchr(szBody + nPos, '>', (size_t)(nBodyLength - nPos));
        int nTag = pEnd ? (int)(pEnd - (szBody + nPos)) + 1 : nBodyLength - nPos;
        int nClass = Classify_Tag_Text(szBody + nPos, nTag);
        if (nClass == TAG_TABLE)
            break;
        cost.nBytes += nTag;
        cost.nValues += nClass == TAG_VARIABLE;
        cost.nWritten += nClass == TAG_PLAIN ? nTag : 0;
        nPos += nTag;
    }
    return cost;
}

// Whether nRows more of nPerRow each take nSoFar past nLimit, worked out without overflowing.
static int Is_Past_Limit(long long nSoFar, long long nRows, long long nPerRow, long long nLimit) {
    if (nSoFar > nLimit)
        return 1;
    return nPerRow > 0 && nRows > (nLimit - nSoFar) / nPerRow;
}

// A table inside another's body has the same rows in each of the outer table's rows (its groups
// are its own), so the page's growth is known when its rows are: a page that would cost or write
// too much is given up before it does.
static int Is_Table_Growth_Refused(const char* szBody, int nBodyLength, int nRows, FILE* pOut) {
    TABLE_ROW_COST row = Measure_Table_Row(szBody, nBodyLength);
    long long nRowsToCome = (long long)nRows * gnEnclosingRowsLeft;
    if (Is_Past_Limit(ftell(pOut), nRowsToCome, row.nWritten, PAGE_SIZE_LIMIT))
        gszPageRefusal = "its page would grow past 16 MB";
    else if (Is_Past_Limit(gnPageValues, nRowsToCome, row.nValues, PAGE_VALUES_LIMIT))
        gszPageRefusal = "its tables would work out more than 200,000 values";
    else if (Is_Past_Limit(gnPageTemplateBytes, nRowsToCome, row.nBytes,
                           PAGE_TEMPLATE_BYTES_LIMIT))
        gszPageRefusal = "its tables would go through more than 64 MB of template";
    gnPageValues += (long long)nRows * row.nValues;
    gnPageTemplateBytes += (long long)nRows * row.nBytes;
    return gszPageRefusal != NULL;
}

static void Expand_Table_Rows(const char* szBody, int nBodyLength, int nTable,
                              const TEMPLATE_CONTEXT* pContext, char* szTag, int nTagSize,
                              FILE* pOut) {
    int nRows = Get_Table_Row_Count(nTable, pContext);
    if (nRows <= 0 || Is_Table_Growth_Refused(szBody, nBodyLength, nRows, pOut))
        return;
    long long nEnclosingRowsLeft = gnEnclosingRowsLeft;
    for (int nRow = 0; nRow < nRows && !gszPageRefusal; nRow++) {
        if (ftell(pOut) > PAGE_SIZE_LIMIT) {
            gszPageRefusal = "its page grows past 16 MB";
            break;
        }
        gnEnclosingRowsLeft = nEnclosingRowsLeft * (nRows - nRow);
        int nPos = 0;
        for (;;) {
            nPos = Copy_Template_Text(szBody, nBodyLength, szTag, nTagSize, pOut, nPos);
            if (nPos < 0)
                break;
            if (Classify_Template_Tag(szTag) == TAG_VARIABLE)
                Append_Row_Context(szTag, nTagSize, nTable, pContext, nRow);
            nPos = Expand_Template_Tag(szBody, nBodyLength, szTag, nTagSize, pOut, nPos);
        }
    }
    gnEnclosingRowsLeft = nEnclosingRowsLeft;
}

// How deep its tables nest: a table's body ends at the first closing tag, so each opening tag
// met before it opens one more level.
static int Get_Table_Depth(const char* szText, int nLength) {
    int nDepth = 0, nDeepest = 0;
    for (const char* p = szText; (p = (const char*)memchr(p, '<', szText + nLength - p)); p++) {
        int nLeft = (int)(szText + nLength - p);
        if (nLeft >= (int)strlen(TABLE_END_PREFIX) &&
            strncmp(p, TABLE_END_PREFIX, strlen(TABLE_END_PREFIX)) == 0)
            nDepth = 0;
        else if (nLeft >= (int)strlen(TABLE_PREFIX) &&
                 strncmp(p, TABLE_PREFIX, strlen(TABLE_PREFIX)) == 0)
            nDeepest = Max_Int(nDeepest, ++nDepth);
    }
    return nDeepest;
}

int Expand_Template_Tag(const char* szText, int nLength, char* szTag, int nTagSize, FILE* pOut,
                        int nPos) {
    switch (Classify_Template_Tag(szTag)) {
    case TAG_PLAIN: fputs(szTag, pOut); return nPos;
    case TAG_TABLE_END: return nPos;
    case TAG_VARIABLE:
        Expand_Template_Var(szTag, nTagSize);
        fputs(szTag, pOut);
        return nPos;
    default: break;
    }
    TEMPLATE_CONTEXT context;
    int nTable = Parse_Table_Tag(szTag, &context);
    char* szBody = (char*)malloc((size_t)(nLength - nPos) + 2);
    if (!szBody) {
        Report_Error("Out of memory for a table body in Expand_Template_Tag");
        return nLength;
    }
    int nBodyLength = 0;
    int nEnd = Collect_Table_Body(szText, nLength, szBody, &nBodyLength, nPos);
    Expand_Table_Rows(szBody, nBodyLength, nTable, &context, szTag, nTagSize, pOut);
    free(szBody);
    return nEnd < nLength ? nEnd + 1 : nLength;
}

const char* Expand_Template_Text(const char* szText, int nLength, const TEMPLATE_CONTEXT* pPage,
                                 int nPageGroups, FILE* pOut) {
    if (Get_Table_Depth(szText, nLength) > TABLE_DEPTH_LIMIT)
        return "its tables nest deeper than two";
    int nTagSize = Max_Int(nLength + 1, TEMPLATE_BUFFER_MIN);
    char* szTag = (char*)malloc((size_t)nTagSize);
    if (!szTag) {
        Report_Error("Out of memory for a tag in Expand_Template_Text");
        return "out of memory";
    }
    gszPageRefusal = NULL;
    gnEnclosingRowsLeft = 1;
    gnPageValues = 0;
    gnPageTemplateBytes = 0;
    Forget_Template_Players();
    int nGroups = Min_Int(Max_Int(nPageGroups, 0), TEMPLATE_CONTEXT_SLOTS);
    int nPos = 0;
    while (!gszPageRefusal) {
        nPos = Copy_Template_Text(szText, nLength, szTag, nTagSize, pOut, nPos);
        if (nPos < 0)
            break;
        int nClass = Classify_Template_Tag(szTag);
        if (pPage && (nClass == TAG_VARIABLE || nClass == TAG_TABLE)) {
            for (int n = 0; n < nGroups; n++)
                Append_Context_Group(szTag, nTagSize, pPage->anValues[n], pPage->anKeys[n]);
        }
        nPos = Expand_Template_Tag(szText, nLength, szTag, nTagSize, pOut, nPos);
    }
    free(szTag);
    return gszPageRefusal;
}

// The whole file, or NULL; *pLength gets its length.
static char* Read_Template_File(const char* szTemplate, int* pLength) {
    char szPath[ENCYCLOPEDIA_FOLDER_SIZE + 64];
    Format_String(szPath, sizeof szPath, "HTML_Templates\\%s", szTemplate);
    FILE* pFile = Platform_Open_File(szPath, "rb");
    if (!pFile)
        return NULL;
    int nLength = -1;
    if (fseek(pFile, 0, SEEK_END) == 0) {
        nLength = (int)ftell(pFile);
        rewind(pFile);
    }
    char* szText = nLength >= 0 ? (char*)malloc((size_t)nLength + 1) : NULL;
    if (szText && fread(szText, 1, (size_t)nLength, pFile) != (size_t)nLength) {
        free(szText);
        szText = NULL;
    }
    fclose(pFile);
    if (szText)
        szText[nLength] = 0;
    *pLength = nLength;
    return szText;
}

static char szLastTold[ENCYCLOPEDIA_FOLDER_SIZE];  // the template refused last in this export

void Forget_Template_Refusals(void) {
    szLastTold[0] = 0;
}

// A template refused for one page is refused for the others of the export too: told once.
static void Tell_Template_Refusal(const char* szTemplate, const char* szRefusal) {
    if (strcmp(szLastTold, szTemplate) == 0)
        return;
    safe_strncpy(szLastTold, szTemplate, sizeof szLastTold);
    Report_Error("The template HTML_Templates\\%s was not used: %s.", szTemplate, szRefusal);
}

int Expand_Template_File(const char* szTemplate, const TEMPLATE_CONTEXT* pPage, int nPageGroups) {
    int nLength = 0;
    char* szText = Read_Template_File(szTemplate, &nLength);
    if (!szText)
        return 0;
    char szPage[ENCYCLOPEDIA_FOLDER_SIZE * 2];
    FILE* pOut = NULL;
    if (Get_Encyclopedia_Page_Name(szTemplate, pPage, szPage, sizeof szPage))
        pOut = Platform_Open_File(szPage, "wb");
    if (!pOut) {
        free(szText);
        return 0;
    }
    const char* szRefusal = Expand_Template_Text(szText, nLength, pPage, nPageGroups, pOut);
    fclose(pOut);
    free(szText);
    if (szRefusal) {
        Platform_Remove_File(szPage);
        Tell_Template_Refusal(szTemplate, szRefusal);
        return 0;
    }
    return 1;
}
