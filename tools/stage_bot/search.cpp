#include "search.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace stage_bot {
namespace {

enum Op : std::int32_t { kAdvance = 1, kReport, kGrow, kRoute, kIdleUntilSaved, kExit };

constexpr int kMaxGrow = 4;

struct Cmd {
    std::int32_t op = 0;
    std::int32_t id = 0;
    std::int32_t count = 0;
    Macro macro;             // kAdvance
    Macro macros[kMaxGrow];  // kGrow: child i plays macros[i]
    char path[512] = {0};
};

sockaddr_un gAddress;
socklen_t gAddressLength = 0;

int connectToCoordinator(std::int32_t id) {
    int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&gAddress), gAddressLength) != 0) _exit(3);
    if (send(s, &id, sizeof id, 0) != sizeof id) _exit(3);
    return s;
}

template <class T>
bool sendAll(int fd, const T& v) {
    return send(fd, &v, sizeof v, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof v);
}
template <class T>
bool receive(int fd, T& v) {
    return recv(fd, &v, sizeof v, 0) == static_cast<ssize_t>(sizeof v);
}

// The loop of every node process; never returns.
[[noreturn]] void serve(Sim& sim, int sock, const std::string& routeHeader, const std::string& profile) {
    for (;;) {
        Cmd c;
        if (!receive(sock, c)) _exit(0);  // the coordinator is gone
        switch (c.op) {
            case kAdvance: sim.advance(c.macro); break;
            case kReport: break;
            case kIdleUntilSaved:
                for (int i = 0; i < 900 && !sim.report().saved; ++i) sim.idle(1);
                sim.idle(30);
                break;
            case kGrow: {
                // Each child plays its macro first and then connects with its report, so the
                // coordinator waits once per child, for all of them at once.
                bool child = false;
                for (std::int32_t i = 0; i < c.count && !child; ++i) {
                    if (fork() == 0) {
                        close(sock);
                        sim.advance(c.macros[i]);
                        sock = connectToCoordinator(c.id + i);
                        child = true;
                    }
                }
                if (!child) continue;  // the parent says nothing and waits
                break;
            }
            case kRoute: {
                Report r = sim.report();
                char note[300];
                std::snprintf(note, sizeof note,
                              "Recorded by stage_bot (%s player): clear %.2f s, deaths %d, HP %g/%g, kills %d/%d, "
                              "score %.2f, rank %s.",
                              profile.c_str(), static_cast<double>(r.clearTime), r.deaths,
                              static_cast<double>(r.hp), static_cast<double>(r.maxHP), r.kills, r.monsters,
                              static_cast<double>(r.score), r.rank);
                sim.writeRoute(c.path, routeHeader, {note, "Re-record with bash scripts/record-routes.sh."});
                break;
            }
            case kExit: _exit(0);
        }
        Report r = sim.report();
        if (!sendAll(sock, r)) _exit(0);
    }
}

struct Node {
    int fd = -1;
    int parent = -1;
    Report r;
    double cost = 0;
    bool alive = false;
    bool open = false;
    std::vector<Macro> macros;  // in the order they are tried
    int next = 0;               // the next one to try
};

struct Coordinator {
    const SearchOptions& o;
    int listener = -1;
    std::vector<Node> nodes;

    explicit Coordinator(const SearchOptions& opt) : o(opt) {}

    int newNode(int parent) {
        nodes.push_back(Node{});
        nodes.back().parent = parent;
        return static_cast<int>(nodes.size()) - 1;
    }
    void acceptUntil(const std::vector<int>& ids) {
        auto missing = [&] {
            for (int id : ids) {
                if (nodes[static_cast<std::size_t>(id)].fd < 0) return true;
            }
            return false;
        };
        while (missing()) {
            int s = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (s < 0) continue;
            std::int32_t id = -1;
            if (!receive(s, id) || id < 0 || id >= static_cast<int>(nodes.size())) {
                close(s);
                continue;
            }
            nodes[static_cast<std::size_t>(id)].fd = s;
            nodes[static_cast<std::size_t>(id)].alive = true;
        }
    }
    // Accepts the grown children, each arriving with its report.
    void acceptReports(const std::vector<int>& ids) {
        std::size_t got = 0;
        while (got < ids.size()) {
            int s = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (s < 0) continue;
            std::int32_t id = -1;
            if (!receive(s, id) || id < 0 || id >= static_cast<int>(nodes.size())) {
                close(s);
                continue;
            }
            Node& n = nodes[static_cast<std::size_t>(id)];
            n.fd = s;
            n.alive = true;
            if (!receive(s, n.r)) kill(id);
            ++got;
        }
    }
    bool command(int id, const Cmd& c) { return sendAll(nodes[static_cast<std::size_t>(id)].fd, c); }
    bool reply(int id) {
        Node& n = nodes[static_cast<std::size_t>(id)];
        if (!receive(n.fd, n.r)) {
            kill(id);
            return false;
        }
        return true;
    }
    void kill(int id) {
        Node& n = nodes[static_cast<std::size_t>(id)];
        if (!n.alive) return;
        Cmd c;
        c.op = kExit;
        sendAll(n.fd, c);
        close(n.fd);
        n.fd = -1;
        n.alive = false;
        n.open = false;
    }
};

double costOf(const Report& r, Profile p) {
    // In frames: a hit point lost, a death and a kill (the rank counts all three).
    const double hpWeight = p == Profile::Sharp ? 20 : 8, killWeight = p == Profile::Sharp ? 300 : 120;
    double g = static_cast<double>(r.frame) + hpWeight * r.hpLost + 3000.0 * r.deaths - killWeight * (r.kills + 0.8 * r.wounds);
    if (r.clear) return g;
    // Enemies run past alive are kills that may be lost: they cost as they fall behind.
    // A boss is fought from a shot's length away, not at its feet.
    const double way = r.bossStage ? std::max(0.0f, r.distance - 8.0f) : r.distance;
    const double h = 1.25 * way * 60.0 / std::max(1.0f, r.speed) + 30.0 * r.bossHP +
                     (p == Profile::Sharp ? 0.25 : 0.1) * killWeight * r.passed;
    return g + h;
}

// What is left to do: the cost without the time already spent.
double remaining(const Report& r, Profile p) { return costOf(r, p) - static_cast<double>(r.frame); }

std::uint64_t keyOf(const Report& r, Profile p) {
    auto q = [](double v, double step) { return static_cast<std::int64_t>(std::floor(v / step)); };
    std::uint64_t k = 1469598103934665603ull;
    auto mix = [&](std::int64_t v) {
        k ^= static_cast<std::uint64_t>(v);
        k *= 1099511628211ull;
    };
    mix(q(r.x, 0.3));
    mix(q(r.y, 0.3));
    mix(q(r.vy, 2.5));
    mix(r.kills);
    mix(q(r.hpLost, 1));
    mix(r.deaths);
    mix(r.jumpChance);
    mix(q(static_cast<double>(r.frame), p == Profile::Sharp ? 20 : 30));
    mix(static_cast<std::int64_t>(r.bossHP));
    return k;
}

std::vector<Macro> macrosFor(Profile p, const Report& r) {
    std::vector<Macro> out;
    const std::uint8_t holds[3] = {kRight | kShoot, kShoot, kLeft | kShoot};
    const int frames = p == Profile::Sharp ? 8 : 15;
    for (std::uint8_t h : holds) {
        Macro m;
        m.hold = h;
        m.frames = static_cast<std::uint16_t>(frames);
        out.push_back(m);
        if (p == Profile::Sharp) {
            m.jumpAt = 0;
            out.push_back(m);
            m.jumpAt = 4;
            out.push_back(m);
        } else {
            m.jumpAt = 4;  // the robustness probes press it at 0 and 8
            out.push_back(m);
        }
    }
    (void)r;
    return out;
}

// The skill buttons the player has on screen: each adds a macro.
void addSkillMacros(std::vector<Macro>& out, Profile p, std::uint8_t shown) {
    const int frames = p == Profile::Sharp ? 8 : 15;
    const Tap taps[3] = {kSprint, kBackJump, kBurst};
    for (int i = 0; i < 3; ++i) {
        if (!(shown & (1 << i))) continue;
        Macro m;
        m.hold = kShoot | (taps[i] == kBackJump ? 0 : kRight);
        m.tap = static_cast<std::uint8_t>(taps[i]);
        m.tapAt = 0;
        m.frames = static_cast<std::uint16_t>(frames);
        out.push_back(m);
    }
}

bool descendsFrom(const std::vector<Node>& nodes, int id, int ancestor) {
    while (id >= 0) {
        if (id == ancestor) return true;
        id = nodes[static_cast<std::size_t>(id)].parent;
    }
    return false;
}

}  // namespace

const char* profileName(Profile p) { return p == Profile::Sharp ? "sharp" : "new"; }

SearchResult solve(const SearchOptions& o) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - t0).count(); };
    SearchResult result;

    std::memset(&gAddress, 0, sizeof gAddress);
    gAddress.sun_family = AF_UNIX;
    // An abstract socket: nothing to clean up on disk.
    const std::string name = "stage_bot-" + std::to_string(getpid()) + "-" + std::to_string(t0.time_since_epoch().count());
    std::memcpy(gAddress.sun_path + 1, name.data(), std::min(name.size(), sizeof gAddress.sun_path - 2));
    gAddressLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    Coordinator co(o);
    co.listener = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (co.listener < 0 || bind(co.listener, reinterpret_cast<sockaddr*>(&gAddress), gAddressLength) != 0 ||
        listen(co.listener, 256) != 0) {
        std::fprintf(stderr, "stage_bot: cannot open the search socket\n");
        return result;
    }
    // Node processes whose parents are gone come back to this process, which reaps them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    signal(SIGCHLD, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);

    const int root = co.newNode(-1);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        close(co.listener);
        installLogCounter();
        Sim sim;
        std::string why;
        if (!sim.start(o.sim, why)) {
            std::fprintf(stderr, "stage_bot: %s\n", why.c_str());
            _exit(2);
        }
        int s = connectToCoordinator(root);
        serve(sim, s, o.routeHeader, profileName(o.profile));
    }
    {
        // The root connects once the stage has started; a stage that cannot start never does.
        pollfd pf{co.listener, POLLIN, 0};
        if (poll(&pf, 1, 60000) <= 0) {
            std::fprintf(stderr, "stage_bot: the stage did not start\n");
            return result;
        }
    }
    co.acceptUntil({root});
    Cmd rep;
    rep.op = kReport;
    co.command(root, rep);
    co.reply(root);
    co.nodes[root].open = true;
    co.nodes[root].cost = costOf(co.nodes[root].r, o.profile);
    Report best = co.nodes[root].r;

    std::unordered_set<std::uint64_t> seen;
    const bool sharp = o.profile == Profile::Sharp;
    const std::size_t cap = sharp ? 160 : 90;
    const std::int64_t window = sharp ? 1 << 30 : 90;
    int committed = root;
    int clearId = -1;
    double lastPrint = 0, runSeconds = 0;


    // Partial expansion: a node tries its macros one at a time, the most likely first (what it
    // was doing, then running on, jumping, waiting, backing off), and stays open for the rest at
    // a small extra cost each; so a clear run forks about once per macro, and a dead end sends
    // the search back to the untried choices before it.
    const double tryCost = sharp ? 6 : 10;
    auto priority = [&](int id) {
        const Node& n = co.nodes[static_cast<std::size_t>(id)];
        return n.cost + tryCost * n.next;
    };
    co.nodes[root].macros = macrosFor(o.profile, co.nodes[root].r);
    addSkillMacros(co.nodes[root].macros, o.profile, co.nodes[root].r.skills);
    // Grows run side by side: as soon as one group of children has reported, the best open
    // node is grown next, so a slow fork never holds up the others.
    struct Child {
        int id = -1;
        Macro m;
        bool probe = false;
    };
    struct Group {
        std::vector<Child> children;  // the main child first, then the new player's probes
        int pending = 0;
    };
    std::vector<Group> groups;
    std::unordered_map<int, std::size_t> groupOf;
    int inFlight = 0;
    std::vector<int> open;
    auto openNodes = [&] {
        open.clear();
        for (std::size_t i = 0; i < co.nodes.size(); ++i) {
            if (co.nodes[i].open) open.push_back(static_cast<int>(i));
        }
        std::sort(open.begin(), open.end(), [&](int a, int b) { return priority(a) < priority(b); });
    };
    // One macro of a parent; the new player's jumps also get three probes (the jump pressed
    // four frames early, on time and late, then 30 frames of coasting): the jump counts only if
    // the early and late ones end as well as the one on time.
    auto grow = [&](int parent) {
        Node& pn = co.nodes[static_cast<std::size_t>(parent)];
        const Macro m = pn.macros[static_cast<std::size_t>(pn.next++)];
        const bool last = pn.next >= static_cast<int>(pn.macros.size());
        Group g;
        Child main;
        main.m = m;
        g.children.push_back(main);
        if (!sharp && m.jumpAt >= 0) {
            for (int shift : {-4, 0, 4}) {
                Child c;
                c.m = m;
                c.m.jumpAt = static_cast<std::int8_t>(m.jumpAt + shift);
                c.m.frames = static_cast<std::uint16_t>(m.frames + 30);
                c.probe = true;
                g.children.push_back(c);
            }
        }
        Cmd cmd;
        cmd.op = kGrow;
        cmd.count = static_cast<std::int32_t>(g.children.size());
        for (std::size_t i = 0; i < g.children.size(); ++i) {
            const int id = co.newNode(parent);
            if (i == 0) cmd.id = id;
            g.children[i].id = id;
            cmd.macros[i] = g.children[i].m;
            groupOf[id] = groups.size();
        }
        g.pending = cmd.count;
        co.command(parent, cmd);
        // A parent with nothing left to try forks its last children and then leaves.
        if (last) co.kill(parent);
        groups.push_back(std::move(g));
        ++inFlight;
    };
    auto settle = [&](Group& g) {
        --inFlight;
        ++result.expansions;
        const Child& c = g.children.front();
        bool shaky = false;
        if (g.children.size() == 4) {
            const Report& onTime = co.nodes[static_cast<std::size_t>(g.children[2].id)].r;
            for (int k : {1, 3}) {
                const Report& me = co.nodes[static_cast<std::size_t>(g.children[static_cast<std::size_t>(k)].id)].r;
                if (me.deaths > onTime.deaths || me.hpLost > onTime.hpLost + 0.01f) shaky = true;
            }
            for (std::size_t k = 1; k < 4; ++k) co.kill(g.children[k].id);
        }
        Node& n = co.nodes[static_cast<std::size_t>(c.id)];
        if (!n.alive) return;
        if (n.r.clear) {
            if (clearId < 0 || costOf(n.r, o.profile) < costOf(co.nodes[clearId].r, o.profile)) clearId = c.id;
            return;
        }
        if (sharp && n.r.deaths > 0 && elapsed() < o.timeLimit * 0.6) {
            // A sharp player does not die: leave the branch while there is time to search.
            co.kill(c.id);
            return;
        }
        if (!seen.insert(keyOf(n.r, o.profile)).second) {
            co.kill(c.id);
            return;
        }
        n.cost = costOf(n.r, o.profile) + (shaky ? 600 : 0);
        n.open = true;
        n.next = 0;
        n.macros = macrosFor(o.profile, n.r);
        addSkillMacros(n.macros, o.profile, n.r.skills);
        // What it was doing first.
        for (std::size_t k = 0; k < n.macros.size(); ++k) {
            const Macro& q = n.macros[k];
            if (q.hold == c.m.hold && q.tap == kNoTap && q.jumpAt < 0) {
                std::rotate(n.macros.begin(), n.macros.begin() + static_cast<std::ptrdiff_t>(k),
                            n.macros.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                break;
            }
        }
        if (remaining(n.r, o.profile) < remaining(best, o.profile)) best = n.r;
    };

    while (clearId < 0 && elapsed() < o.timeLimit) {
        if (inFlight < o.jobs) {
            openNodes();
            // The new player cannot revise what lies more than its look-ahead behind the frontier.
            if (!sharp && !open.empty()) {
                const Node& lead = co.nodes[static_cast<std::size_t>(open.front())];
                if (lead.r.frame - co.nodes[committed].r.frame > window) {
                    int a = open.front();
                    while (co.nodes[static_cast<std::size_t>(a)].parent >= 0 &&
                           co.nodes[static_cast<std::size_t>(a)].r.frame > lead.r.frame - window / 2) {
                        a = co.nodes[static_cast<std::size_t>(a)].parent;
                    }
                    committed = a;
                    for (int id : open) {
                        if (!descendsFrom(co.nodes, id, committed)) co.kill(id);
                    }
                    openNodes();
                }
            }
            // Keep the number of live node processes bounded: drop the worst open ones.
            if (open.size() > cap) {
                for (std::size_t i = cap; i < open.size(); ++i) co.kill(open[i]);
                open.resize(cap);
            }
            for (std::size_t i = 0; i < open.size() && inFlight < o.jobs; ++i) grow(open[i]);
        }
        if (inFlight == 0) break;
        pollfd pf{co.listener, POLLIN, 0};
        const double tWait = elapsed();
        if (poll(&pf, 1, 20000) <= 0) {
            std::fprintf(stderr, "stage_bot: no node answered for 20 s; giving up\n");
            break;
        }
        runSeconds += elapsed() - tWait;
        int sock = accept4(co.listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (sock < 0) continue;
        std::int32_t id = -1;
        if (!receive(sock, id) || id < 0 || id >= static_cast<int>(co.nodes.size()) || !groupOf.count(id)) {
            close(sock);
            continue;
        }
        Node& n = co.nodes[static_cast<std::size_t>(id)];
        n.fd = sock;
        n.alive = true;
        if (!receive(sock, n.r)) co.kill(id);
        Group& g = groups[groupOf[id]];
        groupOf.erase(id);
        if (--g.pending == 0) settle(g);
        if (o.verbose && elapsed() - lastPrint > 2) {
            lastPrint = elapsed();
            std::fprintf(stderr,
                         "  %5.1f s (%.1f waiting for nodes): %ld steps, %zu open, best %.1f tiles from the "
                         "goal at frame %lld, boss HP %.1f\n",
                         elapsed(), runSeconds, result.expansions, open.size(), static_cast<double>(best.distance),
                         static_cast<long long>(best.frame), static_cast<double>(best.bossHP));
        }
    }
    // Children still on their way are met by the final clean-up.
    for (auto& [id, gi] : groupOf) {
        (void)gi;
        co.nodes[static_cast<std::size_t>(id)].alive = false;
    }

    if (clearId >= 0) {
        for (std::size_t i = 0; i < co.nodes.size(); ++i) {
            if (static_cast<int>(i) != clearId) co.kill(static_cast<int>(i));
        }
        Cmd c;
        c.op = kIdleUntilSaved;
        co.command(clearId, c);
        co.reply(clearId);
        c.op = kRoute;
        std::snprintf(c.path, sizeof c.path, "%s", o.routePath.c_str());
        co.command(clearId, c);
        co.reply(clearId);
        result.cleared = true;
        result.best = co.nodes[clearId].r;
    } else {
        result.best = best;
    }
    for (std::size_t i = 0; i < co.nodes.size(); ++i) co.kill(static_cast<int>(i));
    close(co.listener);
    result.seconds = elapsed();
    return result;
}

}  // namespace stage_bot
