/*
 * Gives each document test a host with its own tables and an empty folder named after the process
 * id and the test's name, writes fixture PDFs there and opens them through the host's document
 * list. It also offers ways to check saved files outside the host: their raw bytes, the qpdf
 * command-line checker, and a separate QPDF reader. SetUp must run before pathOf, the open helpers
 * or saveCopy, since they all build paths under folder_. TearDown resets the host before it
 * deletes the folder.
 */
#include "DocumentTestSupport.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

void DocumentTest::SetUp() {
    HostTest::SetUp();
    useHostTablesDirectly();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("host_doc_" + std::to_string(getpid()) + "_" + info->name());
    // The folder is removed before it is made, so files left by an earlier run with the same
    // process id and test name do not show up in this one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

void DocumentTest::TearDown() {
    // The host is reset first, so nothing of the host is still in use when the files it was given
    // are deleted.
    host::resetHost();
    std::filesystem::remove_all(folder_);
}

std::string DocumentTest::pathOf(const std::string& name) const {
    return (folder_ / name).string();
}

host::Document& DocumentTest::openRich() {
    const std::string path = pathOf("rich.pdf");
    fixtures::writeRichPages(path);
    return host::documents().open(path);
}

host::Document& DocumentTest::openTextPages(int pages) {
    const std::string path = pathOf("text.pdf");
    fixtures::writeTextPages(path, pages);
    return host::documents().open(path);
}

std::string DocumentTest::saveCopy(host::Document& doc, const std::string& name) {
    const std::string path = pathOf(name);
    host::documents().save(doc, path);
    return path;
}

std::vector<std::string> DocumentTest::temporariesLeft() const {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().filename().string().find(".saving-") != std::string::npos)
            left.push_back(entry.path().string());
    return left;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string qpdfCheckProblems(const std::string& path) {
    const std::string command = "qpdf --check '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "cannot run qpdf";
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A run passes only if qpdf exited normally with status 0 and printed no WARNING. For example,
    // an exit of 0 with one warning line still returns the whole output.
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                       output.find("WARNING") == std::string::npos;
    return clean ? std::string() : output;
}

std::unique_ptr<QPDF> readIndependently(const std::string& path) {
    auto pdf = std::make_unique<QPDF>();
    pdf->processFile(path.c_str());
    return pdf;
}
