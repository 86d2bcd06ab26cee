// The league setting that has each new season load its prepared player ratings file.
#include "database/league.h"
#include "database/league_writes.h"

int Get_Ratings_Import_Setting(void) {
    return gSavedState.nRatingsImportSetting;
}

void Set_Ratings_Import_Setting(int bOn) {
    gSavedState.nRatingsImportSetting = (int16_t)(bOn != 0);
}
