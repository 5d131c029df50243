#include "shell/ui/TimePicker.h"

#include "platform/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/PickerCard.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

QCoro::Task<std::optional<QTime>> TimePicker::pick(QWidget *context, QTime start, QString objectName, QString helpText)
{
    QPointer<QWidget> alive(context);
    QPointer<DialogCard> dialog = PickerCard::make(context, objectName);
    QVBoxLayout *layout = dialog->column();
    layout->setSpacing(16);
    if (!helpText.isEmpty()) layout->addWidget(dialog->leftText(QStringLiteral("help"), DisplayText(helpText), 18));
    auto *time = new QTimeEdit(QTime(start.hour(), start.minute()), dialog);
    time->setObjectName(dialog->nameOf(QStringLiteral("time")));
    time->setDisplayFormat(QStringLiteral("hh:mm AP"));
    time->setButtonSymbols(QAbstractSpinBox::NoButtons);
    time->setMinimumSize(280, 64);
    QFont font = time->font();
    font.setPixelSize(32);
    time->setFont(font);
    time->setAlignment(Qt::AlignCenter);
    layout->addWidget(time);
    // Steps big enough for a finger; the field's own arrows are not.
    auto *steps = new QHBoxLayout();
    steps->setSpacing(8);
    const std::tuple<const char *, const char *, int> kSteps[] = {{"hourDown", "- 1 h", -3600}, {"hourUp", "+ 1 h", 3600},
        {"minuteDown", "- 1 min", -60}, {"minuteUp", "+ 1 min", 60}, {"halfDay", "AM / PM", 12 * 3600}};
    for (const auto &[id, label, seconds] : kSteps) {
        TouchButton *step = dialog->button(QLatin1String(id), QString::fromLatin1(label));
        UiUtil::getButtonStyle().applyTo(step);
        step->setMinimumHeight(48);
        QObject::connect(step, &QPushButton::clicked, time, [time, seconds = seconds] { time->setTime(time->time().addSecs(seconds)); });
        steps->addWidget(step);
    }
    layout->addLayout(steps);
    PickerCard::addButtons(dialog);

    const bool accepted = co_await PickerCard::show(alive, dialog.data());
    if (!dialog) co_return std::nullopt;
    std::optional<QTime> picked;
    if (accepted) picked = time->time();
    dialog->deleteLater();
    co_return picked;
}
