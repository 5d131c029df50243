#include "sync/ui/UnSyncWidgets.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>

namespace UnSyncWidgets {

QWidget *titleBar(const QString &title, const QString &objectName, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(objectName);
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, UiUtil::theme().appBar);
    bar->setPalette(p);
    bar->setFixedHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(label(title, 22, objectName + QStringLiteral(".text"), bar));
    row->addStretch(1);
    return bar;
}

QLabel *label(const QString &text, int size, const QString &objectName, QWidget *parent)
{
    QLabel *l = createLabel(DisplayText(text), size, UiUtil::theme().text, parent);
    l->setObjectName(objectName);
    return l;
}

TouchButton *button(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *b = new TouchButton(text, parent);
    b->setObjectName(objectName);
    b->setMinimumHeight(44);
    b->setFontPixelSize(18);
    UiUtil::getButtonStyle().applyTo(b);
    return b;
}

}  // namespace UnSyncWidgets
