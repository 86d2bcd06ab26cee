// Services of the setup dialogs that the main window's commands call: the refusal of a command
// while games are played.
#include "game/advance_actions.h"
#include "setup/setup.h"

void Stop_Play_With_Message(const char* szCaption, const char* szText) {
    Show_Message_Box(szCaption, "%s\n\nPlease try again once this day is completed.", szText);
    Stop_Advance();
}
