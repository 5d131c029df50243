#include "platform/WindowsOSK.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
const QString oskTrayWindow = QStringLiteral("Shell_TrayWnd");
const QString oskTrayNotify = QStringLiteral("TrayNotifyWnd");
const QString oskTipBand = QStringLiteral("TIPBand");
const QString oskKeyboardWindow = QStringLiteral("IPTip_Main_Window");

#ifdef Q_OS_WIN
class User32Windows final : public Win32Windows {
public:
    Handle findWindow(const QString &className) override
    {
        return reinterpret_cast<Handle>(FindWindowW(reinterpret_cast<LPCWSTR>(className.utf16()), nullptr));
    }
    Handle findChild(Handle parent, const QString &className) override
    {
        return reinterpret_cast<Handle>(
            FindWindowExW(reinterpret_cast<HWND>(parent), nullptr, reinterpret_cast<LPCWSTR>(className.utf16()), nullptr));
    }
    qintptr post(Handle window, unsigned message, quintptr wParam, qintptr lParam) override
    {
        return PostMessageA(reinterpret_cast<HWND>(window), message, WPARAM(wParam), LPARAM(lParam));
    }
    qintptr send(Handle window, unsigned message, quintptr wParam, qintptr lParam) override
    {
        return SendMessageW(reinterpret_cast<HWND>(window), message, WPARAM(wParam), LPARAM(lParam));
    }
};
#endif
}  // namespace

std::unique_ptr<Win32Windows> Win32Windows::user32()
{
#ifdef Q_OS_WIN
    return std::make_unique<User32Windows>();
#else
    return nullptr;
#endif
}

WindowsOSK::WindowsOSK(std::unique_ptr<Win32Windows> windows) : m_windows(std::move(windows)), m_opened(m_windows != nullptr) {}

Win32Windows *WindowsOSK::windows()
{
    if (!m_opened) {
        m_opened = true;
        m_windows = Win32Windows::user32();
    }
    return m_windows.get();
}

Win32Windows::Handle WindowsOSK::_getTipBandPtr()
{
    Win32Windows *w = windows();
    if (!w) return 0;
    const Win32Windows::Handle tray = w->findWindow(oskTrayWindow);
    if (tray == 0) return 0;
    const Win32Windows::Handle notify = w->findChild(tray, oskTrayNotify);
    if (notify == 0) return 0;
    return w->findChild(notify, oskTipBand);
}

void WindowsOSK::show()
{
    const Win32Windows::Handle button = _getTipBandPtr();
    if (button == 0) return;
    windows()->post(button, kButtonDown, kLeftButton, kPointInButton);
    windows()->post(button, kButtonUp, kLeftButton, kPointInButton);
}

void WindowsOSK::close()
{
    Win32Windows *w = windows();
    if (!w) return;
    const Win32Windows::Handle keyboard = w->findWindow(oskKeyboardWindow);
    if (keyboard == 0) return;
    w->send(keyboard, kSystemCommand, kClose, 0);
}
