// Watches the X server for the first top-level window of a given size: when it is mapped and
// when the first pixels are drawn into it (the DAMAGE extension reports every drawing).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <optional>

namespace startup_watch {

class WindowWatch {
  public:
    // Connects to $DISPLAY and listens to the root window before anything is started, so that
    // no window can be created unseen. Throws std::runtime_error when that is not possible.
    WindowWatch(std::uint16_t width, std::uint16_t height);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Handles the events that arrive until `deadlineNs` (monotonic) or until the first frame
    // has been seen; returns whether it has.
    bool waitForFirstFrame(std::int64_t deadlineNs);

    std::optional<std::int64_t> mappedAtNs() const { return mappedAtNs_; }
    std::optional<std::int64_t> firstFrameAtNs() const { return firstFrameAtNs_; }
    std::uint32_t window() const { return target_; }
    int damageReports() const { return damageReports_; }

  private:
    struct Watched {
        std::uint32_t damage;
        std::uint16_t width;
        std::uint16_t height;
    };

    void handle(xcb_generic_event_t* event, std::int64_t nowNs);
    void watch(xcb_window_t window, std::uint16_t width, std::uint16_t height);

    xcb_connection_t* connection_ = nullptr;
    std::uint8_t damageEventBase_ = 0;
    std::uint16_t width_;
    std::uint16_t height_;
    std::map<xcb_window_t, Watched> windows_;
    xcb_window_t target_ = XCB_NONE;
    std::optional<std::int64_t> mappedAtNs_;
    std::optional<std::int64_t> firstFrameAtNs_;
    int damageReports_ = 0;
};

// CLOCK_MONOTONIC in nanoseconds.
std::int64_t monotonicNs();

}  // namespace startup_watch
