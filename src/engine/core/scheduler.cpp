/*
 * Keeps delayed operation calls in an unsorted list and picks the earliest due one each time
 * round. An operation is looked up by name once, when scheduled; the entry then holds the function
 * to call and a reference to the target, so a target that has since gone is skipped.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Scheduler::schedule(Component& target, const std::string& op, double now, float delay) {
    const OperationInfo* info = target.type().operation(op);
    if (!info) {
        logFaultOnce("scheduled call: " + target.type().name + " on '" + target.gameObject().path() +
                     "' has no operation '" + op + "'");
        return;
    }
    // A negative or NaN delay counts as zero.
    double d = delay > 0 ? static_cast<double>(delay) : 0.0;
    entries_.push_back(Entry{now + d, nextSeq_++, ComponentRefBase(&target), op, info->call});
}

void Scheduler::cancel(const Component& target, const std::string& op) {
    auto h = target.handle();
    // Removes every matching entry, as the same operation may be queued several times.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.target.id() == h && e.op == op; }),
                   entries_.end());
}

void Scheduler::cancelAll(const Component& target) {
    auto h = target.handle();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target.id() == h; }),
                   entries_.end());
}

bool Scheduler::isScheduled(const Component& target, const std::string& op) const {
    auto h = target.handle();
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target.id() == h && e.op == op; });
}

void Scheduler::runDue(double now) {
    for (;;) {
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // The small tolerance keeps rounding in the summed time from pushing a call to the
            // next pass.
            if (it->due > now + 1e-9) continue;
            if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
        }
        if (best == entries_.end()) return;
        // Copied and erased before the call, which may itself schedule or cancel and so change the
        // list.
        Entry e = *best;
        entries_.erase(best);
        if (Component* c = e.target.getBase()) e.call(c);
    }
}

}  // namespace engine
