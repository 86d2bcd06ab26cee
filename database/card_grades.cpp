// Card-game values 420..430 drawn from a player's imported grades and statistics, and the usage,
// production and build measures they share.
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/database_internal.h"
#include "database/player_stats_internal.h"

// Turns a player's season statistics, imported grades and build into card grades. Get_Card_Grade
// is the entry point: it picks one helper per card from the player's position and group, and gives
// 0 to players a card does not fit. The helpers share a few measures: a usage weight from last
// season's starts and games, touchdown shares, production totals and a body-versus-speed score.
// All math is integer, using Mul_Div and Signed_Root. Most cards start from a base near 450 and,
// above a ceiling, are pulled halfway back toward it.
#define USAGE_WEIGHT_LIMIT 1024
// These BYTE_EXPANDED_POSITION values split linebackers into inside and outside for the coverage
// and run-defence cards.
#define EXPANDED_INSIDE_LINEBACKER 32
#define EXPANDED_OUTSIDE_LINEBACKER 33

// Shorthand for Get_Player_Stat, so the long card formulas stay readable.
static int Stat(int nTeam, int nSlot, int nSeason, int nStat) {
    return Get_Player_Stat(nTeam, nSlot, nSeason, nStat);
}

// Uses Get_Player_Vital_Stat, where base_ratings.cpp reads the position through the raw accessor.
static int Position_Of(int nTeam, int nSlot) {
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
}

// Starts plus games of the previous season, 40 points each, capped at USAGE_WEIGHT_LIMIT; 20
// appearances give 800, while 26 would give 1040 and are held at 1024. This is independent of the
// season asked for by the card.
int Get_Back_Usage_Weight(int nTeam, int nSlot) {
    int nGames = Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_STARTS) +
                 Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_GAMES);
    return Min_Int(nGames * 40, USAGE_WEIGHT_LIMIT);
}

int Get_Rushing_TD_Share(int nTeam, int nSlot, int nSeason) {
    // Each rushing touchdown weighs as 150 yards. With non-negative yards the Mul_Div term runs
    // 0..500, so the share lies in 250..750. For example, 10 touchdowns and 1000 yards give 1500 *
    // 500 / 2500 = 300, and a share of 550.
    int nTouchdowns = 150 * Stat(nTeam, nSlot, nSeason, OFF_RUSHING_TOUCHDOWNS);
    return 250 +
           Mul_Div(nTouchdowns, 500, Stat(nTeam, nSlot, nSeason, OFF_RUSHING_YARDS) + nTouchdowns);
}

int Get_Rushing_Production(int nTeam, int nSlot, int nSeason) {
    // Yards plus 30 per touchdown. Quarterbacks then get a quarter more and 100 extra before the
    // 95/100 scaling. A quarterback with 400 yards and 4 touchdowns gets 520, then 750, then about
    // 712.
    int Y = Stat(nTeam, nSlot, nSeason, OFF_RUSHING_YARDS) +
            30 * Stat(nTeam, nSlot, nSeason, OFF_RUSHING_TOUCHDOWNS);
    if (Position_Of(nTeam, nSlot) == POS_QB)
        Y = Y + Y / 4 + 100;
    return Mul_Div(Y, 95, 100);
}

int Get_Receiving_TD_Share(int nTeam, int nSlot, int nSeason) {
    int nTouchdowns = 165 * Stat(nTeam, nSlot, nSeason, OFF_RECEIVING_TOUCHDOWNS);
    // YPR is held to 50..200 and the touchdown term to 0..500, so the share runs 150..800 when
    // yards are non-negative.
    return 100 + Clamp(Stat(nTeam, nSlot, nSeason, STAT_YARDS_PER_RECEPTION), 50, 200) +
           Mul_Div(nTouchdowns, 500,
                   Stat(nTeam, nSlot, nSeason, OFF_RECEIVING_YARDS) + nTouchdowns);
}

int Get_Receiving_Production(int nTeam, int nSlot, int nSeason) {
    int Y = Stat(nTeam, nSlot, nSeason, OFF_RECEIVING_YARDS) +
            30 * Stat(nTeam, nSlot, nSeason, OFF_RECEIVING_TOUCHDOWNS);
    int nPosition = Position_Of(nTeam, nSlot);
    // Backs are scaled up by 120/100 and tight ends by 110/100; every other position keeps the raw
    // total.
    if (nPosition == POS_RB || nPosition == POS_FB)
        return Mul_Div(Y, 120, 100);
    return nPosition == POS_TE ? Mul_Div(Y, 110, 100) : Y;
}

// Weight against the weight expected for the height, less the running and receiving grades.
int Get_Body_Speed_Score(int nTeam, int nSlot) {
    int nPosition = Position_Of(nTeam, nSlot);
    int nHeight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT);
    int nWeight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT);
    int nMeanHeight = Get_Position_Mean_Height(nPosition);
    // E is the position's mean weight scaled twice by height over mean height, i.e. by the square
    // of the ratio. Mean weight 200 at mean height 72 becomes about 208 and then about 216 for a
    // 75-inch player. The two steps keep each product small.
    int E = Mul_Div(Mul_Div(Get_Position_Mean_Weight(nPosition), nHeight, nMeanHeight), nHeight,
                    nMeanHeight);
    int nTightEndHeight = Get_Position_Mean_Height(POS_TE);
    // Weight above 270 counts as 270. A heavier-than-expected build and shortness against the
    // tight-end mean raise the score, and good running and receiving grades lower it.
    return Mul_Div(Min_Int(nWeight, 270) - E, 75, E) + 120 -
           (Stat(nTeam, nSlot, SEASON_PREDICTED, STAT_RUNNING_GRADE) +
            Stat(nTeam, nSlot, SEASON_PREDICTED, STAT_RECEIVING_GRADE)) /
               3 +
           Mul_Div(nTightEndHeight - nHeight, 50, nTightEndHeight);
}

static int Usage_Root(int nTeam, int nSlot) {
    return Signed_Root(Get_Back_Usage_Weight(nTeam, nSlot));
}

static int Is_Offensive_Lineman(int nPosition) {
    return nPosition == POS_T || nPosition == POS_G || nPosition == POS_C;
}

// The run and pass blocking cards from imported grades 0 and 1.
static int Blocking_Card_Grade(int nTeam, int nSlot, int bPass) {
    int nPosition = Position_Of(nTeam, nSlot);
    int nGrade = Get_Player_Grade(nTeam, nSlot, bPass ? 1 : 0);
    int bLineman = Is_Offensive_Lineman(nPosition);
    // Returns 0 for an ungraded player and for anyone who is neither a lineman nor inside the
    // RB..WR range of positions. That range test depends on the order of the position constants.
    if (nGrade == 0 || (!bLineman && (nPosition < POS_RB || nPosition > POS_WR)))
        return 0;
    // The grade is scaled by the usage root over 32 and then halved. An unused player therefore
    // starts near 460 whatever the grade.
    int X = Mul_Div(nGrade * Usage_Root(nTeam, nSlot), 1, 32) / 2;
    int g = X + 460;
    if (!bPass && nPosition == POS_G)
        g = Mul_Div(g, 91, 100);
    if (nPosition == POS_T)
        g = Mul_Div(g, bPass ? 98 : 95, 100);
    int nTop = bPass ? 700 : 800;
    // Linemen below 650 are raised halfway to it, and any grade above the card's top (700 pass,
    // 800 run) is lowered halfway to the top. The floor runs first, so a lineman at 600 becomes
    // 625.
    if (bLineman && g < 650)
        g = (g + 650) / 2;
    if (g > nTop)
        g = (g + nTop) / 2;
    // Only fullbacks pass-blocking get this. Below 700 they move a third of the way toward 700
    // (500 becomes 633), and then all of them get 21 more.
    if (bPass && nPosition == POS_FB)
        g = (g >= 700 ? g : (g + 1400) / 3) + 21;
    return g;
}

static int Rushing_Card_Grade(int nTeam, int nSlot, int nSeason) {
    int nPosition = Position_Of(nTeam, nSlot);
    int W = Get_Rushing_Production(nTeam, nSlot, nSeason);
    int nYards = Stat(nTeam, nSlot, nSeason, OFF_RUSHING_YARDS);
    if (nPosition == POS_QB)
        W += nYards / 3;
    int nShare = Get_Rushing_TD_Share(nTeam, nSlot, nSeason);
    // (1000 - share) weights the yardage term, so a larger touchdown share lowers this card; the
    // scoring card uses the share itself.
    int V = Signed_Root((1000 - nShare) *
                        (W + nYards - 4 * Stat(nTeam, nSlot, nSeason, OFF_RUSHES)) / 7);
    int g = V + 450;
    // Receivers and fullbacks get a bonus when their rushing term V is 300 or less. The bonus is
    // 300 - V, at most 150, and it is scaled by the share of receiving yards gained after the
    // catch (predicted plus career). V of 200 with 300 of 1000 yards after catch adds 30.
    if (nPosition == POS_FB || nPosition == POS_TE || nPosition == POS_WR) {
        int E = V <= 300 ? Min_Int(300 - V, 150) : 0;
        int nYardsAfterCatch = Stat(nTeam, nSlot, SEASON_PREDICTED, OFF_YARDS_AFTER_CATCH) +
                               Stat(nTeam, nSlot, SEASON_CAREER, OFF_YARDS_AFTER_CATCH);
        int nYardsReceived = Stat(nTeam, nSlot, SEASON_PREDICTED, OFF_RECEIVING_YARDS) +
                             Stat(nTeam, nSlot, SEASON_CAREER, OFF_RECEIVING_YARDS);
        E = Min_Int(E, Mul_Div(E, nYardsAfterCatch, nYardsReceived));
        // A body score above 70 costs two points per point of excess, and one below 70 adds the
        // same.
        g = Max_Int(E, 0) + g - (Get_Body_Speed_Score(nTeam, nSlot) - 70) * 2;
    }
    return g;
}

static int Rushing_Score_Card_Grade(int nTeam, int nSlot, int nSeason) {
    int nPosition = Position_Of(nTeam, nSlot);
    int V = Get_Rushing_Production(nTeam, nSlot, nSeason);
    // Quarterback touchdowns add 30 again on top of the 30 already in the production, and
    // fullbacks get a flat 150.
    if (nPosition == POS_QB)
        V += 30 * Stat(nTeam, nSlot, nSeason, OFF_RUSHING_TOUCHDOWNS);
    else if (nPosition == POS_FB)
        V += 150;
    int nRoot = Signed_Root(Get_Rushing_TD_Share(nTeam, nSlot, nSeason) * V / 7);
    return nRoot + (nPosition == POS_QB ? 500 : 450);
}

static int Receiving_Card_Grade(int nTeam, int nSlot, int nSeason, int bScoring) {
    int nShare = Get_Receiving_TD_Share(nTeam, nSlot, nSeason);
    int nProduction = Get_Receiving_Production(nTeam, nSlot, nSeason);
    int bFullback = Position_Of(nTeam, nSlot) == POS_FB;
    // The scoring card weights production by the touchdown share and the yardage card by its
    // complement. Fullbacks get a higher base in each case.
    if (bScoring)
        return Signed_Root(nProduction * nShare / 6) + (bFullback ? 478 : 450);
    return Signed_Root((1000 - nShare) * nProduction / 6) + (bFullback ? 471 : 450);
}

// The passing touchdown rate term of the quarterback cards.
static int Passing_Touchdown_Term(int nTeam, int nSlot, int nSeason) {
    // Touchdowns per passing yard, with 161 * 500 as the scale.
    return Mul_Div(500, 161 * Stat(nTeam, nSlot, nSeason, OFF_PASSING_TOUCHDOWNS),
                   Stat(nTeam, nSlot, nSeason, OFF_PASSING_YARDS));
}

static int Passing_Card_Grade(int nTeam, int nSlot, int nSeason) {
    int nGrade = Get_Player_Grade(nTeam, nSlot, 2);
    int A = Mul_Div((nGrade / 2 + 500) * (Usage_Root(nTeam, nSlot) + 16), 1, 48);
    int C = Passing_Touchdown_Term(nTeam, nSlot, nSeason);
    // The touchdown term is subtracted before the two roots, so a higher touchdown rate lowers the
    // passing card. Each interception-rate point then costs 2.
    int K = Signed_Root(Signed_Root(1500000 - 1000 * C) * 1000);
    return Mul_Div(A * K, 1, 1000) + 54 - 2 * Stat(nTeam, nSlot, nSeason, STAT_INTERCEPTION_RATE);
}

static int Passing_Score_Card_Grade(int nTeam, int nSlot, int nSeason) {
    int nGrade = Get_Player_Grade(nTeam, nSlot, 2);
    // Like the passing card, but with no +16 offset on the usage root and a divisor of 32. The
    // touchdown term is added, not subtracted.
    int A = Mul_Div((nGrade / 2 + 500) * Usage_Root(nTeam, nSlot), 1, 32);
    int K = Signed_Root(Signed_Root(1000 * Passing_Touchdown_Term(nTeam, nSlot, nSeason) + 500000) *
                        1000);
    return Mul_Div(A * K, 1, 1000);
}

// The previous season's figure weighted by usage, for the defensive cards.
static int Defensive_Usage_Value(int nTeam, int nSlot, int nStat) {
    // The stat is scaled by (usage root + 16) / 48, so a player with no usage still keeps a third
    // of the raw value.
    return Mul_Div(Stat(nTeam, nSlot, SEASON_PREVIOUS, nStat) * (Usage_Root(nTeam, nSlot) + 16), 1,
                   48);
}

static int Pass_Rush_Card_Grade(int nTeam, int nSlot, int nPosition) {
    int V = Defensive_Usage_Value(nTeam, nSlot, DEF_SOLO_TACKLES);
    // Linemen and linebackers keep half the value above a base, cornerbacks gain 100 and everyone
    // else 200. Results above 850 are lowered halfway to it, and 10 is taken off at the end.
    if (nPosition == POS_DE || nPosition == POS_LB)
        V = V / 2 + 450;
    else if (nPosition == POS_DT)
        V = V / 2 + 520;
    else if (nPosition == POS_CB)
        V += 100;
    else
        V += 200;
    return (V <= 850 ? V : (V + 850) / 2) - 10;
}

static int Run_Defence_Card_Grade(int nTeam, int nSlot, int nPosition) {
    int V = Defensive_Usage_Value(nTeam, nSlot, STAT_GAMES);
    int nExpanded = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION);
    // Linemen are tested first, so a defensive end tagged as outside linebacker still takes the
    // end formula.
    if (nPosition == POS_DE)
        V = V / 3 + 565;
    else if (nPosition == POS_DT)
        V = V / 3 + 530;
    else if (nExpanded == EXPANDED_OUTSIDE_LINEBACKER)
        V = V / 2 + 420;
    else if (nPosition == POS_LB)
        V = V / 2 + 400;
    else
        V += 70;
    // Previous-season sacks add 3 each. The total is then lowered halfway toward 780 if it is
    // above 780.
    V += 3 * Stat(nTeam, nSlot, SEASON_PREVIOUS, DEF_SACKS) + 18;
    return V > 780 ? (V + 780) / 2 : V;
}

static int Coverage_Card_Grade(int nTeam, int nSlot, int nPosition) {
    int V = Defensive_Usage_Value(nTeam, nSlot, STAT_STARTS);
    // Cornerbacks and safeties are spread around 500 and shifted to 805 and 700. Ends and tackles
    // keep V. Inside linebackers get 360 + 2V/3, and the remaining players get V + 50.
    if (nPosition == POS_CB)
        V = 805 + Mul_Div(V - 500, 600, 1000);
    else if (nPosition == POS_S)
        V = 700 + Mul_Div(V - 500, 520, 1000);
    else if (nPosition != POS_DE && nPosition != POS_DT)
        V = Get_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION) == EXPANDED_INSIDE_LINEBACKER
                ? 360 + 2 * V / 3
                : V + 50;
    // The final average pulls the value a third of the way toward 680. V of 800 with no
    // interceptions gives 760, and each interception adds 8.
    return (2 * (V + 12 * Stat(nTeam, nSlot, SEASON_PREVIOUS, DEF_INTERCEPTIONS)) + 680) / 3;
}

static int Defensive_Play_Card_Grade(int nTeam, int nSlot, int nSeason, int nPosition) {
    auto S = [=](int nStat) { return Stat(nTeam, nSlot, nSeason, nStat); };
    // Solo tackles, passes defensed and interceptions count double and forced fumbles triple. For
    // example, 50 solo, 20 assists, 4 sacks, 1 forced fumble, 5 deflections and 2 interceptions
    // sum to 139; times 5 that is 695, and half of it plus 370 gives 717.
    int W = 5 * (2 * S(DEF_SOLO_TACKLES) + S(DEF_TACKLE_ASSISTS) + S(DEF_SACKS) / 2 +
                 3 * S(DEF_FORCED_FUMBLES) + 2 * S(DEF_PASSES_DEFENSED) + 2 * S(DEF_INTERCEPTIONS));
    int g = W / 2 + (nPosition == POS_DE || nPosition == POS_DT ? 470 : 370);
    return g > 850 ? (g + 850) / 2 : g;
}

int Get_Card_Grade(int nTeam, int nSlot, int nSeason, int nStat) {
    int nPosition = Position_Of(nTeam, nSlot);
    int nGroup = Get_Position_Group(nPosition);
    int bQuarterback = nPosition == POS_QB;
    // Receiver cards depend on RB..WR being a continuous range in the position constants.
    int bReceiver = nPosition >= POS_RB && nPosition <= POS_WR;
    int bDefence = nGroup == GROUP_DEFENCE;
    switch (nStat) {
    case STAT_CARD_RUN_BLOCKING: return Blocking_Card_Grade(nTeam, nSlot, 0);
    case STAT_CARD_PASS_BLOCKING: return Blocking_Card_Grade(nTeam, nSlot, 1);
    case STAT_CARD_RUSHING:
        return nGroup == GROUP_SKILL ? Rushing_Card_Grade(nTeam, nSlot, nSeason) : 0;
    case STAT_CARD_RUSHING_SCORING:
        return nGroup == GROUP_SKILL ? Rushing_Score_Card_Grade(nTeam, nSlot, nSeason) : 0;
    case STAT_CARD_RECEIVING: return bReceiver ? Receiving_Card_Grade(nTeam, nSlot, nSeason, 0) : 0;
    case STAT_CARD_PASSING: return bQuarterback ? Passing_Card_Grade(nTeam, nSlot, nSeason) : 0;
    case STAT_CARD_SCORING:
        if (bQuarterback)
            return Passing_Score_Card_Grade(nTeam, nSlot, nSeason);
        return bReceiver ? Receiving_Card_Grade(nTeam, nSlot, nSeason, 1) : 0;
    case STAT_CARD_PASS_RUSH:
        // The three usage-weighted defensive cards need a previous-season value of at least 100 in
        // their own stat; below that the card is 0.
        return bDefence && Stat(nTeam, nSlot, SEASON_PREVIOUS, DEF_SOLO_TACKLES) >= 100
                   ? Pass_Rush_Card_Grade(nTeam, nSlot, nPosition)
                   : 0;
    case STAT_CARD_RUN_DEFENCE:
        return bDefence && Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_GAMES) >= 100
                   ? Run_Defence_Card_Grade(nTeam, nSlot, nPosition)
                   : 0;
    case STAT_CARD_COVERAGE:
        return bDefence && Stat(nTeam, nSlot, SEASON_PREVIOUS, STAT_STARTS) >= 100
                   ? Coverage_Card_Grade(nTeam, nSlot, nPosition)
                   : 0;
    case STAT_CARD_DEFENSIVE_PLAYS:
        return bDefence ? Defensive_Play_Card_Grade(nTeam, nSlot, nSeason, nPosition) : 0;
    default: return 0;
    }
}
