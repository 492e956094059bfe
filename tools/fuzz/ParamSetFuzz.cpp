// Fuzz target for Tarnwick's trap parameter-set files: any bytes as a set's file. What is read
// is written again, and reading and writing that file gives the same file.
#include "FuzzHost.h"

#include "ParamSetFile.h"
#include "PluginStartup.h"
#include "TrapParamSet.h"

#include <fstream>
#include <iterator>

namespace {

std::string contents(const char* windowsPath) {
    std::ifstream in(fuzz::hostPath(windowsPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startPlugin("Tarnwick", PlugInMain);
    fuzz::writeFile(fuzz::hostPath("C:\\sets\\input.par"), data, size);
    std::filesystem::remove(fuzz::hostPath("C:\\sets\\first.par"));
    std::filesystem::remove(fuzz::hostPath("C:\\sets\\second.par"));

    TrapParamSet set;
    fuzz::check(ReadParamSetFile(set, "C:\\sets\\input.par") == 1, "the file reads");
    fuzz::check(WriteParamSetFile(set, "C:\\sets\\first.par") == 1, "the set writes");
    TrapParamSet again;
    fuzz::check(ReadParamSetFile(again, "C:\\sets\\first.par") == 1, "the written file reads");
    fuzz::check(WriteParamSetFile(again, "C:\\sets\\second.par") == 1, "the set writes again");
    fuzz::check(contents("C:\\sets\\first.par") == contents("C:\\sets\\second.par"),
                "a written set reads back unchanged");
    return 0;
}
