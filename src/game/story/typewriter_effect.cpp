/*
 * Takes the label's text away when it starts and gives it back as a growing prefix. start() keeps
 * the full text and the byte offset where each character ends; OnStartWriter() then moves
 * currentPos along those offsets every frame until OnFinish() puts the whole text back. Text set
 * on the label after start() is overwritten by the next step.
 */
#include "game/story/typewriter_effect.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/utf8.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"

namespace game {

void TypewriterEffect::start() {
    timer = 0;
    isActive = true;
    myText = getComponent<engine::Text>();
    engine::Text* label = myText.get();
    if (!label) {
        isActive = false;
        return reportMenuFault(*this, "no Text on the same object");
    }
    words = label->text;
    ends_.clear();
    for (std::size_t i = 0; i < words.size();) {
        // For "a中" the offsets are 1 and 4, as the second character takes three bytes.
        char32_t cp = 0;
        engine::readUtf8(words, i, cp);  // a bad byte moves one byte: it is one character
        ends_.push_back(i);
    }
    label->text.clear();
}

// After OnFinish() this replays from the first character, because currentPos is back at 0 by then.
void TypewriterEffect::StartEffect() { isActive = true; }

void TypewriterEffect::OnStartWriter() {
    if (!isActive) return;
    timer += world().time().deltaTime;
    if (timer < charsPerSecond) return;
    timer = 0;
    const auto length = static_cast<std::int32_t>(ends_.size());
    if (currentPos < length) ++currentPos;
    if (engine::Text* label = myText.get()) {
        label->text.assign(words, 0, currentPos > 0 ? ends_[static_cast<std::size_t>(currentPos - 1)] : 0);
    }
    // An empty text has length 0, so its first step already ends here.
    if (currentPos >= length) OnFinish();
}

void TypewriterEffect::OnFinish() {
    isActive = false;
    timer = 0;
    currentPos = 0;
    if (engine::Text* label = myText.get()) label->text = words;
}

namespace {
const auto reg = engine::registerComponent<TypewriterEffect>("TypewriterEffect")
                     .field<&TypewriterEffect::charsPerSecond>("charsPerSecond")
                     .op<&TypewriterEffect::StartEffect>("StartEffect")
                     .op<&TypewriterEffect::OnStartWriter>("OnStartWriter")
                     .op<&TypewriterEffect::OnFinish>("OnFinish");
}

}  // namespace game
