// The defensive playbook's fit to the team's scheme, and the two scheme playbooks the
// installation ships.
#include <string.h>

#include "database/league_block.h"
#include "database/teams.h"
#include "engine/engine_internal.h"

#define SCHEME_4_3 0
#define SCHEME_3_4 1
// A play counts toward ENOUGH_SUITED_PLAYS only at a full match of 1000 or more, so a front that
// matches 999 per mille still counts as unsuited.
#define SUITED_MATCH 1000     // per mille: the formation is built for the scheme
#define ENOUGH_SUITED_PLAYS 10
#define SCHEME_TEXT_SIZE 1024

// Any value other than SCHEME_3_4 gives "4-3". The name also serves as the file stem, as in
// "playbooks/3-4.dpb", and as the name passed to Read_Playbook_File.
const char* Get_Scheme_Name(int nScheme) {
    return nScheme == SCHEME_3_4 ? "3-4" : "4-3";
}

// The built-in plays' 4-3 fronts and the 3-4 fronts that take their place.
static int Get_Three_Four_Formation(int nFormation) {
    static const struct {
        int nFrom, nTo;
    } kFronts[] = {
        {FORMATION_4_3, FORMATION_3_4},        {FORMATION_4_3 + 1, FORMATION_3_4 + 1},
        {FORMATION_4_3 + 2, FORMATION_3_4_EAGLE}, {FORMATION_5_2, FORMATION_3_4_EAGLE},
        {FORMATION_FORTY_SIX, FORMATION_3_4_EAGLE}, {FORMATION_NICKEL, FORMATION_NICKEL + 1},
        {FORMATION_DIME, FORMATION_3_4_DIME},  {FORMATION_4_4, FORMATION_3_4_DIME - 2},
    };
    // Linear search of the pairs: the first nFrom equal to the formation decides. For example,
    // FORMATION_5_2 (28) becomes FORMATION_3_4_EAGLE (27).
    for (const auto& front : kFronts) {
        if (front.nFrom == nFormation)
            return front.nTo;
    }
    // A front that is not listed passes through unchanged, so FORMATION_PREVENT (36) stays 36 in
    // the 3-4 book.
    return nFormation;
}

void Build_Scheme_Defensive_Playbook(int nScheme, DEFENSIVE_PLAYBOOK* pBook) {
    // Zeroing first leaves every result counter and unused byte at 0, so a built book carries no
    // usage data.
    memset(pBook, 0, sizeof *pBook);
    static const char* const kCategories[DEFENSIVE_CATEGORY_COUNT] = {"Balanced", "Run Defense",
                                                                       "Pass Defense"};
    for (int n = 0; n < DEFENSIVE_CATEGORY_COUNT; n++)
        safe_strncpy(pBook->aszCategories[n], kCategories[n], PLAYBOOK_CATEGORY_SIZE);
    // All DEFENSIVE_PLAY_COUNT built-in plays are copied whole; the 4-3 book keeps their fronts as
    // they are.
    memcpy(pBook->aPlays, gDefaultDefensivePlays, sizeof pBook->aPlays);
    if (nScheme == SCHEME_3_4) {
        for (DEFENSIVE_PLAY& play : pBook->aPlays)
            play.nFormation = Get_Three_Four_Formation(play.nFormation);
    }
    safe_strncpy(pBook->szName, Get_Scheme_Name(nScheme), PLAYBOOK_NAME_SIZE);
    // Both placeholders take the scheme name, giving, for example, "The 3-4 defensive playbook is
    // built around the 3-4 formation."
    Format_String(pBook->szDescription, PLAYBOOK_DESCRIPTION_SIZE,
                  "The %s defensive playbook is built around the %s formation.",
                  Get_Scheme_Name(nScheme), Get_Scheme_Name(nScheme));
}

int Write_Scheme_Playbook_Files(void) {
    // If the directory cannot be made, this returns 0 before either file is tried.
    if (!Platform_Make_Directory("playbooks"))
        return 0;
    int bWritten = 1;
    for (int nScheme = SCHEME_4_3; nScheme <= SCHEME_3_4; nScheme++) {
        // With static storage the image is not on the stack; it is reused for both schemes, which
        // is fine because Build_Scheme_Defensive_Playbook clears it with memset each time.
        static DEFENSIVE_PLAYBOOK book;
        Build_Scheme_Defensive_Playbook(nScheme, &book);
        char szPath[64];
        Format_String(szPath, sizeof szPath, "playbooks/%s.dpb", Get_Scheme_Name(nScheme));
        // With &=, one failed write makes the result 0, but the loop still tries the other
        // scheme's file.
        bWritten &= Write_Playbook_Image_File(szPath, reinterpret_cast<const uint8_t*>(&book),
                                              DEFENSIVE_PLAYBOOK_BYTES) == PLAYBOOK_WRITE_DONE;
    }
    return bWritten;
}

// The plays of the team's defensive playbook (team -1: the built-in one) whose front suits the
// scheme.
static int Count_Scheme_Suited_Plays(int nTeam, int nScheme) {
    int nSuited = 0;
    for (int nPlay = 0; nPlay < DEFENSIVE_PLAY_COUNT; nPlay++) {
        // For team DEFAULT_PLAYBOOK this reads the built-in tables.
        int nFormation = Get_Defensive_Play_Formation(nTeam, nPlay);
        // Only a formation that Is_Defensive_Formation accepts is rated, so an out-of-range value
        // is never counted.
        if (Is_Defensive_Formation(nFormation) &&
            Get_Defensive_Formation_System_Match(nScheme, nFormation) >= SUITED_MATCH)
            nSuited++;
    }
    return nSuited;
}

// A playbook with fewer than ten plays for the scheme is replaced by the scheme's own. A human
// team's manager is asked first, in Commissioner Mode too; a computer team gets it at once.
void Check_Defensive_Playbook_Scheme(int nTeam) {
    // The built-in playbook is always judged against the 4-3.
    int nScheme = nTeam == DEFAULT_PLAYBOOK ? SCHEME_4_3 : Get_Team_Stat(nTeam, TEAM_DEFENSIVE_SCHEME);
    // Any stored scheme value other than 1 is treated as the 4-3.
    nScheme = nScheme == SCHEME_3_4 ? SCHEME_3_4 : SCHEME_4_3;
    int nSuited = Count_Scheme_Suited_Plays(nTeam, nScheme);
    // For example, 10 suited plays out of 30 keep the playbook with no question asked.
    if (nSuited >= ENOUGH_SUITED_PLAYS)
        return;
    const char* szScheme = Get_Scheme_Name(nScheme);
    if (Is_Human_Team(nTeam)) {
        char szLabel[TEXT_BUFFER_SIZE];
        Get_Team_Label(nTeam, szLabel, sizeof szLabel);
        char szText[SCHEME_TEXT_SIZE];
        Format_String(szText, sizeof szText,
                      "The %s defensive playbook currently has %d play%s (out of %d) using the "
                      "'%s'.\n\nThis will limit the team's ability to use the '%s' defense. Would "
                      "you like to load the default '%s' playbook?",
                      szLabel, nSuited, nSuited == 1 ? "" : "s", DEFENSIVE_PLAY_COUNT, szScheme,
                      szScheme, szScheme);
        // Any answer other than Yes leaves the playbook untouched.
        if (Do_Message_Box(szText, "Load matching playbook?",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
            return;
    }
    // A computer team comes straight here. When the read fails, the team's image stays as it was
    // and the user sees the read's own reason.
    if (!Read_Playbook_File(nTeam, PLAYBOOK_FILE_DEFENCE, szScheme))
        Show_Message_Box("Load Error",
                         "Unable to find %s playbook. You may need to re-install Football "
                         "Vanto.\n\n%s",
                         szScheme, Get_Playbook_Read_Failure());
}
