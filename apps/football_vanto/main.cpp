// The football-vanto program: everything happens in the application's frame.

#include "setup/setup.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    Install_Interface_Entries();
    return Run_Application(argc, argv);
}
