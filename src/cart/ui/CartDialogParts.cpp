#include "cart/ui/CartDialogParts.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

using namespace UiUtil;

namespace CartDialogParts {

CardDialog *card(const QString &name, const QColor &background)
{
    auto *dialog = new CardDialog();
    dialog->setObjectName(name);
    dialog->setCardColor(background);
    dialog->setCornerRadius(10);
    dialog->setEdge(color(Colors::grey), 1);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    return dialog;
}

QVBoxLayout *column(QDialog *dialog) { return static_cast<QVBoxLayout *>(dialog->layout()); }

void answer(QDialog *dialog, const QVariant &value)
{
    Navigator::close(dialog, value);
}

TouchButton *answerButton(QDialog *dialog, const QString &id, const QString &label, const QVariant &value)
{
    auto *b = new TouchButton(label, dialog);
    b->setObjectName(dialog->objectName() + QLatin1Char('.') + id);
    b->setShrinkToFit(true);
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, value] { answer(dialog, value); });
    return b;
}

TouchButton *iconButton(QDialog *dialog, const QString &id, const QIcon &icon, const QColor &ground, int iconSize)
{
    auto *b = new TouchButton(QString(), dialog);
    b->setObjectName(dialog->objectName() + QLatin1Char('.') + id);
    b->setAccessibleName(id);
    b->setIcon(icon);
    b->setIconSize(QSize(iconSize, iconSize));
    b->setBackground(ground);
    b->setRadius(0);
    b->setMinimumHeight(iconSize + 16);
    return b;
}

QIcon checkIcon(const QColor &ink, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, qMax(2.0, size / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[] = {{size * 0.2, size * 0.52}, {size * 0.42, size * 0.74}, {size * 0.8, size * 0.28}};
    painter.drawPolyline(points, 3);
    return QIcon(pixmap);
}

QIcon timerIcon(const QColor &ink, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, qMax(2.0, size / 12.0), Qt::SolidLine, Qt::RoundCap));
    const QRectF face(size * 0.18, size * 0.24, size * 0.64, size * 0.64);
    painter.drawEllipse(face);
    painter.drawLine(face.center(), QPointF(face.center().x(), face.top() + size * 0.12));
    painter.drawLine(QPointF(size * 0.4, size * 0.12), QPointF(size * 0.6, size * 0.12));
    return QIcon(pixmap);
}

QLineEdit *field(QDialog *dialog, const QString &id, const QString &label, bool numeric)
{
    const ThemeColors t = theme();
    auto *edit = new QLineEdit(dialog);
    edit->setObjectName(dialog->objectName() + QLatin1Char('.') + id);
    edit->setPlaceholderText(label);
    edit->setAccessibleName(label);
    edit->setMinimumHeight(48);
    if (numeric) edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:4px 8px;font-size:20px;"
                                       "color:%2;background:transparent;}QLineEdit:focus{border:2px solid %3;}")
                            .arg(color(Colors::grey).name(), t.text.name(), t.primary.name()));
    return edit;
}

QWidget *labelled(QLineEdit *field, QWidget *wrapper)
{
    auto *box = new QWidget();  // placed by the layout it is added to
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(field->placeholderText(), box);
    caption->setObjectName(field->objectName() + QStringLiteral(".label"));
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet(QStringLiteral("font-size:13px;color:%1;").arg(color(Colors::grey).name()));
    column->addWidget(caption);
    column->addWidget(wrapper ? wrapper : field);
    return box;
}

}  // namespace CartDialogParts
