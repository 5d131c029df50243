#include "kiosk/ui/KioskQuestionDialog.h"

#include "kiosk/KioskTexts.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KioskQuestionDialog::KioskQuestionDialog(const QString &name, const QList<KioskTextRun> &runs, const QVariant &no,
    const QVariant &yes, QWidget *parent)
    : DialogCard(name, parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    setCardColor(k.kioskPanel);
    setCornerRadius(20);
    setPadding(22, 16);
    setMinimumSize(450, 150);
    auto *message = new QLabel(richText(runs), this);
    message->setObjectName(nameOf(QStringLiteral("message")));
    message->setTextFormat(Qt::RichText);
    message->setWordWrap(true);
    message->setFixedWidth(420);
    message->setStyleSheet(QStringLiteral("color:%1;font-size:16px;background:transparent;").arg(k.text.name()));
    column()->addWidget(message);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    const auto make = [&](const QString &id, const QString &label, const QVariant &value, bool strong) {
        TouchButton *b = answerButton(id, label, value);
        b->setFixedHeight(48);
        b->setFontPixelSize(18);
        b->setBackground(strong ? k.kioskAccent : QColor(Qt::transparent));
        b->setLabelColor(strong ? k.kioskOnAccent : k.text);
        b->setBorder(k.kioskAccent, strong ? 0 : 1.5);
        buttons->addWidget(b, 1);
    };
    make(QStringLiteral("cancel"), KioskTexts::cancel, no, false);
    make(QStringLiteral("proceed"), KioskTexts::proceed, yes, true);
    column()->addLayout(buttons);
}

QString KioskQuestionDialog::richText(const QList<KioskTextRun> &runs)
{
    QString rich;
    for (const KioskTextRun &run : runs) {
        const QString words = run.text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        rich += run.bold ? QStringLiteral("<b>") + words + QStringLiteral("</b>") : words;
    }
    return rich;
}

CardDialog *KioskQuestionDialog::build(const KioskQuestionAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new KioskQuestionDialog(QStringLiteral("dlg.kioskQuestion"), ask.runs, 0, 1);
}
