// The personnel's own declarations: what only the personnel's files call.
#pragma once

#include <vector>

#include "database/players.h"
#include "personnel/personnel.h"

// A player's worth is held within this before it is weighed, so a damaged figure cannot overflow.
#define WORTH_LIMIT 1000000000

// ---- the players of an import file's lines (player_index.cpp) ---------------------------------
// The first holder of an outside id (any letter case): 1, or 0 when none; INDEX_NOT_OPEN when no
// index is open.
#define INDEX_NOT_OPEN (-1)
int Find_Indexed_Outside_Id(const char* szText, int* pTeam, int* pSlot);
// The carriers of a full name (any letter case) in league order; NULL when no index is open.
const std::vector<PLAYER_REF>* Get_Indexed_Name_Carriers(const char* szName);

// ---- depth charts and returners (depth_chart.cpp, returners.cpp) -------------------------------
int Get_Position_Roster_Target(int nPosition);  // mean of minimum and full count; 0 outside
int Find_Best_Tight_End(int nTeam);                                // NO_TIGHT_END when none
void Reset_Team_Depth_Chart(int nTeam, int bKeepInjured);
// The units filled, the returners chosen, the reserves sorted and the roster compacted.
void Order_Team_Depth_Chart(int nTeam, int bKeepInjured);
int Get_Unit_First_Reserve_Slot(int nTeam, int nUnit);  // PLAYERS_PER_TEAM: the unit is empty
int Is_Unit_Reserve(int nTeam, int nSlot);
void Move_Player_Within_Unit(int nUnit, int nTeam, int nPlace, int nSlot);
int Is_Player_In_Unit_Window(int nTeam, int nSlot);
int Choose_Team_Returner(int nTeam, int nKind);  // the slot chosen and stored

// ---- a kept depth chart through a trade (depth_chart_starters.cpp) ------------------------------
#define DEPTH_CHART_STARTER_LIMIT 11
typedef struct DEPTH_CHART_STARTERS {
    int anIds[UNIT_COUNT][DEPTH_CHART_STARTER_LIMIT];  // each unit's starters' ids; 0 none
} DEPTH_CHART_STARTERS;
void Note_Depth_Chart_Starters(int nTeam, DEPTH_CHART_STARTERS* pStarters);
void Restore_Depth_Chart_Starters(int nTeam, const DEPTH_CHART_STARTERS* pStarters);

// ---- team needs (team_needs.cpp) ----------------------------------------------------------------
int Get_Position_Starter_Need(int nTeam, int nPosition);  // raw per mille
int Get_Position_Depth_Need(int nTeam, int nPosition);
int Get_Position_Age_Need(int nTeam, int nPosition);
uint8_t Get_Position_Last_Starter(int nTeam, int nPosition);  // NO_SLOT_BYTE when none
uint8_t Get_Position_First_Backup(int nTeam, int nPosition);  // NO_SLOT_BYTE when none
int Average_Position_Starter_Need(int nPosition);             // computed and stored
int Average_Position_Depth_Need(int nPosition);
int Average_Position_Age_Need(int nPosition);
int Get_Average_Position_Starter_Need(int nPosition);  // the stored one, computed when 0
int Get_Average_Position_Depth_Need(int nPosition);
int Get_Average_Position_Age_Need(int nPosition);
int Normalize_Worth_By_Position(int nWorth, int nPosition);
int Get_Team_Record_Need_Factor(int nTeam);  // (losses - wins) x 50

// ---- roster moves (roster_moves.cpp) -----------------------------------------------------------
int Find_Team_Surplus_Position(int nTeam);
uint8_t Find_Least_Valuable_Surplus_Player(int nTeam);
int Release_Surplus_Player(int nTeam);  // 1 when a player above the roster floor was dropped
uint8_t Find_Free_Agent_At_Position(int nPosition);              // NO_SLOT_BYTE when none
uint8_t Choose_Affordable_Free_Agent(int nTeam, int nPosition);  // NO_SLOT_BYTE when none
void Auto_Sign_Team_Free_Agents(int nTeam);
void Make_Computer_Roster_Move(int nTeam);
int Release_Team_To_Cap(int nTeam);  // least valuable first, down to the release floor; released
int Get_Roster_Size_Factor(int nTeam);  // 65000 / players, 0 for an empty roster

// ---- the free-agent pool (free_agent_pool.cpp) ------------------------------------------------
void Replenish_Free_Agent_Pool(void);

// ---- the college draft --------------------------------------------------------------------------
int Get_Draft_Order_Key(int nTeam);                // highest picks first
int Get_Draft_Position_Need(int nTeam, int nPosition, int nRound);
int Average_Draft_Position_Need(int nPosition, int nRound);
int Get_Draft_Prospect_Score(int nTeam, int nSlot, int nNeed, int nRound);
int Choose_Computer_Draft_Pick(int nTeam, int* pTeam, int* pSlot);  // 0 with an empty pool
void Write_College_Draft_Pick_Line(int nTeam, int nProspectTeam, int nProspectSlot);

// ---- the computer manager's league-wide steps (computer_manager.cpp) ----------------------------
void Resolve_Computer_Holdouts(void);
int Do_Computer_Trade_Verdicts_Agree(int nVerdict0, int nVerdict1);  // both above 1200
// Both computer teams' frozen verdicts on the offer; carried out when they agree. 1 when done.
int Carry_Out_Computer_Trade(TRADE_OFFER* pOffer, const TEAM_NEEDS needs0, const TEAM_NEEDS needs1);

// ---- trade offers (trade_offer.cpp) -------------------------------------------------------------
int Sum_Trade_Offer_Player_Ids(const TRADE_OFFER* pOffer);

// ---- trade values (trade_values.cpp) -------------------------------------------------------------
int Get_Trade_Side_Pick_Value(const TRADE_OFFER* pOffer, int nSide);
int Sum_Team_Draft_Slot_Values(int nTeam);  // the slot values alone, in the order as it stands
int Get_Trade_Need_Kind(int nReceivingTeam, int nTeam, int nSlot);  // a first index of TEAM_NEEDS
int Get_Contract_Value(int nTeam, int nSlot);
int Get_Remaining_Contract_Money(int nTeam, int nSlot);

// ---- the trade verdict (trade_verdict.cpp) ------------------------------------------------------
int Rate_Trade_Players_Given(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs);
int Rate_Trade_Players_Received(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs);
int Scale_User_Cash_For_Difficulty(int nMoney);
int Evaluate_Trade_Offer(const TRADE_OFFER* pOffer, const TEAM_NEEDS needs);

// ---- the computer's trade search (trade_search.cpp) ---------------------------------------------
int Pick_Weighted_Random_Index(const int anWeights[PLAYERS_PER_TEAM]);
int Pick_Random_Draft_Pick_Item(int nTeam);  // EMPTY_TRADE_ITEM when it owns none
int Get_Trade_Offer_Balance(TRADE_OFFER* pOffer, int* pOutSide, const TEAM_NEEDS needs0,
                            const TEAM_NEEDS needs1);
int Get_Trade_Offer_Gap(TRADE_OFFER* pOffer, int* pOutSide, const TEAM_NEEDS needs0,
                        const TEAM_NEEDS needs1);
int Build_Computer_Trade_Offer(TRADE_OFFER* pOffer, const TEAM_NEEDS needs0,
                               const TEAM_NEEDS needs1);

// ---- proposals to human-run teams (computer_manager.cpp) ----------------------------------------
int Build_Trade_Proposal(TRADE_OFFER* pOffer, int nComputerTeam, int nHumanTeam);

// ---- team unit strengths and league ranks (unit_ratings.cpp) ------------------------------------
int Get_Team_Unit_Rating(int nTeam, int nUnit);  // any other unit number rates Running
int Get_Team_Offense_Strength(int nTeam);
int Get_Team_Defense_Strength(int nTeam);
int Get_Team_Starters_Rating(int nTeam);
int Get_Team_Power_Score(int nTeam);

// ---- unit scores (unit_scores.cpp) ----------------------------------------------------------------
int Get_League_Unit_Score(int nUnit);  // the active teams' mean, truncated

// ---- the betting lines (betting_lines.cpp) ------------------------------------------------------
int Round_To_Half_Point(int nTenths);  // the nearest multiple of 5, alike on both sides of 0
int Shape_Point_Spread(int nRaw);      // compressed toward 29.5 points from 9.6, then rounded
int Get_Game_Point_Spread(GAME* pGame, int nVisitor, int nHome);

// ---- contract renewal (contract_renewal.cpp) ----------------------------------------------------
// 1 renewed; 0 when he was not (released to the free agents when bReleasing, else his old
// contract kept). A human-run team's user answers through the Contract Offer dialog.
int Check_Renew_Contract(int nTeam, int nSlot, int bReleasing);

// ---- retirement and the Hall of Fame (retirement.cpp, hall_of_fame_vote.cpp) -------------------
int Check_Free_Agent_Retirement(int nTeam, int nSlot);  // 1 when he retired
void Retire_Player(int nTeam, int nSlot);
int Get_Hall_Of_Fame_Vote(int nTeam, int nSlot);  // 1 when he was inducted
// Stamps the induction year and the vote (75..100) on the player and copies him into the Hall of
// Fame roster by vote (hall_of_fame_induction.cpp); 0 when the Hall is full of higher votes. His
// own record stays.
int Induct_Player_Into_Hall_Of_Fame(int nTeam, int nSlot, int nVote);

// ---- draft-slot money and salary rounding (salary_tables.cpp) ----------------------------------
int Round_Salary_To_Minimum(int nTeam, int nSlot, int nAmount);
int Apply_Age_Salary_Factor(int nAmount, int nAge);
int Get_Draft_Slot_Value(int nRound, int nPick);  // round 0..6, pick 0..teams-1; 0 outside
int Get_Rookie_Salary(int nRound, int nPick);
int Get_Current_Rookie_Salary(void);
int Get_Rookie_Package_Value(int nRound, int nPick);
int Get_Rookie_Contract_Years(void);

// ---- salaries and demands (contracts.cpp) ------------------------------------------------------
int Get_Comparable_Salary(int nTeam, int nSlot);
int Get_Fair_Salary(int nTeam, int nSlot, int nWorth);    // nWorth 0: computed
// A fair salary with the marks to ask for it again: the same answer while nothing has drawn or
// written since it was begun, else worked out anew.
typedef struct FAIR_SALARY {
    int nFair;
    uint64_t uDraws;
    uint64_t uVersion;
} FAIR_SALARY;
FAIR_SALARY Work_Out_Fair_Salary(int nTeam, int nSlot, int nWorth);
int Get_Fair_Salary_Again(const FAIR_SALARY* pFair, int nTeam, int nSlot, int nWorth);
// The signing bonus a player who is no prospect asks for the fair salary given.
int Get_Salary_Demand_Of_Fair(int nTeam, int nSlot, int nFair);
// Get_Salary_Demand after the fair salary was worked out, with nothing done between.
int Get_Salary_Demand_After_Fair(const FAIR_SALARY* pFair, int nTeam, int nSlot, int nWorth);
int Get_League_Payroll_Ratio(void);
int Get_League_Average_Team_Stat_Scaled(void);  // 1000 = an ordinary league
void Set_Desired_Contract(int nTeam, int nSlot);

// ---- rookie options, repairs and database-build contracts (contract_repairs.cpp) ---------------
void Apply_Rookie_Contract_Option(int nTeam, int nSlot, int bRaiseBonus);
void Repair_Contract_Demand(int nTeam, int nSlot);
void Repair_All_Contract_Demands(void);
int Get_Initial_Contract_Years_Left(int nTeam, int nSlot);
void Assign_Initial_Contract(int nTeam, int nSlot);

// ---- the predicted season line (predicted_stats.cpp) -------------------------------------------
int Get_Base_Predicted_Stat(int nPosition, int nStat);
void Add_Base_Predicted_Line(int nTeam, int nSlot, int nPerMille);
void Modify_Predicted_Player_Stats(int nTeam, int nSlot, int nSeason, int nStat, int nModifier,
                                   int nEffect, int bRandom);
void Modify_Predicted_Line(int nTeam, int nSlot, int nModifier, int nEffect, int bRandom);
void Modify_Predicted_Line_Random(int nTeam, int nSlot, int nModifier, int nEffect);
void Set_Lineman_Predicted_Stats(int nTeam, int nSlot);
void Fix_Predicted_Stat_Line(int nTeam, int nSlot);

// ---- completing predicted lines (projections.cpp) ----------------------------------------------
int Get_Projection_Parameter(int nPosition, int nStat);
int Is_Projected_Stat(int nPosition, int nStat);
void Add_Projection_Parameters(int nTeam, int nSlot, int nWeight);
void Scale_Predicted_Stats(int nTeam, int nSlot, int nPerMille);
void Adjust_Predicted_Stats_For_Draft_Slot(int nTeam, int nSlot, int nWeight);
void Derive_Predicted_Line_Stats(int nTeam, int nSlot);
void Complete_Player_Predicted_Stats(int nTeam, int nSlot, int nWeight);
int Get_Draft_Round(int nTeam, int nSlot);  // 1..7, 0 undrafted
int Get_Draft_Overall_Pick(int nTeam, int nSlot);

// ---- kickers' and punters' derived lines (kicking_lines.cpp) -----------------------------------
void Derive_Longest_Punt(int nTeam, int nSlot, int nSeason);
void Derive_Longest_Field_Goal(int nTeam, int nSlot, int nSeason);
void Fill_Kicker_Longest_Field_Goals(int nTeam, int nSlot);
void Generate_Punter_Season(void);

// ---- rating generation (rating_generation.cpp) -------------------------------------------------
int Fabricate_Position_Player(int nTeam, int nSlot, int nPosition, int bHistory);  // always 0
int Is_Prospect_Rejected(int nTeam, int nSlot);
void Modify_Player_Ratings_Weighted(int nTeam, int nSlot, float fFraction);
void Modify_Player_Ratings_Plain(int nTeam, int nSlot, float fFraction);

// ---- new players (new_players.cpp) -------------------------------------------------------------
void Get_College_Name(int n, char* szOut, int nSize);  // szOut holds PLAYER_COLLEGE_SIZE bytes
void Assign_Random_College(int nTeam, int nSlot);
int Generate_Player_Height(int nPosition);
int Generate_Player_Weight(int nTeam, int nSlot);
void Regenerate_Player_Body(int nTeam, int nSlot);
void Set_Player_Birthday(int nTeam, int nSlot, int nAge);
void Init_Career_Curve(int nTeam, int nSlot);
void Init_New_Player_Record(int nTeam, int nSlot);
int Choose_Prospect_Position(void);
int Draw_Uniform_Number(int nPosition);
int Generate_New_Player(int nTeam, int nSlot, int nExpandedPosition, int bHistory);
void Create_Veteran_Player(int nTeam, int nSlot, float fQuality, int nPosition);

// ---- uniform numbers (uniform_numbers.cpp) -----------------------------------------------------
int Is_Uniform_Number_Taken(int nTeam, int nNumber);
void Assign_Uniform_Number(int nTeam, int nSlot);

// ---- the college draft pool (draft_pool.cpp, prospects_2021.cpp) -------------------------------
const PROSPECT_ROW* Get_Prospect_Row(int nIndex);  // NULL outside 0..299
int Get_Prospect_Table_Overall(int nTeam, int nSlot);
int Add_Draft_Prospect(void);  // 0 when the three pool rosters are full
void Grade_Draft_Pool(void);
void Clear_Draft_Pool(void);

// ---- career histories (career_history.cpp) -----------------------------------------------------
void Generate_Player_Career_History(int nTeam, int nSlot, int nYearOffset);
void Generate_Season_Stat_Line(int nTeam, int nSlot, float fStarts, int nGames, int nRatingShift);
void Scale_Season_Stats_To_Games(int nTeam, int nSlot, int nGames);
void Fix_Season_Stat_Line(int nTeam, int nSlot);
void Store_History_Season(int nTeam, int nSlot, int nYear, int nLevel);

// ---- the kept draft class of a season (draft_class.cpp) ----------------------------------------
void Load_Draft_Class_Database(void);  // the coming season's class into teams 38..40

// ---- injuries and other absences (injury_table.cpp, injuries.cpp, injury_reports.cpp) ----------
int Get_Injury_Draw_Weight(int nCode);
int Get_Injury_Weeks_Bound(int nCode, int nWhich);       // 0 shortest, 1 longest; 0 outside 0..199
int Get_Injury_Area(int nCode);                          // 0..3, -1 for no injury
int Get_Injury_Group(int nCode);            // 0..17, -1 for codes 0 or less
int Choose_Injury_Code(int nTeam, int nSlot);
void Inflict_Injury(int nTeam, int nSlot);
int Is_Player_Unavailable(int nTeam, int nSlot);
int Team_Plays_This_Week(int nTeam);
void Advance_Player_One_Week(int nTeam, int nSlot);
int Has_User_Injury_Reports(void);
void Report_User_Injuries(void);

// ---- sorting the college draft pool (draft_pool_sort.cpp) ---------------------------------------
void Sort_Draft_Pool_Players(int bNamedFirst, int nKey);  // highest key first

// ---- team numbers from texts (team_names.cpp) ---------------------------------------------------
int Get_Team_From_Label(const char* szText);
int Get_Team_From_Text(const char* szText);      // an abbreviation, else a (historic) name

// ---- players by name (name_matching.cpp) -------------------------------------------------------
int Find_Player_By_Name_Packed(uint16_t* pRef, const char* szName, int nPosition);  // a PLAYER_REF
int Find_Player_By_Name_Split(int* pTeam, int* pSlot, const char* szName, int nPosition);
int Find_Roster_Player_Slot(int* pTeam, int* pSlot, const char* szName);

// ---- the roster listing (roster_file.cpp) and the last-name list (last_names_file.cpp) ---------
int Rebuild_Last_Names_File(void);  // 1 when names\rawlast.txt was read and names\last.txt written

// ---- the draft hand-over (draft_handover.cpp) --------------------------------------------------
void Clear_Player_Moved_Flags(void);
void Clear_Draft_Destinations(void);   // every destination NO_TEAM, every moved flag 0
int All_Players_At_Destination(void);  // no league player still waits for his move
int Implement_Draft_Teams(void);       // 1 when every player reached his destination

// ---- the expansion draft (expansion_draft.cpp) ----------------------------------------------------
// The best available player of the position for the expansion team; 1 when one was found.
int Choose_Expansion_Draft_Player(int nExpansionTeam, int* pTeam, int* pSlot, int nPosition);

// ---- the fantasy draft (fantasy_draft.cpp, fantasy_draft_choice.cpp) ---------------------------
void Shuffle_Team_Order(int* pOrder, int nCount);
void Set_Fantasy_Draft_Order(int nFirstKind, int nLaterKind);
void Finish_Fantasy_Draft(void);         // every player to his new team, then the end
void End_Fantasy_Draft(void);            // the draft ends; nobody moves
int Get_Fantasy_Cap_Room(int nTeam);                      // thousands
void Get_Fantasy_Position_Needs(int nTeam, int* pNeeds);  // POSITION_COUNT per mille values
int Choose_Fantasy_Draft_Player(int nTeam, int* pTeam, int* pSlot);  // 1 when one was chosen

// ---- player ratings CSV files (player_ratings_import.cpp) ---------------------------------------
void Get_Season_Ratings_CSV_Path(char* szPath, int nSize);

// ---- a new game's options (new_game_options.cpp) -----------------------------------------------
void Shuffle_Players_Pass(void);
