// `<bench>.exe --start-only`: the benchmark shows that it starts where it is
// built, and measures nothing. Reaching main proves the DLLs it imports are
// found (the loader ends a program with a missing one before main runs); the
// files it starts or reads are checked here. CTest starts every benchmark so
// (bench/CMakeLists.txt), which keeps a benchmark from silently losing what
// it needs beside it.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace vxbench {

// With --start-only: prints whether every file of `needed` is there and gives
// the exit code (0 when they are, 1 otherwise). Without: nothing, the
// benchmark runs.
inline std::optional<int> StartOnly(int argc, char** argv, const char* name,
                                    const std::vector<std::string>& needed = {})
{
    if (argc != 2 || std::strcmp(argv[1], "--start-only") != 0) {
        return std::nullopt;
    }
    int missing = 0;
    for (const std::string& file : needed) {
        const DWORD attributes = GetFileAttributesA(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            std::printf("%s: %s is missing\n", name, file.c_str());
            ++missing;
        }
    }
    if (missing == 0) {
        std::printf("%s starts where it is built\n", name);
    }
    return missing == 0 ? 0 : 1;
}

} // namespace vxbench
