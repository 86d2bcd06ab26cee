// Player names: bounded setters, names filled on first read, the printed forms and the id check.
#include <fstream>
#include <set>

#include "database/player_internal.h"
#include "player_test_fixture.h"
#include "database/players_writes.h"

// Whether the field holds the text and nothing but zero bytes after it.
static bool Field_Holds(const char* pField, int nSize, const char* szText) {
    // The text is compared without its terminator, then every byte from its length up to nSize
    // must be zero, so leftovers of a longer earlier value make the check fail.
    int nLength = (int)strlen(szText);
    if (memcmp(pField, szText, nLength) != 0)
        return false;
    for (int i = nLength; i < nSize; i++) {
        if (pField[i] != 0)
            return false;
    }
    return true;
}

// A name table takes 100 names of its file (here all of a file of 100) and hands each out once;
// then it has none.
TEST_F(PlayerTest, NameTablesHandOutAHundredNamesOfTheFileOnce) {
    // Each file gets 100 lines, "first0" to "first99" and "last0" to "last99", one per line.
    ASSERT_TRUE(Platform_Make_Directory("names"));
    for (const char* szKind : {"first", "last"}) {
        std::ofstream file(std::string("names/") + szKind + ".txt");
        for (int n = 0; n < 100; n++)
            file << szKind << n << "\n";
    }
    // The tables are forgotten before loading, so the loads below read the files just written
    // rather than tables kept from before.
    Forget_Name_Tables();
    // A fixed seed makes the set of names taken from each file repeatable.
    Seed_Random(5);
    Load_First_Names();
    Load_Last_Names();
    std::set<std::string> firstNames, lastNames;
    // One buffer sized for a last name serves both loops.
    char szName[PLAYER_LAST_NAME_SIZE];
    while (Take_First_Name(szName, sizeof szName))
        firstNames.insert(szName);
    EXPECT_STREQ(szName, "");
    while (Pick_Last_Name(szName, sizeof szName))
        lastNames.insert(szName);
    // A set of 100 distinct names from a 100-line file means every line was handed out at least
    // once.
    EXPECT_EQ(firstNames.size(), 100u);
    EXPECT_EQ(lastNames.size(), 100u);
    // "first99" and "last0" are the two ends of their files, so neither end is skipped.
    EXPECT_EQ(firstNames.count("first99"), 1u);
    EXPECT_EQ(lastNames.count("last0"), 1u);

    // Two lines more: the skips spread the names over the whole file, its last lines too.
    {
        std::ofstream file("names/first.txt", std::ios::app);
        // The last line has no newline after it, yet it still counts as a name.
        file << "first100\nfirst101";  // 102 lines: the count the skips spread over
    }
    int nLoadsReachingTheEnd = 0;
    // With 102 lines and only 100 taken, some lines are skipped on each load; across 20 seeds, at
    // least one load must still reach one of the two added last lines.
    for (int nSeed = 1; nSeed <= 20; nSeed++) {
        Forget_Name_Tables();
        Seed_Random(nSeed);
        Load_First_Names();
        int bReached = 0;
        while (Take_First_Name(szName, sizeof szName))
            bReached |= strcmp(szName, "first100") == 0 || strcmp(szName, "first101") == 0;
        nLoadsReachingTheEnd += bReached;
    }
    EXPECT_GT(nLoadsReachingTheEnd, 0);
    // The tables are forgotten again so they do not carry into later tests.
    Forget_Name_Tables();
}

TEST_F(PlayerTest, SettersKeepWithinTheirFieldsAndClearTheRest) {
    Put_Player(0, 0, 11);
    const PLAYER* pPlayer = Get_Player_Record(0, 0);
    Set_Player_First_Name(0, 0, "Maximilianus-X");
    // 14 characters go into the first-name field, which keeps the first 11; the last name keeps 19
    // of 23 and the id 11 of 14.
    Set_Player_First_Name(0, 0, "Christopherson");  // 14: the first 11 stay
    Set_Player_Last_Name(0, 0, "Abcdefghijklmnopqrstuvw");
    Set_Player_Ostrel_ID(0, 0, "ABCDEFGHIJKLMN");
    char szCollege[] = "Texas A&M & Sons University of the South";
    Set_Player_College_Name(0, 0, szCollege);
    EXPECT_TRUE(Field_Holds(pPlayer->szFirstName, PLAYER_FIRST_NAME_SIZE, "Christopher"));
    EXPECT_TRUE(Field_Holds(pPlayer->szLastName, PLAYER_LAST_NAME_SIZE, "Abcdefghijklmnopqrs"));
    EXPECT_TRUE(Field_Holds(pPlayer->szOutsideId, PLAYER_OUTSIDE_ID_SIZE, "ABCDEFGHIJK"));
    EXPECT_TRUE(Field_Holds(pPlayer->szCollege, PLAYER_COLLEGE_SIZE, "Texas A+M + Sons Univer"));
    EXPECT_STREQ(szCollege, "Texas A+M + Sons University of the South");

    // After an 11-character name, the shorter "Al" must leave only zero bytes behind it in the
    // field.
    Set_Player_First_Name(0, 0, "Al");
    EXPECT_TRUE(Field_Holds(pPlayer->szFirstName, PLAYER_FIRST_NAME_SIZE, "Al"));
    char szId[PLAYER_OUTSIDE_ID_SIZE];
    Copy_Player_Ostrel_ID(0, 0, szId, sizeof(szId));
    EXPECT_STREQ(szId, "ABCDEFGHIJK");
    // An unused team (41) or slot (100) reads as an empty string.
    EXPECT_STREQ(Get_Player_Ostrel_ID(41, 0), "");
    EXPECT_STREQ(Get_Player_Last_Name_Ptr(0, 100), "");
}

TEST_F(PlayerTest, EmptyNamesAreFilledOnceOnFirstRead) {
    Put_Player(0, 0, 11);
    Set_Player_First_Name(0, 0, "");
    Set_Player_Last_Name(0, 0, "");
    char szName[PLAYER_NAME_TEXT_SIZE];
    Get_Player_First_Name(0, 0, szName, sizeof(szName));
    EXPECT_STRNE(szName, "");
    // The pointer form sees the same text, so the fill is written into the record and not only
    // into the caller's buffer.
    EXPECT_STREQ(Get_Player_First_Name_Ptr(0, 0), szName);
    std::string stFirst = szName;
    // A second read returns the name chosen first rather than picking a new one.
    Get_Player_First_Name(0, 0, szName, sizeof(szName));
    EXPECT_EQ(stFirst, szName);
    Get_Player_Last_Name(0, 0, szName, sizeof(szName));
    EXPECT_STRNE(szName, "");
    EXPECT_STREQ(Get_Player_Last_Name_Ptr(0, 0), szName);

    // Slot 1 was never put, so no name is made for it.
    Get_Player_First_Name(0, 1, szName, sizeof(szName));  // an empty slot is never named
    EXPECT_STREQ(szName, "");
    EXPECT_STREQ(Get_Player_First_Name_Ptr(0, 1), "");
}

TEST_F(PlayerTest, NameForms) {
    Put_Player(FREE_AGENT_TEAM, 0, 11);
    Set_Player_First_Name(FREE_AGENT_TEAM, 0, "Michelangelo");  // stored as "Michelangel"
    Set_Player_Last_Name(FREE_AGENT_TEAM, 0, "Ross");
    char szName[PLAYER_NAME_TEXT_SIZE];
    // The forms without "Plain" or "Raw" in their names show "Michelangelo" in full although the
    // field keeps 11 characters; the Plain and Raw forms show the stored field.
    struct {
        void (*pGet)(int, int, char*, int);
        const char* szExpected;
    } forms[] = {
        {Get_Player_Full_Name, "Michelangelo Ross"},
        {Get_Player_Full_Name_Plain, "Michelangel Ross"},
        {Get_Player_Last_First_Name, "Ross, Michelangelo"},
        {Get_Player_Last_First_Name_Raw, "Ross, Michelangel"},
        {Get_Player_First_Name_Full, "Michelangelo"},
        {Get_Player_Abbreviated_Name, "M. Ross"},
        {Get_Player_Short_Full_Name, "Michelangelo Ross"},
    };
    for (const auto& form : forms) {
        form.pGet(FREE_AGENT_TEAM, 0, szName, sizeof(szName));
        EXPECT_STREQ(szName, form.szExpected);
    }
    // None of the forms logs an error for a valid free-agent slot.
    EXPECT_EQ(Last_Error(), "");
}

TEST_F(PlayerTest, FullNamesOfBadSlotsAndLongNames) {
    char szName[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(0, 5, szName, sizeof(szName));
    EXPECT_STREQ(szName, "INVALID-PLAYER");
    // The error message names the function and its team and slot arguments.
    EXPECT_EQ(Last_Error(), "Invalid player in Get_Player_Full_Name(0,5,)");
    Get_Player_Full_Name(7, 0, szName, sizeof(szName));  // team 7 is not in use
    EXPECT_STREQ(szName, "INVALID-TEAM");
    EXPECT_EQ(Last_Error(), "Invalid team in Get_Player_Full_Name(7,0,)");
    Clear_Errors();
    Get_Player_Last_First_Name(7, 0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "");
    EXPECT_EQ(Last_Error(), "");

    Put_Player(0, 0, 11);
    Set_Player_First_Name(0, 0, "Christopher");
    Set_Player_Last_Name(0, 0, "Abcdefghijkl");  // 24 characters in all
    Get_Player_Short_Full_Name(0, 0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "Christopher Abcdefghijkl");
    Set_Player_Last_Name(0, 0, "Abcdefghijklm");  // 25
    Get_Player_Short_Full_Name(0, 0, szName, sizeof(szName));
    EXPECT_STREQ(szName, "C. Abcdefghijklm");
}

TEST_F(PlayerTest, CollegeDisplayNames) {
    Put_Player(0, 0, 11);
    struct {
        const char* szStored;
        const char* szShown;
    } cases[] = {
        {"tennessee - chattanooga", "Chattanooga (TN)"},
        {"Northwestern State - Louisiana", "NW State - Louisiana"},
        {"Minnesota State - Mankato", "Mankato (MN)"},
        {"Nebraska", "Nebraska"},
    };
    for (const auto& c : cases) {
        char szCollege[PLAYER_COLLEGE_SIZE + 8];
        // Each case gets its own writable copy, because the setter can rewrite its argument.
        safe_strncpy(szCollege, c.szStored, sizeof(szCollege));
        Set_Player_College_Name(0, 0, szCollege);
        char szShown[PLAYER_NAME_TEXT_SIZE];
        Get_Player_College_Display_Name(0, 0, szShown, sizeof(szShown));
        EXPECT_STREQ(szShown, c.szShown);
    }
}

TEST_F(PlayerTest, DuplicateIdsKeepTheirFirstHolder) {
    Put_Player(0, 0, 500);
    Put_Player(0, 1, 12);
    Put_Player(1, 3, 500);
    Put_Player(FREE_AGENT_TEAM, 0, 500);
    Rebuild_Player_ID_Hash();
    EXPECT_FALSE(Sanity_Check_Player_IDs());
    // Team 0 slot 0, the first holder of 500, keeps it; the other two get positive ids that differ
    // from 500 and from each other.
    EXPECT_EQ(Get_Player_ID(0, 0), 500);
    int nSecond = Get_Player_ID(1, 3);
    int nThird = Get_Player_ID(FREE_AGENT_TEAM, 0);
    EXPECT_GT(nSecond, 0);
    EXPECT_GT(nThird, 0);
    EXPECT_NE(nSecond, 500);
    EXPECT_NE(nThird, 500);
    EXPECT_NE(nSecond, nThird);
    const std::string& stLog = Test_Get_Debug_Output();
    EXPECT_NE(
        stLog.find("Duplicate Player ID found: 500.  Changing to " + std::to_string(nSecond) + "."),
        std::string::npos);
    EXPECT_NE(stLog.find("Changing to " + std::to_string(nThird) + "."), std::string::npos);
    // The count reports 2, the holders that were renumbered, not the 3 that shared the id.
    EXPECT_NE(stLog.find("2 Duplicate player ID's were found.  Sanity Checking YBY."),
              std::string::npos);

    int nTeam, nSlot;
    // A lookup by 500 now finds only its first holder.
    EXPECT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, 500));
    EXPECT_EQ(nTeam, 0);
    EXPECT_EQ(nSlot, 0);

    Test_Clear_Debug_Output();
    EXPECT_TRUE(Sanity_Check_Player_IDs());
    EXPECT_NE(Test_Get_Debug_Output().find("Debug: Sanity Checking Player IDs"), std::string::npos);
    EXPECT_NE(Test_Get_Debug_Output().find("Finished Sanity Checking Player IDs in "),
              std::string::npos);
}
