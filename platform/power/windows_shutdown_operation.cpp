#include "power/windows_shutdown_operation.h"

#include <windows.h>

namespace power {
namespace {

// Windows asks for SeShutdownPrivilege in the process's own token before it shuts down,
// restarts, logs off or suspends on behalf of a program.
bool enableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        return false;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // AdjustTokenPrivileges succeeds even when it could not enable the privilege; only the
    // last error (ERROR_NOT_ALL_ASSIGNED) tells.
    const bool enabled =
        LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
        GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return enabled;
}

bool exitWindows(UINT flags, bool force) {
    return ExitWindowsEx(flags | (force ? EWX_FORCE : 0), 0);
}

bool shutDown(std::int32_t mode, bool force) {
    if (!isActionMode(mode) || !enableShutdownPrivilege()) {
        return false;
    }
    switch (static_cast<ActionMode>(mode)) {
        case ActionMode::PowerOff:
            return exitWindows(EWX_POWEROFF, force);
        case ActionMode::Restart:
            return exitWindows(EWX_REBOOT, force);
        case ActionMode::LogOff:
            return exitWindows(EWX_LOGOFF, force);
        case ActionMode::Suspend:
            return SetSystemPowerState(TRUE, force);
        case ActionMode::Hibernate:
            return SetSystemPowerState(FALSE, force);
    }
    return false;
}

}  // namespace

void WindowsShutdownOperation::request(std::int32_t mode, bool force, Answer answer) {
    const bool taken = shutDown(mode, force);
    if (answer) {
        answer(taken);
    }
}

}  // namespace power
