// The commentary of a play: every variant a kind can choose has a phrase with known tokens, the
// variants keep their meanings, a watched game's lines are rendered whole, and the summary
// sentences take their documented forms.
#include <stdlib.h>

#include <set>
#include <string>

#include "engine/engine_internal.h"
#include "game_test_fixture.h"
#include "database/games_writes.h"
#include "database/players_writes.h"
#include "database/teams_writes.h"

namespace {

class NarrationTest : public GameTest {
protected:
    // The variants one kind takes over many draws, in a few situations of the play.
    std::set<int> Variants_Of(int nKind, int nNumber, int nSecond, int nFlag, int nPlayer0,
                              int nPlayer1) {
        std::set<int> variants;
        for (int n = 0; n < 400; n++)
            variants.insert(Choose_Narration_Variant(pGame, nKind, nNumber, nSecond, nFlag,
                                                     nPlayer0, nPlayer1));
        return variants;
    }
};

TEST_F(NarrationTest, EveryPhraseExistsAndUsesKnownTokens) {
    for (int nKind = 0; nKind < NARRATION_KIND_COUNT; nKind++) {
        for (int nVariant = 0; nVariant < NARRATION_VARIANTS; nVariant++) {
            const char* szPhrase = NARRATION_PHRASES[nKind][nVariant];
            ASSERT_NE(szPhrase, nullptr) << nKind << "/" << nVariant;
            EXPECT_GT(strlen(szPhrase), 2u) << nKind << "/" << nVariant;
            for (const char* p = strchr(szPhrase, '$'); p; p = strchr(p + 1, '$'))
                EXPECT_TRUE(Is_Narration_Token(p)) << szPhrase;
        }
    }
}

TEST_F(NarrationTest, EveryCodePathChoosesAVariantInRange) {
    const int kDowns[] = {FIRST_DOWN, THIRD_DOWN, KICKOFF, CONVERSION_ATTEMPT};
    for (int nDown : kDowns) {
        Set_Down(nDown);
        pGame->nYardLine = nDown == FIRST_DOWN ? 4 : 60;
        pGame->nYardsToGo = nDown == THIRD_DOWN ? 8 : 1;
        for (int nKind = 0; nKind < NARRATION_KIND_COUNT; nKind++)
            for (int nNumber : {0, 15, 40, 60})
                for (int nSide : {0, 1, 2})
                    for (int nVariant : Variants_Of(nKind, nNumber, nSide, nSide & 1, -1, nSide))
                        EXPECT_TRUE(nVariant >= 0 && nVariant < NARRATION_VARIANTS)
                            << nKind << " gives " << nVariant;
    }
}

TEST_F(NarrationTest, VariantsKeepTheirMeaning) {
    struct {
        int nKind, nNumber, nFlag, nLow, nHigh;
    } kCases[] = {
        {NARRATION_KICK_RESULT, 60, 0, 18, 19},  // a miss from far out falls short
        {NARRATION_KICK_RESULT, 30, 1, 0, 5},    // a good kick from close range
        {NARRATION_KICK_RESULT, 52, 0, 8, 19},   // a long miss
        {NARRATION_KICK_FIELDED, 0, KICK_FIELDED_FAIR_CATCH, 15, 19},
        {NARRATION_KICK_FIELDED, 0, KICK_FIELDED_TOUCHBACK, 10, 14},
        {NARRATION_TACKLED, 5, 1, 12, 19},  // out of bounds
        {NARRATION_TACKLED, 5, 0, 0, 11},   // in bounds
        {NARRATION_FLAG, 0, 1, 10, 19},     // before the snap
        {NARRATION_FIELD_GOAL_UNIT, 20, 0, 0, 14},
    };
    for (const auto& c : kCases) {
        for (int nVariant : Variants_Of(c.nKind, c.nNumber, 0, c.nFlag, 5, -1)) {
            EXPECT_GE(nVariant, c.nLow) << c.nKind;
            EXPECT_LE(nVariant, c.nHigh) << c.nKind;
        }
    }
    // From 50 yards on, the field goal unit may come out for a long kick.
    for (int nYards : {49, 50}) {
        std::set<int> variants = Variants_Of(NARRATION_FIELD_GOAL_UNIT, nYards, 0, 0, 5, -1);
        EXPECT_EQ(*variants.rbegin() >= 15, nYards >= 50) << nYards;
    }
}

// A series told by its situation: short yardage, a long third down, or one of two tellings.
TEST_F(NarrationTest, SeriesVariantsFollowTheSituation) {
    struct {
        int nDown, nToGo;
        std::set<int> variants;
    } kCases[] = {
        {SECOND_DOWN, 7, {1, 2, 3, 4, 15, 16, 17, 18, 19}},
        {SECOND_DOWN, 1, {1, 2, 3, 4, 13, 14}},
        {THIRD_DOWN, 8, {1, 2, 3, 4, 9}},
    };
    for (const auto& c : kCases) {
        Set_Down(c.nDown);
        pGame->nYardLine = 60;
        pGame->nYardsToGo = (int8_t)c.nToGo;
        EXPECT_EQ(Variants_Of(NARRATION_SERIES_START, 0, 0, 0, -1, -1), c.variants)
            << c.nDown << " and " << c.nToGo;
    }
}

// Kicks choose their variants by the play at the snap and its result: a block on a return, who
// has the ball after a kickoff, and how far a punt carried. Every variant of a range is reached.
TEST_F(NarrationTest, KickVariantsKeepTheirMeaning) {
    struct {
        int nDown, nResult, nKind, nNumber, nPlayer1, nLow, nHigh;
    } kCases[] = {
        {FOURTH_DOWN, RESULT_PUNT_RETURNED, NARRATION_BLOCK, 0, 7, 0, 9},  // a blocker named
        {KICKOFF, RESULT_KICKOFF_RETURN_TOUCHDOWN, NARRATION_BLOCK, 0, -1, 0, 6},
        {KICKOFF, RESULT_ONSIDE_RECEIVING_TEAM, NARRATION_POSSESSION, 0, -1, 16, 19},
        {KICKOFF, RESULT_ONSIDE_KICKING_TEAM, NARRATION_POSSESSION, 0, -1, 10, 15},
        {KICKOFF, RESULT_KICKOFF_RETURNED, NARRATION_POSSESSION, 0, -1, 10, 15},
        {FOURTH_DOWN, RESULT_PUNT_RETURNED, NARRATION_KICK_AWAY, 47, -1, 0, 6},  // a long punt
        {FOURTH_DOWN, RESULT_PUNT_RETURNED, NARRATION_KICK_AWAY, 46, -1, 0, 4},
    };
    for (const auto& c : kCases) {
        Set_Down(c.nDown);
        pGame->currentPlay.nResult = c.nDown | 60 << PLAY_WORD_YARD_LINE_SHIFT;
        Set_Play_Result(&pGame->currentPlay, c.nResult);
        std::set<int> variants = Variants_Of(c.nKind, c.nNumber, 0, 0, 5, c.nPlayer1);
        EXPECT_EQ(*variants.begin(), c.nLow) << c.nKind << "/" << c.nResult;
        EXPECT_EQ(*variants.rbegin(), c.nHigh) << c.nKind << "/" << c.nResult;
    }
}

// A quarter's end is told by the quarter and the score: a tie at the half has its own line, and
// the last quarter tells a tie, a lead just taken by the play's points, or a lead kept.
TEST_F(NarrationTest, QuarterEndVariantsFollowTheQuarterAndTheScore) {
    struct {
        int nQuarter, nVisitor, nHome, bHomeBall, nResult;
        std::set<int> variants;
    } kCases[] = {
        {1, 0, 7, 1, RESULT_NONE, {0, 1, 2}},
        {2, 10, 10, 1, RESULT_NONE, {9}},
        {2, 10, 3, 1, RESULT_NONE, {3, 4, 5, 6, 7, 8}},
        {3, 3, 0, 0, RESULT_NONE, {10, 11, 12}},
        {4, 10, 10, 1, RESULT_FIELD_GOAL_GOOD, {16, 17}},
        {4, 10, 12, 1, RESULT_FIELD_GOAL_GOOD, {18, 19}},  // from 10-9 down to 2 up
        {4, 10, 13, 1, RESULT_EXTRA_POINT_GOOD, {13, 14, 15}},
    };
    for (const auto& c : kCases) {
        Set_Down(FIRST_DOWN);
        pGame->nClock = (int16_t)((c.nQuarter - 1) * QUARTER_SECONDS + 100);
        pGame->anScores[VISITOR_SIDE] = c.nVisitor;
        pGame->anScores[HOME_SIDE] = c.nHome;
        pGame->currentPlay.nResult = c.bHomeBall ? PLAY_WORD_HOME_BALL : 0;
        Set_Play_Result(&pGame->currentPlay, c.nResult);
        EXPECT_EQ(Variants_Of(NARRATION_END_OF_QUARTER, 0, 0, 0, -1, -1), c.variants)
            << c.nQuarter << ": " << c.nVisitor << "-" << c.nHome;
    }
}

TEST_F(NarrationTest, OnlyAWatchedGameQueuesEvents) {
    memset(pGame->currentPlay.aabNarration, NARRATION_ENTRY_EMPTY,
           sizeof(pGame->currentPlay.aabNarration));
    Narrate_Play_Event(pGame, NARRATION_SNAP, 0, 0, 0, -1, -1);
    EXPECT_EQ(Count_Play_Events(pGame), 0);

    Watch_Game();
    ASSERT_TRUE(Is_Game_Watched(pGame));
    Set_Down(FIRST_DOWN);
    pGame->nYardLine = 65;
    pGame->nYardsToGo = 10;
    for (int n = 0; n < PLAY_NARRATION_ENTRIES + 2; n++)
        Narrate_Play_Event(pGame, NARRATION_SERIES_START, 0, 0, 0, -1, -1);
    EXPECT_EQ(Count_Play_Events(pGame), PLAY_NARRATION_ENTRIES);
    char szLine[256];
    for (int n = 0; n < PLAY_NARRATION_ENTRIES; n++) {
        Get_Narration_Line(n, szLine, sizeof(szLine));
        EXPECT_EQ(strchr(szLine, '$'), nullptr) << szLine;
        EXPECT_GT(strlen(szLine), 3u) << szLine;
    }
}

TEST_F(NarrationTest, WatchedGameTellsWholeLines) {
    Watch_Game();
    ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    int nTold = 0;
    char szLine[256];
    for (int n = 0; n < pGame->nPlayCount; n++) {
        for (int e = 0; e < PLAY_NARRATION_ENTRIES; e++) {
            const uint8_t* pEvent = pGame->aPlayLog[n].aabNarration[e];
            if (pEvent[0] == NARRATION_ENTRY_EMPTY)
                continue;
            Render_Narration_Event(pGame, pEvent, szLine, sizeof(szLine));
            EXPECT_EQ(strchr(szLine, '$'), nullptr) << szLine;
            nTold++;
        }
    }
    EXPECT_GT(nTold, pGame->nPlayCount);
}

// Every returned kick of a watched game, as the screen animates it: a line that names a team's
// yard line names the spot where the ball now is, which the summary sentence also gives.
struct KICK_SPOT_CHECK {
    int nLines;  // lines that named a team's yard line
    int nWrong;  // of those, lines that named another spot
    std::string stFirstWrong;
};
static KICK_SPOT_CHECK gKickSpots;

static void Check_Kick_Return_Spot(int nStep, GAME* pGame) {
    const int nResult = Get_Play_Result(&pGame->currentPlay);
    if (nStep != HOST_WATCH_ANIMATE ||
        (nResult != RESULT_KICKOFF_RETURNED && nResult != RESULT_PUNT_RETURNED))
        return;
    char szWith[64], szWithout[64], szLine[256];
    Get_Team_Short_Name(Get_Offensive_Team(pGame), szWith, sizeof(szWith));
    Get_Team_Short_Name(Get_Defensive_Team(pGame), szWithout, sizeof(szWithout));
    const int nLine = pGame->nYardLine;
    const std::string stSpot = std::string(nLine > 50 ? szWith : szWithout) + " " +
                               std::to_string(50 - abs(50 - nLine)) + "-yard line";
    for (int n = 0; n < PLAY_NARRATION_ENTRIES; n++) {
        if (pGame->currentPlay.aabNarration[n][0] == NARRATION_ENTRY_EMPTY)
            continue;
        Get_Narration_Line(n, szLine, sizeof(szLine));
        const std::string stLine = szLine;
        if (stLine.find("-yard line") == std::string::npos ||
            (stLine.find(szWith) == std::string::npos &&
             stLine.find(szWithout) == std::string::npos))
            continue;
        gKickSpots.nLines++;
        if (stLine.find(stSpot) == std::string::npos) {
            if (gKickSpots.nWrong++ == 0)
                gKickSpots.stFirstWrong = stLine + " (ball on the " + stSpot + ")";
        }
    }
}

TEST_F(NarrationTest, AReturnedKickIsToldWhereTheBallIs) {
    Watch_Game();
    HOST_SERVICES saved = *Host(), host = saved;
    host.pWatchGame = Check_Kick_Return_Spot;
    Set_Host_Services(&host);
    gKickSpots = KICK_SPOT_CHECK();
    for (uint32_t uSeed : {FIXED_RANDOM_SEED, FIXED_RANDOM_SEED + 1, FIXED_RANDOM_SEED + 2}) {
        Seed_Random(uSeed);
        Clear_Game(pGame);
        ASSERT_EQ(Play_Game(GAME_TEST_HOME, GAME_TEST_VISITOR, GAME_TEST_WEEK, pGame), 1);
    }
    Set_Host_Services(&saved);
    EXPECT_GT(gKickSpots.nLines, 5);
    EXPECT_EQ(gKickSpots.nWrong, 0) << gKickSpots.stFirstWrong;
}

// A spot in the play-by-play and the situation: the team whose half it lies in and the yards to
// its goal line; the fifty belongs to no team.
TEST_F(NarrationTest, FieldPositionsNameTheHalfTheyLieIn) {
    Set_Team_String(GAME_TEST_HOME, TEAM_ABBREVIATION, "HOM");
    Set_Team_String(GAME_TEST_VISITOR, TEAM_ABBREVIATION, "VIS");
    Set_Team_String(GAME_TEST_HOME, TEAM_CITY, "Home City");
    Set_Team_String(GAME_TEST_VISITOR, TEAM_CITY, "Visitor City");
    const struct {
        int nYardLine;
        const char *szShort, *szText;
    } kCases[] = {
        {50, "(--  50)", "50-yard-line"},
        {51, "(HOM 49)", "Home City 49-yard-line"},
        {49, "(VIS 49)", "Visitor City 49-yard-line"},
        {95, "(HOM  5)", "Home City 5-yard-line"},
    };
    for (const auto& c : kCases) {
        pGame->nYardLine = (int8_t)c.nYardLine;
        char szShort[32], szText[64];
        Get_Short_Field_Position(pGame, szShort, sizeof(szShort));
        Get_Field_Position_Text(pGame, szText, sizeof(szText));
        EXPECT_STREQ(szShort, c.szShort);
        EXPECT_STREQ(szText, c.szText);
    }
    // The first team and the free agents (by their fixed dash) are named; a team past the free
    // agents by no one.
    Set_Team_String(0, TEAM_ABBREVIATION, "ZRO");
    const struct {
        int nTeam;
        const char* szShort;
    } kTeams[] = {
        {0, "(ZRO 25)"}, {FREE_AGENT_TEAM, "(\x96   25)"}, {HALL_OF_FAME_TEAM, "(    25)"}};
    for (const auto& t : kTeams) {
        pGame->anTeams[HOME_SIDE] = pGame->anTeams[VISITOR_SIDE] = t.nTeam;
        pGame->nPossession = t.nTeam;
        pGame->nYardLine = 75;
        char szShort[32];
        Get_Short_Field_Position(pGame, szShort, sizeof(szShort));
        EXPECT_STREQ(szShort, t.szShort) << t.nTeam;
    }
}

// The down and distance in words, short and for the web page; a down that is no snap is dashes.
TEST_F(NarrationTest, DownTextsByDownAndDistance) {
    const struct {
        int nDown, nToGo, nYardLine;
        const char *szLong, *szShort, *szHtml;
    } kCases[] = {
        {FIRST_DOWN, 10, 60, "1st and 10", "1-10", "1-10"},
        {FOURTH_DOWN, 3, 40, "4th and 3", "4-3", "4-3"},
        {THIRD_DOWN, 4, 4, "3rd and goal", "3-G", "3-G"},
        {KICKOFF, 0, 65, "Kickoff", "KICK", "Kickoff"},
        {FREE_KICK, 0, 80, "----", "KICK", "Free Kick"},
        {CONVERSION_ATTEMPT, 2, 2, "Conversion attempt", "CONV", "Conversion"},
        {CHANGED_HANDS_BY_KICK, 0, 60, "----", "----", "----"},
    };
    for (const auto& c : kCases) {
        Set_Down(c.nDown);
        pGame->nYardsToGo = (int8_t)c.nToGo;
        pGame->nYardLine = (int8_t)c.nYardLine;
        char szLong[32] = "stale", szShort[32] = "stale", szHtml[32] = "stale";
        Get_Down_Text(pGame, szLong, sizeof(szLong));
        Get_Short_Down_Text(pGame, 0, szShort, sizeof(szShort));
        Get_Short_Down_Text(pGame, 1, szHtml, sizeof(szHtml));
        EXPECT_STREQ(szLong, c.szLong) << c.nDown;
        EXPECT_STREQ(szShort, c.szShort) << c.nDown;
        EXPECT_STREQ(szHtml, c.szHtml) << c.nDown;
    }
}

TEST_F(NarrationTest, SummarySentenceForms) {
    int nRunner = Get_Player_Vital_Stat(GAME_TEST_HOME, 5, VITAL_PLAYER_ID);
    char szName[64], szExpected[160], szSentence[160];
    Get_Player_Full_Name(GAME_TEST_HOME, 5, szName, sizeof(szName));
    struct {
        int nResult, nYard1, nYard2;
        const char* szFormat;
    } kCases[] = {
        {RESULT_PLAIN_RUN, 1, 0, "%s rushes up the middle for 1 yard"},
        {RESULT_RUN, 0, 0, "%s rushes left for no gain"},
        {RESULT_OTHER_RUN, -3, 0, "%s rushes right for a 3-yard loss"},
        {RESULT_KICKOFF_RETURNED, 20, 45, "%s returns kickoff to opponent's 45!"},
        {RESULT_KICKOFF_RETURNED, 25, 70, "%s returns kickoff 25 yards to his 30"},
        {RESULT_KICKOFF_RETURNED, 30, 50, "%s returns kickoff 30 yards to his 50"},
        {RESULT_PUNT_RETURN_TOUCHDOWN, 40, 60, "Punt returned by %s for a TD!"},
        {RESULT_PUNT_RETURNED, 44, 9, "44-yard punt returned 9 yards by %s"},
        {RESULT_PUNT_RETURNED, 38, 0, "38-yard punt - Fair catch by %s"},
        {RESULT_TWO_POINT_GOOD, 2, 0, "2-pt conversion successful (%s)"},
        {RESULT_FIELD_GOAL_GOOD, 41, 0, "%s kicks 41-yard FG"},
    };
    pGame->currentPlay.nResult = PLAY_WORD_HOME_BALL;
    for (const auto& c : kCases) {
        Set_Play_Result(&pGame->currentPlay, c.nResult);
        pGame->currentPlay.nPlayer1 = nRunner;
        pGame->currentPlay.nYard1 = (int8_t)c.nYard1;
        pGame->currentPlay.nYard2 = (int8_t)c.nYard2;
        Write_Play_Summary_Sentence(pGame, &pGame->currentPlay, szSentence, sizeof(szSentence));
        Format_String(szExpected, sizeof(szExpected), c.szFormat, szName);
        EXPECT_STREQ(szSentence, szExpected);
    }
}

// The sentences of two players name each in his place, and as his record reads now: a rename
// shows at once, and a short buffer holds the start of the whole sentence.
TEST_F(NarrationTest, SummarySentenceNamesFollowTheRecord) {
    pGame->currentPlay.nResult = PLAY_WORD_HOME_BALL;
    Set_Play_Result(&pGame->currentPlay, RESULT_INCOMPLETE);
    pGame->currentPlay.nPlayer1 = Get_Player_Vital_Stat(GAME_TEST_HOME, 5, VITAL_PLAYER_ID);
    pGame->currentPlay.nPlayer2 = Get_Player_Vital_Stat(GAME_TEST_HOME, 6, VITAL_PLAYER_ID);
    char szSentence[160], szCut[12];
    struct TWO_NAMES {
        int nResult, nYards, bSecondFirst;
        const char* szFormat;
    } kForms[] = {
        {RESULT_COMPLETE, -4, 1, "%s pass to %s for (4-yard loss)"},
        {RESULT_KICKOFF_FUMBLED, 0, 0, "Kickoff return fumbled by %s -- %s recovers"},
    };
    for (const TWO_NAMES& c : kForms) {
        Set_Play_Result(&pGame->currentPlay, c.nResult);
        pGame->currentPlay.nYard1 = (int8_t)c.nYards;
        char szFirst[64], szSecond[64], szExpected[160];
        Get_Player_Full_Name(GAME_TEST_HOME, 5, szFirst, sizeof(szFirst));
        Get_Player_Full_Name(GAME_TEST_HOME, 6, szSecond, sizeof(szSecond));
        Format_String(szExpected, sizeof(szExpected), c.szFormat,
                      c.bSecondFirst ? szSecond : szFirst, c.bSecondFirst ? szFirst : szSecond);
        Write_Play_Summary_Sentence(pGame, &pGame->currentPlay, szSentence, sizeof(szSentence));
        EXPECT_STREQ(szSentence, szExpected) << c.nResult;
    }
    Set_Play_Result(&pGame->currentPlay, RESULT_INCOMPLETE);
    for (const char* szLast : {"Before", "After", "After"}) {
        Set_Player_Last_Name(GAME_TEST_HOME, 5, szLast);
        char szPasser[64], szReceiver[64], szExpected[160];
        Get_Player_Full_Name(GAME_TEST_HOME, 6, szPasser, sizeof(szPasser));
        Get_Player_Full_Name(GAME_TEST_HOME, 5, szReceiver, sizeof(szReceiver));
        Format_String(szExpected, sizeof(szExpected), "%s incomplete to %s", szPasser,
                      szReceiver);
        Write_Play_Summary_Sentence(pGame, &pGame->currentPlay, szSentence, sizeof(szSentence));
        EXPECT_STREQ(szSentence, szExpected) << szLast;
        Write_Play_Summary_Sentence(pGame, &pGame->currentPlay, szCut, sizeof(szCut));
        EXPECT_EQ(std::string(szExpected).substr(0, sizeof(szCut) - 1), szCut) << szLast;
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
}

}  // namespace
