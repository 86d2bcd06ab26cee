// League actions: every change a person (or a tool) makes to the league passes one of these. An
// action takes all its inputs as arguments, checks them against the field limits
// (database/field_limits.h) and refuses with the reason a dialog shows; else it applies them
// through the database's doors and tells the host what changed. A dialog shows, asks and calls an
// action; choosing what a dialog shows (the dialog's team, the scouted player, the shown page) stays
// a plain setting.
#pragma once

#define ACTION_REASON_SIZE 256

// What an action answers: done, or refused with the reason (the dialog's text) and nothing changed.
typedef struct ACTION_RESULT {
    int bDone;
    char szReason[ACTION_REASON_SIZE];
} ACTION_RESULT;

// Ends an action that changed the league: the host is told what changed (HOST_* flags of
// core/host_services.h, 0 for nothing to show) and, when the checks are on, the kept tables are
// checked against the league.
ACTION_RESULT Action_Done(unsigned uHostChanges);
// Ends an action that changed nothing: the reason, formatted as printf does.
ACTION_RESULT Action_Refused(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

// The kept tables checked after every action: on in the test programs, in the program when the
// environment sets VANTO_CHECK_KEPT_TABLES. A stale table is reported as an error.
void Set_Kept_Table_Checks(int bOn);
int Are_Kept_Table_Checks_On(void);
