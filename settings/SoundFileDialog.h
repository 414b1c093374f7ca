// Asking the user for a WAV file: the system's open-file dialog, owned by the
// window that asks, behind one replaceable function (tests cannot answer a
// system dialog reliably, so they answer for it).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Shows the open-file dialog owned by `owner`, starting at "*.wav" and adding
// ".wav" to a name typed without an extension. Answers the chosen file's full
// path, or nothing when the user cancels (or the dialog cannot be shown).
std::optional<std::string> ChooseSoundFile(HWND owner);

// The seam behind ChooseSoundFile. Returns the chooser it replaces; null puts
// back the system's dialog.
using SoundFileChooser = std::optional<std::string> (*)(HWND owner);
SoundFileChooser SetSoundFileChooser(SoundFileChooser chooser);
