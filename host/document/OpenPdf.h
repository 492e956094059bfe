// Reading a PDF file with qpdf, strictly enough to refuse what is not a usable PDF and
// liberally enough to take what qpdf can repair.
#pragma once

#include <qpdf/QPDF.hh>

#include <memory>
#include <string>
#include <vector>

namespace host {

struct OpenedPdf {
    std::unique_ptr<QPDF> qpdf;
    std::vector<std::string> warnings; // what qpdf repaired
};

// Throws DocumentError naming the file and the problem.
OpenedPdf openPdf(const std::string& path);

} // namespace host
