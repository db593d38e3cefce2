// A copy of the program outside the build tree finds the assets that come with it, beside it or
// in ../share/burstrunner of an installed copy, before the source folder it was built from.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string run(const fs::path& exe, const std::string& args) {
    std::string cmd = "cd / && env -u BURSTRUNNER_ASSETS '" + exe.string() + "' " + args + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

struct PackedCopy {
    fs::path top = fs::temp_directory_path() / ("burst-packed-" + std::to_string(::getpid()));
    PackedCopy() { fs::remove_all(top); }
    ~PackedCopy() {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
    // The program at `exeDir`, and a one-scene asset folder at `assetDir`.
    fs::path place(const std::string& exeDir, const std::string& assetDir) {
        fs::create_directories(top / exeDir);
        fs::create_directories(top / assetDir / "scenes");
        std::ofstream(top / assetDir / "scenes" / "Only.json") << R"({"objects": [{"name": "Thing"}]})";
        fs::copy_file(BURST_EXE, top / exeDir / "burstrunner", fs::copy_options::overwrite_existing);
        return top / exeDir / "burstrunner";
    }
};

}  // namespace

TEST(PackedCopy, FindsTheAssetsThatComeWithIt) {
    struct Case {
        const char* exeDir;
        const char* assetDir;
    };
    for (const Case& c : {Case{"bin", "share/burstrunner/assets"}, Case{"game", "game/assets"}}) {
        PackedCopy copy;
        fs::path exe = copy.place(c.exeDir, c.assetDir);
        const std::string expected = (copy.top / c.assetDir).lexically_normal().string();
        std::string out = run(exe, "check");
        EXPECT_NE(out.find("check: 0 problems in " + expected), std::string::npos) << c.exeDir << ": " << out;
        // --assets still wins over the copy's own folder.
        fs::create_directories(copy.top / "other" / "scenes");
        std::ofstream(copy.top / "other" / "scenes" / "Else.json") << R"({"objects": [{"name": "Else"}]})";
        out = run(exe, "check --assets " + (copy.top / "other").string());
        EXPECT_NE(out.find("in " + (copy.top / "other").string()), std::string::npos) << out;
    }
}
