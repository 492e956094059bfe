#include "PixelCompare.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

Raster renderPage(const std::string& pdf, int page, int dpi, std::string& error) {
    const std::string prefix = pdf + ".p" + std::to_string(page);
    const std::string number = std::to_string(page + 1);
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -f " + number + " -l " +
                                number + " -singlefile '" + pdf + "' '" + prefix + "' 2>&1";
    Raster out;
    if (std::system(command.c_str()) != 0) {
        error = "pdftoppm failed: " + command;
        return out;
    }
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> out.width >> out.height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || out.width <= 0 || out.height <= 0) {
        error = "pdftoppm wrote no 8-bit PPM for " + prefix;
        return Raster{};
    }
    out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
    in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size()));
    std::filesystem::remove(prefix + ".ppm");
    return out;
}

double differingShare(const Raster& a, const Raster& b, int tolerance) {
    if (a.width != b.width || a.height != b.height || a.rgb.empty())
        return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(a.rgb[i + c] - b.rgb[i + c]) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.rgb.size() / 3);
}
