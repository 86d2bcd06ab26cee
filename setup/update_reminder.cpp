// The start-up reminder to look for a newer version, which opens the update page of the
// installation's own help on the first start after its date (after the program's very first
// start) and then on every fifth start.
#include "database/saved_games.h"
#include "game/game.h"
#include "setup/setup.h"
#include "shell/shell.h"

#define REMINDER_PAGE "Help/update.htm"
#define REMINDER_FIRST_YEAR 2023
#define REMINDER_FIRST_MONTH 9
#define REMINDER_EVERY_STARTS 5

static int Is_Reminder_Date_Reached(void) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wYear > REMINDER_FIRST_YEAR ||
           (now.wYear == REMINDER_FIRST_YEAR && now.wMonth >= REMINDER_FIRST_MONTH);
}

void Show_Update_Reminder(void) {
    static FAME_RECORD record;
    Ensure_Fame_File();  // a missing file is made with its default rows, never written as zeros
    if (Read_Checked_Fame_File(&record) != FAME_READ_OK ||
        record.anValues[FAME_NEVER_REMIND] == FAME_NEVER_REMIND_WORD || !Is_Reminder_Date_Reached())
        return;
    int nCountdown = record.anValues[FAME_REMINDER_COUNTDOWN];
    // The very first start opens the How to Play page with the Welcome screen: the reminder waits
    // for the next start, so that one page opens (and, with nothing to open it, one box says so).
    if (nCountdown <= 0 && gFirstStart)
        return;
    if (nCountdown <= 0) {
        Open_Web_Page(Get_Main_Window(), REMINDER_PAGE);
        nCountdown = REMINDER_EVERY_STARTS;
    }
    record.anValues[FAME_REMINDER_COUNTDOWN] = nCountdown - 1;
    Write_Fame_File(&record);
}
