// The universe tool's report of the league in memory: ages, experience, ratings by depth, the
// league's rating means against their targets, payrolls and cap room, roster sizes and the
// positions short of their minimum, contract lengths, the best
// season lines the players keep and the league figures of the season played before it.
#include "apps/universe_tool/league_report.h"

#include <stdarg.h>
#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/players.h"
#include "personnel/personnel.h"
#include "season/season.h"
#include "apps/universe_tool/season_figures.h"

// Report_Contracts keeps one count for each of 0 to 6 years left and an eighth count, shown as
// "7+", for every contract longer than that.
#define LONGEST_CONTRACT 6
// A player counts as a veteran from this age on, so someone aged exactly 30 counts.
#define VETERAN_AGE 30
// How many season lines each category shows, and how many quarterbacks Report_Quarterback_Pay
// lists.
#define TOP_LINES 3
#define DEPTH_BANDS 3  // starters, first backups, everyone deeper

namespace {

// One category of the top-lines report: only players whose position maps to nSide give lines, and
// each stored value is divided by nDivisor when printed, so 25 stored sacks print as 12.5 through
// %g.
struct SEASON_CATEGORY {
    const char* szName;
    int nSide;  // SIDE_OFFENCE or SIDE_DEFENCE
    int nStat;
    int nDivisor;  // sacks are kept in halves
};

// The categories print in this order; none uses SIDE_KICKING, so kickers and punters never give
// top lines.
const SEASON_CATEGORY kCategories[] = {
    {"passing yards", SIDE_OFFENCE, OFF_PASSING_YARDS, 1},
    {"rushing yards", SIDE_OFFENCE, OFF_RUSHING_YARDS, 1},
    {"receiving yards", SIDE_OFFENCE, OFF_RECEIVING_YARDS, 1},
    {"sacks", SIDE_DEFENCE, DEF_SACKS, 2},
    {"interceptions", SIDE_DEFENCE, DEF_INTERCEPTIONS, 1},
};

// A candidate season line, keeping its own copy of the player's name.
struct TOP_LINE {
    int nValue;
    int nYear;
    std::string stName;
};

// Besides POS_K and POS_P, this relies on the position order: every position numbered below POS_DE
// is offence and the rest are defence.
int Get_Position_Side(int nPosition) {
    if (nPosition == POS_K || nPosition == POS_P)
        return SIDE_KICKING;
    return nPosition < POS_DE ? SIDE_OFFENCE : SIDE_DEFENCE;
}

// Takes the vector by value so that sorting leaves the caller's order alone; an empty vector gives
// 0, and an even count averages the two middle values, so {20, 22, 25, 31} gives 23.5.
double Get_Median(std::vector<int> anValues) {
    if (anValues.empty())
        return 0;
    std::sort(anValues.begin(), anValues.end());
    size_t n = anValues.size();
    return n % 2 ? anValues[n / 2] : (anValues[n / 2 - 1] + anValues[n / 2]) / 2.0;
}

void Report_Ages(std::string& stReport) {
    std::vector<int> anAges;
    int nVeterans = 0, nOldest = 0, nKickingAges = 0, nKickers = 0, nExperience = 0;
    For_Each_League_Player([&](int nTeam, int nSlot) {
        int nAge = Get_Player_Age(nTeam, nSlot);
        anAges.push_back(nAge);
        nVeterans += nAge >= VETERAN_AGE;
        nOldest = Max_Int(nOldest, nAge);
        nExperience += Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
        // Every position from POS_K upward counts toward the kickers' and punters' mean age.
        if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) >= POS_K) {
            nKickingAges += nAge;
            nKickers++;
        }
    });
    // The floor of 1 only keeps the divisions below from dividing by zero; the player count
    // printed still uses the real size. The veteran share truncates, so 299 veterans among 1500
    // players print as 19%.
    int nPlayers = Max_Int(1, (int)anAges.size());
    int nAgeSum = 0;
    for (int nAge : anAges)
        nAgeSum += nAge;
    Add_Report_Text(stReport, "Players: %d on the rosters\n", (int)anAges.size());
    Add_Report_Text(
        stReport,
        "Ages: median %.1f, mean %.1f, %d%% aged %d or more, oldest %d; kickers and punters "
        "%.1f\n",
        Get_Median(anAges), (double)nAgeSum / nPlayers, 100 * nVeterans / nPlayers, VETERAN_AGE,
        nOldest, (double)nKickingAges / Max_Int(1, nKickers));
    Add_Report_Text(stReport, "Experience: mean %.1f seasons\n", (double)nExperience / nPlayers);
    Add_Report_Text(stReport, "Hall of Fame: %d members\n",
                    Count_Players(HALL_OF_FAME_TEAM, ALL_ROSTERS));
}

// Each position's depth order is split into bands: with 2 starters, depth 0 and 1 are band 0,
// depth 2 is band 1 and depth 3 onward is band 2. An empty slot is skipped but still uses up its
// depth index, and a band with no players prints 0.0.
void Report_Depth_Ratings(std::string& stReport) {
    double afSums[DEPTH_BANDS] = {0, 0, 0};
    int anCounts[DEPTH_BANDS] = {0, 0, 0};
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            int nPlayers = Count_Team_Position_Players(nTeam, nPosition);
            for (int n = 0; n < nPlayers; n++) {
                uint8_t nSlot = Get_Team_Position_Player(nTeam, nPosition, n);
                if (nSlot == NO_SLOT_BYTE)
                    continue;
                int nStarters = POSITION_STARTERS[nPosition];
                int nBand = n < nStarters ? 0 : (n == nStarters ? 1 : 2);
                afSums[nBand] += Compute_Position_Rating(nTeam, nSlot, nPosition);
                anCounts[nBand]++;
            }
        }
    }
    Add_Report_Text(stReport, "Overall by depth: starters %.1f, first backups %.1f, deeper %.1f\n",
                    afSums[0] / Max_Int(1, anCounts[0]), afSums[1] / Max_Int(1, anCounts[1]),
                    afSums[2] / Max_Int(1, anCounts[2]));
}

// Each rating the normalisation moves: the mean and spread of the players it counts, beside the
// targets it moves them to.
void Report_Rating_Means(std::string& stReport) {
    Add_Report_Text(stReport, "Rating means and spreads (targets):\n");
    // Ratings numbered before RATING_ACCURACY are left out of this table.
    for (int nRating = RATING_ACCURACY; nRating < RATING_COUNT; nRating++) {
        char szName[64];
        Get_Rating_Name(nRating, szName, sizeof(szName));
        Add_Report_Text(stReport, "  %-16s mean %5.1f (%4.1f), spread %5.2f (%5.2f)\n", szName,
                        Get_Rating_Mean(nRating), Get_Rating_Target_Mean(nRating),
                        Get_Rating_Spread(nRating), Get_Rating_Target_Spread(nRating));
    }
}

// Payrolls come in thousands and the cap in whole units, so each is scaled to millions on its own.
// With a cap of 200,000,000 and a highest payroll of 205,300, the least room prints as -5.3M.
void Report_Payrolls(std::string& stReport) {
    std::vector<int> anPayrolls, anRosters;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        anPayrolls.push_back(Get_Team_Financial_Stat(nTeam, FIN_PAYROLL));
        anRosters.push_back(Count_Players(nTeam, ALL_ROSTERS));
    }
    // With no active team there is nothing to report, and the minmax_element results below would
    // not be safe to dereference.
    if (anPayrolls.empty())
        return;
    double fCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP) / 1e6;
    auto payrolls = std::minmax_element(anPayrolls.begin(), anPayrolls.end());
    auto rosters = std::minmax_element(anRosters.begin(), anRosters.end());
    double fMedian = Get_Median(anPayrolls) / 1e3;
    Add_Report_Text(
        stReport,
        "Payrolls: lowest %.1fM, median %.1fM, highest %.1fM against a cap of %.1fM (least "
        "room %.1fM, median room %.1fM)\n",
        *payrolls.first / 1e3, fMedian, *payrolls.second / 1e3, fCap, fCap - *payrolls.second / 1e3,
        fCap - fMedian);
    Add_Report_Text(stReport, "Rosters: %d to %d players\n", *rosters.first, *rosters.second);
}

// Each team's positions with fewer players than the roster minimum, and how many are missing.
void Report_Position_Minimums(std::string& stReport) {
    std::string stShort;
    for (int nTeam = 0; nTeam < LEAGUE_TEAM_COUNT; nTeam++) {
        if (!Is_Team_Active(nTeam))
            continue;
        for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
            // A minimum of 3 with 1 player on the roster adds " team 4 QB 2," for team 4.
            int nMissing =
                POSITION_ROSTER_MINIMUMS[nPosition] - Count_Team_Position_Players(nTeam, nPosition);
            if (nMissing <= 0)
                continue;
            char szPosition[8];
            Get_Position_Abbreviation(nPosition, szPosition, sizeof(szPosition));
            stShort += " team " + std::to_string(nTeam) + " " + szPosition + " " +
                       std::to_string(nMissing) + ",";
        }
    }
    // Every entry ends in a comma, and the last one becomes the newline; the " none," text makes
    // sure there is always a last character to replace.
    if (stShort.empty())
        stShort = " none,";
    stShort.back() = '\n';
    stReport += "Short of a position's minimum:" + stShort;
}

// The cap share of the best quarterbacks by overall rating.
void Report_Quarterback_Pay(std::string& stReport) {
    // Cap impact is in thousands, like the payroll; pairs compare by overall rating first and then
    // by cap impact.
    std::vector<std::pair<float, int>> quarterbacks;  // overall, cap impact
    For_Each_League_Player([&](int nTeam, int nSlot) {
        if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == POS_QB)
            quarterbacks.push_back({Get_Checked_Overall_Rating(nTeam, nSlot),
                                    Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT)});
    });
    int nCap = Get_Universe_Stat(UNIVERSE_SALARY_CAP);
    // A cap of zero or less would make the share meaningless, so the whole line is left out.
    if (nCap <= 0)
        return;
    // Sorting through reverse iterators puts the highest overall rating first.
    std::sort(quarterbacks.rbegin(), quarterbacks.rend());
    Add_Report_Text(stReport, "Best quarterbacks' cap shares:");
    for (size_t n = 0; n < quarterbacks.size() && n < TOP_LINES; n++)
        Add_Report_Text(stReport, " %.1f%%", 100.0 * quarterbacks[n].second * 1000 / nCap);
    Add_Report_Text(stReport, "\n");
}

void Report_Contracts(std::string& stReport) {
    int anLengths[LONGEST_CONTRACT + 2] = {0};
    For_Each_League_Player([&](int nTeam, int nSlot) {
        int nYears = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
        // Negative values fall into the 0 count and anything above LONGEST_CONTRACT into the last
        // one.
        anLengths[Clamp(nYears, 0, LONGEST_CONTRACT + 1)]++;
    });
    Add_Report_Text(stReport, "Contract years left:");
    for (int nYears = 0; nYears <= LONGEST_CONTRACT + 1; nYears++)
        Add_Report_Text(stReport, " %d%s: %d", nYears, nYears > LONGEST_CONTRACT ? "+" : "",
                        anLengths[nYears]);
    Add_Report_Text(stReport, "\n");
}

// The best league seasons of the category among the lines of every kept player.
std::vector<TOP_LINE> Find_Top_Lines(const SEASON_CATEGORY& category) {
    std::vector<TOP_LINE> lines;
    // Every team index up to TOTAL_NUMBER_OF_TEAMS is walked, with no Is_Team_Active test, so
    // inactive teams' players count here too, unlike in the other reports.
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot) ||
                Get_Position_Side(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)) !=
                    category.nSide)
                continue;
            for (int n = 0; n < Count_Player_Season_Links(nTeam, nSlot); n++) {
                int nLine = Get_Player_Season_Line(nTeam, nSlot, n);
                // Lines that are missing or carry a negative flag are not counted.
                if (nLine == NO_SEASON_LINE || Get_Season_Line_Flag(nLine) < 0)
                    continue;
                char szName[64];
                Get_Player_Full_Name_Plain(nTeam, nSlot, szName, sizeof(szName));
                lines.push_back({Get_Season_Line_Stat(nLine, category.nStat),
                                 Get_Season_Line_Year(nLine), szName});
            }
        }
    }
    // Only the first nKept entries are sorted, which also keeps partial_sort in range when fewer
    // lines than TOP_LINES exist; the order among equal values is not fixed.
    size_t nKept = Min_Int(TOP_LINES, (int)lines.size());
    std::partial_sort(lines.begin(), lines.begin() + nKept, lines.end(),
                      [](const TOP_LINE& a, const TOP_LINE& b) { return a.nValue > b.nValue; });
    lines.resize(nKept);
    return lines;
}

void Report_Top_Lines(std::string& stReport) {
    for (const SEASON_CATEGORY& category : kCategories) {
        Add_Report_Text(stReport, "Most %s in a season:", category.szName);
        for (const TOP_LINE& line : Find_Top_Lines(category))
            Add_Report_Text(stReport, " %s %d (%g),", line.stName.c_str(), line.nYear,
                            (double)line.nValue / category.nDivisor);
        // This turns the last trailing comma into the newline. When a category has no lines, it
        // overwrites the heading's colon instead, leaving "Most sacks in a season" on its own
        // line.
        stReport.back() = '\n';
    }
}

}  // namespace

// The text is formatted into a 512-byte buffer, so one call adds at most 511 characters; vsnprintf
// cuts off anything longer.
void Add_Report_Text(std::string& stReport, const char* szFormat, ...) {
    char szLine[512];
    va_list args;
    va_start(args, szFormat);
    vsnprintf(szLine, sizeof(szLine), szFormat, args);
    va_end(args);
    stReport += szLine;
}

// The whole report is built in memory, printed to the terminal and then written to szPath.
// Appending opens the file in append mode and puts a blank line before the heading.
int Write_League_Report(const char* szPath, int bAppend) {
    std::string stReport;
    Add_Report_Text(stReport, "%sThe league of %d\n", bAppend ? "\n" : "", Get_Season_Year());
    Report_Ages(stReport);
    Report_Depth_Ratings(stReport);
    Report_Rating_Means(stReport);
    Report_Payrolls(stReport);
    Report_Position_Minimums(stReport);
    Report_Quarterback_Pay(stReport);
    Report_Contracts(stReport);
    Report_Top_Lines(stReport);
    // The figures come from the season before the current year, which is the one already played.
    Report_Season_Figures(stReport, Get_Season_Year() - 1);
    fputs(stReport.c_str(), stdout);
    FILE* pFile = Platform_Open_File(szPath, bAppend ? "at" : "wt");
    if (pFile == NULL) {
        fprintf(stderr, "universe_tool: could not write %s\n", szPath);
        return 0;
    }
    int bWritten = fputs(stReport.c_str(), pFile) >= 0;
    // fclose runs even when fputs failed, and the result is 1 only when both the write and the
    // close succeed; the terminal copy is printed either way.
    bWritten = fclose(pFile) == 0 && bWritten;
    if (!bWritten)
        fprintf(stderr, "universe_tool: could not write %s\n", szPath);
    return bWritten;
}
