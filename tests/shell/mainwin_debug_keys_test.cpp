// The debug keys Ctrl+F1..Ctrl+F12 on the live game, one step each way and held in range.
#include "game/debug_key_actions.h"
#include "shell/mainwin_fixture.h"

namespace {

using MainwinDebugKeysTest = MainwinTest;

// The game values the debug keys change, read and written through Read_Field and Write_Field.
enum MAINWIN_FIELD {
    FIELD_VISITOR,
    FIELD_HOME,
    FIELD_YARD_LINE,
    FIELD_CLOCK,
    FIELD_TO_GO,
    FIELD_DOWN
};

// One key press: the command sent, the side given the ball, the field it targets, and the field's
// value before and after.
struct MAINWIN_KEY_CASE {
    int idCommand;
    int nOffensiveSide;  // who has the ball
    MAINWIN_FIELD nField;
    int nBefore;
    int nAfter;
};

int Read_Field(const GAME& game, MAINWIN_FIELD nField) {
    switch (nField) {
    case FIELD_VISITOR: return game.anScores[VISITOR_SIDE];
    case FIELD_HOME: return game.anScores[HOME_SIDE];
    case FIELD_YARD_LINE: return game.nYardLine;
    case FIELD_CLOCK: return game.nClock;
    case FIELD_TO_GO: return game.nYardsToGo;
    // The down sits in the low byte of nFlags; the bits above it hold other flags.
    case FIELD_DOWN: return game.nFlags & 0xFF;
    }
    return -1;
}

// Writes the narrower fields through casts to their stored widths, so each case's before value
// must fit those widths.
void Write_Field(GAME* pGame, MAINWIN_FIELD nField, int nValue) {
    switch (nField) {
    case FIELD_VISITOR: pGame->anScores[VISITOR_SIDE] = nValue; break;
    case FIELD_HOME: pGame->anScores[HOME_SIDE] = nValue; break;
    case FIELD_YARD_LINE: pGame->nYardLine = (int8_t)nValue; break;
    case FIELD_CLOCK: pGame->nClock = (int16_t)nValue; break;
    case FIELD_TO_GO: pGame->nYardsToGo = (int8_t)nValue; break;
    // Clears only the low byte, so the 0x4000 bit set by the test survives the write.
    case FIELD_DOWN: pGame->nFlags = (pGame->nFlags & ~0xFF) | nValue; break;
    }
}

// Each case resets the game, writes its before value, sends one command and checks the after
// value. For example, 40144 moves the yard line from 50 to 40 when side 1 has the ball and to 60
// for side 0.
TEST_F(MainwinDebugKeysTest, EachKeyStepsItsFieldWithinRange) {
    const MAINWIN_KEY_CASE aCases[] = {
        {40140, 0, FIELD_VISITOR, 7, 6},     {40140, 0, FIELD_VISITOR, 0, 0},
        {40141, 0, FIELD_VISITOR, 98, 99},   {40141, 0, FIELD_VISITOR, 99, 99},
        {40142, 0, FIELD_HOME, 3, 2},        {40143, 0, FIELD_HOME, 99, 99},
        {40144, 1, FIELD_YARD_LINE, 50, 40}, {40144, 0, FIELD_YARD_LINE, 50, 60},
        {40145, 0, FIELD_YARD_LINE, 5, 1},   {40145, 1, FIELD_YARD_LINE, 95, 99},
        {40146, 0, FIELD_CLOCK, 3595, 3600}, {40147, 0, FIELD_CLOCK, 4, 0},
        {40147, 0, FIELD_CLOCK, 900, 890},   {40148, 0, FIELD_TO_GO, 1, 1},
        {40148, 0, FIELD_TO_GO, 10, 9},
        {40149, 0, FIELD_TO_GO, 50, 50},     {40149, 0, FIELD_TO_GO, 9, 10},
        {40150, 0, FIELD_DOWN, 0, 0},        {40151, 0, FIELD_DOWN, 2, 3},
        {40151, 0, FIELD_DOWN, 3, 3},
    };
    HWND hWnd = Create_Window();
    GAME* pGame = Watch_Game();
    for (const MAINWIN_KEY_CASE& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.idCommand << " from " << c.nBefore);
        // Reset on every pass so one case's result never becomes the next case's start.
        pGame->nYardLine = 50;
        pGame->nYardsToGo = 10;
        pGame->nPossession = pGame->anTeams[c.nOffensiveSide];
        pGame->nFlags = 0x4000;
        Write_Field(pGame, c.nField, c.nBefore);
        Send_Command(hWnd, c.idCommand);
        EXPECT_EQ(Read_Field(*pGame, c.nField), c.nAfter);
        EXPECT_EQ(pGame->nFlags & 0x4000, 0x4000);  // the flags above the down stay
    }
}

// Keys apply only once a game is watched, and 40139, just below the first command of the cases, is
// refused even then.
TEST_F(MainwinDebugKeysTest, KeysDoNothingWithoutALiveGame) {
    Create_Window();
    EXPECT_FALSE(Apply_Debug_Key(40141));
    Watch_Game();
    EXPECT_FALSE(Apply_Debug_Key(40139));
    EXPECT_TRUE(Apply_Debug_Key(40141));
}

}  // namespace
