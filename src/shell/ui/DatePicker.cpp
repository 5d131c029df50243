#include "shell/ui/DatePicker.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
#include "shell/ui/UiUtil.h"

#include <QCalendarWidget>
#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

QCoro::Task<std::optional<QDate>> DatePicker::pick(QWidget *context, QDate start, QDate first, QDate last, QString objectName)
{
    QPointer<QWidget> alive(context);
    QPointer<CardDialog> dialog = new CardDialog(context);
    dialog->setObjectName(objectName);
    dialog->setCardColor(UiUtil::theme().dialogBackground);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 20, 20, 20);
    auto *calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(objectName + QStringLiteral(".calendar"));
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(start);
    layout->addWidget(calendar);
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    for (const auto &[name, label, accept] : {std::tuple{".cancel", ShellTexts::cancel, false}, std::tuple{".ok", ShellTexts::ok, true}}) {
        auto *button = new TouchButton(label, dialog);
        button->setObjectName(objectName + QLatin1String(name));
        UiUtil::getButtonStyle().applyTo(button);
        QObject::connect(button, &QPushButton::clicked, dialog, accept ? &QDialog::accept : &QDialog::reject);
        row->addWidget(button);
    }
    layout->addLayout(row);

    // Only a navigator the context lies in: a screen shown on its own gets its own window.
    Navigator *nav = nullptr;
    for (QWidget *w = context; w && !nav; w = w->parentWidget()) nav = qobject_cast<Navigator *>(w);
    if (nav) {
        co_await nav->showDialog(dialog);
    } else {
        dialog->open();
        co_await qCoro(dialog.data(), &QDialog::finished);
    }
    if (!alive || !dialog) co_return std::nullopt;
    std::optional<QDate> picked;
    if (dialog->result() == QDialog::Accepted) picked = calendar->selectedDate();
    dialog->deleteLater();
    co_return picked;
}
