#pragma once
// Clock arithmetic of the notifications: times are clock readings without a zone (local_seconds),
// and "the local-time rendering of 1970-01-01 00:00" is that instant read on the local clock.
// GetEastEighthDistrictDateTime() is therefore the current time in UTC+8 wherever the device is.

#include <chrono>
#include <cstdint>
#include <string>

class UTC {
  public:
    using DateTime = std::chrono::local_seconds;

    // Whole seconds from the local reading of the epoch to time.
    static int64_t ConvertDateTimeInt(DateTime time);
    // The local reading of the epoch, plus utc seconds, plus 8 hours.
    static DateTime ConvertIntDatetime(int64_t utc);
    static DateTime GetEastEighthDistrictDateTime();
    // "yyyy-MM-dd HH:mm:ss".
    static std::string Format(DateTime time);

  private:
    static DateTime LocalEpoch();
};
