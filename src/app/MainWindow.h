#pragma once
// The terminal's one window: the navigator with its pages and dialogs, in the
// current theme's colours, optionally scaled to a minimum logical width.
#include "platform/ui/ResponsiveScaler.h"

#include <QMainWindow>
#include <QPointer>

class Navigator;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Navigator *navigator() const { return m_navigator; }
    // Lays the application out at a logical width of at least 1366 and scales it to the window.
    void setResponsive(bool on);
    bool isResponsive() const { return m_scaler != nullptr; }

    static constexpr int kResponsiveMinWidth = 1366;

    // Full screen on the window's own screen, or back to the window it was.
    // The window takes the geometry itself: without a window manager the
    // full-screen request alone is a property that nothing reads.
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!isFullScreen()); }

public Q_SLOTS:
    // Window colours and font from the theme module; pages and dialogs inherit them.
    void applyTheme();

private:
    Navigator *m_navigator;
    QPointer<ResponsiveScaler> m_scaler;
    QRect m_normalGeometry;  // before full screen; none when it started full screen
};
