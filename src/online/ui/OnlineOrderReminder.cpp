#include "online/ui/OnlineOrderReminder.h"

#include "online/OnlineOrderReminderController.h"
#include "online/OnlineOrderTexts.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace reminder_ui {
constexpr int kCardWidth = 460;
}  // namespace reminder_ui

using namespace reminder_ui;

OnlineOrderReminder::OnlineOrderReminder(int count, QWidget *parent)
    : Page(QStringLiteral("reminder"), parent), m_state(new OnlineOrderReminderController(count, this))
{
    const UiUtil::ThemeColors &t = colors();
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, true);
    titleBar()->hide();

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(20, 20, 20, 20);
    m_card = name(new QWidget(content()), QStringLiteral("card"));
    m_card->setAttribute(Qt::WA_StyledBackground, true);
    UiUtil::setBoxStyle(m_card, t.dialogBackground, 10);
    m_card->setFixedWidth(kCardWidth);
    auto *column = new QVBoxLayout(m_card);
    column->setContentsMargins(24, 22, 24, 22);
    column->setSpacing(14);
    QLabel *title = label(OnlineOrderTexts::reminderTitle, 21, QStringLiteral("title"), m_card);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(label(m_state->countText(), 18, QStringLiteral("count"), m_card));
    TouchButton *view = button(OnlineOrderTexts::viewPending, QStringLiteral("view"), m_card);
    view->setBackground(t.accent);
    view->setLabelColor(t.onLight);
    view->setBorder(QColor(), 0);
    view->setFixedHeight(52);
    column->addWidget(view);
    m_view = view;
    outer->addWidget(m_card, 0, Qt::AlignCenter);

    connect(m_state, &OnlineOrderReminderController::closeRequested, this, [this] { Navigator::close(this); });
    connect(view, &QPushButton::clicked, this, [this] {
        QPointer<Navigator> nav = Navigator::of(this);
        m_state->dismiss();
        if (nav) ::spawn(nav->pushNamed(OnlineOrderTexts::onlineOrderRoute), QStringLiteral("OnlineOrderReminder.view"));
    });
    m_state->opened();
}

OnlineOrderReminder::~OnlineOrderReminder() { m_state->gone(); }

void OnlineOrderReminder::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    // The online-order screen may not be on this terminal: then there is no way to it.
    const Navigator *nav = Navigator::of(this);
    m_view->setVisible(nav && nav->hasRoute(OnlineOrderTexts::onlineOrderRoute));
}

void OnlineOrderReminder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colors().cover);
}

void OnlineOrderReminder::mousePressEvent(QMouseEvent *event) { event->accept(); }

void OnlineOrderReminder::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_state->dismiss();
}

void OnlineOrderReminder::hideEvent(QHideEvent *event)
{
    Page::hideEvent(event);
    // Off the stack (deleted a little later): a re-check answering meanwhile closes nothing.
    const Navigator *nav = Navigator::of(this);
    if (!nav || !nav->contains(this)) m_state->gone();
}

void OnlineOrderReminder::open(Navigator &nav, int count)
{
    RouteOptions options;
    options.name = OnlineOrderTexts::reminderRoute;
    options.opaque = false;
    ::spawn(nav.push(new OnlineOrderReminder(count), options), QStringLiteral("OnlineOrderReminder"));
}
