#pragma once
// A slide-to-start control: the track with its knob and caption. Dragging the
// knob within 55 px of the track's right end runs it; letting go earlier, or
// dragging left of where the knob starts, springs the knob back and runs nothing.
#include <QString>
#include <QWidget>

class SlideToStart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr int kMargin = 5;
    static constexpr int kKnob = 50;
    static constexpr int kReach = 55;  // how close to the right end completes it

    explicit SlideToStart(const QString &caption = QString(), QWidget *parent = nullptr);
    QSize sizeHint() const override { return {480, kHeight}; }
    qreal offset() const { return m_offset; }
    bool captionShown() const { return m_captionShown; }
    void setPrimary(const QColor &color);

Q_SIGNALS:
    void completed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF knob() const;
    void reset();

    QString m_caption;
    QColor m_primary;
    qreal m_offset = 0;
    bool m_captionShown = true;
    bool m_dragging = false;
};
