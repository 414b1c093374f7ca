/*
 * Parses an extended dialog template resource of the running executable into plain DialogTemplate
 * and TemplateControl values. ReadDialogTemplate finds and locks the RT_DIALOG resource, then
 * walks it with TemplateReader, a cursor over the locked bytes that records a read past the end
 * instead of stopping. The header comes first, then the font block when the style asks for one,
 * then one DWORD-aligned item per control. The reader's state is checked once at the end, so a
 * truncated template yields nothing rather than partial values. Numbered names become "#<number>",
 * and predefined class atoms become their class names.
 */
#include "DialogTemplate.h"

#include <cstdint>
#include <cstring>

namespace vxtest {

namespace {

// "#<number>", the usual way of writing a resource number as a name.
std::string NumberName(int number)
{
    // For 5 this gives "5", then "#5".
    std::string name = std::to_string(number);
    name.insert(name.begin(), '#');
    return name;
}

// Reads the fields of an extended dialog template in order, little-endian,
// never past its end.
class TemplateReader {
public:
    // The reader neither owns nor copies the bytes, so they must stay valid while it is used.
    TemplateReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    // Once any read or skip runs past the end, this stays false. Callers read on freely and check
    // it once.
    bool Ok() const { return m_ok; }

    // On a failed read the value stays 0. That ends String's loop and makes NameOrNumber return an
    // empty name.
    uint16_t Word()
    {
        uint16_t v = 0;
        Copy(&v, sizeof(v));
        return v;
    }
    uint32_t Dword()
    {
        uint32_t v = 0;
        Copy(&v, sizeof(v));
        return v;
    }
    // Reinterprets the 16 bits as signed, so 0xFFFF becomes -1, because template coordinates are
    // signed.
    short Short() { return static_cast<short>(Word()); }
    uint8_t Byte()
    {
        uint8_t v = 0;
        Copy(&v, sizeof(v));
        return v;
    }

    // A zero-terminated UTF-16 string, as narrow text.
    std::string String()
    {
        std::wstring wide;
        // Stops at the terminator, which is consumed, or at the end of the data.
        for (uint16_t c = Word(); m_ok && c != 0; c = Word()) {
            wide.push_back(static_cast<wchar_t>(c));
        }
        // WideCharToMultiByte rejects a zero length, so the empty case is answered here.
        if (wide.empty()) {
            return {};
        }
        // The first call only measures the ANSI-code-page length. The length passed excludes the
        // terminator, so none is counted. The second call fills a string of exactly that size.
        const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                          nullptr, nullptr);
        std::string narrow(static_cast<size_t>(n), '\0');
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), n, nullptr,
                            nullptr);
        return narrow;
    }

    // Nothing (0x0000), a number (0xFFFF then the number, written "#<number>")
    // or a string. `number` receives the number when there is one.
    std::string NameOrNumber(int* number = nullptr)
    {
        // Kept so that a string, whose first character was read as the marker word, can be read
        // again from its start.
        const size_t start = m_at;
        const uint16_t first = Word();
        if (first == 0x0000) {
            return {};
        }
        if (first == 0xFFFF) {
            const uint16_t value = Word();
            if (number != nullptr) {
                *number = value;
            }
            return NumberName(value);
        }
        m_at = start;
        return String();
    }

    // Past the end this clamps the position to the end and clears Ok. Copy instead leaves the
    // position where it was.
    void Skip(size_t n)
    {
        if (m_at + n > m_size) {
            m_ok = false;
            m_at = m_size;
        } else {
            m_at += n;
        }
    }
    // Pads to the next multiple of 4, counted from the start of the data. At offset 6 it skips 2;
    // at offset 8 it skips 0.
    void AlignToDword() { Skip((4 - m_at % 4) % 4); }

private:
    void Copy(void* out, size_t n)
    {
        // On a short read nothing is copied, so the caller's zero stays.
        if (m_at + n > m_size) {
            m_ok = false;
            return;
        }
        std::memcpy(out, m_data + m_at, n);
        m_at += n;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
    bool m_ok = true;
};

// Maps the atoms of the system's predefined control classes to their names. Any other number is
// kept as "#<number>".
std::string PredefinedClass(int number)
{
    switch (number) {
    case 0x80: return "Button";
    case 0x81: return "Edit";
    case 0x82: return "Static";
    case 0x83: return "ListBox";
    case 0x84: return "ScrollBar";
    case 0x85: return "ComboBox";
    default: return NumberName(number);
    }
}

} // namespace

std::optional<DialogTemplate> ReadDialogTemplate(int id)
{
    HMODULE program = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(id), RT_DIALOG);
    HGLOBAL loaded = found != nullptr ? LoadResource(program, found) : nullptr;
    const auto* data = static_cast<const uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (data == nullptr) {
        return std::nullopt;
    }
    // SizeofResource bounds every read. A template that claims more controls than it holds
    // therefore fails instead of reading beyond its data.
    TemplateReader in(data, SizeofResource(program, found));
    DialogTemplate dialog;
    const uint16_t version = in.Word();
    const uint16_t signature = in.Word();
    // Only the extended form is parsed: version 1, then signature 0xFFFF.
    if (version != 1 || signature != 0xFFFF) {
        return std::nullopt;
    }
    in.Dword(); // help id
    dialog.exStyle = in.Dword();
    dialog.style = in.Dword();
    const int count = in.Word();
    dialog.x = in.Short();
    dialog.y = in.Short();
    dialog.cx = in.Short();
    dialog.cy = in.Short();
    dialog.menu = in.NameOrNumber();
    in.NameOrNumber(); // window class
    dialog.caption = in.String();
    // The font block exists only when the style sets DS_SETFONT or DS_SHELLFONT.
    if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
        dialog.fontPoints = in.Word();
        in.Word(); // weight
        in.Byte(); // italic
        in.Byte(); // character set
        dialog.fontFace = in.String();
    }
    // Stops early once reading has failed. The result is then discarded below.
    for (int i = 0; i < count && in.Ok(); ++i) {
        // Each item starts on a DWORD boundary, after the header strings or the previous item's
        // creation data.
        in.AlignToDword();
        TemplateControl control;
        in.Dword(); // help id
        control.exStyle = in.Dword();
        control.style = in.Dword();
        control.x = in.Short();
        control.y = in.Short();
        control.cx = in.Short();
        control.cy = in.Short();
        // The extended item's id is 32 bits wide.
        control.id = static_cast<int>(in.Dword());
        int classNumber = -1;
        control.className = in.NameOrNumber(&classNumber);
        // The value stays -1 when the class is stored as a string. A number is a predefined class
        // atom.
        if (classNumber >= 0) {
            control.className = PredefinedClass(classNumber);
        }
        control.text = in.NameOrNumber();
        // The size word counts the creation-data bytes that follow it, and they are skipped
        // unread.
        in.Skip(in.Word()); // creation data
        dialog.controls.push_back(control);
    }
    if (!in.Ok()) {
        return std::nullopt;
    }
    return dialog;
}

} // namespace vxtest
