// Real-world PDFs that Debian packages install keep drawing exactly the same after every page's
// content went through the regenerator unchanged (what plughost --rewrite-content does).
#include "PixelCompare.h"

#include "pdfedit/ContentRewrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// Collects every regular file ending in ".pdf" under /usr/share/doc, skipping folders it may not
// read. An iterator error ends the walk and keeps what was found so far; it does not fail the
// test.
std::vector<std::filesystem::path> installedPdfs() {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/doc", options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".pdf")
            found.push_back(it->path());
    // Sorting gives the same order on every run, so the files are checked in the same sequence
    // each time and a failure turns up at the same point.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(RealWorldRewrite, InstalledPdfsDrawTheSameAfterRewritingTheirContent) {
    const std::vector<std::filesystem::path> pdfs = installedPdfs();
    if (pdfs.empty())
        GTEST_SKIP() << "no PDF under /usr/share/doc";
    // The folder name joins gtest's random seed and the process id, so two runs at once do not
    // share original.pdf and rewritten.pdf.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("real-world-rewrite-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& pdf : pdfs) {
        SCOPED_TRACE(pdf.string());
        // The same two paths are reused for every PDF, which is why the copy below has to
        // overwrite the one left by the previous file.
        const std::string original = (folder / "original.pdf").string();
        const std::string rewritten = (folder / "rewritten.pdf").string();
        std::filesystem::copy_file(pdf, original,
                                   std::filesystem::copy_options::overwrite_existing);
        std::ostringstream errors;
        ASSERT_EQ(host::rewriteContentAndSaveAs(original, rewritten, errors), 0) << errors.str();
        std::string error;
        // Both renderings write into one error string, which is checked once after both, at the
        // low resolution of 40 dpi.
        const std::vector<Raster> before = renderAllPages(original, 40, error);
        const std::vector<Raster> after = renderAllPages(rewritten, 40, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_EQ(after.size(), before.size());
        // A tolerance of 0 fails a page if any channel of any pixel changed. A page whose size
        // changed gives a share of 1.0 and fails too.
        for (size_t page = 0; page < before.size(); ++page)
            EXPECT_EQ(differingShare(before[page], after[page], 0), 0.0) << "page " << page + 1;
    }
    // This is reached only when no ASSERT failed; a failed assertion returns early and leaves the
    // folder behind.
    std::filesystem::remove_all(folder);
}

} // namespace
