// What the document, Cos and PDModel tests share: a fresh host with its own tables, a
// temporary folder with fixture PDFs, and an independent reader for the files the host saves.
#pragma once

#include "HostTablesForTests.h"
#include "HostTestFixture.h"

#include "core/Errors.h"
#include "document/Documents.h"

#include <qpdf/QPDF.hh>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

inline HostAtom atom(const char* text) {
    return HostCoreAtomFromString(text);
}

// The code a call raises, 0 when it returns.
template <class F> int32_t raisedCode(F&& call) {
    try {
        call();
    } catch (const host::HostRaise& raise) {
        return raise.code;
    }
    return 0;
}

class DocumentTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path in this test's own temporary folder.
    std::string pathOf(const std::string& name) const;
    // Writes the rich two-page fixture (or n text pages) and opens it in the host.
    host::Document& openRich();
    host::Document& openTextPages(int pages);
    // Saves through the host into a new file and answers its path.
    std::string saveCopy(host::Document& doc, const std::string& name);
    // The entries of the folder named as a save's temporary is, which a save must not leave.
    std::vector<std::string> temporariesLeft() const;

    std::filesystem::path folder_;
};

// The bytes of a file.
std::string fileBytes(const std::string& path);

// The result of `qpdf --check` on a file: empty when it passes, its output otherwise.
std::string qpdfCheckProblems(const std::string& path);

// The file read by a QPDF object of its own, not through the host.
std::unique_ptr<QPDF> readIndependently(const std::string& path);
