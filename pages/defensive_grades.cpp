// What the picker tells a coach about a play: a defensive play's letter grades against each kind
// of offence in words, and the player an offensive play is built around.
#include "database/players.h"
#include "engine/playbooks.h"
#include "pages/game_screen_internal.h"

#define LONG_LABEL_LIMIT 76

static const char* const kLongLabels[DEFENSIVE_GRADE_KINDS] = {
    "vs. Inside Rushes", "vs. Outside Rushes", "vs. Draw",
    "vs. Short Passes",  "vs. Medium Passes",  "vs. Deep Passes"};
static const char* const kShortLabels[DEFENSIVE_GRADE_KINDS] = {"Inside", "Outside", "Draw",
                                                                "Short",  "Medium",  "Deep"};

// Writes the grade of one defensive play against one kind of offence into szOut. The output is
// either the bare letter or a label followed by the letter, and the return value tells the caller
// whether the long label was used.
int Get_Defensive_Play_Grade_Text(char* szOut, int nSize, int nKind, int nTeam, int nPlay,
                                  int bLabel, int bLong) {
    // The output is cleared first, so a kind outside 0..DEFENSIVE_GRADE_KINDS-1 returns 0 with an
    // empty string.
    szOut[0] = 0;
    if (nKind < 0 || nKind >= DEFENSIVE_GRADE_KINDS)
        return 0;
    int anGrades[DEFENSIVE_GRADE_KINDS];
    // All six grades are computed, and only the one for nKind is used.
    Compute_Defensive_Grades(nTeam, nPlay, anGrades);
    char szLetter[4];
    // The grade is clamped to 0..13 before it becomes a letter, so an out-of-range score still
    // maps to a letter.
    Get_Letter_Grade(Clamp(anGrades[nKind], 0, 13), szLetter, sizeof(szLetter));
    if (!bLabel) {
        safe_strncpy(szOut, szLetter, nSize);
        return bLong;
    }
    char szDescription[PLAY_DESCRIPTION_SIZE];
    Get_Defensive_Play_Description(nTeam, nPlay, szDescription, sizeof(szDescription));
    // The long label ("vs. Deep Passes") is used only when asked for and when the play's
    // description is shorter than 76 characters; otherwise the short one ("Deep") is used.
    int bUseLong = bLong && (int)strlen(szDescription) < LONG_LABEL_LIMIT;
    Format_String(szOut, nSize, "%s: %s", bUseLong ? kLongLabels[nKind] : kShortLabels[nKind],
                  szLetter);
    return bUseLong;
}

void Format_Primary_Player_Text(char* szOut, int nSize, int nTeam, int nPlay) {
    szOut[0] = 0;
    // A negative spot means the play names no primary player, and the output stays empty.
    int nSpot = Get_Offensive_Play_Primary_Player(nTeam, nPlay);
    if (nSpot < 0 || !Is_Valid_Team(nTeam))
        return;
    int nFormation = Get_Offensive_Play_Formation(nTeam, nPlay);
    uint8_t nSlot = Get_Formation_Spot_Player(nFormation, nTeam, nSpot, 0);
    // A slot outside the roster, or a player ID of 0, is treated as an empty spot.
    if (nSlot >= PLAYERS_PER_TEAM || Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID) == 0)
        return;
    char szPosition[16] = "";
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // Only position codes up to FORMATION_RETURNER get an abbreviation; any other code leaves it
    // empty and gives ": Name".
    if (nPosition <= FORMATION_RETURNER)
        Get_Position_Abbreviation(nPosition, szPosition, sizeof(szPosition));
    char szName[64];
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof(szName));
    Format_String(szOut, nSize, "%s: %s", szPosition, szName);
}
