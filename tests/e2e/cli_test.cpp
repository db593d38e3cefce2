// Runs the real program on small asset folders made for the test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The exit status and everything one run printed; status is -1 when the pipe could not be opened
// or the command did not exit normally.
struct ProgramRun {
    int status;
    std::string output;
};

// Runs the command through the shell and waits for it to end. The arguments are not quoted, so a
// path with a space in it would be split in two. Error output is joined to standard output, which
// lets the tests look for messages in a single string.
ProgramRun runProgram(const std::string& args) {
    std::string cmd = std::string(BURST_EXE) + " " + args + " 2>&1";
    ProgramRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    // pclose returns a wait status, not the exit code, so it has to be unpacked before a test can
    // compare it with 2.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// A temporary asset folder that lives as long as the object. It must outlive each run that reads
// it, so the tests declare it first.
class AssetDir {
public:
    AssetDir() {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // folders within one process apart.
        dir_ = fs::temp_directory_path() / ("burst-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "templates");
    }
    ~AssetDir() {
        // With an error code the removal does not throw on a file system error, which would end
        // the test program from inside a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& rel, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on file
        // before the program starts. It creates no folders: a file outside scenes/ and templates/
        // needs its folder made first.
        std::ofstream(dir_ / rel) << text;
    }
    std::string path() const { return dir_.string(); }

private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    fs::path dir_;
};

}  // namespace

// Watches one real field, one object that does not exist and one field that does not exist. The
// last two must print as "missing" and leave the exit status at 0.
TEST(Cli, HeadlessRunPrintsWatchedFieldsAndASummary) {
    AssetDir a;
    a.write("scenes/Tiny.json", R"({"objects": [
      {"name": "Hero", "components": [{"type": "SpriteRenderer", "sortingOrder": 7}]},
      {"name": "Prop"}]})");
    ProgramRun r = runProgram("--assets " + a.path() +
                       " --headless --scene Tiny --frames 30 --seed 5 --watch-every 10"
                       " --watch Hero.SpriteRenderer.sortingOrder,Nobody.SpriteRenderer.frame,Hero.SpriteRenderer.nofield");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frame=10 Hero.SpriteRenderer.sortingOrder=7 Nobody.SpriteRenderer.frame=missing "
                            "Hero.SpriteRenderer.nofield=missing\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("frame=30 "), std::string::npos);
    EXPECT_EQ(r.output.find("frame=31 "), std::string::npos);
    // Both Hero and Prop are counted, though Prop has no components.
    EXPECT_NE(r.output.find("summary: frames=30 objects=2 scene=Tiny"), std::string::npos) << r.output;
}

TEST(Cli, BrokenSceneExitsWithStatusTwoAndSaysWhere) {
    AssetDir a;
    // The frame is a string where a whole number belongs, and the message must give the path down
    // to that very field.
    a.write("scenes/Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "SpriteRenderer", "frame": "one"}]}]})");
    ProgramRun r = runProgram("--assets " + a.path() + " --headless --scene Bad --frames 5");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("scenes/Bad.json: /objects/0/components/0/frame: expected a whole number"), std::string::npos)
        << r.output;
    ProgramRun missing = runProgram("--assets " + a.path() + " --headless --scene Nowhere --frames 5");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("no such scene"), std::string::npos) << missing.output;
}

// One run of the check must report faults from separate files instead of stopping at the first.
TEST(Cli, CheckListsEveryProblemAcrossFiles) {
    AssetDir a;
    a.write("scenes/One.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    // This scene is well formed itself; the fault lies in the template it names, and is expected
    // under the template's own path.
    a.write("scenes/Two.json", R"({"objects": [{"name": "Y", "template": "Broken"}]})");
    a.write("templates/Broken.json", R"({"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "no_such_sprite"}]})");
    a.write("scenes/Fine.json", R"({"objects": [{"name": "Z"}]})");
    ProgramRun r = runProgram("--assets " + a.path() + " check");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("scenes/One.json: /objects/0/components/0/type: unknown component \"Nope\""), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("templates/Broken.json: /components/0/sprite: no sprite named \"no_such_sprite\""),
              std::string::npos)
        << r.output;
    // A file without problems must not be mentioned at all.
    EXPECT_EQ(r.output.find("Fine.json"), std::string::npos);
    // A malformed option ends with the same status 2 as broken assets, so only the message tells
    // them apart.
    ProgramRun bad = runProgram("--frames lots");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--frames takes a whole number"), std::string::npos);
}

TEST(Cli, CheckFailsOnAFolderWithoutScenes) {
    AssetDir empty;  // scenes/ and templates/ exist but hold nothing
    // An empty folder and one that does not exist must give the same result, so a mistyped path
    // cannot pass as a check without problems.
    for (const std::string& dir : {empty.path(), empty.path() + "/no-such-folder"}) {
        SCOPED_TRACE(dir);
        ProgramRun r = runProgram("--assets " + dir + " check");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(dir + ": no scenes found"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("check: 1 problem in " + dir), std::string::npos) << r.output;
    }
}

TEST(Cli, CheckReadsTheConfigurationFilesToo) {
    AssetDir a;
    a.write("scenes/Fine.json", R"({"objects": [{"name": "Z"}]})");
    // AssetDir makes no config folder, and the writes below need one.
    fs::create_directories(fs::path(a.path()) / "config");
    ProgramRun fine = runProgram("--assets " + a.path() + " check");
    EXPECT_EQ(fine.status, 0) << fine.output;  // absent configuration files have their defaults
    // The number starts at column 20, counted from 1, and that is the column the message must
    // name.
    a.write("config/input.json", R"({"keys": {"Space": 1e999}})");
    a.write("config/ads.json", R"({"adUnits": {"Banner": "x"}, "simulatedNetwork": {"fillRate": 2}})");
    ProgramRun r = runProgram("--assets " + a.path() + " check");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("config/input.json: not valid JSON (line 1, column 20: the number 1e999 is beyond the range "
                            "of a double)"),
              std::string::npos)
        << r.output;
    // The unreadable input.json must not keep ads.json from being checked in the same run.
    EXPECT_NE(r.output.find("config/ads.json: /simulatedNetwork/fillRate"), std::string::npos) << r.output;
}

TEST(Cli, ASceneWithANumberBeyondADoubleStopsWithStatusTwoAndSaysWhere) {
    AssetDir a;
    a.write("scenes/Huge.json", "{\"objects\": [\n  {\"name\": \"X\", \"position\": [0, 1e999]}]}");
    ProgramRun r = runProgram("--assets " + a.path() + " --headless --scene Huge --frames 5");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("scenes/Huge.json: line 2, column 33: not valid JSON (the number 1e999 is beyond the range "
                            "of a double)"),
              std::string::npos)
        << r.output;
}

// On Linux /dev/full can be opened but refuses every write as if the disk were full, so the
// failure shows up while writing and not on opening.
TEST(Cli, RecordingOntoAFullDiskFailsAndSaysWhy) {
    AssetDir a;
    a.write("scenes/Tiny.json", R"({"objects": [{"name": "Z"}]})");
    ProgramRun r = runProgram("--assets " + a.path() + " --headless --scene Tiny --frames 5 --record /dev/full");
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("cannot write /dev/full: No space left on device"), std::string::npos) << r.output;
}
