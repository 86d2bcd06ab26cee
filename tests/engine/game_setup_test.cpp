// Setting up a game: the weather, the crowd and the kind of weather a game shows.
#include "database/finances.h"
#include "database/finances_writes.h"
#include "database/games.h"
#include "database/games_writes.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "engine/engine_internal.h"
#include "engine/game_test_fixture.h"

namespace {

class GameSetupTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Set_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_CAPACITY, 65000);
        for (int nStat = STADIUM_CONVENIENCE; nStat <= STADIUM_SIGHT_LINES; nStat++)
            Set_Team_Stadium_Stat(GAME_TEST_HOME, nStat, 70);
    }
};

// The games started of a team's players this season.
int Count_Starts(int nTeam) {
    int nStarts = 0;
    for (int nSlot = 0; nSlot < FIXTURE_ROSTER_SIZE; nSlot++)
        nStarts += Get_Player_Stat(nTeam, nSlot, SEASON_CURRENT, 1);
    return nStarts;
}

TEST_F(GameSetupTest, ADomeIsAlwaysIndoorsAndMild) {
    Set_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_STRUCTURE, 1);
    for (int i = 0; i < 20; i++) {
        Set_Game_Weather(pGame);
        EXPECT_EQ(pGame->anInfo[GAME_INFO_WIND_SPEED], -1);
        EXPECT_EQ(pGame->anInfo[GAME_INFO_WIND_ANGLE], -1);
        EXPECT_GE(pGame->anInfo[GAME_INFO_TEMPERATURE], 60);
        EXPECT_LE(pGame->anInfo[GAME_INFO_TEMPERATURE], 80);
        EXPECT_GE(pGame->anInfo[GAME_INFO_PRECIPITATION], 0);
    }
}

TEST_F(GameSetupTest, AnOpenStadiumHasWindFromSomewhere) {
    Set_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_STRUCTURE, 0);
    Set_Game_Weather(pGame);
    EXPECT_GE(pGame->anInfo[GAME_INFO_WIND_SPEED], 0);
    EXPECT_LE(pGame->anInfo[GAME_INFO_WIND_SPEED], 15);
    EXPECT_GE(pGame->anInfo[GAME_INFO_WIND_ANGLE], 0);
    EXPECT_LT(pGame->anInfo[GAME_INFO_WIND_ANGLE], 360);
}

// In a northern city in January the last two postseason games are mild: the one before the final
// at 62..81 degrees (under a closed roof in an even year), the final at 72..86; an earlier
// postseason game is as cold as the city.
TEST_F(GameSetupTest, TheLastTwoPostseasonGamesAreMild) {
    Set_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_STRUCTURE, 0);
    int nCity = Get_Team_Stat(GAME_TEST_HOME, TEAM_CITY_INDEX);
    Set_City_Stat(nCity, CITY_LATITUDE, 46000);
    Set_City_Stat(nCity, CITY_LONGITUDE, 80000);
    gSeasonNumber = 0;
    const struct {
        int nGame, nYear, nLeast, nMost, bIndoors;
    } kCases[] = {
        {3, 2016, -20, 40, 0},
        {4, 2015, 62, 81, 0},
        {4, 2016, 72, 73, 1},
        {5, 2016, 72, 86, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "game " << c.nGame << " of " << c.nYear);
        gCurrentWeek = gPostseasonWeeks[c.nGame] - 1;
        gUniverseStats[UNIVERSE_FIRST_YEAR] = c.nYear;
        for (int i = 0; i < 10; i++) {
            Set_Game_Weather(pGame);
            EXPECT_GE(pGame->anInfo[GAME_INFO_TEMPERATURE], c.nLeast);
            EXPECT_LE(pGame->anInfo[GAME_INFO_TEMPERATURE], c.nMost);
            EXPECT_EQ(pGame->anInfo[GAME_INFO_WIND_SPEED] == -1, c.bIndoors);
        }
    }
}

// Far west in midsummer the dry-season factor turns negative: no rain, never below none.
TEST_F(GameSetupTest, PrecipitationIsNeverNegative) {
    Set_City_Stat(Get_Team_Stat(GAME_TEST_HOME, TEAM_CITY_INDEX), CITY_LONGITUDE, 160000);
    for (int i = 0; i < 20; i++)
        EXPECT_GE(Roll_Precipitation(GAME_TEST_HOME, 6), 0);
    // At 110 degrees west in June the draw below 145 keeps (250 - 7 x 10) / 250 of itself.
    Set_City_Stat(Get_Team_Stat(GAME_TEST_HOME, TEAM_CITY_INDEX), CITY_LONGITUDE, 110000);
    for (uint32_t uSeed = 1; uSeed <= 20; uSeed++) {
        Seed_Random(uSeed);
        int r = Random_Below(145);
        Seed_Random(uSeed);
        EXPECT_EQ(Roll_Precipitation(GAME_TEST_HOME, 6), Mul_Div(r, 180, 250)) << r;
    }
}

// Whatever the price, the crowd stays within 0 and 110 % of the seats; no seats, no crowd.
TEST_F(GameSetupTest, AttendanceStaysWithinTheStadium) {
    const int kPrices[] = {0, 1, 500, 5000, 50000, 5000000};
    int nCapacity = Get_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_CAPACITY);
    ASSERT_GT(nCapacity, 0);
    for (int nPrice : kPrices) {
        Set_Team_Financial_Stat(GAME_TEST_HOME, FIN_TICKET_PRICE, nPrice);
        Set_Game_Attendance(pGame);
        int nCrowd = Get_Game_Info_Int(pGame, GAME_INFO_ATTENDANCE);
        EXPECT_GE(nCrowd, 0) << nPrice;
        EXPECT_LE(nCrowd, Mul_Div(nCapacity, 11, 10)) << nPrice;
    }
    Set_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_CAPACITY, 0);
    Set_Game_Attendance(pGame);
    EXPECT_EQ(Get_Game_Info_Int(pGame, GAME_INFO_ATTENDANCE), 0);
}

// Tickets dearer than the floor L sell to a crowd scaled by L / price. Here the demand price E is
// the market's 10000 (both records even, no streak, even support), L = 55 % of it = 5500 (above
// 5 x inflation), a share Q = 70 L / 8000 = 48 % of the 65000 seats sells whatever the price, the
// division game's demand is 1.2 x 786 x (10000 - 8000) / 10000 = 188: 98 + 31200 seats, times
// 5500 / 8000.
TEST_F(GameSetupTest, DearTicketsSellToTheShareOfTheFloorPrice) {
    ASSERT_EQ(Get_Team_Market_Ticket_Price(GAME_TEST_HOME), 10000);
    ASSERT_EQ(Get_Universe_Stat(UNIVERSE_INFLATION), 1000);
    ASSERT_EQ(Mul_Div(Get_Team_Stadium_Rating(GAME_TEST_HOME), Get_Team_Market_Size(GAME_TEST_HOME),
                      1000),
              786);
    Set_Team_Financial_Stat(GAME_TEST_HOME, FIN_TICKET_PRICE, 8000);
    Set_Game_Attendance(pGame);
    EXPECT_EQ(Get_Game_Info_Int(pGame, GAME_INFO_ATTENDANCE), 21517);
}

// Demand short of the seats never fills more than the seats, however cheap the tickets; demand
// beyond them fills them and adds standing room up to 10 %.
TEST_F(GameSetupTest, OnlyDemandBeyondTheSeatsOverfillsTheStadium) {
    // The crowd the market would bring at no price, before a division game's lift.
    int nCrowd = Mul_Div(Get_Team_Stadium_Rating(GAME_TEST_HOME),
                         Get_Team_Market_Size(GAME_TEST_HOME), 1000);
    ASSERT_GT(nCrowd, 100);
    const struct {
        const char* szName;
        int nCapacity, nPrice;
        int nLeast, nMost;  // per cent of the capacity
    } kCases[] = {
        {"cheap tickets, room to spare", 2 * nCrowd, 1, 100, 100},
        {"tickets well below demand, room to spare", 2 * nCrowd, 500, 0, 100},
        {"cheap tickets, more fans than seats", nCrowd / 4, 1, 101, 110},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.szName);
        Set_Team_Stadium_Stat(GAME_TEST_HOME, STADIUM_CAPACITY, c.nCapacity);
        Set_Team_Financial_Stat(GAME_TEST_HOME, FIN_TICKET_PRICE, c.nPrice);
        Set_Game_Attendance(pGame);
        int nAttendance = Get_Game_Info_Int(pGame, GAME_INFO_ATTENDANCE);
        EXPECT_GE(nAttendance, Mul_Div(c.nCapacity, c.nLeast, 100));
        EXPECT_LE(nAttendance, Mul_Div(c.nCapacity, c.nMost, 100));
    }
}

// A home side on a run draws a demand 3 % higher a game won in a row and 2 % lower a game lost,
// as a visitor's fan support does by half its distance from 1000 per mille: two wins are 6 %, a
// support of 1120; three losses -6 %, one of 880. At the market's price the crowd follows demand.
TEST_F(GameSetupTest, AHomeStreakMovesTheDemandAsTheVisitorsSupportDoes) {
    const int bOwnerMode = gOwnerMode;
    gOwnerMode = 1;  // fan support counts only in Owner Mode
    Set_Team_Financial_Stat(GAME_TEST_HOME, FIN_FAN_SUPPORT, 1000);
    Set_Team_Financial_Stat(GAME_TEST_HOME, FIN_TICKET_PRICE,
                            Get_Team_Market_Ticket_Price(GAME_TEST_HOME));
    auto Crowd = [this](int nVisitorSupport) {
        Set_Team_Financial_Stat(GAME_TEST_VISITOR, FIN_FAN_SUPPORT, nVisitorSupport);
        Set_Game_Attendance(pGame);
        return Get_Game_Info_Int(pGame, GAME_INFO_ATTENDANCE);
    };
    const int nEven = Crowd(1000), nWarm = Crowd(1120), nCool = Crowd(880);
    EXPECT_GT(nWarm, nEven);
    EXPECT_LT(nCool, nEven);
    // The home side's last games, played out: two won, then three lost.
    const struct { int nGames, bWon, nCrowd; } kRuns[] = {{2, 1, nWarm}, {3, 0, nCool}};
    for (const auto& run : kRuns) {
        for (int k = 1; k <= run.nGames; k++) {
            GAME* pPast = &gGames[k];
            Clear_Game(pPast);
            pPast->anTeams[VISITOR_SIDE] = GAME_TEST_VISITOR;
            pPast->anTeams[HOME_SIDE] = GAME_TEST_HOME;
            pPast->nClock = REGULATION_SECONDS;
            pPast->anScores[HOME_SIDE] = run.bWon ? 21 : 7;
            pPast->anScores[VISITOR_SIDE] = run.bWon ? 7 : 21;
        }
        EXPECT_EQ(Crowd(1000), run.nCrowd) << run.nGames << (run.bWon ? " won" : " lost");
        for (int k = 1; k <= run.nGames; k++)
            Clear_Game(&gGames[k]);
    }
    gOwnerMode = bOwnerMode;
}

TEST_F(GameSetupTest, WeatherKinds) {
    const int kCases[][3] = {
        // precipitation, temperature, kind
        {10, 70, 7},  {60, 70, 0},  {105, 30, 1}, {105, 40, 2}, {120, 25, 5},
        {120, 33, 4}, {120, 70, 3}, {140, 50, 3}, {140, 70, 6},
    };
    for (const auto& c : kCases) {
        pGame->anInfo[GAME_INFO_PRECIPITATION] = (int16_t)c[0];
        pGame->anInfo[GAME_INFO_TEMPERATURE] = (int16_t)c[1];
        EXPECT_EQ(Get_Game_Weather(pGame), c[2]) << c[0] << " " << c[1];
    }
}

TEST_F(GameSetupTest, PreparingAGameTakesTheWeekAndTheYear) {
    Prepare_Game(pGame);
    EXPECT_EQ(pGame->anInfo[GAME_INFO_WEEK], GAME_TEST_WEEK);
    EXPECT_EQ(pGame->anInfo[GAME_INFO_YEAR], FIXTURE_FIRST_YEAR + gSeasonNumber);
    EXPECT_GT(Get_Game_Info_Int(pGame, GAME_INFO_ATTENDANCE), 0);
    EXPECT_EQ(Count_Starts(GAME_TEST_HOME), 22);  // the base offence and the base defence
}

// An empty spot and another team's player start no one; the others each start once, on their
// season line too.
TEST_F(GameSetupTest, EveryGoodSpotOfABaseLineupStartsOnce) {
    Set_Team_Stat(GAME_TEST_HOME, TEAM_DEFENSIVE_SCHEME, 0);  // the 4-3
    Set_Game_Lineups(pGame);
    int32_t* anIds = Edit_Team_Formation_Lineup(GAME_TEST_HOME, FORMATION_4_3);
    ASSERT_NE(anIds, nullptr);
    anIds[0] = 0;
    anIds[1] = Get_Player_ID(GAME_TEST_VISITOR, 0);
    Credit_Game_Starters(pGame);
    EXPECT_EQ(Count_Starts(GAME_TEST_HOME), 20);
    EXPECT_EQ(Count_Starts(GAME_TEST_VISITOR), 22);
    for (int nSpot = 2; nSpot < FORMATION_SPOTS; nSpot++) {
        int nTeam = NO_TEAM, nSlot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, anIds[nSpot])) << nSpot;
        EXPECT_EQ(Get_Player_Stat(GAME_TEST_HOME, nSlot, SEASON_CURRENT, 1), 1) << nSpot;
        EXPECT_EQ(Get_Current_Season_Line_Stat(GAME_TEST_HOME, nSlot, 1), 1) << nSpot;
    }
}

}  // namespace
