// A player's value in each of the 30 leader categories, with the qualifying minimums of the
// averages and rates.
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"

#define MAX_LEADER_GAMES 17

// Who a category is open to: a bit per position group (GROUP_SKILL .. GROUP_QUARTERBACK).
#define FOR_QB (1 << GROUP_QUARTERBACK)
#define FOR_SKILL (1 << GROUP_SKILL)
#define FOR_DEFENCE (1 << GROUP_DEFENCE)
#define FOR_KICKERS (1 << GROUP_KICKERS)
#define FOR_RETURNERS (FOR_SKILL | FOR_DEFENCE)
#define FOR_ALL (FOR_QB | FOR_SKILL | FOR_DEFENCE | FOR_KICKERS | (1 << GROUP_LINE))

typedef struct LEADER_CATEGORY {
    int nStat;       // SEASON_STAT id; VITAL_CAP_IMPACT for the last category
    int nGroups;     // FOR_ bits
    int nMinStat;    // the stat of the qualifying minimum; -1 when none
    int nMinOver17;  // its minimum over 17 games
} LEADER_CATEGORY;

static constexpr LEADER_CATEGORY kCategories[LEADER_CATEGORY_COUNT] = {
    {2, FOR_QB, -1, 0},           {3, FOR_QB, -1, 0},           {5, FOR_QB, -1, 0},
    {101, FOR_QB, 2, 224},        {6, FOR_QB, -1, 0},           {103, FOR_QB, 2, 224},
    {100, FOR_QB, 2, 224},        {110, FOR_QB, 0, 8},          {118, FOR_RETURNERS, 14, 16},
    {16, FOR_RETURNERS, -1, 0},   {7, FOR_SKILL, -1, 0},        {8, FOR_SKILL, -1, 0},
    {9, FOR_SKILL, -1, 0},        {112, FOR_SKILL, 7, 112},     {10, FOR_SKILL, -1, 0},
    {11, FOR_SKILL, -1, 0},       {12, FOR_SKILL, -1, 0},       {113, FOR_SKILL, 10, 32},
    {148, FOR_RETURNERS, 10, 32}, {119, FOR_RETURNERS, 17, 16}, {19, FOR_RETURNERS, -1, 0},
    {147, FOR_DEFENCE, -1, 0},    {6, FOR_DEFENCE, -1, 0},      {5, FOR_DEFENCE, -1, 0},
    {143, FOR_DEFENCE, -1, 0},    {7, FOR_DEFENCE, -1, 0},      {121, FOR_KICKERS, -1, 0},
    {123, FOR_KICKERS, 122, 16},  {115, FOR_KICKERS, 2, 16},    {VITAL_CAP_IMPACT, FOR_ALL, -1, 0},
};

// A player's statistic as Get_Player_Stat reads it, from his plain numbers when they are at hand.
static int Read_Stat(const int32_t* pStats, int nTeam, int nSlot, int nSeason, int nStat) {
    if (pStats != NULL && nStat >= 0 && nStat < SEASON_STAT_STORED)
        return pStats[nStat];
    return Get_Player_Stat(nTeam, nSlot, nSeason, nStat);
}

// What the qualifying minimums of a season kind are scaled by, read once for many categories. A
// longer season is measured as 17 games. The setting is read as stored, without the accessor's
// repair, so that a painted leader list never writes to the league.
typedef struct MINIMUM_SCALE {
    int nGames;
    int nProgress;  // per mille of the current season; 1000 for the other kinds
} MINIMUM_SCALE;

static MINIMUM_SCALE Get_Minimum_Scale(int nSeason) {
    MINIMUM_SCALE scale;
    scale.nGames = Min_Int(gUniverseStats[UNIVERSE_SEASON_GAMES], MAX_LEADER_GAMES);
    scale.nProgress = nSeason == SEASON_CURRENT ? Get_Season_Progress() : 1000;
    return scale;
}

static int Is_Qualified(const LEADER_CATEGORY* pCategory, const MINIMUM_SCALE* pScale,
                        const int32_t* pStats, int nTeam, int nSlot, int nSeason) {
    if (pCategory->nMinStat < 0)
        return 1;
    int nThreshold =
        (pCategory->nMinOver17 * pScale->nGames + MAX_LEADER_GAMES / 2) / MAX_LEADER_GAMES;
    if (nSeason == SEASON_CURRENT)
        nThreshold = (nThreshold * pScale->nProgress + 500) / 1000;
    return Read_Stat(pStats, nTeam, nSlot, nSeason, pCategory->nMinStat) >= nThreshold;
}

int Is_Leader_Qualified(int nTeam, int nSlot, int nSeason, int nCategory) {
    if (nCategory < 0 || nCategory >= LEADER_CATEGORY_COUNT)
        return 0;
    MINIMUM_SCALE scale = Get_Minimum_Scale(nSeason);
    return Is_Qualified(&kCategories[nCategory], &scale, NULL, nTeam, nSlot, nSeason);
}

// The value of an open category to a used slot, its plain numbers passed when at hand.
static int Category_Value(const LEADER_CATEGORY* pCategory, const MINIMUM_SCALE* pScale,
                          const int32_t* pStats, int nTeam, int nSlot, int nSeason) {
    if (!Is_Qualified(pCategory, pScale, pStats, nTeam, nSlot, nSeason))
        return 0;
    if (pCategory->nStat == VITAL_CAP_IMPACT)
        return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT);
    return Read_Stat(pStats, nTeam, nSlot, nSeason, pCategory->nStat);
}

int Get_Leader_Stat_Value(int nTeam, int nSlot, int nCategory, int nSeason) {
    if (!Is_Valid_Team(nTeam) || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        return 0;
    if (!Is_Player_Slot_Used(nTeam, nSlot) ||
        !Is_Leader_Category_Open(nCategory, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)))
        return 0;
    MINIMUM_SCALE scale = Get_Minimum_Scale(nSeason);
    return Category_Value(&kCategories[nCategory], &scale, NULL, nTeam, nSlot, nSeason);
}

static_assert(LEADER_CATEGORY_COUNT < 32, "a bit per category");

// The categories open to each position group (GROUP_SKILL .. GROUP_QUARTERBACK), a bit each.
static constexpr uint32_t Categories_Open_To(int nGroup) {
    uint32_t uOpen = 0;
    for (int nCategory = 0; nCategory < LEADER_CATEGORY_COUNT; nCategory++) {
        if (kCategories[nCategory].nGroups & (1 << nGroup))
            uOpen |= 1u << nCategory;
    }
    return uOpen;
}

static constexpr uint32_t kOpenByGroup[] = {
    Categories_Open_To(GROUP_SKILL),       Categories_Open_To(GROUP_LINE),
    Categories_Open_To(GROUP_DEFENCE),     Categories_Open_To(GROUP_KICKERS),
    Categories_Open_To(GROUP_QUARTERBACK),
};

uint32_t Get_Open_Leader_Categories(int nPosition) {
    if (nPosition < 0 || nPosition >= POSITION_COUNT)
        return 0;
    int nGroup = Get_Position_Group_QB4(nPosition);
    return nGroup >= 0 && nGroup <= GROUP_QUARTERBACK ? kOpenByGroup[nGroup] : 0;
}

int Is_Leader_Category_Open(int nCategory, int nPosition) {
    if (nCategory < 0 || nCategory >= LEADER_CATEGORY_COUNT)
        return 0;
    return (Get_Open_Leader_Categories(nPosition) >> nCategory) & 1u;
}

// The slot, the position and the minimums' scale are read once for all the categories asked for.
void Get_Leader_Stat_Values(int nTeam, int nSlot, int nSeason, uint32_t uCategories,
                            int* anValues) {
    int bUsed = Is_Player_Slot_Used(nTeam, nSlot);  // false for a team or slot out of range
    int nPosition = bUsed ? Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) : -1;
    const int32_t* pStats = bUsed ? Get_Plain_Season_Stats(nTeam, nSlot, nSeason) : NULL;
    uint32_t uAsked = uCategories & ((1u << LEADER_CATEGORY_COUNT) - 1);
    uint32_t uOpen = Get_Open_Leader_Categories(nPosition) & uAsked;
    for (uint32_t uClosed = uAsked & ~uOpen; uClosed != 0; uClosed &= uClosed - 1)
        anValues[__builtin_ctz(uClosed)] = 0;
    if (uOpen == 0)
        return;
    MINIMUM_SCALE scale = Get_Minimum_Scale(nSeason);
    for (; uOpen != 0; uOpen &= uOpen - 1) {
        int nCategory = __builtin_ctz(uOpen);
        anValues[nCategory] =
            Category_Value(&kCategories[nCategory], &scale, pStats, nTeam, nSlot, nSeason);
    }
}

const RECORD_BOOK_ROW* Get_Record_Book_Row(int nTable, int nCategory, int nRow) {
    if (nTable < 0 || nTable >= RECORD_BOOK_TABLES || nCategory < 0 ||
        nCategory >= RECORD_BOOK_CATEGORIES || nRow < 0 || nRow >= RECORD_BOOK_ROWS) {
        Report_Error("Record book row %d,%d,%d out of range", nTable, nCategory, nRow);
        return NULL;
    }
    return &gRecordBook[nTable][nCategory][nRow];
}

void Set_Record_Book_Row(int nTable, int nCategory, int nRow, const RECORD_BOOK_ROW* pRow) {
    const RECORD_BOOK_ROW* pStored = Get_Record_Book_Row(nTable, nCategory, nRow);
    if (pStored)
        gRecordBook[nTable][nCategory][nRow] = *pRow;
}
