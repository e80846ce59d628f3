// libFuzzer target: any bytes as the input data file of a whole run. The run
// must end with a status, never a crash or a sanitizer report.
#include "run/kgo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
void Prepare_Folder() {
    static bool b_Ready = false;
    if (b_Ready) return;
    const std::filesystem::path p = std::filesystem::temp_directory_path() / ("ketra_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    std::filesystem::current_path(p);
    std::ofstream("NAMES.DAT") << "fuzz.inp\nfuzz.out\nfuzz.plt\nfuzz.msg\n";
    std::ofstream("M_vs_EI_report_names.txt");
    b_Ready = true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Prepare_Folder();
    {
        std::ofstream out("fuzz.inp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    KGO(8006, 1);
    return 0;
}
