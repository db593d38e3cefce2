#pragma once
// One story dialog of the story files (assets/text/), placed in a scene as one object: at its
// first run it makes a page from `PageTemplate` for each page of the dialog `Story`, in the
// player's language, under `Pages`, hands them to the panel's DialogSystem in reading order
// and leaves only the first one shown. A page template has children "Portrait" (an Image),
// "Name" and "Line" (Texts; the line usually carries a TypewriterEffect, which takes the
// text when the page is first shown).
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/story/dialog_system.hpp"

namespace game {

class StoryDialog : public engine::Component {
public:
    std::string Story;  // dialog name in the story files: "Stage001", "Boss003", "EndScene"
    engine::ComponentRef<DialogSystem> Panel;
    engine::ObjectRef Pages;  // where the pages go, inside the panel
    engine::TemplateRef PageTemplate;

    void start() override;

    bool built() const { return built_; }

private:
    bool built_ = false;
};

}  // namespace game
