// A combo box (drop-down list) of a dialog, taken over as an object.
#pragma once

#include <windows.h>

#include <string>

#include "SubclassedWindow.h"

namespace vx {

class ComboBox : public SubclassedWindow {
public:
    // Appends (or, in a sorted list, inserts) an item; answers its index or
    // a negative value (CB_ERR, CB_ERRSPACE).
    int AddString(const std::string& text) const;
    void ResetContent() const;
    int Count() const;
    std::string ItemText(int index) const;   // empty for no such item
    // The selected item's index, or -1 when none is.
    int Selection() const;
    // Selects item `index`; -1 (or any index outside the list) selects none.
    // Answers whether the item exists.
    bool Select(int index) const;
};

} // namespace vx
