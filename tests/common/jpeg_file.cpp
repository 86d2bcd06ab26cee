/*
 * Encodes the samples through libjpeg's stdio destination, one scanline at a time, starting from
 * its default settings.
 */
#include "common/jpeg_file.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <stdio.h>

void Write_Jpeg_File(const std::string& stPath, int nWidth, int nHeight, int nComponents,
                     const std::vector<uint8_t>& samples) {
    ASSERT_EQ(samples.size(), static_cast<size_t>(nWidth) * nHeight * nComponents);
    FILE* pFile = fopen(stPath.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, pFile);
    info.image_width = static_cast<JDIMENSION>(nWidth);
    info.image_height = static_cast<JDIMENSION>(nHeight);
    info.input_components = nComponents;
    // Any component count other than 1 or 4 is handed to libjpeg as RGB.
    info.in_color_space = nComponents == 1 ? JCS_GRAYSCALE : nComponents == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // Setting each sampling factor to 1 overrides the subsampling jpeg_set_defaults picks, so
    // every component keeps full resolution.
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < nHeight; ++y) {
        // Row y starts y * nWidth * nComponents samples in; row 2 of a 4-wide RGB picture starts
        // at 24.
        JSAMPROW pRow =
            const_cast<uint8_t*>(samples.data()) + static_cast<size_t>(y) * nWidth * nComponents;
        jpeg_write_scanlines(&info, &pRow, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    fclose(pFile);
}
