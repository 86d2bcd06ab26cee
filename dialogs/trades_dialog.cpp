// The Trades dialog: the user's roster and picks on top, a partner's below, the offer between
// them, cash in Owner Mode; the offer is submitted, countered, balanced or forced.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "game/trade_actions.h"
#include "pages/pages.h"
#include "resources/resource.h"
#include "season/season.h"
#include "shell/shell.h"

// Dialog resource IDs of the Trades dialog's controls. Most of them are reached through kHalves by
// side.
#define TRADES_USER_LABEL 1121
#define TRADES_USER_ROSTER 1124
#define TRADES_USER_SCOUTING 1084
#define TRADES_USER_ADD 1046
#define TRADES_PARTNER_COMBO 1123
#define TRADES_PARTNER_ROSTER 1125
#define TRADES_PARTNER_SCOUTING 1042
#define TRADES_PARTNER_ADD 1044
#define TRADES_USER_OFFER 1126
#define TRADES_PARTNER_OFFER 1032
#define TRADES_USER_CASH 1127
#define TRADES_USER_SPIN 1209
#define TRADES_USER_CASH_LABEL 1461
#define TRADES_PARTNER_CASH 1022
#define TRADES_PARTNER_SPIN 1138
#define TRADES_PARTNER_CASH_LABEL 1462
#define TRADES_SUBMIT 1128
#define TRADES_COUNTER 1130
#define TRADES_CLEAR 1129
#define TRADES_BALANCE_PICKS 1132
#define TRADES_BALANCE_CASH 1455
#define TRADES_USER_CAP 1368
#define TRADES_PARTNER_CAP 1369
#define TRADES_LEGALITY 1381
#define TRADES_USER_MONEY 1452
#define TRADES_PARTNER_MONEY 1453

// Upper bound that Step_Trade_Cash puts on any cash amount in a trade.
#define MOST_TRADE_CASH 100000000
#define TRADES_TEXT_SIZE 320

// The controls of one side: 0 the user's, 1 the partner's.
typedef struct TRADES_HALF {
    // The control IDs one side owns. Find_Half maps an incoming ID back to its side through a
    // pointer to one of these fields.
    int nRoster, nScouting, nAdd, nOffer, nCash, nSpin, nCap, nMoney;
} TRADES_HALF;

// Indexed by the same side number as TRADE_OFFER's acTeam and aabItems, so side 0 is always the
// user's controls.
static const TRADES_HALF kHalves[TRADE_SIDES] = {
    {TRADES_USER_ROSTER, TRADES_USER_SCOUTING, TRADES_USER_ADD, TRADES_USER_OFFER, TRADES_USER_CASH,
     TRADES_USER_SPIN, TRADES_USER_CAP, TRADES_USER_MONEY},
    {TRADES_PARTNER_ROSTER, TRADES_PARTNER_SCOUTING, TRADES_PARTNER_ADD, TRADES_PARTNER_OFFER,
     TRADES_PARTNER_CASH, TRADES_PARTNER_SPIN, TRADES_PARTNER_CAP, TRADES_PARTNER_MONEY},
};

// The user's side: the dialog team in Commissioner Mode, else the user's team.
int Get_Trades_User_Team(void) {
    return gCommissionerMode ? Get_Dialog_Team() : Get_User_Team();
}

// The combo lists every active team except the user's, in team order, so combo indices at or past
// the user's team are shifted by one. For user 4, index 3 is team 3 and index 4 is team 5.
int Get_Trade_Team(HWND hDlg) {
    HWND hCombo = GetDlgItem(hDlg, TRADES_PARTNER_COMBO);
    int nIndex = 0;
    // Without the combo the index stays 0. That is the first team other than the user's.
    if (!hCombo)
        Report_Error("NULL hTeamList window handle in Get_Trade_Team()");
    else
        nIndex = Max_Int(0, (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    return nIndex < Get_Trades_User_Team() ? nIndex : nIndex + 1;
}

static int Get_Trade_Step(void) {
    // The inflation-adjusted price step, multiplied by 1000, is the amount one spin click moves
    // the cash.
    return Get_Price_Step(Get_Universe_Stat(UNIVERSE_INFLATION)) * 1000;
}

// ---- filling -------------------------------------------------------------------------------------

static void Fill_Partner_Combo(HWND hDlg, int nUser) {
    HWND hCombo = GetDlgItem(hDlg, TRADES_PARTNER_COMBO);
    SendMessageA(hCombo, CB_RESETCONTENT, 0, 0);
    int nTeams = Count_Active_Teams();
    char szLabel[TEAM_LABEL_SIZE];
    for (int nTeam = 0; nTeam < nTeams; nTeam++) {
        // The user's own team is skipped, which is what makes Get_Trade_Team's index shift
        // necessary.
        if (nTeam == nUser)
            continue;
        Get_Team_Label(nTeam, szLabel, sizeof szLabel);
        SendMessageA(hCombo, CB_ADDSTRING, 0, (LPARAM)szLabel);
    }
    // The remembered partner is moved off the user's team, kept in range, and then replaced with
    // team 1 or team 0. With user 0 and a remembered 0, the partner becomes 1. With the user as
    // the last team and remembered, it is bumped past the end, clamped back onto the user, and
    // falls to 0.
    int nPartner = gTradePartner;
    if (nPartner == nUser)
        nPartner++;
    nPartner = Clamp(nPartner, 0, nTeams - 1);
    if (nPartner == nUser)
        nPartner = nUser == 0 ? 1 : 0;
    // Converts the team number into its combo index, the reverse of Get_Trade_Team's shift.
    int nIndex = nPartner < nUser ? nPartner : nPartner - 1;
    SendMessageA(hCombo, CB_SETCURSEL, Max_Int(0, nIndex), 0);
}

static void Show_Legality_Line(HWND hDlg) {
    // Check_Trade_Legality writes its reason here only on failure, so the buffer starts empty.
    char szReason[TRADE_REASON_SIZE] = "";
    char szLine[TRADES_TEXT_SIZE];
    if (Check_Trade_Legality(&gTradeOffer, szReason))
        safe_strncpy(szLine, "Double-click players to add them to trade.", sizeof szLine);
    else
        Format_String(szLine, sizeof szLine, "Illegal Trade: %s", szReason);
    SetDlgItemTextA(hDlg, TRADES_LEGALITY, szLine);
}

static int Get_Selected_Row(HWND hDlg, int nList) {
    return (int)SendDlgItemMessageA(hDlg, nList, LB_GETCURSEL, 0, 0);
}

static void Set_Trades_Buttons(HWND hDlg) {
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        const TRADES_HALF* pHalf = &kHalves[nSide];
        // Add is enabled only for a selected row the offer can take. Scouting is enabled only when
        // that row is a player and not a pick.
        int nRow = Get_Selected_Row(hDlg, pHalf->nRoster);
        EnableWindow(GetDlgItem(hDlg, pHalf->nAdd),
                     nRow >= 0 && Can_Add_Trade_Item(&gTradeOffer, nSide, nRow));
        EnableWindow(GetDlgItem(hDlg, pHalf->nScouting),
                     nRow >= 0 && Is_Trade_Item_Player(&gTradeOffer, nSide, nRow));
    }
}

static void Fill_Cap_And_Cash_Lines(HWND hDlg) {
    char szLine[TRADES_TEXT_SIZE];
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        int nTeam = gTradeOffer.acTeam[nSide];
        Format_Trade_Cap_Line(nTeam, szLine, sizeof szLine);
        SetDlgItemTextA(hDlg, kHalves[nSide].nCap, szLine);
        szLine[0] = 0;
        // The cash line is filled only in Owner Mode. Otherwise the empty text blanks the control.
        if (gOwnerMode == 1)
            Format_Team_Cash_Label(nTeam, szLine, sizeof szLine);
        SetDlgItemTextA(hDlg, kHalves[nSide].nMoney, szLine);
    }
}

// A computer partner's roster is ordered before it is listed, unless his players are already
// part of the offer: reordering would make its items name other players.
static void Fill_Roster_Lists(HWND hDlg) {
    int nPartner = gTradeOffer.acTeam[1];
    // Only when the partner has no items in the offer.
    if (!Is_Human_Team(nPartner) && Count_Trade_Offer_Items(&gTradeOffer, 1) == 0)
        Set_Trade_Partner_Depth_Chart(nPartner);
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++)
        Fill_Trade_Roster_List(GetDlgItem(hDlg, kHalves[nSide].nRoster), gTradeOffer.acTeam[nSide]);
}

static void Fill_Offer_Lists(HWND hDlg) {
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++)
        Fill_Trade_Offer_List(GetDlgItem(hDlg, kHalves[nSide].nOffer), &gTradeOffer, nSide);
    // The buttons and the legality line depend on the offer's contents, so they are redone
    // whenever the offer lists are.
    Set_Trades_Buttons(hDlg);
    Show_Legality_Line(hDlg);
}

static void Show_Cash_Edits(HWND hDlg) {
    char szAmount[TRADE_ROW_SIZE];
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        // A positive nCash is paid by the user and a negative one by the partner. An nCash of
        // -2,000,000 shows "0" for the user and "2,000,000" for the partner.
        int nPaid = nSide == 0 ? gTradeOffer.nCash : -gTradeOffer.nCash;
        Format_With_Commas(Max_Int(0, nPaid), szAmount, sizeof szAmount);
        SetDlgItemTextA(hDlg, kHalves[nSide].nCash, nPaid > 0 ? szAmount : "0");
    }
}

static void Refresh_Trades_Dialog(HWND hDlg) {
    // Order matters: the combo must be filled before Get_Trade_Team reads it, and both acTeam
    // entries must be set before any list is filled from them.
    int nUser = Get_Trades_User_Team();
    Set_Trade_Team_Heading(hDlg, TRADES_USER_LABEL, nUser);
    Fill_Partner_Combo(hDlg, nUser);
    gTradeOffer.acTeam[0] = (int8_t)nUser;
    gTradeOffer.acTeam[1] = (int8_t)Get_Trade_Team(hDlg);
    // The chosen partner is remembered for the next time the dialog opens.
    Set_View_Preference(PREF_TRADE_PARTNER, gTradeOffer.acTeam[1]);
    Fill_Roster_Lists(hDlg);
    Fill_Offer_Lists(hDlg);
    Fill_Cap_And_Cash_Lines(hDlg);
}

static void Warn_If_Over_Cap(void) {
    // Commissioner Mode never shows this warning. Otherwise it appears only when
    // Are_Trade_Teams_Over_Cap reports the pair.
    if (gCommissionerMode ||
        !Are_Trade_Teams_Over_Cap(gTradeOffer.acTeam[0], gTradeOffer.acTeam[1]))
        return;
    char szUser[TEAM_STRING_SIZE], szPartner[TEAM_STRING_SIZE];
    Get_Team_Short_Name(gTradeOffer.acTeam[0], szUser, sizeof szUser);
    Get_Team_Short_Name(gTradeOffer.acTeam[1], szPartner, sizeof szPartner);
    Show_Message_Box("Salary Cap",
                     "A trade cannot be constructed between %s and %s that would satify the league "
                     "salary cap.",
                     szUser, szPartner);
}

static void Show_Owner_Controls(HWND hDlg) {
    static const int kOwnerControls[] = {
        TRADES_USER_CASH,    TRADES_USER_SPIN,          TRADES_USER_CASH_LABEL, TRADES_PARTNER_CASH,
        TRADES_PARTNER_SPIN, TRADES_PARTNER_CASH_LABEL, TRADES_BALANCE_CASH};
    // The cash edits, spins, their labels and the Balance Cash button exist only in Owner Mode.
    for (int nId : kOwnerControls)
        ShowWindow(GetDlgItem(hDlg, nId), gOwnerMode == 1 ? SW_SHOW : SW_HIDE);
    // MAKELONG(1, 0) gives the spin a range of 0 to 1, so the position sent with SB_THUMBPOSITION
    // reads simply as up (nonzero) or down (zero) in On_Cash_Spin.
    SendDlgItemMessageA(hDlg, TRADES_USER_SPIN, UDM_SETRANGE, 0, MAKELONG(1, 0));
    SendDlgItemMessageA(hDlg, TRADES_PARTNER_SPIN, UDM_SETRANGE, 0, MAKELONG(1, 0));
}

static void Init_Trades_Dialog(HWND hDlg) {
    Set_Dialog_Font(hDlg);
    // A NO_TEAM remembered partner means an offer was built before the dialog opened: callers that
    // build one set PREF_TRADE_PARTNER to NO_TEAM first. That offer is kept and its partner
    // recorded. Any other value starts an empty offer.
    if (gTradePartner == NO_TEAM)
        Set_View_Preference(PREF_TRADE_PARTNER, gTradeOffer.acTeam[1]);
    else
        Init_Trade_Offer(&gTradeOffer);
    SetDlgItemTextA(hDlg, TRADES_SUBMIT, gCommissionerMode ? "&Force Trade" : "&Submit Offer");
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++)
        Set_Trade_Roster_Tab_Stops(GetDlgItem(hDlg, kHalves[nSide].nRoster));
    Show_Owner_Controls(hDlg);
    Refresh_Trades_Dialog(hDlg);
    // The cash edits are drawn from the offer's nCash after the refresh, so a prepared offer's
    // cash appears too.
    Show_Cash_Edits(hDlg);
    // Runs after the refresh so both acTeam entries hold the dialog's teams.
    Warn_If_Over_Cap();
    Center_Window(hDlg, GetParent(hDlg));
}

// ---- adding and removing items -------------------------------------------------------------------

void Explain_Cannot_Add_Trade_Item(const TRADE_OFFER* pOffer, int nSide, int nItem) {
    // Only a full side and a duplicate item are explained. Any other refusal by Can_Add_Trade_Item
    // shows nothing.
    int bPlayer = Is_Trade_Item_Player(pOffer, nSide, nItem);
    if (Count_Trade_Offer_Items(pOffer, nSide) >= TRADE_SIDE_ITEMS)
        Show_Message_Box(bPlayer ? "Can't add player to deal" : "Can't draft pick add to deal",
                         "No more than %d items (players or draft picks) per team may be offered "
                         "in a trade.",
                         TRADE_SIDE_ITEMS);
    else if (Is_Trade_Item_Listed(pOffer, nSide, nItem))
        Show_Message_Box(bPlayer ? "Can't add player to deal" : "Can't add draft pick to deal",
                         "%s",
                         bPlayer ? "That player is already part of the trade offer."
                                 : "That draft pick is already part of the trade offer.");
}

static void Add_Selected_Row(HWND hDlg, int nSide, int bExplain) {
    int nRow = Get_Selected_Row(hDlg, kHalves[nSide].nRoster);
    if (nRow < 0)
        return;
    // A double click passes bExplain 1. The Add button passes 0, since it is enabled only when the
    // row can be added.
    if (!Can_Add_Trade_Item(&gTradeOffer, nSide, nRow)) {
        if (bExplain)
            Explain_Cannot_Add_Trade_Item(&gTradeOffer, nSide, nRow);
        return;
    }
    Add_Trade_Item(&gTradeOffer, nSide, nRow);
    Fill_Offer_Lists(hDlg);
}

static void Remove_Selected_Item(HWND hDlg, int nSide) {
    int nEntry = Get_Selected_Row(hDlg, kHalves[nSide].nOffer);
    if (nEntry < 0)
        return;
    // The offer list's row number is the item's position within the side's items.
    Remove_Trade_Item(&gTradeOffer, nSide, nEntry);
    Fill_Offer_Lists(hDlg);
}

// The item chosen in an offer list is selected in its roster list: the row is the item itself.
static void Select_Offered_Row(HWND hDlg, int nSide) {
    int nEntry = Get_Selected_Row(hDlg, kHalves[nSide].nOffer);
    if (nEntry < 0 || nEntry >= Count_Trade_Offer_Items(&gTradeOffer, nSide))
        return;
    // The stored item is the roster row itself, so it can be selected directly.
    SendDlgItemMessageA(hDlg, kHalves[nSide].nRoster, LB_SETCURSEL,
                        gTradeOffer.aabItems[nSide][nEntry], 0);
    Set_Trades_Buttons(hDlg);
}

static void Open_Selected_Scouting(HWND hDlg, int nSide) {
    int nRow = Get_Selected_Row(hDlg, kHalves[nSide].nRoster);
    if (nRow >= 0 && Is_Trade_Item_Player(&gTradeOffer, nSide, nRow))
        Open_Scouting_Report_At(gTradeOffer.acTeam[nSide], nRow, hDlg);
}

static void Change_Partner(HWND hDlg) {
    // The new partner is read from the combo and warned about. Then only the partner's side of the
    // offer is cleared, so the user's items stay.
    gTradeOffer.acTeam[1] = (int8_t)Get_Trade_Team(hDlg);
    Warn_If_Over_Cap();
    Clear_Trade_Offer_Side(&gTradeOffer, 1);
    Set_View_Preference(PREF_TRADE_PARTNER, gTradeOffer.acTeam[1]);
    Fill_Roster_Lists(hDlg);
    Fill_Offer_Lists(hDlg);
    Fill_Cap_And_Cash_Lines(hDlg);
}

// ---- cash ----------------------------------------------------------------------------------------

static int Read_Cash_Edit(HWND hDlg, int nId) {
    char szText[TRADE_ROW_SIZE];
    GetDlgItemTextA(hDlg, nId, szText, sizeof szText);
    // Parse_Money reads the edit's text, which may carry the "$" and commas that On_Cash_Spin
    // writes.
    return Parse_Money(szText);
}

// Moves nAmount one step up or down. The result is capped at the team's cash rounded down to a
// whole step and at MOST_TRADE_CASH, and floored at 0. With a step of 50,000, an amount of 100,000
// going up and team cash of 120,000, the next value 150,000 is cut to 100,000. A step of zero or
// less only clamps the amount.
int Step_Trade_Cash(int nAmount, int bUp, int nTeamCash, int nStep) {
    if (nStep <= 0)
        return Clamp(nAmount, 0, MOST_TRADE_CASH);
    // The sum is computed in 64 bits, so amounts near the int limit cannot overflow.
    int64_t nNext = (int64_t)nAmount + (bUp ? nStep : -nStep);
    // Integer division rounds the team's cash down to a whole number of steps.
    int64_t nMost = (int64_t)nTeamCash / nStep * nStep;
    if (nNext > nMost)
        nNext = nMost;
    if (nNext > MOST_TRADE_CASH)
        nNext = MOST_TRADE_CASH;
    return nNext < 0 ? 0 : (int)nNext;
}

static void On_Cash_Spin(HWND hDlg, int nSide, int nPosition) {
    int nTeam = gTradeOffer.acTeam[nSide];
    int nStep = Get_Trade_Step();
    int nTeamCash = Get_Team_Financial_Stat(nTeam, FIN_CASH);
    int nAmount = Step_Trade_Cash(Read_Cash_Edit(hDlg, kHalves[nSide].nCash), nPosition != 0,
                                  nTeamCash, nStep);
    char szAmount[TRADE_ROW_SIZE], szText[TRADE_ROW_SIZE + 1];
    Format_With_Commas(nAmount, szAmount, sizeof szAmount);
    Format_String(szText, sizeof szText, "$%s", szAmount);
    SetDlgItemTextA(hDlg, kHalves[nSide].nCash, szText);
    // The offer changes only when the team can afford at least one step. Cash then flows one way:
    // the other side's edit is reset to "0" and the sign of nCash records who pays.
    if (nStep > 0 && nTeamCash / nStep * nStep > 0) {
        gTradeOffer.nCash = nSide == 0 ? nAmount : -nAmount;
        SetDlgItemTextA(hDlg, kHalves[1 - nSide].nCash, "0");
    }
}

// ---- carrying the trade out ----------------------------------------------------------------------

static int Show_Illegal_Trade(void) {
    // Returns 1 after showing the reason when the offer is illegal, and 0 when it is legal.
    char szReason[TRADE_REASON_SIZE] = "";
    if (Check_Trade_Legality(&gTradeOffer, szReason))
        return 0;
    Show_Message_Box("Illegal Trade", "%s", szReason);
    return 1;
}

// An offer that is no longer legal (a human partner's permission asks no rules) is refused with
// its reason.
static void Complete_Trade(HWND hDlg) {
    // Nothing changes unless the offer is legal and Carry_Out_Trade reports it done.
    if (Show_Illegal_Trade() || !Carry_Out_Trade(&gTradeOffer).bDone)
        return;
    Clear_Trade_Offer_Items(&gTradeOffer);
    Show_Cash_Edits(hDlg);
    // nDone tells a caller such as Open_Block_Offer that the trade went through.
    gTradeOffer.nDone = 1;
    // During the college draft the dialog closes and the draft runs on. Otherwise the dialog is
    // redrawn for the new rosters.
    if (Is_College_Draft_On()) {
        EndDialog(hDlg, 1);
        Run_College_Draft();
        gTradeOffer.nDone = 1;  // the draft starts a fresh offer; the trade stays done
        return;
    }
    Refresh_Trades_Dialog(hDlg);
}

static void Ask_Computer_Partner(HWND hDlg, int nPartner) {
    if (Show_Illegal_Trade())
        return;
    if (Is_Trade_Refused_For_Debt(&gTradeOffer)) {
        Show_Message_Box("Debt", "%s",
                         "While in debt, you cannot offer a trade that increases your payroll.");
        return;
    }
    TEAM_NEEDS needs;
    Get_Team_Needs(nPartner, needs);
    // The partner's needs are fetched once and reused for the second evaluation, so both verdicts
    // weigh the offer against the same needs.
    int nVerdict = Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs);
    // The Trades dialog stays disabled while the response dialog is up, so the offer cannot be
    // edited meanwhile.
    EnableWindow(hDlg, FALSE);
    int bFirstButton = Show_Trade_Offer_Response(hDlg, nPartner, nVerdict);
    EnableWindow(hDlg, TRUE);
    // Acceptance needs two things: the first button in the response, and the offer still earning
    // an accepting verdict when it is evaluated again. Either failure answers 0.
    if (nVerdict >= TRADE_ACCEPTED_VERDICT) {
        if (!bFirstButton) {
            Answer_Agreed_Trade(0);
        } else if (Evaluate_Trade_Offer_Frozen(&gTradeOffer, needs) >= TRADE_ACCEPTED_VERDICT) {
            Answer_Agreed_Trade(1);
            Complete_Trade(hDlg);
            return;
        } else {
            Show_Message_Box("Confused", "%s",
                             "I don't think that's the trade that I agreed to. Please try again.");
            Answer_Agreed_Trade(0);
        }
    } else if (bFirstButton) {
        EnableWindow(hDlg, FALSE);
        Open_Dialog(hDlg, IDD_TRADE_HINT);
        EnableWindow(hDlg, TRUE);
    }
    // The roster lists are redone whatever the answer, since a computer partner with no items in
    // the offer gets its depth chart reordered here.
    Fill_Roster_Lists(hDlg);
}

static void Submit_Trade_Offer(HWND hDlg) {
    // The net cash is the user's edit minus the partner's. User 0 and partner 500,000 give
    // -500,000, meaning the partner pays.
    gTradeOffer.nCash =
        Read_Cash_Edit(hDlg, TRADES_USER_CASH) - Read_Cash_Edit(hDlg, TRADES_PARTNER_CASH);
    int nPartner = gTradeOffer.acTeam[1];
    // Commissioner Mode skips any partner's consent. Complete_Trade still refuses an illegal
    // offer.
    if (gCommissionerMode) {
        Complete_Trade(hDlg);
        return;
    }
    // A human partner is asked with a Yes/No box, and only Yes completes the trade.
    if (Is_Human_Team(nPartner)) {
        char szManager[TEAM_STRING_SIZE];
        Get_Team_String(szManager, sizeof szManager, nPartner, TEAM_MANAGER_NAME);
        char szQuestion[TRADES_TEXT_SIZE];
        Format_String(szQuestion, sizeof szQuestion, "Does %s give permission for this trade?",
                      szManager);
        if (Do_Message_Box(szQuestion, "Permission Needed", MB_YESNO) == IDYES)
            Complete_Trade(hDlg);
        return;
    }
    Ask_Computer_Partner(hDlg, nPartner);
}

// ---- counter offers and balancing ----------------------------------------------------------------

// A counter offer the trade rules refuse is not made: the person is told why and keeps his own.
static void Get_Counter_Offer(HWND hDlg) {
    // Build_Counter_Offer rewrites gTradeOffer in place, so the user's offer is copied first to be
    // put back if the counter turns out illegal.
    TRADE_OFFER asked = gTradeOffer;
    if (!Build_Counter_Offer()) {
        Show_Message_Box("Nope", "%s", "I can't make a suitable trade out of that.");
        return;
    }
    if (Show_Illegal_Trade()) {
        gTradeOffer = asked;
        return;
    }
    // The counter may name a different partner, so the remembered partner follows the offer.
    Set_View_Preference(PREF_TRADE_PARTNER, gTradeOffer.acTeam[1]);
    Fill_Offer_Lists(hDlg);
}

static void Balance_With_Picks(HWND hDlg) {
    TEAM_NEEDS needs;
    Get_Team_Needs(gTradeOffer.acTeam[1], needs);
    // A failure is reported, but the lists are refilled either way in case the offer changed.
    if (!Balance_Trade_Offer_With_Picks(needs))
        Show_Message_Box("Nope", "%s",
                         "I can't balance that trade with draft picks.\n\n(It may already be "
                         "balanced)");
    Fill_Offer_Lists(hDlg);
}

static void Balance_With_Cash(HWND hDlg) {
    TEAM_NEEDS needs;
    Get_Team_Needs(gTradeOffer.acTeam[1], needs);
    // The edits are read into nCash first, so balancing starts from the amounts the user typed.
    gTradeOffer.nCash =
        Read_Cash_Edit(hDlg, TRADES_USER_CASH) - Read_Cash_Edit(hDlg, TRADES_PARTNER_CASH);
    if (!Balance_Trade_Offer_With_Cash(needs))
        Show_Message_Box("Nope", "%s",
                         "I can't balance that trade with the cash available.\n\n(It may "
                         "already be balanced)");
    Show_Cash_Edits(hDlg);
    Show_Legality_Line(hDlg);
}

static void Clear_Offer(HWND hDlg) {
    Clear_Trade_Offer_Items(&gTradeOffer);
    Show_Cash_Edits(hDlg);
    // Only the partner's roster list is refilled, without reordering its depth chart.
    Fill_Trade_Roster_List(GetDlgItem(hDlg, TRADES_PARTNER_ROSTER), gTradeOffer.acTeam[1]);
    Fill_Offer_Lists(hDlg);
}

// ---- messages ------------------------------------------------------------------------------------

static int Find_Half(int nId, int TRADES_HALF::*pControl) {
    for (int nSide = 0; nSide < TRADE_SIDES; nSide++) {
        if (kHalves[nSide].*pControl == nId)
            return nSide;
    }
    return -1;
}

static INT_PTR On_Trades_Command(HWND hDlg, int nId, int nCode) {
    int nSide;
    // Roster, offer, Add and Scouting controls are matched through kHalves. Each branch returns at
    // once and skips the shared button update at the end.
    if ((nSide = Find_Half(nId, &TRADES_HALF::nRoster)) >= 0) {
        if (nCode == LBN_DBLCLK)
            Add_Selected_Row(hDlg, nSide, 1);
        else if (nCode == LBN_SELCHANGE)
            Set_Trades_Buttons(hDlg);
        return TRUE;
    }
    if ((nSide = Find_Half(nId, &TRADES_HALF::nOffer)) >= 0) {
        if (nCode == LBN_DBLCLK)
            Remove_Selected_Item(hDlg, nSide);
        else if (nCode == LBN_SELCHANGE)
            Select_Offered_Row(hDlg, nSide);
        return TRUE;
    }
    if ((nSide = Find_Half(nId, &TRADES_HALF::nAdd)) >= 0) {
        Add_Selected_Row(hDlg, nSide, 0);
        return TRUE;
    }
    if ((nSide = Find_Half(nId, &TRADES_HALF::nScouting)) >= 0) {
        Open_Selected_Scouting(hDlg, nSide);
        return TRUE;
    }
    switch (nId) {
    case TRADES_PARTNER_COMBO:
        if (nCode == CBN_SELCHANGE)
            Change_Partner(hDlg);
        return TRUE;
    // Commands that break here fall through to Set_Trades_Buttons at the end. The returning cases
    // skip it.
    case TRADES_SUBMIT: Submit_Trade_Offer(hDlg); break;
    case TRADES_COUNTER: Get_Counter_Offer(hDlg); break;
    case TRADES_CLEAR: Clear_Offer(hDlg); break;
    case TRADES_BALANCE_PICKS: Balance_With_Picks(hDlg); break;
    case TRADES_BALANCE_CASH: Balance_With_Cash(hDlg); break;
    case IDC_DIALOG_HELP: Show_Help_Topic(IDD_TRADES); return TRUE;
    case IDOK:
    case IDCANCEL: EndDialog(hDlg, 1); return TRUE;
    default: return FALSE;
    }
    Set_Trades_Buttons(hDlg);
    return TRUE;
}

INT_PTR Trades_Dialog_Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_INITDIALOG: Init_Trades_Dialog(hDlg); return TRUE;
    case WM_COMMAND: return On_Trades_Command(hDlg, LOWORD(wParam), HIWORD(wParam));
    case WM_VSCROLL:
        // Only the final thumb position is acted on. HIWORD is cast to short so the position keeps
        // its sign.
        if (LOWORD(wParam) == SB_THUMBPOSITION) {
            int nSide = Find_Half(GetDlgCtrlID((HWND)lParam), &TRADES_HALF::nSpin);
            if (nSide >= 0)
                On_Cash_Spin(hDlg, nSide, (short)HIWORD(wParam));
        }
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return (INT_PTR)On_Dialog_Ctl_Color(uMsg, hDlg, (HWND)lParam, (HDC)wParam);
    default: return FALSE;
    }
}
