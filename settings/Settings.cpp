#include "Settings.h"

#include "Config.h"

// Each value starts at its default, made at compile time, so that the values
// hold their defaults before any code of the program runs. (SoundFile, a
// string, is made with the program's global objects.)
constinit int PlaySpeed = SettingsValues{}.playSpeed;
constinit bool AlwaysHint = SettingsValues{}.alwaysHint;
constinit bool MinimizeToTray = SettingsValues{}.minimizeToTray;
constinit bool AlwaysOnTop = SettingsValues{}.alwaysOnTop;
constinit bool AlwaysPlayAgain = SettingsValues{}.alwaysPlayAgain;
constinit int PlayTime = SettingsValues{}.playTime;
constinit bool PlaySoundOnStart2 = SettingsValues{}.playSoundOnStart;
constinit int predict = SettingsValues{}.predict;
constinit std::atomic<bool> savebingo{SettingsValues{}.saveBingo};
constinit bool missdaub = SettingsValues{}.missDaub;
constinit bool predaub = SettingsValues{}.preDaub;
constinit std::atomic<bool> allsquares{SettingsValues{}.allSquares};

std::atomic<bool> g_settingsChanged{false};

namespace {

constexpr const char* kSpeed = "SPEED";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kAutoPlay = "AUTO-PLAY";
constexpr const char* kSound = "SOUND";
constexpr const char* kGame = "GAME";

int ReadInt(const CConfig& config, const char* section, const char* key, int def) {
    return static_cast<int>(config.GetInt(section, key, def));
}

bool ReadFlag(const CConfig& config, const char* section, const char* key, bool def) {
    return config.GetInt(section, key, def ? 1 : 0) != 0;
}

// A number the rest of the program cannot act on (a speed it cannot pace, a
// limit it cannot arm, a range button that does not exist) loads as the
// default, so that a bad file cannot stop auto-play or empty the options
// dialog's choices. The file keeps it until the next save.
int WithinOr(int value, int lowest, int highest, int fallback) {
    return value < lowest || value > highest ? fallback : value;
}

} // namespace

void LoadSettings() {
    LoadSettings(CConfig());
}

void LoadSettings(const CConfig& config) {
    const SettingsValues d;
    const int speed = WithinOr(ReadInt(config, kSpeed, "PlaySpeed:", d.playSpeed), 1, 10, d.playSpeed);
    const bool hint = ReadFlag(config, kGeneral, "AlwaysHint:", d.alwaysHint);
    const bool tray = ReadFlag(config, kGeneral, "MinimizeToTray:", d.minimizeToTray);
    const bool onTop = ReadFlag(config, kGeneral, "AlwaysOnTop:", d.alwaysOnTop);
    bool playAgain = ReadFlag(config, kAutoPlay, "AlwaysPlayAgain:", d.alwaysPlayAgain);
    const int playTime = WithinOr(ReadInt(config, kAutoPlay, "PlayTime:", d.playTime), 0, 6, d.playTime);
    const bool sound = ReadFlag(config, kSound, "PlaySoundOnStart2:", d.playSoundOnStart);
    std::string soundFile = config.GetString(kSound, "SoundFile:", d.soundFile);
    const int range = WithinOr(ReadInt(config, kGame, "predict", d.predict), 0, 4, d.predict);
    const bool saveBingos = ReadFlag(config, kGame, "savebingo", d.saveBingo);
    const bool misDaubs = ReadFlag(config, kGame, "missdaub", d.missDaub);
    const bool preDaubs = ReadFlag(config, kGame, "predaub", d.preDaub);
    const bool everySquare = ReadFlag(config, kGame, "allsquares", d.allSquares);

    // With a play-time limit auto-play runs until the limit ends it (the
    // limit as loaded: a value outside 0 to 6 has become "no limit" above).
    if (playTime < 6) playAgain = true;

    PlaySpeed = speed;
    AlwaysHint = hint;
    MinimizeToTray = tray;
    AlwaysOnTop = onTop;
    AlwaysPlayAgain = playAgain;
    PlayTime = playTime;
    PlaySoundOnStart2 = sound;
    SoundFile = std::move(soundFile);
    predict = range;
    savebingo = saveBingos;
    missdaub = misDaubs;
    predaub = preDaubs;
    allsquares = everySquare;
}

SettingsValues CurrentSettings() {
    SettingsValues values;
    values.playSpeed = PlaySpeed;
    values.alwaysHint = AlwaysHint;
    values.minimizeToTray = MinimizeToTray;
    values.alwaysOnTop = AlwaysOnTop;
    values.alwaysPlayAgain = AlwaysPlayAgain;
    values.playTime = PlayTime;
    values.playSoundOnStart = PlaySoundOnStart2;
    values.soundFile = SoundFile;
    values.predict = predict;
    values.saveBingo = savebingo;
    values.missDaub = missdaub;
    values.preDaub = predaub;
    values.allSquares = allsquares;
    return values;
}

bool SaveSettings() {
    return SaveSettings(CConfig());
}

bool SaveSettings(const CConfig& config) {
    return SaveSettings(config, CurrentSettings());
}

bool SaveSettings(const CConfig& config, const SettingsValues& values) {
    // Every key is tried even after a failure, so that as much as can be
    // saved is.
    bool saved = true;
    auto flag = [](bool value) { return value ? 1 : 0; };
    saved &= config.WriteInt(kSpeed, "PlaySpeed:", values.playSpeed);
    saved &= config.WriteInt(kGeneral, "AlwaysHint:", flag(values.alwaysHint));
    saved &= config.WriteInt(kGeneral, "MinimizeToTray:", flag(values.minimizeToTray));
    saved &= config.WriteInt(kGeneral, "AlwaysOnTop:", flag(values.alwaysOnTop));
    saved &= config.WriteInt(kAutoPlay, "AlwaysPlayAgain:", flag(values.alwaysPlayAgain));
    saved &= config.WriteInt(kAutoPlay, "PlayTime:", values.playTime);
    saved &= config.WriteInt(kSound, "PlaySoundOnStart2:", flag(values.playSoundOnStart));
    saved &= config.WriteString(kSound, "SoundFile:", values.soundFile);
    saved &= config.WriteInt(kGame, "predict", values.predict);
    saved &= config.WriteInt(kGame, "savebingo", flag(values.saveBingo));
    saved &= config.WriteInt(kGame, "missdaub", flag(values.missDaub));
    saved &= config.WriteInt(kGame, "predaub", flag(values.preDaub));
    saved &= config.WriteInt(kGame, "allsquares", flag(values.allSquares));
    return saved;
}
