// The stand-in's log: one JSON object per line, flushed line by line, each
// with "t" (milliseconds since start) and "event".
//
// What one step of the game writes belongs together: its start, or one
// message its windows handle (a click with the cards and screen it changed, a
// call, a zoom with the screen it moved). The file ends each step with a
// "settled" line, so that a reader can take in a step only once it is whole:
// a test that waits for one event of a step then finds the rest of it too.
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
    // A line written outside a step is a step of its own.
    void Write(int64_t t, const char* event, const JsonFields& fields = JsonFields());
    // The events written (without the steps' "settled" lines).
    const std::vector<std::string>& Lines() const { return m_lines; }

    // One step: the outermost Step alive ends it, with a "settled" line when
    // anything was written.
    class Step {
    public:
        explicit Step(EventLog& log) : m_log(log) { ++m_log.m_stepDepth; }
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        EventLog& m_log;
    };

private:
    void WriteLine(const std::string& line);
    void Settle();

    FILE* m_file = nullptr;
    bool m_keep = false;
    std::vector<std::string> m_lines;
    int m_stepDepth = 0;
    bool m_unsettled = false;
    int64_t m_lastT = 0;
};

} // namespace standin
