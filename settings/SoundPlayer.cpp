/*
 * Plays sounds through a player kept in an atomic function pointer, so it can be read and swapped
 * without a data race; SoundFilePath resolves a name against the executable's folder.
 */
#include "settings/SoundPlayer.h"

#include <windows.h>
#include <mmsystem.h>

#include <atomic>

#include "settings/Config.h"

namespace {

void PlayWithSystem(const char* path)
{
    sndPlaySoundA(path, SND_ASYNC);
}

constinit std::atomic<SoundPlayer> g_soundPlayer = &PlayWithSystem;

} // namespace

std::string SoundFilePath(const std::string& soundFile)
{
    return MakeFullPath(GetExeDirectory(), soundFile);
}

void PlaySoundFile(const std::string& path)
{
    g_soundPlayer.load()(path.c_str());
}

SoundPlayer SetSoundPlayer(SoundPlayer player)
{
    // The exchange installs the new player and hands back the old one in a single step.
    return g_soundPlayer.exchange(player ? player : &PlayWithSystem);
}
