// The checks of a playbook image, wherever it comes from (a file, a saved game, the editor): every
// text ends inside its field, every code the engine, the editor and the card export read lies in
// its range, every play the computer may call is one the engine can run, and the computer's calls
// find a play of every kind they ask for. The first fault found is put in words; an image without
// one may replace a team's playbook.
#include <string.h>

#include "engine/engine_internal.h"

#define PLAY_NAME_TEXT_SIZE 54  // the card bytes fill the rest of the name field
#define PLAYBOOK_NAME_TEXT_SIZE 38
#define LAST_OFFENSIVE_FORMATION 21
#define LAST_DEFENSIVE_FORMATION 38
#define LAST_EDITOR_PLAY_TYPE 10
#define NO_PRIMARY_PLAYER (-1)
#define QUARTERBACK_PLAYER 1
#define FIRST_RECEIVER_PLAYER 2
#define LAST_PRIMARY_PLAYER (PLAY_RECEIVERS + 1)
#define NO_HOLE (-1)
#define LAST_HOLE 9
#define LAST_DEFENSIVE_ROLE 18
#define CARD_OFFENCE_FIRST 55
#define CARD_OFFENCE_SECOND 56
#define CARD_DEFENCE_FIRST 57
#define CARD_DEFENCE_SECOND 58
#define CARD_BONUS_RATING 59
#define CARD_BONUS_POSITION 60
#define CARD_PLAY_TYPE 62
#define LAST_CARD_OFFENCE_RATING 6
#define LAST_CARD_DEFENCE_RATING 3
#define ANY_POSITION_CARD 15
#define LAST_CARD_PLAY_TYPE 3

typedef struct PLAYBOOK_FAULT {
    char* szWhy;
    int nSize;
    int bFound;
} PLAYBOOK_FAULT;

static int Is_Text_Ended(const char* szText, size_t nSize) {
    return memchr(szText, 0, nSize) != NULL;
}

static void Check_Text(PLAYBOOK_FAULT* pFault, const char* szText, size_t nSize,
                       const char* szField) {
    if (pFault->bFound || Is_Text_Ended(szText, nSize))
        return;
    Format_String(pFault->szWhy, pFault->nSize, "the %s runs past its %d characters", szField,
                  (int)nSize - 1);
    pFault->bFound = 1;
}

// A play's field outside nMin..nMax; the play is named by its number and, when it has one, its
// name (checked to end before this runs).
static void Check_Play_Field(PLAYBOOK_FAULT* pFault, int nPlay, const char* szName,
                             const char* szField, long long nValue, int nMin, int nMax) {
    if (pFault->bFound || (nValue >= nMin && nValue <= nMax))
        return;
    Format_String(pFault->szWhy, pFault->nSize, "play %d (\"%s\") has %s %lld, outside %d..%d",
                  nPlay + 1, szName, szField, nValue, nMin, nMax);
    pFault->bFound = 1;
}

// The play-card bytes that share the tail of the name field.
static void Check_Card_Bytes(PLAYBOOK_FAULT* pFault, int nPlay, const char* szName) {
    const uint8_t* pCard = reinterpret_cast<const uint8_t*>(szName);
    static const struct {
        int nOffset;
        const char* szField;
        int nMax;
    } kCardFields[] = {
        {CARD_OFFENCE_FIRST, "card Offense #1", LAST_CARD_OFFENCE_RATING},
        {CARD_OFFENCE_SECOND, "card Offense #2", LAST_CARD_OFFENCE_RATING},
        {CARD_DEFENCE_FIRST, "card Defense #1", LAST_CARD_DEFENCE_RATING},
        {CARD_DEFENCE_SECOND, "card Defense #2", LAST_CARD_DEFENCE_RATING},
        {CARD_BONUS_RATING, "card bonus rating", LAST_CARD_OFFENCE_RATING},
        {CARD_BONUS_POSITION, "card bonus position", ANY_POSITION_CARD},
        {CARD_PLAY_TYPE, "card play type", LAST_CARD_PLAY_TYPE},
    };
    for (const auto& field : kCardFields)
        Check_Play_Field(pFault, nPlay, szName, field.szField, pCard[field.nOffset], 0, field.nMax);
}

// A named play is one the computer may call: a run's ball carrier stands on the field, a pass's
// primary player is a receiver (the engine reads his route), and the passer reads every route of
// a pass.
static void Check_Called_Offensive_Play(PLAYBOOK_FAULT* pFault, int nPlay,
                                        const OFFENSIVE_PLAY* pPlay) {
    const char* szName = pPlay->szName;
    if (szName[0] == '\0')
        return;
    if (Is_Run_Type(pPlay->nType))
        Check_Play_Field(pFault, nPlay, szName, "ball carrier", pPlay->nPrimaryPlayer,
                         QUARTERBACK_PLAYER, LAST_PRIMARY_PLAYER);
    if (!Is_Pass_Type(pPlay->nType))
        return;
    Check_Play_Field(pFault, nPlay, szName, "primary receiver", pPlay->nPrimaryPlayer,
                     FIRST_RECEIVER_PLAYER, LAST_PRIMARY_PLAYER);
    for (int nReceiver = 0; nReceiver < PLAY_RECEIVERS && !pFault->bFound; nReceiver++) {
        int nRoute = pPlay->anRoutes[nReceiver];
        if (Is_Pass_Play_Route(nRoute))
            continue;
        char szRoute[PASS_ROUTE_NAME_SIZE];
        Get_Pass_Route_Name(nRoute, szRoute, sizeof szRoute);
        Format_String(pFault->szWhy, pFault->nSize,
                      "play %d (\"%s\") is a pass, but receiver %d runs route %d (\"%s\"), which "
                      "no pass holds",
                      nPlay + 1, szName, nReceiver + 1, nRoute, szRoute);
        pFault->bFound = 1;
    }
}

static void Check_Offensive_Play(PLAYBOOK_FAULT* pFault, int nPlay, const OFFENSIVE_PLAY* pPlay) {
    Check_Text(pFault, pPlay->szName, PLAY_NAME_TEXT_SIZE, "name of a play");
    if (pFault->bFound)
        return;
    const char* szName = pPlay->szName;
    Check_Card_Bytes(pFault, nPlay, szName);
    Check_Play_Field(pFault, nPlay, szName, "formation", (int8_t)(pPlay->nFormation & 0xFF), 0,
                     LAST_OFFENSIVE_FORMATION);
    Check_Play_Field(pFault, nPlay, szName, "play-action hole", (pPlay->nFormation >> 8) & 0xFF, 0,
                     LAST_HOLE);
    Check_Play_Field(pFault, nPlay, szName, "play type", pPlay->nType, 0, LAST_EDITOR_PLAY_TYPE);
    Check_Play_Field(pFault, nPlay, szName, "ball carrier or primary receiver",
                     pPlay->nPrimaryPlayer, NO_PRIMARY_PLAYER, LAST_PRIMARY_PLAYER);
    Check_Play_Field(pFault, nPlay, szName, "rushing hole", pPlay->nHole, NO_HOLE, LAST_HOLE);
    for (int32_t nRoute : pPlay->anRoutes)
        Check_Play_Field(pFault, nPlay, szName, "route", nRoute, 0, PASS_ROUTE_COUNT - 1);
    Check_Text(pFault, pPlay->szDescription, PLAY_DESCRIPTION_SIZE, "comment of a play");
    if (!pFault->bFound)
        Check_Called_Offensive_Play(pFault, nPlay, pPlay);
}

// The defence's call weighs every one of its plays and, when none weighs anything, draws any of
// them: a defensive playbook has no empty place.
static void Check_Defensive_Play(PLAYBOOK_FAULT* pFault, int nPlay, const DEFENSIVE_PLAY* pPlay) {
    Check_Text(pFault, pPlay->szName, PLAY_NAME_TEXT_SIZE, "name of a play");
    if (pFault->bFound)
        return;
    const char* szName = pPlay->szName;
    if (szName[0] == '\0') {
        Format_String(pFault->szWhy, pFault->nSize,
                      "play %d is empty, and a defensive playbook needs all %d of its plays",
                      nPlay + 1, DEFENSIVE_PLAY_COUNT);
        pFault->bFound = 1;
        return;
    }
    Check_Card_Bytes(pFault, nPlay, szName);
    Check_Play_Field(pFault, nPlay, szName, "formation", pPlay->nFormation,
                     FIRST_DEFENSIVE_FORMATION, LAST_DEFENSIVE_FORMATION);
    for (int32_t nRole : pPlay->anRoles)
        Check_Play_Field(pFault, nPlay, szName, "defender responsibility", nRole, 0,
                         LAST_DEFENSIVE_ROLE);
    Check_Text(pFault, pPlay->szDescription, PLAY_DESCRIPTION_SIZE, "comment of a play");
}

// The computer's offensive calls ask for a run, a draw or a pass and take the first play of the
// kind when none weighs anything; with no play of the kind they would take an empty place.
static void Check_Called_Kinds(PLAYBOOK_FAULT* pFault, const OFFENSIVE_PLAYBOOK* pBook) {
    static const struct {
        int nClass;
        const char* szKind;
    } kCalledKinds[] = {{CALL_RUN, "run"}, {CALL_DRAW, "draw"}, {CALL_PASS, "pass"}};
    for (const auto& kind : kCalledKinds) {
        int bFound = 0;
        for (int nPlay = 0; nPlay < TEAM_OFFENSIVE_PLAY_COUNT && !bFound; nPlay++) {
            const OFFENSIVE_PLAY* pPlay = &pBook->aPlays[nPlay];
            bFound =
                pPlay->szName[0] != '\0' && Get_Offensive_Play_Class(pPlay->nType) == kind.nClass;
        }
        if (bFound || pFault->bFound)
            continue;
        Format_String(pFault->szWhy, pFault->nSize,
                      "it has no %s play, and the computer's play calls need one", kind.szKind);
        pFault->bFound = 1;
    }
}

// A defensive playbook whose every place holds a play has every kind its call needs: its mend
// checks nothing more.
static void Check_Defensive_Kinds(PLAYBOOK_FAULT*, const DEFENSIVE_PLAYBOOK*) {}

// The texts and plays both sides share; the fixed plays past the team's own are never read.
template <typename PLAYBOOK, typename CHECK_PLAY>
static void Check_Playbook(PLAYBOOK_FAULT* pFault, const PLAYBOOK* pBook, int nPlays,
                           CHECK_PLAY pfnCheckPlay) {
    for (const auto& szFolder : pBook->aszCategories)
        Check_Text(pFault, szFolder, sizeof szFolder, "name of a folder");
    Check_Text(pFault, pBook->szDescription, PLAYBOOK_DESCRIPTION_SIZE, "playbook notes");
    Check_Text(pFault, pBook->szName, PLAYBOOK_NAME_TEXT_SIZE, "playbook name");
    for (int nPlay = 0; nPlay < nPlays; nPlay++)
        pfnCheckPlay(pFault, nPlay, &pBook->aPlays[nPlay]);
}

int Find_Playbook_Image_Fault(const uint8_t* pImage, int bDefence, char* szWhy, int nSize) {
    PLAYBOOK_FAULT fault = {szWhy, nSize, 0};
    if (bDefence) {
        static DEFENSIVE_PLAYBOOK book;
        memcpy(&book, pImage, sizeof book);
        Check_Playbook(&fault, &book, DEFENSIVE_PLAY_COUNT, Check_Defensive_Play);
    } else {
        static OFFENSIVE_PLAYBOOK book;
        memcpy(&book, pImage, sizeof book);
        Check_Playbook(&fault, &book, TEAM_OFFENSIVE_PLAY_COUNT, Check_Offensive_Play);
        Check_Called_Kinds(&fault, &book);
    }
    return fault.bFound;
}

// ---- mending a team's image ---------------------------------------------------------------------

// Only the first fault is put in words; those after it are mended all the same.
static void Mend_Text(PLAYBOOK_FAULT* pFault, char* szText, size_t nSize, const char* szField) {
    if (Is_Text_Ended(szText, nSize))
        return;
    Check_Text(pFault, szText, nSize, szField);
    szText[nSize - 1] = '\0';
}

// A check of one more part: its words go where the first fault's go while none was found, else
// to the scratch.
static PLAYBOOK_FAULT Open_Part_Check(const PLAYBOOK_FAULT* pFault, char* szScratch, int nSize) {
    if (pFault->bFound)
        return {szScratch, nSize, 0};
    return {pFault->szWhy, pFault->nSize, 0};
}

// A play with any fault becomes the built-in play of its number, whole.
template <typename PLAY, typename CHECK_PLAY>
static void Mend_Play(PLAYBOOK_FAULT* pFault, int nPlay, PLAY* pPlay, const PLAY* pDefault,
                      CHECK_PLAY pfnCheckPlay) {
    char szLaterFault[PLAY_DESCRIPTION_SIZE];
    PLAYBOOK_FAULT play = Open_Part_Check(pFault, szLaterFault, sizeof szLaterFault);
    pfnCheckPlay(&play, nPlay, pPlay);
    if (!play.bFound)
        return;
    *pPlay = *pDefault;
    pFault->bFound = 1;
}

template <typename PLAYBOOK, typename PLAY, typename CHECK_PLAY>
static void Mend_Playbook(PLAYBOOK_FAULT* pFault, PLAYBOOK* pBook, int nPlays,
                          const PLAY* pDefaults, CHECK_PLAY pfnCheckPlay) {
    for (auto& szFolder : pBook->aszCategories)
        Mend_Text(pFault, szFolder, sizeof szFolder, "name of a folder");
    Mend_Text(pFault, pBook->szDescription, PLAYBOOK_DESCRIPTION_SIZE, "playbook notes");
    Mend_Text(pFault, pBook->szName, PLAYBOOK_NAME_TEXT_SIZE, "playbook name");
    for (int nPlay = 0; nPlay < nPlays; nPlay++)
        Mend_Play(pFault, nPlay, &pBook->aPlays[nPlay], &pDefaults[nPlay], pfnCheckPlay);
}

// A playbook whose plays still lack a kind the calls need takes all the built-in plays.
template <typename PLAYBOOK, typename PLAY, typename CHECK_KINDS>
static void Mend_Kinds(PLAYBOOK_FAULT* pFault, PLAYBOOK* pBook, int nPlays, const PLAY* pDefaults,
                       CHECK_KINDS pfnCheckKinds) {
    char szLaterFault[PLAY_DESCRIPTION_SIZE];
    PLAYBOOK_FAULT kinds = Open_Part_Check(pFault, szLaterFault, sizeof szLaterFault);
    pfnCheckKinds(&kinds, pBook);
    if (!kinds.bFound)
        return;
    memcpy(pBook->aPlays, pDefaults, sizeof(PLAY) * (size_t)nPlays);
    pFault->bFound = 1;
}

// The image is mended in a copy, which goes back only when something was mended.
template <typename PLAYBOOK, typename PLAY, typename CHECK_PLAY, typename CHECK_KINDS>
static void Mend_Image(PLAYBOOK_FAULT* pFault, uint8_t* pImage, PLAYBOOK* pBook, int nPlays,
                       const PLAY* pDefaults, CHECK_PLAY pfnCheckPlay, CHECK_KINDS pfnCheckKinds) {
    memcpy(pBook, pImage, sizeof *pBook);
    Mend_Playbook(pFault, pBook, nPlays, pDefaults, pfnCheckPlay);
    Mend_Kinds(pFault, pBook, nPlays, pDefaults, pfnCheckKinds);
    if (pFault->bFound)
        memcpy(pImage, pBook, sizeof *pBook);
}

int Mend_Playbook_Image(uint8_t* pImage, int bDefence, char* szWhy, int nSize) {
    PLAYBOOK_FAULT fault = {szWhy, nSize, 0};
    static DEFENSIVE_PLAYBOOK defence;
    static OFFENSIVE_PLAYBOOK offence;
    if (bDefence)
        Mend_Image(&fault, pImage, &defence, DEFENSIVE_PLAY_COUNT, gDefaultDefensivePlays,
                   Check_Defensive_Play, Check_Defensive_Kinds);
    else
        Mend_Image(&fault, pImage, &offence, TEAM_OFFENSIVE_PLAY_COUNT, gDefaultOffensivePlays,
                   Check_Offensive_Play, Check_Called_Kinds);
    return fault.bFound;
}
