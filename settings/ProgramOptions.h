// The "Program options" dialog (template 130), where the user edits all
// thirteen settings: OK writes them to the settings file, Cancel leaves file
// and values alone. It is a plain dialog, not skinned; the main window runs it
// through RunProgramOptions.
#pragma once

#include <windows.h>

#include <string>

#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/Dialog.h"
#include "framework/Trackbar.h"

struct SettingsValues;

// True while a CProgramOptions runs: the options command is ignored then, so
// that a second dialog cannot overwrite what the first one saves.
bool IsProgramOptionsOpen();

// The main window's options command: runs the dialog owned by `owner` (the
// application's main window when null). After OK the settings are loaded
// again and the answer is true; the caller then applies always-on-top. Answers
// false, and does nothing, while an options dialog is open already.
bool RunProgramOptions(HWND owner);

class CProgramOptions : public vx::Dialog {
public:
    explicit CProgramOptions(HWND parent = nullptr);

    // Runs the dialog (see vx::Dialog::DoModal); IsProgramOptionsOpen() is
    // true meanwhile.
    INT_PTR DoModal();

    // Controls taken over by the data exchange.
    vx::Button m_btnBrowse;
    vx::Button m_btnPlay;
    vx::Trackbar m_sliderSpeed;
    vx::ComboBox m_comboPlayTime;
    // Check box states (0 or 1) and the sound file's text, as the data
    // exchange last moved them. The slider, the list and the radio buttons
    // are read from their controls.
    int m_alwaysOnTop = 0;
    int m_alwaysHint = 0;
    int m_minimizeToTray = 0;
    int m_alwaysPlayAgain = 0;
    int m_playSoundOnStart = 0;
    std::string m_soundFile;
    int m_preDaub = 0;
    int m_missDaub = 0;
    int m_saveBingo = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(vx::DataExchange& dx) override;
    // Saves; only when every setting reached the file does the dialog end
    // (with IDOK). Otherwise the user is told which file could not be
    // written, and the dialog stays open with every edit.
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // Fills the controls from the settings values.
    void LoadControls();
    // Fills the controls with the defaults; nothing is saved.
    void OnDefault();
    // Enables the sound file's box and its two buttons when "Play sound on
    // startup" is checked.
    void OnPlaySoundOnStartup();
    // Enables the play-time list when "Always play again" is checked; taking
    // the check away selects "Never Stop".
    void OnAlwaysPlayAgain();
    // Choosing a play time checks "Always play again".
    void OnPlayTimeSelChange();
    // The play-speed caption follows the slider, also while it is dragged.
    void OnHScroll();
    // Plays the file named in the sound box.
    void OnPlaySoundTest();
    // Lets the user choose the sound file.
    void OnBrowseSound();
    // Writes every setting as the controls show it, with the prediction range
    // and daubing choice given. Answers whether all of it reached the file.
    bool SaveSettings(int chosenPredict, bool chosenAllSquares);

private:
    void ShowValues(const SettingsValues& values);
    void ShowPlaySpeed();
    // The checked prediction range (0 to 4), or `fallback` when none is.
    int CheckedPrediction(int fallback) const;
    void ReportSaveFailure(const std::string& iniPath);
};
