#pragma once
// The dimmed area beside a side menu or a pop-up menu: it takes every touch,
// and a tap on it closes the menu.
#include <QMouseEvent>
#include <QWidget>
#include <functional>

class MenuScrim : public QWidget {
public:
    std::function<void()> onTap;
    explicit MenuScrim(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground); }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (onTap) onTap();
    }
};
