// The small settings files from elsewhere: the first byte picks the file, the rest is its text.
// The encyclopedia settings name the export's folder and design, the installation values are
// read and written back as at a start, and the command-line file sets its flags.
#include "core/core.h"
#include "fuzz/fuzz_support.h"
#include "reports/reports.h"
#include "setup/setup.h"
#include "shell/startup.h"

enum { ENCYCLOPEDIA_SETTINGS, INSTALL_VALUES, COMMAND_LINE, FILE_COUNT };

static void Read_Encyclopedia_File(void) {
    char szFolder[ENCYCLOPEDIA_FOLDER_SIZE], szDesign[ENCYCLOPEDIA_FOLDER_SIZE];
    Read_Encyclopedia_Settings(szFolder, sizeof szFolder, szDesign, sizeof szDesign);
    Set_Encyclopedia_Export(szFolder, szDesign);
    TEMPLATE_CONTEXT page = {};
    char szPage[ENCYCLOPEDIA_FOLDER_SIZE * 2];
    Get_Encyclopedia_Page_Name("index.template", &page, szPage, sizeof szPage);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    if (nSize == 0)
        return 0;
    Fuzz_Reset_League();
    const uint8_t* pFile = pData + 1;
    size_t nFile = nSize - 1;
    char szValue[TEXT_BUFFER_SIZE];
    switch (pData[0] % FILE_COUNT) {
    case ENCYCLOPEDIA_SETTINGS:
        Fuzz_Write_File("input/settings.ini", pFile, nFile);
        Read_Encyclopedia_File();
        break;
    case INSTALL_VALUES:
        Fuzz_Write_File(INSTALL_VALUES_FILE, pFile, nFile);
        Update_Install_Registry();
        Read_Install_Value("LastDir", szValue, sizeof szValue);
        break;
    default:
        Fuzz_Write_File(COMMAND_LINE_FILE, pFile, nFile);
        Read_Command_Line_File();
        break;
    }
    return 0;
}
