#pragma once
// The inactivity wrapper of a kiosk ordering page (menu, product page, combo
// builder, cart). A page puts its own widgets into one widget and hands it
// over; the wrapper fills the page's content area with it:
//
//     KioskHome::KioskHome() : KioskPage(QStringLiteral("kioskHome"))
//     {
//         auto *body = new QWidget;            // everything the page shows
//         ...
//         m_backNav = new BackNav(body, this);  // named "kioskHome.backNav"
//     }
//
// From then on every pointer-down anywhere on the page restarts the idle
// timer (seen, never consumed, so taps, drags and long presses work as
// usual); when it runs out the customer is asked "Are you still there ?" and,
// unanswered, the kiosk returns to "/LandingScreen". While the back-end has
// switched "ENABLE_KIOSK" off for this terminal the page shows only
// "Kiosk Temp Disabled please try again later." ("<page>.backNav.disabled").
// Its logic is BackNavController.
#include <QPointer>
#include <QWidget>

class BackNavController;
class Page;
class QStackedLayout;

class BackNav : public QWidget {
    Q_OBJECT
public:
    // Takes `content` as its child and lays itself over `page`'s content area.
    BackNav(QWidget *content, Page *page);
    ~BackNav() override;

    BackNavController *controller() const { return m_controller; }
    QWidget *content() const { return m_content; }
    bool isShowingNotice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool guarding() const;
    bool seesPress(QObject *receiver) const;
    void render();

    QPointer<Page> m_page;
    QWidget *m_content;
    QWidget *m_notice;
    QStackedLayout *m_stack;
    BackNavController *m_controller;
    bool m_started = false;
};
