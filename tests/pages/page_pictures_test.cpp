// The pages of the fixture league as pictures: the tests run without the skins' art, so a page's
// picture is only what the page draws itself (texts, boxes, lines), and a text in a wrong place,
// colour or form changes it. Each picture is pinned by a digest; after a change of a page made on
// purpose, look at its .png in the test's folder and pin the new digest.
#include <stdio.h>

#include "database/player_stats.h"
#include "database/teams.h"
#include "fixtures/fixture_league.h"
#include "game/game.h"
#include "pages_test_fixture.h"
#include "reports/leader_lists.h"

namespace {

class PagePicturesTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        Build_Fixture_League();
        Update_Standings();
        gDatabaseLoaded = 1;
        gSeasonNumber = 1;  // the Hall of Fame's own row shows its one season
        Set_User_Preference(PREF_FAME_TABLE, gDifficulty);
        Rebuild_Fame_File();  // the default careers fill the table
        ASSERT_EQ(Create_Back_Buffer(gMainWindow), 1);
    }

    void TearDown() override {
        remove("VntFame.dat");
        PagesTest::TearDown();
    }
};

// Each page with a light skin and with a dark one, which draws some texts in its own colours.
TEST_F(PagePicturesTest, EachPageDrawsItsPinnedPicture) {
    const struct {
        int nPage;
        const char* szName;
    } kPages[] = {{STANDINGS_PAGE, "standings"},
                  {LEADERS_PAGE, "leaders"},
                  {FINANCES_PAGE, "finances"},
                  {CALENDAR_PAGE, "calendar"},
                  {HALL_OF_FAME_PAGE, "hall_of_fame"},
                  {PLAYOFFS_PAGE, "playoffs"},
                  {DRAFT_PAGE, "draft"}};
    const char* const kSkins[] = {"earth", "ice"};
    std::vector<std::string> aDigests;
    for (const char* szSkin : kSkins) {
        safe_strncpy(gSkinName, szSkin, sizeof gSkinName);
        for (const auto& c : kPages) {
            Clear_Back_Buffer();
            gCurrentPage = c.nPage;
            gLastPaintedPage = -1;
            Paint_Once();
            aDigests.push_back(Picture_Digest(gMainWindow, std::string(szSkin) + "_" + c.szName));
        }
    }
    // The leaders of whole careers.
    Set_Leaders_View_Byte(LEADER_VIEW_SEASON, SEASON_CAREER);
    Clear_Back_Buffer();
    gCurrentPage = LEADERS_PAGE;
    gLastPaintedPage = -1;
    Paint_Once();
    aDigests.push_back(Picture_Digest(gMainWindow, "ice_leaders_career"));
    const std::vector<std::string> kPinned = {
        "f1b03dbfa4e6b0a2", "70c7949e42338b02", "e54bce9fd3a29ce9", "4c38dec942873846",
        "cc9ada748770035f", "6a580bff8e12a260", "280bde50b2560eeb", "f1eeb3e4ee450bda",
        "d9f9ba868ef68d32", "b77b47fcbef2838b", "3d6b3df1d3a145c0", "cc9ada748770035f",
        "6a580bff8e12a260", "72c68c69e4546540", "11119e390c7f6a80"};
    EXPECT_EQ(aDigests, kPinned);
}

}  // namespace
