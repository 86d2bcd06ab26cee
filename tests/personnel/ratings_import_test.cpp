// The ratings CSV read over the league: a rating outside the range a rating is held in is held at
// its bound and a field that is no number leaves the rating alone, each with a log line that names
// the file, the line and the rating.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "common/text_files.h"
#include "database/players.h"
#include "fixtures/fixture_league.h"
#include "personnel/personnel.h"
#include "platform/test_api.h"

// A stored rating of a magnitude above 1000 is reported and held at 1000; 1000 itself is not.
TEST(RatingsImportTest, ABoundedRatingIsReportedOnlyAboveAThousand) {
    Test_Reset_Platform();
    Build_Fixture_League();
    const struct {
        float fValue, fStored;
        bool bReported;
    } kCases[] = {{1000.0f, 1000.0f, false}, {-1000.0f, -1000.0f, false},
                  {1000.5f, 1000.0f, true},  {-2000.0f, -1000.0f, true}};
    for (const auto& c : kCases) {
        memset(gRecentErrors, 0, sizeof gRecentErrors);
        Store_Bounded_Rating(3, 4, RATING_POWER, c.fValue);
        EXPECT_EQ(Get_Stored_Player_Rating(3, 4, RATING_POWER), c.fStored) << c.fValue;
        EXPECT_EQ(strstr(gRecentErrors, "fValue out of bounds in Set_Player_Rating(3,4,") != nullptr,
                  c.bReported)
            << c.fValue;
    }
}

TEST(RatingsImportTest, RatingsOutOfRangeAreHeldAndJunkIsSkipped) {
    Test_Reset_Platform();
    Build_Fixture_League();
    const int kTeam = 3, kSlot = 4;
    const float fDurability = Get_Stored_Player_Rating(kTeam, kSlot, RATING_DURABILITY);
    const float fControl = Get_Stored_Player_Rating(kTeam, kSlot, RATING_CONTROL);
    // Accuracy, Distance, Control, Red Zone .. Punt Distance, then Durability.
    std::string stRatings = "999,-5,abc,55.5";
    for (int nRating = RATING_MOBILITY; nRating < RATING_COUNT; nRating++)
        stRatings += ",60";
    stRatings += ",1e999";
    Write_Text_File("ratings.csv", "PlayerID,Team,Number,First,Last,Position\n" +
                                       std::to_string(Fixture_Player_Id(kTeam, kSlot)) +
                                       ",T,1,A,B,QB," + stRatings + "\n");
    remove("debug.txt");
    ASSERT_EQ(Load_Player_Ratings_CSV(0, "ratings.csv"), 1);

    EXPECT_EQ(Get_Stored_Player_Rating(kTeam, kSlot, RATING_ACCURACY), RATING_HIGHEST);
    EXPECT_EQ(Get_Stored_Player_Rating(kTeam, kSlot, RATING_DISTANCE), RATING_LOWEST);
    EXPECT_EQ(Get_Stored_Player_Rating(kTeam, kSlot, RATING_CONTROL), fControl);
    EXPECT_EQ(Get_Stored_Player_Rating(kTeam, kSlot, RATING_RED_ZONE), 55.5f);
    EXPECT_EQ(Get_Stored_Player_Rating(kTeam, kSlot, RATING_PUNT_DISTANCE), 60.0f);
    EXPECT_EQ(Get_Stored_Player_Rating(kTeam, kSlot, RATING_DURABILITY), fDurability);
    std::string stLog = Read_Text_File("debug.txt");
    for (const char* szLine : {"ratings.csv line 2, Accuracy: 999 is outside 0..120; held at 120.",
                               "ratings.csv line 2, Distance: -5 is outside 0..120; held at 0.",
                               "ratings.csv line 2, Control: \"abc\" is not a number",
                               "ratings.csv line 2, Durability: \"1e999\" is not a number"})
        EXPECT_NE(stLog.find(szLine), std::string::npos) << szLine << "\n" << stLog;
}
