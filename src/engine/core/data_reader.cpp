/*
 * Parses JSON text and reads typed, range-checked values out of it, collecting a message for each
 * problem. Text first goes through prescan, then through the JSON library; afterwards the read
 * methods look up a key, check its type and bounds, and store the value only if everything fits.
 * Failures are added to errors_ with the label and the place, so a caller can go on reading and
 * look at ok() or errorText() at the end.
 */
#include "engine/core/data_reader.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
std::string lineColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Looser than the JSON grammar: "1-2" is taken as one token, and whether it is a valid number is
// decided elsewhere.
bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// What the parser itself cannot say well: nesting too deep for the recursive walks that follow,
// and a number too large for a double (the parser throws a bare "out_of_range" without a place).
// Scans outside strings only; syntax errors are left to the parser.
bool prescan(const std::string& text, std::string& where, std::string& what) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly kMaxJsonDepth levels are allowed; with 100 the 101st open bracket fails.
            if (++depth > kMaxJsonDepth) {
                where = lineColumn(text, i);
                what = "arrays and objects nested more than " + std::to_string(kMaxJsonDepth) + " deep";
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c >= '0' && c <= '9') || c == '-') {
            std::size_t end = i;
            bool exponent = false;
            // The first character is itself a number character, so `end` moves past `i` by at
            // least one and the scan always advances.
            while (end < text.size() && isNumberChar(text[end])) {
                exponent = exponent || text[end] == 'e' || text[end] == 'E';
                ++end;
            }
            // Without an exponent a double overflows only past 308 digits.
            if (exponent || end - i > 300) {
                std::string token = text.substr(i, end - i);
                char* stop = nullptr;
                double d = std::strtod(token.c_str(), &stop);
                // Only a token that strtod reads to its end counts: "1e999" becomes infinity and
                // is refused here, while a malformed "1e+" is left for the parser to report.
                if (stop == token.c_str() + token.size() && std::isinf(d)) {
                    where = lineColumn(text, i);
                    what = "the number " + (token.size() > 40 ? token.substr(0, 37) + "..." : token) +
                           " is beyond the range of a double";
                    return false;
                }
            }
            // The loop's own ++i then lands on the first character after the number.
            i = end - 1;
        }
    }
    return true;
}

// Writes a bound the way a person would: 100 gives "100", and 0.35f gives "0.35" after to_string
// rounds to six decimals and the trailing zeros are dropped. The size test keeps the cast to long
// long in range.
std::string formatBound(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

std::string DataReader::errorText() const {
    std::string s;
    for (const auto& e : errors_) s += (s.empty() ? "" : "\n") + e;
    return s;
}

bool parseJsonText(const std::string& text, nlohmann::json& out, std::string& where, std::string& what) {
    // Has to run before the parser, which would otherwise meet the deep nesting or the oversized
    // number first.
    if (!prescan(text, where, what)) return false;
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // The library puts a bracketed exception id in front of its message; the text is kept from
        // "parse error" on. Its byte position counts from 1 and lineColumn takes an offset from 0,
        // hence the subtraction.
        std::string message = e.what();
        std::size_t p = message.find("parse error");
        where = lineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        what = p == std::string::npos ? message : message.substr(p);
    } catch (const nlohmann::json::exception& e) {
        where = "line 1, column 1";
        // These exceptions carry no position, so the start of the text is named instead.
        what = e.what();
    }
    return false;
}

bool DataReader::parse(const std::string& text, json& out) {
    std::string where, what;
    if (parseJsonText(text, out, where, what)) return true;
    errors_.push_back(label_ + ": " + where + ": not valid JSON (" + what + ")");
    return false;
}

void DataReader::error(const std::string& where, const std::string& what) {
    // An empty place means the root of the document and is shown as "/".
    errors_.push_back(label_ + ": " + (where.empty() ? "/" : where) + ": " + what);
}

std::string DataReader::describe(const json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + s;
}

void DataReader::checkKeys(const json& obj, const std::string& where, std::initializer_list<const char*> known,
                           std::initializer_list<const char*> more) {
    // Says nothing about a value that is not an object; reporting the wrong type is left to the
    // caller.
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& k = it.key();
        if (!k.empty() && k[0] == '_') continue;
        auto is = [&](const char* n) { return k == n; };
        if (std::any_of(known.begin(), known.end(), is) || std::any_of(more.begin(), more.end(), is)) continue;
        std::string list;
        for (const char* n : known) list += std::string(list.empty() ? "" : ", ") + n;
        for (const char* n : more) list += std::string(list.empty() ? "" : ", ") + n;
        // Reports and carries on, so several misspelt keys show up in one pass, each with the full
        // list of accepted keys.
        error(join(where, k), "unknown key \"" + k + "\" (known: " + list + ")");
    }
}

bool DataReader::number(const json& v, const std::string& where, float& out, float lo, float hi) {
    if (!v.is_number()) {
        error(where, "expected a number, got " + describe(v));
        return false;
    }
    // A double too large for a float, such as 1e300, turns into NAN instead of being cast, which
    // would be undefined. The finite test below then refuses it with the range message. Both
    // bounds are inclusive.
    double d = v.get<double>();
    // Compared as the float it becomes, so a key at a clip length of 0.35 is not "beyond" 0.35f.
    float f = std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX) ? static_cast<float>(d) : NAN;
    if (!std::isfinite(f) || f < lo || f > hi) {
        error(where, "expected a number from " + formatBound(lo) + " to " + formatBound(hi) + ", got " + v.dump());
        return false;
    }
    out = f;
    return true;
}

bool DataReader::readFloat(const json& obj, const char* key, const std::string& where, float& out, float lo,
                           float hi, bool required) {
    // A parent that is not an object is treated like one without the key. The false result alone
    // does not tell an absent key from a bad value; only the error list does.
    if (!obj.is_object() || !obj.contains(key)) {
        if (required) error(where, std::string("missing \"") + key + "\"");
        return false;
    }
    return number(obj[key], join(where, key), out, lo, hi);
}

bool DataReader::readInt(const json& obj, const char* key, const std::string& where, int& out, int lo, int hi,
                         bool required) {
    if (!obj.is_object() || !obj.contains(key)) {
        if (required) error(where, std::string("missing \"") + key + "\"");
        return false;
    }
    // Relies on the contains() test above: looking up a missing key in a const object is undefined
    // in the library.
    const json& v = obj[key];
    std::string w = join(where, key);
    // Judged by value, not by how it is written: 3.0 is accepted as 3, while 3.5 is refused.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || std::floor(v.get<double>()) != v.get<double>()) {
        error(w, "expected a whole number, got " + describe(v));
        return false;
    }
    double d = v.get<double>();
    // Compared as a double before the cast, so a value like 1e12 is reported instead of
    // overflowing int.
    if (d < lo || d > hi) {
        error(w, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " +
                     v.dump());
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool DataReader::readBool(const json& obj, const char* key, const std::string& where, bool& out, bool required) {
    if (!obj.is_object() || !obj.contains(key)) {
        if (required) error(where, std::string("missing \"") + key + "\"");
        return false;
    }
    const json& v = obj[key];
    // Strict: 0, 1 and "true" are refused, not converted.
    if (!v.is_boolean()) {
        error(join(where, key), "expected true or false, got " + describe(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool DataReader::readString(const json& obj, const char* key, const std::string& where, std::string& out,
                            bool required) {
    if (!obj.is_object() || !obj.contains(key)) {
        if (required) error(where, std::string("missing \"") + key + "\"");
        return false;
    }
    const json& v = obj[key];
    if (!v.is_string()) {
        error(join(where, key), "expected a string, got " + describe(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// Gives the position of the matching text: with the choices "loop" and "once", "once" stores 1.
// The order of `choices` must therefore match the numbers the caller expects. An absent optional
// key returns false and leaves `out` alone.
bool DataReader::readChoice(const json& obj, const char* key, const std::string& where, int& out,
                            std::initializer_list<const char*> choices, bool required) {
    std::string s;
    if (!readString(obj, key, where, s, required)) return false;
    int i = 0;
    std::string list;
    for (const char* c : choices) {
        if (s == c) {
            out = i;
            return true;
        }
        list += std::string(list.empty() ? "" : ", ") + "\"" + c + "\"";
        ++i;
    }
    // Reached only after every choice was compared, so `list` names them all.
    error(join(where, key), "\"" + s + "\" is not one of " + list);
    return false;
}

}  // namespace engine
