#pragma once
// The date picker of the screens: a calendar card limited to a range of days,
// with "Cancel" and "Ok". Its parts are named after the given object name
// (".calendar", ".cancel", ".ok").
#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace DatePicker {
// Opens over the context's navigator (or on its own without one). The picked
// day, or nothing on "Cancel", a tap beside it, or a context that went away.
QCoro::Task<std::optional<QDate>> pick(QWidget *context, QDate start, QDate first, QDate last, QString objectName);
}  // namespace DatePicker
