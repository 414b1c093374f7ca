// Playing a WAV file of the settings (the start sound, the options dialog's
// sound test): asynchronously, without waiting for the end of the sound.
#pragma once

#include <string>

// The full path of a sound file setting: a name without a drive is taken from
// the executable's folder.
std::string SoundFilePath(const std::string& soundFile);

// Starts playing the file at `path` and returns at once. A file that cannot
// be played gives the system's default sound; nothing is reported.
void PlaySoundFile(const std::string& path);

// The one seam: what plays a file. Tests put a recorder in; null puts the
// system's sound player back. Returns the player it replaces.
using SoundPlayer = void (*)(const char* path);
SoundPlayer SetSoundPlayer(SoundPlayer player);
