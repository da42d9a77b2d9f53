// The window template reader takes any bytes: it either gives a template or nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "runtime/window_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto set = rt::parseTemplate(bytes);
    if (set) {
        for (const rt::WindowTemplate& window : set->windows) {
            FUZZ_CHECK(window.size.width() > 0 && window.size.height() > 0);
            for (std::size_t i = 1; i < window.controls.size(); ++i) {
                FUZZ_CHECK(window.controls[i - 1].number <= window.controls[i].number);
            }
        }
    }
    return 0;
}
