// The readers of the import files: position texts, money fields, the roster table and the
// players it lets the players file make.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <sstream>
#include <string>

#include "common/text_files.h"
#include "common/value_digest.h"
#include "core/core.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "platform/test_api.h"
#include "tools/tools.h"

namespace {

struct POSITION_CASE {
    // Pairs a position text with the code Parse_Position_Abbreviation is expected to give for it;
    // -1 stands for a text with no known part.
    const char* szText;
    int nCode;
};

// Texts as roster pages of several eras write them: each gives its depth-chart role, in any
// letter case, and the role stands for its position.
TEST(PositionTexts, RosterTextsGiveTheirRoleAndPosition) {
    // Each row holds a text, its parse code and the position that code translates to; several
    // codes share one position, e.g. SE (4), FL (17) and KR (18) all give POS_WR.
    const struct {
        const char* szText;
        int nCode, nPosition;
    } kCases[] = {
        {"QB", 0, POS_QB},     {"hb", 1, POS_RB},   {"B", 2, POS_FB},    {"SE", 4, POS_WR},
        {"FL", 17, POS_WR},    {"KR", 18, POS_WR},  {"OY", 5, POS_T},    {"lt", 21, POS_T},
        {"RG", 23, POS_G},     {"C", 7, POS_C},     {"Edge", 8, POS_DE}, {"DE/OB", 8, POS_DE},
        {"LDE", 26, POS_DE},   {"MG", 9, POS_DT},   {"NT", 28, POS_DT},  {"Mike", 31, POS_LB},
        {"OLB/R", 37, POS_LB}, {"SAM", 36, POS_LB}, {"DHB", 11, POS_CB}, {"LCB", 38, POS_CB},
        {"NB", 40, POS_CB},    {"DB", 12, POS_S},   {"fs", 42, POS_S},   {"SS", 41, POS_S},
        {"K", 13, POS_K},      {"P", 14, POS_P}};
    // Parse and translation are checked apart, so a failure shows which step is off; streaming the
    // text names the failing row.
    for (const auto& c : kCases) {
        EXPECT_EQ(Parse_Position_Abbreviation(c.szText), c.nCode) << c.szText;
        EXPECT_EQ(Translate_Expanded_Position(c.nCode), c.nPosition) << c.szText;
    }
    // A known text with a letter added is refused, so the parse matches the whole text and not a
    // leading part of it.
    EXPECT_EQ(Parse_Position_Abbreviation("QBK"), -1);
}

TEST(PositionTexts, CombinedTextsPreferTheirPreferredPart) {
    // The separators '/', '-' and ',' all split a combined text; NB-S giving 12 is the same code
    // that plain DB gives above.
    const POSITION_CASE kCombined[] = {
        {"LB/DE", 10},                             // both preferred: the first
        {"KR/PR", 18},                             // neither preferred: the first known
        {"NB-S", 12},                              // the preferred S wins over the earlier NB
        {"DT,NT", 9},                              // commas split as well
        {"XX/YY", -1},                             // nothing known
        {"", -1},      {"ZZ/ZZ/ZZ/ZZ/ZZ/QB", -1},  // only five parts are looked at
    };
    for (const POSITION_CASE& c : kCombined)
        EXPECT_EQ(Parse_Position_Abbreviation(c.szText), c.nCode) << c.szText;
}

// Every text of the position tables with its code and whether a combined position prefers it,
// and the players known by name, pinned whole in one number.
TEST(PositionTexts, EveryTextKeepsItsCode) {
    // Texts are split on spaces only, so combined texts such as DE/OB and ILB/M stay single tokens
    // for the lookups below.
    const char* kTexts =
        "QB RB HB HBK LH RH OHB FB TB BB B TE WR SE T OT OY G OG OL C DE DL DLE LEO OB DE/OB EDGE "
        "DT UT DG MG LB CB DHB S SAF DB K P LWR WR1 RWR WR2 FL WB SB SWR RS KR PR ST OE E LT LG RG "
        "RT LS LE LDE LDT LNT NT RDT RNT RE RDE MLB MIKE ILB OLB LILB SILB ILB/M RILB WILB ILB/W "
        "SOLB SLB SAM LOLB OLB/L LLB WOLB WLB WILL ROLB OLB/R RLB RUSH JACK LCB RCB N NB SS FS LOL "
        "ROL";
    // The digest folds every result into one number, so a change to any code, preference flag or
    // known-player position changes the pinned value, but a failure will not say which entry
    // moved.
    ValueDigest codes;
    std::istringstream texts(kTexts);
    for (std::string stText; texts >> stText;) {
        // Two values go in for each text, code first and then preference flag, so reordering these
        // calls changes the digest too.
        codes.Add(Find_Position_Abbreviation(stText.c_str()));
        codes.Add(Is_Preferred_Position_Abbreviation(stText.c_str()));
    }
    for (const char* szName :
         {"Orrin Quayle", "Bastian Ferro", "Wendell Oyelaran", "Tomas Brightwater", "Hollis Marrow",
          "Ezra Kettleby", "Lucan Thorvald", "Pim Achterberg"})
        codes.Add(Get_Known_Player_Position(szName));
    // After a deliberate change to the position tables or the known-player list, this constant has
    // to be taken anew from a run.
    EXPECT_EQ(codes.Value(), 7043400449882261831ULL);
}

TEST(ImportFields, MoneyAndCommaSplitting) {
    // The dollar sign and the thousands commas are dropped before the number is read; an empty
    // field reads as 0.
    EXPECT_EQ(Read_Money_Field("$1,250,000"), 1250000);
    EXPECT_EQ(Read_Money_Field(""), 0);
    // A writable array, since Split_Import_Fields takes a non-const line.
    char szLine[] = "a,b,c";
    char aszFields[4][IMPORT_FIELD_SIZE];
    // The call returns the number of fields found, 3 here out of room for 4, and the fourth field,
    // past the end of the line, is left as an empty string.
    EXPECT_EQ(Split_Import_Fields(szLine, aszFields, 4), 3);
    EXPECT_STREQ(aszFields[2], "c");
    EXPECT_STREQ(aszFields[3], "");
}

// Every line is read in order with its number, an empty one inside the file too; an empty end
// after the last line break is no line.
TEST(ImportFields, LinesAreReadInOrderWithTheirNumbers) {
    const struct {
        const char* szText;
        const char* szRead;
    } kCases[] = {
        {"h\n\nb\nlast", "0:h|1:|2:b|3:last|"},
        {"h\n\nb\n", "0:h|1:|2:b|"},
        {"", ""},
    };
    const char* const szPath = "import_lines.csv";
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szText);
        Write_Text_File(szPath, test.szText);
        std::string stRead;
        // The callback is a lambda with no captures, so it converts to a plain function pointer;
        // the collected text travels through the void* context. A return of 1 means the file was
        // opened and read.
        ASSERT_EQ(Read_Import_File(
                      szPath, FILE_MISSING_TEXT,
                      [](char* szLine, int nLine, void* pContext) {
                          *(std::string*)pContext += std::to_string(nLine) + ":" + szLine + "|";
                      },
                      &stRead),
                  1);
        EXPECT_EQ(stRead, test.szRead);
    }
    // The file sits in the working directory and is removed once all cases have run.
    remove(szPath);
}

// ---- rosters and players -----------------------------------------------------------------------

const char* const kRostersHeader =
    "OstrelID,PlayerID,FirstName,LastName,2021_Team,Position,Height,Weight,BirthMonth,BirthDate,"
    "BirthYear,WeeksOut,Reason,Starter\n";
// The 27 columns, counted from 1, are the order Player_Line fills: Ostrel ID is field 2, height
// text 11, college 13, draft team 18, draft year 19, round 20, overall pick 21, feet and inches 23
// and 24, then birth month, day and year.
const char* const kPlayersHeader =
    "Vanto ID,Ostrel ID,Player ID,Team,Uniform,First Name,Last Name,Nickname,Position,,Height,"
    "Weight,College,NFL Seasons,Full Name [Not Used],Given Name [Not Used],,Draft Team,Draft "
    "Year,Draft Round,Overall Pick,Undrafted,Feet,Inches,Birth Month,Birth Date,Birth Year\n";

// A players-file line: ids, uniform, names, position, birth year, drafting team.
std::string Player_Line(const std::string& stOstrel, int nId, int nUniform,
                        const std::string& stFirst, const std::string& stLast,
                        const std::string& stPosition, int nBirthYear = 1995,
                        const std::string& stDraftTeam = "") {
    // The team field is a bare X, so the team a player lands on comes from his roster entry. The
    // height is written both as the 6'2" text and as feet 6 and inches 2, and the college carries
    // markup tags.
    return "," + stOstrel + "," + std::to_string(nId) + ",X," + std::to_string(nUniform) + "," +
           stFirst + "," + stLast + ",," + stPosition + ",,6'2\",230,<b>State</b> U,4,,,," +
           stDraftTeam + ",2017,"
           "2,40,,6,2,5,17," +
           std::to_string(nBirthYear) + "\n";
}

class PlayerImportTest : public ::testing::Test {
protected:
    int nTeam = 0;
    std::string stAbbreviation;

    void SetUp() override {
        // Every test starts from a freshly reset platform and the fixture league. The first year
        // is 2021 because that year names the rosters file read below.
        Test_Reset_Platform();
        Build_Fixture_League();
        Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
        char szAbbreviation[TEAM_STRING_SIZE];
        Get_Team_String(szAbbreviation, sizeof(szAbbreviation), nTeam, TEAM_ABBREVIATION);
        stAbbreviation = szAbbreviation;
        // Team 0 is emptied so that Find_Slot and the slot counts see only players the import
        // makes.
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
            Clear_Player(nTeam, nSlot);
        // mkdir's result is not checked: on a rerun the folders already exist, and the files are
        // written into them either way.
        mkdir("Input", 0755);
        mkdir("Input/Stats", 0755);
    }

    std::string Roster_Line(const std::string& stOstrel, int nId, const char* szPosition) {
        // A roster entry carries an Ostrel ID or a player id, the team abbreviation in field 5 and
        // a position text in field 6, with the weeks out set to 0.
        return stOstrel + "," + std::to_string(nId) + ",F,L," + stAbbreviation + "," + szPosition +
               ",,,,,,0,,\n";
    }

    // Returns the first used slot of team 0 with that last name, or -1 when none has it.
    int Find_Slot(const char* szLast) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (Is_Player_Slot_Used(nTeam, nSlot) &&
                strcmp(Get_Player_Last_Name_Ptr(nTeam, nSlot), szLast) == 0)
                return nSlot;
        }
        return -1;
    }
};

TEST_F(PlayerImportTest, RosteredPlayersAreMadeOnceWithTheirFileFigures) {
    // Seven entries follow the header: one keyed by an Ostrel ID with a position, four keyed by
    // player ids with empty positions, Old as a kicker, and a line whose team ZZZ is unknown.
    Write_Text_File("Input/Stats/2021_rosters.csv",
                    std::string(kRostersHeader) + Roster_Line("Ab/cd..De00", 0, "QB") +
                        Roster_Line("", 70001, "") + Roster_Line("", 70002, "") +
                        Roster_Line("", 70003, "") + Roster_Line("Old", 0, "K") +
                        Roster_Line("", 70004, "") + "x,1,F,L,ZZZ,QB,,,,,,0,,\n");
    Load_Rosters_File(2021);            // positions left empty: the players file's texts decide
    EXPECT_EQ(gRosterTable.nCount, 6);  // the unknown team's line is dropped
    // Passer and Again share one roster entry. Corner and Safety both say DB and the two Backs
    // both say RB, yet different positions are expected for each pair. Old was born in 1960, and
    // id 99999 has no roster entry.
    Write_Text_File(PLAYERS_FILE_PATH, std::string(kPlayersHeader) +
                                           Player_Line("Ab/cd..De00", 0, 9, "AJ", "Passer", "QB",
                                                       1995, stAbbreviation) +
                                           Player_Line("Ab/cd..De00", 0, 9, "AJ", "Again", "QB") +
                                           Player_Line("", 70001, 24, "Cor", "Corner", "DB") +
                                           Player_Line("", 70003, 31, "Saf", "Safety", "DB") +
                                           Player_Line("", 70002, 44, "Full", "Back", "RB") +
                                           Player_Line("", 70004, 22, "Half", "Back", "RB") +
                                           Player_Line("Old", 0, 3, "Too", "Old", "K", 1960) +
                                           Player_Line("", 99999, 1, "Not", "Rostered", "QB"));
    Import_Players_File();
    const int nOld = Find_Slot("Old");
    ASSERT_GE(nOld, 0);
    // The season line is added between the import and the removal, so the check further down sees
    // what removing a player does to his seasons.
    const int nOldLine = Add_Player_Season_Line(nTeam, nOld, 2020, nTeam);
    ASSERT_GE(nOldLine, 0);
    Remove_Unfit_Imported_Players();
    Fix_Imported_Names();

    EXPECT_EQ(Get_Season_Line_Year(nOldLine), 0);  // a removed player's seasons go with him
    int nPasser = Find_Slot("Passer");
    ASSERT_GE(nPasser, 0);
    EXPECT_EQ(Find_Slot("Again"), -1);  // the same roster entry makes nobody twice
    EXPECT_EQ(Find_Slot("Rostered"), -1);
    EXPECT_EQ(Find_Slot("Old"), -1);  // born 1960: too old for a league team
    // Fix_Imported_Names turns AJ into A.J.
    EXPECT_STREQ(Get_Player_First_Name_Ptr(nTeam, nPasser), "A.J.");
    // Each '/' and '.' of the ID becomes '_': "Ab/cd..De00" gives "Ab_cd__De00".
    EXPECT_STREQ(Get_Player_Ostrel_ID(nTeam, nPasser), "Ab_cd__De00");  // it names his photo
    // 6'2" gives 6 x 12 + 2 = 74 inches.
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nPasser, VITAL_HEIGHT), 74);
    EXPECT_GT(Get_Player_Vital_Stat_Raw(nTeam, nPasser, VITAL_PLAYER_ID), 0);
    // Stored as year x 10000 + month x 100 + day: 1995, 5, 17 gives 19950517.
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nPasser, VITAL_BIRTH_DATE), 19950517);
    // Round 2 and overall pick 40 are stored as 2 x 100000 + 40 = 200040.
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nPasser, VITAL_DRAFT_PICK), 200040);
    // (drafting team + 1) x 10000 + year; with no drafting team named, never drafted
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nPasser, VITAL_DRAFT_RECORD),
              (nTeam + 1) * 10000 + 2017);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, Find_Slot("Corner"), VITAL_DRAFT_RECORD), 0);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, Find_Slot("Corner"), VITAL_POSITION), POS_CB);
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, Find_Slot("Safety"), VITAL_POSITION), POS_S);
    int nBacks[2] = {-1, -1};
    // Slots are searched in order and the 44 line comes before the 22 line in the players file;
    // the two checks below rely on that order.
    for (int nSlot = 0, n = 0; nSlot < PLAYERS_PER_TEAM && n < 2; nSlot++) {
        if (Is_Player_Slot_Used(nTeam, nSlot) &&
            strcmp(Get_Player_Last_Name_Ptr(nTeam, nSlot), "Back") == 0)
            nBacks[n++] = nSlot;
    }
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nBacks[0], VITAL_POSITION), POS_FB);  // 44
    EXPECT_EQ(Get_Player_Vital_Stat_Raw(nTeam, nBacks[1], VITAL_POSITION), POS_RB);  // 22
    char szCollege[PLAYER_COLLEGE_SIZE];
    Get_Player_College_Name(nTeam, Find_Slot("Passer"), szCollege, sizeof(szCollege));
    // The markup tags of "<b>State</b> U" are stripped.
    EXPECT_STREQ(szCollege, "State U");
}

// Files of seasons up to 2008 write names in capitals: they are put in mixed case, and run-together
// names are parted.
TEST_F(PlayerImportTest, NamesOfOldFilesArePutRight) {
    struct NAME_CASE {
        const char* szFirst;
        const char* szLast;
        const char* szFixedFirst;
        const char* szFixedLast;
    };
    const NAME_CASE kNames[] = {
        {"JAMES", "MCDONALD", "James", "McDonald"},
        {"Paul", "StJohn", "Paul", "St. John"},
        {"TJ", "O'NEIL", "T.J.", "O'Neil"},
        {"BILLY JOE", "SMITH-JONES", "Billy Joe", "Smith-Jones"},
    };
    // A first year up to 2008 makes the names count as written in an old file.
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2005);
    for (int n = 0; n < (int)(sizeof(kNames) / sizeof(kNames[0])); n++) {
        // The slots are filled directly, with no file read, so that only Fix_Imported_Names acts
        // on them.
        Set_Player_Vital_Stat(nTeam, n, VITAL_PLAYER_ID, 80000 + n);
        Set_Player_First_Name(nTeam, n, kNames[n].szFirst);
        Set_Player_Last_Name(nTeam, n, kNames[n].szLast);
    }
    Fix_Imported_Names();
    for (int n = 0; n < (int)(sizeof(kNames) / sizeof(kNames[0])); n++) {
        EXPECT_STREQ(Get_Player_First_Name_Ptr(nTeam, n), kNames[n].szFixedFirst);
        EXPECT_STREQ(Get_Player_Last_Name_Ptr(nTeam, n), kNames[n].szFixedLast);
    }
}

TEST_F(PlayerImportTest, AnOverflowingRosterFileIsReportedAndCut) {
    std::string stText = kRostersHeader;
    // Three lines more than the table holds.
    for (int i = 0; i < ROSTER_TABLE_SIZE + 3; i++)
        stText += Roster_Line("", 100000 + i, "QB");
    Write_Text_File("Input/Stats/2021_rosters.csv", stText);
    Load_Rosters_File(2021);
    // The table keeps the first ROSTER_TABLE_SIZE entries and counts the rest as skipped.
    EXPECT_EQ(gRosterTable.nCount, ROSTER_TABLE_SIZE);
    EXPECT_EQ(gRosterTable.nSkipped, 3);
    int nNotices = 0;
    for (const TEST_SHOWN& shown : Test_Get_Transcript())
        nNotices += shown.stText.find("the last 3 were skipped") != std::string::npos;
    EXPECT_EQ(nNotices, 1);
}

// ---- numbers out of their range ------------------------------------------------------------------

struct OUT_OF_RANGE_CASE {
    const char* szFile;
    // The first bad line is the one whose place the message must name; the second bad line checks
    // that no further message follows for the same file.
    std::string stText;  // two bad lines, the first on line 2 (line 1 without a header)
    void (*pfnRead)(void);
    const char* szPlace;  // what the message names
    int (*pfnFigure)(void);  // what the bad line would have changed
};

// Eleven digits, more than a 32-bit int can hold.
#define BIG "99999999999"
// Team 1 holds a fixture player, since SetUp empties team 0; his id and team nickname make the
// lines match him.
const int kTeam = 1, kSlot = 0;
const int kCareerValueStat = 9;  // the seasons reader adds each line's value to it

std::string Team_Nickname() {
    char szNickname[TEAM_STRING_SIZE];
    Get_Team_String(szNickname, sizeof szNickname, kTeam, TEAM_NICKNAME);
    return szNickname;
}

std::string Player_Id() {
    return std::to_string(Get_Player_Vital_Stat_Raw(kTeam, kSlot, VITAL_PLAYER_ID));
}

void Read_Rosters_And_Players() {
    // The roster table must be loaded before the players file, since it decides which players the
    // file may make.
    Load_Rosters_File(2021);
    Import_Players_File();
}

// Imported players land on team 0, which SetUp emptied, so the count starts at 0 and must stay
// there.
int Count_Team_Zero_Players() {
    int nPlayers = 0;
    for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++)
        nPlayers += Is_Player_Slot_Used(0, nSlot);
    return nPlayers;
}

int Vital(int nStat) {
    return Get_Player_Vital_Stat_Raw(kTeam, kSlot, nStat);
}

TEST_F(PlayerImportTest, ANumberOutOfItsRangeRefusesItsLineAndIsToldOnceAFile) {
    const std::string stId = Player_Id(), stTeam = Team_Nickname();
    // The salary line's field 12 holds the value and is left open so each case can append its own
    // bad number.
    const std::string stSalary = "," + stId + "," + stTeam + ",1,F,L,QB,,0,,7,";
    const std::string stSeason = "," + stId + ",,2021," + stTeam + ",12,F L,QB,1,";
    const std::string stCombine = "," + stId + ",F L,2021,QB,74,220,";
    const std::string stRecord = "2021,NFL," + stTeam + ",";
    Write_Text_File("Input/Stats/2021_rosters.csv", std::string(kRostersHeader) +
                                                        Roster_Line("Big1", 0, "QB") +
                                                        Roster_Line("Big2", 0, "QB"));
    std::string stRound = Player_Line("Big1", 0, 12, "F", "Big", "QB");
    // Replaces the draft round, field 20, with the oversized value.
    stRound.replace(stRound.find("2017,2,40"), 9, "2017," BIG ",40");
    // The second line has its birth year replaced; rfind picks the last "1995", which is field 27.
    // Player_Line is called twice, but both calls return the same text, so the position found fits
    // the copy being changed.
    const std::string stPlayers = kPlayersHeader + stRound +
                                  Player_Line("Big2", 0, 12, "F", "Big", "QB").replace(
                                      Player_Line("Big2", 0, 12, "F", "Big", "QB").rfind("1995"),
                                      4, BIG);
    const OUT_OF_RANGE_CASE kCases[] = {
        {"Input/Stats/Players.csv", stPlayers, Read_Rosters_And_Players, "line 2, field 20",
         Count_Team_Zero_Players},
        {"Input/Stats/2021_salaries.csv", "h\n" + stSalary + "$" BIG ",,,\n" + stSalary + "-5,,,\n",
         Import_Salaries_File, "line 2, field 12", [] { return Vital(VITAL_CONTRACT_YEARS_LEFT); }},
        {"Input/Stats/2021_caproom.csv", stTeam + ",$" BIG "\n" + stTeam + ",$-" BIG "\n",
         Import_Cap_Room_File, "line 1, field 2", [] { return Vital(VITAL_SALARY); }},
        {"Input/Stats/Combine_Results.csv", "h\n" + stCombine + "1e999\n" + stCombine + "nan\n",
         Import_Combine_Results, "line 2, field 8", [] { return Vital(VITAL_FORTY_TIME); }},
        {"Input/Stats/Combine_Results.csv",
         "h\n," BIG ",F L,2021,QB,74,220,4.50\n" + stCombine + "nan\n", Import_Combine_Results,
         "line 2, field 2", [] { return Vital(VITAL_FORTY_TIME); }},
        {"Input/Stats/team_records.csv",
         "h\n" + stRecord + BIG ",0,0,1st,,400,300\n" + stRecord + "9,9,0,1st,,-" BIG ",300\n",
         Import_Team_Records_File, "line 2, field 4",
         [] { return Get_Team_Stat(kTeam, TEAM_IMPORT_STRENGTH); }},
        {"Input/Stats/Seasons.csv",
         "h\n" + stSeason + BIG ",16,0\n" + stSeason + "16,16,-" BIG "\n", Import_Seasons_File,
         "line 2, field 10", [] { return Vital(kCareerValueStat); }},
    };
    for (const OUT_OF_RANGE_CASE& c : kCases) {
        SCOPED_TRACE(c.szFile);
        Write_Text_File(c.szFile, c.stText);
        // The transcript is cleared for each case, so the count below covers only this file's
        // read.
        Test_Clear_Transcript();
        int nBefore = c.pfnFigure();
        c.pfnRead();
        // The figure is read before and after the read; an unchanged value shows that neither bad
        // line was applied.
        EXPECT_EQ(c.pfnFigure(), nBefore);
        int nTold = 0;
        for (const TEST_SHOWN& shown : Test_Get_Transcript()) {
            // Only messages that name this file are counted, and exactly one must appear, naming
            // the place of the first bad line.
            if (shown.stText.find(c.szFile) == std::string::npos)
                continue;
            nTold++;
            EXPECT_NE(shown.stText.find(c.szPlace), std::string::npos) << shown.stText;
        }
        EXPECT_EQ(nTold, 1);
    }
}

// A birth day runs to the 31st, and 32 refuses the player's line; a player without a birth date is
// taken as born on the first of January 22 years before his draft, or left without one. A height
// is feet up to 9 (10 refuses the line) and inches held within a foot.
TEST_F(PlayerImportTest, BirthDatesAndHeightsAreReadWithinTheirRanges) {
    const struct {
        const char* szLast;
        const char* szFrom;  // a part of the line and what replaces it
        const char* szTo;
        int nVital;
        int nValue;  // -1: no player
    } kCases[] = {
        {"Day31", ",5,17,1995\n", ",1,31,1995\n", VITAL_BIRTH_DATE, 19950131},
        {"Day32", ",5,17,1995\n", ",1,32,1995\n", VITAL_BIRTH_DATE, -1},
        {"Drafted", ",5,17,1995\n", ",,,\n", VITAL_BIRTH_DATE, 19950101},
        {"Undrafted", "2017,2,40,,6,2,5,17,1995\n", ",2,40,,6,2,,,\n", VITAL_BIRTH_DATE, 0},
        {"Nine", "6'2\"", "9'11\"", VITAL_HEIGHT, 119},
        {"Ten", "6'2\"", "10'0\"", VITAL_HEIGHT, -1},
        {"Wide", "6'2\"", "6'14\"", VITAL_HEIGHT, 83},
    };
    std::string stRosters = kRostersHeader, stPlayers = kPlayersHeader;
    for (const auto& c : kCases) {
        // Each case has its own roster entry keyed by its last name, which serves as the Ostrel ID
        // in both files.
        stRosters += Roster_Line(c.szLast, 0, "QB");
        std::string stLine = Player_Line(c.szLast, 0, 9, "F", c.szLast, "QB");
        stPlayers += stLine.replace(stLine.find(c.szFrom), strlen(c.szFrom), c.szTo);
    }
    Write_Text_File("Input/Stats/2021_rosters.csv", stRosters);
    Load_Rosters_File(2021);
    Write_Text_File(PLAYERS_FILE_PATH, stPlayers);
    Import_Players_File();
    for (const auto& c : kCases) {
        int nSlot = Find_Slot(c.szLast);
        // A refused line leaves no slot, which shows up as -1 here.
        EXPECT_EQ(nSlot < 0 ? -1 : Get_Player_Vital_Stat_Raw(nTeam, nSlot, c.nVital), c.nValue)
            << c.szLast;
    }
}

}  // namespace
