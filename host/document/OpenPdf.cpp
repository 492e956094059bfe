#include "document/OpenPdf.h"

#include "document/Documents.h"

#include <qpdf/QPDFExc.hh>

#include <filesystem>
#include <fstream>

namespace host {
namespace {

// A PDF header may follow up to 1024 bytes of junk, as readers accept.
bool hasPdfHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(1024 + 5, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head.find("%PDF-") != std::string::npos;
}

// The file identifier as qpdf writes it back: an array of two strings. A damaged one is
// dropped, so that the save gives the file a new identifier instead of failing on it.
void dropDamagedIdentifier(QPDF& qpdf, std::vector<std::string>& warnings) {
    QPDFObjectHandle trailer = qpdf.getTrailer();
    if (!trailer.isDictionary() || !trailer.hasKey("/ID"))
        return;
    QPDFObjectHandle id = trailer.getKey("/ID");
    if (id.isArray() && id.getArrayNItems() == 2 && id.getArrayItem(0).isString() &&
        id.getArrayItem(1).isString())
        return;
    trailer.removeKey("/ID");
    warnings.push_back("the trailer's /ID is damaged; the file gets a new identifier");
}

} // namespace

OpenedPdf openPdf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw DocumentError(path + ": no such file");
    if (std::filesystem::is_directory(path, error))
        throw DocumentError(path + ": is a folder, not a PDF file");
    // A pipe or a device is never opened: reading one could wait for ever.
    if (!std::filesystem::is_regular_file(path, error))
        throw DocumentError(path + ": is not a regular file, so not a PDF file");
    if (!hasPdfHeader(path))
        throw DocumentError(path + ": not a PDF file (no %PDF- header)");

    OpenedPdf opened;
    opened.qpdf = std::make_unique<QPDF>();
    opened.qpdf->setSuppressWarnings(true);
    try {
        opened.qpdf->processFile(path.c_str());
        // The catalog and the page list are what every later step needs; a file whose page
        // tree cannot be read is refused now rather than failing later.
        QPDFObjectHandle root = opened.qpdf->getRoot();
        if (!root.isDictionary())
            throw DocumentError(path + ": damaged beyond repair: the catalog is not a dictionary");
        opened.qpdf->getAllPages();
    } catch (const DocumentError&) {
        throw;
    } catch (const QPDFExc& e) {
        throw DocumentError(path + ": damaged beyond repair: " + e.getMessageDetail() +
                            (e.getFilePosition() > 0
                                 ? " (at byte " + std::to_string(e.getFilePosition()) + ")"
                                 : std::string()));
    } catch (const std::exception& e) {
        throw DocumentError(path + ": damaged beyond repair: " + e.what());
    }
    for (const QPDFExc& warning : opened.qpdf->getWarnings())
        opened.warnings.push_back(warning.what());
    dropDamagedIdentifier(*opened.qpdf, opened.warnings);
    return opened;
}

} // namespace host
