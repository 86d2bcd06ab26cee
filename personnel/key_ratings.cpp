// The ratings that matter for each kind of player, in the order the player card and the editors
// list them.
#include "database/league_block.h"
#include "database/players.h"
#include "personnel/personnel.h"

#define NO_KEY_RATING (-1)

// The ten ratings that matter for each kind of player; -1 ends a list.
static const int kQuarterbackRatings[KEY_RATING_COUNT] = {
    RATING_ACCURACY, RATING_DISTANCE, RATING_CONTROL, RATING_RED_ZONE,  RATING_MOBILITY,
    RATING_HANDS,    RATING_SPEED,    RATING_POWER,   RATING_QUICKNESS, RATING_VISION};
static const int kSkillRatings[KEY_RATING_COUNT] = {
    RATING_SPEED,        RATING_POWER,       RATING_QUICKNESS,    RATING_VISION,
    RATING_RECEIVING,    RATING_HANDS,       RATING_RUN_BLOCKING, RATING_PASS_BLOCKING,
    RATING_KICK_RETURNS, RATING_PUNT_RETURNS};
static const int kLineRatings[KEY_RATING_COUNT] = {
    RATING_RUN_BLOCKING, RATING_PASS_BLOCKING, RATING_DISCIPLINE, NO_KEY_RATING, NO_KEY_RATING,
    NO_KEY_RATING,       NO_KEY_RATING,        NO_KEY_RATING,     NO_KEY_RATING, NO_KEY_RATING};
static const int kDefenceRatings[KEY_RATING_COUNT] = {
    RATING_RUN_DEFENSE, RATING_PASS_RUSH,    RATING_PASS_COVERAGE, RATING_TURNOVERS,
    RATING_TACKLING,    RATING_KICK_RETURNS, RATING_PUNT_RETURNS,  NO_KEY_RATING,
    NO_KEY_RATING,      NO_KEY_RATING};
static const int kKickingRatings[KEY_RATING_COUNT] = {
    RATING_FG_ACCURACY, RATING_FG_DISTANCE, RATING_PUNT_ACCURACY, RATING_PUNT_DISTANCE,
    NO_KEY_RATING,      NO_KEY_RATING,      NO_KEY_RATING,        NO_KEY_RATING,
    NO_KEY_RATING,      NO_KEY_RATING};

// By position 0..14: QB; RB, FB, TE, WR; T, G, C; DE, DT, LB, CB, S; K, P.
static const int* const kKeyRatings[POSITION_COUNT] = {
    kQuarterbackRatings, kSkillRatings,   kSkillRatings,   kSkillRatings,   kSkillRatings,
    kLineRatings,        kLineRatings,    kLineRatings,    kDefenceRatings, kDefenceRatings,
    kDefenceRatings,     kDefenceRatings, kDefenceRatings, kKickingRatings, kKickingRatings};

int Get_Position_Rating_Index(int nPosition, int i) {
    if (!Is_Position_Code(nPosition) || i < 0 || i >= KEY_RATING_COUNT)
        return NO_KEY_RATING;
    return kKeyRatings[nPosition][i];
}
