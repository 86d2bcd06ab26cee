// The interface table that the folders above the shell fill, and the shell's look-ups in it.
#include "shell/interface_table.h"

#include "database/saved_state.h"

int gLastPaintedPage = -1;

static const INTERFACE_TABLE kNoEntries = {};
static const INTERFACE_TABLE* s_pTable = &kNoEntries;

void Install_Interface_Table(const INTERFACE_TABLE* pTable) {
    s_pTable = pTable ? pTable : &kNoEntries;
}

const INTERFACE_TABLE* Get_Interface_Table(void) {
    return s_pTable;
}

int Is_Interface_Table_Installed(void) {
    return s_pTable != &kNoEntries;
}

DLGPROC Find_Dialog_Proc(int idDialog) {
    for (int i = 0; i < s_pTable->nDialogs; i++)
        if (s_pTable->pDialogs[i].idDialog == idDialog)
            return s_pTable->pDialogs[i].pProc;
    return NULL;
}

int Is_News_Page_Shown(void) {
    return s_pTable->pFindMainPage && s_pTable->pFindMainPage(gCurrentPage) != NULL;
}
