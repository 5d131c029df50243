#pragma once
// The staff lock screen: a header with the logo, the clock and the menu
// button, the PIN pad in the middle and the status line at the bottom. It has
// no back control; it ends through the pad (true, false or the staff member)
// or the logout. Names: "lock.*".
#include "shell/LockScreenSeam.h"
#include "shell/ui/Page.h"

#include <QPointer>
#include <QTimer>
#include <optional>

class LockKey;
class LockKeyPad;
class LockScreenController;
class QFrame;
class QGraphicsOpacityEffect;
class QLabel;
class SlideToStart;
class TouchButton;

class LockScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kDoubleTapMs = 300;

    LockScreen(std::optional<QString> permission, bool returnStaff, QWidget *parent = nullptr);
    ~LockScreen() override;

    const std::optional<QString> &permission() const { return m_permission; }
    bool returnStaff() const { return m_returnStaff; }
    LockKey *pad() const { return m_pad; }
    LockScreenController *controller() const { return m_controller; }

protected:
    void back() override {}
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void menuTapped();
    void openMenu();
    void placeOverlays();
    QCoro::Task<void> confirmLogout();

    std::optional<QString> m_permission;
    bool m_returnStaff = false;
    LockKey *m_pad = nullptr;
    LockScreenController *m_controller = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_status = nullptr;
    TouchButton *m_menuButton = nullptr;
    QFrame *m_menu = nullptr;
    TouchButton *m_localSync = nullptr;
    QWidget *m_overlay = nullptr;
    SlideToStart *m_slide = nullptr;
    QGraphicsOpacityEffect *m_fade = nullptr;
    QTimer m_doubleTap;
    bool m_firstFrame = false;
};

// Opens the lock screen on the window's navigator for logic.
class LockScreenPages : public LockScreenOpener {
public:
    QCoro::Task<QVariant> open(LockScreenRequest request) override;
};
