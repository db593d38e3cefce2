#pragma once
// Who is holding a widget down: fingers, keys and scripts, each counted once.
#include <algorithm>
#include <vector>

#include "engine/ui/pointer_target.hpp"

namespace engine {

class PressHolders {
public:
    enum class Removed { Absent, Remaining, Last };

    // True when this holder is the first, so the widget goes down now.
    bool add(HolderId who) {
        if (contains(who)) return false;
        ids_.push_back(who);
        return ids_.size() == 1;
    }
    Removed remove(HolderId who) {
        auto it = std::find(ids_.begin(), ids_.end(), who);
        if (it == ids_.end()) return Removed::Absent;
        ids_.erase(it);
        return ids_.empty() ? Removed::Last : Removed::Remaining;
    }
    bool contains(HolderId who) const { return std::find(ids_.begin(), ids_.end(), who) != ids_.end(); }
    bool empty() const { return ids_.empty(); }
    void clear() { ids_.clear(); }

private:
    std::vector<HolderId> ids_;
};

}  // namespace engine
