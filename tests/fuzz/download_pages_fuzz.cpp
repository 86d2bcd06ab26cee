// The statistics downloader's pages and its sites file from elsewhere: the first byte picks the
// reader, the rest is the file. The pages that look a player up take his id or name from their
// first line. Nothing is fetched: no site is set, and the pictures a page names are in place.
#include <string.h>

#include <string>

#include "core/core.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "fuzz/fuzz_support.h"
#include "tools/tools.h"

#define PAGE_YEAR 2020  // a past season's roster: no contract or injury page is read for it
#define PAGE_TEAM 0
#define PAGE_FILE "Input/Downloads/page.txt"

enum { ROSTER_PAGE, INJURIES_PAGE, PLAYER_PAGE, CONTRACT_PAGES, INJURY_STATUS, SITES_FILE,
       READER_COUNT };

// The first line of the input, cut to fit a name or an id.
static std::string First_Line(const uint8_t* pData, size_t nSize) {
    const uint8_t* pEnd = (const uint8_t*)memchr(pData, '\n', nSize);
    std::string stLine((const char*)pData, pEnd ? (size_t)(pEnd - pData) : nSize);
    stLine.resize(strnlen(stLine.c_str(), 30));
    return stLine;
}

static void Read_Contract_Pages(const uint8_t* pData, size_t nSize) {
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szNickname, sizeof szNickname, PAGE_TEAM, TEAM_NICKNAME);
    std::string stName = First_Line(pData, nSize);
    std::string stFirst = stName.substr(0, stName.find(' '));
    std::string stLast = stName.find(' ') == std::string::npos ? "" : stName.substr(stName.find(' ') + 1);
    for (const char* szKind : {"Contracts", "Cap"})
        Fuzz_Write_File((std::string("Input/Downloads/") + szKind + "/" + szNickname + ".txt").c_str(),
                        pData, nSize);
    Write_Salary_Row(PAGE_TEAM, stFirst.c_str(), stLast.c_str(), "id", 12, "QB");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize == 0)
        return 0;
    Fuzz_Reset_League();
    Clear_Player_Ids();
    char szLogo[IMPORT_PATH_SIZE];
    Format_String(szLogo, sizeof szLogo, "Input/Stats/Historical/%d%d.gz", PAGE_TEAM, PAGE_YEAR);
    Fuzz_Write_File(szLogo, (const uint8_t*)"", 0);
    const uint8_t* pFile = pData + 1;
    size_t nFile = nSize - 1;
    switch (pData[0] % READER_COUNT) {
    case ROSTER_PAGE:
        Fuzz_Write_File(PAGE_FILE, pFile, nFile);
        Parse_Roster_Page(PAGE_FILE, PAGE_YEAR, PAGE_TEAM);
        break;
    case INJURIES_PAGE:
        Fuzz_Write_File(PAGE_FILE, pFile, nFile);
        Parse_Team_Injuries_Page(PAGE_FILE, PAGE_YEAR, PAGE_TEAM);
        break;
    case PLAYER_PAGE: {
        Fuzz_Write_File(PAGE_FILE, pFile, nFile);
        char szPosition[16] = "";
        Parse_Player_Page(szPosition, sizeof szPosition, PAGE_FILE, "id", "A Player");
        break;
    }
    case CONTRACT_PAGES: Read_Contract_Pages(pFile, nFile); break;
    case INJURY_STATUS: {
        Fuzz_Write_File(INJURIES_PAGE_PATH, pFile, nFile);
        char szWeeks[16] = "", szReason[64] = "";
        Get_Player_Injury_Status(First_Line(pFile, nFile).c_str(), szWeeks, sizeof szWeeks,
                                 szReason, sizeof szReason);
        break;
    }
    default: {
        Fuzz_Write_File("Input/Download_Sites.txt", pFile, nFile);
        char szAddress[IMPORT_PATH_SIZE];
        Make_Site_Address(szAddress, sizeof szAddress, DOWNLOAD_SITE_STATISTICS, "/index.htm");
        Make_Site_Address(szAddress, sizeof szAddress, DOWNLOAD_SITE_CONTRACTS, "/index.htm");
        break;
    }
    }
    return 0;
}
