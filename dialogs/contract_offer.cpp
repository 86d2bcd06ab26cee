// The Contract Offer dialog: the user bargains with a player over years and bonus, then signs
// him or lets him go. The paying team is the player's own league team, else the user's team; it
// is kept here and never changes the user's team.
#include <ctype.h>
#include <string.h>

#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "game/player_move_actions.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "shell/shell.h"

// Runs the contract negotiation for the player in gScoutTeam and gScoutSlot.
// Open_Contract_Offer_Dialog sets those globals, opens the offer and shows the dialog, and the
// dialog procedure routes each button to a handler that changes the years or the bonus. Every such
// handler then calls Update_Contract_Offer_Controls, which re-prices the offer, enables the
// buttons by the payer's cash and the player's demand, and rewrites every text field from the
// player's vital stats. Accepting checks the cap room after signing, then the cash left for the
// next draft pick, and only then pays the bonus and closes with CONTRACT_SIGNED. When a draft
// prospect cannot be paid, the dialog can close at once with sOpenTradingBlock set, so that the
// Trading Block opens after it.
#define CONTRACT_SIGNED 1
#define CONTRACT_DECLINED 0
#define OFFER_BUTTON_FONT 17
// The bonus, the asking figure and the cash are compared in thousands here, so one step moves the
// bonus by $100,000.
#define OFFER_BONUS_STEP 100  // thousands
#define OFFER_TEXT_SIZE 512
#define OFFER_PICTURE "dialogs/misc/Negotiate.jpg"
#define OFFER_GREEN RGB(0, 96, 0)
#define OFFER_RED RGB(150, 0, 0)
#define OFFER_NAVY RGB(0, 0, 128)
#define OFFER_BLACK RGB(0, 0, 0)
#define OFFER_KEY_RATINGS 5

// Held from Init_Contract_Offer until WM_DESTROY, where its use is given back.
static HFONT sOfferButtonFont;

// The team that pays: the player's own league team, else the user's team (team 0 when that is
// not a used league team or a special roster).
static int Get_Offer_Payer(int nTeam) {
    if (Is_Team_Active(nTeam))
        return nTeam;
    return Get_Cap_Text_Team(Get_User_Team());
}

// Any team number that Is_Valid_Team rejects falls back to team 0, so the callers read team 0's
// figures instead.
int Get_Cap_Text_Team(int nTeam) {
    return Is_Valid_Team(nTeam) ? nTeam : 0;
}

// With a salary cap in the universe, the text reports nRoom alone and nTeam is unused. Without a
// cap, it reports the team's payroll against its payroll budget and nRoom is unused. bLong picks
// the multi-line wording.
void Format_Cap_Room_Text(char* szOut, int nSize, int nTeam, int nRoom, int bLong) {
    char szAmount[TEXT_BUFFER_SIZE];
    if (Get_Universe_Stat(UNIVERSE_SALARY_CAP) != 0) {
        // Only a positive room reads as under the cap. Zero or less shows its absolute value as
        // the excess, so -1500 gives "Exceeding Salary Cap by: $1,500,000".
        Format_With_Commas(nRoom > 0 ? nRoom : -nRoom, szAmount, sizeof szAmount);
        if (nRoom > 0)
            Format_String(szOut, nSize,
                          bLong ? "Room Under Salary Cap:\n$%s,000\n(After signing this player)"
                                : "Room Under Salary Cap: $%s,000",
                          szAmount);
        else
            Format_String(szOut, nSize,
                          bLong ? "Exceeding Salary Cap by:\n$%s,000\n(After signing this player)"
                                : "Exceeding Salary Cap by: $%s,000",
                          szAmount);
        return;
    }
    int nTextTeam = Get_Cap_Text_Team(nTeam);
    // The payroll stat is in thousands while the budget is used in dollars, so the payroll is
    // scaled in 64 bits: 95000 becomes 95,000,000.
    int64_t nPayroll = (int64_t)Get_Team_Financial_Stat(nTextTeam, FIN_PAYROLL) * 1000;
    int nBudget = Get_Team_Payroll_Budget(nTextTeam);
    if (bLong) {
        char szBudget[TEXT_BUFFER_SIZE];
        Format_With_Commas(Saturate_To_Int(nPayroll), szAmount, sizeof szAmount);
        Format_With_Commas(nBudget, szBudget, sizeof szBudget);
        Format_String(szOut, nSize, "Payroll: $%s\nPayroll Budget: $%s\n", szAmount, szBudget);
        return;
    }
    // The difference is taken in 64 bits before Saturate_To_Int brings it back to an int. Only a
    // positive result reads as room under the budget.
    int nBudgetRoom = Saturate_To_Int(nBudget - nPayroll);
    Format_With_Commas(nBudgetRoom > 0 ? nBudgetRoom : -nBudgetRoom, szAmount, sizeof szAmount);
    Format_String(
        szOut, nSize,
        nBudgetRoom > 0 ? "Room Under Salary Budget: $%s" : "Exceeding Salary Budget by: $%s",
        szAmount);
}

void Get_Position_Name_Text(int nPosition, char* szOut, int nSize) {
    // Indexes 0 to POSITION_COUNT-1 map to consecutive string resources. POSITION_COUNT itself
    // means no particular position, and any other value gives "<Error>".
    if (nPosition >= 0 && nPosition < POSITION_COUNT)
        Load_String(IDS_POSITION_NAMES + (UINT)nPosition, szOut, nSize);
    else if (nPosition == POSITION_COUNT)
        safe_strncpy(szOut, "Any Position", nSize);
    else
        safe_strncpy(szOut, "<Error>", nSize);
}

// "Overall", "Peak", then the five ratings that matter for his position.
static void Format_Offer_Ratings(int nTeam, int nSlot, char* szOut, int nSize) {
    // The overall shown never exceeds the peak: an overall of 74 with a peak of 70 prints
    // "Overall: 70".
    int nOverall = Min_Int(Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, OVERALL_GRADE),
                           Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, PEAK_GRADE));
    Format_String(szOut, nSize, "Overall: %d\nPeak: %d\n", nOverall,
                  Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, PEAK_GRADE));
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // Exactly five lines follow the two grade lines. A rating with no index, or with a value of
    // zero, leaves a blank line, so the text keeps the same height for every position.
    for (int i = 0; i < OFFER_KEY_RATINGS; i++) {
        int nRating = Get_Position_Rating_Index(nPosition, i);
        float fValue = nRating < 0 ? 0.0f : Get_Player_Rating(nTeam, nSlot, nRating);
        char szName[TEXT_BUFFER_SIZE];
        if (nRating >= 0 && fValue > 0.0f) {
            Get_Rating_Name(nRating, szName, sizeof szName);
            // The rating is truncated to an int, so 63.9 prints as 63.
            Append_Format_String(szOut, nSize, "\n%s: %d", szName, (int)fValue);
        } else {
            Append_Format_String(szOut, nSize, "\n");
        }
    }
}

// "Three Year Contract", or after the season "... Extension" for a player already on a team.
static void Format_Offer_Term(int nTeam, int nSlot, char* szOut, int nSize) {
    int nYears = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    int bComplete = Is_Season_Complete();
    char szWords[TEXT_BUFFER_SIZE];
    // Once the season is complete, one year is taken off the count, so three years left reads "Two
    // Year ...".
    Get_Cardinal_Words(szWords, sizeof szWords, bComplete ? nYears - 1 : nYears);
    for (char* p = szWords; *p; p++)
        *p = (char)(p == szWords ? toupper((unsigned char)*p) : tolower((unsigned char)*p));
    Format_String(szOut, nSize,
                  bComplete && Is_Team_Active(nTeam) ? "%s Year Extension" : "%s Year Contract",
                  szWords);
}

static void Format_Offer_Contract(int nTeam, int nSlot, char* szOut, int nSize) {
    char szPosition[TEXT_BUFFER_SIZE];
    char szTerm[TEXT_BUFFER_SIZE];
    char szSalary[TEXT_BUFFER_SIZE];
    char szBonus[TEXT_BUFFER_SIZE];
    char szImpact[TEXT_BUFFER_SIZE];
    Get_Position_Name_Text(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION), szPosition,
                           sizeof szPosition);
    Format_Offer_Term(nTeam, nSlot, szTerm, sizeof szTerm);
    // "(Through ...)" is the season year plus the years left minus one, so a three-year deal
    // starting in year Y runs through Y+2.
    int nYears = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    // Salary, bonus and payroll impact are stored in thousands and shown in whole dollars.
    Format_With_Commas(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY) * 1000, szSalary,
                       sizeof szSalary);
    Format_With_Commas(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS) * 1000, szBonus,
                       sizeof szBonus);
    Format_With_Commas(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT) * 1000, szImpact,
                       sizeof szImpact);
    Format_String(szOut, nSize,
                  "%s (Age %d)\n%s\n(Through %d)\nSalary: $%s\nSigning Bonus: $%s\nPayroll "
                  "Impact: $%s",
                  szPosition, Get_Player_Exact_Age(nTeam, nSlot), szTerm,
                  Get_Season_Year() + nYears - 1, szSalary, szBonus, szImpact);
}

// Owner Mode: the payer's cash or debt; otherwise, outside the college draft, the cap room his
// draft picks call for; else nothing.
static void Format_Offer_Cash(int nPayer, char* szOut, int nSize) {
    char szAmount[TEXT_BUFFER_SIZE];
    // The buffer is cleared first because the caller reuses one buffer for every field. During the
    // college draft outside Owner Mode neither branch writes, and this field must come out empty
    // rather than keep the cap text.
    szOut[0] = '\0';
    if (gOwnerMode == 1) {
        int nCash = Get_Team_Financial_Stat(nPayer, FIN_CASH);
        Format_With_Commas(nCash > 0 ? nCash : -nCash, szAmount, sizeof szAmount);
        // Zero cash takes the debt wording: "Team Debt: $0".
        Format_String(szOut, nSize, nCash > 0 ? "Team Cash: $%s" : "Team Debt: $%s", szAmount);
    } else if (!Is_College_Draft_On()) {
        // The draft-picks value, rounded by Round_To_Price_Step, is in thousands, so it is widened
        // to 64 bits before it is scaled to dollars.
        int64_t nRoom = (int64_t)Round_To_Price_Step(Get_Team_Draft_Picks_Value(nPayer)) * 1000;
        Format_Dollars(Saturate_To_Int(nRoom), szAmount, sizeof szAmount);
        Format_String(szOut, nSize, "Recommended Cap Room:\n%s", szAmount);
    }
}

static void Fill_Offer_Texts(HWND hDlg) {
    int nTeam = gScoutTeam;
    int nSlot = gScoutSlot;
    // The cap and cash texts are measured on the payer, so a free agent is measured against the
    // user's team.
    int nPayer = Get_Offer_Payer(nTeam);
    char szText[OFFER_TEXT_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, szText, sizeof szText);
    SetDlgItemTextA(hDlg, IDC_OFFER_NAME, szText);
    // bLong is 1 here, which gives the "(After signing this player)" wording, or the
    // payroll-and-budget pair when there is no cap.
    Format_Cap_Room_Text(szText, sizeof szText, nPayer,
                         Get_Cap_Room_After_Signing(nPayer, nTeam, nSlot), 1);
    SetDlgItemTextA(hDlg, IDC_OFFER_CAP_TEXT, szText);
    Format_Offer_Cash(nPayer, szText, sizeof szText);
    SetDlgItemTextA(hDlg, IDC_OFFER_CASH_TEXT, szText);
    Format_Offer_Ratings(nTeam, nSlot, szText, sizeof szText);
    SetDlgItemTextA(hDlg, IDC_OFFER_RATINGS, szText);
    Format_Offer_Contract(nTeam, nSlot, szText, sizeof szText);
    SetDlgItemTextA(hDlg, IDC_OFFER_CONTRACT, szText);
}

static void Show_Offer_Button(HWND hDlg, int nId, int bShow, int bEnable) {
    HWND hButton = GetDlgItem(hDlg, nId);
    // A hidden button is also disabled, whatever bEnable says.
    ShowWindow(hButton, bShow ? SW_SHOW : SW_HIDE);
    EnableWindow(hButton, bShow && bEnable);
}

int Update_Contract_Offer_Controls(HWND hDlg) {
    int nTeam = gScoutTeam;
    int nSlot = gScoutSlot;
    int nPayer = Get_Offer_Payer(nTeam);
    // Cash is cut to thousands to match the bonus and the asking figure; any fraction of a
    // thousand is dropped.
    int nCash = Get_Team_Financial_Stat(nPayer, FIN_CASH) / 1000;
    int nWorth = Get_Player_Worth(nTeam, nSlot);
    // A draft prospect asks his pool value; anyone else asks the salary demand worked out from his
    // worth.
    int nAsking = Is_Draft_Pool_Team(nTeam) ? Get_Draft_Pool_Asking_Value(nTeam, nSlot)
                                            : Get_Salary_Demand(nTeam, nSlot, nWorth);
    int nMinimumSalary = Get_Player_Minimum_Salary(nTeam, nSlot);
    int nFewest = Get_Fewest_Offer_Years();
    // The offer is re-priced before the years, bonus and salary are read, so the buttons and texts
    // below show the current terms.
    Price_Contract_Offer(nTeam, nSlot);
    int nYears = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    int nBonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    int nSalary = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);

    // The year buttons stop at the fewest and the most years allowed.
    EnableWindow(GetDlgItem(hDlg, IDC_OFFER_FEWER_YEARS), nYears > nFewest);
    EnableWindow(GetDlgItem(hDlg, IDC_OFFER_MORE_YEARS), nYears < Get_Most_Offer_Years());
    int bOwner = gOwnerMode == 1;
    // Outside Owner Mode both bonus buttons are hidden. The smaller-bonus button works only while
    // the bonus is above the asking figure, so the bonus cannot be stepped below it.
    Show_Offer_Button(hDlg, IDC_OFFER_SMALLER_BONUS, bOwner, nBonus > nAsking);
    // The bigger-bonus button needs a salary above the player's minimum and room for one more step
    // under the cash. With cash of 5000, a bonus of 4850 can still rise (4850 < 4900), but a bonus
    // of 4950 cannot.
    Show_Offer_Button(hDlg, IDC_OFFER_BIGGER_BONUS, bOwner,
                      nSalary > nMinimumSalary && nBonus < nCash - OFFER_BONUS_STEP);
    // Accept stays on while the bonus fits the cash, and always in Commissioner Mode.
    EnableWindow(GetDlgItem(hDlg, IDC_OFFER_ACCEPT), nBonus <= nCash || gCommissionerMode);
    Fill_Offer_Texts(hDlg);
    InvalidateRect(hDlg, NULL, TRUE);
    // The result tells Init_Contract_Offer whether the payer can meet the demand at all.
    // Commissioner Mode always counts as able, so the unaffordable-prospect question never comes
    // up there.
    return nCash >= nAsking || gCommissionerMode;
}

// Set only by Init_Contract_Offer; Open_Contract_Offer_Dialog reads it and resets it after the
// offer dialog has closed.
static int sOpenTradingBlock;  // the offer closed to trade a pick for cash

#define TRADING_BLOCK_QUESTION_ONE                                                                 \
    "Press 'Yes' to go to the Trading Block.\nPress 'No' to return to the college draft and find " \
    "a player you can sign."
#define TRADING_BLOCK_QUESTION_NONE \
    "Press 'Yes' to go to the Trading Block.\nPress 'No' to return to the college draft."

// A prospect whose bonus the user cannot pay: says so and offers the Trading Block with the
// user's first pick on it; No leaves the offer open with Accept off, the prospect in the pool.
static int Ask_About_Unaffordable_Prospect(int nTeam, int nSlot) {
    // When no prospect is affordable, the message names no player and only offers to trade this
    // pick.
    int nCount = Count_Affordable_Draft_Pool_Players();
    char szText[OFFER_TEXT_SIZE * 2];
    if (nCount == 0) {
        Format_String(szText, sizeof szText,
                      "You don't have enough cash to pay the signing bonus for any available "
                      "college players.\n\nThe best choice in this situation is usually to trade "
                      "away this draft pick for cash that can be used to sign your NEXT draft "
                      "pick.\n\n%s",
                      TRADING_BLOCK_QUESTION_NONE);
        return Do_Message_Box(szText, "Can't Sign Any Players", MB_YESNO) == IDYES;
    }
    char szName[PLAYER_NAME_TEXT_SIZE];
    char szAsking[TEXT_BUFFER_SIZE];
    char szCash[TEXT_BUFFER_SIZE];
    int nAsking = Get_Draft_Pool_Asking_Value(nTeam, nSlot);
    // Here cash is in whole dollars, so the asking figure, which is in thousands, is scaled by
    // 1000 before it is compared and formatted.
    int nCash = Get_Team_Financial_Stat(Get_Offer_Payer(nTeam), FIN_CASH);
    Get_Player_Full_Name(nTeam, nSlot, szName, sizeof szName);
    Format_Dollars(Saturate_To_Int((int64_t)nAsking * 1000), szAsking, sizeof szAsking);
    Format_Dollars(nCash, szCash, sizeof szCash);
    // The message advises trading a later pick when the cash is above 80 % of the asking bonus in
    // the first three rounds; the +50 rounds the percentage. An asking figure of 2000 means
    // $2,000,000, which needs more than $1,600,000 in cash.
    int bThisPick = (int64_t)nCash > ((int64_t)nAsking * 1000 * 80 + 50) / 100 && gDraftRound <= 3;
    Format_String(szText, sizeof szText,
                  "You don't have enough cash to sign %s (he is seeking a minimum signing bonus "
                  "of %s).\n\nThere are %d college players that you can afford to sign (you have "
                  "%s in cash).\n\n%s\n\n%s",
                  szName, szAsking, nCount, szCash,
                  bThisPick ? "The best choice in this situation is usually to trade away a later "
                              "draft pick for cash that can be used to sign this draft pick."
                            : "The best choice in this situation is usually to trade away this "
                              "draft pick for cash that can be used to sign your NEXT draft pick.",
                  TRADING_BLOCK_QUESTION_ONE);
    return Do_Message_Box(szText, "Can't Sign This Player", MB_YESNO) == IDYES;
}

// The user's first draft pick (the first item code above his roster) on the shared offer. The
// offer names a partner as well (the remembered one, else the first other team), so that the
// Trading Block takes it as a valid offer and keeps the pick on the block.
static void Offer_First_Pick_For_Cash(void) {
    int nUser = Get_Cap_Text_Team(Get_User_Team());
    int nPartner = Get_Remembered_Trade_Partner(nUser);
    Init_Trade_Offer(&gTradeOffer);
    // The int8_t casts need both team numbers to fit that type.
    gTradeOffer.acTeam[0] = (int8_t)nUser;
    gTradeOffer.acTeam[1] = (int8_t)nPartner;
    Append_Trade_Offer_Item(&gTradeOffer, 0, Find_Free_Player_Slot(nUser));
}

static void Init_Contract_Offer(HWND hDlg) {
    Set_Dialog_Font(hDlg);
    // The fonts are loaded only when absent, as in Init_Depth_Chart_Fonts.
    if (!Are_App_Fonts_Loaded())
        Load_App_Fonts();
    sOfferButtonFont = Take_App_Font(OFFER_BUTTON_FONT);
    static const int anButtons[] = {
        IDC_OFFER_ACCEPT,     IDC_OFFER_DECLINE,       IDC_OFFER_FEWER_YEARS,
        IDC_OFFER_MORE_YEARS, IDC_OFFER_SMALLER_BONUS, IDC_OFFER_BIGGER_BONUS,
        IDC_SCOUTING,         IDC_OFFER_SKIP};
    // Without the font, the buttons keep the dialog font set above.
    if (sOfferButtonFont)
        for (int nId : anButtons)
            SendDlgItemMessageA(hDlg, nId, WM_SETFONT, (WPARAM)sOfferButtonFont, TRUE);
    // The dialog is centred on its owner window; the caption is the label of the team holding the
    // player.
    Center_Window(hDlg, GetWindow(hDlg, GW_OWNER));
    char szCaption[TEAM_LABEL_SIZE];
    Get_Team_Label(gScoutTeam, szCaption, sizeof szCaption);
    SetWindowTextA(hDlg, szCaption);
    // Update_Contract_Offer_Controls runs first, so the texts and buttons are filled before any
    // prospect question. Only a draft-pool player who cannot be paid brings that question.
    if (!Update_Contract_Offer_Controls(hDlg) && Is_Draft_Pool_Team(gScoutTeam)) {
        if (Ask_About_Unaffordable_Prospect(gScoutTeam, gScoutSlot)) {
            // Yes puts the user's first pick on the shared trade offer and closes as declined; the
            // Trading Block opens once the dialog is gone.
            Offer_First_Pick_For_Cash();
            sOpenTradingBlock = 1;
            EndDialog(hDlg, CONTRACT_DECLINED);
            return;
        }
        // No keeps the dialog open with Accept off, overriding what the update enabled.
        EnableWindow(GetDlgItem(hDlg, IDC_OFFER_ACCEPT), FALSE);
    }
}

// Signs him when the cap allows, charging the bonus to the payer; a Commissioner's override of
// the cap signs him without charging it.
// Owner Mode, the draft to come: a bonus that leaves less cash than the team's next pick may ask
// is told before it is paid. 1 when the person signs all the same.
static int Confirm_Bonus_Before_Draft(int nPayer, int nTeam, int nSlot) {
    // Only a signing in Owner Mode, outside Commissioner Mode and outside the draft pool, is
    // checked.
    if (gOwnerMode != 1 || gCommissionerMode || Is_Draft_Pool_Team(nTeam))
        return 1;
    int nNeeded = Get_Next_Pick_Bonus_Limit(nPayer);
    // Cash in thousands less the bonus in thousands: cash of $6,000,000 and a bonus of 2500 leave
    // 3500, which falls short of a limit of 4000, so the question is asked.
    int nLeft = Get_Team_Financial_Stat(nPayer, FIN_CASH) / 1000 -
                Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    // A limit of zero or less means there is no pick to save for.
    if (nNeeded <= 0 || nLeft >= nNeeded)
        return 1;
    char szName[TEAM_LABEL_SIZE], szLeft[TEXT_BUFFER_SIZE], szNeeded[TEXT_BUFFER_SIZE];
    char szText[OFFER_TEXT_SIZE];
    Get_Team_Nickname(nPayer, szName, sizeof szName);
    Format_Dollars(Saturate_To_Int((int64_t)nLeft * 1000), szLeft, sizeof szLeft);
    Format_Dollars(Saturate_To_Int((int64_t)nNeeded * 1000), szNeeded, sizeof szNeeded);
    Format_String(szText, sizeof szText,
                  "After this signing bonus the %s will have %s in cash, while their next pick in "
                  "the College Draft may ask for a signing bonus of up to %s. A pick they cannot "
                  "pay for is refused.\n\nSign this player all the same?",
                  szName, szLeft, szNeeded);
    return Do_Message_Box(szText, "Signing Bonus", MB_YESNO) == IDYES;
}

static void Accept_Contract_Offer(HWND hDlg) {
    int nTeam = gScoutTeam;
    int nSlot = gScoutSlot;
    int nPayer = Get_Offer_Payer(nTeam);
    // The room after signing is measured on the payer; zero room is still within the cap.
    int nRoom = Get_Cap_Room_After_Signing(nPayer, nTeam, nSlot);
    if (nRoom < 0) {
        char szOver[TEXT_BUFFER_SIZE];
        Format_With_Commas(-nRoom, szOver, sizeof szOver);
        // Without Commissioner Mode the dialog stays open, so the terms can be changed.
        if (!gCommissionerMode) {
            Show_Message_Box("Salary Cap", "That contract would violate the salary cap by $%s,000",
                             szOver);
            return;
        }
        char szText[OFFER_TEXT_SIZE];
        Format_String(szText, sizeof szText,
                      "That contract would violate the salary cap by $%s,000. Would you like to "
                      "over-ride the salary cap to sign this player?",
                      szOver);
        // Answering No also leaves the dialog open.
        if (Do_Message_Box(szText, "Commissioner Mode", MB_YESNO) == IDYES)
            EndDialog(hDlg, CONTRACT_SIGNED);
        return;
    }
    // The draft-cash check comes after the cap check, so it is asked only for a signing the cap
    // allows.
    if (!Confirm_Bonus_Before_Draft(nPayer, nTeam, nSlot))
        return;
    // The bonus is paid before the dialog closes as signed.
    Pay_Signing_Bonus(nPayer, nTeam, nSlot);
    EndDialog(hDlg, CONTRACT_SIGNED);
}

static void Step_Offer_Bonus(HWND hDlg, int nStep) {
    Change_Offer_Bonus(gScoutTeam, gScoutSlot, nStep);
    // The refresh re-prices the offer after the bonus changes.
    Update_Contract_Offer_Controls(hDlg);
}

static void Scout_Offered_Player(HWND hDlg) {
    // The team and slot are saved before the report and written back after it, so the refresh and
    // later buttons act on this player whatever the report leaves in the globals.
    int nTeam = gScoutTeam;
    int nSlot = gScoutSlot;
    Open_Scouting_Report_At(nTeam, nSlot, hDlg);
    gScoutTeam = nTeam;
    gScoutSlot = nSlot;
    Update_Contract_Offer_Controls(hDlg);
}

static void On_Contract_Offer_Command(HWND hDlg, int nId) {
    switch (nId) {
    case IDC_OFFER_ACCEPT: Accept_Contract_Offer(hDlg); break;
    case IDC_OFFER_DECLINE:
    // Cancel, which Escape and the close box send, declines just as Decline does.
    case IDCANCEL: EndDialog(hDlg, CONTRACT_DECLINED); break;
    case IDC_OFFER_FEWER_YEARS:
        // Each press moves one year; the refresh then re-prices the offer and re-enables the year
        // buttons.
        Change_Offer_Years(gScoutTeam, gScoutSlot, -1);
        Update_Contract_Offer_Controls(hDlg);
        break;
    case IDC_OFFER_MORE_YEARS:
        Change_Offer_Years(gScoutTeam, gScoutSlot, 1);
        Update_Contract_Offer_Controls(hDlg);
        break;
    case IDC_OFFER_SMALLER_BONUS: Step_Offer_Bonus(hDlg, -OFFER_BONUS_STEP); break;
    case IDC_OFFER_BIGGER_BONUS: Step_Offer_Bonus(hDlg, OFFER_BONUS_STEP); break;
    case IDC_SCOUTING: Scout_Offered_Player(hDlg); break;
    default: break;
    }
}

static COLORREF Get_Offer_Text_Colour(int nId) {
    switch (nId) {
    case IDC_OFFER_CAP_TEXT: return OFFER_GREEN;
    // The cash field is green for Owner Mode's cash or debt, and red for the recommended cap room
    // shown otherwise.
    case IDC_OFFER_CASH_TEXT: return gOwnerMode == 1 ? OFFER_GREEN : OFFER_RED;
    case IDC_OFFER_CONTRACT: return OFFER_NAVY;
    default: return OFFER_BLACK;
    }
}

static void Paint_Contract_Offer(HWND hDlg) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hDlg, &paint);
    if (hdc) {
        char szPicture[TEXT_BUFFER_SIZE];
        // The picture name goes through Copy_Skin_File_Name, and the same image is drawn in both
        // picture items.
        Copy_Skin_File_Name(szPicture, sizeof szPicture, OFFER_PICTURE);
        Draw_Image_In_Dialog_Item(hDlg, hdc, IDC_OFFER_PICTURE_LEFT, szPicture);
        Draw_Image_In_Dialog_Item(hDlg, hdc, IDC_OFFER_PICTURE_RIGHT, szPicture);
    }
    // EndPaint runs even when BeginPaint gives no DC.
    EndPaint(hDlg, &paint);
}

INT_PTR Contract_Offer_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Contract_Offer(hDlg); return TRUE;
    case WM_CTLCOLORSTATIC: {
        // The shared handler supplies the background brush; only the text colour is set here,
        // chosen by control ID.
        HBRUSH hBrush = On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
        SetTextColor((HDC)wParam, Get_Offer_Text_Colour(GetDlgCtrlID((HWND)lParam)));
        return (INT_PTR)hBrush;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN: return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    case WM_PAINT: Paint_Contract_Offer(hDlg); return TRUE;
    case WM_COMMAND:
        // Only button clicks act, but every command is still reported as handled.
        if (HIWORD(wParam) == BN_CLICKED)
            On_Contract_Offer_Command(hDlg, LOWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        // The font's use is given back and the handle cleared, so the next opening takes a fresh
        // one.
        if (sOfferButtonFont)
            Release_App_Font(sOfferButtonFont);
        sOfferButtonFont = NULL;
        return FALSE;
    default: return FALSE;
    }
}

int Open_Contract_Offer_Dialog(HWND hWnd, int nTeam, int nSlot) {
    // The globals must be set before the dialog exists, because every handler reads them instead
    // of taking the player as an argument.
    gScoutTeam = nTeam;
    gScoutSlot = nSlot;
    Open_Contract_Offer(nTeam, nSlot);
    // Open_Dialog gets no owner, so the caller's window is disabled by hand while the dialog is
    // open, then repainted and re-enabled after it.
    if (hWnd)
        EnableWindow(hWnd, FALSE);
    // The flag is cleared here so a value left from an earlier offer cannot open the Trading
    // Block.
    sOpenTradingBlock = 0;
    INT_PTR nResult = Open_Dialog(NULL, IDD_CONTRACT_OFFER);
    if (hWnd) {
        InvalidateRect(hWnd, NULL, TRUE);
        UpdateWindow(hWnd);
        EnableWindow(hWnd, TRUE);
    }
    // The Trading Block opens only after the offer dialog has closed and the caller is enabled
    // again.
    if (sOpenTradingBlock) {
        sOpenTradingBlock = 0;
        Open_Dialog(hWnd, IDD_TRADING_BLOCK);
    }
    // Decline, Cancel and the Trading Block path all return 0.
    return nResult == CONTRACT_SIGNED;
}
