#pragma once
// Calls of a component's registered operation by name after a delay in scaled time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

class Component;

class Scheduler {
public:
    // Schedules `op` on `target` at scaled time `now + delay`. An unknown operation is a fault
    // of the caller's scene: logged once, nothing scheduled.
    void schedule(Component& target, const std::string& op, double now, float delay);
    void cancel(const Component& target, const std::string& op);
    void cancelAll(const Component& target);
    bool isScheduled(const Component& target, const std::string& op) const;
    // Runs every call due at or before `now`, earliest first (ties in scheduling order).
    // Calls scheduled while running, and already due, run in the same pass.
    void runDue(double now);
    std::size_t pending() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        ComponentRefBase target;
        std::string op;
        void (*call)(Component*);
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
