#pragma once
// A drawn stand-in for an animation file the project does not ship: a widget
// of a fixed size that draws itself in once, its progress running from 0 to 1
// over the given time as it opens.
#include <QSize>
#include <QVariantAnimation>
#include <QWidget>

class DrawnIn : public QWidget {
public:
    DrawnIn(QSize size, int durationMs, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(size);
        auto *grow = new QVariantAnimation(this);
        grow->setStartValue(0.0);
        grow->setEndValue(1.0);
        grow->setDuration(durationMs);
        grow->setEasingCurve(QEasingCurve::OutCubic);
        connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_done = v.toReal();
            update();
        });
        grow->start(QAbstractAnimation::DeleteWhenStopped);
    }

protected:
    // How far it is drawn in, 0 to 1.
    qreal done() const { return m_done; }

private:
    qreal m_done = 0;
};
