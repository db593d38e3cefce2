#pragma once
// The frame-time overlay: a small panel at the bottom of the screen with the time of the whole frame
// (start to start), of its update (everything before drawing) and of its drawing, in
// milliseconds, averaged over half a second so the figures can be read. Switched on in any
// scene by the front end (--show-frame-time, or F3 in the window), so a player or tester sees
// what a frame costs on their own device.
#include <chrono>

namespace engine {

void setFrameTimeOverlay(bool shown);
bool frameTimeOverlayShown();
void toggleFrameTimeOverlay();

// Fed by the render system each frame.
class FrameTimeMeter {
public:
    using Clock = std::chrono::steady_clock;
    void beginFrame();
    void beginDraw();
    void endDraw();

    struct Figures {
        double frameMs = 0, updateMs = 0, drawMs = 0;
        int frames = 0;  // 0: nothing measured yet
    };
    // The averages of the last complete half second.
    const Figures& shown() const { return shown_; }

private:
    Clock::time_point frameStart_{}, drawStart_{}, windowStart_{};
    bool started_ = false;
    double sumFrame_ = 0, sumUpdate_ = 0, sumDraw_ = 0;
    int count_ = 0;
    double pendingFrame_ = 0, pendingUpdate_ = 0;
    Figures shown_;
};

}  // namespace engine
