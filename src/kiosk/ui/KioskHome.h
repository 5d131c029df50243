#pragma once
// The kiosk menu ("/KioskHome"): the logo, "Home" and the entry column on
// the left; the search field, the heading and the pane of the chosen page
// (or the search results) on the right; the cart summary with the total,
// "Cancel" and "View My Orders" below; the on-screen keyboard while the
// search is typed, all inside the inactivity wrapper. It shows
// KioskHomeController and forwards input to it.
#include "kiosk/KioskHomeController.h"
#include "kiosk/ui/KioskPage.h"

#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class BackNav;
class TouchButton;

class KioskHome : public KioskPage, private KioskHomeRoutes {
    Q_OBJECT
public:
    // The route's arguments are KioskMenuArguments.
    explicit KioskHome(const QJsonObject &arguments = {}, QWidget *parent = nullptr);
    ~KioskHome() override;

    KioskHomeController *controller() const { return m_controller; }
    BackNav *backNav() const { return m_backNav; }
    // The page the pane shows while nothing is searched.
    int shownPage() const { return m_shownPage; }

    // Tiles are built this many at a time, the next ones as the pane scrolls near its end.
    static constexpr int kTileBatch = 24;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void applyTheme(const UiUtil::ThemeColors &colors) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void backToLanding() override;
    void closeMenu() override;
    QCoro::Task<void> openSettings() override;

    QWidget *buildColumn();
    QWidget *buildBottomBar();
    void render();
    void renderColumn();
    void renderPane();
    void fillTiles(std::vector<std::function<QWidget *()>> tiles, double aspect);
    void moreTiles();
    void showPage(int index);

    KioskHomeController *m_controller = nullptr;
    QWidget *m_body = nullptr;
    BackNav *m_backNav = nullptr;
    int m_shownPage = 0;
    QWidget *m_logo = nullptr;
    TouchButton *m_home = nullptr;
    QVBoxLayout *m_entries = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_heading = nullptr;
    QScrollArea *m_pane = nullptr;
    QWidget *m_paneBody = nullptr;
    QVBoxLayout *m_paneColumn = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_keyboardPanel = nullptr;
    QLabel *m_total = nullptr;
    TouchButton *m_viewOrders = nullptr;

    QString m_columnDrawn;  // what the column shows, to skip redrawing it unchanged
    int m_columnRedraws = -1;
    std::vector<std::function<QWidget *()>> m_pending;
    int m_placed = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;

    // The gestures on the logo and on "Home".
    QTimer m_logoPress;
    QTimer m_homeLongPress;
    QPoint m_homeDown;
    bool m_homeDragged = false;
    bool m_homeLong = false;
    QTimer m_relayout;
};
