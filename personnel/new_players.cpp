// Making a new player: his college, body, birthday, id, career curve, uniform number, ratings
// and name, in a fixed order of random draws. Prospects must pass the acceptance test; veterans
// are made older and a little worse.
#include <string.h>

#include "core/core.h"
#include "database/finances.h"
#include "database/league.h"
#include "database/league_block.h"
#include "database/player_stats.h"
#include "database/player_stats_writes.h"
#include "database/players.h"
#include "database/players_writes.h"
#include "personnel/personnel_internal.h"

// Experience codes below 0 mark players not yet drafted: -1 is an ordinary prospect, and each year
// of early entry lowers it by one.
#define NEW_PLAYER_WEEKLY_COUNTER 22
#define NO_INJURY (-1)
#define PROSPECT_EXPERIENCE (-1)
#define EARLY_ENTRANT_EXPERIENCE (-2)
#define YOUNGEST_ENTRANT_EXPERIENCE (-3)
// Birth dates are stored as year * 10000 + month * 100 + day, so adding 10000 moves a date by one
// year.
#define ONE_YEAR_IN_DATE 10000
#define MAX_TABLE_EXPERIENCE 30
#define TABLE_POTENTIAL_AGE 28  // a named prospect's potential is his target overall + 28 - age

#define PRIME_START_AGE 25
#define EARLIEST_PRIME_START 23
#define CAREER_CURVE_ROLL 5
#define RATE_BASE 10
#define RATE_ROLL 7
#define RATE_SCALE 1000
#define NORMAL_RATE 100

#define HEIGHT_ROLL 4
#define WEIGHT_ROLL 70

#define VETERAN_BASE_AGE 21
#define VETERAN_AGE_ROLL 12
#define VETERAN_AGE_PIVOT 80.0f
#define VETERAN_AGE_DIVISOR 200.0f
#define VETERAN_MOST_LOSS (-0.7f)

// Order matters: Assign_Random_College and Give_Fictional_Vitals take the smaller of two draws, so
// entries near the top come up more often than those near the end.
static const char* const kColleges[COLLEGE_COUNT] = {
    "Florida State",
    "Notre Dame",
    "Miami (Florida)",
    "Nebraska",
    "Tennessee",
    "Texas A+M",
    "Florida",
    "Ohio State",
    "Georgia",
    "Michigan",
    "USC",
    "Arizona State",
    "Penn State",
    "Washington",
    "Virginia",
    "Wisconsin",
    "Auburn",
    "North Carolina",
    "Colorado",
    "California",
    "Boston College",
    "Clemson",
    "Michigan State",
    "LSU (Louisiana)",
    "Syracuse",
    "Kansas State",
    "Mississippi State",
    "UCLA",
    "Washington State",
    "Alabama",
    "Virginia Tech",
    "West Virginia",
    "Texas",
    "Arizona",
    "Maryland",
    "South Carolina",
    "Illinois",
    "Purdue",
    "Stanford",
    "Colorado State",
    "Iowa",
    "Marshall",
    "Pittsburgh",
    "Oklahoma",
    "Southern Miss",
    "Arkansas",
    "Georgia Tech",
    "Minnesota",
    "San Diego State",
    "Wake Forest",
    "Baylor",
    "Louisville",
    "Memphis",
    "North Carolina State",
    "Oklahoma State",
    "Texas Christian Univ.",
    "Cincinnati",
    "Fresno State",
    "Kansas",
    "Kentucky",
    "Missouri",
    "Northwestern",
    "Oregon",
    "Vanderbilt",
    "Duke",
    "Houston",
    "Miami (Ohio)",
    "Temple",
    "Utah",
    "East Carolina",
    "Idaho",
    "Louisiana Tech",
    "Oregon State",
    "Texas Tech",
    "Troy State",
    "New Mexico",
    "Rutgers",
    "San Jose State",
    "Tulane",
    "U of Central Florida",
    "Hawaii",
    "Indiana",
    "Iowa State",
    "Kent State",
    "UTEP (El Paso)",
    "Nevada",
    "Northern Illinois",
    "Tulsa",
    "UAB (Birmingham)",
    "Ball State",
    "Boise State",
    "Eastern Michigan",
    "North Texas",
    "South Florida",
    "UNLV",
    "Utah State",
    "Wyoming",
    "Air Force",
    "Akron",
    "Arkansas State",
    "Army",
    "Brigham Young",
    "Buffalo",
    "Central Michigan",
    "Mid Tennessee State",
    "Navy",
    "Rice",
    "Toledo",
    "UConn",
    "Western Michigan",
    "Bowling Green",
    "Ohio",
    "Ole Miss",
    "U of Louisiana",
    "New Mexico State",
    "Cal State Sacramento",
    "Cornell",
    "James Madison",
    "North Carolina A+T",
    "Daniel Webster",
    "Wesleyan University",
};

// How often each position is drawn for the pool: three times the starters plus the backups.
static const int kProspectWeights[POSITION_COUNT] = {
    6, 7, 5, 7, 12, 10, 10, 5, 11, 10, 16, 11, 11, 3, 3,
};

// February always has 28 days here, so the 365 day numbers cover the year without a leap day.
static const int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// ---- colleges -----------------------------------------------------------------------------------

void Get_College_Name(int n, char* szOut, int nSize) {
    // An index outside the list is clamped to the first or the last college.
    safe_strncpy(szOut, kColleges[Clamp(n, 0, COLLEGE_COUNT - 1)], nSize);
}

// The smaller of two draws, so the colleges early in the list come more often.
void Assign_Random_College(int nTeam, int nSlot) {
    int nFirst = Draw_Random(COLLEGE_COUNT);
    int nIndex = Min_Int(nFirst, Draw_Random(COLLEGE_COUNT));
    char szCollege[PLAYER_COLLEGE_SIZE];
    Get_College_Name(nIndex, szCollege, sizeof(szCollege));
    Set_Player_College_Name(nTeam, nSlot, szCollege);
}

// ---- body ---------------------------------------------------------------------------------------

int Generate_Player_Height(int nPosition) {
    // Two draws are added and two subtracted, so the result is symmetric around the position's
    // mean height and most often near it.
    int nHeight = Get_Position_Mean_Height(nPosition);
    nHeight += Draw_Random(HEIGHT_ROLL);
    nHeight -= Draw_Random(HEIGHT_ROLL);
    nHeight += Draw_Random(HEIGHT_ROLL);
    nHeight -= Draw_Random(HEIGHT_ROLL);
    return nHeight;
}

// The mean weight scaled by the square of his height over a freshly drawn mean height.
int Generate_Player_Weight(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int nHeight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT);
    int nMeanHeight = Get_Position_Mean_Height(nPosition);
    // The first two steps apply the height-to-mean ratio twice. The last step multiplies by a
    // factor drawn around 1000 and divides by 1000, varying the weight a little around that
    // result.
    int nWeight = Mul_Div(Get_Position_Mean_Weight(nPosition), nHeight, nMeanHeight);
    nWeight = Mul_Div(nWeight, nHeight, nMeanHeight);
    return Mul_Div(nWeight, Draw_Random_Around(1000, WEIGHT_ROLL), 1000);
}

void Regenerate_Player_Body(int nTeam, int nSlot) {
    int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // Height is stored before the weight is generated, because Generate_Player_Weight reads the
    // stored height.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT, Generate_Player_Height(nPosition));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT, Generate_Player_Weight(nTeam, nSlot));
}

// ---- birthday, career curve and the new record ------------------------------------------------

void Set_Player_Birthday(int nTeam, int nSlot, int nAge) {
    // The day number is walked through the month lengths to a month index 0..11 and a day offset
    // within that month, and the +101 makes both 1-based. A draw of 40 leaves 9 in month index 1,
    // so the date becomes year * 10000 + 210, which is February 10. The year is the season year
    // minus nAge, so age by year difference equals nAge.
    int nDay = Draw_Random(365) % 365;
    int nMonth = 0;
    while (nDay >= kMonthLengths[nMonth]) {
        nDay -= kMonthLengths[nMonth];
        nMonth++;
    }
    int nYear = Get_Season_Year() - nAge;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE,
                          (nYear * 100 + nMonth) * 100 + nDay + 101);
}

// 1000 / (10 + d(7) - d(7)): a development rate around 100 per cent.
static int Draw_Development_Rate(void) {
    // The result is 1000 divided by a draw around 10, using integer division: 10 gives 100, 8
    // gives 125 and 12 gives 83.
    return RATE_SCALE / Draw_Random_Around(RATE_BASE, RATE_ROLL);
}

void Init_Career_Curve(int nTeam, int nSlot) {
    int nPeak = Get_Position_Peak_Age(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    int nPrimeStart = PRIME_START_AGE;
    int nGrowthRate = NORMAL_RATE;
    int nDeclineRate = NORMAL_RATE;
    // With UNIVERSE_KEEP_RATINGS set, every player gets the same curve: prime start 25, prime end
    // at the position's peak age, and both rates at 100. Otherwise each value is drawn, and the
    // prime start is held at 23 or later.
    if (!Get_Universe_Stat(UNIVERSE_KEEP_RATINGS)) {
        nPrimeStart =
            Max_Int(EARLIEST_PRIME_START, Draw_Random_Around(PRIME_START_AGE, CAREER_CURVE_ROLL));
        nPeak = Draw_Random_Around(nPeak, CAREER_CURVE_ROLL);
        nGrowthRate = Draw_Development_Rate();
        nDeclineRate = Draw_Development_Rate();
    }
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START, nPrimeStart);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_END, nPeak);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE, nGrowthRate);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_RATE, nDeclineRate);
}

void Init_Empty_Player_Contract(int nTeam, int nSlot) {
    // Only an unused slot has its contract cleared; a player already in the slot keeps his.
    if (Is_Player_Slot_Used(nTeam, nSlot))
        return;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKLY_COUNTER, NEW_PLAYER_WEEKLY_COUNTER);
}

// Injury -1 means no injury. The unique id is made before the career curve is drawn.
void Init_New_Player_Record(int nTeam, int nSlot) {
    Init_Empty_Player_Contract(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY_WEEKS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY, NO_INJURY);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_PICK, 0);
    Set_Player_ID(nTeam, nSlot, Make_Unique_Player_Id(nTeam, nSlot));
    Init_Career_Curve(nTeam, nSlot);
}

// ---- positions and uniform numbers ------------------------------------------------------------

int Choose_Prospect_Position(void) {
    // The weights add up to 127. Because the test is >=, a draw equal to a running sum goes to the
    // earlier position, and a draw of 0 goes to position 0.
    int nTotal = 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++)
        nTotal += kProspectWeights[nPosition];
    int nDraw = Draw_Random(nTotal);
    int nSum = 0;
    for (int nPosition = 0; nPosition < POSITION_COUNT; nPosition++) {
        nSum += kProspectWeights[nPosition];
        if (nSum >= nDraw)
            return nPosition;
    }
    return POS_P;
}

int Draw_Uniform_Number(int nPosition) {
    // b picks both the number range and the digit. For a quarterback, b = 37 gives 37 % 9 + 1 = 2,
    // b = 62 gives 12 and b = 85 gives 15. For a centre, b = 63 gives 63. A position code not
    // listed gets b itself.
    int b = 1 + Draw_Random(99);
    int c = b % 10;
    switch (nPosition) {
    case POS_QB: return b < 50 ? b % 9 + 1 : b >= 80 ? b % 5 + 15 : b % 5 + 10;
    case POS_RB: return b >= 80 ? b % 20 + 30 : c + 20;
    case POS_FB: return b >= 20 ? b % 20 + 30 : c + 20;
    case POS_TE: return b >= 50 ? c + 80 : c + 40;
    case POS_WR: return b < 30 ? c + 10 : c + 80;
    case POS_T:
    case POS_G: return b % 20 + 60;
    case POS_C: return b < 50 ? c + 50 : b >= 80 ? c + 70 : c + 60;
    case POS_DE:
    case POS_DT: return b >= 70 ? b % 30 + 50 : c + 90;
    case POS_LB: return b < 80 ? c + 50 : b >= 90 ? c + 90 : c + 40;
    case POS_CB: return b >= 50 ? b % 20 + 30 : c + 20;
    case POS_S: return b % 30 + 20;
    case POS_K:
    case POS_P: return b > 9 ? b % 9 + 1 : c + 10;
    default: return b;
    }
}

// ---- a new player ------------------------------------------------------------------------------

// The named prospect of this pool slot in the season of the fixed table; NULL otherwise.
static const PROSPECT_ROW* Find_Slot_Prospect_Row(int nTeam, int nSlot) {
    // Each draft-pool slot maps to its own row: the pool's offset times PLAYERS_PER_TEAM plus the
    // slot. Outside the table's season, or for any other team, there is no row.
    if (Get_Season_Year() != PROSPECT_TABLE_YEAR || !Is_Draft_Pool_Team(nTeam))
        return NULL;
    return Get_Prospect_Row((nTeam - FIRST_DRAFT_POOL_TEAM) * PLAYERS_PER_TEAM + nSlot);
}

static int Draw_Prospect_Age(void) {
    // Draws of 0-1 give age 24, 2-14 give 23, 15-34 give 22, and anything higher gives 21.
    int nDraw = Draw_Random(100);
    if (nDraw <= 1)
        return 24;
    if (nDraw <= 14)
        return 23;
    return nDraw < 35 ? 22 : 21;
}

// A named prospect is made as listed: his target overall and the potential that goes with it.
static void Shape_Table_Prospect(int nTeam, int nSlot) {
    // The random-prospect flag set during generation is cleared here. The age used for potential
    // comes from the drawn birthday, because the row's birth date is applied later. A target of 70
    // at age 22 gives potential 70 - 22 + 28 = 76.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_RANDOM_PROSPECT, 0);
    int nTarget = Get_Prospect_Table_Overall(nTeam, nSlot);
    Scale_Player_Ratings_To_Overall(nTeam, nSlot, (float)nTarget);
    Set_Player_Potential_For_Overall(nTeam, nSlot,
                                     nTarget - Get_Player_Age(nTeam, nSlot) + TABLE_POTENTIAL_AGE);
}

static void Apply_Prospect_Row(int nTeam, int nSlot, const PROSPECT_ROW* pRow) {
    char szText[PROSPECT_TEXT_SIZE];
    Set_Player_Last_Name(nTeam, nSlot, pRow->szLastName);
    Set_Player_First_Name(nTeam, nSlot, pRow->szFirstName);
    safe_strncpy(szText, pRow->szCollege, PROSPECT_TEXT_SIZE);
    Set_Player_College_Name(nTeam, nSlot, szText);
    // Table experience is capped at 30. Height and weight are taken only when positive, so a zero
    // keeps the generated body.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE,
                          Min_Int(pRow->nExperience, MAX_TABLE_EXPERIENCE));
    if (pRow->nHeight > 0)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT, pRow->nHeight);
    if (pRow->nWeight > 0)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT, pRow->nWeight);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE,
                          pRow->nBirthYear * 10000 + pRow->nBirthMonth * 100 + pRow->nBirthDay);
}

// A young prospect whose draft value is high may leave college one or two years early.
static void Roll_Early_Entry(int nTeam, int nSlot) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, PROSPECT_EXPERIENCE);
    int nAge = Get_Player_Age(nTeam, nSlot);
    // Ages 20 and under give a chance of 0. At age 22 with a scouting score of 80, the age factor
    // is 40 * 4 = 160 and the value factor is max(8, 30) = 30. That gives a chance of 48: draws
    // below 4 mean two years early, and draws from 4 to 47 mean one year.
    int nAgeFactor = nAge >= 21 ? 40 * (nAge - 20) * (nAge - 20) : 0;
    int nValue = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SCOUTING_SCORE);
    int nValueFactor = Max_Int(nValue / 10, nValue - 50);
    int nChance = Mul_Div(nAgeFactor, nValueFactor, 100);
    // The draw is taken even when the chance is 0, so the sequence of random draws does not depend
    // on the player.
    int nDraw = Draw_Random(100);
    int nBirthDate = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE);
    int nPrimeStart = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START);
    int nYearsEarly = nDraw < nChance / 12 ? 2 : nDraw < nChance ? 1 : 0;
    if (nYearsEarly == 0)
        return;
    // Leaving early lowers experience by one per year, moves the birth date that many years later
    // (making him younger), and starts his prime that many years sooner.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, PROSPECT_EXPERIENCE - nYearsEarly);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE,
                          nBirthDate + nYearsEarly * ONE_YEAR_IN_DATE);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PRIME_START, nPrimeStart - nYearsEarly);
}

// A prospect's college seasons end with the season before his draft: the coming season's draft
// is next year's, and in the off-season the draft of the year just begun.
static int Get_College_History_Offset(void) {
    return gCurrentWeek == OFF_SEASON_WEEK ? 0 : 1;
}

// Every player gets the generic body, birthday, college, number and ratings first; a table
// prospect's row then overwrites the parts it lists. A return of 0 leaves the slot written up to
// the step where it stopped. An ordinary prospect is dropped when Is_Prospect_Rejected rejects
// him.
int Generate_New_Player(int nTeam, int nSlot, int nExpandedPosition, int bHistory) {
    const PROSPECT_ROW* pRow = Find_Slot_Prospect_Row(nTeam, nSlot);
    if (pRow)
        nExpandedPosition = pRow->nPosition;

    int nPosition = Translate_Expanded_Position(nExpandedPosition);
    Set_Player_Byte_Stat(nTeam, nSlot, BYTE_EXPANDED_POSITION, nExpandedPosition);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, nPosition);
    Init_New_Player_Record(nTeam, nSlot);
    Regenerate_Player_Body(nTeam, nSlot);
    Set_Player_Birthday(nTeam, nSlot, Draw_Prospect_Age());
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, PROSPECT_EXPERIENCE);
    Assign_Random_College(nTeam, nSlot);
    Assign_Uniform_Number(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_RANDOM_PROSPECT, 1);

    Generate_Player_Ratings(nTeam, nSlot);
    Clear_Player_Season_Links(nTeam, nSlot);

    if (pRow)
        Shape_Table_Prospect(nTeam, nSlot);
    else if (Is_Prospect_Rejected(nTeam, nSlot))
        return 0;

    int nRate = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE);
    int nTalentPosition = Clamp(nPosition, 0, POSITION_COUNT - 1);
    // The per-position draft talent is added to the growth rate, but the rate never falls below
    // half of what it was: a rate of 100 with talent -70 becomes max(30, 50) = 50.
    Set_Player_Vital_Stat(
        nTeam, nSlot, VITAL_GROWTH_RATE,
        Max_Int(nRate + gDraftTalent[DRAFT_TALENT_GROWTH][nTalentPosition], nRate / 2));

    if (Get_Position_Group(nPosition) == GROUP_LINE)
        Set_Lineman_Predicted_Stats(nTeam, nSlot);
    Generate_Player_Name(nTeam, nSlot);

    if (pRow)
        Apply_Prospect_Row(nTeam, nSlot, pRow);
    else
        Roll_Early_Entry(nTeam, nSlot);

    // The name check comes after the table row is applied, so an empty name in the table also
    // makes generation fail.
    if (Get_Player_First_Name_Ptr(nTeam, nSlot)[0] == 0 ||
        Get_Player_Last_Name_Ptr(nTeam, nSlot)[0] == 0)
        return 0;
    // Career history is generated only on request, and only after the player is complete.
    if (bHistory)
        Generate_Player_Career_History(nTeam, nSlot, Get_College_History_Offset());
    return 1;
}

void Create_Veteran_Player(int nTeam, int nSlot, float fQuality, int nPosition) {
    Fabricate_Position_Player(nTeam, nSlot, nPosition, 0);
    int nAge = VETERAN_BASE_AGE + Draw_Random(VETERAN_AGE_ROLL);
    Set_Player_Birthday(nTeam, nSlot, nAge);
    // At age 30 with quality 1, the change is (30 - 80) / 200 = -0.25. At age 25 with quality 4,
    // it is -1.1, which is held at -0.7.
    float fChange = (nAge - VETERAN_AGE_PIVOT) / VETERAN_AGE_DIVISOR * fQuality;
    if (fChange < VETERAN_MOST_LOSS)
        fChange = VETERAN_MOST_LOSS;
    Modify_Player_Ratings(nTeam, nSlot, fChange, 0);
    // The veteran is then given experience 0 and a one-year contract at the league minimum salary
    // with no bonus.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, Get_League_Minimum_Salary(0));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 1);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, 1);
}

// Old saved games had no fullbacks: the codes from 2 up move one place, and running backs who
// block well become fullbacks.
void Convert_Old_Position_Codes(void) {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; nTeam++) {
        if (!Is_Valid_Team(nTeam))
            continue;
        for (int nSlot = 0; nSlot < PLAYERS_PER_TEAM; nSlot++) {
            if (!Is_Player_Slot_Used(nTeam, nSlot))
                continue;
            int nPosition = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
            // Each player takes only one branch, so a running back who becomes a fullback is not
            // shifted again. A second run over the same league would shift the codes once more.
            if (nPosition >= POS_FB)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, nPosition + 1);
            else if (nPosition == POS_RB && Get_Player_Run_Block_Grade(nTeam, nSlot) >= 70)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, POS_FB);
        }
    }
}
