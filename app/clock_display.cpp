// The clock box: the local time as HH:MM:SS, rewritten at every tick of 时钟2.
#include "app/handlers.h"
#include "app/main_window.h"

namespace shutdown_timer {

// A "0" in front of a one-character decimal text: 0 to 9 give 00 to 09.
rt::Text 两位数字(std::int32_t number) {
    const std::int32_t length = texts::length(texts::ofInteger(number));
    const std::int32_t zeros = texts::low32(texts::truncate(2.0 - length));
    return texts::join({texts::repeat("0", zeros), texts::ofInteger(number)});
}

// The clock is read once per tick, so hour, minute and second always come from the same
// second, also at the turn of an hour or a minute.
void 时钟2_周期事件(Runtime& rt) {
    const timing::DateTime now = rt.localNow();
    rt.setText(编辑框EX6, rt::EditboxEx::Content,
               texts::join({两位数字(now.hour), ":", 两位数字(now.minute), ":", 两位数字(now.second)}));
}

}  // namespace shutdown_timer
