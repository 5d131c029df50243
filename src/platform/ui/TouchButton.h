#pragma once
// A button made for fingers: large, flat colours, clear pressed state (no
// hover effects), an optional long press. Draws itself from its properties, so
// a screen sets colours in code and a test can read them back.
#include <QColor>
#include <QMargins>
#include <QPushButton>
#include <QTimer>

class QPainter;

class TouchButton : public QPushButton {
    Q_OBJECT
public:
    explicit TouchButton(const QString &text = QString(), QWidget *parent = nullptr);

    void setBackground(const QColor &color);
    QColor background() const { return m_background; }
    void setLabelColor(const QColor &color);
    QColor labelColor() const { return m_labelColor; }
    void setBorder(const QColor &color, qreal width);
    QColor borderColor() const { return m_borderColor; }
    qreal borderWidth() const { return m_borderWidth; }
    // A negative radius rounds the ends fully (a pill).
    void setRadius(qreal radius);
    qreal radius() const { return m_radius; }
    void setFontPixelSize(int pixels);
    int fontPixelSize() const { return m_fontPixels; }
    void setBold(bool bold);
    // Lets the label shrink until it fits the button.
    void setShrinkToFit(bool on);
    void setLineHeight(qreal factor);
    void setPadding(const QMargins &padding);
    void setPreferredSize(const QSize &size);
    void setLongPressEnabled(bool on) { m_longPress = on; }
    // A spring press: while held the button shrinks to 75 % and fades,
    // instead of darkening.
    void setSpringPress(bool on);
    bool springPress() const { return m_spring; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kLongPressMs = 500;

Q_SIGNALS:
    void longPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Shrinks and fades what `painter` draws next while a spring button is held.
    void applySpring(QPainter &painter) const;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFont labelFont(int pixels) const;
    QSize labelSize(const QFont &font) const;

    QColor m_background = QColor(0xF5, 0xF5, 0xF5);
    QColor m_labelColor = Qt::black;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    qreal m_radius = 5;
    int m_fontPixels = 20;
    bool m_bold = false;
    bool m_shrink = false;
    bool m_spring = false;
    qreal m_lineHeight = 1.0;
    QMargins m_padding{16, 8, 16, 8};
    QSize m_preferred;
    bool m_longPress = false;
    bool m_longPressFired = false;
    QTimer m_pressTimer;
};
