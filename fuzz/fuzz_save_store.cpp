// The save store opening a file of arbitrary bytes: it must load what it can, or move the
// file aside and start again, and then save and read back like any store.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/store/save_store.hpp"
#include "fuzz_support.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("burst-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
    const std::string path = (folder() / "save.db").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SaveStore store;
    store.open(path);
    store.getInt("PlayerCoins");
    store.getFloat("playerStageTimeRecord_1");
    store.getString("playerStageRankRecord_1");
    store.setInt("PlayerCoins", 1234);
    store.setString("playerStageRankRecord_1", "S");
    const bool saved = store.flush();
    if (store.getInt("PlayerCoins") != 1234) std::abort();
    store.close();
    if (saved) {
        // What a save reported as written is there at the next start.
        engine::SaveStore again;
        again.open(path);
        if (again.getInt("PlayerCoins") != 1234 || again.getString("playerStageRankRecord_1") != "S") std::abort();
    }
    return 0;
}
