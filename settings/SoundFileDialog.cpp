/*
 * Puts the system's open-file dialog behind a replaceable function pointer: ChooseSoundFile calls
 * whatever g_chooser holds, which starts as AskWithSystemDialog and is swapped through
 * SetSoundFileChooser.
 */
#include "SoundFileDialog.h"

#include <commdlg.h>

#include <cstring>

namespace {

// Room for the longest path the system knows of.
constexpr DWORD kPathRoom = 32768;

std::optional<std::string> AskWithSystemDialog(HWND owner) {
    std::string path(kPathRoom, '\0');
    // The dialog opens with this pattern in its name box; the rest of the buffer stays zero.
    std::strcpy(path.data(), "*.wav");

    OPENFILENAMEA request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFile = path.data();
    request.nMaxFile = kPathRoom;
    request.lpstrDefExt = "wav";
    request.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    if (!GetOpenFileNameA(&request)) return std::nullopt;

    // The dialog writes a zero-terminated path into the fixed buffer, so cutting at the first zero
    // drops the unused room.
    path.resize(std::strlen(path.c_str()));
    if (path.empty()) return std::nullopt;
    return path;
}

SoundFileChooser g_chooser = &AskWithSystemDialog;

} // namespace

std::optional<std::string> ChooseSoundFile(HWND owner) {
    return g_chooser(owner);
}

SoundFileChooser SetSoundFileChooser(SoundFileChooser chooser) {
    const SoundFileChooser previous = g_chooser;
    g_chooser = chooser ? chooser : &AskWithSystemDialog;
    return previous;
}
