// The gallery's index page: every sheet by skin, as a link and a small picture.
#include <stdio.h>

#include "art_gallery.h"

namespace {

// Escapes the characters that would start a tag or an entity, or end a double-quoted attribute.
// File names go into href, src and alt attributes as well as into text.
std::string Gallery_Html_Escape(const std::string& sText) {
    std::string sOut;
    for (char ch : sText) {
        switch (ch) {
        case '&': sOut += "&amp;"; break;
        case '<': sOut += "&lt;"; break;
        case '>': sOut += "&gt;"; break;
        case '"': sOut += "&quot;"; break;
        default: sOut += ch;
        }
    }
    return sOut;
}

}  // namespace

// A skin heading is written each time a sheet's skin differs from the sheet before it. Sheets
// therefore need to be recorded grouped by skin; if skins were interleaved, their headings would
// repeat.
bool Gallery_Write_Index(const GALLERY_RUN& run) {
    std::string sPath = run.sOutput + "/index.html";
    FILE* pFile = fopen(sPath.c_str(), "w");
    if (!pFile)
        return false;
    fprintf(pFile,
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
            "<title>Art sheets</title></head><body>\n<h1>Art sheets</h1>\n");
    std::string sSkin;
    for (const GALLERY_SHEET& sheet : run.aSheets) {
        // sSkin starts empty, so the first sheet gets a heading unless its own skin is empty.
        if (sheet.sSkin != sSkin) {
            sSkin = sheet.sSkin;
            fprintf(pFile, "<h2>%s</h2>\n", Gallery_Html_Escape(sSkin).c_str());
        }
        std::string sFile = Gallery_Html_Escape(sheet.sFile);
        fprintf(pFile,
                "<p><a href=\"%s\"><img src=\"%s\" width=\"512\" alt=\"%s\"></a><br>%s: %s</p>\n",
                sFile.c_str(), sFile.c_str(), sFile.c_str(), sFile.c_str(),
                Gallery_Html_Escape(sheet.sTitle).c_str());
    }
    if (!run.aFailures.empty()) {
        fprintf(pFile, "<h2>Failures</h2>\n<ul>\n");
        for (const std::string& sFailure : run.aFailures)
            fprintf(pFile, "<li>%s</li>\n", Gallery_Html_Escape(sFailure).c_str());
        fprintf(pFile, "</ul>\n");
    }
    fprintf(pFile, "</body></html>\n");
    // The fclose result also catches a failure to flush the buffered page to disk.
    return fclose(pFile) == 0;
}
