#pragma once
// Save states: a small JSON object of save keys and values, the game state a player would have
// reached at some stage (coins, upgrade levels, unlock progress, settings). A route names one in
// its header; the headless run writes it into the save folder before the first scene loads, so
// the stage starts as it would for that player.
//
//   {"_comment": "after stage 1 at rank A", "PlayerCoins": 133, "PlayerMaxHPLV": 1,
//    "playerUnlockID": 2, "GameSetting_ShowStoryDialog": 0}
//
// Keys are the game state's save keys; integer keys take whole numbers, float keys numbers,
// rank keys strings. Keys starting with "_comment" are ignored.
#include <string>
#include <vector>

namespace app {

struct SaveStateValue {
    std::string key;
    enum class Kind { Integer, Float, String } kind = Kind::Integer;
    long long integer = 0;
    double real = 0;
    std::string text;
};

// Fills `out`; on a problem appends "FILE: key "K": what" (or "FILE: what") to `errors` and
// returns false.
bool loadSaveState(const std::string& path, std::vector<SaveStateValue>& out, std::vector<std::string>& errors);
bool parseSaveState(const std::string& path, const std::string& text, std::vector<SaveStateValue>& out,
                    std::vector<std::string>& errors);

// Writes the values into the game's save store (engine::saveStore(), in the current save folder)
// and flushes it. Returns false when the file could not be written.
bool applySaveState(const std::vector<SaveStateValue>& values);

}  // namespace app
