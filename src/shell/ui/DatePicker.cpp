#include "shell/ui/DatePicker.h"

#include "platform/ui/CardDialog.h"
#include "shell/ui/PickerCard.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QVBoxLayout>

QCoro::Task<std::optional<QDate>> DatePicker::pick(QWidget *context, QDate start, QDate first, QDate last, QString objectName)
{
    QPointer<QWidget> alive(context);
    QVBoxLayout *layout = nullptr;
    QPointer<CardDialog> dialog = PickerCard::make(context, objectName, &layout);
    auto *calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(objectName + QStringLiteral(".calendar"));
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(start);
    layout->addWidget(calendar);
    PickerCard::addButtons(dialog, layout, objectName);

    const bool accepted = co_await PickerCard::show(alive, dialog);
    if (!dialog) co_return std::nullopt;
    std::optional<QDate> picked;
    if (accepted) picked = calendar->selectedDate();
    dialog->deleteLater();
    co_return picked;
}
