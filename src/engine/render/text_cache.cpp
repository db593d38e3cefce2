/*
 * Renders text into white textures, with an optional outline layer, and keeps them for reuse. get
 * builds a key from the text and its settings and calls render only when no block has that key;
 * render decodes, wraps, splits into font runs, draws to surfaces and uploads them. endFrame
 * advances the frame counter that get stamps on blocks, and drops blocks left unused once the
 * cache is over its limits, so it belongs once at the end of each frame.
 */
#include "engine/render/text_cache.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/utf8.hpp"

namespace engine {
namespace {

struct Run {
    FontSet::Face face;
    std::string text;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

// The range is wide and takes in kana, Hangul and full-width forms as well as Chinese characters.
// It decides only where lines may break; the font comes from faceFor.
bool isCjk(char32_t cp) { return cp >= 0x2E80 && cp <= 0xFFEF; }

SDL_Surface* newSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// Text is white; blending white glyphs over transparent black darkens the colour channels,
// so restore them: only alpha carries the shape.
void whiten(SDL_Surface* s) {
    if (!s || SDL_LockSurface(s) != 0) return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        // The surfaces are ARGB8888, so the mask sets the three colour bytes and leaves alpha
        // alone: 0x80808080 becomes 0x80FFFFFF. Otherwise glyph edges would look grey.
        for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(s);
}

// Added when a block is stored and subtracted when it is dropped, so a block's size and layers
// must not change in between or the total drifts.
std::size_t bytesOf(const TextBlock& b) {
    const std::size_t layers = (b.fill ? 1 : 0) + (b.outline ? 1 : 0);
    return static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height) * 4 * layers;
}

// The surface is changed in place and still belongs to the caller. A null surface or renderer
// gives a null texture.
SDL_Texture* upload(SDL_Renderer* r, SDL_Surface* s) {
    if (!s || !r) return nullptr;
    whiten(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    for (auto& [k, b] : blocks_) {
        if (b.fill) SDL_DestroyTexture(b.fill);
        if (b.outline) SDL_DestroyTexture(b.outline);
    }
}

const TextBlock& TextCache::get(const std::string& utf8, int px, bool bold, int wrapWidth, TextAlign align,
                                int outline) {
    // Clamped before the key is built, so out-of-range requests that render alike share one block.
    px = std::clamp(px, 4, 512);
    outline = std::clamp(outline, 0, 64);
    wrapWidth = std::clamp(wrapWidth, 0, 100000);
    char head[64];
    // The text goes last, after the bar, so nothing in it can be mistaken for a setting. Size 24,
    // bold, wrap 300 and outline 2 give 24b300:A:2| with A the number of the alignment.
    std::snprintf(head, sizeof head, "%d%c%d:%d:%d|", px, bold ? 'b' : 'r', wrapWidth, static_cast<int>(align), outline);
    key_.assign(head);
    key_ += utf8;
    auto it = blocks_.find(key_);
    if (it == blocks_.end()) {
        it = blocks_.emplace(key_, render(utf8, px, bold, wrapWidth, align, outline)).first;
        bytes_ += bytesOf(it->second);
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextCache::endFrame() {
    ++frame_;
    if (blocks_.size() <= kSoftLimit && bytes_ <= kByteLimit) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // Blocks used in the last frames stay even if the cache remains over its limits. One last
        // used in frame 10 goes when the counter reaches 13, after two whole frames without use.
        if (it->second.lastUsed + 2 < frame_) {
            bytes_ -= bytesOf(it->second);
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

TextBlock TextCache::render(const std::string& utf8, int px, bool bold, int wrapWidth, TextAlign align, int outline) {
    TextBlock block;
    decodeUtf8(utf8, cps_);
    TTF_Font* ref = fonts_.font(FontSet::Latin, px, bold, 0);
    // Without the Latin font there are no line metrics, so the block stays empty.
    if (!ref) return block;
    TTF_Font* refCjk = fonts_.font(FontSet::Chinese, px, bold, 0);
    // Uses the larger metrics of both fonts whatever the text contains, so lines keep the same
    // height and baseline when Chinese characters appear.
    const int lineSkip = std::max(TTF_FontLineSkip(ref), refCjk ? TTF_FontLineSkip(refCjk) : 0);
    const int ascent = std::max(TTF_FontAscent(ref), refCjk ? TTF_FontAscent(refCjk) : 0);

    // Lay out lines: greedy wrapping at spaces and between Chinese characters.
    std::vector<std::vector<char32_t>> lineCps(1);
    {
        int width = 0;
        std::size_t lastBreak = 0;  // index in the current line where a break may go
        for (char32_t cp : cps_) {
            auto& line = lineCps.back();
            if (cp == '\n') {
                lineCps.emplace_back();
                width = 0;
                lastBreak = 0;
                continue;
            }
            if (cp < 0x20 || cp == 0x7F) continue;  // other control characters draw nothing
            int adv = 0;
            FontSet::Face face = fonts_.faceFor(cp, px, bold);
            if (TTF_Font* f = fonts_.font(face, px, bold, 0)) {
                int minx, maxx, miny, maxy;
                // A glyph that cannot be measured counts as half the font size, so it still takes
                // part in wrapping.
                if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = px / 2;
            }
            // Spaces never start a new line and may hang over the edge. A character wider than the
            // limit still gets a line of its own, because an empty line is not wrapped.
            if (wrapWidth > 0 && !line.empty() && width + adv > wrapWidth && cp != ' ') {
                std::vector<char32_t> rest;
                // Text after the last break moves to the next line; without a break inside the
                // line it is cut right here, before the new character. With characters 10 wide and
                // a limit of 45, "ab cd" overflows at d, so c moves down and the lines become "ab"
                // and "cd".
                if (lastBreak > 0 && lastBreak < line.size()) {
                    rest.assign(line.begin() + static_cast<std::ptrdiff_t>(lastBreak), line.end());
                    line.resize(lastBreak);
                }
                while (!line.empty() && line.back() == ' ') line.pop_back();
                while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
                // Adding a line may move the vector's storage, so the reference to the old line
                // must not be used after this; its trimming is finished above.
                lineCps.push_back(std::move(rest));
                width = 0;
                for (char32_t r : lineCps.back()) {
                    FontSet::Face rf = fonts_.faceFor(r, px, bold);
                    int a = 0, mnx, mxx, mny, mxy;
                    if (TTF_Font* f = fonts_.font(rf, px, bold, 0)) TTF_GlyphMetrics32(f, static_cast<Uint32>(r), &mnx, &mxx, &mny, &mxy, &a);
                    width += a;
                }
                // The moved text came after the last break, so it holds none itself.
                lastBreak = 0;
            }
            auto& target = lineCps.back();
            if (isCjk(cp) && !target.empty()) lastBreak = target.size();
            target.push_back(cp);
            width += adv;
            if (cp == ' ' || isCjk(cp)) lastBreak = target.size();
        }
    }

    // Group each line into runs of one face and measure them.
    std::vector<Line> lines;
    lines.reserve(lineCps.size());
    for (const auto& lc : lineCps) {
        Line line;
        for (char32_t cp : lc) {
            FontSet::Face face = fonts_.faceFor(cp, px, bold);
            // A new run starts only when the face changes, as each run is drawn with a single
            // font.
            if (line.runs.empty() || line.runs.back().face != face) line.runs.push_back(Run{face, {}});
            appendUtf8(cp, line.runs.back().text);
        }
        for (const Run& r : line.runs) {
            int w = 0, h = 0;
            // Measured as a whole run, so kerning can make the width differ from the sum of
            // advances used for wrapping.
            if (TTF_Font* f = fonts_.font(r.face, px, bold, 0)) TTF_SizeUTF8(f, r.text.c_str(), &w, &h);
            line.width += w;
        }
        lines.push_back(std::move(line));
    }
    int textW = 0;
    for (const Line& l : lines) textW = std::max(textW, l.width);
    const int m = outline;
    block.margin = m;
    block.lines = static_cast<int>(lines.size());
    block.width = textW + 2 * m;
    block.height = lineSkip * static_cast<int>(lines.size()) + 2 * m;
    // Text without visible width gets no textures, but keeps its line count and height for layout.
    if (textW == 0) {
        block.width = 0;
        return block;
    }
    SDL_Surface* fillS = newSurface(block.width, block.height);
    SDL_Surface* outS = outline > 0 ? newSurface(block.width, block.height) : nullptr;
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Shorter lines shift within the widest one: at a width of 200, a line of 150 starts at 25
        // when centred and at 50 when aligned right.
        int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (textW - line.width) / 2 : textW - line.width;
        const int y = static_cast<int>(li) * lineSkip;
        for (const Run& r : line.runs) {
            TTF_Font* f = fonts_.font(r.face, px, bold, 0);
            if (!f) continue;
            // Puts all runs on one baseline: with a shared ascent of 30, a font whose ascent is 24
            // is drawn 6 pixels lower.
            const int dy = ascent - TTF_FontAscent(f);
            int runW = 0;
            if (SDL_Surface* g = TTF_RenderUTF8_Blended(f, r.text.c_str(), white)) {
                SDL_Rect dst{x + m, y + dy + m, g->w, g->h};
                if (fillS) SDL_BlitSurface(g, nullptr, fillS, &dst);
                runW = g->w;
                SDL_FreeSurface(g);
            }
            if (outS) {
                if (TTF_Font* of = fonts_.font(r.face, px, bold, outline)) {
                    if (SDL_Surface* g = TTF_RenderUTF8_Blended(of, r.text.c_str(), white)) {
                        // The outlined glyphs extend beyond the plain ones by the outline's width
                        // on each side, so they start that much further up and left. The margin
                        // equals the outline, so they still fit.
                        SDL_Rect dst{x + m - outline, y + dy + m - outline, g->w, g->h};
                        SDL_BlitSurface(g, nullptr, outS, &dst);
                        SDL_FreeSurface(g);
                    }
                }
            }
            x += runW;
        }
    }
    // The textures are copies, so the surfaces can be freed below; the block's textures are
    // destroyed later by endFrame or the destructor.
    block.fill = upload(renderer_, fillS);
    block.outline = outS ? upload(renderer_, outS) : nullptr;
    if (fillS) SDL_FreeSurface(fillS);
    if (outS) SDL_FreeSurface(outS);
    return block;
}

}  // namespace engine
