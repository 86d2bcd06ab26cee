// Teams: the team record, slots, cities, standings, titles and season records.
#pragma once

#include <stdint.h>

#include "database/league_block.h"

// ---- team record (team_record.cpp) -------------------------------------------------------------
extern int gActiveTeamCount;

void Get_Team_String(char* st, int nSize, int nTeam, int nString);
// "stadiums\<picture name>.jpg"; the stadium's name stands in for a missing picture name.
void Get_Stadium_Picture_Name(char* st, int nSize, int nTeam);
int Get_Team_Stat(int nTeam, int nStat);
int Get_Team_Stadium_Stat(int nTeam, int nStat);
int Get_Team_City_Stat(int nTeam, int nStat);
int Is_Returning_Position(int nPosition);  // RB, FB, TE, WR, CB, S
// The stored returner while he still plays a returning position; NO_SLOT_BYTE otherwise, and for
// a team or kind out of range.
uint8_t Get_Stored_Team_Returner(int nTeam, int nKind);
int Backup_Team_Structure(TEAM* pBuffer, int nTeam);
uint32_t Get_Teams_And_Cities_Sum(void);

// Scheme and formation names.
int Get_Defensive_Formation_Index(const char* szName);
int Get_Offensive_Formation_Index(const char* szName);
void Get_Defensive_Formation_Name(int nIndex, char* szOut, int nSize);
void Get_Offensive_Formation_Name(int nIndex, char* szOut, int nSize);

// ---- team slot operations (team_slots.cpp) -----------------------------------------------------

// ---- human-run teams (human_team.cpp) -----------------------------------------------------------
int Is_Human_Team(int nTeam);
// A league team in use that the computer runs: its control word says so, or the computer runs
// every team.
int Is_Computer_Team(int nTeam);
int Count_Human_Teams(void);  // the teams Is_Human_Team counts
int Get_Human_Team(int n);    // the n-th human-run league team; -1 when there are fewer
int Has_Several_Human_Teams(void);

// ---- a team's engine images (team_images.cpp) --------------------------------------------------
// The raw playbook image (OFFENSIVE_PLAYBOOK_BYTES or DEFENSIVE_PLAYBOOK_BYTES) of a team in use
// or a pseudo-team, to read; NULL for any other team. Written through Edit_Team_Playbook_Image.
const uint8_t* Get_Team_Playbook_Image(int nTeam, int bDefence);
// The FORMATION_SPOTS lineup entries of one formation, to read; NULL for a bad team or formation.
// Written through Edit_Team_Formation_Lineup.
const int32_t* Get_Team_Formation_Lineup(int nTeam, int nFormation);
// Changes with every write to the team's playbooks or formation lineups, and with its slots.
uint64_t Get_Team_Images_Version(int nTeam);
// Changes with every write to the team's playbooks, and with its whole record.
uint64_t Get_Team_Playbooks_Version(int nTeam);

// ---- a team's logo file (team_logo_file.cpp) ----------------------------------------------------
// The logo file name of a team, by its city: "logos\<key>.png", else ".jpg", else the filler.
void Get_Team_Logo_File(char* szOut, int nSize, int nTeam);

// ---- downloaded photos and logos (photo_install.cpp) --------------------------------------------
void Install_Player_Photos(void);
// The player's downloaded portrait copied as his photo unless the photo is there already.
void Install_Player_Photo(int nTeam, int nSlot);
void Install_Team_Logos(void);
// The picture keys of a team's nickname: 0..31, -1 for none (photo_install.cpp).
int Get_Modern_Team_Key(int nTeam);
int Get_Historical_Team_Key(int nTeam, int nYear);
// "Photos/Downloads/<outside-database id>.jpg": 1 when the player has an id.
int Get_Player_Photo_Path(int nTeam, int nSlot, char* szOut, int nSize);
// "Logos/Downloads/<abbreviation>-<year>.png", the year at most 2021: 1 when that file is there.
int Get_Team_Logo_Path(int nTeam, char* szOut, int nSize);

// ---- the card game's franchises and their helmet art (franchises.cpp) ---------------------------
#define FRANCHISE_COUNT 32
// The franchise 0..31 of a team abbreviation in the current season; 26 for one no franchise has.
int Get_Franchise_Index(const char* szAbbreviation);
void Get_Helmet_Image_Path(char* szOut, int nSize, int nTeam, int bFacing);

// ---- league texts (text_league.cpp) -----------------------------------------------------------
#define TEAM_LABEL_SIZE 64
#define WEEK_NAME_SIZE 32
#define MANAGER_FACE_FILE_SIZE 32

void Get_Team_Label(int nTeam, char* szOut, int nSize);
void Get_Team_City(int nTeam, char* szOut, int nSize);
void Get_Team_Nickname(int nTeam, char* szOut, int nSize);
void Get_Team_Short_Name(int nTeam, char* szOut, int nSize);
void Get_Manager_Face_File(int nTeam, char* szOut, int nSize);
void Get_Week_Name(int nWeek, char* szOut, int nSize);
void Get_Week_Short_Name(int nWeek, char* szOut, int nSize);

// ---- the final games and the title counts (championship_games.cpp) ---------------------------
#define FIRST_CHAMPIONSHIP_SEASON 1966
#define LAST_CHAMPIONSHIP_SEASON 2065
#define CHAMPIONSHIP_GAME_COUNT 100
#define CHAMPIONSHIP_FIELD_SIZE 64  // holds every field of the table
#define CHAMPIONSHIP_LINE_SIZE 128  // holds every line of Format_Championship_Game_Line

enum CHAMPIONSHIP_FIELD {
    CHAMPIONSHIP_NUMERAL = 0,
    CHAMPIONSHIP_DATE,  // up to 2012 "0YYYY-MM-DD Month D", then "Month D"
    CHAMPIONSHIP_YEAR,  // the calendar year after a blank
    CHAMPIONSHIP_WINNER,
    CHAMPIONSHIP_SCORE,  // the winner's points first
    CHAMPIONSHIP_LOSER,
    CHAMPIONSHIP_STADIUM,
    CHAMPIONSHIP_CITY,
    CHAMPIONSHIP_STATE,  // after a blank
    CHAMPIONSHIP_FIELD_COUNT
};

// One row per season 1966..2065.
extern const char* const gChampionshipGames[CHAMPIONSHIP_GAME_COUNT][CHAMPIONSHIP_FIELD_COUNT];

// The field of the season's row, the season clamped to the table; "" for a field out of range.
void Get_Championship_Game_Field(char* szOut, int nSize, int nYear, int nField);
// The season's final game in one line; "" before 1966.
void Format_Championship_Game_Line(int nYear, char* szOut, int nSize);
// Titles won by the team's nickname in the seasons before nStartYear (at most up to 2020).
int Count_Super_Bowl_Wins(int nTeam, int nStartYear);
int Count_Early_League_Titles(int nTeam, int nStartYear);
int Count_AFL_Titles(int nTeam, int nStartYear);

// ---- standings (standings.cpp) ---------------------------------------------------------------
int Get_Team_Standings_Key(int nTeam);  // league-wide; higher is better
int Get_Team_Division_Key(int nTeam);
int Get_League_Best_Runner_Up(int nLeague, int bSecond);  // the wild-card line, or NO_TEAM
int Get_Team_Magic_Number(int nTeam);  // chasing: -(wins still possible) or INT32_MIN; else >= 0
int Has_Team_Clinched(int nTeam);
int Is_Team_In_Contention(int nTeam);
int Get_Division_Team_At_Place(int nDivision, int nPlace, int nSeason);
int Get_Past_Finalist(int nKind, int bFlag, int nSeasonsBack);
// A team's best result of the season: champion, league champion, division leader or none.
#define TITLE_LEVEL_NONE 0
#define TITLE_LEVEL_DIVISION 5
#define TITLE_LEVEL_LEAGUE 7
#define TITLE_LEVEL_CHAMPION 8
int Get_Team_Title_Level(int nTeam);  // also records the team's finish of the season
// The human-run league team with the highest title level (the first of equals), or NO_TEAM.
int Get_Best_User_Team(void);

// ---- cities (cities.cpp) -----------------------------------------------------------------------
void Get_City_Name(int nCity, char* szOut, int nSize);
void Get_City_Photo(int nCity, char* szOut, int nSize);
int Get_City_Stat(int nCity, int nStat);
int Count_Cities(void);
int Find_City_By_Name(const char* szName);  // the city's index, -1 when none has that name
void Export_Cities_File(void);

// ==== team season records and totals (team_records.cpp, team_totals.cpp) =======================
// TEAM_YEARLY_CHAR bytes of a season row.
enum TEAM_YEARLY_CHAR {
    YEARLY_WINS = 0,
    YEARLY_DIVISION_PLACE = 1,
    YEARLY_LOSSES = 4,
    YEARLY_TIES = 8,
    YEARLY_HOME_WINS = 12,
    YEARLY_HOME_LOSSES = 16,
    YEARLY_HOME_TIES = 20,
    YEARLY_PLAYOFF_WINS = 24,
    YEARLY_PLAYOFF_LOSSES = 28
};
// TEAM_YEARLY_INT values of a season row.
enum TEAM_YEARLY_INT {
    YEARLY_FINANCE_A = 0,
    YEARLY_FINANCE_B = 1,
    YEARLY_LEAGUE_PLACE = 2,
    YEARLY_FINISH = 3
};
#define MAX_YEARLY_CHAR 127
// Kinds of Get_Team_History_Stat.
enum TEAM_HISTORY_STAT {
    HISTORY_SUCCESS = 0,
    HISTORY_WINS,
    HISTORY_LOSSES,
    HISTORY_TIES,
    HISTORY_PLAYOFF_WINS,
    HISTORY_PLAYOFF_LOSSES,
    HISTORY_PLAYOFF_SEASONS,
    HISTORY_FINALS,
    HISTORY_TITLES
};
#define ALL_TEAMS_AVERAGE (-1)
#define TEAM_RECORD_SPACED_TEXT_SIZE 24  // "%d - %d - %d"

int Get_Team_Yearly_Char(int nTeam, int nSeason, int nStat);
int Get_Team_Yearly_Int(int nTeam, int nSeason, int nStat);
int Get_Team_Record_Char(int nTeam, int nStat);
int Get_Team_Wins(int nTeam);
int Get_Team_Losses(int nTeam);
int Get_Team_Ties(int nTeam);
int Get_Team_Road_Wins(int nTeam);
int Get_Team_Road_Losses(int nTeam);
int Get_Team_Road_Ties(int nTeam);
int Get_Team_Playoff_Wins(int nTeam);
int Get_Team_Playoff_Losses(int nTeam);
int Get_Team_Winning_Percentage(int nTeam);
int Get_Team_Games_Played(int nTeam);
int Count_League_Games_Played(void);
// The games the season's game records hold: the regular season's and the playoff games.
int Get_Team_Games_With_Playoffs(int nTeam);
int Count_League_Games_With_Playoffs(void);
int Sum_League_Team_Record_Char(int nStat);
int Format_Team_Record(char* st, int nSize, int nTeam);  // 1 when the team has a win or a loss
int Format_Team_Record_Spaced(char* st, int nSize, int nTeam);
int Format_Team_Yearly_Record(char* st, int nSize, int nTeam, int nSeasonsBack);
// The record of the season the calendar stands in: the season just closed through the off-season.
int Get_Team_Calendar_Season_Char(int nTeam, int nStat);
int Format_Team_Calendar_Season_Record(char* st, int nSize, int nTeam);
int Get_Team_History_Stat(int nTeam, int nKind);
// A franchise's seasons year by year (franchise_history.cpp). A league made from one played before
// it keeps the older league's seasons in the rows its own seasons reach last: the season k years
// before its first in row YEARLY_ROWS - k, while its own seasons have not reached that row.
#define EARLIER_SEASONS_KEPT 20
int Get_Earlier_Season_Row(int nYearsBefore);  // -1 when none is kept there
int Get_History_Row_Year(int nRow);
// The rows of the team's history in year order: the earlier seasons it played, then the seasons
// its league has played; the count.
int List_Team_History_Rows(int nTeam, int* anRows, int nMax);
int Find_Playoff_Slot(int nTeam);
int Get_Team_Playoff_Round(int nTeam);

// Team totals: stored stats 0..19 by category and season kind; ids from 100 are derived.
#define TOTALS_CURRENT 0
#define TOTALS_PREVIOUS 1
#define TOTALS_KEPT 2
// Categories and stored stats the league rates read.
#define TOTALS_CATEGORY_RUSHING 0
#define TOTALS_CATEGORY_PASSING 3
#define TOTALS_STAT_COMPLETIONS 3
#define TOTALS_STAT_PASSING_YARDS 5
#define TOTALS_STAT_RUSHES 7
#define TOTALS_STAT_RUSHING_YARDS 8

int Get_Team_Totals_Stat(int nTeam, int nCategory, int nSeason, int nStat);
int Get_League_Totals_Stat(int nCategory, int nSeason, int nStat);
int Get_Team_Totals_Rank(int nTeam, int nCategory, int nStat);
