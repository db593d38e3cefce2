#pragma once
// Keys and gamepad buttons mapped onto named on-screen buttons (assets/config/input.json), so a
// key press is that button's press and the game never reads keys:
//   {"keys": {"Left": "ButtonLeft", "Space": "ButtonJump", "Escape": "back"},
//    "gamepad": {"Pad A": "ButtonJump"}}
// The target "back" is the device back key. Key names are the platform's ("Left", "A", "Space",
// "Pad A") and match whatever their case.
#include <string>
#include <vector>

namespace engine {

struct KeyBinding {
    std::string key;
    std::string target;  // object name of a button or toggle
    bool back = false;
};

class KeyBindings {
public:
    // Problems are appended as "FILE: /keys/NAME: what"; good entries are kept.
    static KeyBindings parse(const std::string& label, const std::string& jsonText, std::vector<std::string>& problems);
    // assets/config/input.json; a missing file gives no bindings and sets `missing`.
    static KeyBindings load(std::vector<std::string>& problems, bool* missing = nullptr);
    static const char* kPath;

    // False (leaving the table as it was) when the key is bound already.
    bool add(const std::string& key, const std::string& target);
    // Index of the binding of `key`, or -1.
    int find(const std::string& key) const;
    const std::vector<KeyBinding>& entries() const { return entries_; }

private:
    std::vector<KeyBinding> entries_;
};

}  // namespace engine
