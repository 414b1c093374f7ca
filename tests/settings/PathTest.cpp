/*
 * Tests the path helpers: MakeFullPath, which places a file under a folder, and SplitPath and
 * JoinPath, which break a path into a PathParts (drive, directory, name, extension) and put it
 * back together. MakeFullPath returns a file that has a drive unchanged. Otherwise it normalises
 * only the folder, turning forward slashes into backslashes, collapsing doubled separators and
 * ensuring one trailing backslash, and then appends the file as given. The final test checks
 * MakeFullPath against ClassicFullPath, a reference built from the runtime's _splitpath and
 * _makepath in fixed buffers, across a grid of folders and files. The length test covers paths too
 * long for those buffers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "settings/Config.h"
#include "settings/PathParts.h"

TEST(PathTest, MakeFullPathCases) {
    struct Case {
        const char* folder;
        const char* file;
        const char* full;
    } cases[] = {
        {"D:/Games", "Vandrelix.wav", "D:\\Games\\Vandrelix.wav"},
        {"D:\\Games", "Vandrelix.wav", "D:\\Games\\Vandrelix.wav"},
        {"D:\\Games\\", "Vandrelix.wav", "D:\\Games\\Vandrelix.wav"},
        {"D:\\\\Games\\\\", "Vandrelix.wav", "D:\\Games\\Vandrelix.wav"},
        {"D:/Games//", "Vandrelix.wav", "D:\\Games\\Vandrelix.wav"},
        {"D:\\Games", "sounds\\start.wav", "D:\\Games\\sounds\\start.wav"},
        {"D:\\Games", "E:\\Sounds\\start.wav", "E:\\Sounds\\start.wav"},
        {"D:\\Games", "e:start.wav", "e:start.wav"},
        // No drive: lands under the folder, two backslashes at the seam.
        {"D:\\Games", "\\start.wav", "D:\\Games\\\\start.wav"},
        // A network folder loses one of its leading backslashes.
        {"\\\\server\\share", "start.wav", "\\server\\share\\start.wav"},
        // An empty folder is the root of the current drive.
        {"", "start.wav", "\\start.wav"},
        {"D:", "start.wav", "D:\\start.wav"},
        {"Games", "start.wav", "Games\\start.wav"},
        // The file part is never normalised.
        {"D:\\Games", "sounds/start.wav", "D:\\Games\\sounds/start.wav"},
        {"D:\\Games", "a\\\\b.wav", "D:\\Games\\a\\\\b.wav"},
        {"D:\\Games", "start.tune.wav", "D:\\Games\\start.tune.wav"},
        {"D:\\Games", "start", "D:\\Games\\start"},
        {"D:\\Games", "start.", "D:\\Games\\start."},
        {"D:\\Games", ".wav", "D:\\Games\\.wav"},
        {"D:\\Games", "my.dir\\start", "D:\\Games\\my.dir\\start"},
        {"D:\\Games", "", "D:\\Games\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeFullPath(c.folder, c.file), c.full) << c.folder << " + " << c.file;
    }
}

TEST(PathTest, MakeFullPathHasNoLengthLimit) {
    const std::string folder = "C:\\" + std::string(2000, 'f');
    // 32766 characters, so together with the folder the result goes past anything a fixed
    // _MAX_PATH buffer could hold.
    const std::string file(32766, 's');
    EXPECT_EQ(MakeFullPath(folder, file), folder + "\\" + file);

    const std::string withDrive = "E:\\" + std::string(32763, 'x');
    // A file with a drive is returned whole whatever its length (3 + 32763 = 32766 characters).
    EXPECT_EQ(MakeFullPath(folder, withDrive), withDrive);

    const std::string deepFile = std::string(20000, 'd') + "\\" + std::string(12000, 'n') + ".wav";
    EXPECT_EQ(MakeFullPath(folder, deepFile), folder + "\\" + deepFile);
}

TEST(PathTest, SplitPathLikeTheRuntime) {
    struct Case {
        const char* path;
        PathParts parts;
    } cases[] = {
        {"D:\\Games\\start.wav", {"D:", "\\Games\\", "start", ".wav"}},
        {"D:start.wav", {"D:", "", "start", ".wav"}},
        {"start.wav", {"", "", "start", ".wav"}},
        {"sounds/a.b/start", {"", "sounds/a.b/", "start", ""}},
        {"a.b.c", {"", "", "a.b", ".c"}},
        {".wav", {"", "", "", ".wav"}},
        {"\\\\server\\share\\", {"", "\\\\server\\share\\", "", ""}},
        {"", {"", "", "", ""}},
    };
    // The directory keeps its trailing separator, of either kind, and the extension starts at the
    // last dot, so a.b.c splits into name a.b and extension .c.
    for (const auto& c : cases) {
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.drive, c.parts.drive) << c.path;
        EXPECT_EQ(parts.directory, c.parts.directory) << c.path;
        EXPECT_EQ(parts.name, c.parts.name) << c.path;
        EXPECT_EQ(parts.extension, c.parts.extension) << c.path;
    }
}

TEST(PathTest, JoinPathAddsMissingSeparators) {
    // A dot goes before an extension that lacks one and a backslash after a directory that lacks a
    // separator; a trailing forward slash already counts as one, and empty parts add nothing.
    EXPECT_EQ(JoinPath({"D:", "\\Games", "start", "wav"}), "D:\\Games\\start.wav");
    EXPECT_EQ(JoinPath({"D:", "\\Games/", "start", ".wav"}), "D:\\Games/start.wav");
    EXPECT_EQ(JoinPath({"", "", "start", ""}), "start");
    EXPECT_EQ(JoinPath({"D:", "", "", ""}), "D:");
}

namespace {

// Replaces `from` by `to` until a pass replaces nothing.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // Repeats whole passes so overlapping runs collapse completely: three backslashes become two
    // on the first pass and one on the second.
    for (;;) {
        std::string out;
        bool replaced = false;
        for (size_t i = 0; i < text.size();) {
            // compare clamps the length at the end of text, so a partial match in the tail never
            // counts.
            if (text.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
                replaced = true;
            } else {
                out += text[i++];
            }
        }
        text = out;
        if (!replaced) return text;
    }
}

// The place-under-folder rule done the classic way, with the runtime's own
// path splitting and joining in fixed buffers: the reference for ordinary
// (short) paths.
std::string ClassicFullPath(std::string folder, const std::string& file) {
    folder = ReplaceAll(folder, "/", "\\");
    folder += '\\';
    folder = ReplaceAll(folder, "\\\\", "\\");
    char drive[_MAX_PATH], dir[_MAX_PATH], name[_MAX_PATH], ext[_MAX_PATH];
    _splitpath(file.c_str(), drive, dir, name, ext);
    // A file with its own drive ignores the folder entirely.
    if (drive[0]) return file;
    char folderDrive[_MAX_PATH], folderDir[_MAX_PATH];
    // Because the folder now ends in a backslash, all of it after the drive lands in folderDir and
    // none in a name part.
    _splitpath(folder.c_str(), folderDrive, folderDir, nullptr, nullptr);
    char full[2 * _MAX_PATH];
    // The file's own directory is appended after the folder's, and then its name and extension are
    // rebuilt behind them.
    _makepath(full, folderDrive, (std::string(folderDir) + dir).c_str(), name, ext);
    return full;
}

} // namespace

TEST(PathTest, MakeFullPathMatchesTheRuntimeForOrdinaryPaths) {
    const std::vector<std::string> folders = {
        "D:\\Games", "D:/Games/", "d:\\\\Games\\\\Sub", "D:/\\/Games\\/",
        "D:", "D:\\", "D:Games", "\\\\server\\share",
        "", "/", "Games\\My.Folder", "C:\\Program Files (x86)\\App",
    };
    const std::vector<std::string> files = {
        "Vandrelix.wav", "sounds\\start.wav", "sounds/start.wav", "\\start.wav",
        "/start.wav", "E:\\Sounds\\a.wav", "e:a.wav", "E:",
        "a.b.c", ".wav", "start.", "start",
        "my.dir\\start", "a\\\\b.wav", "..\\up.wav", "",
    };
    // 12 folders by 16 files gives 192 pairs, all of them short enough for ClassicFullPath's
    // buffers.
    for (const auto& folder : folders)
        for (const auto& file : files)
            EXPECT_EQ(MakeFullPath(folder, file), ClassicFullPath(folder, file))
                << folder << " + " << file;
}
