/*
 * Wraps the combo-box messages for a subclassed control. Each method but ResetContent first checks
 * IsNull, so an object with no window answers an empty value (CB_ERR, 0, empty text, -1 or false)
 * without sending anything.
 */
#include "ComboBox.h"

namespace vx {

int ComboBox::AddString(const std::string& text) const {
    if (IsNull()) return CB_ERR;
    return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

void ComboBox::ResetContent() const {
    Send(CB_RESETCONTENT);
}

int ComboBox::Count() const {
    return IsNull() ? 0 : static_cast<int>(Send(CB_GETCOUNT));
}

std::string ComboBox::ItemText(int index) const {
    if (IsNull()) return {};
    const LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length <= 0) return {};
    // The buffer has room for the terminator that CB_GETLBTEXT writes. For example, a length of 5
    // gives 6 bytes, and the resize below trims it back to the 5 characters copied.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // A failed copy answers CB_ERR (-1), which leaves the string empty.
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

int ComboBox::Selection() const {
    if (IsNull()) return -1;
    const LRESULT index = Send(CB_GETCURSEL);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

bool ComboBox::Select(int index) const {
    if (IsNull()) return false;
    // An index outside 0..Count()-1, such as 3 in a list of two items, sends -1, which clears the
    // selection; the answer is then false.
    const bool exists = index >= 0 && index < Count();
    Send(CB_SETCURSEL, exists ? static_cast<WPARAM>(index) : static_cast<WPARAM>(-1));
    return exists;
}

} // namespace vx
