#include "settings/ui/AdminToolsDialogs.h"

#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/AdminToolsTexts.h"
#include "shell/ui/DialogCard.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace AdminToolsDialogs {

namespace {
DialogCard *card(const QString &name, const QString &title, const QString &message)
{
    auto *dialog = new DialogCard(name);
    dialog->setPadding(QMargins(24, 20, 24, 20), 14);
    dialog->widthStrut(460);
    dialog->title(DisplayText(title), 22);
    QLabel *text = dialog->leftText(QStringLiteral("message"), DisplayText(message), 17);
    text->setWordWrap(true);
    dialog->column()->addWidget(text);
    return dialog;
}
}  // namespace

CardDialog *buildWipe(const WipeAsk &, RouteOptions *options)
{
    DialogCard *dialog = card(QStringLiteral("adminTools.wipe"), AdminToolsTexts::alert, AdminToolsTexts::wipeQuestion);
    QLineEdit *field = dialog->field(QStringLiteral("field"), QString(), false);
    dialog->column()->addWidget(field);
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), AdminToolsTexts::cancel, QVariant());
    TouchButton *ok = dialog->button(QStringLiteral("ok"), AdminToolsTexts::ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, field] { dialog->answer(field->text()); });
    dialog->buttonRow({cancel, ok}, 412, 48, 12);
    options->barrierDismissible = true;
    return dialog;
}

CardDialog *buildKitchenClear(const KitchenClearAsk &, RouteOptions *options)
{
    DialogCard *dialog = card(QStringLiteral("adminTools.kdsClear"), AdminToolsTexts::clearTitle, AdminToolsTexts::clearQuestion);
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), AdminToolsTexts::cancel, false);
    TouchButton *ok = dialog->answerButton(QStringLiteral("ok"), AdminToolsTexts::ok, true);
    dialog->buttonRow({cancel, ok}, 412, 48, 12);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace AdminToolsDialogs
