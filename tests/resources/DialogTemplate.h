// A dialog template resource of the executable, read back field by field:
// what the resource compiler really stored, to compare with what the dialogs
// must look like.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vxtest {

struct TemplateControl {
    int id = 0;
    std::string className;  // "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox" or as stored
    std::string text;       // a resource number is written "#<number>"
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string menu;  // "#<number>", a name, or empty
    std::string caption;
    int fontPoints = 0;
    std::string fontFace;
    std::vector<TemplateControl> controls;
};

// The extended dialog template `id` of this executable; nothing when there is
// none or it is not an extended template.
std::optional<DialogTemplate> ReadDialogTemplate(int id);

} // namespace vxtest
