#pragma once
// The stand-in of the app's native vibration bridge, the Android class
// "com.kq.game.mylibrary.Test2Quenta": GetInstance takes the name of the scene object that owns the
// vibrations and returns the bridge; SetVibrator takes {time in ms, amplitude} and a repeat value.
// Headless there is no motor: each request is logged and counted, for tests and the window front end.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Test2Quenta {
  public:
    static constexpr const char* ClassName = "com.kq.game.mylibrary.Test2Quenta";

    struct Request {
        std::array<int64_t, 2> pattern;
        int repeat;
        std::string objectName;
    };

    static Test2Quenta& GetInstance(const std::string& objectName);
    void SetVibrator(const std::array<int64_t, 2>& pattern, int repeat);

    static const std::vector<Request>& Requests();
    static void ResetForTests();

  private:
    std::string m_objectName;
};

}  // namespace platform
