#pragma once
// An asset folder of the test's own: files written under a fresh temporary directory that the
// engine reads instead of assets/ while the object lives. Caches of loaded assets are the
// caller's to clear (they may hold files of the real folder).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.hpp"

namespace testing_support {

class TempAssets {
public:
    explicit TempAssets(const std::string& tag)
        : root_(std::filesystem::temp_directory_path() / ("burst_" + tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        previous_ = engine::assetRoot();
        engine::setAssetRoot(root_.string());
    }
    ~TempAssets() {
        engine::setAssetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void write(const std::string& relativePath, const std::string& text) {
        auto p = root_ / relativePath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace testing_support
