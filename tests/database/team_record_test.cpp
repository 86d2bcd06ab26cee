// The team record's fields, labels, returners, whole-record copies and the user preferences.
#include "database/database_internal.h"
#include "database/league_block_writes.h"
#include "database/player_internal.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database_test_fixture.h"
#include "personnel/personnel.h"

TEST_F(DatabaseTest, ClearedLeagueHasNoTeamsInUse) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        int nExpected = nTeam < LEAGUE_TEAM_COUNT ? -1 : 0;
        // A cleared league marks each league slot's division, time zone, control and city index
        // with -1, while the records past LEAGUE_TEAM_COUNT keep 0 in the same fields.
        for (int nStat : {TEAM_DIVISION, TEAM_TIME_ZONE, TEAM_CONTROL, TEAM_CITY_INDEX})
            EXPECT_EQ(Get_Team_Stat(nTeam, nStat), nExpected) << nTeam << "," << nStat;
    }
    EXPECT_EQ(Count_Active_Teams(), 0);
    // An empty Last_Error shows that clearing and reading every slot recorded no error.
    EXPECT_EQ(Last_Error(), "");
}

TEST_F(DatabaseTest, PseudoTeamsShowFixedLabels) {
    struct {
        int nTeam, nString;
        const char* szExpected;
    } kLabels[] = {
        {36, 0, "\x96"}, {36, 1, "Free Agent"}, {37, 0, "HOF"}, {37, 1, "Hall Of Fame"},
        {38, 0, "\x96"}, {40, 1, "Undrafted"},  {36, 2, ""},    {37, 7, ""},
    };
    // The stored long name of team 37 is overwritten by its fixed label "Hall Of Fame", as the
    // table expects.
    Set_Team_String(37, 1, "stored but never shown");
    for (const auto& label : kLabels) {
        // The buffer starts as "x", so an expected empty result proves the call wrote a terminator
        // rather than leaving the buffer alone.
        char sz[TEAM_STRING_SIZE] = "x";
        Get_Team_String(sz, sizeof(sz), label.nTeam, label.nString);
        EXPECT_STREQ(sz, label.szExpected) << label.nTeam << "," << label.nString;
    }
}

// A team's label: the free agents, the Hall of Fame, the draft pool by the round on the clock, a
// league team's city and nickname, and nothing for a team not in use.
TEST_F(DatabaseTest, TeamLabelsNameEveryKindOfRoster) {
    Add_Team(2, "Avon", "Archers");
    // The draft pool's label follows gDraftRound, so with round 2 set here the last pool team
    // reads "Third Round Draft Pick".
    gDraftRound = 2;
    const struct {
        int nTeam;
        const char* szLabel;
    } kLabels[] = {{FREE_AGENT_TEAM, "Free Agent"},
                   {HALL_OF_FAME_TEAM, "Hall Of Fame Inductee"},
                   {LAST_DRAFT_POOL_TEAM, "Third Round Draft Pick"},
                   {2, "Avon Archers"},
                   {3, ""}};
    for (const auto& c : kLabels) {
        char sz[TEXT_BUFFER_SIZE] = "x";
        Get_Team_Label(c.nTeam, sz, sizeof sz);
        EXPECT_STREQ(sz, c.szLabel) << c.nTeam;
    }
}

TEST_F(DatabaseTest, StringsAreCutTo31Characters) {
    Set_Team_String(4, TEAM_STADIUM_NAME, "A Stadium Name Far Longer Than Thirty-One Characters");
    char sz[TEAM_STRING_SIZE];
    Get_Team_String(sz, sizeof(sz), 4, TEAM_STADIUM_NAME);
    // The stored name is cut to 31 characters.
    EXPECT_EQ(strlen(sz), 31u);
    char szPicture[STADIUM_PICTURE_NAME_SIZE];
    Get_Stadium_Picture_Name(szPicture, sizeof(szPicture), 4);
    // The picture name is "stadiums\\" plus the 31 stored characters, trailing space included,
    // plus ".jpg".
    EXPECT_STREQ(szPicture, "stadiums\\A Stadium Name Far Longer Than .jpg");
    // With the stadium name emptied, the picture name is built from TEAM_HOME_LOCATION.
    Set_Team_String(4, TEAM_STADIUM_NAME, "");  // none of its own: the stadium's name
    Set_Team_String(4, TEAM_HOME_LOCATION, "Lakeside Field");
    Get_Stadium_Picture_Name(szPicture, sizeof(szPicture), 4);
    EXPECT_STREQ(szPicture, "stadiums\\Lakeside Field.jpg");
}

TEST_F(DatabaseTest, CityStatComesFromTheTeamsCity) {
    Add_Team(2, "Denver", "Peaks");
    Set_City_Stat(7, CITY_INCOME, 41000);
    Set_Team_Stat(2, TEAM_CITY_INDEX, 7);
    EXPECT_EQ(Get_Team_City_Stat(2, CITY_INCOME), 41000);
    Set_Team_Stat(2, TEAM_CITY_INDEX, 100);
    // A city index of 100 gives a city stat of 0 rather than another city's value.
    EXPECT_EQ(Get_Team_City_Stat(2, CITY_INCOME), 0);
}

TEST_F(DatabaseTest, ReturnerIsKeptOnlyAtAReturningPosition) {
    Add_Team(0, "Boston", "Bulldogs");
    Add_Player(0, 0, 101, POS_QB);
    Add_Player(0, 1, 102, POS_G);
    Add_Player(0, 2, 103, POS_CB);
    // A cornerback in slot 2 is kept as kick returner.
    Set_Team_Returner(0, KICK_RETURNER, 2);
    EXPECT_EQ(Get_Team_Returner(0, KICK_RETURNER), 2);

    // A quarterback marked as returner gives way to the computer's choice, a returning player.
    Set_Team_Returner(0, PUNT_RETURNER, 0);
    // The test accepts any roster index whose player plays a returning position, so the choice
    // itself is not pinned down.
    int nChosen = Get_Team_Returner(0, PUNT_RETURNER);
    ASSERT_LT(nChosen, PLAYERS_PER_TEAM);
    EXPECT_TRUE(Is_Returning_Position(Get_Player_Record(0, nChosen)->anVitalStats[VITAL_POSITION]));
}

TEST_F(DatabaseTest, BackupAndRestoreCopyTheWholeRecord) {
    static TEAM backup;
    Add_Team(5, "Austin", "Armadillos");
    Add_Player(5, 0, 77, POS_K);
    ASSERT_EQ(Backup_Team_Structure(&backup, 5), 1);
    Set_Team_String(5, TEAM_CITY, "Changed");
    Clear_Team(5);
    EXPECT_EQ(Get_Team_Stat(5, TEAM_CONTROL), CONTROL_NOT_IN_USE);
    ASSERT_EQ(Restore_Team_Structure(5, &backup), 1);
    // memcmp compares the whole TEAM, so every byte must come back, not just the fields checked
    // below.
    EXPECT_EQ(memcmp(&backup, Get_Team_Record(5), sizeof(TEAM)), 0);
    EXPECT_EQ(Player_Id(5, 0), 77);

    // The free agents are the last record kept this way.
    Add_Player(FREE_AGENT_TEAM, 0, 78, POS_QB);
    ASSERT_EQ(Backup_Team_Structure(&backup, FREE_AGENT_TEAM), 1);
    // Adding to slot 0 again replaces player 78 with 79, which the restore must undo.
    Add_Player(FREE_AGENT_TEAM, 0, 79, POS_QB);
    ASSERT_EQ(Restore_Team_Structure(FREE_AGENT_TEAM, &backup), 1);
    EXPECT_EQ(Player_Id(FREE_AGENT_TEAM, 0), 78);
}

TEST_F(DatabaseTest, SchemeAndFormationNames) {
    EXPECT_EQ(Get_Defensive_Formation_Index("3-4"), 1);
    // The lookup ignores letter case, and an unknown name such as "Wishbone" gives index 0.
    EXPECT_EQ(Get_Offensive_Formation_Index("2 running BACKS"), 3);
    EXPECT_EQ(Get_Offensive_Formation_Index("Wishbone"), 0);
    Add_Team(1, "Ames", "Owls");
    Set_Team_Offensive_Formation(1, "3 wideouts");
    EXPECT_EQ(Get_Team_Stat(1, TEAM_OFFENSIVE_SYSTEM), 1);
    char sz[32];
    Get_Offensive_Formation_Name(2, sz, sizeof(sz));
    EXPECT_STREQ(sz, "2 Tight Ends");
    Get_Defensive_Formation_Name(2, sz, sizeof(sz));
    // Defensive index 2 has no name and yields an empty string.
    EXPECT_STREQ(sz, "");
}

TEST_F(DatabaseTest, PlainChecksumSumsTeamsAndCities) {
    uint32_t uBefore = Get_Teams_And_Cities_Sum();
    gCities[99].anStats[9] = 5;                                  // last word of the range
    Edit_Team_Record(0, EDIT_TEAM_SLOTS)->aszStrings[0][0] = 1;  // first word's low byte
    gUserTeam = 1000;                                            // outside the range
    // The sum rises by 6: 5 from the city's last word and 1 from the low byte of the first team
    // word, while gUserTeam adds nothing.
    EXPECT_EQ(Get_Teams_And_Cities_Sum(), uBefore + 6);
}

TEST_F(DatabaseTest, PreferenceShortsKeepTheirLow16BitsSignExtended) {
    Set_User_Preference(250, 70000);
    // 70000 keeps its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(Get_User_Preference(250), 4464);
    Set_User_Preference(359, -1);
    EXPECT_EQ(Get_User_Preference(359), -1);
    Set_User_Preference(239, 70000);
    // Preference 239 is below the short range, so it keeps 70000 whole.
    EXPECT_EQ(Get_User_Preference(239), 70000);
    Set_User_Preference(240, 9);  // the first short
    EXPECT_EQ(Get_User_Preference(240), 9);
    Set_User_Preference(23, 12);
    // Preference 23 is gCurrentWeek itself, so setting it changes the week.
    EXPECT_EQ(gCurrentWeek, 12);
    EXPECT_EQ(Last_Error(), "");
    // An out-of-range index reads as 0 and records the error message checked next.
    EXPECT_EQ(Get_User_Preference(-1), 0);
    EXPECT_EQ(Last_Error(), "nPreference out of bounds in Get_User_Preference([-1])");
}
