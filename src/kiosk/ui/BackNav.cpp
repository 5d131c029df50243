#include "kiosk/ui/BackNav.h"

#include "kiosk/BackNavController.h"
#include "kiosk/KioskTexts.h"
#include "platform/ui/Navigator.h"
#include "shell/FirstScreen.h"
#include "shell/ui/Page.h"
#include "shell/ui/RouteObserver.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

BackNav::BackNav(QWidget *content, Page *page) : QWidget(page->content()), m_page(page), m_content(content)
{
    setObjectName(page->nameOf(QStringLiteral("backNav")));
    auto *fill = new QVBoxLayout(page->content());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(this);

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_content->setParent(this);
    m_stack->addWidget(m_content);
    m_notice = new QWidget(this);
    auto *column = new QVBoxLayout(m_notice);
    QLabel *text = page->label(KioskTexts::tempDisabled, 22, QStringLiteral("backNav.disabled"), m_notice);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    m_stack->addWidget(m_notice);

    m_controller = new BackNavController([this] { return guarding(); },
        [page = m_page] {
            if (Navigator *nav = page ? Navigator::of(page) : nullptr) nav->popUntil(FirstScreenRoutes::landing);
        },
        page, this);
    connect(m_controller, &BackNavController::changed, this, &BackNav::render);
    // Uncovered by the page above it: a fresh idle time, since its own ended
    // unseen while it was covered.
    if (RouteObserver *observer = RouteObserver::current())
        connect(observer, &RouteObserver::uncovered, this, [this](QWidget *route) {
            if (route == m_page.data()) m_controller->reset();
        });
    qApp->installEventFilter(this);
    render();
}

BackNav::~BackNav() { qApp->removeEventFilter(this); }

bool BackNav::isShowingNotice() const { return m_stack->currentWidget() == m_notice; }

void BackNav::render() { m_stack->setCurrentWidget(m_controller->kioskEnabled() ? m_content : m_notice); }

void BackNav::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started) return;
    m_started = true;
    m_controller->reset();
}

bool BackNav::guarding() const
{
    if (!m_page || !m_page->isVisible()) return false;
    Navigator *nav = Navigator::of(m_page);
    return nav && nav->contains(m_page) && !nav->isCoveredByPage(m_page);
}

// A press on the page, or on a dialog (or its barrier) lying over it alone.
bool BackNav::seesPress(QObject *receiver) const
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || !m_page) return false;
    if (widget == m_page || m_page->isAncestorOf(widget)) return true;
    Navigator *nav = Navigator::of(m_page);
    return nav && nav->isAncestorOf(widget) && guarding();
}

bool BackNav::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        if (seesPress(watched)) m_controller->reset();
        break;
    default:
        break;
    }
    return false;
}
