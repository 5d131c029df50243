#pragma once
// The area beside a side menu or a pop-up menu, dimmed by `shade` (none by
// default): it takes every touch, and a tap on it closes the menu.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

class MenuScrim : public QWidget {
public:
    std::function<void()> onTap;
    QColor shade = Qt::transparent;
    explicit MenuScrim(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (shade.alpha() > 0) QPainter(this).fillRect(rect(), shade);
    }
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (onTap) onTap();
    }
};
