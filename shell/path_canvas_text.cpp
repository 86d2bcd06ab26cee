// Canvas paths read from text: stroke widths, coloured paths and path commands, one item a line.
#include "shell/path_canvas.h"
#include "shell/shell.h"

#include <stdlib.h>
#include <string.h>

// A character that can belong to a number here: a digit, a point or a minus sign. A plus sign or
// an exponent letter does not count.
int Is_Number_Char(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '.' || ch == '-';
}

namespace {

// Reads the next nCount numbers of the line from *ppText on; false when the line runs out first.
bool Path_Text_Read_Numbers(const char** ppText, const char* pEnd, double* pValues, int nCount) {
    // Any other character, letters included, is passed over as a separator. atof reads each value
    // from the first number character it meets.
    const char* p = *ppText;
    for (int i = 0; i < nCount; i++) {
        while (p < pEnd && !Is_Number_Char(*p))
            p++;
        // When the line runs out, the caller's position is left where it was, and the values
        // already read are not used.
        if (p >= pEnd)
            return false;
        pValues[i] = atof(p);
        while (p < pEnd && Is_Number_Char(*p))
            p++;
    }
    *ppText = p;
    return true;
}

// The path commands of one line.
void Path_Text_Commands(PATH_CANVAS* pCanvas, const char* p, const char* pEnd) {
    // Seven is the most any command takes: an arc's two radii, its angle, two flags and its end
    // point.
    double v[7];
    agg::path_storage& path = pCanvas->vertices;
    while (p < pEnd) {
        // A character that is not a known command letter falls to default and is skipped one at a
        // time. This includes the numbers left behind by a command whose read failed.
        const char chCommand = *p++;
        switch (chCommand) {
        case 'M':
            if (Path_Text_Read_Numbers(&p, pEnd, v, 2))
                path.move_to(v[0], v[1]);
            break;
        case 'L':
            if (Path_Text_Read_Numbers(&p, pEnd, v, 2))
                path.line_to(v[0], v[1]);
            break;
        case 'C':
            if (Path_Text_Read_Numbers(&p, pEnd, v, 6))
                path.curve4(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case 'A':
            if (Path_Text_Read_Numbers(&p, pEnd, v, 7))
                path.arc_to(v[0], v[1], v[2], v[3] != 0, v[4] != 0, v[5], v[6]);
            break;
        case 'z':
        case 'Z': path.close_polygon(); break;
        default: break;
        }
    }
}

}  // namespace

// Returns how many coloured paths ('#' lines) were started. A null canvas or null text gives 0.
int Parse_Path_Text(PATH_CANVAS* pCanvas, const char* szText) {
    if (!pCanvas || !szText)
        return 0;
    int nPaths = 0;
    const char* pLine = szText;
    while (*pLine) {
        // The line ends at its first carriage return or line feed, or at the terminator.
        const char* pEnd = pLine + strcspn(pLine, "\r\n");
        while (pLine < pEnd && (*pLine == ' ' || *pLine == '\t'))
            pLine++;
        if (pLine < pEnd && *pLine == 'W') {
            // Stroke widths are given in hundredths: "W250" sets 2.5.
            pCanvas->set_stroke_width(atof(pLine + 1) / 100.0);
        } else if (pLine < pEnd && *pLine == '#') {
            // "#FF8000" gives 0xFF8000: red 255, green 128, blue 0, fully opaque.
            const uint32_t uRgb = (uint32_t)strtoul(pLine + 1, nullptr, 16);
            pCanvas->next_path();
            pCanvas->set_path_flags(PATH_FILL | PATH_STROKE);
            pCanvas->set_fill_colour(
                agg::rgba8((uRgb >> 16) & 0xFF, (uRgb >> 8) & 0xFF, uRgb & 0xFF, 255));
            pCanvas->set_stroke_colour(agg::rgba8(0, 0, 0, 255));
            nPaths++;
        } else {
            Path_Text_Commands(pCanvas, pLine, pEnd);
        }
        // Each run of line breaks is skipped, so CRLF pairs and blank lines are passed over; at
        // the terminator strspn gives 0 and the loop ends.
        pLine = pEnd + strspn(pEnd, "\r\n");
    }
    return nPaths;
}
