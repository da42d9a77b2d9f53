#include "window_watch.h"

#include <poll.h>
#include <xcb/damage.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace startup_watch {
namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

WindowWatch::WindowWatch(std::uint16_t width, std::uint16_t height)
    : width_(width), height_(height) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        throw std::runtime_error("cannot connect to the X server named by DISPLAY");
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    damageEventBase_ = damage->first_event;
    // The extension must be told the version the client speaks before its first request.
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    if (!version) {
        throw std::runtime_error("the DAMAGE extension did not answer");
    }

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the selection is in force before the program is started.
    Reply<xcb_generic_error_t> error(xcb_request_check(
        connection_,
        xcb_change_window_attributes_checked(connection_, screen->root, XCB_CW_EVENT_MASK, &mask)));
    if (error) {
        throw std::runtime_error("cannot listen to the root window");
    }
}

WindowWatch::~WindowWatch() {
    xcb_disconnect(connection_);
}

bool WindowWatch::waitForFirstFrame(std::int64_t deadlineNs) {
    while (true) {
        // Each event is stamped as it is taken from the socket: the poll below wakes as soon as
        // the server has written it.
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
            Reply<xcb_generic_event_t> event(raw);
            handle(event.get(), monotonicNs());
        }
        if (firstFrameAtNs_) {
            return true;
        }
        const std::int64_t leftNs = deadlineNs - monotonicNs();
        if (xcb_connection_has_error(connection_) != 0 || leftNs <= 0) {
            return false;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(leftNs / 1'000'000 + 1));
    }
}

void WindowWatch::handle(xcb_generic_event_t* event, std::int64_t nowNs) {
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        watch(created->window, created->width, created->height);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        const auto it = windows_.find(configured->window);
        if (it != windows_.end()) {
            it->second.width = configured->width;
            it->second.height = configured->height;
        }
    } else if (type == XCB_MAP_NOTIFY) {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        const auto it = windows_.find(mapped->window);
        if (!mappedAtNs_ && it != windows_.end() && it->second.width == width_ &&
            it->second.height == height_) {
            target_ = mapped->window;
            mappedAtNs_ = nowNs;
        }
    } else if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
        const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        ++damageReports_;
        // Drawing into a window that is not yet mapped shows nothing: only count it.
        if (mappedAtNs_ && damaged->drawable == target_ && !firstFrameAtNs_) {
            firstFrameAtNs_ = nowNs;
        }
        xcb_damage_subtract(connection_, damaged->damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
    }
}

// Every new top-level window is watched for drawing from its creation on, before it can be
// mapped, so that its first frame cannot slip by.
void WindowWatch::watch(xcb_window_t window, std::uint16_t width, std::uint16_t height) {
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection_);
    windows_[window] = Watched{damage, width, height};
}

}  // namespace startup_watch
