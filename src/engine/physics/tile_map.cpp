/*
 * Turns the text rows and palette into a grid of palette indexes, then into child objects carrying
 * box colliders. Both awake and rebuild run decode before buildColliders, because the merge reads
 * the cells_, columns_ and rowCount_ that decode fills. pieces_ remembers the created objects so
 * that clearColliders can take them down before the next build. cells_ stores indexes into
 * palette, not copies, so after palette is shortened or reordered rebuild has to run before cells
 * are read again. Separately, onEnable and onDisable keep the world's TileMapSet in step with the
 * map.
 */
#include "engine/physics/tile_map.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/tile_merge.hpp"

namespace engine {
namespace {

constexpr int kMaxColumns = TileMap::kMaxColumns;
constexpr int kMaxRows = TileMap::kMaxRows;
// Palette indexes are stored in 16-bit signed cells with -1 for empty, so this limit has to stay
// within the range of std::int16_t.
constexpr std::size_t kMaxKinds = 1024;
// awake recognises old pieces by this name alone, so a direct child that has it is destroyed
// there, whoever made it.
const char* const kPieceName = "TileCollider";

const auto reg = registerComponent<TileMap>("TileMap")
                     .field<&TileMap::rows>("rows")
                     .field<&TileMap::palette>("palette")
                     .op<&TileMap::rebuild>("Rebuild");

// Encodes a code point as UTF-8 so a log line can show it. U+00E9, for example, takes the two-byte
// branch: 0xe9 >> 6 is 3, giving 0xc3, and the low six bits 0x29 give 0xa9.
std::string shown(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xc0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xe0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return s;
}

}  // namespace

const TileKind* TileMap::kindAt(int column, int row) const {
    // The sign tests come before the casts below, where a negative index would turn into a huge
    // unsigned one.
    if (column < 0 || row < 0 || column >= columns_ || row >= rowCount_) return nullptr;
    int k = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
    return k < 0 ? nullptr : &palette[static_cast<std::size_t>(k)];
}

void TileMapSet::add(const TileMap* m) {
    // Adding a map that is already listed changes nothing, so a drawer walking maps() meets each
    // map once.
    if (std::find(maps_.begin(), maps_.end(), m) == maps_.end()) maps_.push_back(m);
}

void TileMapSet::remove(const TileMap* m) { maps_.erase(std::remove(maps_.begin(), maps_.end(), m), maps_.end()); }

void TileMap::onEnable() { world().ensureSubsystem<TileMapSet>().add(this); }

void TileMap::onDisable() {
    // Looks the set up without creating it, unlike onEnable; with no set there is nothing to
    // leave.
    if (auto* set = world().subsystem<TileMapSet>()) set->remove(this);
}

void TileMap::awake() {
    // A copy of a live map brings copies of the old pieces along; the copy makes its own.
    std::vector<GameObject*> stale;
    // Gathered into a list first, so that destroying a child cannot disturb the child list while
    // it is being walked.
    for (GameObject* child : transform().children()) {
        if (child->name() == kPieceName) stale.push_back(child);
    }
    for (GameObject* child : stale) {
        // Switched off before destroy, so that stopping the old piece does not depend on when
        // destroy removes it.
        child->setActive(false);
        world().destroy(child);
    }
    decode();
    buildColliders();
}

void TileMap::rebuild() {
    // Pieces are created and destroyed through the world, so without one the call leaves the cells
    // and pieces as they were.
    if (!hasWorld()) return;
    clearColliders();
    decode();
    buildColliders();
}

void TileMap::clearColliders() {
    for (ObjectRef& r : pieces_) {
        // A reference that no longer leads to an object gives null and is skipped.
        if (GameObject* go = r.get()) {
            go->setActive(false);
            world().destroy(go);
        }
    }
    pieces_.clear();
}

void TileMap::decode() {
    const std::string where = gameObject().path() + ": TileMap";
    const std::size_t kinds = std::min(palette.size(), kMaxKinds);
    if (palette.size() > kMaxKinds) {
        logError(where + " has " + std::to_string(palette.size()) + " palette entries; only the first " +
                 std::to_string(kMaxKinds) + " are used");
    }
    // Runs parallel to palette: the position of a code here is the kind index written into cells_.
    std::vector<char32_t> codes(kinds, 0);
    for (std::size_t k = 0; k < kinds; ++k) {
        std::size_t i = 0;
        char32_t cp = 0;
        // The read must also use up the whole string: for "ab" it stops at i = 1 while the size is
        // 2, so the entry is refused.
        if (!readUtf8(palette[k].character, i, cp) || i != palette[k].character.size()) {
            logError(where + " palette entry " + std::to_string(k) + " needs exactly one character as \"char\"");
            // Lies above the last Unicode code point, 0x10ffff, so no character matches it. The
            // slot is kept so that later entries hold their index.
            codes[k] = 0xffffffffu;
            continue;
        }
        for (std::size_t e = 0; e < k; ++e) {
            if (codes[e] == cp) logError(where + " palette has '" + palette[k].character + "' twice; the first is used");
        }
        // A repeated character is stored too, but the search over codes stops at the first match,
        // so the later entry gets no cells.
        codes[k] = cp;
    }
    // Rows decoded once; ragged rows are filled out with empty cells.
    std::vector<std::vector<char32_t>> decoded;
    const std::size_t rowLimit = std::min(rows.size(), static_cast<std::size_t>(kMaxRows));
    if (rows.size() > rowLimit) {
        logError(where + " has " + std::to_string(rows.size()) + " rows; only the first " + std::to_string(kMaxRows) + " are used");
    }
    int width = 0;
    for (std::size_t r = 0; r < rowLimit; ++r) {
        std::vector<char32_t> line;
        const std::string& s = rows[r];
        std::size_t i = 0;
        while (i < s.size()) {
            char32_t cp = 0;
            std::size_t at = i;
            if (!readUtf8(s, i, cp)) {
                logFaultOnce(where + " row " + std::to_string(r) + " is not valid UTF-8 at byte " + std::to_string(at) +
                             "; that cell is left empty");
                // The failed read still yields a cell, so the tiles after it are not pulled one
                // column to the left.
                cp = U' ';
            }
            line.push_back(cp);
        }
        // Compares characters, not bytes, so a row of multi-byte characters gets as many tiles as
        // an ASCII one.
        if (line.size() > static_cast<std::size_t>(kMaxColumns)) {
            logFaultOnce(where + " row " + std::to_string(r) + " is longer than " + std::to_string(kMaxColumns) +
                         " tiles; the rest is left out");
            line.resize(static_cast<std::size_t>(kMaxColumns));
        }
        width = std::max(width, static_cast<int>(line.size()));
        decoded.push_back(std::move(line));
    }
    columns_ = width;
    rowCount_ = static_cast<int>(decoded.size());
    // Starts all cells as empty at the width of the longest row, which is what fills out the short
    // ones. Rows "##" and "#" give width 2 and four cells, and the last stays -1.
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rowCount_), -1);
    // Characters already warned about, so each unknown one is logged once per decode, with the
    // first row it appears in.
    std::vector<char32_t> unknown;
    for (int r = 0; r < rowCount_; ++r) {
        const auto& line = decoded[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < line.size(); ++c) {
            const char32_t cp = line[c];
            // The palette is searched before space and '.' are passed over, so a palette may give
            // either of them a kind.
            auto it = std::find(codes.begin(), codes.end(), cp);
            if (it != codes.end()) {
                cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + c] =
                    static_cast<std::int16_t>(it - codes.begin());
            } else if (cp != U' ' && cp != U'.' && std::find(unknown.begin(), unknown.end(), cp) == unknown.end()) {
                unknown.push_back(cp);
                logWarning(where + " row " + std::to_string(r) + " has '" + shown(cp) +
                           "', which is not in the palette; such cells are empty");
            }
        }
    }
}

void TileMap::buildColliders() {
    // Entries past kMaxKinds stay false; decode gives no cell such an index.
    std::vector<bool> wanted(palette.size(), false);
    for (std::size_t k = 0; k < palette.size() && k < kMaxKinds; ++k) wanted[k] = palette[k].collider;
    std::vector<TileRect> rects;
    mergeTiles(cells_, columns_, rowCount_, wanted, rects);
    pieces_.reserve(rects.size());
    for (const TileRect& r : rects) {
        const TileKind& kind = palette[static_cast<std::size_t>(r.kind)];
        GameObject* go = world().createObject(kPieceName, &gameObject());
        // Filled in while hidden, so the collider wakes with its real size and kind.
        go->setActive(false);
        go->setTag(kind.tag);
        go->setLayer(kind.layer);
        // The position is the rectangle's centre, with y negated because rows count downwards.
        // Column 2, row 1, width 3 and height 2 give x = 2 + 1.5 = 3.5 and y = -(1 + 1) = -2.
        go->transform().setLocalPosition({static_cast<float>(r.column) + 0.5f * static_cast<float>(r.width),
                                          -(static_cast<float>(r.row) + 0.5f * static_cast<float>(r.height)), 0});
        auto* box = go->addComponent<BoxCollider2D>();
        box->size = {static_cast<float>(r.width), static_cast<float>(r.height)};
        box->isTrigger = kind.isTrigger;
        go->setActive(true);
        pieces_.emplace_back(go);
    }
}

}  // namespace engine
