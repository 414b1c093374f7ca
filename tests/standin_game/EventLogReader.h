// Reads the stand-in's log (EventLog.h) as it grows, a whole step at a time:
// a step's events show only once its "settled" line is there, so that a test
// that waited for one event of a step finds the others of it too. The
// "settled" lines themselves never show.
#pragma once

#include <string>
#include <vector>

#include "JsonLite.h"

namespace standin {

class EventLogReader {
public:
    // Forgets everything read and reads `path` from its start from now on.
    void Open(const std::string& path);
    // Reads what the file gained since the last call. `writerEnded`: nothing
    // more will be written, so a step the writer could not finish shows too.
    void Read(bool writerEnded);
    // Every event of the whole steps read so far, in order.
    const std::vector<JsonValue>& Events() const { return m_events; }

private:
    void TakeStep();

    std::string m_path;
    long m_offset = 0;
    std::string m_partialLine;
    std::vector<JsonValue> m_events;
    std::vector<JsonValue> m_stepSoFar;
};

} // namespace standin
