#pragma once
// The story-dialog panel: its pages are shown one after the other; after the last page, or on
// the skip button, the panel hides itself, leaves its first page shown for the next opening
// and sets the game running again (time scale 1). Opening it is the job of TriggerDialog, which
// stops the game. A panel opened while story dialogs are switched off closes itself the first
// time it runs. A panel removed while it shows (its scene left by the back key) sets the game
// running too, so the next scene does not start standing still.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DialogSystem : public engine::Component {
public:
    std::vector<engine::ObjectRef> Dialog;  // the pages, in reading order

    void start() override;
    void onDestroy() override;

    void NextDialog();
    void SkipDialog();

    // The page shown now, from 0.
    std::int32_t currentIndex() const { return index; }
    engine::GameObject* currentPage() const;

private:
    void showPage(std::int32_t page, bool on);
    void close();

    std::int32_t index = 0;
    std::int32_t ShowStoryDialog = 1;
};

}  // namespace game
