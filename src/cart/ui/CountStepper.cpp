#include "cart/ui/CountStepper.h"

#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace UiUtil;

namespace {
constexpr int kIcon = 40;

// The add-circle and remove-circle icons.
QIcon circleIcon(const QColor &color, bool plus)
{
    QPixmap pixmap(kIcon, kIcon);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(3, 3, kIcon - 6, kIcon - 6));
    p.setPen(QPen(theme().onColour, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, kIcon / 2.0), QPointF(kIcon - 11, kIcon / 2.0));
    if (plus) p.drawLine(QPointF(kIcon / 2.0, 11), QPointF(kIcon / 2.0, kIcon - 11));
    return QIcon(pixmap);
}
}  // namespace

CountStepper::CountStepper(int initialCount, StepperController *controller, std::function<void(int)> onChange,
    const QFont &countStyle, const QString &name, QWidget *parent)
    : QWidget(parent), m_count(initialCount), m_controller(controller), m_onChange(std::move(onChange))
{
    setObjectName(name);
    if (controller) {
        controller->setParent(this);
        connect(controller, &StepperController::notified, this, &CountStepper::onincrement);
    }
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_strip = new QWidget(this);
    m_strip->setAutoFillBackground(true);
    QPalette strip = m_strip->palette();
    const ThemeColors t = theme();
    strip.setColor(QPalette::Window, withOpacity(t.scrim, 0.5));
    m_strip->setPalette(strip);
    auto *row = new QHBoxLayout(m_strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto makeButton = [&](const QString &id, const QIcon &icon) {
        auto *b = new TouchButton(QString(), m_strip);
        b->setObjectName(name + QLatin1Char('.') + id);
        b->setIcon(icon);
        b->setIconSize(QSize(kIcon, kIcon));
        b->setBackground(Qt::transparent);
        b->setBorder(QColor(), 0);
        b->setPadding(QMargins(0, 0, 0, 0));
        b->setFixedSize(kIcon, kIcon);
        return b;
    };
    TouchButton *minus = makeButton(QStringLiteral("minus"), circleIcon(t.danger, false));
    TouchButton *plus = makeButton(QStringLiteral("plus"), circleIcon(t.success, true));
    m_label = new QLabel(m_strip);
    m_label->setObjectName(name + QStringLiteral(".count"));
    m_label->setFont(countStyle);
    QPalette ink = m_label->palette();
    ink.setColor(QPalette::WindowText, t.onColour);
    m_label->setPalette(ink);
    row->addStretch(1);
    row->addWidget(minus);
    row->addWidget(m_label);
    row->addWidget(plus);
    row->addStretch(1);
    outer->addWidget(m_strip);
    connect(minus, &QPushButton::clicked, this, &CountStepper::ondecrement);
    connect(plus, &QPushButton::clicked, this, &CountStepper::onincrement);
    render();
}

CountStepper::~CountStepper() = default;

void CountStepper::setInitialCount(int count)
{
    m_count = count;
    render();
}

void CountStepper::onincrement()
{
    const std::optional<int> next = StepperController::increment(m_count);
    if (!next) return;
    m_count = *next;
    if (m_onChange) m_onChange(m_count);
    render();
}

void CountStepper::ondecrement()
{
    const std::optional<int> next = StepperController::decrement(m_count);
    if (!next) return;
    m_count = *next;
    if (m_onChange) m_onChange(m_count);
    render();
}

void CountStepper::render()
{
    m_strip->setVisible(m_count > 0);
    m_label->setText(QString::number(m_count));
}
