// Whole years of the default universe on one core, one seeded run: each year is the regular
// season, the playoffs, the off-season hand-over and the college draft up to the next kickoff,
// every team run by the computer and every report written. Prints each year's CPU seconds (the
// process's, user and system), the games played and the CPU milliseconds a game, with the files and
// bytes in Output/, and at the end the mean CPU of a year, and of a game, of the last five years
// over that of the first two, and of year 30 over year 1: a league's age should not make its years
// dearer. The years differ in games by the league's rules (16-game seasons before 2021, 17 after),
// which the figures a game leave out. Usage: bench_season [years] [empty] (default 30 years; "empty" empties Output/
// after every year, to tell the reports' growing folder from what else grows).
//
// bench_season [years] rosters: no timing; the new-game universe of 2021 played on by the computer,
// with its rosters against the rules at its kickoff and, each year, at the season's end (the final
// played) and at the next kickoff: the teams at or over the salary cap (and of them those the cap
// release may not touch, below its floor of 52 players), the least and median cap room, the
// highest payroll, the roster sizes and the teams short of a position's minimum.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/finances.h"
#include "database/league.h"
#include "database/players.h"
#include "database/saved_games.h"
#include "engine/engine.h"
#include "game/game.h"
#include "personnel/personnel.h"
#include "reports/reports.h"
#include "season/season.h"
#include "shell/shell.h"

namespace {

const int kDefaultYears = 30;
const uint32_t kSeed = 1;

// The name lists and the draft's strategy and talent tables, as the installation holds them.
bool Copy_Game_Files(const std::string& stGameDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy(stGameDir + "/names", "names", fs::copy_options::recursive, error);
    if (error)
        return false;
    fs::create_directories("Input", error);
    for (const char* szFile : {"DraftStrategy.txt", "DraftTalent.txt"}) {
        fs::copy_file(stGameDir + "/Input/" + szFile, std::string("Input/") + szFile, error);
        if (error)
            return false;
    }
    return true;
}

// The process's CPU seconds so far, user and system; its system seconds in *pfSystem.
double Get_Cpu_Seconds(double* pfSystem = nullptr) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    double fSystem = usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    if (pfSystem)
        *pfSystem = fSystem;
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + fSystem;
}

// The files in a folder and their bytes.
void Count_Folder(const char* szFolder, long* pnFiles, long long* pnBytes) {
    namespace fs = std::filesystem;
    *pnFiles = 0;
    *pnBytes = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(szFolder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        (*pnFiles)++;
        *pnBytes += (long long)entry.file_size(error);
    }
}

void Empty_Folder(const char* szFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(szFolder, error))
        std::filesystem::remove_all(entry.path(), error);
}

double Mean(const std::vector<double>& values, size_t nFirst, size_t nCount) {
    double fTotal = 0;
    for (size_t i = nFirst; i < nFirst + nCount; i++)
        fTotal += values[i];
    return nCount ? fTotal / (double)nCount : 0;
}

double Ratio(double fNumerator, double fDenominator) {
    return fDenominator > 0 ? fNumerator / fDenominator : 0;
}

int gGamesPlayed = 0;

void Count_Game(GAME*) {
    gGamesPlayed++;
}

// The universe loaded and its first season started from the fixed seed; false when it would
// not load.
bool Start_Universe(const std::string& stUniverse) {
    if (!Load_Universe(stUniverse.c_str())) {
        fprintf(stderr, "cannot load %s\n", stUniverse.c_str());
        return false;
    }
    Seed_Random(kSeed);
    Start_Season(0);
    return true;
}

// ---- the rosters against the rules -------------------------------------------------------------

const int kNewGameYear = 2021;
const int kCapReleaseFloor = 52;     // the cap release leaves a smaller roster alone
const int kThroughThePlayoffs = 22;  // an advance of this many weeks stops at the season's end

int Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One line of figures for every active league team as it stands now.
void Print_Roster_Figures(int nYear, const char* szWhen) {
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP) / 1000;
    int nOverCap = 0, nOverCapAtFloor = 0;
    std::vector<int> anRooms, anPayrolls, anRosters;
    std::string stShort;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        int nPayroll = Get_Team_Financial_Stat(nTeam, FIN_PAYROLL);
        int nPlayers = Count_Players(nTeam, ALL_ROSTERS);
        anPayrolls.push_back(nPayroll);
        anRooms.push_back(nCap - nPayroll);
        anRosters.push_back(nPlayers);
        if (Is_Team_Over_Cap(nTeam)) {
            nOverCap++;
            nOverCapAtFloor += nPlayers < kCapReleaseFloor;
        }
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            int nShort =
                POSITION_ROSTER_MINIMUMS[nPosition] - Count_Team_Position_Players(nTeam, nPosition);
            if (nShort > 0) {
                char szPosition[8];
                Get_Position_Abbreviation(nPosition, szPosition, sizeof szPosition);
                stShort +=
                    " " + std::to_string(nTeam) + ":" + szPosition + "-" + std::to_string(nShort);
            }
        }
    }
    if (anRooms.empty())
        return;
    printf("%4d %-8s %7.1f %4d %8d %9.1f %10.1f %9.1f %4d %4d %4d %s\n", nYear, szWhen, nCap / 1e3,
           nOverCap, nOverCapAtFloor, *std::min_element(anRooms.begin(), anRooms.end()) / 1e3,
           Median(anRooms) / 1e3, *std::max_element(anPayrolls.begin(), anPayrolls.end()) / 1e3,
           *std::min_element(anRosters.begin(), anRosters.end()), Median(anRosters),
           *std::max_element(anRosters.begin(), anRosters.end()),
           stShort.empty() ? "-" : stShort.c_str());
    fflush(stdout);
}

// The new-game universe played on for nYears by the computer, its rosters printed at its kickoff
// and at each season's end and next kickoff; 0 when it could not be loaded or stopped short.
int Print_Roster_Years(const std::string& stGameDir, int nYears) {
    char szName[64];
    snprintf(szName, sizeof szName, UNIVERSE_FILE_FORMAT, kNewGameYear);
    if (!Start_Universe(stGameDir + "/" + szName))
        return 0;
    printf(
        "the %d universe played on by the computer (money in millions; short: "
        "team:position-missing)\n",
        kNewGameYear);
    printf(
        "year when         cap over at floor least room median room top payroll  min  med  max "
        "short\n");
    Print_Roster_Figures(Get_Season_Year(), "kickoff");
    for (int nYear = 0; nYear < nYears; nYear++) {
        gAllTeamsComputer = 1;
        while (!Is_Season_Complete()) {
            int nWeek = gCurrentWeek;
            Advance_Weeks(kThroughThePlayoffs);
            if (gCurrentWeek == nWeek)
                break;
        }
        gAllTeamsComputer = 0;
        if (!Is_Season_Complete()) {
            fprintf(stderr, "the season of %d did not end\n", Get_Season_Year());
            return 0;
        }
        Print_Roster_Figures(Get_Season_Year(), "end");
        int nSeason = gSeasonNumber;
        Simulate_Seasons(1);  // the hand-over, the draft and the next kickoff
        if (gSeasonNumber != nSeason + 1 || gCurrentWeek != 0) {
            fprintf(stderr, "the season after %d did not reach its kickoff\n", Get_Season_Year());
            return 0;
        }
        Print_Roster_Figures(Get_Season_Year(), "kickoff");
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int nYears = argc > 1 ? atoi(argv[1]) : kDefaultYears;
    bool bEmptyOutput = argc > 2 && strcmp(argv[2], "empty") == 0;
    bool bRosters = argc > 2 && strcmp(argv[2], "rosters") == 0;
    if (nYears <= 0 || (argc > 2 && !bEmptyOutput && !bRosters)) {
        fprintf(stderr, "usage: %s [years] [empty|rosters]\n", argv[0]);
        return 2;
    }
    std::string stGameDir = VANTO_GAME_DIR;
    char szScratch[] = "/tmp/vanto_season_XXXXXX";
    if (!mkdtemp(szScratch) || chdir(szScratch) != 0 || !Copy_Game_Files(stGameDir)) {
        fprintf(stderr, "cannot make a scratch folder with the game's files\n");
        return 1;
    }
    Install_Report_Writers();
    if (bRosters) {
        int bPlayed = Print_Roster_Years(stGameDir, nYears);
        std::error_code error;
        std::filesystem::remove_all(szScratch, error);
        return bPlayed ? 0 : 1;
    }
    if (!Start_Universe(stGameDir + "/Databases/Universe-2019.dat"))
        return 1;
    printf(
        "years of the default universe (season, playoffs, off-season, draft; reports written%s)\n",
        bEmptyOutput ? ", Output/ emptied after each" : "");
    printf("year  cpu s  games  cpu ms a game  Output/ files  Output/ MB\n");
    Set_Game_End_Hook(Count_Game);
    std::vector<double> seconds;
    std::vector<double> perGame;
    std::vector<double> systemSeconds;
    for (int nYear = 0; nYear < nYears; nYear++) {
        int nSeason = gSeasonNumber;
        double fStartSystem, fEndSystem;
        double fStart = Get_Cpu_Seconds(&fStartSystem);
        gGamesPlayed = 0;
        Simulate_Seasons(1);
        seconds.push_back(Get_Cpu_Seconds(&fEndSystem) - fStart);
        systemSeconds.push_back(fEndSystem - fStartSystem);
        perGame.push_back(Ratio(seconds.back() * 1000, gGamesPlayed));
        long nFiles;
        long long nBytes;
        Count_Folder("Output", &nFiles, &nBytes);
        printf("%4d %6.3f %6d %14.3f %14ld %11.1f\n", nYear + 1, seconds.back(), gGamesPlayed,
               perGame.back(), nFiles, nBytes / 1e6);
        fflush(stdout);
        if (bEmptyOutput)
            Empty_Folder("Output");
        if (gSeasonNumber != nSeason + 1 || gCurrentWeek != 0) {
            fprintf(stderr, "year %d did not reach the next season's kickoff\n", nYear + 1);
            break;
        }
    }
    size_t nRun = seconds.size();
    size_t nFirst = std::min<size_t>(2, nRun);
    size_t nLast = std::min<size_t>(5, nRun);
    double fFirst = Mean(seconds, 0, nFirst);
    double fLast = Mean(seconds, nRun - nLast, nLast);
    printf("mean cpu s a year: first %zu %.3f, last %zu %.3f, mean %.3f; last over first %.3f\n",
           nFirst, fFirst, nLast, fLast, Mean(seconds, 0, nRun), Ratio(fLast, fFirst));
    printf("mean system cpu s a year: %.3f\n", Mean(systemSeconds, 0, nRun));
    printf("mean cpu ms a game: first %zu %.3f, last %zu %.3f; last over first %.3f\n", nFirst,
           Mean(perGame, 0, nFirst), nLast, Mean(perGame, nRun - nLast, nLast),
           Ratio(Mean(perGame, nRun - nLast, nLast), Mean(perGame, 0, nFirst)));
    if (nRun > 1)
        printf("year %zu over year 1: cpu %.3f, cpu a game %.3f\n", nRun,
               Ratio(seconds[nRun - 1], seconds[0]), Ratio(perGame[nRun - 1], perGame[0]));
    std::error_code error;
    std::filesystem::remove_all(szScratch, error);
    return 0;
}
