// The key and gamepad bindings and the advert configuration. The first byte picks the file.
#include <vector>

#include "engine/ads/ad_settings.hpp"
#include "engine/input/key_bindings.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::quietLogs();
    const std::string text = fuzz::text(data + 1, size - 1);
    std::vector<std::string> problems;
    if (data[0] % 2 == 0) {
        engine::KeyBindings::parse("config/input.json", text, problems);
    } else {
        engine::AdSettings::parse("config/ads.json", text, problems);
    }
    return 0;
}
