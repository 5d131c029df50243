#pragma once
// A slide-to-confirm control: dragging the knob to the far end completes it;
// letting go earlier springs it back.
#include <QWidget>

class SlideControl : public QWidget {
    Q_OBJECT
public:
    explicit SlideControl(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {320, 64}; }
    double position() const { return m_position; }  // 0..1

Q_SIGNALS:
    void completed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF knob() const;
    double m_position = 0;
    bool m_dragging = false;
    qreal m_grab = 0;
};
