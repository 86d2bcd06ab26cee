/*
 * Forks a child that exits at once and reaps it before returning its id as text.
 */
#include "common/ended_process.h"

#include <sys/wait.h>
#include <unistd.h>

std::string Ended_Process_Id() {
    pid_t nChild = fork();
    if (nChild == 0)
        _exit(0);
    if (nChild < 0 || waitpid(nChild, nullptr, 0) != nChild)
        return "";
    return std::to_string(nChild);
}
