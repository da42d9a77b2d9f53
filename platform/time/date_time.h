// A local date and time in whole seconds, as the handlers read it.
#pragma once

namespace timing {

struct DateTime {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

}  // namespace timing
