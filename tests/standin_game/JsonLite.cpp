/*
 * Parses one JSON text into a JsonValue tree using a recursive-descent Parser that moves a single
 * position through the string. ParseJson resets the output before parsing. Parse fails unless only
 * whitespace follows the value. Lookups by key or index return a shared static null value when the
 * entry is absent. Chains such as v["a"]["b"].Str() therefore give an empty string instead of
 * failing.
 */
#include "JsonLite.h"

#include <cctype>
#include <cstdlib>

namespace standin {

namespace {

const JsonValue& NullValue() {
    static const JsonValue kNull;
    return kNull;
}

class Parser {
public:
    explicit Parser(const std::string& text) : m_text(text) {}

    bool Parse(JsonValue& out) {
        if (!Value(out, 0)) return false;
        Skip();
        return m_pos == m_text.size();
    }

private:
    void Skip() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }
    bool Eat(char c) {
        Skip();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Word matches at the current position without skipping whitespace; Value has already skipped
    // it.
    bool Word(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        if (m_text.compare(m_pos, n, word) != 0) return false;
        m_pos += n;
        return true;
    }
    bool String(std::string& out) {
        if (!Eat('"')) return false;
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) return false;
            char e = m_text[m_pos++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (m_pos + 4 > m_text.size()) return false;
                long code = std::strtol(m_text.substr(m_pos, 4).c_str(), nullptr, 16);
                m_pos += 4;
                out += code < 0x80 ? static_cast<char>(code) : '?';
                break;
            }
            default: out += e; break;
            }
        }
        // Reaching the end of the text before a closing quote is a failure.
        return false;
    }
    bool Value(JsonValue& out, int depth) {
        // Nesting deeper than 64 levels is rejected, which bounds the recursion.
        if (depth > 64) return false;
        Skip();
        if (m_pos >= m_text.size()) return false;
        char c = m_text[m_pos];
        if (c == '{') {
            ++m_pos;
            out.kind = JsonValue::Kind::Object;
            if (Eat('}')) return true;
            do {
                std::string key;
                Skip();
                if (!String(key) || !Eat(':')) return false;
                JsonValue value;
                if (!Value(value, depth + 1)) return false;
                // A repeated key keeps the last value given for it.
                out.fields[key] = std::move(value);
            } while (Eat(','));
            // A trailing comma fails, because String then finds '}' where it needs an opening
            // quote.
            return Eat('}');
        }
        if (c == '[') {
            ++m_pos;
            out.kind = JsonValue::Kind::Array;
            if (Eat(']')) return true;
            do {
                JsonValue value;
                if (!Value(value, depth + 1)) return false;
                out.items.push_back(std::move(value));
            } while (Eat(','));
            return Eat(']');
        }
        if (c == '"') {
            out.kind = JsonValue::Kind::String;
            return String(out.text);
        }
        if (Word("true")) {
            out.kind = JsonValue::Kind::Bool;
            out.boolean = true;
            return true;
        }
        if (Word("false")) {
            out.kind = JsonValue::Kind::Bool;
            return true;
        }
        // null leaves the kind at its default, Null.
        if (Word("null")) return true;
        const char* start = m_text.c_str() + m_pos;
        char* end = nullptr;
        // The number is read by strtod, while integer is read from the same start by strtoll,
        // which stops at '.' or 'e'. So 3.9 gives number 3.9 and integer 3, and 1e3 gives number
        // 1000 and integer 1.
        double number = std::strtod(start, &end);
        if (end == start) return false;
        out.kind = JsonValue::Kind::Number;
        out.number = number;
        out.integer = std::strtoll(start, nullptr, 10);
        m_pos += static_cast<size_t>(end - start);
        return true;
    }

    // Held by reference, so the text must outlive the Parser; ParseJson keeps both within one
    // call.
    const std::string& m_text;
    size_t m_pos = 0;
};

} // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? NullValue() : it->second;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    return index < items.size() ? items[index] : NullValue();
}

bool ParseJson(const std::string& text, JsonValue& out) {
    out = JsonValue();
    Parser parser(text);
    return parser.Parse(out);
}

} // namespace standin
