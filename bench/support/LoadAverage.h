// The host's load average beside a benchmark's figures: the figures of a busy
// machine are not those of an idle one. Under Wine the host's /proc is the Z:
// drive; elsewhere the line says that the load is not known.
#pragma once

#include <cstdio>
#include <string>

namespace vxbench {

// "load average 1.02 0.87 0.66" (1, 5 and 15 minutes), or "load average unknown".
inline std::string LoadAverageText()
{
    std::string text = "load average unknown";
    if (FILE* file = std::fopen("Z:\\proc\\loadavg", "r")) {
        double one = 0, five = 0, fifteen = 0;
        if (std::fscanf(file, "%lf %lf %lf", &one, &five, &fifteen) == 3) {
            char line[80];
            std::snprintf(line, sizeof(line), "load average %.2f %.2f %.2f", one, five, fifteen);
            text = line;
        }
        std::fclose(file);
    }
    return text;
}

} // namespace vxbench
