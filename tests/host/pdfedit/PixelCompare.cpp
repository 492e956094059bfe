/*
 * Renders PDF pages to RGB rasters by running pdftoppm through the shell and reading back the
 * binary PPM it writes, then measures how far two rasters differ. renderPage and renderAllPages
 * both hand each written file to readPpm, which removes the file once its header passes. Failures
 * put text in the caller's error string and return an empty raster or list.
 */
#include "PixelCompare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

Raster readPpm(const std::string& file, std::string& error) {
    Raster out;
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> out.width >> out.height >> maxValue;
    // Skips the single whitespace byte after the maximum value, so the binary pixel data starts at
    // the first byte read.
    in.get();
    if (magic != "P6" || maxValue != 255 || out.width <= 0 || out.height <= 0) {
        error = "pdftoppm wrote no 8-bit PPM " + file;
        return Raster{};
    }
    out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
    in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size()));
    std::filesystem::remove(file);
    return out;
}

} // namespace

Raster renderPage(const std::string& pdf, int page, int dpi, std::string& error) {
    const std::string prefix = pdf + ".p" + std::to_string(page);
    // pdftoppm counts pages from 1, so page 0 becomes "-f 1 -l 1".
    const std::string number = std::to_string(page + 1);
    // -singlefile writes the prefix with no page number added, which is why the file read is the
    // prefix plus ".ppm".
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -f " + number + " -l " +
                                number + " -singlefile '" + pdf + "' '" + prefix + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        error = "pdftoppm failed: " + command;
        return Raster{};
    }
    return readPpm(prefix + ".ppm", error);
}

std::vector<Raster> renderAllPages(const std::string& pdf, int dpi, std::string& error) {
    const std::filesystem::path folder = pdf + ".pages";
    // Clearing the folder first keeps files from an earlier run out of the sorted list.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " '" + pdf + "' '" +
                                (folder / "p").string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        error = "pdftoppm failed: " + command;
        return {};
    }
    // pdftoppm numbers the pages with as many digits as the last page needs: names sort.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    std::vector<Raster> pages;
    for (const std::string& file : files) {
        pages.push_back(readPpm(file, error));
        // The error string must be empty on entry, since any text in it ends the loop after the
        // first page.
        if (!error.empty())
            return {};
    }
    return pages;
}

double differingShare(const Raster& a, const Raster& b, int tolerance) {
    // Rasters of different sizes, or an empty one, count as wholly different.
    if (a.width != b.width || a.height != b.height || a.rgb.empty())
        return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(a.rgb[i + c] - b.rgb[i + c]) > tolerance) {
                ++differing;
                // A pixel is counted once even when several channels differ: with tolerance 2,
                // (10,10,10) against (13,10,14) adds one.
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgb.size() / 3);
}
