#include "shell/ui/EntryDialogParts.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/TextInputController.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

namespace EntryDialogParts {

void closeWith(QDialog *dialog, const QVariant &answer)
{
    Navigator::close(dialog, answer);
}

QIcon tick(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, qMax(2.0, size / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[] = {{size * 0.2, size * 0.52}, {size * 0.42, size * 0.74}, {size * 0.8, size * 0.3}};
    painter.drawPolyline(points, 3);
    return QIcon(pixmap);
}

TouchButton *iconButton(QWidget *parent, const QString &name, const QIcon &icon, const QColor &background)
{
    auto *b = new TouchButton(QString(), parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(28, 28));
    b->setBackground(background);
    b->setBorder(QColor(), 0);
    b->setRadius(0);
    return b;
}

void bind(QLineEdit *field, TextInputController *target)
{
    field->setText(target->text());
    QObject::connect(field, &QLineEdit::textEdited, target, &TextInputController::setText);
    QObject::connect(target, &TextInputController::textChanged, field, [field](const QString &text) {
        if (field->text() != text) field->setText(text);
    });
}

QWidget *scroller(QWidget *parent, const QString &name, QScrollArea **area)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on
    if (area) *area = scroll;
    return content;
}

}  // namespace EntryDialogParts
