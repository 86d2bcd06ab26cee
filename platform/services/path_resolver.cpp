// The one path resolver every file access goes through: '\' becomes '/', and where the exact name
// does not exist each component is matched against its folder's entries without regard to ASCII
// letter case. The file operations below open, remove, rename, sync and create what it resolves.
//
// Creating a file searches its folder for a name that differs only in case, and the game creates
// thousands of files in one folder (a box score per game, season after season): a write (an open
// for writing, a temporary file, a rename's target, a new folder) looks its name up in a listing
// of the folder kept since the folder last changed. The layer's own creates, renames and removes
// keep that listing true, so a folder is read again only when something else changed it. Reads
// search the folder itself, but for names a caller looks up again and again (a team's logo for
// each box score), which go through the listings as writes do.
#include "../platform_internal.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

bool Exists(const std::string& stPath) {
    struct stat st;
    return lstat(stPath.c_str(), &st) == 0;
}

bool Is_Directory(const std::string& stPath) {
    struct stat st;
    return stat(stPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Equal_No_Case(const char* a, const char* b) {
    for (; *a && *b; a++, b++) {
        char ca = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a + 32) : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b + 32) : *b;
        if (ca != cb) return false;
    }
    return *a == *b;
}

std::string Lower_Case(const std::string& stName) {
    std::string stLower = stName;
    for (char& ch : stLower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    return stLower;
}

int gFolderReads = 0;

DIR* Open_Folder(const std::string& stFolder) {
    gFolderReads++;
    return opendir(stFolder.c_str());
}

// The entry of szFolder whose name matches stName without regard to case; when several do, the
// smallest name, so the choice does not depend on the folder's order. Empty when none does.
std::string Find_Entry_No_Case(const std::string& stFolder, const std::string& stName) {
    DIR* pDir = Open_Folder(stFolder);
    if (!pDir) return "";
    std::string stBest;
    while (struct dirent* pEntry = readdir(pDir)) {
        if (Equal_No_Case(pEntry->d_name, stName.c_str()) &&
            (stBest.empty() || stBest > pEntry->d_name))
            stBest = pEntry->d_name;
    }
    closedir(pDir);
    return stBest;
}

// A folder's entries by their lower-case names (every spelling of each, smallest first), and the
// folder's identity and change time when they were read.
struct FOLDER_LISTING {
    dev_t nDevice;
    ino_t nInode;
    struct timespec tsChanged;
    std::unordered_map<std::string, std::set<std::string>> names;
};

std::unordered_map<std::string, FOLDER_LISTING> gListings;

bool Stat_Folder(const std::string& stFolder, struct stat* pStat) {
    return stat(stFolder.c_str(), pStat) == 0 && S_ISDIR(pStat->st_mode);
}

bool Is_Same_State(const FOLDER_LISTING& listing, const struct stat& st) {
    return listing.nDevice == st.st_dev && listing.nInode == st.st_ino &&
           listing.tsChanged.tv_sec == st.st_mtim.tv_sec &&
           listing.tsChanged.tv_nsec == st.st_mtim.tv_nsec;
}

// The listing of the folder found as st, read again when the folder changed since; null when it
// cannot be read.
const FOLDER_LISTING* Get_Listing(const std::string& stFolder, const struct stat& st) {
    auto it = gListings.find(stFolder);
    if (it != gListings.end() && Is_Same_State(it->second, st)) return &it->second;
    DIR* pDir = Open_Folder(stFolder);
    if (!pDir) return nullptr;
    FOLDER_LISTING listing = {st.st_dev, st.st_ino, st.st_mtim, {}};
    while (struct dirent* pEntry = readdir(pDir))
        listing.names[Lower_Case(pEntry->d_name)].insert(pEntry->d_name);
    closedir(pDir);
    return &(gListings[stFolder] = std::move(listing));
}

// The folder and the name of a resolved path.
void Split_Path(const std::string& stPath, std::string* pFolder, std::string* pName) {
    size_t nSlash = stPath.rfind('/');
    *pFolder = nSlash == std::string::npos ? "." : stPath.substr(0, nSlash);
    if (pFolder->empty()) *pFolder = "/";
    *pName = stPath.substr(nSlash == std::string::npos ? 0 : nSlash + 1);
}

// The kept listing of a folder the layer has just changed, given the folder's new change time;
// null when none is kept. A listing the layer cannot follow (the folder gone) is dropped.
// bTimeLater: the change time is left as it was, for a change the layer follows again at once (a
// temporary file's rename or removal) to take; a look at the folder before that reads it again.
FOLDER_LISTING* Follow_Listing(const std::string& stFolder, bool bTimeLater = false) {
    auto it = gListings.find(stFolder);
    if (it == gListings.end()) return nullptr;
    if (bTimeLater) return &it->second;
    struct stat st;
    if (!Stat_Folder(stFolder, &st)) {
        gListings.erase(it);
        return nullptr;
    }
    it->second.tsChanged = st.st_mtim;
    return &it->second;
}

void Change_Listed_Name(FOLDER_LISTING* pListing, const std::string& stName, bool bAdded) {
    std::string stKey = Lower_Case(stName);
    if (bAdded) {
        pListing->names[stKey].insert(stName);
    } else {
        auto itName = pListing->names.find(stKey);
        if (itName != pListing->names.end() && itName->second.erase(stName) &&
            itName->second.empty())
            pListing->names.erase(itName);
    }
}

// The temporary file made last, while nothing else in the layer changed a folder, with the path
// it was made for as given and as resolved then: renaming it onto that path resolves neither
// name again.
struct MADE_TEMPORARY {
    std::string stTemporary;
    std::string stGiven;
    std::string stTarget;
};

MADE_TEMPORARY gMadeTemporary;

// The layer has just added (bAdded) or taken away a name in a folder: a kept listing of that
// folder follows (bTimeLater as for Follow_Listing).
void Note_Entry(const std::string& stPath, bool bAdded, bool bTimeLater = false) {
    gMadeTemporary = {};
    std::string stFolder, stName;
    Split_Path(stPath, &stFolder, &stName);
    if (FOLDER_LISTING* pListing = Follow_Listing(stFolder, bTimeLater))
        Change_Listed_Name(pListing, stName, bAdded);
}

// The layer has just renamed stFrom to stTo: within one folder its listing follows both at once.
void Note_Rename(const std::string& stFrom, const std::string& stTo) {
    gMadeTemporary = {};
    std::string stFromFolder, stFromName, stToFolder, stToName;
    Split_Path(stFrom, &stFromFolder, &stFromName);
    Split_Path(stTo, &stToFolder, &stToName);
    if (stFromFolder != stToFolder) {
        Note_Entry(stFrom, false);
        Note_Entry(stTo, true);
    } else if (FOLDER_LISTING* pListing = Follow_Listing(stFromFolder)) {
        Change_Listed_Name(pListing, stFromName, false);
        Change_Listed_Name(pListing, stToName, true);
    }
}

// The spelling of stName in a listing: as given where it is listed so, else the smallest of the
// others; empty when the name is not listed in any letter case.
std::string Find_Spelling(const FOLDER_LISTING& listing, const std::string& stName) {
    auto it = listing.names.find(Lower_Case(stName));
    if (it == listing.names.end()) return "";
    return it->second.count(stName) ? stName : *it->second.begin();
}

std::string Find_Listed_Entry(const std::string& stFolder, const std::string& stName) {
    struct stat st;
    const FOLDER_LISTING* pListing =
        Stat_Folder(stFolder, &st) ? Get_Listing(stFolder, st) : nullptr;
    return pListing ? Find_Spelling(*pListing, stName) : "";
}

// Whether the nearest folder above stFolder whose listing is kept, stFolder's own aside, lacks
// the next component down in every letter case: then stFolder is nowhere, in no spelling, and
// one stat of that folder told so (a missing folder looked in again and again).
bool Is_Listed_As_Missing(const std::string& stFolder) {
    if (gListings.count(stFolder)) return false;
    std::string stBelow = stFolder;
    while (true) {
        std::string stAbove, stName;
        Split_Path(stBelow, &stAbove, &stName);
        bool bPlain = !stName.empty() && stName != "." && stName != "..";
        if (!bPlain) return false;  // a plain name leaves a shorter folder above
        if (gListings.count(stAbove)) {
            struct stat st;
            const FOLDER_LISTING* pListing =
                Stat_Folder(stAbove, &st) ? Get_Listing(stAbove, st) : nullptr;
            return pListing && Find_Spelling(*pListing, stName).empty();
        }
        stBelow = stAbove;
    }
}

// How a listed path fared in the folder it names (Resolve_In_Listed_Folder).
enum LISTED_FOLDER { FOLDER_LISTED, FOLDER_MISSING, FOLDER_UNLISTED };

// A listed path whose folder exists as spelled resolves to that folder (every component of it
// exists as given) and the name found in its kept listing: one stat of the folder in all.
// FOLDER_MISSING: no folder is there as spelled, so the path as given does not exist either.
// FOLDER_UNLISTED: the folder cannot be read, or the name is no plain one. Either way the caller
// resolves the path component by component.
LISTED_FOLDER Resolve_In_Listed_Folder(const std::string& stUnix, std::string* pOut,
                                       bool* pExists) {
    size_t nSlash = stUnix.rfind('/');
    size_t nName = nSlash == std::string::npos ? 0 : nSlash + 1;
    std::string stName = stUnix.substr(nName);
    if (stName.empty() || stName == "." || stName == "..") return FOLDER_UNLISTED;
    std::string stFolder, stUnused;
    Split_Path(stUnix, &stFolder, &stUnused);
    if (Is_Listed_As_Missing(stFolder)) {
        *pExists = false;
        return FOLDER_LISTED;  // the path as given, found nowhere
    }
    struct stat st;
    if (!Stat_Folder(stFolder, &st)) return FOLDER_MISSING;
    const FOLDER_LISTING* pListing = Get_Listing(stFolder, st);
    if (!pListing) return FOLDER_UNLISTED;
    std::string stSpelling = Find_Spelling(*pListing, stName);
    *pExists = !stSpelling.empty();
    *pOut = stUnix.substr(0, nName) + (*pExists ? stSpelling : stName);
    return FOLDER_LISTED;
}

// Resolves stPath component by component; returns whether the whole path exists. bListed: each
// folder is searched through its kept listing (a file about to be written, a name looked up again
// and again).
bool Resolve(const std::string& stPath, std::string* pOut, bool bListed = false) {
    std::string stUnix = stPath;
    for (char& ch : stUnix)
        if (ch == '\\') ch = '/';
    *pOut = stUnix;
    if (stUnix.empty()) return false;
    LISTED_FOLDER nFolder = FOLDER_UNLISTED;
    if (bListed) {
        bool bExists = false;
        nFolder = Resolve_In_Listed_Folder(stUnix, pOut, &bExists);
        if (nFolder == FOLDER_LISTED) return bExists;
    }
    if (nFolder != FOLDER_MISSING && Exists(stUnix)) return true;

    std::vector<std::string> aParts;
    size_t nStart = 0;
    while (nStart <= stUnix.size()) {
        size_t nEnd = stUnix.find('/', nStart);
        if (nEnd == std::string::npos) nEnd = stUnix.size();
        aParts.push_back(stUnix.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }

    // aParts[0] is empty for an absolute path; other empty parts come from doubled or trailing
    // slashes and stay as they are.
    std::string stResolved;
    bool bSearching = true;  // off once a component is missing: nothing below it can exist
    for (size_t i = 0; i < aParts.size(); i++) {
        std::string stFolder = i == 0 ? "." : (stResolved.empty() ? "/" : stResolved);
        std::string stPrefix = i == 0 ? "" : stResolved + "/";
        std::string stPart = aParts[i];
        bool bPlain = !stPart.empty() && stPart != "." && stPart != "..";
        // A folder whose listing is kept answers for its entries: no stat of each.
        bool bKept = bListed && gListings.count(stFolder) != 0;
        if (bSearching && bPlain && (bKept || !Exists(stPrefix + stPart))) {
            std::string stMatch = bListed ? Find_Listed_Entry(stFolder, stPart)
                                          : Find_Entry_No_Case(stFolder, stPart);
            if (stMatch.empty())
                bSearching = false;
            else
                stPart = stMatch;
        }
        stResolved = stPrefix + stPart;
    }
    *pOut = stResolved;
    return bSearching && Exists(stResolved);  // nothing below a missing component exists
}

// Resolves szPath into szOut as Platform_Resolve_Path does; bListed as for Resolve.
int Resolve_Into(const char* szPath, char* szOut, size_t nOut, bool bListed) {
    if (!szOut || nOut == 0) return 0;
    szOut[0] = 0;
    if (!szPath) return 0;
    std::string stResolved;
    bool bExists = Resolve(szPath, &stResolved, bListed);
    // A path that does not fit is no path at all: a cut one could name another file.
    if (stResolved.size() >= nOut) {
        errno = ENAMETOOLONG;
        return 0;
    }
    memcpy(szOut, stResolved.c_str(), stResolved.size() + 1);
    return bExists ? 1 : 0;
}

}  // namespace

int Platform_Resolve_Path(const char* szPath, char* szOut, size_t nOut) {
    return Resolve_Into(szPath, szOut, nOut, false);
}

int Platform_Resolve_Listed_Path(const char* szPath, char* szOut, size_t nOut) {
    return Resolve_Into(szPath, szOut, nOut, true);
}

int Test_Get_Folder_Read_Count() {
    return gFolderReads;
}

FILE* Platform_Open_File(const char* szPath, const char* szMode) {
    if (!szPath || !szMode) {
        errno = EINVAL;
        return nullptr;
    }
    bool bWriting = strchr(szMode, 'w') || strchr(szMode, 'a');
    std::string stResolved;
    bool bExists = Resolve(szPath, &stResolved, bWriting);
    if (stResolved.empty() || stResolved.size() >= 4096) {
        errno = stResolved.empty() ? ENOENT : ENAMETOOLONG;
        return nullptr;
    }
    FILE* pFile = fopen(stResolved.c_str(), szMode);
    if (pFile && !bExists) Note_Entry(stResolved, true);
    return pFile;
}

int Platform_Remove_File(const char* szPath) {
    char szResolved[4096];
    if (!Platform_Resolve_Path(szPath, szResolved, sizeof(szResolved))) return 0;
    if (remove(szResolved) != 0) return 0;
    Note_Entry(szResolved, false);
    return 1;
}

int Platform_Rename_File(const char* szFrom, const char* szTo) {
    std::string stSource, stTarget;
    if (szFrom && szTo && gMadeTemporary.stTemporary == szFrom && gMadeTemporary.stGiven == szTo) {
        stSource = szFrom;
        stTarget = gMadeTemporary.stTarget;
    } else {
        char szSource[4096];
        char szTarget[4096];
        if (!Platform_Resolve_Path(szFrom, szSource, sizeof(szSource))) return 0;
        Resolve_Into(szTo, szTarget, sizeof(szTarget), true);
        if (!szTarget[0]) return 0;
        stSource = szSource;
        stTarget = szTarget;
    }
    // rename(2) replaces an existing target in one step.
    if (rename(stSource.c_str(), stTarget.c_str()) != 0) return 0;
    Note_Rename(stSource, stTarget);
    return 1;
}

int Platform_Sync_File(FILE* pFile) {
    if (!pFile || fflush(pFile) != 0) return 0;
    return fsync(fileno(pFile)) == 0 ? 1 : 0;
}

FILE* Platform_Create_Temporary_File(const char* szPath, char* szOut, size_t nOut) {
    char szTarget[4096];
    if (!szPath || !szOut || nOut == 0) {
        errno = EINVAL;
        return nullptr;
    }
    Resolve_Into(szPath, szTarget, sizeof(szTarget), true);
    if (!szTarget[0]) {
        errno = ENOENT;
        return nullptr;
    }
    // The name only needs to be new: a clash is a retry, never an open of someone else's file.
    static unsigned s_uSerial = 0;
    const int kAttempts = 100;
    for (int n = 0; n < kAttempts; n++) {
        int nLength = snprintf(szOut, nOut, "%s.%d-%u.tmp", szTarget, (int)getpid(), ++s_uSerial);
        if (nLength < 0 || (size_t)nLength >= nOut) {
            errno = ENAMETOOLONG;
            return nullptr;
        }
        int nFile = open(szOut, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (nFile < 0 && errno == EEXIST) continue;
        if (nFile < 0) return nullptr;
        FILE* pFile = fdopen(nFile, "wb");
        if (!pFile) {
            int nError = errno;
            close(nFile);
            unlink(szOut);
            errno = nError;
            return nullptr;
        }
        Note_Entry(szOut, true, true);
        gMadeTemporary = {szOut, szPath, szTarget};
        return pFile;
    }
    errno = EEXIST;
    return nullptr;
}

int Platform_Is_Read_Only_File(const char* szPath) {
    char szResolved[4096];
    struct stat st;
    if (!Resolve_Into(szPath, szResolved, sizeof(szResolved), true) ||
        stat(szResolved, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

int Platform_Make_Directory(const char* szPath) {
    if (!szPath) return 0;
    // A folder there as spelled is the one resolving finds: one stat answers.
    std::string stGiven = szPath;
    for (char& ch : stGiven)
        if (ch == '\\') ch = '/';
    if (!stGiven.empty() && Is_Directory(stGiven)) return 1;
    char szResolved[4096];
    if (Resolve_Into(szPath, szResolved, sizeof(szResolved), true))
        return Is_Directory(szResolved);
    if (!szResolved[0]) return 0;
    if (mkdir(szResolved, 0755) == 0) {
        std::string stMade = szResolved;  // its name, not an empty one after a trailing slash
        while (stMade.size() > 1 && stMade.back() == '/') stMade.pop_back();
        Note_Entry(stMade, true);
        return 1;
    }
    return errno == EEXIST && Is_Directory(szResolved) ? 1 : 0;
}
