// The window template reader takes any bytes: it either gives a template or nothing, and what
// it gives can be laid out and drawn without overflow or an outsized allocation.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "controls/read_picture.h"
#include "fuzz_check.h"
#include "runtime/window_template.h"

namespace {

// A place plus a size, on either side, stays a 32-bit coordinate.
bool fitsCoordinates(std::int64_t place, std::int64_t size) {
    return place + size <= std::numeric_limits<std::int32_t>::max() &&
           place - size >= std::numeric_limits<std::int32_t>::min();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto set = rt::parseTemplate(bytes);
    if (set) {
        FUZZ_CHECK(size <= rt::kMaxTemplateBytes);
        for (const rt::WindowTemplate& window : set->windows) {
            FUZZ_CHECK(window.size.width() > 0 && window.size.height() > 0);
            FUZZ_CHECK(fitsCoordinates(window.storedPlace.x(), window.size.width()) &&
                       fitsCoordinates(window.storedPlace.y(), window.size.height()));
            for (std::size_t i = 1; i < window.controls.size(); ++i) {
                FUZZ_CHECK(window.controls[i - 1].number <= window.controls[i].number);
            }
            for (const rt::ControlTemplate& control : window.controls) {
                const QRect& place = control.place;
                FUZZ_CHECK(place.width() >= 0 && place.height() >= 0);
                FUZZ_CHECK(fitsCoordinates(place.x(), place.width()) &&
                           fitsCoordinates(place.y(), place.height()));
                const QSize icon = control.iconDrawSize;
                FUZZ_CHECK(icon.isEmpty() ||
                           qint64{icon.width()} * icon.height() <= controls::kMaxPicturePixels);
            }
        }
    }
    return 0;
}
