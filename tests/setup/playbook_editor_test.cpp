// The Playbook Editor driven through its controls over the fixture league: texts stored on DONE
// and cut to their fields, Escape keeping them out, choices written at once and checked, the Save
// button's name check, the folders and the result data.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "common/dialog_steps.h"
#include "database/league_block.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "engine/engine.h"
#include "engine/playbooks.h"
#include "fixtures/fixture_league.h"
#include "pages/pages.h"
#include "platform/test_api.h"
#include "resources/resource.h"
#include "setup/playbook_editor_internal.h"
#include "setup/setup.h"
#include "shell/shell.h"

namespace {

#define PE_TEAM_ID 1132
#define PE_FOLDER_ID 1426
#define PE_FOLDER_NAME_ID 1443
#define PE_PLAY_ID 1391
#define PE_PLAY_NAME_ID 1441
#define PE_COMMENT_ID 1442
#define PE_NOTES_ID 1444
#define PE_CARRIER_ID 1402
#define PE_PLAY_TYPE_ID 1404
#define PE_HOLE_ID 1392
#define PE_THIRD_ROUTE_ID 1396
#define PE_FIRST_RESULT_ID 1239
#define PE_SAVE_ID 11
#define PE_CLEAR_ID 1028
#define PE_DONE_ID 1285
#define PE_QUARTERBACK_RATING_ID 1286  // the offence's first spot
#define SAVE_NAME_ID 1082
#define EDITOR_TEAM 3
#define INSIDE_RUSH 2
#define CORNER_BLITZ 3

const int kDefenderListIds[PLAY_DEFENDERS] = {1402, 1392, 1393, 1394, 1395, 1396,
                                              1397, 1398, 1399, 1400, 1401};

std::vector<uint8_t> Image_Of(int bDefence) {
    const uint8_t* pImage = Get_Team_Playbook_Image(EDITOR_TEAM, bDefence);
    return std::vector<uint8_t>(pImage, pImage + Get_Playbook_Image_Size(bDefence));
}

// The field at its offset in the image replaced by the text and its end.
void Put_Field(std::vector<uint8_t>* pImage, size_t nOffset, const std::string& stText) {
    memcpy(pImage->data() + nOffset, stText.c_str(), stText.size() + 1);
}

std::string Row_Text(HWND hDlg, int nId, int nRow) {
    char szRow[128] = "";
    SendDlgItemMessageA(hDlg, nId, CB_GETLBTEXT, nRow, (LPARAM)szRow);
    return szRow;
}

// The rows of a route list that say its receiver may not run them.
std::vector<int> Unavailable_Rows(HWND hDlg, int nId) {
    std::vector<int> anRows;
    const int nRows = (int)SendDlgItemMessageA(hDlg, nId, CB_GETCOUNT, 0, 0);
    for (int nRow = 0; nRow < nRows; nRow++)
        if (Row_Text(hDlg, nId, nRow) == "[Not Available]")
            anRows.push_back(nRow);
    return anRows;
}

class PlaybookEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gDialogTeam = EDITOR_TEAM;
        Set_Team_Default_Playbook(EDITOR_TEAM);
        Reset_Playbook_Usage_Counters(EDITOR_TEAM, PLAYBOOK_SIDE_OFFENCE);
        Reset_Playbook_Usage_Counters(EDITOR_TEAM, PLAYBOOK_SIDE_DEFENCE);
        Show_Play(0, 1, 2);
        EXPECT_EQ(system("rm -rf playbooks"), 0);
    }
    void TearDown() override {
        EXPECT_EQ(system("rm -rf playbooks"), 0);
    }

    static void Show_Play(int bDefence, int nFolder, int nPlace) {
        gPlaybookSide = bDefence;
        gPlaybookFolder = nFolder;
        gPlaybookPlay = nPlace;
    }
    static INT_PTR Run_Editor(std::function<void(HWND)> action) {
        Test_Script_Dialog(IDD_PLAYBOOK_EDITOR, action);
        return Do_Dialog(NULL, IDD_PLAYBOOK_EDITOR, 0);
    }
};

// DONE stores the four texts, each cut to its field, and nothing else of the image changes: the
// card bytes after the play name stay. Empty names are stored as the fallbacks.
TEST_F(PlaybookEditorTest, DoneStoresTheTextsCutToTheirFields) {
    for (int bDefence = 0; bDefence <= 1; bDefence++) {
        SCOPED_TRACE(bDefence ? "defence" : "offence");
        Show_Play(bDefence, 1, 2);
        const int nPlay = 12;
        std::vector<uint8_t> abExpected = Image_Of(bDefence);
        const size_t nFolder = PLAYBOOK_CATEGORY_SIZE * 1;
        const size_t nPlayAt =
            bDefence ? offsetof(DEFENSIVE_PLAYBOOK, aPlays) + nPlay * sizeof(DEFENSIVE_PLAY)
                     : offsetof(OFFENSIVE_PLAYBOOK, aPlays) + nPlay * sizeof(OFFENSIVE_PLAY);
        const size_t nComment = nPlayAt + (bDefence ? offsetof(DEFENSIVE_PLAY, szDescription)
                                                    : offsetof(OFFENSIVE_PLAY, szDescription));
        const size_t nNotes = bDefence ? offsetof(DEFENSIVE_PLAYBOOK, szDescription)
                                       : offsetof(OFFENSIVE_PLAYBOOK, szDescription);
        Put_Field(&abExpected, nFolder, std::string(31, 'F'));
        Put_Field(&abExpected, nPlayAt, std::string(53, 'N'));
        Put_Field(&abExpected, nComment, std::string(127, 'C'));
        Put_Field(&abExpected, nNotes, std::string(511, 'x'));
        std::vector<std::string> astTyped;
        INT_PTR nResult = Run_Editor([&](HWND hDlg) {
            Replace_Box_Text(hDlg, PE_FOLDER_NAME_ID, std::string(40, 'F'));
            Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, std::string(60, 'N'));
            Replace_Box_Text(hDlg, PE_COMMENT_ID, std::string(140, 'C'));
            Replace_Box_Text(hDlg, PE_NOTES_ID, std::string(600, 'x'));
            for (int nId : {PE_FOLDER_NAME_ID, PE_PLAY_NAME_ID, PE_COMMENT_ID, PE_NOTES_ID})
                astTyped.push_back(Test_Control_Text(hDlg, nId));
            Test_Click_Control(hDlg, PE_DONE_ID);
        });
        EXPECT_EQ(nResult, 1);
        // Each box stops taking letters at its field's length.
        EXPECT_EQ(astTyped,
                  (std::vector<std::string>{std::string(31, 'F'), std::string(53, 'N'),
                                            std::string(127, 'C'), std::string(511, 'x')}));
        EXPECT_TRUE(Image_Of(bDefence) == abExpected);

        Run_Editor([&](HWND hDlg) {
            Replace_Box_Text(hDlg, PE_FOLDER_NAME_ID, "");
            Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, "");
            Test_Click_Control(hDlg, PE_DONE_ID);
        });
        const std::vector<uint8_t> abAfter = Image_Of(bDefence);
        EXPECT_STREQ(reinterpret_cast<const char*>(abAfter.data() + nFolder), "Unnamed Folder");
        EXPECT_STREQ(reinterpret_cast<const char*>(abAfter.data() + nPlayAt), "Unnamed Play");
    }
}

// Escape drops what was typed: the image stays byte for byte, on either side.
TEST_F(PlaybookEditorTest, EscapeKeepsTheTypedTextsOut) {
    for (int bDefence = 0; bDefence <= 1; bDefence++) {
        SCOPED_TRACE(bDefence ? "defence" : "offence");
        Show_Play(bDefence, 0, 3);
        const std::vector<uint8_t> abBefore = Image_Of(bDefence);
        INT_PTR nResult = Run_Editor([&](HWND hDlg) {
            // The notes take Escape as a key of their own: the last box typed in is another.
            for (int nId : {PE_NOTES_ID, PE_FOLDER_NAME_ID, PE_PLAY_NAME_ID, PE_COMMENT_ID})
                Replace_Box_Text(hDlg, nId, "typed");
            Test_Press_Key(hDlg, VK_ESCAPE);
        });
        EXPECT_EQ(nResult, 0);
        EXPECT_TRUE(Image_Of(bDefence) == abBefore);
        EXPECT_EQ(gHighlightedSpot, -1);
    }
}

// A choice is written at once and checked: a cornerback's rush becomes a corner blitz, on a late
// defender too; the quarterback is refused as a pass's primary receiver; a focused route list
// marks its receiver's spot.
TEST_F(PlaybookEditorTest, ChoicesAreCheckedAndWrittenAtOnce) {
    int nPlay = -1, nCornerback = -1;
    for (int p = 0; p < DEFENSIVE_PLAY_COUNT && nPlay < 0; p++)
        for (int d = PLAY_DEFENDERS - 1; d >= 5 && nPlay < 0; d--)
            if (Get_Formation_Spot_Position(Get_Defensive_Play_Formation(EDITOR_TEAM, p), d,
                                            SPOT_FIELD_POSITION) == POS_CB) {
                nPlay = p;
                nCornerback = d;
            }
    ASSERT_GE(nPlay, 0);
    Show_Play(1, nPlay / 10, nPlay % 10);
    std::string stRow;
    Run_Editor([&](HWND hDlg) {
        stRow = Row_Text(hDlg, kDefenderListIds[nCornerback], INSIDE_RUSH);
        Test_Choose_Row(hDlg, kDefenderListIds[nCornerback], INSIDE_RUSH);
        EXPECT_EQ(Test_Control_Selection(hDlg, kDefenderListIds[nCornerback]), CORNER_BLITZ);
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    EXPECT_EQ(stRow, "[Not Available]");
    EXPECT_EQ(Get_Defensive_Play_Role(EDITOR_TEAM, nPlay, nCornerback), CORNER_BLITZ);

    int nPass = 0;
    while (!Is_Pass_Play(EDITOR_TEAM, nPass))
        nPass++;
    Show_Play(0, nPass / 10, nPass % 10);
    const int nPrimary = Get_Offensive_Play_Primary_Player(EDITOR_TEAM, nPass);
    int nSpot = -2, nSpotAfter = -2;
    Test_Clear_Transcript();
    Test_Answer_Message_Box_With_Caption("Invalid Selection", IDOK);
    Run_Editor([&](HWND hDlg) {
        Test_Choose_Row(hDlg, PE_CARRIER_ID, 0);
        EXPECT_EQ(Test_Control_Selection(hDlg, PE_CARRIER_ID), nPrimary);
        SetFocus(GetDlgItem(hDlg, PE_THIRD_ROUTE_ID));
        nSpot = gHighlightedSpot;
        SetFocus(GetDlgItem(hDlg, PE_PLAY_NAME_ID));
        nSpotAfter = gHighlightedSpot;
        Test_Click_Control(hDlg, PE_DONE_ID);
    });
    EXPECT_EQ(Count_Shown_With_Text("The Quarterback cannot be the Primary Receiver."), 1);
    EXPECT_EQ(Get_Offensive_Play_Primary_Player(EDITOR_TEAM, nPass), nPrimary);
    EXPECT_EQ(nSpot, 3);
    EXPECT_EQ(nSpotAfter, -1);  // the mark goes with the focus
    EXPECT_EQ(gHighlightedSpot, -1);
}

// A receiver's "[Not Available]" route moves on in the direction of the pick, here down past the
// backfield routes and the seam a wide receiver may not run; the texts typed before a choice are
// stored with it, so Escape keeps them.
TEST_F(PlaybookEditorTest, UnavailableRouteMovesTheWayOfThePick) {
    const int nPlay = 20;  // "Pro 262 Hover" from the Pro Set: receiver 2 is a wide receiver
    OFFENSIVE_PLAY* pPlay = &Edit_Team_Offensive_Playbook(EDITOR_TEAM)->aPlays[nPlay];
    pPlay->anRoutes[2] = 15;  // "Chair"
    Show_Play(0, nPlay / 10, nPlay % 10);
    std::vector<std::vector<int>> aanUnavailable;
    Run_Editor([&](HWND hDlg) {
        for (int nReceiver = 0; nReceiver < PLAY_RECEIVERS; nReceiver++)
            aanUnavailable.push_back(Unavailable_Rows(hDlg, PE_FIRST_ROUTE + nReceiver));
        Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, "Typed Before");
        Test_Choose_Row(hDlg, PE_THIRD_ROUTE_ID, 14);  // "Over", a backfield route
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    EXPECT_EQ(pPlay->anRoutes[2], 9);  // "(9) Go"
    EXPECT_STREQ(pPlay->szName, "Typed Before");
    // Each list marks what its own spot's player may not run: the two backs, the wide receivers
    // (not the seam either) and the tight end.
    const std::vector<int> kBack = {41};
    const std::vector<int> kWide = {10, 11, 12, 13, 14, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41};
    const std::vector<int> kTightEnd = {11, 12, 13, 14, 30, 31, 32, 33, 34, 37, 38, 39, 40};
    EXPECT_EQ(aanUnavailable,
              (std::vector<std::vector<int>>{kBack, kBack, kWide, kTightEnd, kWide}));
}

// A choice that would leave a playbook the game cannot play is taken back with the reason: the
// last draw play stays a draw, and as it was not edited, no hint about its result data follows.
TEST_F(PlaybookEditorTest, ChoiceThatLeavesNoDrawPlayIsTakenBack) {
    OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(EDITOR_TEAM);
    const int nLastDraw = 7;
    pBook->aanPlays[nLastDraw][SITUATION_ALL] = 1;
    for (int nPlay = nLastDraw + 1; nPlay < TEAM_OFFENSIVE_PLAY_COUNT; nPlay++)
        if (pBook->aPlays[nPlay].nType == PLAY_DRAW)
            pBook->aPlays[nPlay].nType = PLAY_DIVE;
    ASSERT_EQ(pBook->aPlays[nLastDraw].nType, PLAY_DRAW);
    Show_Play(0, 0, nLastDraw);
    Test_Answer_Message_Box_With_Caption("Invalid Selection", IDOK);
    int nShown = -1;
    Run_Editor([&](HWND hDlg) {
        Test_Choose_Row(hDlg, PE_PLAY_TYPE_ID, PLAY_DIVE);
        nShown = Test_Control_Selection(hDlg, PE_PLAY_TYPE_ID);
        Test_Click_Control(hDlg, PE_DONE_ID);
    });
    EXPECT_EQ(Count_Shown_With_Text("That choice would leave a playbook the game cannot play: it "
                                    "has no draw play, and the computer's play calls need one."),
              1);
    EXPECT_EQ(nShown, PLAY_DRAW);
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        EXPECT_EQ(shown.stText.find("For maximum accuracy"), std::string::npos);
    EXPECT_EQ(memcmp(&pBook->aPlays[nLastDraw], &gDefaultOffensivePlays[nLastDraw],
                     sizeof(OFFENSIVE_PLAY)),
              0);
}

// A place without a play that gets a name starts as the built-in play of its number under that
// name, and a choice made on such a place is kept on that play: the playbook stays playable.
TEST_F(PlaybookEditorTest, AnEmptyPlaceNamedStartsAsTheBuiltInPlay) {
    OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(EDITOR_TEAM);
    memset(&pBook->aPlays[12], 0, 2 * sizeof(OFFENSIVE_PLAY));
    Show_Play(0, 1, 2);
    Run_Editor([&](HWND hDlg) {
        Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, "Fresh");
        Test_Choose_Row(hDlg, PE_PLAY_ID, 3);
        Test_Choose_Row(hDlg, PE_HOLE_ID, 6);
        Test_Click_Control(hDlg, PE_DONE_ID);
    });
    auto Assignments = [](const OFFENSIVE_PLAY& play) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&play);
        return std::vector<uint8_t>(p + offsetof(OFFENSIVE_PLAY, nFormation),
                                    p + offsetof(OFFENSIVE_PLAY, szDescription));
    };
    OFFENSIVE_PLAY expected13 = gDefaultOffensivePlays[13];
    expected13.nHole = 6;
    EXPECT_STREQ(pBook->aPlays[12].szName, "Fresh");
    EXPECT_EQ(Assignments(pBook->aPlays[12]), Assignments(gDefaultOffensivePlays[12]));
    EXPECT_STREQ(pBook->aPlays[13].szName, "Unnamed Play");
    EXPECT_EQ(Assignments(pBook->aPlays[13]), Assignments(expected13));
    char szWhy[TEXT_BUFFER_SIZE] = "";
    EXPECT_EQ(
        Find_Playbook_Image_Fault(Get_Team_Playbook_Image(EDITOR_TEAM, 0), 0, szWhy, sizeof szWhy),
        0)
        << szWhy;
}

// Save stores the typed texts first; the name typed there is a file name, never a path.
TEST_F(PlaybookEditorTest, SaveRefusesAPathAndKeepsTheTypedTexts) {
    Test_Answer_Message_Box_With_Caption("Invalid Playbook Name", IDOK);
    Test_Script_Dialog(IDD_SAVE_PLAYBOOK, [](HWND hDlg) {
        Replace_Box_Text(hDlg, SAVE_NAME_ID, "../Escape");
        Test_Click_Control(hDlg, IDOK);
        EXPECT_TRUE(IsWindow(hDlg));
        Test_Click_Control(hDlg, IDCANCEL);
    });
    Run_Editor([](HWND hDlg) {
        Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, "Kept Name");
        Test_Click_Control(hDlg, PE_SAVE_ID);
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    EXPECT_EQ(Count_Shown_With_Caption("Invalid Playbook Name"), 1);
    FILE* pEscaped = fopen("Escape.opb", "rb");
    EXPECT_EQ(pEscaped, nullptr);
    if (pEscaped)
        fclose(pEscaped);
    char szName[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(EDITOR_TEAM, 12, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Kept Name");
}

// A spot's rating button opens that player's card, another folder shows its plays; what was
// typed before either is kept.
TEST_F(PlaybookEditorTest, ASpotsCardKeepsTheTypedTexts) {
    int nCards = 0, nCardSlot = -1;
    Test_Script_Dialog(IDD_SCOUTING_REPORT, [&](HWND hCard) {
        nCards++;
        nCardSlot = gScoutSlot;
        Test_Click_Control(hCard, IDOK);
    });
    Run_Editor([](HWND hDlg) {
        Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, "Kept Name");
        Test_Click_Control(hDlg, PE_QUARTERBACK_RATING_ID);
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    EXPECT_EQ(nCards, 1);
    EXPECT_EQ(nCardSlot,
              Get_Spot_Player_Slot(EDITOR_TEAM, Get_Offensive_Play_Formation(EDITOR_TEAM, 12), 0));
    char szName[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(EDITOR_TEAM, 12, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Kept Name");
    // So does another folder chosen.
    Show_Play(0, 1, 2);
    Run_Editor([](HWND hDlg) {
        Replace_Box_Text(hDlg, PE_PLAY_NAME_ID, "Kept Again");
        Test_Choose_Row(hDlg, PE_FOLDER_ID, 0);
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    Get_Offensive_Play_Name(EDITOR_TEAM, 12, szName, (int)sizeof szName);
    EXPECT_STREQ(szName, "Kept Again");
}

// The last defender's list is an assignment list like the others: a choice there is stored.
TEST_F(PlaybookEditorTest, TheLastDefendersChoiceIsStored) {
    const int nLast = PLAY_DEFENDERS - 1;
    Show_Play(1, 0, 0);
    int nChosen = -1;
    Run_Editor([&](HWND hDlg) {
        const int nList = kDefenderListIds[nLast];
        int nRows = (int)SendDlgItemMessageA(hDlg, nList, CB_GETCOUNT, 0, 0);
        int nNow = Test_Control_Selection(hDlg, nList);
        for (int nRow = 0; nRow < nRows && nChosen < 0; nRow++) {
            if (nRow != nNow && Row_Text(hDlg, nList, nRow) != "[Not Available]")
                nChosen = nRow;
        }
        Test_Choose_Row(hDlg, nList, nChosen);
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    ASSERT_GE(nChosen, 0);
    EXPECT_EQ(Get_Defensive_Play_Role(EDITOR_TEAM, 0, nLast), nChosen);
}

// Each spot's player stands in his spot's label, on either side, tagged with his position: its
// side for the tackles and guards, its number where the formation has more than one.
TEST_F(PlaybookEditorTest, EachSpotsPlayerIsInItsLabel) {
    const int kLabelIds[2][FORMATION_SPOTS] = {
        {1235, 1228, 1231, 1232, 1233, 1234, 1236, 1237, 1238, 1339, 1340},
        {1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236, 1237}};
    const char* const kTags[2] = {"(QB)(RB)(FB)(WR2)(TE)(WR1)(LT)(LG)(C)(RG)(RT)",
                                  "(DE1)(DT1)(DT2)(DE2)(LB1)(LB2)(LB3)(CB1)(CB2)(S1)(S2)"};
    for (int bDefence = 0; bDefence <= 1; bDefence++) {
        SCOPED_TRACE(bDefence);
        Show_Play(bDefence, 0, 0);
        std::string stTags;
        Run_Editor([&](HWND hDlg) {
            int nFormation = Get_Playbook_Editor_Formation(EDITOR_TEAM);
            for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
                char szLabel[128];
                Format_Spot_Player_Label(szLabel, (int)sizeof szLabel, EDITOR_TEAM, nFormation,
                                         nSpot);
                EXPECT_EQ(Test_Control_Text(hDlg, kLabelIds[bDefence][nSpot]), szLabel) << nSpot;
                stTags += strrchr(szLabel, '(');
            }
            Test_Press_Key(hDlg, VK_ESCAPE);
        });
        EXPECT_EQ(stTags, kTags[bDefence]);
    }
}

// A spot's label gives its player's first initial and last name; a last name longer than nine
// letters shows alone.
TEST_F(PlaybookEditorTest, ASpotsLabelNamesItsPlayerShortly) {
    const struct {
        const char *szFirst, *szLast, *szLabel;
    } kCases[] = {{"John", "Smith", "J. Smith (QB)"},
                  {"Ann", "Abcdefghi", "A. Abcdefghi (QB)"},
                  {"Ann", "Abcdefghij", "Abcdefghij (QB)"},
                  {"Bo", "Smith", "B. Smith (QB)"}};
    Show_Play(0, 0, 0);
    std::vector<std::string> astLabels;
    Run_Editor([&](HWND hDlg) {
        const int nFormation = Get_Playbook_Editor_Formation(EDITOR_TEAM);
        const int nSlot = Get_Spot_Player_Slot(EDITOR_TEAM, nFormation, 0);
        for (const auto& c : kCases) {
            if (nSlot == NO_PLAYER)
                break;
            Set_Player_First_Name(EDITOR_TEAM, nSlot, c.szFirst);
            Set_Player_Last_Name(EDITOR_TEAM, nSlot, c.szLast);
            char szLabel[128];
            Format_Spot_Player_Label(szLabel, (int)sizeof szLabel, EDITOR_TEAM, nFormation, 0);
            astLabels.push_back(szLabel);
        }
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    ASSERT_EQ(astLabels.size(), std::size(kCases));
    for (size_t n = 0; n < astLabels.size(); n++)
        EXPECT_EQ(astLabels[n], kCases[n].szLabel);
}

// Another formation chosen is stored and shown at once under its name: each spot's label names
// the player the new formation puts there.
TEST_F(PlaybookEditorTest, AnotherFormationRelabelsTheSpots) {
    const int kLabelIds[2][FORMATION_SPOTS] = {
        {1235, 1228, 1231, 1232, 1233, 1234, 1236, 1237, 1238, 1339, 1340},
        {1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236, 1237}};
    for (int bDefence = 0; bDefence <= 1; bDefence++) {
        SCOPED_TRACE(bDefence);
        Show_Play(bDefence, 0, 0);
        int nBefore = -1, nAfter = -1;
        std::string stShown, stExpected, stRow;
        Run_Editor([&](HWND hDlg) {
            nBefore = Get_Playbook_Editor_Formation(EDITOR_TEAM);
            int nRow = Test_Control_Selection(hDlg, PE_FORMATION);
            int nLast = (int)SendDlgItemMessageA(hDlg, PE_FORMATION, CB_GETCOUNT, 0, 0) - 1;
            Test_Choose_Row(hDlg, PE_FORMATION, nRow == nLast ? 0 : nLast);
            nAfter = Get_Playbook_Editor_Formation(EDITOR_TEAM);
            stRow = Test_Control_Text(hDlg, PE_FORMATION);
            for (int nSpot = 0; nSpot < FORMATION_SPOTS; nSpot++) {
                char szLabel[128];
                Format_Spot_Player_Label(szLabel, (int)sizeof szLabel, EDITOR_TEAM, nAfter, nSpot);
                stExpected += std::string(szLabel) + "|";
                stShown += Test_Control_Text(hDlg, kLabelIds[bDefence][nSpot]) + "|";
            }
            Test_Press_Key(hDlg, VK_ESCAPE);
        });
        EXPECT_NE(nAfter, nBefore);
        EXPECT_EQ(stShown, stExpected);
        char szName[FORMATION_NAME_SIZE];
        Get_Formation_Name(nAfter, szName, (int)sizeof szName);
        EXPECT_EQ(stRow, szName);  // each row names its formation
    }
}

// A folder of the other side shows every spot's label and rating button of that side, and the
// offence its play type with its label, also those the side shown before had hidden. The
// defence's first spot labels name the offence's carrier and holes again.
TEST_F(PlaybookEditorTest, AnotherSideShowsEachOfItsSpotsLabels) {
    const std::vector<int> kLabelIds[2] = {
        {1235, 1228, 1231, 1232, 1233, 1234, 1236, 1237, 1238, 1339, 1340, 1225, PE_PLAY_TYPE_ID,
         1286, 1280, 1281, 1282, 1283, 1284, 1287, 1288, 1289, 1290, 1291},
        {1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236, 1237,
         1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1286, 1287, 1288}};
    const int kFirstFolderRow[2] = {0, 6};
    // What the side does not use: the offence's last defenders' lists and the defence's ratings
    // beside the carrier and holes, the defence's last three offensive labels and ratings.
    const std::vector<int> kOtherSideIds[2] = {{1399, 1400, 1401, 1277, 1278, 1279},
                                               {1238, 1339, 1340, 1289, 1290, 1291}};
    for (int bDefence = 0; bDefence <= 1; bDefence++) {
        SCOPED_TRACE(bDefence ? "to the defence" : "to the offence");
        Show_Play(!bDefence, 0, 0);
        std::vector<int> aHidden, aShownOfOther, anRoles, anListed;
        std::string stPlayLabels;
        Run_Editor([&](HWND hDlg) {
            Test_Choose_Row(hDlg, PE_FOLDER_ID, kFirstFolderRow[bDefence]);
            for (int nId : kLabelIds[bDefence])
                if (!IsWindowVisible(GetDlgItem(hDlg, nId)))
                    aHidden.push_back(nId);
            for (int nId : kOtherSideIds[bDefence])
                if (IsWindowVisible(GetDlgItem(hDlg, nId)))
                    aShownOfOther.push_back(nId);
            for (int d = 0; bDefence && d < PLAY_DEFENDERS; d++) {
                anRoles.push_back(
                    Get_Defensive_Play_Role(EDITOR_TEAM, Get_Playbook_Editor_Play(), d));
                anListed.push_back(Test_Control_Selection(hDlg, kDefenderListIds[d]));
            }
            for (int nId : {PE_CARRIER_LABEL, PE_HOLE_LABEL, PE_FAKE_HOLE_LABEL})
                stPlayLabels += Test_Control_Text(hDlg, nId) + "|";
            Test_Press_Key(hDlg, VK_ESCAPE);
        });
        EXPECT_EQ(gPlaybookSide, bDefence);
        EXPECT_EQ(aHidden, std::vector<int>{});
        EXPECT_EQ(aShownOfOther, std::vector<int>{});
        EXPECT_EQ(anListed, anRoles);
        if (!bDefence) {
            EXPECT_EQ(stPlayLabels, "Ball Carrier|Rushing Hole|Play Action Hole|");
        }
    }
}

// The last offensive folder lists four plays; a defensive folder row switches the side.
TEST_F(PlaybookEditorTest, FoldersListTheirPlays) {
    Show_Play(0, 5, 3);
    int nPlays = 0, nFolders = 0, nDefencePlays = 0, nFolderShown = -1;
    std::string stFirst, stFirstDefence, stLast, stLastPlay;
    char szLastPlay[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(EDITOR_TEAM, 53, szLastPlay, (int)sizeof szLastPlay);
    Run_Editor([&](HWND hDlg) {
        nFolders = (int)SendDlgItemMessageA(hDlg, PE_FOLDER_ID, CB_GETCOUNT, 0, 0);
        stFirst = Row_Text(hDlg, PE_FOLDER_ID, 0);
        stFirstDefence = Row_Text(hDlg, PE_FOLDER_ID, OFFENSIVE_FOLDERS);
        stLast = Row_Text(hDlg, PE_FOLDER_ID, nFolders - 1);
        nPlays = (int)SendDlgItemMessageA(hDlg, PE_PLAY_ID, CB_GETCOUNT, 0, 0);
        stLastPlay = Row_Text(hDlg, PE_PLAY_ID, 3);
        Test_Choose_Row(hDlg, PE_FOLDER_ID, 7);
        nDefencePlays = (int)SendDlgItemMessageA(hDlg, PE_PLAY_ID, CB_GETCOUNT, 0, 0);
        nFolderShown = Test_Control_Selection(hDlg, PE_FOLDER_ID);
        Test_Click_Control(hDlg, PE_DONE_ID);
    });
    EXPECT_EQ(nFolderShown, 7);  // the defensive folder stays chosen in the refilled list
    EXPECT_EQ(nFolders, 9);
    EXPECT_EQ(stFirst, "Offense: Inside Runs");
    EXPECT_EQ(stFirstDefence, "Defense: Balanced");
    EXPECT_EQ(stLast, "Defense: Pass Defense");
    EXPECT_EQ(nPlays, 4);
    EXPECT_EQ(stLastPlay, szLastPlay);
    EXPECT_FALSE(stLastPlay.empty());
    EXPECT_EQ(nDefencePlays, 10);
    EXPECT_EQ(gPlaybookSide, 1);
    EXPECT_EQ(gPlaybookFolder, 1);
    EXPECT_EQ(gPlaybookPlay, 0);
}

// The result boxes read the play's counters; the first Clear empties the play shown, the second
// (on another play) offers the whole side.
TEST_F(PlaybookEditorTest, ResultBoxesAndClearingThem) {
    OFFENSIVE_PLAYBOOK* pBook = Edit_Team_Offensive_Playbook(EDITOR_TEAM);
    for (int nPlay : {12, 30, 40}) {
        pBook->aanPlays[nPlay][SITUATION_ALL] = 4;
        pBook->aanYards[nPlay][SITUATION_ALL] = 30;
        pBook->aabConversions[nPlay][SITUATION_ALL] = 2;
        pBook->aabTouchdowns[nPlay][SITUATION_ALL] = 1;
        pBook->aabSacks[nPlay][SITUATION_ALL] = 1;
        pBook->aanPlays[nPlay][SITUATION_LATE_DOWN] = 1;
    }
    std::string stOverall, stLateDown, stBlitz;
    bool bClearEnabled = false, bClearedEnabled = true, bAskedFirst = true, bOthersKept = false;
    Test_Answer_Message_Box_With_Caption("Clear Play Result Data", IDYES);
    Run_Editor([&](HWND hDlg) {
        stOverall = Test_Control_Text(hDlg, PE_FIRST_RESULT_ID);
        stLateDown = Test_Control_Text(hDlg, PE_FIRST_RESULT_ID + 1);
        stBlitz = Test_Control_Text(hDlg, PE_FIRST_RESULT_ID + 4);
        bClearEnabled = IsWindowEnabled(GetDlgItem(hDlg, PE_CLEAR_ID));
        Test_Click_Control(hDlg, PE_CLEAR_ID);
        bClearedEnabled = IsWindowEnabled(GetDlgItem(hDlg, PE_CLEAR_ID));
        bAskedFirst = Count_Shown_With_Caption("Clear Play Result Data") > 0;
        bOthersKept = Has_Play_Result_Data(EDITOR_TEAM, PLAYBOOK_SIDE_OFFENCE, 30) &&
                      Has_Play_Result_Data(EDITOR_TEAM, PLAYBOOK_SIDE_OFFENCE, 40);
        Test_Choose_Row(hDlg, PE_FOLDER_ID, 3);  // play 30
        Test_Click_Control(hDlg, PE_CLEAR_ID);
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    EXPECT_EQ(stOverall,
              "Overall\n(4 Plays)\n7.5 Yards/Play\nFirst Down: 50%\nTouchdown: 25%\nTurnover: 0%\n"
              "Sack: 25%");
    EXPECT_EQ(stLateDown.rfind("3rd Down\n(1 Play)\n", 0), 0u) << stLateDown;
    EXPECT_EQ(stBlitz, "vs. Blitz\n(0 Plays)");
    EXPECT_TRUE(bClearEnabled);
    EXPECT_FALSE(bClearedEnabled);
    EXPECT_FALSE(bAskedFirst);
    EXPECT_TRUE(bOthersKept);
    EXPECT_EQ(Count_Shown_With_Caption("Clear Play Result Data"), 1);
    for (int nPlay : {12, 30, 40})
        EXPECT_FALSE(Has_Play_Result_Data(EDITOR_TEAM, PLAYBOOK_SIDE_OFFENCE, nPlay)) << nPlay;
}

// A defensive play's six boxes give each class of offensive play its calls, its rates when
// called and the play's letter grade against it.
TEST_F(PlaybookEditorTest, DefensiveResultBoxesReadEachClassOfPlay) {
    const int nPlay = 12, nShortPasses = 3;
    DEFENSIVE_PLAYBOOK* pBook = Edit_Team_Defensive_Playbook(EDITOR_TEAM);
    pBook->aanPlays[nPlay][nShortPasses] = 4;
    pBook->aanYards[nPlay][nShortPasses] = 18;
    pBook->aabConversions[nPlay][nShortPasses] = 1;
    pBook->aabTouchdowns[nPlay][nShortPasses] = 3;
    pBook->aabTurnovers[nPlay][nShortPasses] = 2;
    pBook->aabSacks[nPlay][nShortPasses] = 0;
    Show_Play(1, nPlay / 10, nPlay % 10);
    std::vector<std::string> astBoxes;
    Run_Editor([&](HWND hDlg) {
        for (int n = 0; n < PLAY_CLASS_COUNT; n++)
            astBoxes.push_back(Test_Control_Text(hDlg, PE_FIRST_RESULT_ID + n));
        Test_Press_Key(hDlg, VK_ESCAPE);
    });
    const std::string kUncalled = "\n(0 Plays)\n\n\n\n\n\n\nRating: ";
    EXPECT_EQ(
        astBoxes,
        (std::vector<std::string>{
            "Versus\nInside Rushes" + kUncalled + "B-", "Versus\nOutside Rushes" + kUncalled + "B-",
            "Versus\nDraw Plays" + kUncalled + "B-",
            "Versus\nShort Passes\n(4 Plays)\n4.5 Yards/Play\nFirst Down: 25%\nTouchdown: "
            "75%\nTurnover: 50%\nSack: 0%\n\nRating: C ",
            "Versus\nMedium Passes" + kUncalled + "C+", "Versus\nLong Passes" + kUncalled + "B-"}));
}

}  // namespace
