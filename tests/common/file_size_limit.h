// A write that fails half-way: a step run with the process's file size limit cut.
#pragma once

#include <functional>

// Runs the step with files limited to nBytes (a write past the limit fails instead of ending the
// process), then puts the limit back; the step's result.
int Run_With_File_Size_Limit(long nBytes, const std::function<int()>& step);
