// What a stored field of the league may hold. One table serves everything that writes or checks a
// field: an editor refuses a value outside its field's limit and says so, a file reader holds it
// at the nearer bound, and the loader keeps every field within its limit. So a league that a
// person made loads back as it was made.
#pragma once

#include <stdint.h>

// The records whose fields have limits; a field is named by its id within the record.
enum LIMITED_RECORD {
    LIMITED_UNIVERSE_STAT,  // the league settings, by UNIVERSE_STAT id
    LIMITED_CITY_STAT,      // a city's ten stats, by CITY_STAT id
    LIMITED_STADIUM_STAT,   // a team's stadium stats, by STADIUM_STAT id
    LIMITED_VITAL_STAT,     // a player's stored vital stats, by VITAL_STAT id
    LIMITED_RATING,         // a player's 27 ratings, by RATING id
    LIMITED_STATISTIC,      // a stored statistic of a season, a career season line or team totals
    LIMITED_SEASON_LINE,    // a career season line's own fields
};

#define ANY_OTHER_FIELD (-1)       // a limit of every field of its record without one of its own
#define SEASON_LINE_YEAR 0         // the field of a season line's year
#define EARLIEST_LEAGUE_YEAR 1800  // of a birth or a season line
#define LATEST_LEAGUE_YEAR 2300    // the last season of a league that starts in its last year

typedef struct FIELD_LIMIT {
    int nRecord;
    int nField;
    int nMin;
    int nMax;
} FIELD_LIMIT;

// The limit of one field; NULL when the field may hold any value.
const FIELD_LIMIT* Find_Field_Limit(int nRecord, int nField);
int Is_Within_Field_Limit(const FIELD_LIMIT* pLimit, int64_t nValue);  // 1 without a limit
// A birth date is 0 (missing) or yyyymmdd of a year from EARLIEST_LEAGUE_YEAR to
// LATEST_LEAGUE_YEAR: a league moved to an earlier start year keeps its players' dates.
int Is_Birth_Date_Within_Limits(int nDate);
