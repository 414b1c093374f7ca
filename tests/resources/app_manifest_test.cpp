// A program that carries the application manifest runs with the settings the
// manifest gives: system DPI awareness and version 6 of the common controls,
// both as the loader found them in the process's activation context.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// A setting of the process's own manifest ("" when it has none).
std::wstring ManifestSetting(const wchar_t* space, const wchar_t* name)
{
    wchar_t value[64] = {};
    SIZE_T length = 0;
    if (!QueryActCtxSettingsW(0, nullptr, space, name, value, 64, &length)) {
        return {};
    }
    return value;
}

// Where the common controls that this process loads come from.
std::string CommonControlsPath()
{
    HMODULE controls = LoadLibraryA("comctl32.dll");
    if (controls == nullptr) {
        return {};
    }
    char path[MAX_PATH] = {};
    GetModuleFileNameA(controls, path, MAX_PATH);
    FreeLibrary(controls);
    return path;
}

// Wine reports every process as DPI aware whatever its manifest says, so the
// check reads the setting itself: a misspelt element or name space would lose it.
TEST(AppManifest, AsksForSystemDpiAwareness)
{
    EXPECT_EQ(ManifestSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"), L"true");
}

TEST(AppManifest, LoadsTheCommonControlsOfVersion6)
{
    std::string path = CommonControlsPath();
    for (char& c : path) {
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(path.find("microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::string::npos) << path;
}

} // namespace
