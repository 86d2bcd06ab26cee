// The drafts as the person starts and ends them: the fantasy draft begun with its order, and a
// college draft whose pool ran dry brought to its end.
#pragma once

#include "game/league_actions.h"

// The first round's order (the Start Fantasy Draft dialog's choices) and the later rounds'.
#define FANTASY_FIRST_RANDOM 1
#define FANTASY_FIRST_BY_CASH 2
#define FANTASY_FIRST_BY_REVENUE 3
#define FANTASY_FIRST_ALPHABETICAL 4
#define FANTASY_LATER_RANDOM 1
#define FANTASY_LATER_SNAKE 5
#define FANTASY_LATER_REPEAT 6
#define FANTASY_LATER_REVERSE 7

// The draft is under way with the picks announced or not; a first round by money goes lowest
// cash (or last season's revenue) first, equal figures in team order.
ACTION_RESULT Begin_Fantasy_Draft(int nFirstKind, int nLaterKind, int bAnnouncePicks);
// Refused while the draft is off or its pool still holds players; else the draft ends and the
// next season is set up.
ACTION_RESULT End_College_Draft_With_Empty_Pool(void);
// The person's pick of the college draft: the player to nDrafter, the next pick on the clock.
ACTION_RESULT Make_College_Draft_Pick(int nDrafter, int nTeam, int nSlot);
// The fantasy draft's pick of the team on the clock; refused with the reason the draft would
// refuse it for.
ACTION_RESULT Make_Fantasy_Draft_Pick(int nTeam, int nSlot);
