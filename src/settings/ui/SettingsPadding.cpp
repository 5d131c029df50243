#include "settings/ui/SettingsPadding.h"

#include <QScrollArea>
#include <QVBoxLayout>

SettingsPadding::SettingsPadding(QWidget *child, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPortrait, 0, kPortrait, 0);
    child->setParent(this);
    column->addWidget(child);
}

void SettingsPadding::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void SettingsPadding::place()
{
    // The screen's shape, not the page's: a narrow page on a wide screen is still landscape.
    const QWidget *top = window();
    const int side = top->width() > top->height() ? kLandscape : kPortrait;
    layout()->setContentsMargins(side, 0, side, 0);
}

QScrollArea *SettingsPadding::scrolling(QWidget *body, const QString &name, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new SettingsPadding(body));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);
    return scroll;
}
