#pragma once
// Reading a JSON data file (animation controllers, sound recipes, ...) with errors that name
// the file, the JSON place ("/states/2/clip") and the problem. Readers never throw and never
// stop at the first error: every problem of a file is reported in one pass.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Deepest nesting of arrays and objects a data file may use. Loaders and messages walk values
// recursively, so a file nested thousands deep would otherwise exhaust the stack.
inline constexpr int kMaxJsonDepth = 100;

// Parses JSON text; never throws. On failure `where` is the line and column ("line 3, column 7")
// and `what` the problem: bad syntax, a number beyond the range of a double, or nesting deeper
// than kMaxJsonDepth.
bool parseJsonText(const std::string& text, nlohmann::json& out, std::string& where, std::string& what);

class DataReader {
public:
    using json = nlohmann::json;

    // `label` names the source in messages ("anim/demo_blink.json").
    explicit DataReader(std::string label) : label_(std::move(label)) {}

    const std::string& label() const { return label_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }
    std::string errorText() const;

    // Parses text; a syntax error is reported with its line and column.
    bool parse(const std::string& text, json& out);
    void error(const std::string& where, const std::string& what);

    // Reports keys of `obj` outside `known` (keys starting with '_' are comments).
    // `more` extends `known` for formats that share a group of keys.
    void checkKeys(const json& obj, const std::string& where, std::initializer_list<const char*> known,
                   std::initializer_list<const char*> more = {});

    // Typed reads of `obj[key]`. Absent keys leave `out` unchanged and report only when
    // `required`. Numbers outside [lo, hi] are errors. Each returns true if a value was read.
    bool readFloat(const json& obj, const char* key, const std::string& where, float& out, float lo, float hi,
                   bool required = false);
    bool readInt(const json& obj, const char* key, const std::string& where, int& out, int lo, int hi,
                 bool required = false);
    bool readBool(const json& obj, const char* key, const std::string& where, bool& out, bool required = false);
    bool readString(const json& obj, const char* key, const std::string& where, std::string& out,
                    bool required = false);
    // Reads a value that must be one of `choices`; `out` is its index.
    bool readChoice(const json& obj, const char* key, const std::string& where, int& out,
                    std::initializer_list<const char*> choices, bool required = false);

    // A number at `where` (not a key of an object), bounded.
    bool number(const json& v, const std::string& where, float& out, float lo, float hi);

    // Short description of a value for messages: `string "abc"`.
    static std::string describe(const json& v);
    static std::string join(const std::string& where, const std::string& key) { return where + "/" + key; }

private:
    std::string label_;
    std::vector<std::string> errors_;
};

}  // namespace engine
