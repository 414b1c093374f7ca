/*
 * Builds the file-name prefix and the text line that learning mode stores for an unrecognised
 * glyph, using the executable's path and the glyph's runs.
 */
#include "textrecog/GlyphDump.h"

#include <windows.h>

std::string LearningPrefix(const std::string& modulePath)
{
    const size_t r = modulePath.rfind('R');
    std::string prefix = r == std::string::npos ? std::string() : modulePath.substr(0, r);
    prefix += "unknown\\";
    prefix += "new_lett_";
    return prefix;
}

std::string LearningPrefix()
{
    char path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // When GetModuleFileNameA fails it returns 0, which gives an empty path and so the bare
    // relative prefix.
    return LearningPrefix(std::string(path, length <= MAX_PATH ? length : 0));
}

std::string RunListText(const GlyphRuns& glyph)
{
    std::string text = ",";
    for (int row = 0; row < glyph.Height(); ++row) {
        for (const int32_t run : glyph.Row(row)) {
            if (run > 0) {
                text += std::to_string(run);
                text += ',';
            }
        }
        // A glyph without rows gives just ",".
        text += row + 1 < glyph.Height() ? "0," : "0,-1";
    }
    return text;
}
