#pragma once
// The advertising code's log: each message goes to the platform log as "[ads]<message>" when the
// configuration asset's ShowDetailAdLog is set, and also as a toast when ShowAndroidToast is set (a
// toast per ad event is only for a tester's device).

#include <string>

class Logger {
  public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
};
