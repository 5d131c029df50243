#pragma once
// The few drawing pieces the display's faces share.
#include <QColor>
#include <QLabel>
#include <QWidget>

namespace customer_display {

// A rectangle filled with one colour (translucent ones show what is behind).
class Card : public QWidget {
    Q_OBJECT
public:
    explicit Card(const QColor &color, QWidget *parent = nullptr) : QWidget(parent), m_color(color) {}
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// A check-circle outline.
class CheckCircle : public QWidget {
    Q_OBJECT
public:
    explicit CheckCircle(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A plain-text label (texts from messages never run as markup) in the display's font.
QLabel *textLabel(const QString &text, int pixels, const QColor &color = Qt::black, int weight = 400, QWidget *parent = nullptr);
// A thin line, black at 12 %.
QWidget *divider(QWidget *parent = nullptr);
// A label row: `label` on the left, `value` on the right.
QWidget *figureRow(const QString &label, const QString &value, int labelPixels, int valuePixels, bool bold,
    const QString &objectName, QWidget *parent = nullptr);

}  // namespace customer_display
