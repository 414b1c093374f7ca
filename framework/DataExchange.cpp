/*
 * Each helper looks its control up through DataExchange::Control, which reports a missing id. It
 * then copies one way or the other according to Saving().
 */
#include "DataExchange.h"

#include "Dialog.h"
#include "ErrorReport.h"
#include "SubclassedWindow.h"

namespace vx {

WindowRef DataExchange::Control(int id) const {
    const WindowRef control = m_dialog.Item(id);
    if (control.IsNull()) {
        ReportError("dialog " + std::to_string(m_dialog.TemplateId()) + " has no control " + std::to_string(id));
    }
    return control;
}

void DdxControl(DataExchange& dx, int id, SubclassedWindow& control) {
    const WindowRef window = dx.Control(id);
    // Nothing happens when the id is missing or when `control` already wraps this window, so
    // repeated exchanges are harmless. An object that is already attached to some other window is
    // reported, and so is a failed Attach.
    if (window.IsNull() || control.Get() == window.Get()) return;
    if (!control.IsNull() || !control.Attach(window)) {
        ReportError("control " + std::to_string(id) + " cannot be subclassed");
    }
}

void DdxCheck(DataExchange& dx, int id, int& value) {
    const WindowRef box = dx.Control(id);
    if (box.IsNull()) return;
    if (dx.Saving()) {
        // Stores BM_GETCHECK's answer unchanged: 0, 1 or 2.
        value = static_cast<int>(box.Send(BM_GETCHECK));
    } else {
        // Maps 0 to unchecked and 2 to indeterminate; any other value, 5 or -1 for example, checks
        // the box.
        const WPARAM state = value == 0 ? BST_UNCHECKED : value == 2 ? BST_INDETERMINATE : BST_CHECKED;
        box.Send(BM_SETCHECK, state);
    }
}

void DdxText(DataExchange& dx, int id, std::string& value) {
    const WindowRef control = dx.Control(id);
    if (control.IsNull()) return;
    if (dx.Saving()) {
        value = control.Text();
    } else {
        control.SetText(value);
    }
}

} // namespace vx
