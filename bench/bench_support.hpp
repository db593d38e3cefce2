#pragma once
// Shared by the benchmark programs: a temporary folder (a save or cache folder of its own per
// run), removed with everything in it when the run ends.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class TempFolder {
public:
    explicit TempFolder(const std::string& label = "bench") {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / ("burst-" + label + "-XXXXXX")).string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) path_ = buf.data();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace bench
