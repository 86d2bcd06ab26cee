// JPEG pictures written for the tests that draw them.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

// The samples, top row first, nComponents a pixel: 1 (grey), 3 (RGB) or 4 (CMYK), as a JPEG of
// the best quality without subsampling; fails the test when the file cannot be written.
void Write_Jpeg_File(const std::string& stPath, int nWidth, int nHeight, int nComponents,
                     const std::vector<uint8_t>& samples);
