// What every reader of the import files shares: the line loop, the missing-file notice, the money
// fields and the ranges that number fields must keep.
#include <stdio.h>
#include <string.h>

#include "core/core.h"
#include "tools/tools.h"

// The file and line being read, for the message about a number out of its range; told once a
// file.
static struct {
    char szPath[IMPORT_PATH_SIZE];
    int nLine;  // from 1
    // Set by the first range warning of a file so that later ones go only to the debug log;
    // cleared when For_Each_Import_Line starts a file.
    int bTold;
} gImportPlace = {"an import file", 0, 0};

// Each line goes to pfnRead with its count from 0, blank lines included, except a blank last line,
// so a file ending in a newline gives no empty call; the count of calls is returned.
int For_Each_Import_Line(const char* szPath, FILE* pFile, IMPORT_LINE_READER pfnRead,
                         void* pContext) {
    char szLine[IMPORT_LINE_LIMIT];
    int nLines = 0;
    safe_strncpy(gImportPlace.szPath, szPath, sizeof gImportPlace.szPath);
    gImportPlace.bTold = 0;
    for (int nRead = 1;; nRead++) {
        int bEnd = Read_Line_Limit(szPath, szLine, pFile, IMPORT_LINE_LIMIT);
        // Set before the call so that a range warning raised while reading this line names it,
        // counted from 1.
        gImportPlace.nLine = nRead;
        if (!bEnd || szLine[0] != 0)
            pfnRead(szLine, nLines++, pContext);
        if (bEnd)
            return nLines;
    }
}

int Read_Import_File(const char* szPath, const char* szMissingText, IMPORT_LINE_READER pfnRead,
                     void* pContext) {
    FILE* pFile = Platform_Open_File(szPath, "rt");
    // A file that can't be opened shows szMissingText as a message box with the path, and nothing
    // is read.
    if (pFile == NULL) {
        Show_Message_Box("Read Error", szMissingText, szPath);
        return 0;
    }
    For_Each_Import_Line(szPath, pFile, pfnRead, pContext);
    fclose(pFile);
    return 1;
}

void Read_Stepped_Data_Line(char* szLine, int nLine, void* pContext) {
    IMPORT_PROGRESS* pProgress = (IMPORT_PROGRESS*)pContext;
    if (nLine == 0)
        return;  // the header
    pProgress->pfnImportLine(szLine);
    Step_Import_Progress(pProgress, nLine);
}

void Step_Import_Progress(IMPORT_PROGRESS* pProgress, int nLine) {
    if (nLine % pProgress->nLinesPerStep == 0 && pProgress->nDone < pProgress->nSteps) {
        Step_Progress_Window(1);
        pProgress->nDone++;
    }
}

void Finish_Import_Progress(IMPORT_PROGRESS* pProgress) {
    // Adds the steps not yet taken, so the window ends full however short the file; with 3 steps
    // and 1 done it steps 2.
    Step_Progress_Window(pProgress->nSteps - pProgress->nDone);
    pProgress->nDone = pProgress->nSteps;
}

int Read_Import_Int(const char* szField) {
    // nValue starts at 0, which is what is returned whenever Parse_Int_Field does not store a
    // value.
    int nValue = 0;
    Parse_Int_Field(szField, &nValue);
    return nValue;
}

double Read_Import_Decimal(const char* szField) {
    double fValue = 0;
    Parse_Decimal_Field(szField, &fValue);
    return fValue;
}

// The field without the "$" and "," of a money figure.
static void Copy_Money_Digits(const char* szField, char* szDigits, int nSize) {
    int n = 0;
    // Copies at most nSize - 1 characters and drops every "$" and ","; "$1,250,000" gives
    // "1250000".
    for (const char* p = szField; *p && n < nSize - 1; p++) {
        if (*p != '$' && *p != ',')
            szDigits[n++] = *p;
    }
    szDigits[n] = 0;
}

int Read_Money_Field(const char* szField) {
    char szDigits[IMPORT_FIELD_SIZE];
    Copy_Money_Digits(szField, szDigits, sizeof szDigits);
    return Read_Import_Int(szDigits);
}

// The value the reader takes from the field; a whole number too large for an int reads as the
// nearest int, which is outside every range.
static double Read_Import_Number(const char* szField, int nKind) {
    if (nKind == IMPORT_DECIMAL)
        return Read_Import_Decimal(szField);
    char szDigits[IMPORT_FIELD_SIZE];
    Copy_Money_Digits(szField, szDigits, sizeof szDigits);
    // Money fields lose their "$" and "," first; other whole-number fields are read as they stand.
    return Read_Import_Int(nKind == IMPORT_MONEY ? szDigits : szField);
}

#define TOLD_FIELD_LENGTH 40

int Is_Import_Number_In_Range(char (*aszFields)[IMPORT_FIELD_SIZE], int nColumn,
                              const IMPORT_RANGE* pRange) {
    double fValue = Read_Import_Number(aszFields[nColumn], pRange->nKind);
    // Both ends of the range are allowed.
    if (fValue >= pRange->fMin && fValue <= pRange->fMax)
        return 1;  // NaN fails both tests
    char szText[IMPORT_LINE_LIMIT];
    Format_String(szText, sizeof szText,
                  "%s, line %d, field %d: \"%.*s\" is not a number from %.10g to %.10g. The line "
                  "was not read.",
                  gImportPlace.szPath, gImportPlace.nLine, nColumn + 1, TOLD_FIELD_LENGTH,
                  aszFields[nColumn], pRange->fMin, pRange->fMax);
    if (gImportPlace.bTold)
        Log_Debug_Line("%s", szText);
    else
        Show_Message_Box("Import Warning", "%s", szText);
    gImportPlace.bTold = 1;
    return 0;
}

int Are_Import_Numbers_In_Range(char (*aszFields)[IMPORT_FIELD_SIZE],
                                const IMPORT_NUMBER* aNumbers, int nCount) {
    // Stops at the first number out of range, so a line brings at most one warning.
    for (int n = 0; n < nCount; n++) {
        if (!Is_Import_Number_In_Range(aszFields, aNumbers[n].nColumn, &aNumbers[n].range))
            return 0;
    }
    return 1;
}

int Split_Import_Fields(char* szLine, char (*aszFields)[IMPORT_FIELD_SIZE], int nCount) {
    int nFound = 0;
    // The return counts fields taken while text remained in szLine; every one of the nCount slots
    // is still filled by Pop_Field.
    for (int i = 0; i < nCount; i++) {
        int bHad = szLine[0] != 0;
        Pop_Field(aszFields[i], IMPORT_FIELD_SIZE, szLine, ',');
        nFound += bHad;
    }
    return nFound;
}

void Remove_Characters(char* szText, const char* szRemoved) {
    char* pOut = szText;
    // Works in place, keeping order; the write point never passes the read point.
    for (const char* p = szText; *p; p++) {
        if (strchr(szRemoved, *p) == NULL)
            *pOut++ = *p;
    }
    *pOut = 0;
}
