// What the league operations' files share inside the folder.
#pragma once

// The menus' draft items name the draft the league holds: the fantasy draft's or the college's.
void Show_Draft_Menu_Kind(void);
