/*
 * SplitPath peels off a leading letter-and-colon drive, then everything up to the last slash or
 * backslash, then cuts the rest at its last dot. JoinPath puts such parts back in that order.
 */
#include "PathParts.h"

#include <cctype>

PathParts SplitPath(const std::string& path) {
    PathParts parts;
    std::string::size_type start = 0;
    if (path.size() >= 2 && path[1] == ':' &&
        std::isalpha(static_cast<unsigned char>(path[0]))) {
        parts.drive = path.substr(0, 2);
        start = 2;
    }
    const auto lastSlash = path.find_last_of("/\\");
    if (lastSlash != std::string::npos && lastSlash >= start) {
        parts.directory = path.substr(start, lastSlash + 1 - start);
        start = lastSlash + 1;
    }
    const auto lastDot = path.rfind('.');
    // A dot before the last slash is not an extension: "C:\v1.2\readme" gives name "readme" and no
    // extension.
    if (lastDot != std::string::npos && lastDot >= start) {
        parts.name = path.substr(start, lastDot - start);
        parts.extension = path.substr(lastDot);
    } else {
        parts.name = path.substr(start);
    }
    return parts;
}

std::string JoinPath(const PathParts& parts) {
    std::string path;
    if (!parts.drive.empty()) {
        // Only the drive's first character is used, followed by a colon.
        path += parts.drive[0];
        path += ':';
    }
    if (!parts.directory.empty()) {
        path += parts.directory;
        if (path.back() != '/' && path.back() != '\\') path += '\\';
    }
    path += parts.name;
    if (!parts.extension.empty()) {
        if (parts.extension[0] != '.') path += '.';
        path += parts.extension;
    }
    return path;
}
