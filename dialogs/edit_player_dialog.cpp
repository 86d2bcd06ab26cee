// The Edit Player dialog: one player's identity, body, contract, draft data, season lines and
// statistics, written back through the player actions; with Delete, Clear and Copy Player.
#include <stdio.h>
#include <string.h>

#include "database/field_limits.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "game/player_edit_actions.h"
#include "pages/pages.h"
#include "personnel/personnel.h"
#include "resources/resource.h"
#include "shell/shell.h"
#include "tools/tools.h"

// Edits one player, the one at gScoutTeam and gScoutSlot: Fill_Edit_Player fills the boxes from
// his record and Write_Back_Edit_Player writes them back. Writing back reads and checks every
// number box into an EDITED_PLAYER before Edit_Player is called, so a refused box leaves the
// record untouched. Most commands write what was typed before their player action and refill the
// dialog after it. The chosen season view is kept in sSeasonView across openings and decides which
// season's statistics the stat boxes show and pass back.
#define EP_FIRST_NAME 1270
#define EP_LAST_NAME 1271
#define EP_COLLEGE 1257
#define EP_POSITION 1217
#define EP_ROLE 1219
#define EP_PLAYER_ID 1282
#define EP_SALARY 1255
#define EP_BONUS 1348
#define EP_DRAFTED_BY 1154
#define EP_DRAFT_YEAR 1266
#define EP_DRAFT_ROUND 1267
#define EP_DRAFT_PICK 1268
#define EP_PHOTO 1155
#define EP_SEASON_VIEW 1218
#define EP_LINE_YEAR 1153
#define EP_LINE_TEAM 1132
// The stat boxes take consecutive ids from here, box n at EP_FIRST_STAT_BOX + n, paired with label
// kStatLabelIds[n].
#define EP_FIRST_STAT_BOX 1133
#define EP_OVERALL 1449
#define EP_PEAK 1448
#define EP_FIRST_KEY_RATING 1277
#define EP_DONE 1285
#define EP_DELETE 3
#define EP_ADD_LINE 4
#define EP_ERASE_LINE 5
#define EP_EDIT_RATINGS 7
#define EP_HELP 9
#define EP_CALCULATE 1261
#define EP_CLEAR 1263
#define EP_COPY 1258

#define EP_STATS PLAYER_EDIT_STATS
#define EP_KEY_RATINGS 5
#define EP_LABEL_SETS 5
// The position combo's extra last item, added after the POSITION_COUNT names in Init_Edit_Player;
// an expanded position is shown as this item.
#define EP_ANY_POSITION_ITEM POSITION_COUNT
#define EP_DOLLARS_PER_THOUSAND 1000
// Delete asks plainly when the team has at least this many players on all rosters (52 or more); at
// 51 or fewer it warns of a short roster instead.
#define EP_MIN_ROSTER_TO_DELETE 52

// Label controls of the stat boxes by stat index; Show_Statistics writes each set's label into
// them, and the write-back reads the label back to name a refused box.
static const int kStatLabelIds[EP_STATS] = {1214, 1226, 1227, 1228, 1231, 1232, 1233,
                                            1234, 1235, 1236, 1237, 1238, 1339, 1340,
                                            1341, 1346, 1347, 1342, 1343, 1344};

// Labels of stats 0..19 by set: skill players, linemen, defence, kickers, quarterbacks.
static const char* const kStatLabels[EP_LABEL_SETS][EP_STATS] = {
    {"G",        "GS",           "Fumbles",      "",         "",        "1st",
     "YAC",      "Rushes",       "Rush Yards",   "Rush TD",  "Recepts", "Rec. Yds",
     "Rec. TD",  "Fumbles Lost", "Kick Returns", "KR Yards", "KR TD",   "Punt Returns",
     "PR Yards", "PR TD"},
    {"G",
     "GS",
     "",
     "",
     "Sacks Allowed * 4",
     "Rush Blocking",
     "Pass Blocking",
     "Rushes",
     "Rush Yards",
     "",
     "Penalties",
     "Penalty Yds",
     "",
     "",
     "Pass Block (PFF)",
     "Run Block (PFF)",
     "",
     "",
     "Snaps",
     ""},
    {"G",
     "GS",
     "Solo Tkl",
     "Assists",
     "Sacks/2",
     "Forced Fumbles",
     "Passed Defensed",
     "Interceptions",
     "Fum. Recover",
     "TD",
     "Penalties",
     "Penalty Yds",
     "",
     "",
     "Kick Returns",
     "KR Yards",
     "KR TD",
     "Punt Returns",
     "PR Yards",
     "PR TD"},
    {"G",         "",           "Punts",        "Punt Yards", "Inside 20",
     "Long Punt", "Touchbacks", "Return Yards", "PAT Att",    "PAT",
     "FGA<30",    "FG<30",      "FGA<40",       "FG<40",      "FGA<50",
     "FG<50",     "FGA50+",     "FG50+",        "Long FG",    ""},
    {"G",
     "GS",
     "Attempts",
     "Completions",
     "Interceptions",
     "Pass Yards",
     "Pass TD",
     "Rushes",
     "Rush Yds",
     "Rush TD",
     "Recepts",
     "Rec. Yds",
     "Rec. TD",
     "Fumbles Lost",
     "Sacked",
     "Sack Yards",
     "",
     "",
     "",
     ""},
};

// The boxes of the vital stats written as typed, in the order of kPlayerEditVitals.
#define EP_BIRTH_DATE 1259
// Fill_Edit_Player shows and Read_Edit_Player_Numbers reads each vital through the same index, so
// box n and kPlayerEditVitals[n] must stay matched; the birth date is picked out by its vital, not
// by its place.
static const int kVitalBoxIds[PLAYER_EDIT_VITALS] = {EP_BIRTH_DATE, 1273, 1274, 1275,
                                                     1276,          1264, 1265, 1269};
#define EP_SEASONS 1262
#define EP_UNIFORM 1283
#define EP_CONTRACT_YEARS 1260
#define EP_YEARS_LEFT 1385

// The view is also the season combo's item index: the four kinds come first and line k sits at
// SEASON_FIRST_LINE + k, so the SEASON_ values of the kinds must match their item places.
static int sSeasonView = SEASON_CURRENT;  // kept between openings

// An expanded position (at or past POSITION_COUNT) is turned into its plain position, so label
// sets and key ratings are always chosen by a plain one.
static int Get_Player_Plain_Position(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    return nPosition >= POSITION_COUNT ? Translate_Expanded_Position(nPosition) : nPosition;
}

static int Has_Season_Line_View(void) {
    return sSeasonView >= SEASON_FIRST_LINE;
}

// The view lowered to the last line he still has.
static void Keep_Season_View_In_Range(int nTeam, int nSlot) {
    int nLines = Count_Player_Season_Links(nTeam, nSlot);
    // Example: with two lines and the view at SEASON_FIRST_LINE + 2 (say after a line was erased),
    // the view drops to SEASON_FIRST_LINE + 1; with no lines left it falls to the career view.
    if (sSeasonView >= SEASON_FIRST_LINE + nLines)
        sSeasonView = nLines > 0 ? SEASON_FIRST_LINE + nLines - 1 : SEASON_CAREER;
    // A negative view falls back to the current season.
    if (sSeasonView < 0)
        sSeasonView = SEASON_CURRENT;
}

// ---- showing ------------------------------------------------------------------------------------

static void Fill_Season_View_List(HWND hDlg, int nTeam, int nSlot) {
    HWND hCombo = GetDlgItem(hDlg, EP_SEASON_VIEW);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    static const char* const kKinds[] = {"This Season", "Last Season", "Career", "Predicted"};
    for (const char* szKind : kKinds)
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szKind);
    int nLines = Count_Player_Season_Links(nTeam, nSlot);
    for (int n = 0; n < nLines; n++) {
        int nLine = Get_Player_Season_Line(nTeam, nSlot, n);
        // A line whose team is not active shows its year followed by empty parentheses.
        char szTeam[TEAM_STRING_SIZE] = "";
        int nLineTeam = Get_Season_Line_Team(nLine);
        if (Is_Team_Active(nLineTeam))
            Get_Team_String(szTeam, (int)sizeof szTeam, nLineTeam, TEAM_ABBREVIATION);
        char szItem[64];
        Format_String(szItem, (int)sizeof szItem, "%d (%s)", Get_Season_Line_Year(nLine), szTeam);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szItem);
    }
    SendMessageA(hCombo, CB_SETCURSEL, sSeasonView, 0);
}

static void Show_Statistics(HWND hDlg, int nTeam, int nSlot) {
    // The label set is the player's position group, clamped to the five sets so an out-of-range
    // group still picks a row.
    int nSet = Get_Position_Group_QB4(Get_Player_Plain_Position(nTeam, nSlot));
    nSet = Clamp(nSet, 0, EP_LABEL_SETS - 1);
    for (int n = 0; n < EP_STATS; n++) {
        const char* szLabel = kStatLabels[nSet][n];
        SetDlgItemTextA(hDlg, kStatLabelIds[n], szLabel);
        // An empty label hides its box, and Read_Edit_Player_Numbers reads only visible boxes, so
        // a hidden stat is not read back from the dialog.
        ShowWindow(GetDlgItem(hDlg, EP_FIRST_STAT_BOX + n), *szLabel ? SW_SHOW : SW_HIDE);
        // Every box gets its value for the view, hidden ones too.
        Set_Number_Box(hDlg, EP_FIRST_STAT_BOX + n, Get_Player_Stat(nTeam, nSlot, sSeasonView, n));
    }
    int bLine = Has_Season_Line_View();
    int nLine = bLine ? Get_Player_Season_Line(nTeam, nSlot, sSeasonView - SEASON_FIRST_LINE)
                      : NO_SEASON_LINE;
    // The year and team boxes are blanked first so every view other than a season line leaves them
    // empty.
    SetDlgItemTextA(hDlg, EP_LINE_YEAR, "");
    SetDlgItemTextA(hDlg, EP_LINE_TEAM, "");
    if (bLine) {
        Set_Number_Box(hDlg, EP_LINE_YEAR, Get_Season_Line_Year(nLine));
        // The line's team is shown and read back as a team number, not an abbreviation.
        Set_Number_Box(hDlg, EP_LINE_TEAM, Get_Season_Line_Team(nLine));
    }
    // The year and team boxes take input, and Erase is shown, only while a season line is in view.
    EnableWindow(GetDlgItem(hDlg, EP_LINE_YEAR), bLine);
    EnableWindow(GetDlgItem(hDlg, EP_LINE_TEAM), bLine);
    ShowWindow(GetDlgItem(hDlg, EP_ERASE_LINE), bLine ? SW_SHOW : SW_HIDE);
}

static void Show_Ratings_Panel(HWND hDlg, int nTeam, int nSlot) {
    int nOverall = Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, OVERALL_GRADE);
    int nPeak = Get_Player_Stat(nTeam, nSlot, SEASON_PREDICTED, PEAK_GRADE);
    char szLine[TEXT_BUFFER_SIZE];
    // Overall is shown as the lower of the overall and peak grades: grades of 74 and 70 show
    // "Overall: 70" and "Peak: 70".
    Format_String(szLine, (int)sizeof szLine, "Overall: %d", Min_Int(nOverall, nPeak));
    SetDlgItemTextA(hDlg, EP_OVERALL, szLine);
    Format_String(szLine, (int)sizeof szLine, "Peak: %d", nPeak);
    SetDlgItemTextA(hDlg, EP_PEAK, szLine);
    int nPosition = Get_Player_Plain_Position(nTeam, nSlot);
    for (int i = 0; i < EP_KEY_RATINGS; i++) {
        // Up to EP_KEY_RATINGS ratings are named by the position; a negative index leaves that row
        // blank.
        int nRating = Get_Position_Rating_Index(nPosition, i);
        szLine[0] = '\0';
        if (nRating >= 0) {
            char szName[TEXT_BUFFER_SIZE];
            Get_Rating_Name(nRating, szName, (int)sizeof szName);
            Format_String(szLine, (int)sizeof szLine, "%s: %d", szName,
                          (int)Get_Player_Rating(nTeam, nSlot, nRating));
        }
        SetDlgItemTextA(hDlg, EP_FIRST_KEY_RATING + i, szLine);
    }
}

static int Is_Photo_By_Id(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PHOTO_SOURCE) == PLAYER_PHOTO_BY_ID;
}

static void Fill_Photo_List(HWND hDlg, int nTeam, int nSlot) {
    HWND hCombo = GetDlgItem(hDlg, EP_PHOTO);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    char szName[TEXT_BUFFER_SIZE], szItem[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name_Plain(nTeam, nSlot, szName, (int)sizeof szName);
    // Photo item 0 is the full name with every dot removed, so "A.J. Doe" gives "AJ Doe.jpg"; item
    // 1 is the file named by the player's ID.
    char* pOut = szName;
    for (const char* p = szName; *p; p++) {
        if (*p != '.')
            *pOut++ = *p;
    }
    *pOut = '\0';
    Format_String(szItem, (int)sizeof szItem, "%s.jpg", szName);
    SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szItem);
    Format_String(szItem, (int)sizeof szItem, "%s.jpg", Get_Player_Ostrel_ID(nTeam, nSlot));
    SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szItem);
    // Write_Back_Edit_Player takes item 1 as a photo by ID and any other selection as a photo by
    // name.
    SendMessageA(hCombo, CB_SETCURSEL, Is_Photo_By_Id(nTeam, nSlot) ? 1 : 0, 0);
}

static void Fill_Drafted_By_List(HWND hDlg, int nTeam, int nSlot) {
    HWND hCombo = GetDlgItem(hDlg, EP_DRAFTED_BY);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    // Item 0 is <Unknown> and team n is item n + 1; the stored drafted-by value is used directly
    // as the item index, and Read_Draft_Boxes reads the index back the same way.
    SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM) "<Unknown>");
    int nTeams = Count_Active_Teams();
    for (int n = 0; n < nTeams; n++) {
        char szAbbreviation[TEAM_STRING_SIZE];
        Get_Team_String(szAbbreviation, (int)sizeof szAbbreviation, n, TEAM_ABBREVIATION);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szAbbreviation);
    }
    PLAYER_DRAFT_SHOWN shown = Get_Player_Draft_Shown(nTeam, nSlot);
    SendMessageA(hCombo, CB_SETCURSEL, shown.nDraftedBy, 0);
    Set_Number_Box(hDlg, EP_DRAFT_YEAR, shown.nYear);
    Set_Number_Box(hDlg, EP_DRAFT_ROUND, shown.nRound);
    Set_Number_Box(hDlg, EP_DRAFT_PICK, shown.nPick);
}

static void Fill_Edit_Player(HWND hDlg) {
    const int nTeam = gScoutTeam, nSlot = gScoutSlot;
    // The view is clamped before any box is filled, since the season list, the statistics and a
    // later write-back all index with it.
    Keep_Season_View_In_Range(nTeam, nSlot);
    char szText[TEXT_BUFFER_SIZE];
    Get_Player_First_Name(nTeam, nSlot, szText, (int)sizeof szText);
    SetDlgItemTextA(hDlg, EP_FIRST_NAME, szText);
    Get_Player_Last_Name(nTeam, nSlot, szText, (int)sizeof szText);
    SetDlgItemTextA(hDlg, EP_LAST_NAME, szText);
    Get_Player_College_Name(nTeam, nSlot, szText, (int)sizeof szText);  // as stored, not shortened
    SetDlgItemTextA(hDlg, EP_COLLEGE, szText);
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // An expanded position selects the Any Position item, while the role combo shows the exact
    // expanded position.
    SendDlgItemMessageA(hDlg, EP_POSITION, CB_SETCURSEL,
                        nPosition < POSITION_COUNT ? nPosition : EP_ANY_POSITION_ITEM, 0);
    SendDlgItemMessageA(hDlg, EP_ROLE, CB_SETCURSEL,
                        Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION), 0);
    for (int n = 0; n < PLAYER_EDIT_VITALS; n++)
        Set_Number_Box(hDlg, kVitalBoxIds[n],
                       Get_Player_Vital_Stat(nTeam, nSlot, kPlayerEditVitals[n].nVital));
    Set_Number_Box(hDlg, EP_SEASONS, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE));
    Set_Number_Box(hDlg, EP_UNIFORM, Get_Player_Byte_Stat(nTeam, nSlot, BYTE_UNIFORM_NUMBER));
    Format_String(szText, (int)sizeof szText, "Player ID: %d", Get_Player_ID(nTeam, nSlot));
    SetDlgItemTextA(hDlg, EP_PLAYER_ID, szText);
    // Salary and bonus are stored in thousands and shown in dollars; Read_Money_Boxes divides them
    // back with rounding.
    Set_Number_Box(hDlg, EP_SALARY, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY) * 1000);
    Set_Number_Box(hDlg, EP_BONUS, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS) * 1000);
    Set_Number_Box(hDlg, EP_CONTRACT_YEARS,
                   Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH));
    Set_Number_Box(hDlg, EP_YEARS_LEFT,
                   Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT));
    Fill_Drafted_By_List(hDlg, nTeam, nSlot);
    Fill_Photo_List(hDlg, nTeam, nSlot);
    Fill_Season_View_List(hDlg, nTeam, nSlot);
    Show_Statistics(hDlg, nTeam, nSlot);
    Show_Ratings_Panel(hDlg, nTeam, nSlot);
}

// ---- writing back -------------------------------------------------------------------------------

// Every number box read first, so a box that holds no number, or one the player cannot keep,
// stops the write before anything changed; the box is named and given the focus.
static const FIELD_LIMIT* Find_Vital_Limit(int nVital) {
    // A null limit lets Check_Box_Limit take any number.
    return Find_Field_Limit(LIMITED_VITAL_STAT, nVital);
}

static int Read_Birth_Date_Box(HWND hDlg, const char* szLabel, int* pDate) {
    if (!Read_Number_Box(hDlg, EP_BIRTH_DATE, szLabel, 0, pDate))
        return 0;
    // The birth date is judged by Is_Birth_Date_Within_Limits instead of a field limit; the
    // refusal offers 0 or a date within the league's years.
    if (Is_Birth_Date_Within_Limits(*pDate))
        return 1;
    Show_Message_Box("Invalid Entry", "%s must be 0 or a date of the years %d to %d.", szLabel,
                     EARLIEST_LEAGUE_YEAR, LATEST_LEAGUE_YEAR);
    SetFocus(GetDlgItem(hDlg, EP_BIRTH_DATE));
    return 0;
}

// Dollars typed into thousands, rounded; a bonus the player record cannot keep is refused.
static int Read_Money_Boxes(HWND hDlg, EDITED_PLAYER* p) {
    int nSalary = 0, nBonus = 0;
    // The salary gets no limit check; the bonus limit is kept in thousands, so a scale of 1000
    // compares it with the dollars typed.
    if (!Read_Number_Box(hDlg, EP_SALARY, "Annual Salary", 1, &nSalary) ||
        !Read_Number_Box(hDlg, EP_BONUS, "Signing Bonus", 1, &nBonus) ||
        !Check_Box_Limit(hDlg, EP_BONUS, "Signing Bonus", 1, Find_Vital_Limit(VITAL_SIGNING_BONUS),
                         EP_DOLLARS_PER_THOUSAND, nBonus))
        return 0;
    // The sum is taken in 64 bits because a box may hold up to INT32_MAX, and adding 500 to that
    // would overflow an int. Example: 1,499 dollars gives (1499 + 500) / 1000 = 1 thousand, and
    // 1,500 gives 2.
    p->nSalary = (int)(((int64_t)nSalary + EP_DOLLARS_PER_THOUSAND / 2) / EP_DOLLARS_PER_THOUSAND);
    p->nBonus = (int)(((int64_t)nBonus + EP_DOLLARS_PER_THOUSAND / 2) / EP_DOLLARS_PER_THOUSAND);
    return 1;
}

// The draft boxes as typed. Boxes that still show the stored draft data are taken as they are
// (an undrafted player's pick of -1 among them); a changed one must lie within its limit.
static int Read_Draft_Boxes(HWND hDlg, PLAYER_DRAFT_SHOWN* p) {
    // The drafted-by value is the combo's item index (0 for <Unknown>), taken without a check.
    p->nDraftedBy = (int)SendDlgItemMessageA(hDlg, EP_DRAFTED_BY, CB_GETCURSEL, 0, 0);
    if (!Read_Number_Box(hDlg, EP_DRAFT_YEAR, "Draft Year", 0, &p->nYear) ||
        !Read_Number_Box(hDlg, EP_DRAFT_ROUND, "Draft Round", 0, &p->nRound) ||
        !Read_Number_Box(hDlg, EP_DRAFT_PICK, "Pick #", 0, &p->nPick))
        return 0;
    PLAYER_DRAFT_SHOWN stored = Get_Player_Draft_Shown(gScoutTeam, gScoutSlot);
    // The year check is skipped while team and year both still equal the stored values, and the
    // round and pick checks are skipped while both of those do. Changing only the round, for
    // example, checks round and pick but not the year.
    int bRecordKept = p->nDraftedBy == stored.nDraftedBy && p->nYear == stored.nYear;
    int bPickKept = p->nRound == stored.nRound && p->nPick == stored.nPick;
    return (bRecordKept ||
            Check_Box_Limit(hDlg, EP_DRAFT_YEAR, "Draft Year", 0, &kDraftYearLimit, 1, p->nYear)) &&
           (bPickKept ||
            (Check_Box_Limit(hDlg, EP_DRAFT_ROUND, "Draft Round", 0, &kDraftRoundLimit, 1,
                             p->nRound) &&
             Check_Box_Limit(hDlg, EP_DRAFT_PICK, "Pick #", 0, &kDraftPickLimit, 1, p->nPick)));
}

static int Read_Edit_Player_Numbers(HWND hDlg, EDITED_PLAYER* p) {
    // Vitals are read in table order and the first refusal stops the loop, so the user hears of
    // one bad box at a time, with the focus on it.
    for (int n = 0; n < PLAYER_EDIT_VITALS; n++) {
        const PLAYER_EDIT_VITAL& f = kPlayerEditVitals[n];
        int bRead = f.nVital == VITAL_BIRTH_DATE
                        ? Read_Birth_Date_Box(hDlg, f.szLabel, &p->anVitals[n])
                        : Read_Limited_Number_Box(hDlg, kVitalBoxIds[n], f.szLabel, 0,
                                                  Find_Vital_Limit(f.nVital), &p->anVitals[n]);
        if (!bRead)
            return 0;
    }
    // Seasons played and uniform number must be whole numbers but have no limit here.
    if (!Read_Number_Box(hDlg, EP_SEASONS, "Seasons Played", 0, &p->nSeasons) ||
        !Read_Number_Box(hDlg, EP_UNIFORM, "Uniform Number", 0, &p->nUniform) ||
        !Read_Money_Boxes(hDlg, p) ||
        !Read_Limited_Number_Box(hDlg, EP_CONTRACT_YEARS, "Contract Years", 0,
                                 Find_Vital_Limit(VITAL_CONTRACT_LENGTH), &p->nContractYears) ||
        !Read_Limited_Number_Box(hDlg, EP_YEARS_LEFT, "Years Remaining", 0,
                                 Find_Vital_Limit(VITAL_CONTRACT_YEARS_LEFT), &p->nYearsLeft) ||
        !Read_Draft_Boxes(hDlg, &p->draft))
        return 0;
    // The line fields stay 0 unless a season line is shown; the line's team number is not checked
    // against a limit.
    p->nLineYear = p->nLineTeam = 0;
    if (Has_Season_Line_View() &&
        (!Read_Limited_Number_Box(hDlg, EP_LINE_YEAR, "Year", 0,
                                  Find_Field_Limit(LIMITED_SEASON_LINE, SEASON_LINE_YEAR),
                                  &p->nLineYear) ||
         !Read_Number_Box(hDlg, EP_LINE_TEAM, "Team", 0, &p->nLineTeam)))
        return 0;
    // One limit serves every statistic box.
    const FIELD_LIMIT* pStatLimit = Find_Field_Limit(LIMITED_STATISTIC, ANY_OTHER_FIELD);
    for (int i = 0; i < EP_STATS; i++) {
        p->anStats[i] = 0;
        // A hidden box (an empty label in this position's set) is marked as not edited and left at
        // 0.
        p->abStatEdited[i] = IsWindowVisible(GetDlgItem(hDlg, EP_FIRST_STAT_BOX + i));
        if (!p->abStatEdited[i])
            continue;
        char szLabel[TEXT_BUFFER_SIZE];
        // The label the box shows names it in the refusal, so the message follows the position's
        // set.
        GetDlgItemTextA(hDlg, kStatLabelIds[i], szLabel, (int)sizeof szLabel);
        if (!Read_Limited_Number_Box(hDlg, EP_FIRST_STAT_BOX + i, szLabel, 0, pStatLimit,
                                     &p->anStats[i]))
            return 0;
    }
    return 1;
}

// Shows an action's refusal; 1 when it was done.
static int Was_Done(const ACTION_RESULT& result, const char* szTitle) {
    // The action's reason is shown under the given title only when it was refused.
    if (!result.bDone)
        Show_Message_Box(szTitle, "%s", result.szReason);
    return result.bDone;
}

// 1 when written; 0 when a box held no number or one out of its limit (the user was told, nothing
// changed).
static int Write_Back_Edit_Player(HWND hDlg) {
    EDITED_PLAYER edit;
    // Every number is read and checked before the texts, so a refusal returns with nothing
    // written; the record changes only in Edit_Player.
    if (!Read_Edit_Player_Numbers(hDlg, &edit))
        return 0;
    // Texts are never refused: each is cut to its field's length.
    Get_Edit_Box_Text(hDlg, EP_FIRST_NAME, edit.szFirstName, PLAYER_EDIT_FIRST_NAME_CHARS);
    Get_Edit_Box_Text(hDlg, EP_LAST_NAME, edit.szLastName, PLAYER_EDIT_LAST_NAME_CHARS);
    Get_Edit_Box_Text(hDlg, EP_COLLEGE, edit.szCollege, PLAYER_EDIT_COLLEGE_CHARS);
    edit.bPhotoById = SendDlgItemMessageA(hDlg, EP_PHOTO, CB_GETCURSEL, 0, 0) == 1;
    // The view goes with the edit, tying the stat values to the season they were shown for.
    edit.nSeasonView = sSeasonView;
    return Was_Done(Edit_Player(gScoutTeam, gScoutSlot, &edit), "Invalid Entry");
}

// ---- commands -----------------------------------------------------------------------------------

// The roster re-sorted: the scouted slot follows the player.
static void Follow_Edited_Player(int nTeam, int nId) {
    int nFoundTeam = NO_TEAM, nFoundSlot = NO_PLAYER;
    // The slot is left unchanged when the search fails or finds him on another team.
    if (Find_Player_ID_Split(&nFoundTeam, &nFoundSlot, nId) && nFoundTeam == nTeam)
        gScoutSlot = nFoundSlot;
}

// What else was typed is written first, so the refill after the change keeps it; a box without a
// number puts the combo back. A move out of his position group clears his statistics after the
// user agrees.
static void Change_Edited_Position(HWND hDlg, int nPosition, int nRole) {
    const int nTeam = gScoutTeam, nSlot = gScoutSlot;
    // If a typed box is refused, the refill shows the stored values again, putting the combos back
    // to the stored position, and the change is dropped along with what was typed.
    if (!Write_Back_Edit_Player(hDlg)) {
        Fill_Edit_Player(hDlg);
        return;
    }
    // Only a plain position is checked for clearing statistics; the Any Position item (index
    // POSITION_COUNT) and negative values go straight to the change.
    if (nPosition >= 0 && nPosition < POSITION_COUNT &&
        Does_Position_Change_Clear_Statistics(nTeam, nSlot, nPosition)) {
        char szOld[POSITION_NAME_SIZE], szNew[POSITION_NAME_SIZE], szText[TEXT_BUFFER_SIZE];
        Get_Position_Name(Get_Player_Plain_Position(nTeam, nSlot), szOld, (int)sizeof szOld);
        Get_Position_Name(nPosition, szNew, (int)sizeof szNew);
        Format_String(szText, (int)sizeof szText,
                      "Changing from %s to %s will clear the player's stats and cause a "
                      "re-sorting of your team.",
                      szOld, szNew);
        // Cancel refills the combo to the old position, while what was typed stays written.
        if (Do_Message_Box(szText, "Position Change", MB_OKCANCEL) != IDOK) {
            Fill_Edit_Player(hDlg);
            return;
        }
    }
    // The ID is taken before the change, since the slot may not hold him afterwards.
    int nId = Get_Player_ID(nTeam, nSlot);
    if (Was_Done(Change_Player_Position(nTeam, nSlot, nPosition, nRole), "Position Change"))
        Follow_Edited_Player(nTeam, nId);
    Fill_Edit_Player(hDlg);
}

static void On_Position_Chosen(HWND hDlg) {
    int nItem = (int)SendDlgItemMessageA(hDlg, EP_POSITION, CB_GETCURSEL, 0, 0);
    // A position chosen from its combo goes with role -1.
    Change_Edited_Position(hDlg, nItem, -1);
}

static void On_Role_Chosen(HWND hDlg) {
    int nRole = (int)SendDlgItemMessageA(hDlg, EP_ROLE, CB_GETCURSEL, 0, 0);
    // The role's plain position is checked for clearing statistics, and the role itself is passed
    // on.
    Change_Edited_Position(hDlg, Translate_Expanded_Position(nRole), nRole);
}

static void Erase_Shown_Season_Line(HWND hDlg) {
    // Only a shown season line can be erased, and the typed values are written before the user is
    // asked, so cancelling keeps that write.
    if (!Has_Season_Line_View() || !Write_Back_Edit_Player(hDlg))
        return;
    if (Do_Message_Box("This will erase the current season line.", "Please verify", MB_OKCANCEL) !=
        IDOK)
        return;
    // The line index is the view less SEASON_FIRST_LINE: the view SEASON_FIRST_LINE + 2 erases the
    // third line.
    Was_Done(Remove_Season_Line(gScoutTeam, gScoutSlot, sSeasonView - SEASON_FIRST_LINE),
             "Erase Season Line");
    Fill_Edit_Player(hDlg);  // the view moves back when it was the last line
}

static void Add_Shown_Season_Line(HWND hDlg) {
    if (!Write_Back_Edit_Player(hDlg) ||
        !Was_Done(Add_Season_Line(gScoutTeam, gScoutSlot), "Add Season Line"))
        return;
    // The view moves to the new last line: with three lines it becomes SEASON_FIRST_LINE + 2.
    sSeasonView = SEASON_FIRST_LINE + Count_Player_Season_Links(gScoutTeam, gScoutSlot) - 1;
    Fill_Edit_Player(hDlg);
}

static void Clear_Edited_Player(HWND hDlg) {
    if (Do_Message_Box("This will clear all the player's real, simulated, and 'typical' "
                       "statistics.",
                       "Please verify", MB_OKCANCEL) != IDOK)
        return;
    if (!Was_Done(Clear_Player_Statistics(gScoutTeam, gScoutSlot), "Clear Player"))
        return;
    Keep_Season_View_In_Range(gScoutTeam, gScoutSlot);  // his lines went with his statistics
    // The boxes are set to 0 before the write-back, so it passes zeros, not the values shown
    // before the clear, for the view's statistics, together with whatever was typed in the other
    // boxes.
    for (int i = 0; i < EP_STATS; i++)
        SetDlgItemTextA(hDlg, EP_FIRST_STAT_BOX + i, "0");
    // If a typed box is refused, the dialog is not refilled.
    if (Write_Back_Edit_Player(hDlg))
        Fill_Edit_Player(hDlg);
}

static void Copy_Edited_Player(HWND hDlg) {
    // What was typed is written only when the team has an empty slot, and a refused write stops
    // the copy; with no empty slot the duplicate is tried without writing, and any refusal is
    // shown.
    if (Get_First_Empty_Player_Slot(gScoutTeam) != NO_SLOT_BYTE && !Write_Back_Edit_Player(hDlg))
        return;
    int nNewSlot = NO_PLAYER;
    if (!Was_Done(Duplicate_Player(gScoutTeam, gScoutSlot, &nNewSlot), "Cannot Copy Player"))
        return;
    // The dialog then edits the copy.
    gScoutSlot = nNewSlot;
    Fill_Edit_Player(hDlg);
}

static void Delete_Edited_Player(HWND hDlg) {
    const char* szText = Count_Players(gScoutTeam, ALL_ROSTERS) >= EP_MIN_ROSTER_TO_DELETE
                             ? "Completely eliminate player from game?"
                             : "This will reduce the number of players below those required for "
                               "a team, and may cause serious errors if not rectified.";
    if (Do_Message_Box(szText, "Delete Player", MB_OKCANCEL) != IDOK)
        return;
    // A deleted player ends the dialog with 0, where Done and Cancel end it with 1; nothing typed
    // is written before the delete.
    if (Was_Done(Remove_Player(gScoutTeam, gScoutSlot), "Delete Player"))
        EndDialog(hDlg, 0);
}

// His ratings worked out anew from his predicted statistics as the boxes now hold them.
static void Calculate_Edited_Ratings(HWND hDlg) {
    if (Refuse_Rating_Update_While_Simulating())
        return;
    // The typed values are stored first so the calculation works from them, and a refused box
    // stops it.
    if (!Write_Back_Edit_Player(hDlg))
        return;
    Was_Done(Recalculate_Player_Ratings(gScoutTeam, gScoutSlot), "Calculate Ratings");
    Fill_Edit_Player(hDlg);
    InvalidateRect(hDlg, NULL, FALSE);
}

static void Init_Edit_Player(HWND hDlg) {
    // The edit boxes are limited to the same lengths that Get_Edit_Box_Text cuts to.
    Limit_Edit_Box(hDlg, EP_FIRST_NAME, PLAYER_EDIT_FIRST_NAME_CHARS);
    Limit_Edit_Box(hDlg, EP_LAST_NAME, PLAYER_EDIT_LAST_NAME_CHARS);
    Limit_Edit_Box(hDlg, EP_COLLEGE, PLAYER_EDIT_COLLEGE_CHARS);
    HWND hPosition = GetDlgItem(hDlg, EP_POSITION);
    // Position items 0 to POSITION_COUNT - 1 are the plain positions in order, and Any Position
    // follows at POSITION_COUNT, the index Fill_Edit_Player selects for an expanded position.
    for (int n = 0; n < POSITION_COUNT; n++) {
        char szName[TEXT_BUFFER_SIZE];
        Load_String(IDS_POSITION_NAMES + n, szName, (int)sizeof szName);
        SendMessageA(hPosition, CB_ADDSTRING, 0, (LPARAM)szName);
    }
    SendMessageA(hPosition, CB_ADDSTRING, 0, (LPARAM) "Any Position");
    HWND hRole = GetDlgItem(hDlg, EP_ROLE);
    // Role item n is expanded position n, so the stored expanded position is its item index, and
    // Translate_Expanded_Position turns the index back into a position.
    for (int n = 0; n < EXPANDED_POSITION_LIMIT; n++) {
        char szName[TEXT_BUFFER_SIZE];
        Get_Depth_Role_Name(n, szName, (int)sizeof szName);
        SendMessageA(hRole, CB_ADDSTRING, 0, (LPARAM)szName);
    }
    Fill_Edit_Player(hDlg);
}

static INT_PTR On_Edit_Player_Command(HWND hDlg, int nId, int nCode) {
    switch (nId) {
    case EP_DONE:
        // Done closes only after a successful write; a refused box keeps the dialog open.
        if (Write_Back_Edit_Player(hDlg))
            EndDialog(hDlg, 1);
        return TRUE;
    // Cancel closes without writing; changes made by earlier commands are already stored.
    case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
    case EP_ADD_LINE: Add_Shown_Season_Line(hDlg); return TRUE;
    case EP_ERASE_LINE: Erase_Shown_Season_Line(hDlg); return TRUE;
    case EP_CALCULATE: Calculate_Edited_Ratings(hDlg); return TRUE;
    case EP_CLEAR: Clear_Edited_Player(hDlg); return TRUE;
    case EP_COPY: Copy_Edited_Player(hDlg); return TRUE;
    case EP_DELETE: Delete_Edited_Player(hDlg); return TRUE;
    case EP_HELP: Show_Help_Topic(IDD_EDIT_PLAYER); return TRUE;
    case EP_EDIT_RATINGS:
        // The ratings dialog opens only after a successful write, and the refill afterwards shows
        // its changes.
        if (Write_Back_Edit_Player(hDlg)) {
            Do_Dialog(hDlg, IDD_EDIT_RATINGS, 0);
            Fill_Edit_Player(hDlg);
        }
        return TRUE;
    default: break;
    }
    // Every other control is handled only for a combo selection change.
    if (nCode != CBN_SELCHANGE)
        return FALSE;
    switch (nId) {
    case EP_SEASON_VIEW: {
        int nView = (int)SendDlgItemMessageA(hDlg, EP_SEASON_VIEW, CB_GETCURSEL, 0, 0);
        // The boxes are written to the view they showed before it changes; if a box is refused,
        // the view stays and the refill shows the stored values again, dropping what was typed.
        // Max_Int keeps a missing selection from giving a negative view.
        if (Write_Back_Edit_Player(hDlg))
            sSeasonView = Max_Int(nView, 0);
        Fill_Edit_Player(hDlg);
        return TRUE;
    }
    case EP_POSITION: On_Position_Chosen(hDlg); return TRUE;
    case EP_ROLE: On_Role_Chosen(hDlg); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Edit_Player_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return Dispatch_Dialog_Message(hDlg, uMsg, wParam, lParam, Init_Edit_Player,
                                   On_Edit_Player_Command);
}
