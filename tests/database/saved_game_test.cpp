// The saved-game file: its bytes, the round trip of a whole league, the two compression levels,
// saves that fail and files that cannot be loaded.
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/text_files.h"
#include "database/database_internal.h"
#include "database/games_writes.h"
#include "database/league_block_writes.h"
#include "database/league_writes.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players_writes.h"
#include "database/saved_games.h"
#include "database/saved_games_writes.h"
#include "database/teams.h"
#include "database/teams_writes.h"
#include "database/test_league_doors.h"
#include "fixtures/fixture_league.h"
#include "saved_game_fixture.h"
#include "game/game.h"
#include "personnel/personnel.h"
#include "setup/setup.h"

namespace {

constexpr int kChunkSize = 229752;
constexpr int kLastChunkSize = 229824;

int Read_Int32(const BYTES& data, size_t nAt) {
    return (int)((uint32_t)data[nAt] | (uint32_t)data[nAt + 1] << 8 |
                 (uint32_t)data[nAt + 2] << 16 | (uint32_t)data[nAt + 3] << 24);
}

void Write_Int32(BYTES* pData, size_t nAt, int nValue) {
    if (nAt + 4 > pData->size())
        return;
    for (int k = 0; k < 4; k++)
        (*pData)[nAt + k] = (uint8_t)((uint32_t)nValue >> (8 * k));
}

}  // namespace

// The header is the word, "1904", four blanks, "Cc" and a NUL; each chunk is one zlib stream of
// its own 229,752 bytes of the block (the last of 229,824), and nothing follows the last.
TEST_F(SavedGameTest, FileIsTheHeaderAndOneStreamPerChunkOfTheBlock) {
    Build_Fixture_League();
    ASSERT_EQ(Save_Game_File("round_trip.vnt"), SAVE_OK);
    EXPECT_EQ(gTeamChecksum, Compute_Team_Table_Checksum());

    BYTES file = Read_File("round_trip.vnt");
    ASSERT_GT(file.size(), (size_t)kHeaderSize);
    EXPECT_EQ(0, memcmp(file.data(), "RUROZEVIZODIR1904    Cc\0", 24));
    const uint8_t* pBlock = reinterpret_cast<const uint8_t*>(Test_League_Block());
    size_t nAt = kHeaderSize;
    BYTES raw(kLastChunkSize + 1);
    for (int nChunk = 0; nChunk < kChunkCount; nChunk++) {
        SCOPED_TRACE(nChunk);
        ASSERT_LE(nAt + 4, file.size());
        int nLength = Read_Int32(file, nAt);
        ASSERT_LE(nAt + 4 + nLength, file.size());
        uLongf nRaw = (uLongf)raw.size();
        ASSERT_EQ(uncompress(raw.data(), &nRaw, file.data() + nAt + 4, (uLong)nLength), Z_OK);
        ASSERT_EQ(nRaw, (uLongf)(nChunk == kChunkCount - 1 ? kLastChunkSize : kChunkSize));
        // The stretch of the block that holds nothing carries the record of the chunks' order.
        size_t nUnused = offsetof(SAVED_STATE, abUnused8);
        if (nUnused / kChunkSize == (size_t)nChunk)
            memset(raw.data() + nUnused % kChunkSize, 0, sizeof(Test_League_Block()->abUnused8));
        EXPECT_EQ(0, memcmp(raw.data(), pBlock + (size_t)nChunk * kChunkSize, nRaw));
        nAt += 4 + (size_t)nLength;
    }
    EXPECT_EQ(nAt, file.size());

    // Read back, the block is the league byte for byte, before any load step runs.
    auto pRead = New_Block();
    int nVersion = 0;
    ASSERT_EQ(Read_Game_File_Block("round_trip.vnt", pRead.get(), &nVersion), 1);
    EXPECT_EQ(nVersion, GAME_FILE_VERSION);
    EXPECT_TRUE(Is_League(pRead.get()));
    EXPECT_NE(Test_Get_Debug_Output().find("Loading Game (v19.04)"), std::string::npos);
}

// Only the exact auto-save name compresses at level 1 (zlib header 78 01); any other name at 6.
// Names differing in case name one file, so each is removed before the next.
// The copy kept aside puts the league back as it was, and only once.
TEST_F(DatabaseTest, TheKeptCopyPutsTheLeagueBackOnce) {
    Add_Team(0, "Avon", "Archers", 0);
    ASSERT_EQ(Keep_League_Copy(), 1);
    Set_Team_Stat(0, TEAM_DIVISION, 3);
    ASSERT_EQ(Put_Back_League_Copy(), 1);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 0);
    EXPECT_EQ(Put_Back_League_Copy(), 0);
}

// A save name given by default follows the game's description, a renamed team's too, also once a
// load has found it to be the default; a typed name, an empty one among them, stays.
TEST_F(DatabaseTest, TheDefaultSaveNameFollowsTheGameUntilANameIsTyped) {
    Add_Team(0, "Avon", "Archers", 0);
    gUserTeam = 0;
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
    gSeasonNumber = 0;
    auto Name_After_Update = [] {
        Update_Default_Save_Name();
        char szName[256];
        Get_Saved_Game_Name(szName, sizeof szName);
        return std::string(szName);
    };
    auto Description = [](const char* szNickname) {
        Set_Team_String(0, TEAM_NICKNAME, szNickname);
        char szDescription[256];
        Format_Saved_Game_Description(szDescription, sizeof szDescription);
        return std::string(szDescription);
    };
    Give_Default_Save_Name();
    std::string stRenamed = Description("Anglers");  // renamed before the name is read
    EXPECT_EQ(Name_After_Update(), stRenamed);
    // A game whose name is its description, loaded after another was started.
    Set_Saved_Game_Name(Description("Norths").c_str());
    Note_Default_Save_Name();
    stRenamed = Description("Souths");
    EXPECT_EQ(Name_After_Update(), stRenamed);
    for (const char* szTyped : {"Typed", ""}) {
        Set_Saved_Game_Name(szTyped);
        Note_Default_Save_Name();  // as a load finds it
        for (gSeasonNumber = 0; gSeasonNumber < 2; gSeasonNumber++)
            EXPECT_EQ(Name_After_Update(), szTyped);
    }
}

// A snapshot puts the league back as it was taken, and freed it gives all its memory back.
TEST_F(DatabaseTest, ASnapshotPutsTheLeagueBackAndGivesItsMemoryBack) {
    Add_Team(0, "Avon", "Archers", 0);
    auto Bytes_In_Use = [] {
        struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;  // the heap's and the mapped blocks'
    };
    // A sanitizer's allocator counts nothing here; its leak check stands in for the figures.
    const size_t nInUseBefore = Bytes_In_Use();
    const bool bCounted = nInUseBefore > 0;
    SAVED_STATE* pSnapshot = Take_League_Snapshot();
    ASSERT_NE(pSnapshot, nullptr);
    if (bCounted) {
        EXPECT_GE(Bytes_In_Use(), nInUseBefore + sizeof(SAVED_STATE));
    }
    EXPECT_EQ(Find_Free_Player_Slot(0), 0);
    Set_Team_String(0, TEAM_NICKNAME, "Anglers");
    Set_Player_ID(0, 0, 55);
    EXPECT_EQ(Find_Free_Player_Slot(0), 1);
    Restore_League_Snapshot(pSnapshot);
    char szNickname[TEXT_BUFFER_SIZE];
    Get_Team_String(szNickname, sizeof szNickname, 0, TEAM_NICKNAME);
    EXPECT_STREQ(szNickname, "Archers");
    EXPECT_EQ(Find_Free_Player_Slot(0), 0);  // what was worked out from the later league goes
    Free_League_Snapshot(pSnapshot);
    if (bCounted) {
        EXPECT_LT(Bytes_In_Use(), nInUseBefore + sizeof(SAVED_STATE) / 2);
    }
}

// The league's files are the last eight it was loaded from or saved to, each once; no name, or
// an empty one, is among them.
TEST_F(DatabaseTest, LeagueFilesAreTheLastEightNamed) {
    Forget_League_Files();
    EXPECT_FALSE(Is_League_File(""));
    for (int n = 0; n < 9; n++) {
        if (n == 4)
            Note_League_File("");
        const std::string stName = "game" + std::to_string(n) + ".vnt";
        Note_League_File(stName.c_str());
        Note_League_File(stName.c_str());  // known already: takes no place
    }
    EXPECT_FALSE(Is_League_File("game0.vnt"));  // the oldest gave way to the ninth
    for (int n = 1; n < 9; n++)
        EXPECT_TRUE(Is_League_File(("game" + std::to_string(n) + ".vnt").c_str())) << n;
    EXPECT_FALSE(Is_League_File("other.vnt"));
    EXPECT_FALSE(Is_League_File(""));
    Forget_League_Files();
    EXPECT_FALSE(Is_League_File("game8.vnt"));
}

// The default description names the team and its seasons: one year alone in the first season.
TEST_F(DatabaseTest, SaveDescriptionNamesTheSeasonsPlayed) {
    Add_Team(0, "Avon", "Archers", 0);
    gUserTeam = 0;
    Set_Universe_Stat(UNIVERSE_FIRST_YEAR, 2021);
    char szLabel[256];
    Get_Team_Label(0, szLabel, sizeof szLabel);
    const struct {
        int nSeason;
        const char* szYears;
    } kCases[] = {{0, " (2021)"}, {1, " (2021-2022)"}};
    for (const auto& c : kCases) {
        gSeasonNumber = c.nSeason;
        char szDescription[256];
        Format_Saved_Game_Description(szDescription, sizeof szDescription);
        EXPECT_EQ(std::string(szDescription), szLabel + std::string(c.szYears));
    }
}

TEST_F(SavedGameTest, OnlyTheAutoSaveNameCompressesFast) {
    const struct {
        const char* szPath;
        uint8_t bLevelByte;
    } kCases[] = {{"[Auto Save].vnt", 0x01}, {"[auto save].vnt", 0x9C}, {"Other.vnt", 0x9C}};
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szPath);
        ASSERT_EQ(Save_Game_File(test.szPath), SAVE_OK);
        BYTES file = Read_File(test.szPath);
        ASSERT_GT(file.size(), (size_t)kHeaderSize + 6);
        EXPECT_EQ(file[kHeaderSize + 4], 0x78);
        EXPECT_EQ(file[kHeaderSize + 5], test.bLevelByte);
        remove(test.szPath);
    }
}

// A universe saved with a calendar year as its season number comes back as season 7 of 1998; the
// loaded league is counted, its players can be found, its teams are in name order and it has no
// changes to save.
TEST_F(SavedGameTest, LoadUniverseGivesTheSavedLeagueBack) {
    Build_Fixture_League();
    Swap_Teams(0, 1);
    // Two namesakes on the teams the load sorts: the name table is built over the sorted league,
    // where the later of the two in team order holds the name.
    for (int nTeam : {0, 1}) {
        Set_Player_First_Name(nTeam, 3 + 5 * nTeam, "Sam");
        Set_Player_Last_Name(nTeam, 3 + 5 * nTeam, "Namesake");
    }
    const int nLaterNamesake = Get_Player_ID(0, 3);
    gSeasonNumber = 2005;
    gAllTeamsComputer = 1;
    ASSERT_EQ(Save_Game_File("universe.vnt"), SAVE_OK);
    Clear_League_Database();
    gActiveTeamCount = -1;

    ASSERT_EQ(Load_Universe("universe.vnt"), 1);
    EXPECT_EQ(Is_Database_Loaded(), 1);
    EXPECT_FALSE(Is_League_Changed());
    EXPECT_EQ(gActiveTeamCount, FIXTURE_TEAM_COUNT);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_FIRST_YEAR), 1998);
    EXPECT_EQ(gSeasonNumber, 7);
    EXPECT_EQ(gAllTeamsComputer, 0);
    EXPECT_EQ(Test_League_Block()->nShufflingPlayers, 1);
    char szCity[TEAM_STRING_SIZE];
    Get_Team_String(szCity, sizeof(szCity), 0, TEAM_CITY);
    EXPECT_STREQ(szCity, "Alder Creek");
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, Fixture_Player_Id(5, 7)));
    EXPECT_EQ(nTeam, 5);
    EXPECT_EQ(nSlot, 7);
    ASSERT_TRUE(Get_Player_By_Name(&nTeam, &nSlot, "Sam Namesake"));
    EXPECT_EQ(nTeam, 1);
    EXPECT_EQ(Get_Player_ID(nTeam, nSlot), nLaterNamesake);
}

// A league read or cleared names its new players from no state of the league before: with the
// same seed, the names drawn after each of two loads (or clears) are the same.
TEST_F(SavedGameTest, ALeagueReadOrClearedDrawsNamesAfresh) {
    ASSERT_TRUE(Platform_Make_Directory("names"));
    std::string stFirst, stLast;
    for (int n = 0; n < 400; n++) {
        stFirst += "F" + std::to_string(n) + "\n";
        stLast += "L" + std::to_string(n) + "\n";
    }
    Write_File("names/first.txt", BYTES(stFirst.begin(), stFirst.end()));
    Write_File("names/last.txt", BYTES(stLast.begin(), stLast.end()));
    Build_Fixture_League();
    ASSERT_EQ(Save_Game_File("names.vnt"), SAVE_OK);
    const struct {
        const char* szHow;
        void (*start)();
    } kStarts[] = {{"read", [] { ASSERT_EQ(Load_Universe("names.vnt"), 1); }},
                   {"cleared", [] { Clear_League_Database(); }}};
    for (const auto& how : kStarts) {
        SCOPED_TRACE(how.szHow);
        std::string astNames[2];
        for (std::string& stNames : astNames) {
            Seed_Random(77);
            how.start();
            for (int n = 0; n < 3; n++) {
                Generate_Player_Name(0, 0);
                stNames += std::string(Get_Player_First_Name_Ptr(0, 0)) + " " +
                           Get_Player_Last_Name_Ptr(0, 0) + ";";
            }
        }
        EXPECT_EQ(astNames[0], astNames[1]);
    }
}

// Every kind of file that cannot be loaded leaves the league as it was (the page shown as well),
// still loaded, and says why in one box.
TEST_F(SavedGameTest, BadFilesLeaveTheLeagueAndSayWhy) {
    Build_Fixture_League();
    ASSERT_EQ(Save_Game_File("good.vnt"), SAVE_OK);
    BYTES good = Read_File("good.vnt");
    Set_Team_String(0, TEAM_NICKNAME, "Changed");  // a load that went through would undo this
    gDatabaseLoaded = 1;
    gActiveTeamCount = FIXTURE_TEAM_COUNT;
    gCurrentPage = 40036;  // the Calendar page, which a failed load leaves on show

    BYTES lower = good;
    memcpy(lower.data(), "rurozevizodir", 13);
    BYTES truncated(good.begin(), good.begin() + (long)good.size() / 2);
    BYTES shortHeader(good.begin(), good.begin() + 15);  // the word and two version digits
    BYTES tooLong = good;
    Write_Int32(&tooLong, kHeaderSize, 459506);
    BYTES cutStream = good;
    Write_Int32(&cutStream, kHeaderSize, Read_Int32(good, kHeaderSize) - 1);
    BYTES unsupported = good;
    memcpy(unsupported.data() + 13, "4101", 4);
    Write_File("empty.vnt", BYTES());
    Write_File("lower.vnt", lower);
    Write_File("truncated.vnt", truncated);
    Write_File("short_header.vnt", shortHeader);
    Write_File("too_long.vnt", tooLong);
    Write_File("cut_stream.vnt", cutStream);
    Write_File("unsupported.vnt", unsupported);

    const std::string stReadError = "Read Error|Couldn't load the game \"";
    const std::string stReadErrorEnd = "\".\n\nThere was an error in reading the file.";
    const struct {
        const char* szPath;
        const char* szBox;  // "" for the message of a file that could not be read
    } kCases[] = {
        {"missing.vnt",
         "File Load Error|Couldn't open \"missing.vnt\".\n\nPlease re-install Football Vanto."},
        {"empty.vnt", "Read Error|The file \"empty.vnt\" is not a valid Football Vanto file."},
        {"lower.vnt", "Read Error|The file \"lower.vnt\" is not a valid Football Vanto file."},
        {"truncated.vnt", ""},
        {"short_header.vnt", ""},
        {"too_long.vnt", ""},
        {"cut_stream.vnt", ""},
        {"unsupported.vnt",
         "Unsupported Version|Unable to load V4.101 vnt file.  Please start a new game."},
    };
    auto pBefore = Copy_League();
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szPath);
        Test_Clear_Transcript();
        EXPECT_EQ(Load_Universe(test.szPath), 0);
        EXPECT_TRUE(Is_League(pBefore.get()));
        EXPECT_EQ(Is_Database_Loaded(), 1);
        EXPECT_EQ(gActiveTeamCount, FIXTURE_TEAM_COUNT);
        std::string stBox = test.szBox[0] ? test.szBox : stReadError + test.szPath + stReadErrorEnd;
        EXPECT_EQ(Boxes(), std::vector<std::string>{stBox});
    }

    // The default universe has its own words.
    std::filesystem::create_directories("Databases");
    Write_File("Databases/Universe-2019.dat", truncated);
    Test_Clear_Transcript();
    EXPECT_EQ(Load_Universe("databases/UNIVERSE-2019.DAT"), 0);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "Read Error|Couldn't load game data. Please re-install Football Vanto."});
}

// The reader takes a chunk length of up to 459,505 bytes, and a body larger than the block fails
// without a byte written past the block's end.
TEST_F(SavedGameTest, ChunkReaderKeepsToItsBuffersAndTheBlock) {
    Build_Fixture_League();
    ASSERT_EQ(Save_Game_File("limits.vnt"), SAVE_OK);
    BYTES good = Read_File("limits.vnt");

    // Chunk 0's stream followed by padding up to the largest accepted length.
    size_t nFirst = (size_t)Read_Int32(good, kHeaderSize);
    BYTES padded(good.begin(), good.begin() + kHeaderSize + 4 + (long)nFirst);
    padded.resize(kHeaderSize + 4 + 459505, 0);
    Write_Int32(&padded, kHeaderSize, 459505);
    padded.insert(padded.end(), good.begin() + kHeaderSize + 4 + (long)nFirst, good.end());
    Write_File("padded.vnt", padded);
    auto pRead = New_Block();
    int nVersion = 0;
    ASSERT_EQ(Read_Game_File_Block("padded.vnt", pRead.get(), &nVersion), 1);
    EXPECT_TRUE(Is_League(pRead.get()));

    // A body 1000 bytes longer than the block, read into a block with a guard behind it.
    BYTES body(sizeof(SAVED_STATE) + 1000, 0x11);
    Write_Block_File("too_big.vnt", "1904", body.data(), body.size());
    const size_t nGuard = 4096;
    std::unique_ptr<uint8_t[]> pTarget(new uint8_t[sizeof(SAVED_STATE) + nGuard]);
    memset(pTarget.get(), 0xEE, sizeof(SAVED_STATE) + nGuard);
    FILE* pFile = fopen("too_big.vnt", "rb");
    ASSERT_NE(pFile, nullptr);
    ASSERT_EQ(fseek(pFile, kHeaderSize, SEEK_SET), 0);
    EXPECT_EQ(Read_Compressed_Chunks(pFile, pTarget.get(), ""), 0);
    fclose(pFile);
    const uint8_t* pGuard = pTarget.get() + sizeof(SAVED_STATE);
    EXPECT_EQ(std::count(pGuard, pGuard + nGuard, 0xEE), (long)nGuard);
}

// A save that cannot be written keeps the old file and the league's unsaved state.
TEST_F(SavedGameTest, FailedSaveKeepsTheOldFileAndTheUnsavedState) {
    Build_Fixture_League();
    ASSERT_EQ(Save_Game_File("keep.vnt"), SAVE_OK);
    BYTES before = Read_File("keep.vnt");
    int nChecksum = gTeamChecksum;
    Set_Team_String(3, TEAM_NICKNAME, "Unsaved");

    EXPECT_EQ(Save_Game_File("no_such_folder/keep.vnt"), SAVE_NOT_CREATED);
    EXPECT_EQ(gTeamChecksum, nChecksum);

    // Bytes that do not compress: a chunk would grow, so the save fails.
    uint32_t uSeed = 12345;
    uint8_t* pLines = reinterpret_cast<uint8_t*>(gSeasonLines);
    for (size_t n = 0; n < sizeof(gSeasonLines); n++) {
        uSeed = uSeed * 1103515245u + 12345u;
        pLines[n] = (uint8_t)(uSeed >> 24);
    }
    EXPECT_EQ(Save_Game_File("keep.vnt"), SAVE_WRITE_FAILED);
    EXPECT_EQ(gTeamChecksum, nChecksum);
    EXPECT_EQ(Read_File("keep.vnt"), before);
    EXPECT_EQ(std::string(Get_Save_Failure_Reason()),
              "\"keep.vnt\" could not be written: the compression failed.");
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().rfind("keep.vnt.", 0), std::string::npos)
            << entry.path();  // no temporary file left behind
}

// A save writes only a file of its own making: a link planted at its name is replaced, not
// followed, and a saved game marked read-only is refused with the reason, as is a missing folder.
TEST_F(SavedGameTest, SaveWritesOnlyItsOwnFileAndSaysWhyItFails) {
    Build_Fixture_League();
    const BYTES kVictim = {7, 7, 7};
    Write_File("victim.txt", kVictim);
    ASSERT_EQ(symlink("victim.txt", "linked.vnt"), 0);
    ASSERT_EQ(symlink("victim.txt", "game.vnt.tmp"), 0);  // where a save once wrote first
    EXPECT_EQ(Save_Game_File("linked.vnt"), SAVE_OK);
    EXPECT_EQ(Save_Game_File("game.vnt"), SAVE_OK);
    EXPECT_EQ(Read_File("victim.txt"), kVictim);
    EXPECT_FALSE(std::filesystem::is_symlink("linked.vnt"));
    EXPECT_EQ(Read_File("linked.vnt"), Read_File("game.vnt"));
    EXPECT_STREQ(Get_Save_Failure_Reason(), "");

    const BYTES kLocked = {1, 2, 3};
    Write_File("locked.vnt", kLocked);
    ASSERT_EQ(chmod("locked.vnt", 0444), 0);
    const struct {
        const char* szPath;
        int nResult;
        const char* szReason;
    } kCases[] = {
        {"locked.vnt", SAVE_NOT_CREATED,
         "\"locked.vnt\" was not replaced: the file is read-only; save under another name or make "
         "it writable."},
        {"no_such_folder/game.vnt", SAVE_NOT_CREATED,
         "\"no_such_folder/game.vnt\" could not be created: No such file or directory."},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szPath);
        EXPECT_EQ(Save_Game_File(test.szPath), test.nResult);
        EXPECT_EQ(std::string(Get_Save_Failure_Reason()), test.szReason);
    }
    EXPECT_EQ(Read_File("locked.vnt"), kLocked);

    // The person is told with the reason of the last save; a save that worked says nothing.
    const std::string stReason =
        "\n\n\"no_such_folder/game.vnt\" could not be created: No such "
        "file or directory.";
    const struct {
        int nResult;
        const char* szBox;  // "" when nothing is shown
    } kTold[] = {
        {SAVE_OK, ""},
        {SAVE_NOT_CREATED, "Saving|Could not open the file."},
        {SAVE_WRITE_FAILED,
         "File Write Error|Football Vanto was unable to write the saved game file, probably "
         "because "
         "of low hard drive space. You can use the 'Resume' dialog to erase old saved game files."},
    };
    for (const auto& told : kTold) {
        Test_Clear_Transcript();
        Tell_Save_Failure(told.nResult, "Could not open the file.", "Saving");
        std::vector<std::string> boxes = Boxes();
        if (told.szBox[0] == 0) {
            EXPECT_TRUE(boxes.empty()) << told.nResult;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << told.nResult;
        EXPECT_EQ(boxes[0], told.szBox + stReason);
    }
}

// The manager's name goes into the Hall of Fame file at its place, the rest of the record kept;
// a file that cannot be read is not made anew.
TEST_F(SavedGameTest, ManagerNameIsStoredInTheFameFile) {
    BYTES record(FAME_FILE_SIZE);
    for (size_t n = 0; n < record.size(); n++)
        record[n] = (uint8_t)(n * 3 + 1);
    ASSERT_TRUE(Write_Fame_File(record.data()));
    Store_Manager_Name_In_Fame_File("Pat Reilly");
    const char kName[] = "Pat Reilly";
    std::copy(kName, kName + sizeof kName, record.begin() + 23280);
    EXPECT_EQ(Read_File("VntFame.dat"), record);
    remove("VntFame.dat");
    Store_Manager_Name_In_Fame_File("Pat Reilly");
    EXPECT_FALSE(std::filesystem::exists("VntFame.dat"));
}

// The Hall of Fame file is read whole into the record and closed again; what the file lacks is
// zero, and a file missing or empty leaves a zero record and says so.
TEST_F(SavedGameTest, FameFileIsReadWholeAndClosed) {
    const int nOpenBefore = Count_Open_Files();
    BYTES record(FAME_FILE_SIZE);
    for (size_t n = 0; n < record.size(); n++)
        record[n] = (uint8_t)(n * 7 + 1);
    ASSERT_TRUE(Write_Fame_File(record.data()));
    EXPECT_EQ(Read_File("VntFame.dat"), record);
    BYTES read(FAME_FILE_SIZE, 0xEE);
    EXPECT_TRUE(Read_Fame_File(read.data()));
    EXPECT_EQ(read, record);

    const BYTES kShort = {4, 5, 6};
    Write_File("VntFame.dat", kShort);
    std::fill(read.begin(), read.end(), 0xEE);
    EXPECT_TRUE(Read_Fame_File(read.data()));
    BYTES expected(FAME_FILE_SIZE, 0);
    std::copy(kShort.begin(), kShort.end(), expected.begin());
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(Boxes().empty());

    Write_File("VntFame.dat", BYTES());
    std::fill(read.begin(), read.end(), 0xEE);
    EXPECT_FALSE(Read_Fame_File(read.data()));
    EXPECT_EQ(read, BYTES(FAME_FILE_SIZE, 0));
    remove("VntFame.dat");
    EXPECT_FALSE(Read_Fame_File(read.data()));
    std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("File Error|Could read from \"VntFame.dat\".\n\n", 0), 0u) << boxes[0];
    EXPECT_EQ(
        boxes[1],
        "File Error|Could not open \"VntFame.dat\" for reading.\n\nNo such file or directory");
    EXPECT_EQ(Count_Open_Files(), nOpenBefore);
}

// The question is asked only when the teams changed since the last save.
TEST_F(SavedGameTest, ConfirmSaveChangesAsksOnlyAfterAChange) {
    Build_Fixture_League();
    ASSERT_EQ(Save_Game_File("confirm.vnt"), SAVE_OK);
    EXPECT_EQ(Confirm_Save_Changes(NULL), 1);
    EXPECT_TRUE(Boxes().empty());

    Set_Player_Vital_Stat(2, 4, VITAL_SALARY, 999);
    Test_Answer_Message_Box(IDNO);
    EXPECT_EQ(Confirm_Save_Changes(NULL), 1);
    Test_Answer_Message_Box(IDCANCEL);
    EXPECT_EQ(Confirm_Save_Changes(NULL), 0);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], "Game Not Saved|Save changes to current game since last save?");
}

// A change is any setting, up to the last of each run of settings, and none of the preferences
// that only follow what is shown.
TEST_F(SavedGameTest, EverySettingIsAChangeAndLookingAroundIsNot) {
    const int kShownOnly[] = {PREF_CURRENT_PAGE, PREF_LIST_POSITION, PREF_LEADER_VIEW,
                              PREF_PLAYBOOK_PLAY};
    const int kSettings[] = {PREF_SHOW_NEWS_TICKER,
                             PREF_PERFECT_SCOUTING,
                             PREF_LEAGUE_AMOUNT,
                             PREF_FINANCES_OUTPUT,
                             PREF_AUTO_SAVE,
                             PREF_OVERTIME_GAMES,
                             PREF_MISSED_FIELD_GOAL_SPOT,
                             PREF_AUTOMATIC_DEFENSIVE_PLAYS};
    Mark_League_Unchanged();
    for (int nPreference : kShownOnly)
        Set_User_Preference(nPreference, Get_User_Preference(nPreference) + 1);
    EXPECT_FALSE(Is_League_Changed());
    for (int nPreference : kSettings) {
        Mark_League_Unchanged();
        Set_User_Preference(nPreference, Get_User_Preference(nPreference) + 1);
        EXPECT_TRUE(Is_League_Changed()) << nPreference;
    }
}

// Both teams of a scheduled game are written into its record, and the current season's record
// bytes are counted from the finished games.
TEST_F(SavedGameTest, RecordsAreRebuiltFromTheSchedule) {
    Add_Team(0, "Ashford", "Comets");
    Add_Team(1, "Bellmont", "Foxes");
    Add_Team(2, "Carver City", "Miners");
    gPostseasonWeeks[0] = 17;
    gCurrentWeek = 2;
    // Week 0: team 1 at team 0, 14-21. Week 1: team 0 at team 2, 10-10 and not over.
    Schedule_Game(0, 1, 0, 4, 14, 21);
    Schedule_Game(1, 0, 2, 9, 10, 10, 1800);
    // Week 2: team 0's row names an opponent past the league's teams, a game of nobody's.
    Schedule_Game(2, 1, 0, 12, 0, 0);
    Set_Team_Schedule_Stat(0, 2, SCHEDULE_OPPONENT, LEAGUE_TEAM_COUNT + 1);
    Set_Team_Schedule_Stat(1, 2, SCHEDULE_OPPONENT, 0);

    Rebuild_Records_From_Schedule();
    EXPECT_EQ(gGames[4].anTeams[VISITOR_SIDE], 1);
    EXPECT_EQ(gGames[4].anTeams[HOME_SIDE], 0);
    EXPECT_EQ(gGames[9].anTeams[VISITOR_SIDE], 0);
    EXPECT_EQ(gGames[9].anTeams[HOME_SIDE], 2);
    EXPECT_EQ(gGames[12].anTeams[VISITOR_SIDE], 35);  // left as it was
    EXPECT_EQ(gGames[12].anTeams[HOME_SIDE], 35);
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, YEARLY_WINS), 1);
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, YEARLY_HOME_WINS), 1);
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, YEARLY_TIES), 0);
    EXPECT_EQ(Get_Team_Yearly_Char(1, 0, YEARLY_LOSSES), 1);
    EXPECT_EQ(Get_Team_Yearly_Char(1, 0, YEARLY_HOME_LOSSES), 0);
}

// A league saved in the season is cleaned and recounted by the load: a player of no known
// position leaves his roster, a rating below the floor is brought up to it, a slow receiver is
// sped up, the season's records come from its finished games whatever record bytes the file held
// (a game of the current week already over among them) and the draft order from them, two players
// saved with one id come back with one each, and a career the saved book does not hold yet enters
// the career table.
TEST_F(SavedGameTest, InSeasonLoadCleansAndRecountsTheLeague) {
    Build_Fixture_League();
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
        gPostseasonWeeks[n] = 17 + n;
    gCurrentWeek = 2;
    Schedule_Game(0, 1, 0, 4, 14, 21);
    Schedule_Game(2, 0, 2, 5, 24, 3);
    Set_Team_Yearly_Char(0, 0, YEARLY_WINS, 5);
    Set_Team_Record_Char(1, YEARLY_LOSSES, 6);
    int nPositionless = Get_Player_ID(4, 10);
    Set_Player_Vital_Stat(4, 10, VITAL_POSITION, 99);
    Set_Player_Rating(6, 3, -3.0f, RATING_POWER);
    int nSlowReceiver = Get_Player_ID(7, 2);
    Set_Player_Vital_Stat(7, 2, VITAL_POSITION, POS_WR);
    Set_Player_Rating(7, 2, 30.0f, RATING_SPEED);
    Set_Player_Stat(8, 0, SEASON_CAREER, 5, 70000);  // passing yards
    const int nSharedId = Get_Player_ID(5, 0);
    Set_Player_Vital_Stat(5, 1, VITAL_PLAYER_ID, nSharedId);
    std::reverse(gDraftOrder, gDraftOrder + FIXTURE_TEAM_COUNT);
    ASSERT_EQ(Save_Game_File("in_season.vnt"), SAVE_OK);
    Clear_League_Database();

    Test_Set_Strict(false);  // the load reports the position it repairs
    ASSERT_EQ(Load_Universe("in_season.vnt"), 1);
    int nTeam, nSlot;
    EXPECT_FALSE(Get_Player_By_ID(&nTeam, &nSlot, nPositionless));
    EXPECT_GE(Get_Stored_Player_Rating(6, 3, RATING_POWER), RATING_FLOOR);
    ASSERT_TRUE(Get_Player_By_ID(&nTeam, &nSlot, nSlowReceiver));
    EXPECT_EQ(Get_Player_Rating(nTeam, nSlot, RATING_SPEED), 70.0f);
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, YEARLY_WINS), 2);
    EXPECT_EQ(Get_Team_Wins(0), 2);
    EXPECT_EQ(Get_Team_Losses(1), 1);
    EXPECT_EQ(Get_Team_Losses(2), 1);
    const std::vector<uint8_t> anLoadedOrder(gDraftOrder, gDraftOrder + DRAFT_COLUMNS);
    Compute_Draft_Order();
    EXPECT_EQ(std::vector<uint8_t>(gDraftOrder, gDraftOrder + DRAFT_COLUMNS), anLoadedOrder);
    int nHolders = 0;
    for (int nHolderTeam = 0; nHolderTeam < TOTAL_NUMBER_OF_TEAMS; nHolderTeam++)
        for (int nHolderSlot = 0; nHolderSlot < PLAYERS_PER_TEAM; nHolderSlot++)
            nHolders += Is_Player_Slot_Used(nHolderTeam, nHolderSlot) &&
                        Get_Player_ID(nHolderTeam, nHolderSlot) == nSharedId;
    EXPECT_EQ(nHolders, 1);
    EXPECT_EQ(gRecordBook[0][2][0].nPlayerId, Fixture_Player_Id(8, 0));  // career passing yards
}

// A game saved in the off-season still holds the finished season's schedule: its home win and
// playoff win stay in last season's row, and the new season's row comes back empty from the load.
TEST_F(SavedGameTest, OffSeasonLoadLeavesTheNewSeasonEmpty) {
    Build_Fixture_League();
    for (int n = 0; n < POSTSEASON_WEEK_COUNT; n++)
        gPostseasonWeeks[n] = 17 + n;
    Schedule_Game(0, 1, 0, 4, 14, 21);
    Schedule_Game(17, 1, 0, 5, 3, 24);
    gSeasonNumber = 0;
    Add_Team_Win(0, 1);
    gCurrentWeek = 17;
    Add_Team_Win(0, 1);
    gCurrentWeek = OFF_SEASON_WEEK;
    gSeasonNumber = 1;
    gDraftRound = NO_DRAFT_ROUND;
    ASSERT_EQ(Save_Game_File("off_season.vnt"), SAVE_OK);
    Clear_League_Database();

    ASSERT_EQ(Load_Universe("off_season.vnt"), 1);
    ASSERT_EQ(gSeasonNumber, 1);
    for (int nStat : {YEARLY_WINS, YEARLY_HOME_WINS, YEARLY_PLAYOFF_WINS}) {
        EXPECT_EQ(Get_Team_Yearly_Char(0, 0, nStat), 1) << nStat;
        EXPECT_EQ(Get_Team_Yearly_Char(0, 1, nStat), 0) << nStat;
    }
    EXPECT_EQ(Get_Team_Yearly_Char(1, 1, YEARLY_LOSSES), 0);
    EXPECT_EQ(Get_Team_Wins(0), 0);
}
