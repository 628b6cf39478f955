/*
 * Converts between clock readings and second counts around the local epoch, and prints them.
 */
#include "foundation/UTC.h"

#include <cstdio>

#include "platform/device/WallClock.h"

namespace {
// Rounds towards minus infinity, where plain division rounds towards zero: -1500 by 1000 gives -1
// - 1 = -2.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

UTC::DateTime UTC::LocalEpoch() {
    return DateTime(std::chrono::seconds(platform::WallClock::LocalOffsetSeconds()));
}

int64_t UTC::ConvertDateTimeInt(DateTime time) {
    return (time - LocalEpoch()).count();
}

UTC::DateTime UTC::ConvertIntDatetime(int64_t utc) {
    return LocalEpoch() + std::chrono::seconds(utc) + std::chrono::hours(8);
}

// The local offset cancels out: at UTC second 10000 with an offset of 3600, the count is 6400, and
// 3600 + 6400 + 28800 = 38800, eight hours past 10000.
UTC::DateTime UTC::GetEastEighthDistrictDateTime() {
    const DateTime utcNow(std::chrono::seconds(FloorDiv(platform::WallClock::NowUtcMs(), 1000)));
    return ConvertIntDatetime(ConvertDateTimeInt(utcNow));
}

std::string UTC::Format(DateTime time) {
    using namespace std::chrono;
    // Rounding down keeps the time of day non-negative before 1970: one second before the epoch
    // prints as 1969-12-31 23:59:59.
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> hms{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    return text;
}
