// Playbook images, the built-in plays, their readers and writers, the result counters and the
// playbook of each era and style.
#include <stdio.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/file_size_limit.h"
#include "common/text_files.h"
#include "common/value_digest.h"
#include "database/league_writes.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"
#include "engine_test_fixture.h"
#include "game/game.h"
#include "shell/shell.h"

TEST_F(EngineTest, DefaultPlaybookFillsTheImages) {
    const OFFENSIVE_PLAYBOOK* pOffence = Get_Team_Offensive_Playbook(TEST_HOME);
    const DEFENSIVE_PLAYBOOK* pDefence = Get_Team_Defensive_Playbook(TEST_HOME);
    ASSERT_TRUE(pOffence != NULL && pDefence != NULL);
    EXPECT_STREQ(pOffence->aszCategories[0], "Inside Runs");
    EXPECT_STREQ(pOffence->aszCategories[5], "Trick/Special");
    EXPECT_STREQ(pDefence->aszCategories[2], "Pass Defense");
    char szText[PLAYBOOK_DESCRIPTION_SIZE];
    Get_Offensive_Playbook_Description(TEST_HOME, szText, sizeof(szText));
    EXPECT_STREQ(szText,
                 "The default offensive playbook includes 20 running plays and 34 passing plays.");
    Get_Defensive_Playbook_Description(TEST_HOME, szText, sizeof(szText));
    EXPECT_STREQ(szText,
                 "The default defensive playbook is primarily built around the 4-3 formation.");

    char szName[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(TEST_HOME, 53, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Gun 59 End Around");
    Get_Defensive_Play_Name(TEST_HOME, 29, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Deep Prevent");
    EXPECT_EQ(Get_Defensive_Play_Role(TEST_HOME, 8, 6), DOUBLE_TEAM_ROLE);
    EXPECT_TRUE(Is_Offensive_Play_Defined(TEST_HOME, 59));
    EXPECT_FALSE(Is_Offensive_Play_Defined(DEFAULT_PLAYBOOK, 0));
    EXPECT_FALSE(Is_Defensive_Play_Defined(TEST_HOME, 30));
    EXPECT_TRUE(Get_Team_Offensive_Playbook(40) != NULL);
    EXPECT_TRUE(Get_Team_Offensive_Playbook(33) == NULL);  // not in use
}

// The built-in tables hold what every team falls back on.
TEST_F(EngineTest, BuiltInTablesShape) {
    int nRuns = 0, nPasses = 0;
    for (int nPlay = 0; nPlay < TEAM_OFFENSIVE_PLAY_COUNT; nPlay++) {
        const OFFENSIVE_PLAY& play = gDefaultOffensivePlays[nPlay];
        EXPECT_TRUE(play.szName[0] && play.szDescription[0]) << nPlay;
        EXPECT_TRUE(play.nFormation >= 0 && play.nFormation < FIRST_DEFENSIVE_FORMATION) << nPlay;
        nRuns += Is_Run_Play(DEFAULT_PLAYBOOK, nPlay);
        nPasses += Is_Pass_Play(DEFAULT_PLAYBOOK, nPlay);
        for (int nRoute : play.anRoutes)
            EXPECT_TRUE(nRoute >= 0 && nRoute < PASS_ROUTE_COUNT) << nPlay;
    }
    EXPECT_EQ(nRuns, 22);  // 20 running plays and the two end arounds
    EXPECT_EQ(nPasses, 32);
    for (int nPlay = 0; nPlay < DEFENSIVE_PLAY_COUNT; nPlay++) {
        const DEFENSIVE_PLAY& play = gDefaultDefensivePlays[nPlay];
        EXPECT_TRUE(play.nFormation >= FIRST_DEFENSIVE_FORMATION &&
                    play.nFormation < FIRST_SPECIAL_FORMATION)
            << nPlay;
        for (int nRole : play.anRoles)
            EXPECT_TRUE(nRole >= 0 && nRole <= DOUBLE_TEAM_ROLE) << nPlay;
    }
    EXPECT_STREQ(gDefaultOffensivePlays[57].szDescription,
                 "The holder tosses a quick pass ahead of the the breaking tight end.");
    EXPECT_EQ(gDefaultOffensivePlays[58].szDescription[0], 0);
    EXPECT_TRUE(Is_Blitz_Play(DEFAULT_PLAYBOOK, 22));   // six rushers
    EXPECT_FALSE(Is_Blitz_Play(DEFAULT_PLAYBOOK, 20));  // four
    for (int nPlay : {-1, DEFENSIVE_PLAY_COUNT}) {      // no play: no rusher, no role
        EXPECT_FALSE(Is_Blitz_Play(DEFAULT_PLAYBOOK, nPlay));
        EXPECT_FALSE(Has_Double_Team_Role(DEFAULT_PLAYBOOK, nPlay));
        EXPECT_EQ(Count_Deep_Zone_Defenders(DEFAULT_PLAYBOOK, nPlay), 0);
    }
}

// The built-in tables a person sees on the field and in the playbooks (where each spot stands and
// who fills it, the routes, the plays, the commentary), pinned whole. When a table changes on
// purpose, check it and write in the digest the failure prints.
TEST_F(EngineTest, BuiltInTablesKeepTheirContent) {
    ValueDigest spots, routes, kicks, offence, defence, phrases;
    for (const auto& formation : FORMATION_SPOT_TABLE)
        for (const FORMATION_SPOT& spot : formation)
            spots.Add(&spot, sizeof spot);
    for (const PASS_ROUTE& route : gPassRoutes) {
        routes.Add(route.szName);
        routes.Add(route.aPoints, sizeof route.aPoints);
        routes.Add(route.anSegmentFlags, sizeof route.anSegmentFlags);
        for (int n : {route.nKind, route.nMinDepth, route.nMaxDepth})
            routes.Add(n);
    }
    kicks.Add(gKickingPlays, sizeof gKickingPlays);
    offence.Add(gDefaultOffensivePlays, sizeof gDefaultOffensivePlays);
    defence.Add(gDefaultDefensivePlays, sizeof gDefaultDefensivePlays);
    for (const auto& kind : NARRATION_PHRASES)
        for (const char* szPhrase : kind)
            phrases.Add(szPhrase);
    const struct {
        const char* szTable;
        uint64_t uDigest, uPinned;
    } kTables[] = {
        {"formation spots", spots.Value(), 0x8cd189c65cc63374ULL},
        {"pass routes", routes.Value(), 0xfdece354de7e2369ULL},
        {"kicking plays", kicks.Value(), 0x93571845c29bc760ULL},
        {"default offensive plays", offence.Value(), 0x15f572e3dd4f60f1ULL},
        {"default defensive plays", defence.Value(), 0xafef29c8dadd487eULL},
        {"narration phrases", phrases.Value(), 0xfbc93388f03bdf4bULL},
    };
    for (const auto& table : kTables)
        EXPECT_EQ(table.uDigest, table.uPinned)
            << table.szTable << " changed: new digest 0x" << std::hex << table.uDigest << "ULL";
}

// Plays 54..59 come from the built-in table whatever a team's image holds.
TEST_F(EngineTest, FixedPlaysAndOutOfRangeReads) {
    snprintf(Edit_Team_Offensive_Playbook(TEST_HOME)->aPlays[58].szName, PLAY_NAME_SIZE, "Trick");
    Edit_Team_Offensive_Playbook(TEST_HOME)->aPlays[58].nType = PLAY_PASS;
    char szName[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(TEST_HOME, HARD_CODED_PUNT_PLAY, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Punt");
    EXPECT_EQ(Get_Offensive_Play_Formation(TEST_HOME, HARD_CODED_PUNT_PLAY), FORMATION_PUNT);
    EXPECT_EQ(Get_Offensive_Play_Type(TEST_HOME, HARD_CODED_PUNT_PLAY), PLAY_PUNT);
    EXPECT_EQ(Get_Offensive_Play_Type(TEST_HOME, 60), -1);
    EXPECT_FALSE(Is_Run_Play(TEST_HOME, 60) || Is_Pass_Play(TEST_HOME, 60));
    EXPECT_TRUE(Is_Kneel_Down_Play(TEST_HOME, KNEEL_DOWN_PLAY));
    Get_Offensive_Play_Name(TEST_HOME, -1, szName, sizeof(szName));
    EXPECT_STREQ(szName, "");

    Set_Offensive_Play_Route(TEST_HOME, 54, 0, 3);
    EXPECT_EQ(Last_Error(), "Invalid nPlay in Set_Offensive_Play_Route(2, [54], 0, 3)");
    Set_Offensive_Play_Route(TEST_HOME, 0, 5, 3);
    EXPECT_EQ(Last_Error(), "Invalid nReceiver in Set_Offensive_Play_Route(2, 0, [5], 3)");
    EXPECT_EQ(Get_Offensive_Play_Route(TEST_HOME, 54, 0), 39);
    Set_Offensive_Play_Route(TEST_HOME, 0, 4, 9);
    EXPECT_EQ(Get_Offensive_Play_Route(TEST_HOME, 0, 4), 9);
    EXPECT_EQ(Get_Offensive_Play_Route(DEFAULT_PLAYBOOK, 0, 4), 8);
    EXPECT_EQ(Set_Offensive_Play_Primary_Player(TEST_HOME, 58, 2), 0);
    EXPECT_EQ(Set_Offensive_Play_Primary_Player(DEFAULT_PLAYBOOK, 0, 2), 0);
    EXPECT_EQ(Set_Offensive_Play_Primary_Player(TEST_HOME, 0, 2), 1);
    EXPECT_EQ(Get_Offensive_Play_Primary_Player(TEST_HOME, 0), 2);
    Set_Defensive_Play_Role(TEST_HOME, 0, 11, 3);
    EXPECT_EQ(Last_Error(), "Invalid nPlayer in Set_Defensive_Play_Role(2, 0, [11], 3)");
    Clear_Errors();
    Set_Defensive_Play_Role(TEST_HOME, 0, 0, 3);  // the first defender is a defender too
    EXPECT_EQ(Last_Error(), "");
    EXPECT_EQ(Get_Defensive_Play_Role(TEST_HOME, 0, 0), 3);
    EXPECT_EQ(Get_Defensive_Play_Role(TEST_HOME, 0, PLAY_DEFENDERS), -1);
    EXPECT_EQ(Get_Defensive_Play_Role(TEST_HOME, 0, -1), -1);
    for (int nPlay : {-1, OFFENSIVE_PLAY_COUNT})
        EXPECT_FALSE(Has_Play_Result_Data(TEST_HOME, PLAYBOOK_SIDE_OFFENCE, nPlay)) << nPlay;
    for (int nPlay : {-1, DEFENSIVE_PLAY_COUNT})
        EXPECT_FALSE(Has_Play_Result_Data(TEST_HOME, PLAYBOOK_SIDE_DEFENCE, nPlay)) << nPlay;
    EXPECT_FALSE(Has_Play_Result_Data(DEFAULT_PLAYBOOK, PLAYBOOK_SIDE_OFFENCE, 0));

    // Kicking plays are numbered modulo ten, negative numbers too.
    char szKick[PLAY_NAME_SIZE];
    Get_Kicking_Play_Name(13, szKick, sizeof(szKick));
    EXPECT_STREQ(szKick, "Surprise Onside");
    Get_Kicking_Play_Name(-9, szKick, sizeof(szKick));
    EXPECT_STREQ(szKick, "Squib Kick");
    char szKickText[PLAY_DESCRIPTION_SIZE] = "";
    Get_Kicking_Play_Description(11, szKickText, sizeof(szKickText));
    EXPECT_STREQ(szKickText,
                 "The squib kick sacrifices distance for a lower risk of a long runback.");
    EXPECT_EQ(Get_Kicking_Play_Type(2), PLAY_ONSIDE_KICK);
    EXPECT_FALSE(Is_Kicking_Play_Defined(7));
}

// The field goal describes the kick of the live game; the goalposts moved back in 1974.
TEST_F(EngineTest, FieldGoalDescriptionNamesTheDistance) {
    char szText[PLAY_DESCRIPTION_SIZE];
    Get_Offensive_Play_Description(TEST_HOME, HARD_CODED_FIELD_GOAL_PLAY, szText, sizeof(szText));
    EXPECT_STREQ(szText, "");
    gLiveGame = pGame;
    pGame->nYardLine = 30;
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1973);
    Get_Offensive_Play_Description(TEST_HOME, HARD_CODED_FIELD_GOAL_PLAY, szText, sizeof(szText));
    EXPECT_STREQ(szText, "37-Yard Field Goal Attempt");
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1974);
    Get_Offensive_Play_Description(TEST_HOME, HARD_CODED_FIELD_GOAL_PLAY, szText, sizeof(szText));
    EXPECT_STREQ(szText, "47-Yard Field Goal Attempt");
    gLiveGame = NULL;
}

TEST_F(EngineTest, PlayDepthClasses) {
    const struct {
        int nPlay, nClass;
    } kCases[] = {
        {0, CLASS_INSIDE_RUN},    // hole 1
        {10, CLASS_OUTSIDE_RUN},  // hole 4
        {7, CLASS_DRAW},
        {21, CLASS_SHORT_PASS},   // screen behind the line
        {20, CLASS_MEDIUM_PASS},  // slant, 4..9
        {49, CLASS_LONG_PASS},    // go, 22..40
        {HARD_CODED_PUNT_PLAY, CLASS_SHORT_PASS},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Get_Offensive_Play_Depth_Class(TEST_HOME, c.nPlay), c.nClass) << c.nPlay;
    EXPECT_EQ(Last_Error(), "Invalid nReceiver in Get_Offensive_Play_Route(2, 58, [-3])");
}

// A dive's designed gain by its ball carrier and hole (half the hole, plus a step that grows with
// the carrier); a play with a lead block aims two yards shorter.
TEST_F(EngineTest, TheDesignedGainOfADive) {
    OFFENSIVE_PLAY* pPlay = &Edit_Team_Offensive_Playbook(TEST_HOME)->aPlays[0];
    const int nRoute = pPlay->anRoutes[2];
    ASSERT_NE(nRoute, ROUTE_LEAD_BLOCK);
    const struct {
        int nPrimary, nHole, bLeadBlock, nYards;
    } kCases[] = {
        {-1, 4, 0, 3}, {0, 9, 0, 5}, {1, 2, 0, 2},  {1, 4, 0, 5}, {2, 4, 0, 5},
        {3, 4, 0, 4},  {4, 7, 0, 7}, {5, 8, 0, 10}, {2, 4, 1, 3}, {-1, 0, 1, 1},
    };
    for (const auto& c : kCases) {
        pPlay->nType = PLAY_DIVE;
        pPlay->nPrimaryPlayer = c.nPrimary;
        pPlay->nHole = c.nHole;
        pPlay->anRoutes[2] = c.bLeadBlock ? ROUTE_LEAD_BLOCK : nRoute;
        EXPECT_EQ(Get_Play_Yardage(TEST_HOME, 0), c.nYards)
            << c.nPrimary << " at " << c.nHole << (c.bLeadBlock ? " with a lead block" : "");
    }
}

// What one play adds to the counters of both calls.
TEST_F(EngineTest, PlayResultCounters) {
    const OFFENSIVE_PLAYBOOK* pOffence = Get_Team_Offensive_Playbook(TEST_HOME);
    const DEFENSIVE_PLAYBOOK* pDefence = Get_Team_Defensive_Playbook(TEST_VISITOR);
    pGame->currentPlay.nOffensiveCall = 0;   // an inside run
    pGame->currentPlay.nDefensiveCall = 22;  // a blitz
    pGame->currentPlay.nResult = FOURTH_DOWN | (5 << PLAY_WORD_TO_GO_SHIFT) | PLAY_WORD_HOME_BALL |
                                 (RESULT_RUN << PLAY_WORD_RESULT_SHIFT);
    pGame->nPlayYards = 5;  // exactly the yards to go
    Record_Play_Result_Counts(pGame);
    const int kPlays[OFFENSIVE_SITUATION_COUNT] = {1, 1, 0, 0, 1};
    for (int n = 0; n < OFFENSIVE_SITUATION_COUNT; n++) {
        EXPECT_EQ(pOffence->aanPlays[0][n], kPlays[n]) << n;
        EXPECT_EQ(pOffence->aanYards[0][n], 5 * kPlays[n]) << n;
        EXPECT_EQ(pOffence->aabConversions[0][n], kPlays[n]) << n;
        EXPECT_EQ(pOffence->aabTurnovers[0][n], 0) << n;
    }
    EXPECT_EQ(pDefence->aanPlays[22][CLASS_INSIDE_RUN], 1);
    EXPECT_EQ(pDefence->aabConversions[22][CLASS_INSIDE_RUN], 1);

    // A lost fumble counts a play and a turnover only.
    pGame->currentPlay.nResult = FIRST_DOWN | (10 << PLAY_WORD_TO_GO_SHIFT) | PLAY_WORD_HOME_BALL |
                                 (RESULT_FUMBLE_LOST << PLAY_WORD_RESULT_SHIFT);
    pGame->nFlags = GAME_FLAG_POSSESSION_CHANGED;
    pGame->nPlayYards = 12;
    Record_Play_Result_Counts(pGame);
    EXPECT_EQ(pOffence->aanPlays[0][SITUATION_ALL], 2);
    EXPECT_EQ(pOffence->aanYards[0][SITUATION_ALL], 5);
    EXPECT_EQ(pOffence->aabTurnovers[0][SITUATION_ALL], 1);
    EXPECT_EQ(pOffence->aabSacks[0][SITUATION_ALL], 0);
    EXPECT_EQ(pDefence->aabTurnovers[22][CLASS_INSIDE_RUN], 1);

    // The fixed plays are not counted; clearing one play clears its counters.
    pGame->currentPlay.nOffensiveCall = HARD_CODED_PUNT_PLAY;
    Record_Play_Result_Counts(pGame);
    EXPECT_EQ(pOffence->aanPlays[HARD_CODED_PUNT_PLAY][SITUATION_ALL], 0);
    // Nor is a play without an offensive call: neither playbook changes.
    const std::vector<uint8_t> offenceBefore((const uint8_t*)pOffence,
                                             (const uint8_t*)(pOffence + 1));
    const std::vector<uint8_t> defenceBefore((const uint8_t*)pDefence,
                                             (const uint8_t*)(pDefence + 1));
    pGame->currentPlay.nOffensiveCall = -1;
    Record_Play_Result_Counts(pGame);
    EXPECT_TRUE(memcmp(offenceBefore.data(), pOffence, offenceBefore.size()) == 0);
    EXPECT_TRUE(memcmp(defenceBefore.data(), pDefence, defenceBefore.size()) == 0);
    Reset_Play_Usage_Counters(TEST_HOME, PLAYBOOK_SIDE_OFFENCE, 0);
    EXPECT_EQ(pOffence->aanPlays[0][SITUATION_ALL], 0);
    EXPECT_EQ(pDefence->aanPlays[22][CLASS_INSIDE_RUN], 2);
    Reset_All_Play_Usage_Counters();
    EXPECT_EQ(pDefence->aanPlays[22][CLASS_INSIDE_RUN], 0);

    // The first defensive play clears as any other; the default playbook starts both sides afresh.
    DEFENSIVE_PLAYBOOK* pCounted = Edit_Team_Defensive_Playbook(TEST_VISITOR);
    pCounted->aanPlays[0][CLASS_INSIDE_RUN] = 4;
    Reset_Play_Usage_Counters(TEST_VISITOR, PLAYBOOK_SIDE_DEFENCE, 0);
    EXPECT_EQ(pDefence->aanPlays[0][CLASS_INSIDE_RUN], 0);
    pCounted->aanPlays[22][CLASS_INSIDE_RUN] = 4;
    Edit_Team_Offensive_Playbook(TEST_VISITOR)->aanPlays[0][SITUATION_ALL] = 4;
    Set_Team_Default_Playbook(TEST_VISITOR);
    EXPECT_EQ(pDefence->aanPlays[22][CLASS_INSIDE_RUN], 0);
    EXPECT_EQ(Get_Team_Offensive_Playbook(TEST_VISITOR)->aanPlays[0][SITUATION_ALL], 0);
}

TEST_F(EngineTest, PlaybookStylesAndSystems) {
    EXPECT_STREQ(Get_Team_Playbook_Style(29, 2019), "West Coast Scramble");
    EXPECT_STREQ(Get_Team_Playbook_Style(29, 2020), "Pocket Passer");
    EXPECT_STREQ(Get_Team_Playbook_Style(16, 2030), "Pistol Scramble");
    EXPECT_STREQ(Get_Team_Playbook_Style(2, 2018), "Running QB");
    EXPECT_TRUE(Get_Team_Playbook_Style(32, 2020) == NULL);

    // Team 3 follows the "Vikings": the default system until 2005, West Coast after.
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2005);
    EXPECT_EQ(Choose_Team_Offensive_System(3), SYSTEM_DEFAULT);
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2006);
    EXPECT_EQ(Choose_Team_Offensive_System(3), SYSTEM_WEST_COAST);
    EXPECT_EQ(Choose_Team_Offensive_System(16), SYSTEM_TWO_BACK);  // "49ers"
    EXPECT_EQ(Choose_Team_Offensive_System(0), SYSTEM_DOUBLE_TIGHT_END);
    EXPECT_EQ(Choose_Team_Offensive_System(33), SYSTEM_DEFAULT);
}

// Each team loads the playbook file of its era and system; a missing file changes nothing.
TEST_F(EngineTest, AssignedPlaybooksComeFromTheStyleFiles) {
    Platform_Make_Directory("playbooks");
    OFFENSIVE_PLAYBOOK image = *Get_Team_Offensive_Playbook(TEST_HOME);
    image.aPlays[0].szName[0] = '\0';
    snprintf(image.szName, PLAYBOOK_NAME_SIZE, "From the file");
    FILE* pFile = fopen("playbooks/Default.opb", "wb");
    ASSERT_TRUE(pFile != NULL);
    fwrite(&image, sizeof image, 1, pFile);
    fclose(pFile);

    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1990);
    Assign_Default_Playbooks();
    EXPECT_STREQ(Get_Team_Offensive_Playbook(3)->szName, "From the file");  // "Default"
    EXPECT_EQ(Get_Team_Stat(3, TEAM_OFFENSIVE_SYSTEM), SYSTEM_DEFAULT);
    EXPECT_STREQ(Get_Team_Offensive_Playbook(TEST_HOME)->szName, "");  // "Double Tight End"
    EXPECT_EQ(Get_Team_Stat(TEST_HOME, TEAM_OFFENSIVE_SYSTEM), SYSTEM_DOUBLE_TIGHT_END);

    // The whole reset puts the default plays back first, keeping the file's name.
    Set_Defensive_Play_Role(TEST_HOME, 0, 10, 12);
    Reset_All_Playbooks();
    char szName[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(3, 0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "");  // the file's plays replaced the defaults again
    Get_Offensive_Play_Name(TEST_HOME, 0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Pro 21 Dive");
    EXPECT_EQ(Get_Defensive_Play_Role(TEST_HOME, 0, 10), gDefaultDefensivePlays[0].anRoles[10]);

    // From 2016 a team with a style of its own loads the style's file, the others the default;
    // teams not in use are left alone.
    int nUnused = Count_Active_Teams();
    Set_Team_Stat(nUnused, TEAM_OFFENSIVE_SYSTEM, SYSTEM_TWO_BACK);
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2018);
    Set_Team_Default_Playbook(3);
    Assign_Default_Playbooks();
    Get_Offensive_Play_Name(3, 0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Pro 21 Dive");  // "Smash Mouth", missing
    EXPECT_EQ(Get_Team_Stat(nUnused, TEAM_OFFENSIVE_SYSTEM), SYSTEM_TWO_BACK);
    remove("playbooks/Default.opb");
}

// Loading a saved game of this edition keeps the playbooks as the user left them.
TEST_F(EngineTest, SavedGameKeepsEditedPlaybooks) {
    Set_Offensive_Play_Route(TEST_HOME, 0, 4, 9);
    Set_Defensive_Play_Role(TEST_HOME, 0, 10, 12);
    ASSERT_EQ(Save_Game_File("edited.vnt"), SAVE_OK);
    Set_Team_Default_Playbook(TEST_HOME);
    ASSERT_EQ(Load_Game_File("edited.vnt"), 1);
    EXPECT_EQ(Get_Offensive_Play_Route(TEST_HOME, 0, 4), 9);
    EXPECT_EQ(Get_Defensive_Play_Role(TEST_HOME, 0, 10), 12);
    remove("edited.vnt");
}

namespace {

#define CARD_TEST_OFFENCE_BYTE 55  // card Offense #1 in the tail of a play's name field

std::vector<uint8_t> Image_Bytes(const uint8_t* pImage, int nSize) {
    return std::vector<uint8_t>(pImage, pImage + nSize);
}

void Write_Image_File(const char* szPath, const void* pImage, size_t nSize) {
    FILE* pFile = fopen(szPath, "wb");
    ASSERT_TRUE(pFile != NULL);
    fwrite(pImage, 1, nSize, pFile);
    fclose(pFile);
}

// The visitor's playbook of a side, damaged, as the file "Hostile" read into the home team:
// refused with the reason and the home team's image unchanged; taken when szWhy is empty.
template <typename PLAYBOOK>
void Expect_Damaged_File_Refused(int nSide, void (*pfnDamage)(PLAYBOOK*), const char* szWhy) {
    SCOPED_TRACE(szWhy);
    static PLAYBOOK book;
    memcpy(&book, Get_Team_Playbook_Image(TEST_VISITOR, nSide), sizeof book);
    pfnDamage(&book);
    std::string stPath =
        nSide == PLAYBOOK_FILE_OFFENCE ? "playbooks/Hostile.opb" : "playbooks/Hostile.dpb";
    Write_Image_File(stPath.c_str(), &book, sizeof book);
    const uint8_t* pTeam = Get_Team_Playbook_Image(TEST_HOME, nSide);
    auto before = Image_Bytes(pTeam, sizeof book);
    int bRead = Read_Playbook_File(TEST_HOME, nSide, "Hostile");
    EXPECT_EQ(bRead, szWhy[0] ? 0 : 1) << Get_Playbook_Read_Failure();
    if (!szWhy[0])
        return;
    EXPECT_EQ(Image_Bytes(pTeam, sizeof book), before);
    std::string stWhy = Get_Playbook_Read_Failure();
    EXPECT_EQ(stWhy.rfind("The file " + stPath + " is damaged: ", 0), 0u) << stWhy;
    EXPECT_NE(strstr(Get_Playbook_Read_Failure(), szWhy), nullptr) << Get_Playbook_Read_Failure();
}

}  // namespace

// A file of the right size with one field out of its range, or a text without its end, is refused
// with the reason, and the team keeps its playbook. The built-in images themselves load.
TEST_F(EngineTest, DamagedPlaybookFilesAreRefusedWithTheirReason) {
    typedef void (*DAMAGE_OFFENCE)(OFFENSIVE_PLAYBOOK*);
    typedef void (*DAMAGE_DEFENCE)(DEFENSIVE_PLAYBOOK*);
    const struct {
        DAMAGE_OFFENCE pfnDamage;
        const char* szWhy;
    } kOffence[] = {
        {[](OFFENSIVE_PLAYBOOK*) {}, ""},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[4].nFormation = 22; },
         "play 5 (\"QB Sneak\") has formation 22, outside 0..21"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].nFormation = 0xFF; }, "formation -1"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].nFormation |= 10 << 8; }, "play-action hole 10"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[53].nType = 11; }, "play type 11"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].nPrimaryPlayer = INT32_MIN; },
         "primary receiver -2147483648"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].nPrimaryPlayer = 7; }, "primary receiver 7"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].nHole = -2; }, "rushing hole -2"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].anRoutes[4] = PASS_ROUTE_COUNT; }, "route 57"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].szName[CARD_TEST_OFFENCE_BYTE] = 7; },
         "card Offense #1 7"},
        {[](OFFENSIVE_PLAYBOOK* p) { memset(p->aPlays[0].szName, 'A', 54); },
         "name of a play runs past its 53 characters"},
        {[](OFFENSIVE_PLAYBOOK* p) { memset(p->szName, 'A', 38); },
         "playbook name runs past its 37 characters"},
        {[](OFFENSIVE_PLAYBOOK* p) { memset(p->aPlays[9].szDescription, 'A', 128); },
         "comment of a play runs past"},
        // What the computer may call must run: a run's carrier is on the field, a pass's primary
        // player is a receiver and its routes are ones a passer reads; plays without a name are
        // never called.
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].nPrimaryPlayer = 0; },
         "play 1 (\"Pro 21 Dive\") has ball carrier 0, outside 1..6"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[20].nPrimaryPlayer = -1; },
         "play 21 (\"Pro 262 Hover\") has primary receiver -1, outside 2..6"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[20].nPrimaryPlayer = 1; }, "primary receiver 1,"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[20].anRoutes[2] = 56; },
         "play 21 (\"Pro 262 Hover\") is a pass, but receiver 3 runs route 56 (\"Run Option\")"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[20].anRoutes[4] = ROUTE_KICKOFF; }, "route 52"},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[20].anRoutes[4] = ROUTE_BACKFIELD_SCREEN; }, ""},
        {[](OFFENSIVE_PLAYBOOK* p) { p->aPlays[0].anRoutes[0] = 56; }, ""},
        {[](OFFENSIVE_PLAYBOOK* p) {
             p->aPlays[20].szName[0] = 0;
             p->aPlays[20].nPrimaryPlayer = -1;
         },
         ""},
        // Every kind of play the computer asks for is there.
        {[](OFFENSIVE_PLAYBOOK* p) {
             for (OFFENSIVE_PLAY& play : p->aPlays)
                 play.nType = play.nType == PLAY_DRAW ? PLAY_DIVE : play.nType;
         },
         "it has no draw play"},
        {[](OFFENSIVE_PLAYBOOK* p) { memset(p->aPlays, 0, sizeof p->aPlays); }, "no run play"},
    };
    const struct {
        DAMAGE_DEFENCE pfnDamage;
        const char* szWhy;
    } kDefence[] = {
        {[](DEFENSIVE_PLAYBOOK*) {}, ""},
        {[](DEFENSIVE_PLAYBOOK* p) { p->aPlays[0].nFormation = FIRST_DEFENSIVE_FORMATION - 1; },
         "formation 21, outside 22..38"},
        {[](DEFENSIVE_PLAYBOOK* p) { p->aPlays[29].nFormation = FIRST_SPECIAL_FORMATION; },
         "formation 39"},
        {[](DEFENSIVE_PLAYBOOK* p) { p->aPlays[3].anRoles[10] = DOUBLE_TEAM_ROLE + 1; },
         "defender responsibility 19"},
        {[](DEFENSIVE_PLAYBOOK* p) { p->aPlays[3].anRoles[0] = -1; }, "responsibility -1"},
        {[](DEFENSIVE_PLAYBOOK* p) { memset(p->aszCategories[2], 'A', 32); },
         "name of a folder runs past its 31 characters"},
        // The defence's call weighs and may draw every place.
        {[](DEFENSIVE_PLAYBOOK* p) { memset(p->aPlays, 0, sizeof p->aPlays); },
         "play 1 is empty, and a defensive playbook needs all 30 of its plays"},
        {[](DEFENSIVE_PLAYBOOK* p) { p->aPlays[29].szName[0] = 0; }, "play 30 is empty"},
    };
    Platform_Make_Directory("playbooks");
    for (const auto& test : kOffence)
        Expect_Damaged_File_Refused<OFFENSIVE_PLAYBOOK>(PLAYBOOK_FILE_OFFENCE, test.pfnDamage,
                                                        test.szWhy);
    for (const auto& test : kDefence)
        Expect_Damaged_File_Refused<DEFENSIVE_PLAYBOOK>(PLAYBOOK_FILE_DEFENCE, test.pfnDamage,
                                                        test.szWhy);
    remove("playbooks/Hostile.opb");
    remove("playbooks/Hostile.dpb");
}

// An overwrite that fails half-way (the file size limit reached) keeps the playbook it was to
// replace, and leaves nothing else in the folder.
TEST_F(EngineTest, FailedPlaybookOverwriteKeepsTheOldFile) {
    EXPECT_EQ(system("rm -rf playbooks"), 0);
    Platform_Make_Directory("playbooks");
    const uint8_t* pImage = Get_Team_Playbook_Image(TEST_HOME, 0);
    ASSERT_EQ(Write_Playbook_Image_File("playbooks/Mine.opb", pImage, OFFENSIVE_PLAYBOOK_BYTES),
              PLAYBOOK_WRITE_DONE);
    std::vector<uint8_t> changed = Image_Bytes(pImage, OFFENSIVE_PLAYBOOK_BYTES);
    changed[0] ^= 1;

    int nResult = Run_With_File_Size_Limit(4096, [&] {
        return Write_Playbook_Image_File("playbooks/Mine.opb", changed.data(),
                                         OFFENSIVE_PLAYBOOK_BYTES);
    });
    EXPECT_EQ(nResult, PLAYBOOK_WRITE_SHORT);
    EXPECT_EQ(Read_Playbook_File(TEST_VISITOR, PLAYBOOK_FILE_OFFENCE, "Mine"), 1);
    EXPECT_EQ(Image_Bytes(Get_Team_Playbook_Image(TEST_VISITOR, 0), OFFENSIVE_PLAYBOOK_BYTES),
              Image_Bytes(pImage, OFFENSIVE_PLAYBOOK_BYTES));
    EXPECT_EQ(system("test $(ls playbooks | wc -l) -eq 1"), 0);
    EXPECT_EQ(system("rm -rf playbooks"), 0);
}

// A saved game whose playbook is damaged comes back with the damaged plays (and only those) put
// back to the built-in ones, and a log line that names the file and the team.
TEST_F(EngineTest, LoadingMendsDamagedPlaybooks) {
    Set_Offensive_Play_Route(TEST_HOME, 0, 4, 9);  // a fair edit, kept
    Set_Defensive_Play_Role(TEST_VISITOR, 0, 10, 12);
    Get_Editable_Offensive_Play(TEST_HOME, 3)->nFormation = 99;
    Get_Editable_Offensive_Play(TEST_HOME, 7)->anRoutes[2] = PASS_ROUTE_COUNT;
    Get_Editable_Defensive_Play(TEST_HOME, 5)->anRoles[1] = -1;
    OFFENSIVE_PLAYBOOK* pOffence = Edit_Team_Offensive_Playbook(TEST_HOME);
    memset(pOffence->szName, 'x', sizeof pOffence->szName);
    std::vector<uint8_t> visitorOffence(
        Image_Bytes(Get_Team_Playbook_Image(TEST_VISITOR, 0), OFFENSIVE_PLAYBOOK_BYTES));
    std::vector<uint8_t> visitorDefence(
        Image_Bytes(Get_Team_Playbook_Image(TEST_VISITOR, 1), DEFENSIVE_PLAYBOOK_BYTES));
    ASSERT_EQ(Save_Game_File("damaged.vnt"), SAVE_OK);
    Test_Clear_Debug_Output();
    Test_Clear_Transcript();
    ASSERT_EQ(Load_Game_File("damaged.vnt"), 1);
    remove("damaged.vnt");
    // The person is told with the load's other repairs.
    const std::vector<TEST_SHOWN>& shown = Test_Get_Transcript();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].stText.find("\n2 playbooks, each damaged play made the built-in play of its "
                                   "number"),
              std::string::npos)
        << shown[0].stText;

    EXPECT_EQ(Get_Offensive_Play_Route(TEST_HOME, 0, 4), 9);
    const OFFENSIVE_PLAYBOOK* pMended = Get_Team_Offensive_Playbook(TEST_HOME);
    EXPECT_EQ(memcmp(&pMended->aPlays[3], &gDefaultOffensivePlays[3], sizeof(OFFENSIVE_PLAY)), 0);
    EXPECT_EQ(memcmp(&pMended->aPlays[7], &gDefaultOffensivePlays[7], sizeof(OFFENSIVE_PLAY)), 0);
    EXPECT_EQ(strlen(pMended->szName), 37u);
    EXPECT_EQ(memcmp(&Get_Team_Defensive_Playbook(TEST_HOME)->aPlays[5], &gDefaultDefensivePlays[5],
                     sizeof(DEFENSIVE_PLAY)),
              0);
    EXPECT_EQ(Image_Bytes(Get_Team_Playbook_Image(TEST_VISITOR, 0), OFFENSIVE_PLAYBOOK_BYTES),
              visitorOffence);
    EXPECT_EQ(Image_Bytes(Get_Team_Playbook_Image(TEST_VISITOR, 1), DEFENSIVE_PLAYBOOK_BYTES),
              visitorDefence);

    char szTeam[TEAM_LABEL_SIZE];
    Get_Team_Label(TEST_HOME, szTeam, sizeof szTeam);
    const std::string& stLog = Test_Get_Debug_Output();
    EXPECT_NE(stLog.find("damaged.vnt: the offensive playbook of team 2 (" + std::string(szTeam) +
                         ") was damaged and is mended: the playbook name runs past"),
              std::string::npos)
        << stLog;
    EXPECT_NE(stLog.find("damaged.vnt: the defensive playbook of team 2"), std::string::npos);
    EXPECT_EQ(stLog.find("playbook of team 1 "), std::string::npos);
}

// A saved game whose playbook the computer could not play with comes back playable: an empty
// defensive playbook takes the built-in plays place by place, an offence left without a draw play
// takes all the built-in plays; the log says why.
TEST_F(EngineTest, LoadingMendsPlaybooksThatCannotBePlayed) {
    DEFENSIVE_PLAYBOOK* pDefence = Edit_Team_Defensive_Playbook(TEST_HOME);
    memset(pDefence->aPlays, 0, sizeof pDefence->aPlays);
    OFFENSIVE_PLAYBOOK* pOffence = Edit_Team_Offensive_Playbook(TEST_VISITOR);
    for (OFFENSIVE_PLAY& play : pOffence->aPlays)
        play.nType = play.nType == PLAY_DRAW ? PLAY_DIVE : play.nType;
    ASSERT_EQ(Save_Game_File("unplayable.vnt"), SAVE_OK);
    Test_Clear_Debug_Output();
    ASSERT_EQ(Load_Game_File("unplayable.vnt"), 1);
    remove("unplayable.vnt");

    EXPECT_EQ(memcmp(Get_Team_Defensive_Playbook(TEST_HOME)->aPlays, gDefaultDefensivePlays,
                     sizeof pDefence->aPlays),
              0);
    EXPECT_EQ(memcmp(Get_Team_Offensive_Playbook(TEST_VISITOR)->aPlays, gDefaultOffensivePlays,
                     sizeof(OFFENSIVE_PLAY) * TEAM_OFFENSIVE_PLAY_COUNT),
              0);
    const std::string& stLog = Test_Get_Debug_Output();
    EXPECT_NE(stLog.find("the defensive playbook of team 2 ("), std::string::npos) << stLog;
    EXPECT_NE(stLog.find("is mended: play 1 is empty"), std::string::npos) << stLog;
    EXPECT_NE(stLog.find("is mended: it has no draw play"), std::string::npos) << stLog;
}

// A computer team's defence is replaced only when its playbook is thin for the team's own scheme:
// the built-in book has too few 3-4 plays and enough 4-3 plays.
TEST_F(EngineTest, ASchemesPlaybookReplacesOnlyAThinOne) {
    EXPECT_STREQ(Get_Scheme_Name(0), "4-3");
    EXPECT_STREQ(Get_Scheme_Name(1), "3-4");
    ASSERT_EQ(Write_Scheme_Playbook_Files(), 1);
    for (int nScheme : {0, 1}) {
        Set_Team_Default_Playbook(TEST_HOME);
        Edit_Team_Defensive_Playbook(TEST_HOME)->szName[0] = 0;
        Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_COMPUTER);
        Set_Team_Stat(TEST_HOME, TEAM_DEFENSIVE_SCHEME, nScheme);
        Check_Defensive_Playbook_Scheme(TEST_HOME);
        EXPECT_STREQ(Get_Team_Defensive_Playbook(TEST_HOME)->szName, nScheme == 1 ? "3-4" : "")
            << nScheme;
    }
    remove("playbooks/4-3.dpb");
    remove("playbooks/3-4.dpb");
}

// A league's first schemes: a 32-team league after 2007 takes the slot table (slot 21 played the
// 3-4 until 2010), any other league the nicknames in the seasons they played the 3-4.
TEST_F(EngineTest, FirstSchemesBySlotOrByNicknameAndSeason) {
    for (int nYear : {2010, 2011}) {
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, nYear);
        Set_Default_Defensive_Schemes();
        EXPECT_EQ(Get_Team_Stat(21, TEAM_DEFENSIVE_SCHEME), nYear == 2010 ? 1 : 0) << nYear;
    }
    const int nTeam = 5;
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 1982);
    Set_Default_Defensive_Schemes();
    ASSERT_EQ(Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME), 0);  // by its roster and nickname
    const struct {
        const char* szNickname;
        int nYear, nScheme;
    } kCases[] = {{"Steelers", 1982, 1}, {"Giants", 1990, 1}, {"Giants", 1991, 0}};
    for (const auto& c : kCases) {
        Set_Team_String(nTeam, TEAM_NICKNAME, c.szNickname);
        Set_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME, 0);
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, c.nYear);
        Set_Default_Defensive_Schemes();
        EXPECT_EQ(Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME), c.nScheme)
            << c.szNickname << " " << c.nYear;
    }
}

// The debug export: a heading, each offensive play's attempts and yards over the teams, an empty
// line and each defensive play's inside-run counters.
TEST_F(EngineTest, PlayResultsSummaryHasALinePerPlay) {
    Reset_All_Play_Usage_Counters();
    Edit_Team_Offensive_Playbook(TEST_HOME)->aanPlays[0][SITUATION_ALL] = 3;
    Edit_Team_Offensive_Playbook(TEST_HOME)->aanYards[0][SITUATION_ALL] = 12;
    Edit_Team_Defensive_Playbook(TEST_VISITOR)->aanPlays[29][CLASS_INSIDE_RUN] = 2;
    Write_Play_Results_Summary();
    std::vector<std::string> lines;
    std::istringstream text(Read_Text_File("PlayResults.csv"));
    for (std::string stLine; std::getline(text, stLine);)
        lines.push_back(stLine);
    remove("PlayResults.csv");
    ASSERT_EQ(lines.size(), 3u + OFFENSIVE_PLAY_COUNT + 1u + DEFENSIVE_PLAY_COUNT);
    EXPECT_EQ(lines[2], "Play,Attempts,Yards");
    char szName[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(0, 0, szName, sizeof(szName));
    EXPECT_EQ(lines[3], std::string(szName) + ",3,12");
    EXPECT_EQ(lines[3 + OFFENSIVE_PLAY_COUNT], "");
    Get_Defensive_Play_Name(0, 29, szName, sizeof(szName));
    EXPECT_EQ(lines.back(), std::string(szName) + ",2,0");
}
