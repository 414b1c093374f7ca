/*
 * Tails the log file by byte offset and parses each complete line. Events are held in m_stepSoFar
 * until a "settled" line moves them into m_events. Each Read reopens the file and continues from
 * the offset where the previous call stopped.
 */
#include "EventLogReader.h"

#include <cstdio>
#include <utility>

namespace standin {

void EventLogReader::Open(const std::string& path) {
    *this = EventLogReader();
    m_path = path;
}

void EventLogReader::Read(bool writerEnded) {
    // A file that cannot be opened adds nothing, but lines already buffered are still processed.
    if (FILE* file = std::fopen(m_path.c_str(), "rb")) {
        std::fseek(file, m_offset, SEEK_SET);
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            m_offset += static_cast<long>(n);
            m_partialLine.append(buffer, n);
        }
        std::fclose(file);
    }
    size_t start = 0;
    size_t end;
    while ((end = m_partialLine.find('\n', start)) != std::string::npos) {
        JsonValue value;
        // Lines that fail to parse are dropped.
        if (ParseJson(m_partialLine.substr(start, end - start), value)) {
            if (value["event"].Str() == "settled") {
                TakeStep();
            } else {
                m_stepSoFar.push_back(std::move(value));
            }
        }
        start = end + 1;
    }
    // A last line that has no newline yet stays buffered, to be completed by the next Read.
    m_partialLine.erase(0, start);
    if (writerEnded) TakeStep();
}

void EventLogReader::TakeStep() {
    for (JsonValue& event : m_stepSoFar) m_events.push_back(std::move(event));
    m_stepSoFar.clear();
}

} // namespace standin
