#pragma once
// The app as the phone knows it: its package identifier, and opening an address in the system's
// browser or store app. The stand-in logs each opened address and keeps it for tests.

#include <string>
#include <vector>

namespace platform {

class Application {
  public:
    static const std::string& Identifier();
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void ResetForTests();
};

}  // namespace platform
