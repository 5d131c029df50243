#include "shell/ui/DatePicker.h"

#include "shell/ui/PickerCard.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QVBoxLayout>

QCoro::Task<std::optional<QDate>> DatePicker::pick(QWidget *context, QDate start, QDate first, QDate last, QString objectName)
{
    QPointer<QWidget> alive(context);
    QPointer<DialogCard> dialog = PickerCard::make(context, objectName);
    auto *calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(dialog->nameOf(QStringLiteral("calendar")));
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(start);
    dialog->column()->addWidget(calendar);
    PickerCard::addButtons(dialog);

    const bool accepted = co_await PickerCard::show(alive, dialog.data());
    if (!dialog) co_return std::nullopt;
    std::optional<QDate> picked;
    if (accepted) picked = calendar->selectedDate();
    dialog->deleteLater();
    co_return picked;
}
