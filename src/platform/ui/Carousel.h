#pragma once
// Pictures shown one at a time across the whole widget, each scaled to cover
// it: every `period` the next one slides in from the right over `slide`, at
// the end it starts again when looping, and it holds still while a finger
// (or the mouse) is down on it. A period under 1 s does not turn at all, so
// a mistyped setting never makes the pictures flicker. An empty or null
// picture leaves its slide empty.
#include <QImage>
#include <QList>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>

class Carousel : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShortestPeriod{1'000};

    explicit Carousel(QWidget *parent = nullptr);

    // Both real durations, taken through Timing.
    void setPeriod(std::chrono::milliseconds period);
    std::chrono::milliseconds period() const { return m_period; }
    void setSlideDuration(std::chrono::milliseconds slide);
    void setLoop(bool loop);
    bool loops() const { return m_loop; }

    // Replaces the pictures; the first one shows.
    void setImages(QList<QImage> images);
    int count() const { return int(m_images.size()); }
    int currentIndex() const { return m_current; }
    bool isTurning() const { return m_timer.isActive(); }
    bool isPaused() const { return m_pressed; }
    // Slides to the next picture now (what the timer does).
    void next();

Q_SIGNALS:
    void currentChanged(int index);
    void doubleTapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void restartTimer();
    void setPressed(bool pressed);
    void drawCover(QPainter &painter, const QImage &image, const QRect &area) const;

    QList<QImage> m_images;
    std::chrono::milliseconds m_period{3'000};
    std::chrono::milliseconds m_slide{800};
    bool m_loop = true;
    bool m_pressed = false;
    int m_current = 0;
    int m_incoming = -1;
    qreal m_progress = 0;
    QTimer m_timer;
    QVariantAnimation m_animation;
};
