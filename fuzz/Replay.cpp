/*
 * Runs the fuzzer on each named file; the last path printed is the input that failed.
 */
#include "fuzz/Fuzzer.h"

#include <cstdio>

int main(int count, char** arguments)
{
    for (const char* path : std::span(arguments, count).subspan(1)) {
        std::fprintf(stderr, "%s\n", path);
        const Tsl::CMemoryFile file = Tsl::ReadFile(Tsl::FromUtf8(path));
        LLVMFuzzerTestOneInput(file.bytes.data(), file.bytes.size());
    }
    return count > 1 ? 0 : 2;
}
