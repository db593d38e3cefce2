#pragma once
// What an advert is asked for with: the devices that must be served test adverts.
//
//   engine::AdRequest request = engine::AdRequest::Builder()
//       .addTestDevice(engine::AdRequest::kTestDeviceSimulator)
//       .addTestDevice(settings.testDevice)
//       .build();
#include <string>
#include <vector>

namespace engine {

class AdRequest {
public:
    // Stands for every simulator and emulator, as the phone SDKs' own constant does.
    static const char* const kTestDeviceSimulator;

    class Builder {
    public:
        Builder& addTestDevice(const std::string& deviceId);
        AdRequest build() const;

    private:
        std::vector<std::string> testDevices_;
    };

    const std::vector<std::string>& testDevices() const { return testDevices_; }
    bool namesTestDevice(const std::string& deviceId) const;

private:
    std::vector<std::string> testDevices_;
};

// A test device identifier as the networks print it: 32 hexadecimal digits.
bool isTestDeviceId(const std::string& id);

}  // namespace engine
