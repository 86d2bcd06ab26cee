// The city table: adding, erasing, sorting and the Cities.txt exchange (in the test's folder).
#include <stdio.h>

#include "common/file_size_limit.h"
#include "common/text_files.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "database_test_fixture.h"

class CitiesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Each test starts with no Cities.txt in the working folder, so the fixture's
        // Read_Cities_File returns "<missing>" unless the test itself wrote or exported the file.
        remove(CITIES_FILE_NAME);
    }

    // The new city keeps every default Add_City gave it except the name and the population.
    static void Add_Named_City(const char* szName, int nPopulation) {
        int nCity = Add_City();
        ASSERT_GE(nCity, 0);
        Set_City_Name(nCity, szName);
        Set_City_Stat(nCity, CITY_POPULATION, nPopulation);
    }

    // The name comes back cut to the buffer, so a stored name has at most CITY_NAME_SIZE - 1
    // characters; the long imported name below reads "A City Name Far Too".
    static std::string City_Name(int nCity) {
        char sz[CITY_NAME_SIZE];
        Get_City_Name(nCity, sz, sizeof(sz));
        return sz;
    }

    // The file is read in binary so that line ends compare byte for byte. "<missing>" tells a file
    // that could not be opened apart from an empty one, which reads as "".
    static std::string Read_Cities_File() {
        std::string stText;
        FILE* pFile = fopen(CITIES_FILE_NAME, "rb");
        if (!pFile)
            return "<missing>";
        for (int ch; (ch = fgetc(pFile)) != EOF;)
            stText += (char)ch;
        fclose(pFile);
        return stText;
    }

    // The text is written exactly as given, with no newline added, so each case spells out its own
    // line ends.
    static void Write_Cities_File(const char* szText) {
        FILE* pFile = fopen(CITIES_FILE_NAME, "wb");
        fputs(szText, pFile);
        fclose(pFile);
    }

    // The caption and the text of the latest message box, joined by ": ", or "" when no box has
    // been shown.
    static std::string Last_Box_Text() {
        const auto& transcript = Test_Get_Transcript();
        return transcript.empty() ? ""
                                  : transcript.back().stCaption + ": " + transcript.back().stText;
    }
};

// CITY_COUNT is 100, since the loop adds cities 1 to 99. The 101st Add_City returns -1 and leaves
// gCurrentCity on the last city that was added.
TEST_F(CitiesTest, NewCitiesGetDefaultsUntilTheTableIsFull) {
    ASSERT_EQ(Add_City(), 0);
    char szPhoto[CITY_PHOTO_SIZE];
    Get_City_Photo(0, szPhoto, sizeof(szPhoto));
    EXPECT_EQ(City_Name(0), "New City");
    EXPECT_STREQ(szPhoto, "Default");
    // The defaults are listed by stat index. The export below shows them in the same order after
    // the name.
    const int kDefaults[CITY_STAT_COUNT] = {1000000, 2500000, 20000, 25000, 0,
                                            114000,  42000,   3,     0,     0};
    for (int nStat = 0; nStat < CITY_STAT_COUNT; nStat++)
        EXPECT_EQ(Get_City_Stat(0, nStat), kDefaults[nStat]);
    EXPECT_EQ(gCurrentCity, 0);

    for (int nCity = 1; nCity < CITY_COUNT; nCity++)
        ASSERT_EQ(Add_City(), nCity);
    EXPECT_EQ(Add_City(), -1);
    EXPECT_EQ(gCurrentCity, 99);
    EXPECT_EQ(Count_Cities(), 100);
}

TEST_F(CitiesTest, LookupByNameIgnoresCase) {
    Add_Named_City("Atlanta", 1);
    Add_Named_City("Denver", 1);
    EXPECT_EQ(Find_City_By_Name("denver"), 1);
    EXPECT_EQ(Find_City_By_Name("ATLANTA"), 0);
    EXPECT_EQ(Find_City_By_Name("Denve"), -1);
    EXPECT_EQ(Find_City_By_Name(""), -1);  // the free slot after the last city is no city
}

// Erasing city 5 of ten moves cities 6..9 down by one. The team on city 7 follows to 6, while the
// team on city 2, below the gap, keeps its index. gCurrentCity ends on 8, the last of the nine.
TEST_F(CitiesTest, ErasingACityClosesTheGapAndTeamsFollowTheirCities) {
    const char* kNames[] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
    for (const char* szName : kNames)
        Add_Named_City(szName, 1);
    Add_Team(0, "X", "Xs");
    Add_Team(1, "Y", "Ys");
    Set_Team_Stat(0, TEAM_CITY_INDEX, 7);
    Set_Team_Stat(1, TEAM_CITY_INDEX, 2);
    gCurrentCity = 5;
    Erase_City();
    EXPECT_EQ(Count_Cities(), 9);
    EXPECT_EQ(City_Name(5), "A6");
    EXPECT_EQ(City_Name(8), "A9");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY_INDEX), 6);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY_INDEX), 2);
    EXPECT_EQ(gCurrentCity, 8);
}

// A team whose city is erased moves to city 0, and the log says so of it alone; the last city
// stays while a team needs it.
TEST_F(CitiesTest, ErasingATeamsCityMovesItAndTheLastCityStays) {
    Add_Named_City("A0", 1);
    Add_Named_City("A1", 1);
    Add_Team(0, "X", "Xs");
    Add_Team(1, "Y", "Ys");
    Set_Team_Stat(0, TEAM_CITY_INDEX, 1);
    Set_Team_Stat(1, TEAM_CITY_INDEX, 0);
    // The log is emptied first, so the searches at 118 and 119 see only this erase.
    remove("debug.txt");
    gCurrentCity = 1;
    // Erase_City returns 1 when it removed the current city. It returns 0 below when the only city
    // left is still the city of a team in use.
    EXPECT_EQ(Erase_City(), 1);
    EXPECT_EQ(Count_Cities(), 1);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY_INDEX), 0);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY_INDEX), 0);
    std::string stLog = Read_Text_File("debug.txt");
    EXPECT_NE(stLog.find("Team 0 had city 1 of 1"), std::string::npos);
    EXPECT_EQ(stLog.find("Team 1 had city"), std::string::npos);
    EXPECT_EQ(Erase_City(), 0);
    EXPECT_EQ(City_Name(0), "A0");
    for (int nTeam : {0, 1})  // no team needs it any more
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_NOT_IN_USE);
    EXPECT_EQ(Erase_City(), 1);
    EXPECT_EQ(Count_Cities(), 0);
}

// Byte order puts capitals before lower case: "Boston" < "Zurich" < "abc". The team on "abc" (0)
// moves to 2, and the current city, Boston at 2, becomes 0.
TEST_F(CitiesTest, SortIsByteOrderAndMovesTheTeams) {
    Add_Named_City("abc", 1);
    Add_Named_City("Zurich", 2);
    Add_Named_City("Boston", 3);
    Add_Team(0, "X", "Xs");
    Set_Team_Stat(0, TEAM_CITY_INDEX, 0);
    gCurrentCity = 2;
    Sort_Cities();
    EXPECT_EQ(City_Name(0), "Boston");
    EXPECT_EQ(City_Name(1), "Zurich");
    EXPECT_EQ(City_Name(2), "abc");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY_INDEX), 2);
    EXPECT_EQ(gCurrentCity, 0);
}

TEST_F(CitiesTest, ImportReplacesTheTableSortedWithEmptyPhotos) {
    Add_Named_City("Old Town", 5);
    Add_Team(0, "X", "Xs");
    Set_Team_Stat(0, TEAM_CITY_INDEX, 6);  // past the imported cities: moves to the first
    // The lines cover these cases. Atlanta's "1234.9" reads 1234 and its missing stats read 0. The
    // empty line adds no city. Chicago has no stats and gets all zeros. The overlong name is cut,
    // and of its eleven numbers only the first ten are kept.
    Write_Cities_File(
        "Boston,600000,4500000,0,52000,20,71000,42000,3\n"
        "Atlanta,1234.9\n"
        "\n"
        "Chicago\n"
        "A City Name Far Too Long,1,2,3,4,5,6,7,8,9,10,11\n");
    // The queued answer is given to the confirmation box that Import_Cities_File shows before it
    // reads the file.
    Test_Answer_Message_Box(IDYES);
    Import_Cities_File();
    EXPECT_EQ(Last_Box_Text(), "City Import Complete: 4 cities imported from \"Cities.txt\"");
    EXPECT_EQ(Count_Cities(), 4);
    EXPECT_EQ(City_Name(0), "A City Name Far Too");
    EXPECT_EQ(City_Name(1), "Atlanta");
    EXPECT_EQ(City_Name(2), "Boston");
    EXPECT_EQ(City_Name(3), "Chicago");
    EXPECT_EQ(Get_City_Stat(1, CITY_POPULATION), 1234);
    EXPECT_EQ(Get_City_Stat(1, CITY_REGION_POPULATION), 0);
    EXPECT_EQ(Get_City_Stat(2, CITY_TIME_ZONE), 3);
    // Stat 9, the tenth and last, holds 10; the eleventh field, 11, was dropped.
    EXPECT_EQ(Get_City_Stat(0, 9), 10);
    for (int nStat = 0; nStat < CITY_STAT_COUNT; nStat++)
        EXPECT_EQ(Get_City_Stat(3, nStat), 0);
    char szPhoto[CITY_PHOTO_SIZE];
    Get_City_Photo(2, szPhoto, sizeof(szPhoto));
    EXPECT_STREQ(szPhoto, "");
    EXPECT_EQ(gCurrentCity, 0);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY_INDEX), 0);
}

TEST_F(CitiesTest, ExportThenImportGivesTheSameTable) {
    Add_Named_City("Denver", 700000);
    Add_Named_City("Austin", 950000);
    // A negative stat is written with its sign, as the first exported line shows.
    Set_City_Stat(1, CITY_LONGITUDE, -97743);
    Sort_Cities();
    Test_Answer_Message_Box(IDYES);
    Export_Cities_File();
    EXPECT_EQ(Last_Box_Text(), "City Export Complete: 2 cities exported to \"Cities.txt\"");
    // Each line holds the name, then the CITY_STAT_COUNT stats, separated by commas and ended by
    // "\n"; the photo is not written.
    EXPECT_EQ(Read_Cities_File(),
              "Austin,950000,2500000,20000,25000,0,-97743,42000,3,0,0\n"
              "Denver,700000,2500000,20000,25000,0,114000,42000,3,0,0\n");
    // The copy is taken after the export, so the import must rebuild exactly the exported table.
    // The loop also checks the empty slots behind the two cities.
    static CITY before[CITY_COUNT];
    memcpy(before, gCities, sizeof(before));
    Test_Answer_Message_Box(IDYES);
    Import_Cities_File();
    EXPECT_EQ(Count_Cities(), 2);
    for (int nCity = 0; nCity < CITY_COUNT; nCity++) {
        EXPECT_STREQ(gCities[nCity].szName, before[nCity].szName);
        EXPECT_STREQ(gCities[nCity].szPhoto, "");  // the photo is not in the file
        EXPECT_EQ(
            memcmp(gCities[nCity].anStats, before[nCity].anStats, sizeof(before[nCity].anStats)),
            0);
    }
}

// A stat that is not a number reads 0 and is reported with the file's name.
TEST_F(CitiesTest, ImportReportsAStatThatIsNotANumber) {
    Write_Cities_File("Austin,950000,12x,20000\n");
    // The error text is cleared so that the strstr at 207 can only find this read's report.
    memset(gRecentErrors, 0, sizeof(gRecentErrors));
    // The :: names the library reader, not the fixture's helper of the same name. It returns the
    // number of cities read.
    EXPECT_EQ(::Read_Cities_File(CITIES_FILE_NAME), 1);
    EXPECT_EQ(Get_City_Stat(0, 0), 950000);
    // "12x" is reported as not a number, yet the stat holds its leading digits, 12.
    EXPECT_EQ(Get_City_Stat(0, 1), 12);
    EXPECT_EQ(Get_City_Stat(0, 2), 20000);
    EXPECT_NE(strstr(gRecentErrors, "Not a number in Cities.txt: \"12x\""), nullptr);
}

// Fields beyond a city's stats are passed over, on the table's last city too: what follows the
// table in the league (the draft picks' owners) stays as it was.
TEST_F(CitiesTest, ImportPassesOverFieldsBeyondTheStats) {
    // There are CITY_COUNT lines, City100..City199, each with ten stats and two extra fields, 77
    // and 78.
    std::string stText;
    for (int nCity = 0; nCity < CITY_COUNT; nCity++)
        stText += "City" + std::to_string(100 + nCity) + ",1,2,3,4,5,6,7,8,9,10,77,78\n";
    Write_Cities_File(stText.c_str());
    // Every owner byte is set to 9, so any byte that the import writes past the last city would
    // show up as a changed owner.
    memset(Test_Edit_League_Block()->aaabDraftPickOwners, 9,
           sizeof Test_League_Block()->aaabDraftPickOwners);
    EXPECT_EQ(::Read_Cities_File(CITIES_FILE_NAME), CITY_COUNT);
    EXPECT_EQ(Get_City_Stat(CITY_COUNT - 1, CITY_STAT_COUNT - 1), 10);
    for (uint8_t bOwner : Test_League_Block()->aaabDraftPickOwners[0][0])
        ASSERT_EQ(bOwner, 9);
}

// A stat beyond the limit a city keeps (the one the load holds it to) is read as 0.
TEST_F(CitiesTest, ImportSkipsAStatBeyondItsLimit) {
    // -5 in stat 0 and 1000001 in stat 3 lie outside what those stats keep, so both read 0 while
    // their neighbours are kept.
    Write_Cities_File("Austin,-5,2500000,20000,1000001,0,-97743\n");
    EXPECT_EQ(::Read_Cities_File(CITIES_FILE_NAME), 1);
    const int kRead[] = {0, 2500000, 20000, 0, 0, -97743};
    for (int nStat = 0; nStat < 6; nStat++)
        EXPECT_EQ(Get_City_Stat(0, nStat), kRead[nStat]) << nStat;
}

TEST_F(CitiesTest, QuestionsAnsweredNoAndAMissingFile) {
    Add_Named_City("Denver", 1);
    Test_Answer_Message_Box(IDNO);
    Export_Cities_File();
    EXPECT_EQ(Read_Cities_File(), "<missing>");
    // MB_DEFBUTTON2 makes No the default answer of the export question. With No, the export writes
    // no file at all.
    EXPECT_EQ(Test_Get_Transcript().back().uType & MB_DEFBUTTON2, (UINT)MB_DEFBUTTON2);
    EXPECT_EQ(Last_Box_Text(),
              "Confirm City Export: Do you want to export the current cities to "
              "the file \"Cities.txt\"?");

    Test_Answer_Message_Box(IDNO);
    Import_Cities_File();
    EXPECT_EQ(City_Name(0), "Denver");
    EXPECT_EQ(Last_Box_Text(),
              "Confirm City Import: Do you want to import the current cities to "
              "the file \"Cities.txt\"?\n\nThis will erase all current cities "
              "and stats.");

    // When the answer is Yes but the file is missing, the error box is shown and Denver is kept.
    Test_Answer_Message_Box(IDYES);
    Import_Cities_File();
    EXPECT_EQ(Last_Box_Text(),
              "Import City Error: Unable to open the city import file \"Cities.txt\".");
    EXPECT_EQ(City_Name(0), "Denver");
}

// With no cities the export still creates the file, empty, rather than leaving it missing.
TEST_F(CitiesTest, EmptyTableExportsAnEmptyFile) {
    Test_Answer_Message_Box(IDYES);
    Export_Cities_File();
    EXPECT_EQ(Read_Cities_File(), "");
    EXPECT_EQ(Last_Box_Text(), "City Export Complete: 0 cities exported to \"Cities.txt\"");
}

// An export that fails half-way says why and leaves the file it was to replace whole.
TEST_F(CitiesTest, FailedExportKeepsTheOldFile) {
    Write_Cities_File("Austin,950000\n");
    Add_Named_City("Denver", 700000);
    Test_Answer_Message_Box(IDYES);
    // The size limit is 8 bytes, shorter than Denver's line, so the write fails. rfind(..., 0) ==
    // 0 checks that the box text starts with the error, and the old 14-byte file must still read
    // the same afterwards.
    Run_With_File_Size_Limit(8, [] {
        Export_Cities_File();
        return 0;
    });
    EXPECT_EQ(Read_Cities_File(), "Austin,950000\n");
    EXPECT_EQ(Last_Box_Text().rfind(
                  "City Export Error: Couldn't write \"Cities.txt\": File too large", 0),
              0u)
        << Last_Box_Text();
}
