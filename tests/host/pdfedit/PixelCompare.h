// Pages rendered by an independent renderer (pdftoppm) and compared pixel by pixel.
#pragma once

#include <string>
#include <vector>

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Page `page` (0-based) of the file at `dpi`; an empty raster (and a message) on failure.
Raster renderPage(const std::string& pdf, int page, int dpi, std::string& error);

// Every page of the file at `dpi`; empty (and a message) on failure.
std::vector<Raster> renderAllPages(const std::string& pdf, int dpi, std::string& error);

// Pixels whose channels differ by more than `tolerance`, as a share of all pixels (1.0 when
// the sizes differ).
double differingShare(const Raster& a, const Raster& b, int tolerance);
