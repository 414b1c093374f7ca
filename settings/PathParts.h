// Splitting a path into drive, directory, name and extension and joining such
// parts again, with the results of the C runtime's _splitpath and _makepath for
// ordinary paths, but on strings of any length.
#pragma once

#include <string>

struct PathParts {
    std::string drive;     // a letter and a colon at the start, else empty
    std::string directory; // up to and including the last slash or backslash
    std::string name;      // the rest up to its last dot
    std::string extension; // from that dot, dot included
};

PathParts SplitPath(const std::string& path);
// drive, then directory (a backslash added unless it ends in a slash or
// backslash), then name, then extension (a dot added unless it starts with one).
std::string JoinPath(const PathParts& parts);
