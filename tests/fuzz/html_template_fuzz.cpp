// An HTML template from elsewhere, expanded for the fixture league's first team and season.
#include "core/core.h"
#include "fuzz/fuzz_support.h"
#include "reports/reports.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    Fuzz_Reset_League();
    Set_Encyclopedia_Export("HTML_Export", "default.css");
    Fuzz_Write_File("HTML_Export/TeamsDetail/.made", pData, 0);  // the page's folder
    Fuzz_Write_File("HTML_Templates/TeamDetail.template", pData, nSize);
    TEMPLATE_CONTEXT page = {};
    page.anKeys[0] = KEY_TEAM;
    page.anKeys[1] = KEY_SEASON;
    Expand_Template_File("TeamDetail.template", &page, 2);
    return 0;
}
