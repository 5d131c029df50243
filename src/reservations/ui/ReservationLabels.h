#pragma once
// Labels of the reservation screens: the customer's texts shown as they
// stand, never read as rich text.
#include "shell/ui/UiUtil.h"

#include <QLabel>

namespace ReservationLabels {
inline QLabel *plain(const QString &text, const QColor &ink, int size, QWidget *parent, QFont::Weight weight = QFont::Normal)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    UiUtil::setInk(l, ink, size, weight);
    return l;
}
}  // namespace ReservationLabels
