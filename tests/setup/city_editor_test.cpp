// The city editor and Rename City driven through their controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "common/dialog_steps.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

namespace {

// Control IDs in the city editor; RC_NAME is the name box of Rename City.
#define CE_POPULATION 1289
#define CE_LONGITUDE 1294
#define CE_LATITUDE 1295
#define CE_EDIT_NAME 4
#define CE_CITY_LIST 1288
#define CE_ADD_CITY 3
#define CE_ERASE_CITY 1319
#define CE_PHOTO_LIST 1296
#define RC_NAME 1286

class CityEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        // The editor opens on city 1, which the tests edit. Commissioner mode is on because, as
        // the Done test shows, the population box is enabled only in that mode.
        gCurrentCity = 1;
        gCommissionerMode = 1;
    }
};

TEST_F(CityEditorTest, DegreesShowWithThreeDecimalsAndReadBack) {
    // Degrees are stored in thousandths. 40071 shows as "40.071", and -500 as "-0.500", which
    // keeps the sign even though the whole part is zero.
    struct {
        int nThousandths;
        const char* szText;
    } const kCases[] = {{40071, "40.071"}, {-74006, "-74.006"}, {-500, "-0.500"}, {0, "0.000"}};
    for (const auto& c : kCases) {
        char szText[32];
        Format_City_Degrees(c.nThousandths, szText, (int)sizeof szText);
        EXPECT_EQ(std::string(szText), c.szText);
        // nBack starts at 1, so the case 0 fails if the parse does not write its result.
        int nBack = 1;
        EXPECT_TRUE(Parse_City_Degrees(szText, &nBack));
        EXPECT_EQ(nBack, c.nThousandths);
    }
    int nValue = 0;
    // Text that is not a number is refused.
    EXPECT_FALSE(Parse_City_Degrees("north", &nValue));
}

TEST_F(CityEditorTest, DoneStoresEscapeAndViewingModeKeepEverything) {
    struct CASE {
        int bCommissioner, nButton;
        const char* szTyped;
        int nStored;
    } const kCases[] = {
        {1, IDOK, "2500", 2500},
        {1, IDCANCEL, "2500", 1000},
        {0, IDOK, "2500", 1000},
        {1, IDOK, "many", 1000},  // refused with a message; the editor stays open
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bCommissioner << " " << c.nButton << " " << c.szTyped);
        gCommissionerMode = c.bCommissioner;
        gCurrentCity = 1;
        // Both stats are reset each round, because an earlier round may have stored 2500. Latitude
        // is set so the test can check that Done does not alter it.
        Set_City_Stat(1, CITY_POPULATION, 1000);
        Set_City_Stat(1, CITY_LATITUDE, 40071);
        Test_Clear_Transcript();
        bool bEnabled = false, bOpen = false;
        Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
            bEnabled = IsWindowEnabled(GetDlgItem(hDlg, CE_POPULATION));
            if (bEnabled)
                Replace_Box_Text(hDlg, CE_POPULATION, c.szTyped);
            Test_Click_Control(hDlg, c.nButton);
            // Finding the message while the script still runs means the editor stayed open, so
            // Cancel is needed to close it.
            bOpen = Count_Shown_With_Text("City Population must be a whole number.") == 1;
            if (bOpen)
                Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
        EXPECT_EQ(bEnabled, c.bCommissioner != 0);
        EXPECT_EQ(bOpen, std::string(c.szTyped) == "many");
        EXPECT_EQ(Get_City_Stat(1, CITY_POPULATION), c.nStored);
        // Latitude comes back as 40071 in every case, including those where Done rewrote it from
        // its "40.071" box.
        EXPECT_EQ(Get_City_Stat(1, CITY_LATITUDE), 40071);
    }
}

// Each figure typed goes back to its own field: no box stores what another holds.
TEST_F(CityEditorTest, EachFigureGoesBackToItsOwnField) {
    // One more than the field holds; the time zone (stat 4, 0..3) goes round.
    auto Typed = [](int nStat) {
        int nValue = Get_City_Stat(1, nStat) + 1;
        return nStat == 4 ? nValue % 4 : nValue;
    };
    // Pairs of box control ID and city stat number. Each box gets its field's value plus one, so a
    // field matches only if its own box was stored into it.
    const int kBoxes[][2] = {{1289, 0}, {1290, 1}, {1291, 2}, {1292, 3}, {1293, 4}, {1252, 7}};
    gCommissionerMode = 1;
    gCurrentCity = 1;
    Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
        for (const auto& box : kBoxes)
            Replace_Box_Text(hDlg, box[0], std::to_string(Typed(box[1])));
        Test_Click_Control(hDlg, IDOK);
    });
    // The expected values are taken before Do_Dialog runs the script, because Typed reads the
    // current stats, which Done then changes.
    std::vector<int> anExpected;  // what each field should hold after Done
    for (const auto& box : kBoxes)
        anExpected.push_back(Typed(box[1]));
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    for (size_t i = 0; i < anExpected.size(); i++)
        EXPECT_EQ(Get_City_Stat(1, kBoxes[i][1]), anExpected[i]) << kBoxes[i][0];
}

// Longitude and latitude each show in their own box and go back to their own field.
TEST_F(CityEditorTest, LongitudeAndLatitudeKeepTheirOwnBoxes) {
    Set_City_Stat(1, CITY_LONGITUDE, -74006);
    Set_City_Stat(1, CITY_LATITUDE, 40071);
    std::string stLongitude, stLatitude;
    Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
        stLongitude = Test_Control_Text(hDlg, CE_LONGITUDE);
        stLatitude = Test_Control_Text(hDlg, CE_LATITUDE);
        // The boxes take degrees with three decimals, which come back as thousandths: -118.250
        // becomes -118250.
        Replace_Box_Text(hDlg, CE_LONGITUDE, "-118.250");
        Replace_Box_Text(hDlg, CE_LATITUDE, "34.125");
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    EXPECT_EQ(stLongitude, "-74.006");
    EXPECT_EQ(stLatitude, "40.071");
    EXPECT_EQ(Get_City_Stat(1, CITY_LONGITUDE), -118250);
    EXPECT_EQ(Get_City_Stat(1, CITY_LATITUDE), 34125);
}

TEST_F(CityEditorTest, RenameRefusesAnEmptyNameAndTheListFollowsTheNewName) {
    std::string stChosen;  // the list's chosen row once renamed
    Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
        // The rename button opens Rename City, whose script below runs before this one goes on to
        // read the list's chosen row.
        Test_Click_Control(hDlg, CE_EDIT_NAME);
        int nRow = (int)SendDlgItemMessageA(hDlg, CE_CITY_LIST, LB_GETCURSEL, 0, 0);
        char szRow[64] = "";
        if (nRow >= 0)
            SendDlgItemMessageA(hDlg, CE_CITY_LIST, LB_GETTEXT, nRow, (LPARAM)szRow);
        stChosen = szRow;
        Test_Click_Control(hDlg, IDOK);
    });
    Test_Script_Dialog(IDD_RENAME_CITY, [&](HWND hDlg) {
        // An empty name is refused under the caption "Can't Erase Name", and the dialog stays
        // open.
        Replace_Box_Text(hDlg, RC_NAME, "");
        Test_Click_Control(hDlg, IDOK);                               // refused, still open
        Replace_Box_Text(hDlg, RC_NAME, "Zzyzx Springs And Beyond");  // cut to 19
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    EXPECT_EQ(Count_Shown_With_Caption("Can't Erase Name"), 1);
    char szLast[CITY_NAME_SIZE];
    Get_City_Name(Count_Cities() - 1, szLast, (int)sizeof szLast);
    EXPECT_EQ(std::string(szLast), "Zzyzx Springs And B");
    // The renamed city sorts last by name, and gCurrentCity follows it to the last index, as does
    // the list's chosen row.
    EXPECT_EQ(gCurrentCity, Count_Cities() - 1);
    EXPECT_EQ(stChosen, "Zzyzx Springs And B");
    int nRenameResult = -1;  // OK closed Rename City itself
    // The transcript is scanned for Rename City's closing result; OK is expected to give 1.
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        if (shown.nKind == TEST_SHOWN_DIALOG && shown.nTemplateId == IDD_RENAME_CITY)
            nRenameResult = shown.nResult;
    EXPECT_EQ(nRenameResult, 1);
}

// The photo list is read from the pictures' folder, which is closed again: openings leave no
// handle behind.
TEST_F(CityEditorTest, TheEditorLeavesNoFolderOpen) {
    // A Cities folder with one picture makes the editor read the folder each time. The open-file
    // count is compared across three openings.
    std::filesystem::create_directories("Cities");
    Write_Text_File("Cities/Harbor.jpg", "x");
    const int nBefore = Count_Open_Files();
    for (int n = 0; n < 3; n++) {
        Test_Script_Dialog(IDD_CITY_EDITOR, [](HWND hDlg) { Test_Click_Control(hDlg, IDCANCEL); });
        Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    }
    EXPECT_EQ(Count_Open_Files(), nBefore);
}

// The photo list offers the folder's pictures by name, found whatever the folder's case; other
// files are left out. The city's photo is chosen, whatever its case, and Done stores the row's.
TEST_F(CityEditorTest, ThePhotoListOffersThePicturesByName) {
    // The folder name is lower case and the stored photo is "harbor", so both lookups ignore case.
    // notes.txt is left out because it is not a picture.
    std::filesystem::create_directories("cities");
    Write_Text_File("cities/Bay.jpg", "x");
    Write_Text_File("cities/Harbor.jpg", "x");
    Write_Text_File("cities/notes.txt", "x");
    Set_City_Photo(1, "harbor");
    std::vector<std::string> astItems;
    std::string stChosen;
    Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
        int nItems = (int)SendDlgItemMessageA(hDlg, CE_PHOTO_LIST, LB_GETCOUNT, 0, 0);
        for (int n = 0; n < nItems; n++) {
            char szItem[64] = "";
            SendDlgItemMessageA(hDlg, CE_PHOTO_LIST, LB_GETTEXT, n, (LPARAM)szItem);
            astItems.push_back(szItem);
        }
        int nChosen = (int)SendDlgItemMessageA(hDlg, CE_PHOTO_LIST, LB_GETCURSEL, 0, 0);
        // If no row is chosen, stChosen stays empty.
        if (nChosen >= 0)
            stChosen = astItems[nChosen];
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    // Rows show the file names without their extensions.
    EXPECT_EQ(astItems, (std::vector<std::string>{"Bay", "Harbor"}));
    EXPECT_EQ(stChosen, "Harbor");
    char szPhoto[CITY_PHOTO_SIZE];
    Get_City_Photo(1, szPhoto, (int)sizeof szPhoto);
    // Done stores the row's spelling, "Harbor", not the stored "harbor".
    EXPECT_EQ(std::string(szPhoto), "Harbor");
}

// Only the Commissioner renames, erases and adds cities; without a city only Add is offered.
TEST_F(CityEditorTest, TheCityButtonsAreTheCommissioners) {
    struct {
        int bCommissioner, bCities;
        std::vector<bool> abEnabled;  // the list, Rename, Erase and Add
    } kCases[] = {{0, 1, {true, false, false, false}},
                  {1, 1, {true, true, true, true}},
                  {1, 0, {false, false, false, true}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bCommissioner << c.bCities);
        gCommissionerMode = c.bCommissioner;
        // This change persists into later rounds, since the league is rebuilt only in SetUp, so
        // this case comes last.
        if (!c.bCities)
            Set_City_Name(0, "");  // the table ends at the first city without a name
        std::vector<bool> abEnabled;
        Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
            for (int nId : {CE_CITY_LIST, CE_EDIT_NAME, CE_ERASE_CITY, CE_ADD_CITY})
                abEnabled.push_back(IsWindowEnabled(GetDlgItem(hDlg, nId)) != 0);
            Test_Click_Control(hDlg, IDCANCEL);
        });
        Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
        EXPECT_EQ(abEnabled, c.abEnabled);
    }
}

// Done leaves the cities in name order.
TEST_F(CityEditorTest, DoneSortsTheCitiesByName) {
    // City 0 is renamed "Zulu", which puts the table out of name order until Done sorts it.
    Set_City_Name(0, "Zulu");
    Test_Script_Dialog(IDD_CITY_EDITOR, [](HWND hDlg) { Test_Click_Control(hDlg, IDOK); });
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    std::vector<std::string> astNames;
    for (int nCity = 0; nCity < Count_Cities(); nCity++) {
        char szName[CITY_NAME_SIZE];
        Get_City_Name(nCity, szName, (int)sizeof szName);
        astNames.push_back(szName);
    }
    EXPECT_TRUE(std::is_sorted(astNames.begin(), astNames.end()));
    EXPECT_EQ(astNames.back(), "Zulu");
}

// With every city place taken, Add says so and adds none.
TEST_F(CityEditorTest, AddIsRefusedWhenTheTableIsFull) {
    // Add_City is called until it returns a negative value, which fills every city place.
    while (Add_City() >= 0) {
    }
    const int nCities = Count_Cities();
    Test_Script_Dialog(IDD_CITY_EDITOR, [](HWND hDlg) {
        Test_Click_Control(hDlg, CE_ADD_CITY);
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    EXPECT_EQ(Count_Shown_With_Text("Cannot exceed " + std::to_string(CITY_COUNT) +
                                    " cities in database"),
              1);
    // The refused Add leaves the number of cities unchanged.
    EXPECT_EQ(Count_Cities(), nCities);
}

TEST_F(CityEditorTest, WithoutPicturesTheNoticeShowsAndThePhotoEmpties) {
    // No pictures folder exists in this test. The editor shows "No art files", disables the photo
    // list, and Done empties the stored photo.
    Set_City_Photo(1, "Boston");
    Test_Script_Dialog(IDD_CITY_EDITOR, [&](HWND hDlg) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, CE_PHOTO_LIST)));
        Test_Click_Control(hDlg, IDOK);
    });
    Do_Dialog(NULL, IDD_CITY_EDITOR, 0);
    EXPECT_EQ(Count_Shown_With_Caption("No art files"), 1);
    char szPhoto[CITY_PHOTO_SIZE];
    Get_City_Photo(1, szPhoto, (int)sizeof szPhoto);
    EXPECT_EQ(std::string(szPhoto), "");
}

}  // namespace
