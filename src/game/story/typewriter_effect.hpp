#pragma once
// Reveals its label's text one character at a time: one more character every `charsPerSecond`
// seconds of game time (an interval, whatever the name says), at most one per frame. With an
// interval of 0 it reveals one character per frame, also while the game is paused, which is
// what a story dialog over a stopped game needs.
//
// A character is a whole UTF-8 sequence (a Chinese character is one), so a half-shown text
// never ends in the middle of a character; a bad byte counts as one character of its own.
// A label that is empty when the effect first runs finishes at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class TypewriterEffect : public engine::Component {
public:
    float charsPerSecond = 0;  // seconds between two revealed characters

    void start() override;
    void update() override { OnStartWriter(); }

    void StartEffect();
    void OnStartWriter();
    void OnFinish();

    // Whether the reveal is under way (false once the whole text shows).
    bool isRevealing() const { return isActive; }
    std::int32_t shownCharacters() const { return currentPos; }
    const std::string& fullText() const { return words; }

private:
    std::string words;
    bool isActive = false;
    float timer = 0;
    engine::ComponentRef<engine::Text> myText;
    std::int32_t currentPos = 0;
    // Byte offset just past each character of `words`, so a step copies a prefix and nothing
    // is decoded or allocated per frame.
    std::vector<std::size_t> ends_;
};

}  // namespace game
