#include "payment/ui/PaymentTypeButton.h"

#include "platform/ui/Navigator.h"
#include "shell/ui/UiUtil.h"

#include <QGuiApplication>
#include <QScreen>

using namespace UiUtil;

namespace {
constexpr qreal kOutline = 0.5;

// The area the button is shown on: its navigator's, else its window's, else the screen's.
QSize screenOf(const QWidget *w)
{
    if (const Navigator *nav = Navigator::of(w)) return nav->size();
    if (w->window() != w) return w->window()->size();
    if (QScreen *screen = QGuiApplication::primaryScreen()) return screen->size();
    return QSize(1280, 800);
}

bool landscape(const QWidget *w)
{
    const QSize s = screenOf(w);
    return s.width() > s.height();
}

int percentOf(int length, int percent) { return length * percent / 100; }

void connectTap(TouchButton *b, const PaymentAction &onTap)
{
    if (onTap) QObject::connect(b, &QPushButton::clicked, b, [onTap] { onTap(); });
    else b->setEnabled(false);
}

void styleKey(TouchButton *b, int fontPixels)
{
    b->setBackground(PaymentKeyColors::key());
    b->setLabelColor(PaymentKeyColors::label());
    b->setBorder(theme().edge, kOutline);
    b->setFontPixelSize(fontPixels);
    b->setShrinkToFit(true);
    b->setPadding(QMargins(2, 2, 2, 2));
}
}  // namespace

namespace PaymentKeyColors {
QColor key() { return theme().keyBackground; }
QColor lightKey() { return lightTheme().keyBackground; }
QColor label() { return theme().text; }
}  // namespace PaymentKeyColors

TenderButton::TenderButton(const QString &label, const PaymentAction &onTap, int height, int width, QWidget *parent)
    : TouchButton(label, parent), m_width(width)
{
    getButtonStyle().applyTo(this);
    setFixedHeight(height);
    setShrinkToFit(true);
    setFontPixelSize(16);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connectTap(this, onTap);
}

void TenderButton::showEvent(QShowEvent *event)
{
    if (landscape(this)) {
        setFixedWidth(m_width);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(m_width);
    }
    TouchButton::showEvent(event);
}

PaymentTypeButton::PaymentTypeButton(const QString &label, PaymentAction onTap, QWidget *parent)
    : TenderButton(label, onTap, kHeight, kWidth, parent)
{
    // The frame shows only where keys need an edge (the light theme).
    if (!theme().keyEdge.isValid()) setBorder(QColor(), 0);
}

PaymentTypeButton2::PaymentTypeButton2(const QString &label, PaymentAction onTap, QWidget *parent)
    : TenderButton(label, onTap, kHeight, kWidth, parent)
{
}

PaymentNumberButton2::PaymentNumberButton2(const QString &label, PaymentAction onTap, PaymentAction onLongPress,
    QWidget *parent)
    : TouchButton(label, parent)
{
    styleKey(this, 20);
    setRadius(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connectTap(this, onTap);
    setLongPressEnabled(true);  // so a long press never counts as a tap
    if (onLongPress) connect(this, &TouchButton::longPressed, this, [onLongPress] { onLongPress(); });
}

void PaymentNumberButton2::showEvent(QShowEvent *event)
{
    const QSize s = screenOf(this);
    setMinimumWidth(percentOf(s.width(), 9));
    setFixedHeight(percentOf(s.height(), 10));
    TouchButton::showEvent(event);
}

PaymentNumberButton3::PaymentNumberButton3(const QString &label, PaymentAction onTap, QWidget *parent)
    : TouchButton(label, parent)
{
    styleKey(this, 18);
    setRadius(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connectTap(this, onTap);
}

PaymentOtherButton::PaymentOtherButton(const QString &label, PaymentAction onTap, const QColor &background,
    int inactiveDurationSeconds, QWidget *parent)
    : InactiveTextButton(std::move(onTap), label, inactiveDurationSeconds, parent)
{
    setBackground(background);
    // Only a key in the light key colour needs an outline and dark ink to stand out.
    const bool light = background.rgba() == PaymentKeyColors::lightKey().rgba();
    const ThemeColors t = theme();
    setLabelColor(light ? t.onLight : t.onColour);
    setBorder(light ? t.edge : QColor(), light ? kOutline : 0);
    setRadius(0);
    setFontPixelSize(18);
    setShrinkToFit(true);
    setPadding(QMargins(2, 2, 2, 2));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PaymentOtherButton::showEvent(QShowEvent *event)
{
    const QSize s = screenOf(this);
    setMinimumWidth(percentOf(s.width(), 9));
    setFixedHeight(percentOf(s.height(), 9));
    InactiveTextButton::showEvent(event);
}
