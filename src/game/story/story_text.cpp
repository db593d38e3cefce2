/*
 * Reads the story files into books and collects everything wrong with them as messages instead of
 * failing. A book is built from two files: the cast, which maps a speaker key to a portrait, and a
 * language file, which holds the speaker names and the dialogs. Books are read on first request
 * and then kept, so lookups and checks share the same data. Comparing the two languages is a
 * separate step on top of the finished books.
 */
#include "game/story/story_text.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/utf8.hpp"

namespace game {
namespace {

using nlohmann::json;

const char* kCastFile = "text/story_cast.json";
const char* kEnglishFile = "text/story_en.json";
const char* kChineseFile = "text/story_zh.json";

// Returns true only with an object in `out`; otherwise one message has been added to `problems`,
// and callers must not go on to read keys.
bool readJson(const std::string& file, json& out, std::vector<std::string>& problems) {
    std::string text, why;
    if (!engine::readAssetFile(file, text, why)) {
        problems.push_back(file + ": " + why);
        return false;
    }
    // The last argument turns exceptions off: a syntax error gives a discarded value, which the
    // next check catches.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        problems.push_back(file + ": not a JSON object (a syntax error, or the file is empty)");
        return false;
    }
    return true;
}

// Speaker key to portrait sprite.
std::map<std::string, std::string> readCast(std::vector<std::string>& problems) {
    std::map<std::string, std::string> cast;
    json j;
    if (!readJson(kCastFile, j, problems)) return cast;
    // contains() comes first because operator[] on a non-const object would insert a null entry
    // for a missing key.
    const json* speakers = j.contains("speakers") ? &j["speakers"] : nullptr;
    if (!speakers || !speakers->is_object()) {
        problems.push_back(std::string(kCastFile) + ": /speakers: missing or not an object");
        return cast;
    }
    for (auto it = speakers->begin(); it != speakers->end(); ++it) {
        const std::string where = std::string(kCastFile) + ": /speakers/" + it.key();
        const json& s = it.value();
        // The order of these tests matters: `s` is const, and operator[] on a const object
        // requires the key to exist.
        if (!s.is_object() || !s.contains("portrait") || !s["portrait"].is_string()) {
            problems.push_back(where + ": needs a \"portrait\" sprite name");
            continue;
        }
        const std::string portrait = s["portrait"].get<std::string>();
        if (!engine::assetExists(engine::AssetKind::Sprite, portrait)) {
            problems.push_back(where + "/portrait: no sprite \"" + portrait + "\"");
        }
        // A speaker whose sprite is missing is still entered, so the language files do not report
        // the same speaker again as unknown.
        cast[it.key()] = portrait;
    }
    return cast;
}

// Returns whatever could be read, with the faults in book.problems. Bad entries are left out one
// by one, so one broken dialog does not cost the others.
StoryBook readBook(const std::string& file) {
    StoryBook book;
    book.file = file;
    const std::map<std::string, std::string> cast = readCast(book.problems);
    json j;
    if (!readJson(file, j, book.problems)) return book;
    std::map<std::string, std::string> names;
    if (j.contains("speakers") && j["speakers"].is_object()) {
        for (auto it = j["speakers"].begin(); it != j["speakers"].end(); ++it) {
            const std::string where = file + ": /speakers/" + it.key();
            if (!it.value().is_string() || it.value().get<std::string>().empty()) {
                book.problems.push_back(where + ": needs the speaker's name as a string");
            } else if (!cast.count(it.key())) {
                book.problems.push_back(where + ": not in " + kCastFile);
            } else {
                // Only keys found in the cast get here, which is what lets cast.at() below succeed
                // for every name found.
                names[it.key()] = it.value().get<std::string>();
            }
        }
    } else {
        book.problems.push_back(file + ": /speakers: missing or not an object");
    }
    if (!j.contains("dialogs") || !j["dialogs"].is_object()) {
        book.problems.push_back(file + ": /dialogs: missing or not an object");
        return book;
    }
    // The JSON object iterates in key order, so dialogs are stored sorted by name, not in the
    // order of the file.
    for (auto it = j["dialogs"].begin(); it != j["dialogs"].end(); ++it) {
        const std::string where = file + ": /dialogs/" + it.key();
        if (!it.value().is_array() || it.value().empty()) {
            book.problems.push_back(where + ": needs a list of pages");
            continue;
        }
        StoryDialogText d;
        d.name = it.key();
        for (std::size_t i = 0; i < it.value().size(); ++i) {
            const json& p = it.value()[i];
            // Messages count pages as the file does. Since malformed pages are skipped, the stored
            // index can be lower: if page 1 of 0 to 2 is malformed, file page 2 is stored as page
            // 1.
            const std::string at = where + "/" + std::to_string(i);
            if (!p.is_object() || !p.contains("speaker") || !p["speaker"].is_string() || !p.contains("text") ||
                !p["text"].is_string()) {
                book.problems.push_back(at + ": a page is {\"speaker\": KEY, \"text\": LINE}");
                continue;
            }
            StoryPage page;
            page.speaker = p["speaker"].get<std::string>();
            page.text = p["text"].get<std::string>();
            auto who = names.find(page.speaker);
            if (who == names.end()) {
                // The page is kept with an empty name and portrait, so its text can still be
                // shown.
                book.problems.push_back(at + "/speaker: \"" + page.speaker + "\" has no name in /speakers");
            } else {
                page.name = who->second;
                page.portrait = cast.at(page.speaker);
            }
            if (page.text.empty()) book.problems.push_back(at + "/text: empty");
            if (!engine::isValidUtf8(page.text)) book.problems.push_back(at + "/text: not valid UTF-8");
            d.pages.push_back(std::move(page));
        }
        book.dialogs.push_back(std::move(d));
    }
    return book;
}

// Books by asset folder and file: tests point the asset root at folders of their own.
const StoryBook& cachedBook(const std::string& file) {
    static std::map<std::string, std::unique_ptr<StoryBook>> books;
    // The slot is created empty on first use and filled once; later changes to the file are not
    // seen while the program runs. Entries are never removed, so returned references stay valid.
    // Two asset roots give two keys, such as "a|text/story_en.json" and "b|text/story_en.json".
    auto& slot = books[engine::assetRoot() + "|" + file];
    if (!slot) slot = std::make_unique<StoryBook>(readBook(file));
    return *slot;
}

}  // namespace

// The result points into this book's own list; null means there is no such dialog. Names must
// match exactly, including case.
const StoryDialogText* StoryBook::find(const std::string& dialog) const {
    for (const StoryDialogText& d : dialogs) {
        if (d.name == dialog) return &d;
    }
    return nullptr;
}

// Every value but 1 gives English, including 99, the language not chosen yet.
const StoryBook& storyBook(std::int32_t language) { return cachedBook(language == 1 ? kChineseFile : kEnglishFile); }

std::vector<const StoryBook*> storyBooks() { return {&storyBook(1), &storyBook(0)}; }

// Gathers the faults of both books, then the differences between them; an empty result means none
// were found.
std::vector<std::string> storyProblems() {
    std::vector<std::string> problems;
    const StoryBook& zh = storyBook(1);
    const StoryBook& en = storyBook(0);
    for (const StoryBook* b : {&zh, &en}) problems.insert(problems.end(), b->problems.begin(), b->problems.end());
    // Each language tells the same story: the same dialogs, pages and speakers.
    for (const auto& [a, b] : {std::pair{&zh, &en}, std::pair{&en, &zh}}) {
        for (const StoryDialogText& d : a->dialogs) {
            const StoryDialogText* other = b->find(d.name);
            // Both directions are needed here: a dialog found only in the English book shows up
            // only in the second pass.
            if (!other) {
                problems.push_back(b->file + ": /dialogs/" + d.name + ": missing (" + a->file + " has it)");
                continue;
            }
            if (a != &zh) continue;  // compare the pages once
            if (other->pages.size() != d.pages.size()) {
                problems.push_back(b->file + ": /dialogs/" + d.name + ": " + std::to_string(other->pages.size()) +
                                   " pages, but " + a->file + " has " + std::to_string(d.pages.size()));
                // Unequal page counts end the comparison, since the loop below indexes both lists
                // by the same `i`.
                continue;
            }
            for (std::size_t i = 0; i < d.pages.size(); ++i) {
                if (d.pages[i].speaker == other->pages[i].speaker) continue;
                problems.push_back(b->file + ": /dialogs/" + d.name + "/" + std::to_string(i) + "/speaker: \"" +
                                   other->pages[i].speaker + "\", but " + a->file + " has \"" + d.pages[i].speaker +
                                   "\"");
            }
        }
    }
    // Both books read the cast: keep each of its problems once.
    std::vector<std::string> unique;
    for (auto& p : problems) {
        // Keeps the first occurrence and the order. A message is moved only after the search, so
        // the comparison still sees its text.
        if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
    }
    return unique;
}

}  // namespace game
