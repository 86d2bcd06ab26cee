// The player card's small texts: the salary, the rating accuracy note, the name in the header, the
// lines of the information block and the count of season lines.
#include <ctype.h>
#include <string.h>

#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "pages/pages.h"
#include "personnel/personnel.h"

// Written as the single byte 0xB1, so it appears as the plus-minus sign only under a Latin-1 style
// single-byte encoding.
#define PLUS_MINUS_SIGN '\xB1'

void Get_Player_Salary_Text(int nTeam, int nSlot, char* szOut, int nSize) {
    // Negative experience counts as 0 when the league minimum is looked up.
    int nExperience = Max_Int(0, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE));
    // The shown salary is never below the league minimum for the player's experience.
    int nSalary = Max_Int(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY),
                          Get_League_Minimum_Salary(nExperience));
    Format_Thousands_As_Dollars(nSalary, szOut, nSize);
}

void Get_Rating_Accuracy_Note(char* szOut, int nSize) {
    // The number stays 1 in Commissioner Mode and with Perfect Scouting; otherwise a scouting
    // radius of 120 gives 120 / 50 + 1 = 3. The "\n" is always written, so the note has a second
    // line even when it is empty.
    int nNumber = 1;
    const char* szSecond = "";
    if (gCommissionerMode)
        szSecond = "(Commissioner Mode)";
    else if (gPerfectScouting)
        szSecond = "(Perfect Scouting)";
    else
        nNumber = Get_Scouting_Radius() / 50 + 1;
    Format_String(szOut, nSize, "Ratings are %c %d\n%s", PLUS_MINUS_SIGN, nNumber, szSecond);
}

int Count_Player_Stat_Views(int nTeam, int nSlot) {
    int nViews = 0;
    // Every link slot is checked, so the count is right even when used season lines are not
    // contiguous.
    for (int n = 0; n < SEASON_LINK_COUNT; n++)
        if (Get_Player_Season_Line(nTeam, nSlot, n) != NO_SEASON_LINE)
            nViews++;
    return nViews;
}

void Get_Player_Card_Name(int nTeam, int nSlot, char* szOut, int nSize) {
    char szFull[PLAYER_NAME_TEXT_SIZE];
    Format_String(szFull, sizeof szFull, "%s %s", Get_Player_First_Name_Ptr(nTeam, nSlot),
                  Get_Player_Last_Name_Ptr(nTeam, nSlot));
    // A full name of 22 or more characters is shortened to the first name's initial, a dot and the
    // last name.
    if (strlen(szFull) >= 22)
        Format_String(szOut, nSize, "%c. %s", Get_Player_First_Name_Ptr(nTeam, nSlot)[0],
                      Get_Player_Last_Name_Ptr(nTeam, nSlot));
    else
        safe_strncpy(szOut, szFull, nSize);
}

// ---- the information block -------------------------------------------------------------------

static void Capitalise_First(char* szText) {
    // The cast keeps toupper's argument in range for bytes above 127; an empty text stays empty
    // because its terminator is unchanged.
    szText[0] = (char)toupper((unsigned char)szText[0]);
}

// Column 0: experience, college, body, how he came into the league, his uniform, his id.
static void Get_Info_Column_0(int nLine, int nTeam, int nSlot, char* szOut, int nSize) {
    // Indexed by experience + 4 clamped to 0..4: -4 and below give "Freshman", -1 "Senior" and 0
    // "Rookie".
    static const char* const kClasses[5] = {"Freshman", "Sophomore", "Junior", "Senior", "Rookie"};
    int nExperience = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    int nDraftRecord = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD);
    int nPick = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK);
    char szWords[64];
    switch (nLine) {
    case 0:
        if (nExperience <= 0) {
            safe_strncpy(szOut, kClasses[Clamp(nExperience + 4, 0, 4)], nSize);
        } else if (nTeam == HALL_OF_FAME_TEAM) {
            Get_Cardinal_Words(szWords, sizeof szWords, nExperience);
            Format_String(szOut, nSize, "%s seasons", szWords);
        } else {
            Get_Ordinal_Words(szWords, sizeof szWords, nExperience + 1);
            Make_Lower_Case(szWords);
            Format_String(szOut, nSize, "%s season", szWords);
        }
        // Applies to all three branches, so the line always starts with a capital.
        Capitalise_First(szOut);
        return;
    case 1: Get_Player_College_Display_Name(nTeam, nSlot, szOut, nSize); return;
    case 2: {
        int nHeight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT);
        // Inches are written as feet-inches, e.g. 74 as "Height: 6-2".
        Format_String(szOut, nSize, "Height: %d-%d", nHeight / 12, nHeight % 12);
        return;
    }
    case 3:
        Format_String(szOut, nSize, "Weight: %d",
                      Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT));
        return;
    case 4: {
        if (nTeam < 0 || nTeam > HALL_OF_FAME_TEAM)
            return;
        // The record packs (drafter + 1) * 10000 plus the year, so a record of 30000 + Y gives
        // drafter 2 and year Y, and a record under 10000 gives no drafter.
        int nDrafter = nDraftRecord / 10000 - 1;
        int nYear = nDraftRecord % 10000;
        // With no drafter the line is "Drafted Y" when a year is stored and empty otherwise; a
        // drafter number past the league's teams gives "Undrafted".
        if (nDrafter < 0) {
            if (nYear >= 1)
                Format_String(szOut, nSize, "Drafted %d", nYear);
        } else if (nDrafter < LEAGUE_TEAM_COUNT) {
            char szAbbreviation[TEAM_LABEL_SIZE];
            Get_Team_String(szAbbreviation, sizeof szAbbreviation, nDrafter, TEAM_ABBREVIATION);
            // A pick of -1 marks a player who was signed rather than drafted.
            const char* szHow = nPick == -1 ? "Signed" : "Drafted";
            if (nYear >= 1)
                Format_String(szOut, nSize, "%s by %s (%d)", szHow, szAbbreviation, nYear);
            else
                Format_String(szOut, nSize, "%s by %s", szHow, szAbbreviation);
        } else {
            safe_strncpy(szOut, "Undrafted", nSize);
        }
        return;
    }
    case 5: {
        if (nTeam < 0 || nTeam > HALL_OF_FAME_TEAM)
            return;
        if (nPick == -1) {
            safe_strncpy(szOut, "Undrafted Free Agent", nSize);
        } else if (nPick > 0) {
            // The round is the pick divided by 100000 and the number in the round its last three
            // digits, e.g. 312017 gives round 3 and pick 17; the digits between are not read.
            int nRound = nPick / 100000;
            int nInRound = nPick % 1000;
            char szRound[16];
            Format_Ordinal_Number(szRound, sizeof szRound, nRound);
            // Round 0 gives only the pick number and a number of 0 only the round; a pick of 0, or
            // any negative pick other than -1, leaves the line empty.
            if (nRound == 0)
                Format_String(szOut, nSize, "Pick #%d", nInRound);
            else if (nInRound == 0)
                Format_String(szOut, nSize, "%s Round", szRound);
            else
                Format_String(szOut, nSize, "%s Round (#%d)", szRound, nInRound);
        }
        return;
    }
    case 6: {
        int nUniform = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER);
        if (nUniform >= 1)
            Format_String(szOut, nSize, "Uniform: #%d", nUniform);
        return;
    }
    case 7:
        // The ID line appears only in Commissioner Mode.
        if (gCommissionerMode)
            Format_String(szOut, nSize, "ID: %s (%d)", Get_Player_Ostrel_ID(nTeam, nSlot),
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID));
        return;
    default: return;
    }
}

// Line 5 of column 1: how long he is out, the holdout hint, or the forty-yard time.
static void Get_Absence_Line(int nTeam, int nSlot, char* szOut, int nSize) {
    int nWeeks = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS);
    int bHoldout = Is_Player_Holding_Out(nTeam, nSlot);
    // A holdout outranks an injury, so a holding-out player never shows weeks out.
    if (nWeeks > 0 && !bHoldout) {
        const char* szUnit = Is_Player_Suspended(nTeam, nSlot) ? "game" : "week";
        // The same count is written in games for a suspension and in weeks otherwise.
        if (nWeeks == 1)
            Format_String(szOut, nSize, " Out for 1 %s", szUnit);
        else if (nWeeks >= Get_Weeks_Left_In_Postseason())
            safe_strncpy(szOut, " Out for season", nSize);
        else
            Format_String(szOut, nSize, " Out for %d %ss", nWeeks, szUnit);
    } else if (bHoldout) {
        // Only human-run teams get the hint; other holdouts leave the line empty.
        if (Is_Human_Team(nTeam))
            safe_strncpy(szOut, " (Click 'Negotiate' to end holdout)", nSize);
    } else if (Get_Roster_Position(nTeam, nSlot) < POS_K) {
        Format_String(szOut, nSize, "40-Yard Dash: %.2f", Get_Forty_Time(nTeam, nSlot));
    }
}

// Column 1: age, pay or honours, contract, injury and rings.
static void Get_Info_Column_1(int nLine, int nTeam, int nSlot, char* szOut, int nSize) {
    // True only for team numbers 0 through LEAGUE_TEAM_COUNT - 1; the cap impact and signing bonus
    // lines need it.
    int bLeagueTeam = nTeam >= 0 && nTeam < LEAGUE_TEAM_COUNT;
    int bInjured = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS) > 0;
    char szMoney[32];
    switch (nLine) {
    case 0: Format_String(szOut, nSize, "Age: %d", Get_Player_Exact_Age(nTeam, nSlot)); return;
    case 1:
        // Draft-pool prospects with negative experience show the scouting score in tenths, e.g.
        // 875 as "CSS: 87.5".
        if (Is_Draft_Pool_Team(nTeam) &&
            Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE) < 0) {
            int nScore = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SCOUTING_SCORE);
            Format_String(szOut, nSize, "CSS: %d.%d", nScore / 10, nScore % 10);
        } else if (nTeam == HALL_OF_FAME_TEAM) {
            Format_String(szOut, nSize, "Year Inducted: %d",
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HALL_OF_FAME_YEAR));
        } else if (nTeam != FREE_AGENT_TEAM) {
            Get_Player_Salary_Text(nTeam, nSlot, szMoney, sizeof szMoney);
            Format_String(szOut, nSize, "Salary: %s", szMoney);
        }
        return;
    case 2:
        // For the Hall of Fame the VITAL_POTENTIAL value is written as the vote percentage.
        if (nTeam == HALL_OF_FAME_TEAM)
            Format_String(szOut, nSize, "Votes Received: %d%%",
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POTENTIAL));
        else if (nTeam != FREE_AGENT_TEAM && !Is_Draft_Pool_Team(nTeam))
            Format_String(szOut, nSize, "Signed Through: %d",
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) +
                              Get_Season_Year() - 1);
        return;
    case 3:
        if (bLeagueTeam) {
            Format_Thousands_As_Dollars(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT),
                                        szMoney, sizeof szMoney);
            Format_String(szOut, nSize, "Cap Impact: %s", szMoney);
        }
        return;
    case 4:
        // An injury text takes the line over from the signing bonus.
        if (bInjured) {
            Get_Player_Injury_Text(nTeam, nSlot, szOut, nSize);
            Capitalise_First(szOut);
        } else if (bLeagueTeam) {
            int nBonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
            if (nBonus >= 1) {
                Format_Thousands_As_Dollars(nBonus, szMoney, sizeof szMoney);
                Format_String(szOut, nSize, "Signing Bonus: %s", szMoney);
            }
        }
        return;
    case 5: Get_Absence_Line(nTeam, nSlot, szOut, nSize); return;
    case 6: {
        int nRings = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_RINGS);
        // Rings are hidden while the player is injured; one ring is written in the singular.
        if (!bInjured && nRings >= 1)
            Format_String(szOut, nSize, nRings == 1 ? "%d Super Bowl Ring" : "%d Super Bowl Rings",
                          nRings);
        return;
    }
    default: return;
    }
}

// A key rating as shown to the user: other teams' players through the scouting error.
static int Get_Shown_Key_Rating(int nTeam, int nSlot, int nRating) {
    // The user's own players show the exact rating; all others go through the scouting error.
    int nValue = (int)Get_Player_Rating(nTeam, nSlot, nRating);
    return nTeam == Get_User_Team() ? nValue : Get_Scouted_Rating_Value(nTeam, nSlot, nValue);
}

// Columns 2 and 3: the names and values of the overall, the peak and the key ratings.
static void Get_Rating_Column(int nColumn, int nLine, int nTeam, int nSlot, char* szOut,
                              int nSize) {
    // Hall of Fame players show no rating columns.
    if (nTeam == HALL_OF_FAME_TEAM)
        return;
    if (nLine < 2) {
        if (nColumn == 2)
            safe_strncpy(szOut, nLine == 0 ? "Overall" : "Peak", nSize);
        else
            Format_String(szOut, nSize, "%d",
                          Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED,
                                          nLine == 0 ? OVERALL_GRADE : PEAK_GRADE));
        return;
    }
    int nRating = Get_Position_Rating_Index(Get_Roster_Position(nTeam, nSlot), nLine - 2);
    if (nRating < 0)
        return;
    if (nColumn == 2)
        Get_Rating_Name(nRating, szOut, nSize);
    else
        Format_String(szOut, nSize, "%d", Get_Shown_Key_Rating(nTeam, nSlot, nRating));
}

void Get_Player_Info_Line(int nColumn, int nLine, int nTeam, int nSlot, char* szOut, int nSize) {
    // Cleared first, so an unused slot and any line a column does not fill give an empty text.
    szOut[0] = 0;
    if (!Is_Player_Slot_Used(nTeam, nSlot))
        return;
    switch (nColumn) {
    case 0: Get_Info_Column_0(nLine, nTeam, nSlot, szOut, nSize); return;
    case 1: Get_Info_Column_1(nLine, nTeam, nSlot, szOut, nSize); return;
    // Every column other than 0 and 1 goes to the rating column, which writes names for column 2
    // and values for all others.
    default: Get_Rating_Column(nColumn, nLine, nTeam, nSlot, szOut, nSize); return;
    }
}
