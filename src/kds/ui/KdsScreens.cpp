#include "kds/ui/KdsScreens.h"

#include "kds/KdsAsks.h"
#include "kds/KdsController.h"
#include "kds/KdsTexts.h"
#include "kds/ui/KdsHomePage.h"
#include "platform/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "shell/ControllerRow.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/ScreenRegistry.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
QDialog *clearAllDialog(const KdsClearAllAsk &, RouteOptions *options)
{
    auto *card = new DialogCard(QStringLiteral("kds.clearAllDialog"));
    card->setPadding(24, 16);
    card->title(DisplayText(KdsTexts::clearTitle), 22);
    card->column()->addWidget(card->text(QStringLiteral("message"), DisplayText(KdsTexts::clearQuestion), 18));
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    TouchButton *cancel = card->answerButton(QStringLiteral("cancel"), KdsTexts::cancel, false);
    TouchButton *ok = card->answerButton(QStringLiteral("ok"), KdsTexts::ok, true);
    for (TouchButton *b : {cancel, ok}) {
        b->setMinimumSize(120, 48);
        row->addWidget(b);
    }
    card->column()->addLayout(row);
    options->barrierDismissible = true;
    return card;
}
}  // namespace

void registerKdsScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/KdsHomePage"), [](const QJsonObject &) { return new KdsHomePage(); });
    screens.dialog<KdsClearAllAsk>(&clearAllDialog);
    screens.controller(ControllerRow::registeredBy<KdsController>("KdsController", {"DatabaseController"},
        [] { KdsController::registerIn(); }));
}
