#include "Settings.h"

#include "Config.h"

int PlaySpeed = 2;
bool AlwaysHint = true;
bool MinimizeToTray = false;
bool AlwaysOnTop = true;
bool AlwaysPlayAgain = true;
int PlayTime = 6;
bool PlaySoundOnStart2 = false;
int predict = 4;
std::atomic<bool> savebingo{false};
bool missdaub = true;
bool predaub = true;
std::atomic<bool> allsquares{true};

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

} // namespace

void LoadSettings() {
    LoadSettings(CConfig());
}

void LoadSettings(const CConfig& config) {
    int speed = ReadInt(config, kSpeed, "PlaySpeed:", 2);
    const bool hint = ReadFlag(config, kGeneral, "AlwaysHint:", true);
    const bool tray = ReadFlag(config, kGeneral, "MinimizeToTray:", false);
    const bool onTop = ReadFlag(config, kGeneral, "AlwaysOnTop:", true);
    bool playAgain = ReadFlag(config, kAutoPlay, "AlwaysPlayAgain:", true);
    const int playTime = ReadInt(config, kAutoPlay, "PlayTime:", 6);
    const bool sound = ReadFlag(config, kSound, "PlaySoundOnStart2:", false);
    std::string soundFile = config.GetString(kSound, "SoundFile:", kDefaultSoundFile);
    const int range = ReadInt(config, kGame, "predict", 4);
    const bool saveBingos = ReadFlag(config, kGame, "savebingo", false);
    const bool misDaubs = ReadFlag(config, kGame, "missdaub", true);
    const bool preDaubs = ReadFlag(config, kGame, "predaub", true);
    const bool everySquare = ReadFlag(config, kGame, "allsquares", true);

    if (speed < 1 || speed > 10) speed = 2;
    // With a play-time limit auto-play runs until the limit ends it.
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

void SaveSettings() {
    SaveSettings(CConfig());
}

void SaveSettings(const CConfig& config) {
    config.WriteInt(kSpeed, "PlaySpeed:", PlaySpeed);
    config.WriteInt(kGeneral, "AlwaysHint:", AlwaysHint ? 1 : 0);
    config.WriteInt(kGeneral, "MinimizeToTray:", MinimizeToTray ? 1 : 0);
    config.WriteInt(kGeneral, "AlwaysOnTop:", AlwaysOnTop ? 1 : 0);
    config.WriteInt(kAutoPlay, "AlwaysPlayAgain:", AlwaysPlayAgain ? 1 : 0);
    config.WriteInt(kAutoPlay, "PlayTime:", PlayTime);
    config.WriteInt(kSound, "PlaySoundOnStart2:", PlaySoundOnStart2 ? 1 : 0);
    config.WriteString(kSound, "SoundFile:", SoundFile);
    config.WriteInt(kGame, "predict", predict);
    config.WriteInt(kGame, "savebingo", savebingo ? 1 : 0);
    config.WriteInt(kGame, "missdaub", missdaub ? 1 : 0);
    config.WriteInt(kGame, "predaub", predaub ? 1 : 0);
    config.WriteInt(kGame, "allsquares", allsquares ? 1 : 0);
}
