#include "shell/ui/SnackBar.h"

#include "platform/Timing.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kSnackTitleSize = 18;
constexpr int kSnackMessageSize = 16;
constexpr int kMargin = 12;
constexpr int kMaxWidth = 900;
const char *const kObjectName = "snackBar";
}  // namespace

SnackBar::SnackBar(Navigator *navigator) : QFrame(navigator), m_navigator(navigator), m_timer(new QTimer(this))
{
    setObjectName(QLatin1String(kObjectName));
    // Not a route: what lies beneath still takes every tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(4);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &QObject::deleteLater);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    navigator->installEventFilter(this);
    // A page pushed while it shows must not cover it.
    connect(navigator, &Navigator::routesChanged, this, [this] { raise(); });
}

SnackBar *SnackBar::shownOn(const Navigator *navigator)
{
    if (!navigator) return nullptr;
    auto *bar = navigator->findChild<SnackBar *>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
    return bar && bar->isVisible() ? bar : nullptr;
}

SnackBar *SnackBar::show(Navigator *navigator, const DisplayText &title, const DisplayText &message, int seconds)
{
    if (!navigator) return nullptr;
    SnackBar *bar = shownOn(navigator);
    if (!bar) bar = new SnackBar(navigator);
    bar->setTexts(title, message);
    bar->place();
    bar->QWidget::show();
    bar->raise();
    const int real = (seconds > 0 ? seconds : kDefaultSeconds) * 1000;
    bar->m_timer->start(Timing::scaled(real));
    return bar;
}

QString SnackBar::title() const { return m_title ? m_title->text() : QString(); }

QString SnackBar::message() const { return m_message ? m_message->text() : QString(); }

void SnackBar::setTexts(const DisplayText &title, const DisplayText &message)
{
    delete m_title;
    delete m_message;
    m_title = m_message = nullptr;
    // Inverted against the page, as a message over it should be.
    const UiUtil::ThemeColors t = UiUtil::theme();
    const QColor ink = t.snackText;
    m_background = t.snackBackground;
    update();
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    if (!title.text.isEmpty()) {
        DisplayText bold = title;
        bold.bold = true;
        m_title = createLabel(bold, kSnackTitleSize, ink, this);
        m_title->setObjectName(QStringLiteral("snackBar.title"));
        layout->addWidget(m_title);
    }
    m_message = createLabel(message, kSnackMessageSize, ink, this);
    m_message->setObjectName(QStringLiteral("snackBar.message"));
    layout->addWidget(m_message);
}

void SnackBar::place()
{
    if (!m_navigator) return;
    const QRect area = m_navigator->rect();
    const int width = qMax(0, qMin(area.width() - 2 * kMargin, kMaxWidth));
    layout()->activate();
    const int height = qMin(area.height(), layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height());
    setGeometry(area.center().x() - width / 2, area.bottom() + 1 - kMargin - height, width, height);
}

void SnackBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 6, 6);
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_navigator && event->type() == QEvent::Resize) place();
    return QFrame::eventFilter(watched, event);
}
