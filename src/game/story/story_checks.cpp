// What `burstrunner check` finds about story dialogs: the story files themselves (both
// languages alike, every speaker with a portrait), a StoryDialog naming a dialog the files do
// not hold (a base template may leave it empty), and a TriggerDialog with no panel to open.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "game/story/story_dialog.hpp"
#include "game/story/story_text.hpp"
#include "game/story/trigger_dialog.hpp"

namespace game {
namespace {

void checkStory(const std::string& label, const std::vector<engine::GameObject*>& objects,
                std::vector<std::string>& problems) {
    bool anyDialog = false;
    for (const engine::GameObject* go : objects) {
        if (const auto* trigger = go->getComponent<TriggerDialog>(); trigger && !trigger->ActiveObject.assigned()) {
            problems.push_back(label + ": object \"" + go->path() + "\": TriggerDialog has no \"ActiveObject\" to open");
        }
        const auto* story = go->getComponent<StoryDialog>();
        if (!story) continue;
        anyDialog = true;
        // A base template leaves the dialog to the scene or template that uses it.
        if (story->Story.empty() && label.rfind("templates/", 0) == 0) continue;
        for (const StoryBook* book : storyBooks()) {
            if (!book->find(story->Story)) {
                problems.push_back(label + ": object \"" + go->path() + "\": StoryDialog names \"" + story->Story +
                                   "\", which " + book->file + " does not hold");
            }
        }
    }
    // The same messages for every file that uses dialogs; the check keeps each once.
    if (anyDialog) {
        for (const std::string& p : storyProblems()) problems.push_back(p);
    }
}

const bool registered = (engine::addSceneCheck(&checkStory), true);

}  // namespace
}  // namespace game
