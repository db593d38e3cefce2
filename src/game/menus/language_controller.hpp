#pragma once
// A text label in the player's language: Text0 for English (0), Text1 for Chinese (1); with no
// language chosen, or an unknown code, the label keeps the text the scene gave it. The text is
// picked once, as soon as the label is enabled, so a window shown in the middle of a frame
// draws it in the right language in that same frame.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class LanguageController : public engine::Component {
public:
    std::int32_t Language = 0;  // copy of the game's language code
    engine::ComponentRef<engine::Text> ContentText;  // the label of this object
    std::string Text0;  // English
    std::string Text1;  // Chinese (traditional characters)

    void awake() override;
    void onEnable() override;
    void start() override;

private:
    void chooseText();
    bool chosen_ = false;
};

}  // namespace game
