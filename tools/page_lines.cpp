// The pages that a roster page looks up row by row (the injuries page and the club's contract and
// cap pages): held in memory while the roster page is read, so that each is read once and not once
// a row, and the roster page takes time in proportion to its rows.
#include <map>
#include <string>
#include <vector>

#include "tools/tools.h"

#define PAGE_LINES_MAX 1000000  // as many as a line search reads

struct HELD_PAGE {
    bool bFound;
    std::vector<std::string> astLines;
};

static int gbHolding = 0;
static std::map<std::string, HELD_PAGE> gHeldPages;

void Hold_Page_Lines(int bHold) {
    gbHolding = bHold;
    gHeldPages.clear();
}

static HELD_PAGE Read_Page(const char* szFile) {
    static char szLine[DOWNLOAD_LINE_LIMIT];
    HELD_PAGE page = {false, {}};
    FILE* pFile = Platform_Open_File(szFile, "rt");
    if (!pFile)
        return page;
    page.bFound = true;
    for (int bAtEnd = 0; !bAtEnd && (int)page.astLines.size() < PAGE_LINES_MAX;) {
        bAtEnd = Read_Line_Limit(szFile, szLine, pFile, DOWNLOAD_LINE_LIMIT);
        page.astLines.push_back(szLine);
    }
    fclose(pFile);
    return page;
}

// The page as it is held, or read afresh when pages are not held.
static const HELD_PAGE& Get_Page(const char* szFile) {
    static HELD_PAGE fresh;
    if (!gbHolding) {
        fresh = Read_Page(szFile);
        return fresh;
    }
    auto it = gHeldPages.find(szFile);
    if (it == gHeldPages.end())
        it = gHeldPages.emplace(szFile, Read_Page(szFile)).first;
    return it->second;
}

int Find_Page_Line(const char* szFile, const char* szText, int nFrom, const char** pszLine) {
    const HELD_PAGE& page = Get_Page(szFile);
    if (!page.bFound)
        return PAGE_MISSING;
    for (int n = Max_Int(nFrom, 0); n < (int)page.astLines.size(); n++) {
        if (page.astLines[n].find(szText) != std::string::npos) {
            *pszLine = page.astLines[n].c_str();
            return n;
        }
    }
    return PAGE_LINE_NOT_FOUND;
}
