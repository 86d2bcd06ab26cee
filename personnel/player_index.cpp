// The players an import file's lines look up, by outside id and by full name, gathered once for
// the whole file instead of searched for on every line.
#include <ctype.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/core.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "personnel/personnel_internal.h"

static bool gbIndexOpen = false;
static std::unordered_set<int> gPlayerIds;  // of every slot of teams 0..40 (0: the empty ones)
static std::unordered_map<std::string, PLAYER_REF> gOutsideIds;  // the first holder of each
// The carriers of each full name in league order, gathered at the first name looked up: reading
// a name may fill an empty one, which the league's search does at the same point.
static bool gbNamesGathered = false;
static std::unordered_map<std::string, std::vector<PLAYER_REF>> gNames;

static std::string Get_Index_Key(const char* szText) {
    std::string stKey(szText);
    for (char& ch : stKey)
        ch = (char)tolower((unsigned char)ch);
    return stKey;
}

void Open_Player_Index(void) {
    Close_Player_Index();
    gbIndexOpen = true;
    for (int nTeam = 0; nTeam <= LAST_DRAFT_POOL_TEAM; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            gPlayerIds.insert(Get_Player_Vital_Stat_Raw(nTeam, nSlot, VITAL_PLAYER_ID));
    }
    For_Each_Roster_Player([](int nTeam, int nSlot) {
        const char* szId = Get_Player_Ostrel_ID(nTeam, nSlot);
        if (szId[0] != 0)
            gOutsideIds.emplace(Get_Index_Key(szId), Pack_Player_Ref(nTeam, nSlot));
    });
}

void Close_Player_Index(void) {
    gbIndexOpen = false;
    gbNamesGathered = false;
    gPlayerIds.clear();
    gOutsideIds.clear();
    gNames.clear();
}

int Get_Indexed_Player_By_ID(int* pTeam, int* pSlot, int nId) {
    if (gbIndexOpen && gPlayerIds.count(nId) == 0) {
        Unpack_Player_Ref(NO_PLAYER_REF, pTeam, pSlot);
        return 0;
    }
    return Get_Player_By_ID(pTeam, pSlot, nId);
}

int Find_Indexed_Outside_Id(const char* szText, int* pTeam, int* pSlot) {
    if (!gbIndexOpen)
        return INDEX_NOT_OPEN;
    auto it = gOutsideIds.find(Get_Index_Key(szText));
    if (it == gOutsideIds.end())
        return 0;
    Unpack_Player_Ref(it->second, pTeam, pSlot);
    return 1;
}

const std::vector<PLAYER_REF>* Get_Indexed_Name_Carriers(const char* szName) {
    static const std::vector<PLAYER_REF> kNobody;
    if (!gbIndexOpen)
        return NULL;
    if (!gbNamesGathered) {
        gbNamesGathered = true;
        For_Each_Roster_Player([](int nTeam, int nSlot) {
            char szFull[PLAYER_NAME_TEXT_SIZE];
            Get_Player_Full_Name(nTeam, nSlot, szFull, sizeof szFull);
            gNames[Get_Index_Key(szFull)].push_back(Pack_Player_Ref(nTeam, nSlot));
        });
    }
    auto it = gNames.find(Get_Index_Key(szName));
    return it == gNames.end() ? &kNobody : &it->second;
}
