// The league, team, city and stadium editors' actions and the options' actions, each once on the
// fixture league: the league afterwards, the kept tables clean; each refusal with its reason and
// the league as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/league_writes.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine.h"
#include "fixtures/fixture_league.h"
#include "game/city_stadium_actions.h"
#include "game/game_option_actions.h"
#include "game/league_edit_actions.h"
#include "platform/test_api.h"
#include "season/season.h"

namespace {

// Fixture for the league, team, city, stadium and option actions. The case loops below call
// SetUp() again before each case, so every case starts from the same fresh league.
class LeagueSetupActionsTest : public ::testing::Test {
protected:
    // The platform is reset before the league is built. The week is set to 0 and Commissioner Mode
    // is turned on, so each action is tried at the start of a season with the commissioner's
    // rights.
    void SetUp() override {
        Test_Reset_Platform();
        Build_Fixture_League();
        gCurrentWeek = 0;
        gCommissionerMode = 1;
    }
};

// One action that must succeed. act runs it and returns its result, and check then inspects the
// league it left behind.
struct DONE_CASE {
    const char* szName;
    std::function<ACTION_RESULT()> act;
    std::function<void()> check;  // the league afterwards
};

// Shared by every case that passes &Refused_Field. The refusal loop sets it to -1 before each
// action, so an action that names no field leaves -1 for the comparison.
int Refused_Field;  // where an action names the field it refused

// Each edit as the league holds it with a change made; the last one asked for of each kind.
const LEAGUE_SETTINGS_EDIT* League_Settings(std::function<void(LEAGUE_SETTINGS_EDIT&)> change) {
    static LEAGUE_SETTINGS_EDIT edit;
    Read_League_Settings(&edit);
    // Set before change runs, so a case's lambda can still override it.
    edit.bWildCardsEditable = 1;
    change(edit);
    return &edit;
}

const LEAGUE_TEAM_EDIT* League_Team(int nTeam, std::function<void(LEAGUE_TEAM_EDIT&)> change) {
    static LEAGUE_TEAM_EDIT edit;
    Read_League_Team(nTeam, &edit);
    change(edit);
    return &edit;
}

// Only the first CITY_EDITED_STATS stats and the photo are read from the league. The lambda then
// changes some of them before the edit is handed to Edit_City.
const CITY_EDIT* City(int nCity, std::function<void(CITY_EDIT&)> change) {
    static CITY_EDIT edit;
    for (int nStat = 0; nStat < CITY_EDITED_STATS; nStat++)
        edit.anStats[nStat] = Get_City_Stat(nCity, nStat);
    Get_City_Photo(nCity, edit.szPhoto, (int)sizeof edit.szPhoto);
    change(edit);
    return &edit;
}

const STADIUM_EDIT* Stadium(int nTeam, std::function<void(STADIUM_EDIT&)> change) {
    static STADIUM_EDIT edit;
    Read_Stadium(nTeam, &edit);
    change(edit);
    return &edit;
}

const GAME_OPTIONS* Options(std::function<void(GAME_OPTIONS&)> change) {
    static GAME_OPTIONS options;
    Read_Game_Options(&options);
    change(options);
    return &options;
}

// Reads a team string into a fixed buffer and returns a copy, so the result can be compared with
// == in the checks.
std::string Team_String(int nTeam, int nString) {
    char szText[TEAM_STRING_SIZE];
    Get_Team_String(szText, (int)sizeof szText, nTeam, nString);
    return szText;
}

std::string City_Name(int nCity) {
    char szName[CITY_NAME_SIZE];
    Get_City_Name(nCity, szName, (int)sizeof szName);
    return szName;
}

TEST_F(LeagueSetupActionsTest, EachActionLeavesTheLeagueAsAsked) {
    // Each case runs on its own fresh league. The checks test only the fields the action touched,
    // and the loop adds the kept-tables check after every case.
    const DONE_CASE kCases[] = {
        {"league settings",
         [] {
             return Edit_League_Settings(League_Settings([](LEAGUE_SETTINGS_EDIT& e) {
                                             safe_strncpy(e.aszLeagueNames[1], "Western", (int)sizeof e.aszLeagueNames[1]);
                                             safe_strncpy(e.aszDivisionNames[2], "Lakes", (int)sizeof e.aszDivisionNames[2]);
                                             e.nSalaryCap = 150000000;
                                             e.anPercents[5] = -30;  // Player Aging
                                             e.bSuperBowl = 0;
                                             e.nPlayoffOvertimeRule = 3;
                                             e.nOvertimePeriodLength = 5;
                                         }),
                                         &Refused_Field);
         },
         [] {
             char szName[LEAGUE_NAME_SIZE];
             Get_League_Name(1, szName, (int)sizeof szName);
             EXPECT_STREQ(szName, "Western");
             Get_Division_Name(2, szName, (int)sizeof szName);
             EXPECT_STREQ(szName, "Lakes");
             EXPECT_EQ(Get_Universe_Stat(UNIVERSE_SALARY_CAP), 150000000);
             EXPECT_EQ(Get_Universe_Stat(UNIVERSE_AGING), -30);
             EXPECT_EQ(gSuperBowl, 0);
             EXPECT_EQ(gPlayoffOvertimeRule, 3);
             EXPECT_EQ(gOvertimePeriodLength, 5);
         }},
        {"rules off their lists, which keep the stored ones",
         [] {
             // The stored rules are set first. The edit then asks for 4, 2 and
             // LEAGUE_SETTING_UNCHOSEN, and the check expects 2, 1 and 1 back. So the action
             // succeeds but leaves these three rules as they were stored.
             gPlayoffOvertimeRule = 2;
             gKickoffTouchbackLine = 1;
             gOvertimeRule = 1;
             return Edit_League_Settings(League_Settings([](LEAGUE_SETTINGS_EDIT& e) {
                                             e.nPlayoffOvertimeRule = 4;
                                             e.nKickoffTouchbackLine = 2;
                                             e.nOvertimeRule = LEAGUE_SETTING_UNCHOSEN;
                                         }),
                                         &Refused_Field);
         },
         [] {
             EXPECT_EQ(gPlayoffOvertimeRule, 2);
             EXPECT_EQ(gKickoffTouchbackLine, 1);
             EXPECT_EQ(gOvertimeRule, 1);
         }},
        {"a team's fields",
         [] {
             gOwnerMode = 1;  // the cash a team holds shows in Owner Mode only
             return Edit_League_Team(3, League_Team(3, [](LEAGUE_TEAM_EDIT& e) {
                                         safe_strncpy(e.szNickname, "Herons", (int)sizeof e.szNickname);
                                         safe_strncpy(e.szAbbreviation, "HER", (int)sizeof e.szAbbreviation);
                                         e.nCash = 12345678;
                                         e.nControl = CONTROL_HUMAN;
                                     }),
                                     &Refused_Field);
         },
         [] {
             EXPECT_EQ(Team_String(3, TEAM_NICKNAME), "Herons");
             EXPECT_NE(Team_String(3, TEAM_CITY), "");  // the home, not typed, as it was
             EXPECT_EQ(Team_String(3, TEAM_ABBREVIATION), "HER");
             EXPECT_EQ(Get_Team_Financial_Stat(3, FIN_CASH), 12345678);
             EXPECT_EQ(Get_Team_Stat(3, TEAM_CONTROL), CONTROL_HUMAN);
         }},
        {"the user's team handed to the computer",
         [] {
             // Handing the user's own team to the computer also clears gUserTeam to NO_USER_TEAM,
             // which is what the check looks for.
             return Edit_League_Team(FIXTURE_HUMAN_TEAM,
                                     League_Team(FIXTURE_HUMAN_TEAM,
                                                 [](LEAGUE_TEAM_EDIT& e) {
                                                     e.nControl = CONTROL_COMPUTER;
                                                 }),
                                     &Refused_Field);
         },
         [] { EXPECT_EQ(gUserTeam, NO_USER_TEAM); }},
        {"a home city, the first of the table",
         [] {
             // Guard: if team 4 already lived in city 0, the check would pass even if the action
             // did nothing.
             EXPECT_NE(Get_Team_Stat(4, TEAM_CITY_INDEX), 0);
             return Set_Team_Home_City(4, 0);
         },
         [] { EXPECT_EQ(Get_Team_Stat(4, TEAM_CITY_INDEX), 0); }},
        {"a start year, after the question",
         [] {
             // The league is made to look two seasons in, and the confirmation box is answered
             // with OK in advance. The check then expects the new start year and the season number
             // back at 0.
             gSeasonNumber = 2;
             Test_Answer_Message_Box(IDOK);
             return Edit_League_Settings(
                 League_Settings([](LEAGUE_SETTINGS_EDIT& e) { e.nStartYear = 2005; }),
                 &Refused_Field);
         },
         [] {
             EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FIRST_YEAR), 2005);
             EXPECT_EQ(gSeasonNumber, 0);
         }},
        {"a division",
         [] {
             // The team and league edits are read unchanged and passed in as they stand. Only the
             // division argument, 6, asks for a change.
             const LEAGUE_TEAM_EDIT* pTeam = League_Team(5, [](LEAGUE_TEAM_EDIT&) {});
             const LEAGUE_SETTINGS_EDIT* pLeague = League_Settings([](LEAGUE_SETTINGS_EDIT&) {});
             return Change_Team_Division(5, 6, pTeam, pLeague, &Refused_Field);
         },
         [] { EXPECT_EQ(Get_Team_Stat(5, TEAM_DIVISION), 6); }},
        {"a new team",
         [] {
             int nTeam;
             ACTION_RESULT result = Add_League_Team(&nTeam);
             // The new team goes in the first unused index, right after the fixture's teams. It
             // must be run by the computer and get a roster of at least 51 players.
             EXPECT_EQ(nTeam, FIXTURE_TEAM_COUNT);
             return result;
         },
         [] {
             EXPECT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT + 1);
             EXPECT_EQ(Get_Team_Stat(FIXTURE_TEAM_COUNT, TEAM_CONTROL), CONTROL_COMPUTER);
             EXPECT_GE(Count_Players(FIXTURE_TEAM_COUNT, ALL_ROSTERS), 51);
         }},
        {"a team erased",
         [] {
             const LEAGUE_SETTINGS_EDIT* pLeague = League_Settings([](LEAGUE_SETTINGS_EDIT&) {});
             // Removes team 9. The check expects the active count to drop by exactly one.
             return Erase_League_Team(9, 0, pLeague);
         },
         [] { EXPECT_EQ(Count_Active_Teams(), FIXTURE_TEAM_COUNT - 1); }},
        {"every team to the computer", [] { return Set_Every_Team_Control(0); },
         [] {
             EXPECT_EQ(Count_Human_Teams(), 0);
             EXPECT_EQ(gUserTeam, NO_USER_TEAM);
         }},
        {"every team to people", [] { return Set_Every_Team_Control(1); },
         [] { EXPECT_EQ(Count_Human_Teams(), FIXTURE_TEAM_COUNT); }},
        {"the week", [] { return Set_League_Week(3); }, [] { EXPECT_EQ(gCurrentWeek, 3); }},
        {"Commissioner Mode", [] { return Switch_Commissioner_Mode(0); },
         [] { EXPECT_EQ(gCommissionerMode, 0); }},
        {"the editor's close with a new schedule",
         [] {
             // Team 0's city is renamed so that it sorts last. The check expects that team at the
             // last active index after the close, so closing the editor sorted the teams and
             // rebuilt the kept tables.
             Set_Team_String(0, TEAM_CITY, "Zzyzx");
             return Finish_League_Edit(1);
         },
         [] {
             EXPECT_EQ(Team_String(Count_Active_Teams() - 1, TEAM_CITY), "Zzyzx");
             EXPECT_STREQ(Check_Kept_Tables(), "");
         }},
        {"a city's figures",
         [] {
             const CITY_EDIT* pCity = City(2, [](CITY_EDIT& e) {
                 e.anStats[CITY_POPULATION] = 654321;
                 e.anStats[CITY_LATITUDE] = -40071;
                 safe_strncpy(e.szPhoto, "Harbor", (int)sizeof e.szPhoto);
             });
             return Edit_City(2, pCity, &Refused_Field);
         },
         [] {
             EXPECT_EQ(Get_City_Stat(2, CITY_POPULATION), 654321);
             EXPECT_EQ(Get_City_Stat(2, CITY_LATITUDE), -40071);
             char szPhoto[CITY_PHOTO_SIZE];
             Get_City_Photo(2, szPhoto, (int)sizeof szPhoto);
             EXPECT_STREQ(szPhoto, "Harbor");
         }},
        {"a city renamed to sort first",
         [] {
             int nCity;
             // "Aaa City" sorts ahead of every fixture city. So the renamed city moves to index 0,
             // and nCity reports where it went.
             ACTION_RESULT result = Rename_City(5, "Aaa City", &nCity);
             EXPECT_EQ(nCity, 0);
             return result;
         },
         [] { EXPECT_EQ(City_Name(0), "Aaa City"); }},
        {"a photo chosen", [] { return Choose_City_Photo(3, "Skyline"); },
         [] {
             char szPhoto[CITY_PHOTO_SIZE];
             Get_City_Photo(3, szPhoto, (int)sizeof szPhoto);
             EXPECT_STREQ(szPhoto, "Skyline");
         }},
        {"a city erased",
         [] {
             // The check walks every active team and expects each city index to be below the new
             // count. So no team is left pointing past the shortened table.
             int nCities = Count_Cities();
             ACTION_RESULT result = Erase_League_City(1);
             EXPECT_EQ(Count_Cities(), nCities - 1);
             return result;
         },
         [] {
             for (int nTeam = 0; nTeam < Count_Active_Teams(); nTeam++)
                 EXPECT_LT(Get_Team_Stat(nTeam, TEAM_CITY_INDEX), Count_Cities()) << nTeam;
         }},
        {"the cities sorted",
         [] {
             // The name is chosen to sort last, so after sorting it must sit at the last index.
             Set_City_Name(0, "Zzyzx");
             return Sort_League_Cities();
         },
         [] { EXPECT_EQ(City_Name(Count_Cities() - 1), "Zzyzx"); }},
        {"the teams sorted",
         [] {
             Set_Team_String(0, TEAM_CITY, "Zzyzx");
             return Sort_League_Teams();
         },
         [] { EXPECT_EQ(Team_String(Count_Active_Teams() - 1, TEAM_CITY), "Zzyzx"); }},
        {"a new city",
         [] {
             int nCity;
             // Only the new city's position is checked: a default name at the end of the table.
             return Add_League_City(&nCity);
         },
         [] { EXPECT_EQ(City_Name(Count_Cities() - 1), "New City"); }},
        {"a stadium",
         [] {
             // The name, capacity, structure and surface are stored as given. The check expects
             // the sight-lines stat at 1200 once grade item 2 is set to 4.
             return Edit_Stadium(6, Stadium(6, [](STADIUM_EDIT& e) {
                                     safe_strncpy(e.szName, "Lakeside Field", (int)sizeof e.szName);
                                     e.nCapacity = 71234;
                                     e.nStructure = 2;
                                     e.nSurface = 1;
                                     e.anGradeItems[2] = 4;
                                 }));
         },
         [] {
             EXPECT_EQ(Team_String(6, TEAM_HOME_LOCATION), "Lakeside Field");
             EXPECT_EQ(Get_Team_Stadium_Stat(6, STADIUM_CAPACITY), 71234);
             EXPECT_EQ(Get_Team_Stadium_Stat(6, STADIUM_STRUCTURE), 2);
             EXPECT_EQ(Get_Team_Stadium_Stat(6, STADIUM_SURFACE), 1);
             EXPECT_EQ(Get_Team_Stadium_Stat(6, STADIUM_SIGHT_LINES), 1200);
         }},
        {"the options",
         [] {
             // Besides the fields themselves, the check expects difficulty 2 to show up as
             // PREF_FAME_TABLE as well.
             return Set_Game_Options(Options([](GAME_OPTIONS& o) {
                 o.bPerfectScouting = 1;
                 o.nTextDisplaySpeed = 0;
                 o.nDifficulty = 2;
                 o.nAgingModifier = -100;
                 o.bReplayMode = 1;  // a season after the historical ones keeps it off
             }));
         },
         [] {
             EXPECT_EQ(gPerfectScouting, 1);
             EXPECT_EQ(gTextDisplaySpeed, 0);
             EXPECT_EQ(gDifficulty, 2);
             EXPECT_EQ(Get_User_Preference(PREF_FAME_TABLE), 2);
             EXPECT_EQ(gAgingModifier, -100);
             EXPECT_EQ(gReplayMode, 0);
         }},
        {"Owner Mode", [] { return Switch_Owner_Mode(1); }, [] { EXPECT_EQ(gOwnerMode, 1); }},
        {"the notes", [] { return Edit_Database_Notes("Third season of the rebuild."); },
         [] {
             char szNotes[512];
             Get_Database_Notes(szNotes, (int)sizeof szNotes);
             EXPECT_STREQ(szNotes, "Third season of the rebuild.");
         }},
        {"the injury stop, off", [] { return Set_Injury_Contingency(0, 6); },
         [] { EXPECT_EQ(Get_User_Preference(PREF_INJURY_CONTINGENCY), -6); }},
        {"the rest of the run simulated", [] { return Choose_Game_Coaching(2, 0, 1, SIMULATE_THE_RUN); },
         [] { EXPECT_EQ(gSkipPregameDialog, 1); }},
    };
    // SCOPED_TRACE labels any failure with the case name. SetUp() rebuilds the league, because the
    // cases run one after another in a single test.
    for (const DONE_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        SetUp();
        ACTION_RESULT result = c.act();
        // A refusal would show its reason next to the failure.
        EXPECT_TRUE(result.bDone) << result.szReason;
        c.check();
        // An empty string means Check_Kept_Tables found the kept tables consistent with the league
        // after this case's action.
        EXPECT_STREQ(Check_Kept_Tables(), "");
    }
}

// One action that must be refused. It carries the exact reason expected and the field that the
// action must report.
struct REFUSED_CASE {
    const char* szName;
    std::function<ACTION_RESULT()> act;
    const char* szReason;
    int nField;  // the field named, -1 where the action names none
};

TEST_F(LeagueSetupActionsTest, EachRefusalSaysWhyAndChangesNothing) {
    const REFUSED_CASE kCases[] = {
        {"a cap beyond the limit",
         [] {
             // A valid change to the league's first name goes along with the bad cap, one above
             // 1,000,000,000. The refusal must keep the valid change out too, or Is_League_Changed
             // would report it.
             return Edit_League_Settings(League_Settings([](LEAGUE_SETTINGS_EDIT& e) {
                                             safe_strncpy(e.aszLeagueNames[0], "Changed", (int)sizeof e.aszLeagueNames[0]);
                                             e.nSalaryCap = 1000000001;
                                         }),
                                         &Refused_Field);
         },
         "Salary Cap must be from 0 to 1,000,000,000.", LEAGUE_FIELD_SALARY_CAP},
        {"a start year before the limit",
         [] {
             // One year below the lowest allowed start year.
             return Edit_League_Settings(
                 League_Settings([](LEAGUE_SETTINGS_EDIT& e) { e.nStartYear = 1899; }),
                 &Refused_Field);
         },
         "Start Year must be from 1900 to 2200.", LEAGUE_FIELD_START_YEAR},
        {"wins its games did not count",
         [] {
             // The nickname change goes along with the typed wins, so the whole edit must be
             // dropped, not only the wins.
             return Edit_League_Team(3, League_Team(3, [](LEAGUE_TEAM_EDIT& e) {
                                         safe_strncpy(e.szNickname, "Changed", (int)sizeof e.szNickname);
                                         e.nWins = 5;
                                     }),
                                     &Refused_Field);
         },
         "Wins are counted from the results of this season's games; they cannot be typed.",
         LEAGUE_FIELD_WINS},
        {"a city past the table", [] { return Set_Team_Home_City(4, Count_Cities()); },
         "There is no city 32 for team 4.", -1},
        {"a week past the season", [] { return Set_League_Week(SCHEDULE_WEEKS); },
         "There is no week 22.", -1},
        {"a time zone beyond the limit",
         [] {
             // The population changes as well, but the refused field expected is the time zone,
             // set one past the last allowed zone, 3.
             const CITY_EDIT* pCity = City(2, [](CITY_EDIT& e) {
                 e.anStats[CITY_POPULATION] = 5;
                 e.anStats[CITY_TIME_ZONE] = 4;
             });
             return Edit_City(2, pCity, &Refused_Field);
         },
         "Time Zone must be from 0 to 3.", CITY_TIME_ZONE},
        {"a latitude past a circle",
         [] {
             // The expected message gives the bound in degrees, while the value written is
             // -360001. So the stored latitude is on a finer scale than whole degrees, and this
             // value lies just past -360.
             const CITY_EDIT* pCity = City(2, [](CITY_EDIT& e) { e.anStats[CITY_LATITUDE] = -360001; });
             return Edit_City(2, pCity, &Refused_Field);
         },
         "Latitude must be a number of degrees from -360 to 360.", CITY_LATITUDE},
        {"a city without a name",
         [] {
             int nCity;
             // An empty name is refused. Rename_City takes no field pointer, so the field expected
             // stays -1.
             return Rename_City(2, "", &nCity);
         },
         "All cities must have a name. If you wish to erase a city, return to the City Editor "
         "and hit the 'Erase City' button.",
         -1},
        {"a capacity beyond the limit",
         [] {
             // A capacity one past 1,000,000, with the name changed too. Edit_Stadium takes no
             // field pointer, so -1 is expected here as well.
             return Edit_Stadium(6, Stadium(6, [](STADIUM_EDIT& e) {
                                     safe_strncpy(e.szName, "Changed", (int)sizeof e.szName);
                                     e.nCapacity = 1000001;
                                 }));
         },
         "Capacity must be from 0 to 1,000,000.", -1},
        {"a difficulty past the last",
         [] {
             return Set_Game_Options(Options([](GAME_OPTIONS& o) {
                 o.bPerfectScouting = 1;
                 // DIFFICULTY_LEVELS is one past the last level, which the message gives as 3.
                 o.nDifficulty = DIFFICULTY_LEVELS;
             }));
         },
         "Difficulty Level must be from 0 to 3.", -1},
    };
    // Each case rebuilds the league, marks it unchanged and resets Refused_Field. After the
    // action, the changed flag can only reflect that action, and the field can only be one the
    // action wrote.
    for (const REFUSED_CASE& c : kCases) {
        SCOPED_TRACE(c.szName);
        SetUp();
        Mark_League_Unchanged();
        Refused_Field = -1;
        ACTION_RESULT result = c.act();
        EXPECT_FALSE(result.bDone);
        EXPECT_STREQ(result.szReason, c.szReason);
        EXPECT_EQ(Refused_Field, c.nField);
        EXPECT_FALSE(Is_League_Changed());
    }
}

// A full league takes no new team, and a division that would hold too many teams takes none.
TEST_F(LeagueSetupActionsTest, TheLeaguesStructureRefusesWhatItCannotHold) {
    Set_Universe_Stat(UNIVERSE_SEASON_GAMES, 8);  // few enough games for 36 teams
    // Teams are added until the league's limit is reached. Each addition must succeed, or the
    // refusal below would come too early.
    while (Count_Active_Teams() < LEAGUE_TEAM_COUNT) {
        int nTeam;
        ASSERT_TRUE(Add_League_Team(&nTeam).bDone);
    }
    // Marked after filling, so the check below concerns only the refused addition.
    Mark_League_Unchanged();
    int nTeam;
    ACTION_RESULT result = Add_League_Team(&nTeam);
    EXPECT_STREQ(result.szReason, "Cannot exceed 36 teams in database");
    // A refused addition reports -1 rather than a team index.
    EXPECT_EQ(nTeam, -1);
    EXPECT_FALSE(Is_League_Changed());

    // Rebuilds the fixture, dropping the 36-team league before the division part.
    SetUp();
    int nFullDivision = Get_Team_Stat(0, TEAM_DIVISION);
    // Walks the teams from index 1 upward and moves each team outside team 0's division into it,
    // until that division holds 13 teams. Teams already in it are skipped.
    for (int nMoved = 1; Count_Division_Teams(nFullDivision) < 13; nMoved++) {
        if (Get_Team_Stat(nMoved, TEAM_DIVISION) != nFullDivision)
            Set_Team_Stat(nMoved, TEAM_DIVISION, nFullDivision);
    }
    // Guard: team 31 must not have been moved by the loop, or the move below would not be a
    // change.
    int nOutside = 31;
    ASSERT_NE(Get_Team_Stat(nOutside, TEAM_DIVISION), nFullDivision);
    int nOld = Get_Team_Stat(nOutside, TEAM_DIVISION);
    const LEAGUE_TEAM_EDIT* pTeam = League_Team(nOutside, [](LEAGUE_TEAM_EDIT&) {});
    const LEAGUE_SETTINGS_EDIT* pLeague = League_Settings([](LEAGUE_SETTINGS_EDIT&) {});
    // The refusal is checked through bDone and the team's division, which must be left as it was.
    EXPECT_FALSE(Change_Team_Division(nOutside, nFullDivision, pTeam, pLeague, &Refused_Field).bDone);
    EXPECT_EQ(Get_Team_Stat(nOutside, TEAM_DIVISION), nOld);
}

// A season's universe loaded for the New Game dialog, a game started from it with the choices,
// and the league kept before it put back.
TEST_F(LeagueSetupActionsTest, ANewGameStartsWithItsChoicesOrPutsBackTheLeagueBefore) {
    ASSERT_TRUE(Platform_Make_Directory("databases"));
    // The untouched fixture league is saved under the season-2020 name that
    // Load_New_Game_Season(2020) then loads. The renaming after the save is only in memory.
    ASSERT_EQ(Save_Game_File("databases/universe-2020.dat"), SAVE_OK);
    Set_Team_String(0, TEAM_CITY, "Before");
    // The kept copy holds the renamed league. Loading the season replaces it, and putting it back
    // must bring back "Before".
    ASSERT_TRUE(Keep_League_Copy());
    EXPECT_TRUE(Load_New_Game_Season(2020).bDone);
    EXPECT_NE(Team_String(0, TEAM_CITY), "Before");
    EXPECT_TRUE(Put_Back_League_Before_New_Game().bDone);
    EXPECT_EQ(Team_String(0, TEAM_CITY), "Before");
    EXPECT_STREQ(Check_Kept_Tables(), "");

    // A second copy is kept, so there is one for the start below to release.
    ASSERT_TRUE(Keep_League_Copy());
    ASSERT_TRUE(Load_New_Game_Season(2020).bDone);
    NEW_GAME_CHOICES choices = {};
    choices.nSeason = 2020;
    // Team 6 as the user's team plus team 2 marked human gives the two human teams expected.
    choices.nUserTeam = 6;
    choices.abHuman[2] = 1;
    choices.nDifficulty = 3;
    safe_strncpy(choices.szManagerName, "Lee Park", (int)sizeof choices.szManagerName);
    choices.bReplayMode = 1;
    EXPECT_TRUE(Start_New_Game(&choices).bDone);
    EXPECT_EQ(gUserTeam, 6);
    EXPECT_EQ(Count_Human_Teams(), 2);
    EXPECT_EQ(Team_String(6, TEAM_MANAGER_NAME), "Lee Park");
    EXPECT_EQ(gDifficulty, 3);
    EXPECT_EQ(gReplayMode, 1);
    EXPECT_EQ(gCurrentWeek, 0);
    EXPECT_STREQ(Check_Kept_Tables(), "");
    EXPECT_FALSE(Put_Back_League_Before_New_Game().bDone);  // the start let the copy go

    choices.nUserTeam = LEAGUE_TEAM_COUNT;  // no team to run
    // The refused start must leave the league as loaded, with no change flagged.
    Mark_League_Unchanged();
    EXPECT_STREQ(Start_New_Game(&choices).szReason,
                 "There is no team 36 to run in the league loaded.");
    EXPECT_FALSE(Is_League_Changed());
}

}  // namespace
