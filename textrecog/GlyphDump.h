// Texts of the text reader's learning mode, which stores unrecognised glyphs for
// the study of new shapes.
#pragma once

#include "textrecog/GlyphRecognition.h"

#include <string>

// Where glyph files go: the executable's path cut just before its last capital
// 'R' (nothing is left without one), then "unknown\new_lett_".
std::string LearningPrefix(const std::string& modulePath);
// The same for this executable.
std::string LearningPrefix();

// The glyph's run signature written out: a leading comma, then every value
// followed by a comma, the last row's 0 followed by ",-1" instead, for example
// ",2,1,2,0,5,0,-1". Replacing the -1 by a character code gives a template.
// Only runs that ended are written: a row that begins with ink begins with the
// length of its ink run.
std::string RunListText(const GlyphRuns& glyph);
