/*
 * Writes the log as one JSON object per line and groups those lines into steps. JsonFields builds
 * an object's body as text, and Write wraps it with "t" and "event". Write marks the log
 * unsettled. Settle then writes one "settled" line stamped with the last event's time. This
 * happens at once when no Step is alive, or when the outermost Step's destructor brings the depth
 * back to zero.
 */
#include "EventLog.h"

namespace standin {

std::string JsonQuote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof(buffer), "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

void JsonFields::Key(const char* key) {
    // A comma goes before every key but the first, so chained calls give a valid field list.
    if (!m_text.empty()) m_text += ',';
    m_text += JsonQuote(key);
    m_text += ':';
}

JsonFields& JsonFields::Int(const char* key, long long value) {
    Key(key);
    m_text += std::to_string(value);
    return *this;
}

JsonFields& JsonFields::Bool(const char* key, bool value) {
    Key(key);
    m_text += value ? "true" : "false";
    return *this;
}

JsonFields& JsonFields::Str(const char* key, const std::string& value) {
    Key(key);
    m_text += JsonQuote(value);
    return *this;
}

JsonFields& JsonFields::Raw(const char* key, const std::string& json) {
    Key(key);
    m_text += json;
    return *this;
}

JsonFields& JsonFields::IntArray(const char* key, const std::vector<int>& values) {
    std::string json = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) json += ',';
        json += std::to_string(values[i]);
    }
    json += ']';
    return Raw(key, json);
}

EventLog::~EventLog() {
    if (m_file) std::fclose(m_file);
}

bool EventLog::Open(const std::string& path) {
    // Reopening closes the previous file first. A failed open leaves m_file null, and later lines
    // are then only kept in memory, if at all.
    if (m_file) std::fclose(m_file);
    m_file = std::fopen(path.c_str(), "wb");
    return m_file != nullptr;
}

void EventLog::Write(int64_t t, const char* event, const JsonFields& fields) {
    std::string line = "{\"t\":" + std::to_string(t) + ",\"event\":" + JsonQuote(event);
    // An empty field set gives just the "t" and "event" fields, with no dangling comma.
    if (!fields.Text().empty()) line += "," + fields.Text();
    line += "}";
    WriteLine(line);
    if (m_keep) m_lines.push_back(line);
    m_lastT = t;
    m_unsettled = true;
    if (m_stepDepth == 0) Settle();
}

void EventLog::WriteLine(const std::string& line) {
    if (!m_file) return;
    std::fputs(line.c_str(), m_file);
    std::fputc('\n', m_file);
    // Flushing each line lets a reader of the file see it as soon as it is written.
    std::fflush(m_file);
}

void EventLog::Settle() {
    // A second Step that ends with no Write since the last "settled" line writes no further
    // marker.
    if (!m_unsettled) return;
    m_unsettled = false;
    WriteLine("{\"t\":" + std::to_string(m_lastT) + ",\"event\":\"settled\"}");
}

EventLog::Step::~Step() {
    if (--m_log.m_stepDepth == 0) m_log.Settle();
}

} // namespace standin
