/*
 * Runs the program options dialog. It puts the stored settings, or the defaults, into its controls
 * and enables or disables dependent controls as boxes change. On OK it gathers the controls into a
 * SettingsValues, writes it with ::SaveSettings, and only after a successful write updates predict
 * and allsquares, sets g_settingsChanged and closes; RunProgramOptions then reloads the settings.
 * Check boxes and the sound file go through the members bound in DoDataExchange and UpdateData,
 * while the prediction and square radio buttons are read and set on the controls directly. A count
 * of running dialogs stops RunProgramOptions from opening a second one.
 */
#include "ProgramOptions.h"

#include <cstdio>
#include <iterator>

#include "Config.h"
#include "Settings.h"
#include "SoundFileDialog.h"
#include "SoundPlayer.h"
#include "app/ProgramGlobals.h"
#include "framework/DataExchange.h"
#include "resources/AppIds.h"

namespace {

// How many options dialogs are running (at most one through RunProgramOptions).
int g_runningDialogs = 0;

// Counts a dialog as running for its own lifetime, so the count drops on every exit from DoModal,
// an exception included.
class RunningDialog {
public:
    RunningDialog() { ++g_runningDialogs; }
    ~RunningDialog() { --g_runningDialogs; }
    RunningDialog(const RunningDialog&) = delete;
    RunningDialog& operator=(const RunningDialog&) = delete;
};

// The items of the play-time list, in list order: the item index is the
// PlayTime setting.
constexpr const char* kPlayTimeItems[] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                          "16 hour", "24 hour", "Never Stop"};
// Index of "Never Stop" in kPlayTimeItems.
constexpr int kPlayTimeNeverStop = 6;

constexpr int kPredictionButtons[] = {IDC_PREDICT_1_15, IDC_PREDICT_16_30, IDC_PREDICT_31_45,
                                      IDC_PREDICT_46_60, IDC_PREDICT_61_75};
constexpr int kPredictionRanges = static_cast<int>(std::size(kPredictionButtons));

// The slider runs from 1 to 10.
constexpr int kSlowestSpeed = 10;
constexpr int kFastestSpeed = 1;

int Flag(bool value) {
    return value ? 1 : 0;
}

// The caption of the play-speed group box: "Play Speed", eight blanks, the
// number, two blanks.
std::string PlaySpeedCaption(int speed) {
    // The longest caption, with an 11-character int such as -2147483648, is 10 + 8 + 11 + 2 = 31
    // characters, well inside 48.
    char caption[48];
    std::snprintf(caption, sizeof(caption), "Play Speed        %d  ", speed);
    return caption;
}

} // namespace

bool IsProgramOptionsOpen() {
    return g_runningDialogs > 0;
}

bool RunProgramOptions(HWND owner) {
    // A second request while one dialog is open answers false, as a cancel does.
    if (IsProgramOptionsOpen()) return false;
    CProgramOptions dialog(owner);
    if (dialog.DoModal() != IDOK) return false;
    // Reloaded only after OK, since only OnOK writes the file.
    LoadSettings();
    return true;
}

CProgramOptions::CProgramOptions(HWND parent) : vx::Dialog(IDD_PROGRAM_OPTIONS, parent) {}

INT_PTR CProgramOptions::DoModal() {
    const RunningDialog running;
    return vx::Dialog::DoModal();
}

bool CProgramOptions::OnInitDialog() {
    vx::Dialog::OnInitDialog();
    // The template cannot carry the list's items (the resource compiler
    // has no dialog init data), so they are added here, before anything
    // selects one.
    m_comboPlayTime.ResetContent();
    for (const char* item : kPlayTimeItems) m_comboPlayTime.AddString(item);

    m_sliderSpeed.SetRange(kFastestSpeed, kSlowestSpeed, false);
    m_sliderSpeed.SetTickFrequency(1);
    // Loaded by the main window when it starts.
    m_btnBrowse.SetImage(g_iconBrowse);
    m_btnPlay.SetImage(g_iconPlay);
    // Comes last because ShowValues selects a list item and sets the slider position, which need
    // the items and the range added above.
    LoadControls();
    return true;
}

void CProgramOptions::DoDataExchange(vx::DataExchange& dx) {
    vx::DdxControl(dx, IDC_BROWSE_SOUND, m_btnBrowse);
    vx::DdxControl(dx, IDC_PLAY_SOUND_TEST, m_btnPlay);
    vx::DdxControl(dx, IDC_PLAY_SPEED, m_sliderSpeed);
    vx::DdxControl(dx, IDC_PLAY_TIME, m_comboPlayTime);
    vx::DdxCheck(dx, IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
    vx::DdxCheck(dx, IDC_ALWAYS_HINT, m_alwaysHint);
    vx::DdxCheck(dx, IDC_MINIMIZE_TO_TRAY, m_minimizeToTray);
    vx::DdxCheck(dx, IDC_ALWAYS_PLAY_AGAIN, m_alwaysPlayAgain);
    vx::DdxCheck(dx, IDC_PLAY_SOUND_ON_START, m_playSoundOnStart);
    vx::DdxText(dx, IDC_SOUND_FILE, m_soundFile);
    vx::DdxCheck(dx, IDC_VERIFY_PREDAUBED, m_preDaub);
    vx::DdxCheck(dx, IDC_UNDAUB_MISDAUBS, m_missDaub);
    vx::DdxCheck(dx, IDC_SAVE_BINGOS, m_saveBingo);
}

bool CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    // Every horizontal scroll is treated as the speed slider's, and the caption is refreshed from
    // the slider's position.
    case WM_HSCROLL:
        OnHScroll();
        result = 0;
        return true;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == IDC_PLAY_TIME && code == CBN_SELCHANGE) {
            OnPlayTimeSelChange();
            result = 0;
            return true;
        }
        // Other notifications, and clicks on ids not handled below, go to the base dialog.
        if (code != BN_CLICKED) break;
        switch (id) {
        case IDC_DEFAULTS: OnDefault(); break;
        case IDC_PLAY_SOUND_ON_START: OnPlaySoundOnStartup(); break;
        case IDC_PLAY_SOUND_TEST: OnPlaySoundTest(); break;
        case IDC_BROWSE_SOUND: OnBrowseSound(); break;
        case IDC_ALWAYS_PLAY_AGAIN: OnAlwaysPlayAgain(); break;
        default: return vx::Dialog::OnMessage(message, wParam, lParam, result);
        }
        result = 0;
        return true;
    }
    }
    return vx::Dialog::OnMessage(message, wParam, lParam, result);
}

void CProgramOptions::LoadControls() {
    ShowValues(CurrentSettings());
}

void CProgramOptions::OnDefault() {
    ShowValues(SettingsValues{});
}

void CProgramOptions::ShowValues(const SettingsValues& values) {
    m_alwaysHint = Flag(values.alwaysHint);
    m_minimizeToTray = Flag(values.minimizeToTray);
    m_alwaysOnTop = Flag(values.alwaysOnTop);
    m_alwaysPlayAgain = Flag(values.alwaysPlayAgain);
    // A play time outside the list selects nothing; OK then stores -1.
    m_comboPlayTime.Select(values.playTime);
    m_playSoundOnStart = Flag(values.playSoundOnStart);
    m_soundFile = values.soundFile;
    m_saveBingo = Flag(values.saveBingo);
    m_missDaub = Flag(values.missDaub);
    m_preDaub = Flag(values.preDaub);
    m_sliderSpeed.SetPos(values.playSpeed, true);
    // UpdateData(false) must come before these two calls, since each reads the check boxes back
    // from the controls with UpdateData(true) to decide which controls are enabled.
    ShowPlaySpeed();
    UpdateData(false);
    OnPlaySoundOnStartup();
    // Here wasChecked and the control agree, so the play time just selected is not replaced by
    // Never Stop.
    OnAlwaysPlayAgain();

    // A range outside 0 to 4 checks none; OK then keeps that value.
    for (int range = 0; range < kPredictionRanges; ++range) {
        // The radio buttons are not bound in DoDataExchange, so each is cleared on its control
        // before at most one is checked.
        CheckItem(kPredictionButtons[range], BST_UNCHECKED);
    }
    if (values.predict >= 0 && values.predict < kPredictionRanges) {
        CheckItem(kPredictionButtons[values.predict], BST_CHECKED);
    }
    CheckItem(IDC_ALL_SQUARES, values.allSquares ? BST_CHECKED : BST_UNCHECKED);
    CheckItem(IDC_BINGO_SQUARES, values.allSquares ? BST_UNCHECKED : BST_CHECKED);
}

void CProgramOptions::ShowPlaySpeed() {
    SetItemText(IDC_PLAY_SPEED_GROUP, PlaySpeedCaption(m_sliderSpeed.Pos()));
}

void CProgramOptions::OnPlaySoundOnStartup() {
    UpdateData(true);
    const bool enable = m_playSoundOnStart != 0;
    for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND_TEST, IDC_BROWSE_SOUND}) Item(id).Enable(enable);
}

void CProgramOptions::OnAlwaysPlayAgain() {
    // Read before UpdateData(true) replaces the member, so it holds the state from before this
    // click.
    const bool wasChecked = m_alwaysPlayAgain != 0;
    UpdateData(true);
    const bool checked = m_alwaysPlayAgain != 0;
    m_comboPlayTime.Enable(checked);
    // Without playing again there is no time limit to keep.
    if (wasChecked && !checked) m_comboPlayTime.Select(kPlayTimeNeverStop);
}

void CProgramOptions::OnPlayTimeSelChange() {
    // Choosing a play time turns playing again on. The controls are read first so that the
    // UpdateData(false) after it does not undo other unsaved edits.
    UpdateData(true);
    m_alwaysPlayAgain = 1;
    UpdateData(false);
}

void CProgramOptions::OnHScroll() {
    ShowPlaySpeed();
    Default();
}

void CProgramOptions::OnPlaySoundTest() {
    UpdateData(true);
    // With no file named there is nothing to play.
    if (m_soundFile.empty()) return;
    PlaySoundFile(SoundFilePath(m_soundFile));
}

void CProgramOptions::OnBrowseSound() {
    const std::optional<std::string> chosen = ChooseSoundFile(m_hwnd);
    // A cancelled choice keeps the current file.
    if (!chosen) return;
    m_soundFile = *chosen;
    // Written to the control as well, so the next UpdateData(true) reads back the new name rather
    // than the old one.
    SetItemText(IDC_SOUND_FILE, m_soundFile);
}

// The first checked range wins; fallback is returned when none is checked.
int CProgramOptions::CheckedPrediction(int fallback) const {
    for (int range = 0; range < kPredictionRanges; ++range) {
        if (ItemCheck(kPredictionButtons[range]) == BST_CHECKED) return range;
    }
    return fallback;
}

void CProgramOptions::OnOK() {
    // With no prediction button checked, the current predict stays.
    const int chosenPredict = CheckedPrediction(predict);
    const bool chosenAllSquares = ItemCheck(IDC_ALL_SQUARES) == BST_CHECKED;
    // On a failed write the dialog stays open, and predict, allsquares and g_settingsChanged keep
    // their values.
    if (!SaveSettings(chosenPredict, chosenAllSquares)) return;
    predict = chosenPredict;
    allsquares = chosenAllSquares;
    g_settingsChanged = true;
    vx::Dialog::OnOK();
}

bool CProgramOptions::SaveSettings(int chosenPredict, bool chosenAllSquares) {
    UpdateData(true);
    SettingsValues values;
    values.playSpeed = m_sliderSpeed.Pos();
    values.alwaysHint = m_alwaysHint != 0;
    values.minimizeToTray = m_minimizeToTray != 0;
    values.alwaysOnTop = m_alwaysOnTop != 0;
    values.alwaysPlayAgain = m_alwaysPlayAgain != 0;
    values.playTime = m_comboPlayTime.Selection();
    values.playSoundOnStart = m_playSoundOnStart != 0;
    values.soundFile = m_soundFile;
    values.predict = chosenPredict;
    values.saveBingo = m_saveBingo != 0;
    values.missDaub = m_missDaub != 0;
    values.preDaub = m_preDaub != 0;
    values.allSquares = chosenAllSquares;

    // Bound to the settings file beside the executable; its path goes into the error text.
    const CConfig config;
    if (::SaveSettings(config, values)) return true;
    ReportSaveFailure(config.IniPath());
    return false;
}

void CProgramOptions::ReportSaveFailure(const std::string& iniPath) {
    const std::string text = "The settings could not be saved to the file\n\n" + iniPath +
                             "\n\nYour changes are still in the dialog. Make sure the file can be "
                             "written, then press OK again, or press Cancel to close without saving.";
    MessageBoxA(m_hwnd, text.c_str(), "Program options", MB_OK | MB_ICONERROR);
}
