#include "kiosk/ui/OrderPlaced.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/OrderPlacedState.h"
#include "kiosk/ui/KioskArt.h"
#include "platform/Clock.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr std::chrono::milliseconds kEnterTime{1'000};
const QColor kBlueGrey(0xFF607D8B);

QLabel *line(QWidget *parent, const QString &name, const QString &text, int size, int weight, qreal spacing,
    const QColor &ink)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(size);
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(ink.name()));
    return label;
}
}  // namespace

OrderPlaced::OrderPlaced(const OrderPlacedAsk &ask, QWidget *parent) : Page(QStringLiteral("orderPlaced"), parent)
{
    titleBar()->hide();
    setBackVisible(false);
    // White in either theme: the screen is the venue's receipt of the order.
    const UiUtil::ThemeColors t = UiUtil::theme();
    const QString paper = QStringLiteral("background:%1;").arg(t.paper.name());
    setStyleSheet(QStringLiteral("OrderPlaced{%1}").arg(paper));
    setAttribute(Qt::WA_StyledBackground);
    content()->setStyleSheet(paper);
    content()->setAutoFillBackground(true);

    auto *page = new QVBoxLayout(content());
    page->setContentsMargins(0, 0, 0, 0);
    m_scroll = name(new QScrollArea(content()), QStringLiteral("scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    page->addWidget(m_scroll);

    m_holder = new QWidget();
    m_holder->setStyleSheet(paper);
    m_scroll->setWidget(m_holder);
    m_body = name(new QWidget(m_holder), QStringLiteral("body"));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(20, 100, 20, 40);
    column->setSpacing(6);
    const QStringList lines = OrderPlacedState::lines();
    for (int i = 0; i < lines.size(); ++i)
        column->addWidget(line(m_body, nameOf(QStringLiteral("line%1").arg(i + 1)), lines.at(i), 45, 300, 0, kBlueGrey));
    auto *picture = name(new QLabel(m_body), QStringLiteral("picture"));
    const QImage confirmed = KioskArt::picture(KioskArt::orderConfirmed);
    picture->setPixmap(QPixmap::fromImage(confirmed.scaledToWidth(150, Qt::SmoothTransformation)));
    picture->setAlignment(Qt::AlignCenter);
    column->addSpacing(12);
    column->addWidget(picture);
    column->addSpacing(12);
    column->addWidget(line(m_body, nameOf(QStringLiteral("numberTitle")), KioskTexts::orderNumberIs, 55, 400, 2, t.onLight));
    column->addWidget(line(m_body, nameOf(QStringLiteral("number")), ask.orderNumber, 75, 500, 3, t.onLight));
    if (const std::optional<QString> ready = OrderPlacedState::readyLine(ask.ticket, Clock::nowMs()))
        column->addWidget(line(m_body, nameOf(QStringLiteral("ready")), *ready, 55, 400, 2, t.onLight));

    auto *fade = new QGraphicsOpacityEffect(m_body);
    fade->setOpacity(0);
    m_body->setGraphicsEffect(fade);
    m_enter = new QVariantAnimation(this);
    m_enter->setStartValue(0.0);
    m_enter->setEndValue(1.0);
    m_enter->setDuration(Timing::scaled(kEnterTime));
    m_enter->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_enter, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant &v) {
        m_entered = v.toReal();
        fade->setOpacity(m_entered);
        place();
    });
    connect(m_enter, &QVariantAnimation::finished, this, [this] { m_body->setGraphicsEffect(nullptr); });

    // Tied to this screen: gone before it fires, the return does not happen.
    QTimer::singleShot(Timing::scaled(KioskCheckout::kOrderPlacedReturn), this, &OrderPlaced::returnToLanding);
}

void OrderPlaced::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_enter->state() == QAbstractAnimation::Stopped && m_entered == 0) m_enter->start();
}

void OrderPlaced::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    place();
}

void OrderPlaced::place()
{
    const int width = m_scroll->viewport()->width();
    const int wanted = m_body->heightForWidth(width);
    const int height = wanted > 0 ? wanted : m_body->sizeHint().height();
    m_holder->resize(width, qMax(height, m_scroll->viewport()->height()));
    const int top = qMax(0, (m_holder->height() - height) / 2);
    m_body->setGeometry(0, top + int(height * 0.3 * (1 - m_entered)), width, height);
}

void OrderPlaced::returnToLanding()
{
    Navigator *nav = Navigator::of(this);
    if (!nav || !nav->contains(this)) return;
    nav->popUntil(QStringLiteral("/LandingScreen"));
}
