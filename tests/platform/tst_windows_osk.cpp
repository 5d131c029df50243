// The Windows touch keyboard against a recording Win32 layer: the task bar's
// keyboard button clicked to show it, its window sent the close command, and
// nothing at all where a window is missing.
#include "platform/WindowsOSK.h"

#include <QHash>
#include <QTest>

namespace {
struct Win32Call {
    QString what;  // "post" or "send"
    quintptr window;
    unsigned message;
    quintptr wParam;
    qintptr lParam;
    bool operator==(const Win32Call &) const = default;
};

// Windows by class name, children by (parent, class name); 0: none.
class RecordingWin32 : public Win32Windows {
public:
    QHash<QString, Handle> topLevel;
    QHash<QPair<Handle, QString>, Handle> children;
    QList<Win32Call> calls;

    Handle findWindow(const QString &className) override { return topLevel.value(className, 0); }
    Handle findChild(Handle parent, const QString &className) override { return children.value({parent, className}, 0); }
    qintptr post(Handle window, unsigned message, quintptr wParam, qintptr lParam) override
    {
        calls.append({QStringLiteral("post"), window, message, wParam, lParam});
        return 1;
    }
    qintptr send(Handle window, unsigned message, quintptr wParam, qintptr lParam) override
    {
        calls.append({QStringLiteral("send"), window, message, wParam, lParam});
        return 0;
    }
};

// A task bar with its notification area and the keyboard button, less what a row leaves out.
void taskBar(RecordingWin32 &w, bool tray, bool notify, bool band)
{
    if (tray) w.topLevel.insert(QStringLiteral("Shell_TrayWnd"), 0x10);
    if (notify) w.children.insert({0x10, QStringLiteral("TrayNotifyWnd")}, 0x20);
    if (band) w.children.insert({0x20, QStringLiteral("TIPBand")}, 0x30);
}
}  // namespace

class TestWindowsOsk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showClicksTheKeyboardButton_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<bool>("band");
        QTest::newRow("the whole task bar") << true << true << true;
        QTest::newRow("no keyboard button") << true << true << false;
        QTest::newRow("no notification area") << true << false << true;
        QTest::newRow("no task bar") << false << true << true;
    }
    void showClicksTheKeyboardButton()
    {
        QFETCH(bool, tray);
        QFETCH(bool, notify);
        QFETCH(bool, band);
        auto recording = std::make_unique<RecordingWin32>();
        RecordingWin32 &w = *recording;
        taskBar(w, tray, notify, band);
        WindowsOSK osk(std::move(recording));
        const bool found = tray && notify && band;
        QCOMPARE(osk._getTipBandPtr(), found ? quintptr(0x30) : quintptr(0));
        osk.show();
        const QList<Win32Call> click{{"post", 0x30, 513, 1, 65537}, {"post", 0x30, 514, 1, 65537}};
        QCOMPARE(w.calls, found ? click : QList<Win32Call>());
    }

    void closeSendsTheCloseCommand_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("keyboard open") << true;
        QTest::newRow("no keyboard open") << false;
    }
    void closeSendsTheCloseCommand()
    {
        QFETCH(bool, open);
        auto recording = std::make_unique<RecordingWin32>();
        RecordingWin32 &w = *recording;
        taskBar(w, true, true, true);
        if (open) w.topLevel.insert(QStringLiteral("IPTip_Main_Window"), 0x44);
        WindowsOSK osk(std::move(recording));
        osk.close();
        const QList<Win32Call> closing{{"send", 0x44, 274, 61536, 0}};
        QCOMPARE(w.calls, open ? closing : QList<Win32Call>());
    }

    // Off Windows there is no user32: both calls do nothing, and nothing fails.
    void withoutUser32NothingHappens()
    {
        if (Win32Windows::user32()) QSKIP("this machine has user32");
        WindowsOSK osk;
        QCOMPARE(osk._getTipBandPtr(), quintptr(0));
        osk.show();
        osk.close();
    }
};

QTEST_GUILESS_MAIN(TestWindowsOsk)
#include "tst_windows_osk.moc"
