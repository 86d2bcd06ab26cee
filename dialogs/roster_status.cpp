// The roster lists' two status lines about the user's team (its cap room and its player count)
// and the sentence on a team's cap position.
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/players.h"
#include "database/teams.h"
#include "dialogs/dialogs.h"
#include "resources/resource.h"
#include "shell/shell.h"

// The cap is divided by 1000 to match the payroll, which this code treats as thousands of dollars
// (see the ",000" sentences below). For example, a cap of 120,000,000 gives 120,000, and a payroll
// of 118,500 then leaves a room of 1,500.
void Show_Roster_Cap_Room(HWND hDlg) {
    int nTeam = Get_Cap_Text_Team(Get_User_Team());
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP) / 1000;
    // A cap of zero means there is no cap, and the room is then shown as 0 rather than as the
    // payroll negated.
    int nRoom = nCap == 0 ? 0 : nCap - Get_Team_Financial_Stat(nTeam, FIN_PAYROLL);
    char szText[TEXT_BUFFER_SIZE];
    Format_Cap_Room_Text(szText, sizeof szText, nTeam, nRoom, 0);
    SetDlgItemTextA(hDlg, IDC_LIST_CAP_TEXT, szText);
}

void Show_Roster_Count(HWND hDlg) {
    int nTeam = Get_Cap_Text_Team(Get_User_Team());
    char szLabel[TEAM_LABEL_SIZE];
    char szText[TEXT_BUFFER_SIZE];
    Get_Team_Label(nTeam, szLabel, sizeof szLabel);
    // The team's player count is taken to be the index of its first free slot.
    Format_String(szText, sizeof szText, "The %s have %d roster players, out of a maximum of %d.",
                  szLabel, Find_Free_Player_Slot(nTeam), PLAYERS_PER_TEAM);
    SetDlgItemTextA(hDlg, IDC_LIST_ROSTER_NOTE, szText);
}

void Format_Team_Cap_Sentence(char* szOut, int nSize, int nTeam) {
    char szName[TEAM_LABEL_SIZE] = "";
    // Teams numbered above HALL_OF_FAME_TEAM keep an empty name in the sentence.
    if (nTeam <= HALL_OF_FAME_TEAM)
        Get_Team_Nickname(nTeam, szName, sizeof szName);
    char szAmount[TEXT_BUFFER_SIZE];
    int nPayroll = Get_Team_Financial_Stat(nTeam, FIN_PAYROLL);
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    if (nCap != 0) {
        // Only the size of the room is formatted, and the choice of sentence carries its sign. A
        // cap of 100,000,000 and a payroll of 102,250 give a room of -2,250, so the text reads
        // "exceeding the salary cap by $2,250,000". A room of exactly 0 also takes the exceeding
        // sentence.
        int nRoom = nCap / 1000 - nPayroll;
        Format_With_Commas(nRoom > 0 ? nRoom : -nRoom, szAmount, sizeof szAmount);
        Format_String(szOut, nSize,
                      nRoom > 0 ? "The %s are $%s,000 under the salary cap"
                                : "The %s are exceeding the salary cap by $%s,000",
                      szName, szAmount);
        return;
    }
    char szBudget[TEXT_BUFFER_SIZE];
    // With no cap, the payroll is shown in whole dollars. The multiplication is done in 64 bits so
    // a large payroll cannot overflow int before Saturate_To_Int limits it for formatting.
    int64_t nDollars = (int64_t)nPayroll * 1000;
    int nBudget = Get_Team_Payroll_Budget(nTeam);
    Format_With_Commas(Saturate_To_Int(nDollars < 0 ? -nDollars : nDollars), szAmount,
                       sizeof szAmount);
    Format_With_Commas(nBudget < 0 ? -nBudget : nBudget, szBudget, sizeof szBudget);
    Format_String(szOut, nSize, "The %s have a team payroll of $%s (budget: $%s)", szName, szAmount,
                  szBudget);
}
