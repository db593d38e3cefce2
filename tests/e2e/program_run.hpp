#pragma once
// Running the real program (or another program of the build, such as stage_bot) from an
// end-to-end test: the command line, its exit status and everything it printed, and the error
// lines among them.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

inline ProgramRun runCommand(const std::string& program, const std::string& args) {
    ProgramRun r;
    const std::string cmd = program + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline ProgramRun runProgram(const std::string& args) { return runCommand(BURST_EXE, args); }

inline std::string script(const std::string& name) { return std::string(BURST_TEST_DIR) + "/e2e/" + name; }

inline std::vector<std::string> errorLines(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("[error]") != std::string::npos) out.push_back(line);
    }
    return out;
}

}  // namespace e2e
