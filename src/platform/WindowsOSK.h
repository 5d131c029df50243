#pragma once
// The Windows touch keyboard, by plain window calls: a click on the task
// bar's keyboard button shows it, a close command to its own window hides it.
// The calls go through a small Win32 layer; user32 carries it on Windows
// only, and tests give a recording one. The settings' screens register it
// as the terminal's touch keyboard on Windows.

#include <QString>
#include <QtGlobal>
#include <memory>

// The four user32 calls the keyboard needs; a handle of 0 is "none".
class Win32Windows {
public:
    using Handle = quintptr;
    virtual ~Win32Windows() = default;
    // FindWindowW(className, no title)
    virtual Handle findWindow(const QString &className) = 0;
    // FindWindowExW(parent, from the first child, className, no title)
    virtual Handle findChild(Handle parent, const QString &className) = 0;
    // PostMessageA
    virtual qintptr post(Handle window, unsigned message, quintptr wParam, qintptr lParam) = 0;
    // SendMessageW
    virtual qintptr send(Handle window, unsigned message, quintptr wParam, qintptr lParam) = 0;

    // "user32.dll", opened on first use; null where there is none (not Windows).
    static std::unique_ptr<Win32Windows> user32();
};

class WindowsOSK final {
public:
    static constexpr unsigned kButtonDown = 513;
    static constexpr unsigned kButtonUp = 514;
    static constexpr quintptr kLeftButton = 1;
    static constexpr qintptr kPointInButton = 65537;  // x 1, y 1
    static constexpr unsigned kSystemCommand = 274;
    static constexpr quintptr kClose = 61536;

    // `windows` null: user32.
    explicit WindowsOSK(std::unique_ptr<Win32Windows> windows = {});

    void show();
    void close();
    // The task bar's touch-keyboard button, or 0.
    Win32Windows::Handle _getTipBandPtr();

private:
    Win32Windows *windows();
    std::unique_ptr<Win32Windows> m_windows;
    bool m_opened = false;
};
