#pragma once
// The game's fonts through SDL_ttf: a Latin face (DejaVu Sans) and a Chinese face (WenQuanYi
// Micro Hei), each looked for in a list of known install places. Each character is drawn with
// the first face that has a glyph for it, so mixed strings render whole.
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace engine {

class FontSet {
public:
    enum Face { Latin = 0, Chinese = 1, kFaces = 2 };

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // True when at least one face could be found.
    bool available() const { return !paths_[Latin].empty() || !paths_[Chinese].empty(); }
    const std::string& path(Face f, bool bold) const { return bold && !boldPaths_[f].empty() ? boldPaths_[f] : paths_[f]; }

    // The font of a face at a pixel size (4 to 512), or null if the face is missing.
    TTF_Font* font(Face face, int pixelSize, bool bold, int outline);
    // The face that draws this character: Latin when it has the glyph, else Chinese, else Latin.
    Face faceFor(char32_t cp, int pixelSize, bool bold);

private:
    std::string paths_[kFaces];
    std::string boldPaths_[kFaces];
    std::map<long long, TTF_Font*> open_;
};

}  // namespace engine
