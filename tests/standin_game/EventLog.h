// The stand-in's log: one JSON object per line, flushed line by line, each
// with "t" (milliseconds since start) and "event".
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace standin {

// Builds the fields of one JSON object in insertion order.
class JsonFields {
public:
    JsonFields& Int(const char* key, long long value);
    JsonFields& Bool(const char* key, bool value);
    JsonFields& Str(const char* key, const std::string& value);
    // A value that is already JSON (an array or object).
    JsonFields& Raw(const char* key, const std::string& json);
    JsonFields& IntArray(const char* key, const std::vector<int>& values);
    const std::string& Text() const { return m_text; }

private:
    void Key(const char* key);
    std::string m_text;
};

std::string JsonQuote(const std::string& text);

class EventLog {
public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens (truncates) the file; false when it cannot be written. Without a
    // file the lines are only kept in memory when KeepLines is on.
    bool Open(const std::string& path);
    void KeepLines(bool keep) { m_keep = keep; }
    void Write(int64_t t, const char* event, const JsonFields& fields = JsonFields());
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    FILE* m_file = nullptr;
    bool m_keep = false;
    std::vector<std::string> m_lines;
};

} // namespace standin
