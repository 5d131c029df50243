#pragma once
// The time picker of the screens, the companion of DatePicker: a card with
// the hour and minute on the 12-hour clock, "Cancel" and "Ok". Its parts are
// named after the given object name (".time", ".cancel", ".ok").
#include <QCoro/QCoroTask>
#include <QString>
#include <QTime>
#include <optional>

class QWidget;

namespace TimePicker {
// Opens over the context's navigator (or on its own without one). The picked
// time of day (whole minutes), or nothing on "Cancel", a tap beside it, or a
// context that went away. A help text, when given, heads the card (".help").
QCoro::Task<std::optional<QTime>> pick(QWidget *context, QTime start, QString objectName, QString helpText = QString());
}  // namespace TimePicker
