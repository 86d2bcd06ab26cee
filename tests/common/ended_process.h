// A process id that names no running process, for files a process that has gone left behind.
#pragma once

#include <string>

// The id of a child that has already ended, as text; empty when no child could be started.
std::string Ended_Process_Id();
