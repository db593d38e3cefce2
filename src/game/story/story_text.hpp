#pragma once
// The story's words, kept out of the scenes in data files under assets/text/:
//
//   story_cast.json   who speaks:   {"speakers": {"Scout": {"portrait": "PortraitScout"}, ...}}
//   story_en.json     English       {"speakers": {"Scout": "Rin", ...},
//   story_zh.json     Chinese         "dialogs": {"Stage001": [{"speaker": "Scout", "text": "..."}, ...]}}
//
// Both language files hold the same dialogs with the same speakers page by page; a dialog is
// named by the scene place it belongs to ("Stage001", "Boss003", "EndScene"). Each file is read
// once per asset folder and kept.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct StoryPage {
    std::string speaker;   // key in the cast
    std::string name;      // shown over the line, in the book's language
    std::string portrait;  // sprite name
    std::string text;
};

struct StoryDialogText {
    std::string name;
    std::vector<StoryPage> pages;
};

struct StoryBook {
    std::string file;  // "text/story_en.json"
    std::vector<StoryDialogText> dialogs;
    std::vector<std::string> problems;  // "FILE: /JSON/PLACE: what"

    const StoryDialogText* find(const std::string& dialog) const;
};

// The book of a language code of the game state: 1 Chinese, anything else English (a dialog
// must say something even before a language is chosen).
const StoryBook& storyBook(std::int32_t language);
// Both books, Chinese and English.
std::vector<const StoryBook*> storyBooks();
// Every problem of the story files, including dialogs or pages that one language lacks.
std::vector<std::string> storyProblems();

}  // namespace game
