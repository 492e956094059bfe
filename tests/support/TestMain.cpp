// The main of every test program. The program's Windows drives live in a fresh temporary
// folder of its own, removed at the end, so no test reaches the home folder's default root or
// the files of a test running beside it. Fixtures that want a root per test still set one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string root = (std::filesystem::temp_directory_path() / "halvorn-test-XXXXXX").string();
    if (!mkdtemp(root.data()) || setenv("HALVORN_WIN32_ROOT", root.c_str(), 1) != 0) {
        std::cerr << "cannot make a temporary Windows root\n";
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return result;
}
