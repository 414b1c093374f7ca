// A small JSON reader for the tests: parses one value (the stand-in's log
// lines) into a tree. Numbers are kept as double and as a 64-bit integer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace standin {

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    long long integer = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> fields;

    bool Has(const std::string& key) const { return fields.count(key) != 0; }
    // The field, or a null value when there is none.
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](size_t index) const;
    size_t Size() const { return kind == Kind::Array ? items.size() : fields.size(); }
    int Int() const { return static_cast<int>(integer); }
    const std::string& Str() const { return text; }
    bool Bool() const { return boolean; }
};

// False (and `out` undefined) when the text is not one complete JSON value.
bool ParseJson(const std::string& text, JsonValue& out);

} // namespace standin
