// The program's settings: process-wide values that hold their defaults until
// LoadSettings fills them from the settings file. Values the engine's worker
// thread reads are atomics.
#pragma once

#include <atomic>
#include <string>

class CConfig;

inline constexpr const char* kDefaultSoundFile = "Vandrelix.wav";

extern int PlaySpeed;            // 1 (fastest) to 10: auto-play pace, x 301 ms
extern bool AlwaysHint;          // show the next move as a hint while monitoring
extern bool MinimizeToTray;      // minimising hides the dialog to the tray
extern bool AlwaysOnTop;         // the main dialog stays above other windows
extern bool AlwaysPlayAgain;     // auto-play goes on into the next game
extern int PlayTime;             // play-time limit index: 0 = 1 h ... 5 = 24 h, 6 = none
extern bool PlaySoundOnStart2;   // play SoundFile when the program starts
extern std::string SoundFile;    // start sound; without a drive, beside the executable
extern int predict;              // prediction range 0 = "1-15" ... 4 = "61-75"
extern std::atomic<bool> savebingo;  // save bingos till the end of the game
extern bool missdaub;            // mark wrongly daubed squares for another click
extern bool predaub;             // verify squares the game daubed in advance
extern std::atomic<bool> allsquares; // daub every called square, not only bingo-ink ones

// The thirteen settings as one record: what a save writes and what the
// options dialog shows. A record made with no values holds the defaults.
struct SettingsValues {
    int playSpeed = 2;
    bool alwaysHint = true;
    bool minimizeToTray = false;
    bool alwaysOnTop = true;
    bool alwaysPlayAgain = true;
    int playTime = 6;
    bool playSoundOnStart = false;
    std::string soundFile = kDefaultSoundFile;
    int predict = 4;
    bool saveBingo = false;
    bool missDaub = true;
    bool preDaub = true;
    bool allSquares = true;
};

// The process-wide values above as one record.
SettingsValues CurrentSettings();

// Set by the options dialog's OK; the engine takes it as a change of its inputs
// and clears it. LoadSettings leaves it alone.
extern std::atomic<bool> g_settingsChanged;

// Reads all thirteen values from the settings file beside the executable (or
// the given one); missing keys give their defaults. A number outside its range
// gives its default too (PlaySpeed outside 1 to 10, PlayTime outside 0 to 6,
// predict outside 0 to 4); then a PlayTime below 6 forces AlwaysPlayAgain on.
// Never writes.
void LoadSettings();
void LoadSettings(const CConfig& config);

// Writes all thirteen values (the process-wide ones unless given), each in its
// section, in the file's fixed order. Every key is written even when one
// fails; answers whether all of them reached the file.
bool SaveSettings();
bool SaveSettings(const CConfig& config);
bool SaveSettings(const CConfig& config, const SettingsValues& values);
