// The statistics downloader: the pages of a statistics site and of a contracts site fetched into
// Input/Downloads and turned into the builder's import files. The two sites' addresses come from
// "Input/Download_Sites.txt"; without them nothing is fetched.
#include <ctype.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <unordered_set>

#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "platform/windows.h"
#include "tools/tools.h"

// Fetches the statistics and contracts sites' pages into the Input/Downloads folders and starts
// the import files that the page parsers fill. Download_Football_Data runs Start_Football_Download
// first: the league checks, both site addresses, the folders, the emptied CSV files with their
// headers, the cleared player-id set, then the contract and injury pages. After that it runs
// Download_Season_Data for each year from DOWNLOAD_SEASON_YEAR down to 1951, which fetches and
// parses every team's roster and injuries pages. Every page address is a configured site plus a
// path, and Download_File_From_URL turns away any address Is_Fetched_Address rejects. The
// player-id set lasts the whole run and is emptied only at its start.
#define DOWNLOAD_SITES_FILE "Input/Download_Sites.txt"
#define DOWNLOAD_TRIES 5
#define DOWNLOAD_TEAM_COUNT 32
#define DOWNLOAD_FIRST_YEAR 1951
#define SEEN_ID_LIMIT 20000
#define SEEN_ID_SIZE 12
// One step for each of the 32 teams plus the closing "Done!" step of a season.
#define SEASON_PROGRESS_STEPS 33

// Indexed by team key 0..31, in the same order that Get_Team_String reads abbreviations. These are
// the site's own team codes, used in page paths and downloaded file names.
static const char* const kSiteTeamCodes[DOWNLOAD_TEAM_COUNT] = {
    "crd", "atl", "rav", "buf", "car", "chi", "cin", "cle", "dal", "den", "det",
    "gnb", "htx", "clt", "jax", "kan", "rai", "sdg", "ram", "mia", "min", "nwe",
    "nor", "nyg", "nyj", "phi", "pit", "sfo", "sea", "tam", "oti", "was"};

static const char* const kDownloadFolders[] = {
    "Input/Downloads",         "Input/Downloads/Contracts", "Input/Downloads/Logos",
    "Input/Downloads/Players", "Input/Downloads/Portraits", "Input/Downloads/Rosters",
    "Input/Stats/Players",     "Input/Stats/Historical"};

// Ids already given a page or row in this run, kept in lower case.
static std::unordered_set<std::string> gSeenIds;
static int gbSeenIdsFull = 0;  // reported once a run

const char* Get_Site_Team_Code(int nKey) {
    return nKey >= 0 && nKey < DOWNLOAD_TEAM_COUNT ? kSiteTeamCodes[nKey] : "";
}

void Clear_Player_Ids(void) {
    gSeenIds.clear();
    gbSeenIdsFull = 0;
}

int Register_Player_Id(const char* szId) {
    // The id is cut to this buffer before it is compared, so two ids that differ only past that
    // length count as one.
    char szKey[SEEN_ID_SIZE];
    safe_strncpy(szKey, szId, sizeof(szKey));
    Make_Lower_Case(szKey);  // ids compare in any letter case
    if (gSeenIds.count(szKey))
        return 0;
    // A table that is full still answers 0 for ids already in it. Only new ids are turned away.
    if ((int)gSeenIds.size() >= SEEN_ID_LIMIT) {
        // The first overflow names the id where it began; later overflows stay silent until
        // Clear_Player_Ids.
        if (!gbSeenIdsFull)
            Report_Error(
                "More than %d players in the downloaded rosters: from %s on, none gets "
                "a page or a players row.",
                SEEN_ID_LIMIT, szId);
        gbSeenIdsFull = 1;
        return 0;
    }
    gSeenIds.insert(szKey);
    return 1;
}

// The downloader fetches http and https addresses of a host (letters, digits, '.' and '-', an
// optional port) and a path of visible characters: no user or password, nothing an address is
// quoted, cut or escaped with, and none of szAlsoRefused.
static int Is_Fetched_Address(const char* szAddress, const char* szAlsoRefused) {
    const char* p = szAddress;
    if (strncasecmp(p, "http://", 7) == 0)
        p += 7;
    else if (strncasecmp(p, "https://", 8) == 0)
        p += 8;
    else
        return 0;
    const char* pHost = p;
    while (isalnum((unsigned char)*p) || *p == '.' || *p == '-')
        p++;
    if (p == pHost)
        return 0;
    // A port must have 1 to 5 digits. "host:" or "host:123456" is refused.
    if (*p == ':') {
        const char* pPort = ++p;
        while (isdigit((unsigned char)*p))
            p++;
        if (p == pPort || p - pPort > 5)
            return 0;
    }
    // Only the end of the string or a path may follow the host and port. A query or fragment right
    // after the host is refused.
    if (*p != 0 && *p != '/')
        return 0;
    for (; *p; p++) {
        // Control characters, the blank, DEL and every byte above 127 are refused anywhere in the
        // path.
        if ((unsigned char)*p <= ' ' || (unsigned char)*p >= 127 ||
            strchr("\"'<>\\`{}|^", *p) || strchr(szAlsoRefused, *p))
            return 0;
    }
    return 1;
}

// The configured address of a site ("statistics=" or "contracts=" line), without a trailing '/'.
// A site the downloader would not fetch is refused here, with the file named, and reads as unset.
int Get_Download_Site(int nSite, char* szOut, int nSize) {
    static const char* const kKeys[] = {"statistics=", "contracts="};
    szOut[0] = 0;
    FILE* pFile = Platform_Open_File(DOWNLOAD_SITES_FILE, "rt");
    if (!pFile)
        return 0;
    char szLine[IMPORT_LINE_LIMIT];
    // Lines are read until one starts with the site's key, in any letter case, or the file ends.
    // The first matching line wins, and the last line is still checked because the end flag is
    // tested only after it.
    for (int bAtEnd = 0; !bAtEnd && !szOut[0];) {
        bAtEnd = Read_Line(szLine, sizeof(szLine), pFile);
        // Any site number other than DOWNLOAD_SITE_CONTRACTS reads the "statistics=" line.
        const char* szKey = kKeys[nSite == DOWNLOAD_SITE_CONTRACTS];
        if (strncasecmp(szLine, szKey, strlen(szKey)) == 0)
            safe_strncpy(szOut, szLine + strlen(szKey), nSize);
    }
    fclose(pFile);
    for (int n = (int)strlen(szOut); n > 0 && (szOut[n - 1] == '/' || szOut[n - 1] == ' '); n--)
        szOut[n - 1] = 0;
    if (szOut[0] && !Is_Fetched_Address(szOut, "?#@")) {  // a site's pages follow its address
        Log_Debug_Line("%s: the site \"%.80s\" is not an http:// or https:// address of a host, "
                       "without a user, password, quotes or blanks; not used.",
                       DOWNLOAD_SITES_FILE, szOut);
        szOut[0] = 0;
        return DOWNLOAD_SITE_REFUSED;
    }
    return szOut[0] != 0;
}

void Make_Site_Address(char* szOut, int nSize, int nSite, const char* szPath) {
    char szSite[IMPORT_PATH_SIZE];
    // The result is not checked. An unset or refused site leaves szSite empty, so szOut holds only
    // the path, and Download_File_From_URL then refuses it.
    Get_Download_Site(nSite, szSite, sizeof(szSite));
    Format_String(szOut, nSize, "%s%s", szSite, szPath);
}

static const char* Describe_Download_Failure(HRESULT nResult) {
    if (nResult == E_OUTOFMEMORY)
        return "The buffer length is invalid, or there is insufficient memory to complete the "
               "operation.";
    if (nResult == INET_E_DOWNLOAD_FAILURE)
        return "The specified resource or callback interface was invalid.";
    return NULL;
}

int Download_File_From_URL(const char* szFile, const char* szAddress) {
    if (!Is_Fetched_Address(szAddress, "")) {  // a site not set, or a page's picture address
        Report_Error("Download_File_From_URL(%s,%.80s) refused: not an http:// or https:// address "
                     "of a host, without a user, password, quotes or blanks.",
                     szFile, szAddress);
        return 0;
    }
    // The cached copy is dropped first so that the page is fetched afresh rather than served from
    // the cache.
    DeleteUrlCacheEntryA(szAddress);
    HRESULT nResult = S_OK;
    // Up to 5 tries, one straight after another. Only the last try's result is reported.
    for (int n = 0; n < DOWNLOAD_TRIES; n++) {
        nResult = URLDownloadToFileA(NULL, szAddress, szFile, 0, NULL);
        if (nResult == S_OK)
            return 1;
    }
    // Only two results have a text; any other is shown as its number.
    const char* szWhy = Describe_Download_Failure(nResult);
    if (szWhy)
        Report_Error("Download_File_From_URL(%s,%s) failed:\n\n%s", szFile, szAddress, szWhy);
    else
        Report_Error("Download_File_From_URL(%s,%s) failed:\n\nUnknown error #: %d.", szFile,
                     szAddress, (int)nResult);
    return 0;
}

void Make_Download_Folders(void) {
    for (const char* szFolder : kDownloadFolders)
        Platform_Make_Directory(szFolder);
}

// The file made anew holding only its header line.
void Write_Header_File(const char* szPath, const char* szHeader) {
    // Removing first makes the append start an empty file, so rows left from an earlier run are
    // gone.
    Platform_Remove_File(szPath);
    Append_Line_To_File(szPath, szHeader);
}

// These four files are emptied once per run, before any page adds rows. Each year's rosters file
// is emptied by Download_Team_Rosters.
void Write_Download_CSV_Headers(void) {
    Write_Header_File(PLAYERS_FILE_PATH, PLAYERS_CSV_HEADER);
    Write_Header_File(SEASONS_FILE_PATH, SEASONS_CSV_HEADER);
    Write_Header_File(PERSONNEL_FILE_PATH, PERSONNEL_CSV_HEADER);
    Write_Header_File(COMBINE_FILE_PATH, COMBINE_CSV_HEADER);
}

static void Download_Injury_Page(void) {
    char szAddress[IMPORT_PATH_SIZE];
    Make_Site_Address(szAddress, sizeof(szAddress), DOWNLOAD_SITE_STATISTICS,
                      "/players/injuries.htm");
    if (!Download_File_From_URL(INJURIES_PAGE_PATH, szAddress))
        Report_Error("Download_Injury_Page(): Unable to download %s", szAddress);
}

void Download_Team_Rosters(int nYear) {
    char szRosters[IMPORT_PATH_SIZE];
    Format_String(szRosters, sizeof(szRosters), ROSTERS_FILE_FORMAT, nYear);
    char szHeader[IMPORT_LINE_LIMIT];
    Format_String(szHeader, sizeof(szHeader), ROSTERS_CSV_HEADER_FORMAT, nYear);
    // The year's rosters file starts with its header alone, before Parse_Roster_Page adds rows for
    // the 32 teams.
    Write_Header_File(szRosters, szHeader);
    for (int nKey = 0; nKey < DOWNLOAD_TEAM_COUNT; nKey++) {
        char szAbbreviation[TEAM_STRING_SIZE];
        Get_Team_String(szAbbreviation, sizeof(szAbbreviation), nKey, TEAM_ABBREVIATION);
        // Each team gets one step of the window that Download_Season_Data opened with
        // SEASON_PROGRESS_STEPS.
        Step_Progress_Window_Text(szAbbreviation);
        char szPath[IMPORT_PATH_SIZE], szFile[IMPORT_PATH_SIZE], szAddress[IMPORT_PATH_SIZE];
        Format_String(szPath, sizeof(szPath), "/teams/%s/%d_roster.htm", Get_Site_Team_Code(nKey),
                      nYear);
        Make_Site_Address(szAddress, sizeof(szAddress), DOWNLOAD_SITE_STATISTICS, szPath);
        Format_String(szFile, sizeof(szFile), "Input/Downloads/Rosters/%d_roster (%s).txt", nYear,
                      Get_Site_Team_Code(nKey));
        // The download result is not checked: the page is parsed from whatever file is at szFile.
        Download_File_From_URL(szFile, szAddress);
        Parse_Roster_Page(szFile, nYear, nKey);
        Format_String(szPath, sizeof(szPath), "/teams/%s/%d_injuries.htm",
                      Get_Site_Team_Code(nKey), nYear);
        Make_Site_Address(szAddress, sizeof(szAddress), DOWNLOAD_SITE_STATISTICS, szPath);
        Format_String(szFile, sizeof(szFile), "Input/Downloads/Rosters/%d_injuries (%s).txt",
                      nYear, Get_Site_Team_Code(nKey));
        Download_File_From_URL(szFile, szAddress);
        Parse_Team_Injuries_Page(szFile, nYear, nKey);
    }
}

void Download_Season_Data(int nYear) {
    // The folders are made again for each season. Making a folder that already exists leaves it as
    // it is.
    Make_Download_Folders();
    char szCaption[64];
    Format_String(szCaption, sizeof(szCaption), "Downloading %d Data (Step 2 of 2)", nYear);
    Open_Progress_Window(szCaption, SEASON_PROGRESS_STEPS);
    Download_Team_Rosters(nYear);
    Step_Progress_Window_Text("Done!");
    Close_Progress_Window();
}

int Start_Football_Download(void) {
    // The league must be season 0 or earlier of a universe whose first year is
    // DOWNLOAD_SEASON_YEAR, with exactly 32 active teams, because team keys 0..31 index
    // kSiteTeamCodes.
    if (!(Get_Universe_Stat(UNIVERSE_FIRST_YEAR) == DOWNLOAD_SEASON_YEAR && gSeasonNumber <= 0 &&
          Count_Active_Teams() == DOWNLOAD_TEAM_COUNT)) {
        Show_Message_Box("Invalid UNIVERSE",
                         "Start a new game in %d before downloading data.\n\n(Modern universe is "
                         "required for correct team abbreviations)",
                         DOWNLOAD_SEASON_YEAR);
        return 0;
    }
    char szSite[IMPORT_PATH_SIZE];
    // Both sites must read exactly 1. A refused address (DOWNLOAD_SITE_REFUSED) stops the download
    // just as an unset one does. szSite only serves the check.
    if (Get_Download_Site(DOWNLOAD_SITE_STATISTICS, szSite, sizeof(szSite)) != 1 ||
        Get_Download_Site(DOWNLOAD_SITE_CONTRACTS, szSite, sizeof(szSite)) != 1) {
        Show_Message_Box("Download",
                         "No sites to download from are set: \"%s\" needs a \"statistics=\" and a "
                         "\"contracts=\" line with their http:// or https:// addresses. Nothing "
                         "was downloaded.",
                         DOWNLOAD_SITES_FILE);
        return 0;
    }
    // The folders come before the headers because the CSV files live under Input/Stats. The id set
    // is cleared before the contract pages register players.
    Make_Download_Folders();
    Write_Download_CSV_Headers();
    Clear_Player_Ids();
    Reset_Player_Page_Year();
    Download_Player_Contract_Data();
    Download_Injury_Page();
    return 1;
}

void Download_Football_Data(void) {
    if (!Start_Football_Download())
        return;
    // 71 seasons, newest first. A season is not skipped when its pages fail.
    for (int nYear = DOWNLOAD_SEASON_YEAR; nYear >= DOWNLOAD_FIRST_YEAR; nYear--)
        Download_Season_Data(nYear);
}
