/*
 * Translates event kinds to script words and back through one table, so writing and parsing share
 * the same spelling.
 */
#include "engine/input/input_event.hpp"

namespace engine {
namespace {
struct Word {
    InputEvent::Kind kind;
    const char* word;
};
// A new Kind needs a row here. Without one it is written as "?", a word that inputEventKind
// rejects on reading.
constexpr Word kWords[] = {
    {InputEvent::Kind::Down, "down"},           {InputEvent::Kind::Up, "up"},
    {InputEvent::Kind::Click, "click"},         {InputEvent::Kind::Set, "set"},
    {InputEvent::Kind::BeginDrag, "begindrag"}, {InputEvent::Kind::EndDrag, "enddrag"},
    {InputEvent::Kind::Back, "back"},
};
}  // namespace

const char* inputEventWord(InputEvent::Kind kind) {
    for (const Word& w : kWords) {
        if (w.kind == kind) return w.word;
    }
    return "?";
}

bool inputEventKind(const std::string& word, InputEvent::Kind& out) {
    for (const Word& w : kWords) {
        if (word == w.word) {
            out = w.kind;
            return true;
        }
    }
    return false;
}

}  // namespace engine
