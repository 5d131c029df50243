#include "shell/ui/ButtonMaker.h"

#include "shell/ui/UiUtil.h"

#include <QDebug>
#include <QEvent>

using namespace UiUtil;

ButtonMaker::ButtonMaker(const QIcon &icon, const QString &label, std::function<void()> onTap,
    std::function<void()> onLongPress, QWidget *parent)
    : TouchButton(QString(), parent), m_label(label), m_onLongPress(std::move(onLongPress))
{
    setObjectName(QStringLiteral("buttonMaker.") + label);
    setIcon(icon);
    setIconSize(QSize(28, 28));
    connect(this, &QPushButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
    connect(this, &TouchButton::longPressed, this, [this] {
        if (m_landscape && m_onLongPress) m_onLongPress();
    });
    rebuild();
}

void ButtonMaker::rebuild()
{
    const QSize screen = window()->size();
    qDebug().noquote() << QStringLiteral("log ") + QString::number(screen.width());
    m_landscape = screen.width() > screen.height();
    getButtonStyle().applyTo(this);
    if (m_landscape) {
        setText(m_label);
        setLabelColor(theme().secondaryText);
        setFontPixelSize(screen.width() >= 1000 ? 20 : 15);
        setLineHeight(0.8);
        setLongPressEnabled(true);
    } else {
        setText(QString());
        setLongPressEnabled(false);
    }
    updateGeometry();
}

bool ButtonMaker::event(QEvent *event)
{
    // Follow the window this button ends up in.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        QWidget *top = window();
        if (top != m_watched) {
            if (m_watched) m_watched->removeEventFilter(this);
            m_watched = top;
            if (top != this) top->installEventFilter(this);
        }
        rebuild();
    }
    return TouchButton::event(event);
}

bool ButtonMaker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Resize) rebuild();
    return TouchButton::eventFilter(watched, event);
}
