// The New Version Available dialog: the skin's picture in its frame; Learn More opens the
// installation's page about updates and leaves the dialog open; Cancel ends it. The About box's
// creation date.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "common/jpeg_file.h"
#include "common/text_files.h"
#include "dialog_owner.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/setup.h"
#include "shell/shell.h"

namespace {

#define LEARN_MORE_BUTTON 1117
#define PICTURE_ITEM 1116

// The dialog sits centred on its owner in the bold dialog font.
TEST(NewVersionDialogTest, LearnMoreOpensTheUpdatePageAndCancelEnds) {
    Test_Reset_Platform();
    mkdir("Help", 0755);
    Write_Text_File("Help/update.htm", "<p>");
    HWND hOwner = Create_Dialog_Owner();
    ASSERT_NE(hOwner, nullptr);
    RECT rcDialog = {};
    bool bStillOpen = false;
    LONG nWeight = 0;
    Test_Script_Dialog(IDD_NEW_VERSION, [&](HWND hDlg) {
        nWeight = Control_Font_Weight(hDlg, LEARN_MORE_BUTTON);
        GetWindowRect(hDlg, &rcDialog);
        EXPECT_TRUE(Test_Click_Control(hDlg, LEARN_MORE_BUTTON));
        bStillOpen = IsWindow(hDlg) && IsWindowVisible(hDlg);
        EXPECT_TRUE(Test_Click_Control(hDlg, IDCANCEL));
    });
    EXPECT_EQ(Open_Dialog(hOwner, IDD_NEW_VERSION), 0);
    Expect_Centred_On(rcDialog, hOwner);
    DestroyWindow(hOwner);
    EXPECT_EQ(nWeight, FW_BOLD);
    EXPECT_TRUE(bStillOpen);
    ASSERT_EQ(Test_Get_Shell_Opens().size(), 1u);
    EXPECT_NE(Test_Get_Shell_Opens()[0].stFile.find("update.htm"), std::string::npos);
}

TEST(NewVersionDialogTest, ShowsTheSkinsPicture) {
    Test_Reset_Platform();
    Init_Bitmap_Cache();
    const std::string stSkin = gSkinName;  // put back for the cases after
    safe_strncpy(gSkinName, "earth", (int)sizeof gSkinName);
    for (const char* szFolder :
         {"skins", "skins/earth", "skins/earth/dialogs", "skins/earth/dialogs/splash"})
        ASSERT_TRUE(Platform_Make_Directory(szFolder));  // the layer then reads the folders anew
    std::vector<uint8_t> red;
    for (int n = 0; n < 16 * 16; n++)
        red.insert(red.end(), {250, 0, 0});
    Write_Jpeg_File("skins/earth/dialogs/splash/NewVersion.jpg", 16, 16, 3, red);
    uint32_t nColour = 0;
    Test_Script_Dialog(IDD_NEW_VERSION, [&](HWND hDlg) {
        nColour = Dialog_Colours_At(hDlg, {Control_Screen_Middle(hDlg, PICTURE_ITEM)},
                                    "new-version.png")[0];
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_NEW_VERSION);
    Flush_Bitmap_Cache();
    safe_strncpy(gSkinName, stSkin.c_str(), (int)sizeof gSkinName);
    EXPECT_GT(nColour >> 16 & 0xFF, 240u) << std::hex << nColour;
    EXPECT_LT(nColour & 0xFFFF, 0x2020u) << std::hex << nColour;
}

// The About box tells the day the program file was written, weekday and month named.
TEST(NewVersionDialogTest, TheAboutBoxTellsTheProgramFilesDay) {
    Test_Reset_Platform();
    std::string stCreated;
    Test_Script_Dialog(IDD_ABOUT, [&](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_ABOUT_BUILD_DATE, "");
        Show_Build_Date(hDlg);
        stCreated = Test_Control_Text(hDlg, IDC_ABOUT_BUILD_DATE);
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Open_Dialog(NULL, IDD_ABOUT);
    struct tm shown = {};
    const char* pEnd = strptime(stCreated.c_str(), "Created: %A, %B %d, %Y", &shown);
    ASSERT_TRUE(pEnd != NULL && *pEnd == 0) << stCreated;
    const auto written = std::chrono::file_clock::to_sys(
        std::filesystem::last_write_time(std::filesystem::read_symlink("/proc/self/exe")));
    const time_t nWritten = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(written));
    struct tm day = {};
    localtime_r(&nWritten, &day);
    EXPECT_EQ(std::vector<int>({shown.tm_wday, shown.tm_mday, shown.tm_mon, shown.tm_year}),
              std::vector<int>({day.tm_wday, day.tm_mday, day.tm_mon, day.tm_year}));
}

}  // namespace
