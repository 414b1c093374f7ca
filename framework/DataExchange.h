// The small data exchange between a dialog's members and its controls, run by
// Dialog::UpdateData through the dialog's DoDataExchange:
//
//     void OptionsDialog::DoDataExchange(vx::DataExchange& dx) {
//         vx::DdxControl(dx, IDC_SPEED, m_speedSlider);
//         vx::DdxCheck(dx, IDC_ALWAYS_HINT, m_alwaysHint);
//         vx::DdxText(dx, IDC_SOUND_FILE, m_soundFile);
//     }
//
// A control id that the dialog does not have is reported (vx::ReportError)
// and leaves the member as it was.
#pragma once

#include <string>

#include "WindowRef.h"

namespace vx {

class Dialog;
class SubclassedWindow;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    // True: controls to members; false: members to controls.
    bool Saving() const { return m_saving; }
    Dialog& Owner() const { return m_dialog; }
    // The control `id` of the dialog; reports a missing one.
    WindowRef Control(int id) const;

private:
    Dialog& m_dialog;
    bool m_saving;
};

// Subclasses control `id` into `control` the first time (either direction);
// later exchanges leave it as it is.
void DdxControl(DataExchange& dx, int id, SubclassedWindow& control);
// Check box state: 0 unchecked, 1 checked, 2 indeterminate. Loading any other
// non-zero value checks the box.
void DdxCheck(DataExchange& dx, int id, int& value);
// The text of an edit box (or any control).
void DdxText(DataExchange& dx, int id, std::string& value);

} // namespace vx
