/*
 * Turns an asset kind and name into a JSON file path below one root folder, tests and lists the
 * files found there, and reads whole files into strings. The root lives in one static string that
 * the existence check, the listing and the asset reads look up on each call, so a changed root
 * applies from the next call. Read failures come back as false with a message.
 */
#include "engine/core/assets.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
// Set up on the first call: the environment variable wins over the compiled-in folder. Later calls
// return the same string without looking at the environment again, so setAssetRoot has the last
// word.
std::string& rootStorage() {
    static std::string root = [] {
        if (const char* env = std::getenv("BURSTRUNNER_ASSETS")) return std::string(env);
        return std::string(BURST_ASSET_DIR);
    }();
    return root;
}

const char* folderOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "templates";
        case AssetKind::Sprite: return "sprites";
        case AssetKind::Sound: return "sounds";
        case AssetKind::Animation: return "anim";
        case AssetKind::Scene: return "scenes";
    }
    return "";
}
}  // namespace

const char* assetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "template";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::Sound: return "sound";
        case AssetKind::Animation: return "animation";
        case AssetKind::Scene: return "scene";
    }
    return "asset";
}

const std::string& assetRoot() { return rootStorage(); }
void setAssetRoot(std::string dir) { rootStorage() = std::move(dir); }

std::string assetRelativePath(AssetKind kind, const std::string& name) {
    return std::string(folderOf(kind)) + "/" + name + ".json";
}

// A list of allowed characters, so a backslash or colon is refused along with anything else not
// named. "Boss/Enemy 1" passes; "/x", "x/", "a//b" and "a..b" do not, as ".." is refused even
// inside a part.
bool isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find("..") != std::string::npos || name.find("//") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == '/' || c == ' ';
    });
}

bool assetExists(AssetKind kind, const std::string& name) {
    if (!isSafeAssetName(name)) return false;
    // With an error code the query reports a failure as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(fs::path(assetRoot()) / assetRelativePath(kind, name), ec);
}

std::vector<std::string> listAssets(AssetKind kind) {
    std::vector<std::string> names;
    fs::path dir = fs::path(assetRoot()) / folderOf(kind);
    std::error_code ec;
    // A kind without a folder gives an empty list, not an error.
    if (!fs::is_directory(dir, ec)) return names;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string rel = fs::relative(it->path(), dir, ec).generic_string();
        // Drops the five characters of ".json": "boss/a.json" becomes "boss/a". generic_string
        // above gives '/' separators on every platform, which is the form asset names use.
        names.push_back(rel.substr(0, rel.size() - 5));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool readFile(const std::string& path, std::string& out, std::string& error, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    out.clear();
    char buf[65536];
    // The last read usually comes up short and ends the loop, but its bytes are still counted by
    // gcount and appended first.
    while (in) {
        in.read(buf, sizeof buf);
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        // Checked before appending, so `out` never grows past the limit and no file size is needed
        // up front.
        if (out.size() + got > maxBytes) {
            error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            out.clear();
            return false;
        }
        out.append(buf, got);
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) {
        error = "cannot read " + path;
        out.clear();
        return false;
    }
    return true;
}

bool readAssetFile(const std::string& relativePath, std::string& out, std::string& error) {
    const fs::path path = fs::path(assetRoot()) / relativePath;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A missing file passes this test on purpose and gets its "cannot open" message from readFile.
    if (fs::exists(st) && !fs::is_regular_file(st)) {
        error = path.string() + " is not a regular file";
        return false;
    }
    return readFile(path.string(), out, error);
}

}  // namespace engine
