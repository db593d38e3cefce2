#pragma once
// A painter that draws nothing and remembers every call, so tests can check what the
// interface would have put on the screen and where.
#include <string>
#include <vector>

#include "engine/platform/screen.hpp"
#include "engine/render/painter.hpp"

namespace testing_support {

class RecordingPainter : public engine::Painter {
public:
    enum class Kind { Rect, RoundedRect, Sprite, Text };
    struct Call {
        Kind kind;
        engine::RectF rect;
        engine::Color color;
        std::string text;      // Text
        engine::TextStyle style;  // Text
        std::string sprite;    // Sprite
        int frame = 0;         // Sprite
    };

    std::vector<Call> calls;

    engine::Vec2 screenSize() const override { return engine::screenSize(); }
    void fillRect(const engine::RectF& r, engine::Color c) override { calls.push_back({Kind::Rect, r, c, {}, {}, {}, 0}); }
    void fillRoundedRect(const engine::RectF& r, float, engine::Color c) override {
        calls.push_back({Kind::RoundedRect, r, c, {}, {}, {}, 0});
    }
    void drawSprite(const engine::SpriteRef& sprite, int frame, const engine::RectF& r, engine::Color tint, engine::Color,
                    float) override {
        calls.push_back({Kind::Sprite, r, tint, {}, {}, sprite.name, frame});
    }
    void drawText(const std::string& utf8, const engine::RectF& box, const engine::TextStyle& style) override {
        calls.push_back({Kind::Text, box, style.color, utf8, style, {}, 0});
    }
    engine::Vec2 measureText(const std::string& utf8, const engine::TextStyle& style) override {
        return {static_cast<float>(utf8.size()) * style.sizePx * 0.5f, style.sizePx};
    }

    // Draws every overlay of the world into this painter, forgetting earlier calls.
    void capture(engine::World& world) {
        calls.clear();
        engine::drawOverlays(world, *this);
    }
    const Call* text(const std::string& s) const {
        for (const auto& c : calls) {
            if (c.kind == Kind::Text && c.text == s) return &c;
        }
        return nullptr;
    }
    // The first plain rectangle of exactly this colour.
    const Call* rect(engine::Color color) const {
        for (const auto& c : calls) {
            if ((c.kind == Kind::Rect || c.kind == Kind::RoundedRect) && c.color == color) return &c;
        }
        return nullptr;
    }
    int indexOfText(const std::string& s) const {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind == Kind::Text && calls[i].text == s) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace testing_support
