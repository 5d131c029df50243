#include "kiosk/ui/ComboQuestionDialog.h"

#include "kiosk/KioskTexts.h"
#include "platform/DisplayText.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "shell/ui/utils.h"
#include "state/GlobalStateController.h"

#include <QLabel>
#include <QVBoxLayout>

namespace comboQuestionParts {
std::optional<nlohmann::ordered_json> configuration()
{
    auto *state = Get::find<GlobalStateController>();
    if (!state) return std::nullopt;
    return std::optional<nlohmann::ordered_json>(std::in_place, state->configurationData());
}
}  // namespace comboQuestionParts
using namespace comboQuestionParts;

ComboQuestionDialog::ComboQuestionDialog(const ComboQuestionAsk &ask, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.comboQuestion"), parent)
{
    const std::optional<nlohmann::ordered_json> config = configuration();
    const QColor ground = utils::getKioskContainerBackground(config).value_or(UiUtil::theme().paper);
    const QColor ink = utils::getKioskTextColor(config).value_or(utils::invertColor(ground));
    setCardColor(ground);
    setCornerRadius(12);
    setPadding(QMargins(28, 24, 28, 24), 18);
    widthStrut(520);
    if (!ask.title.isEmpty()) title(DisplayText(ask.title), 22)->setStyleSheet(
        QStringLiteral("color:%1;font-size:22px;font-weight:600;background:transparent;").arg(ink.name()));
    QLabel *message = text(QStringLiteral("message"), DisplayText(ask.message), 22, ink);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    column()->addWidget(message);
    const UiUtil::ThemeColors kiosk = UiUtil::theme();
    TouchButton *no = answerButton(QStringLiteral("no"), KioskTexts::no, false);
    no->setBackground(Qt::transparent);
    no->setBorder(ink, 1);
    no->setLabelColor(ink);
    TouchButton *yes = answerButton(QStringLiteral("yes"), KioskTexts::yes, true);
    yes->setBackground(kiosk.kioskAccent);
    yes->setLabelColor(kiosk.kioskOnAccent);
    for (TouchButton *b : {no, yes}) {
        b->setFontPixelSize(20);
        b->setRadius(8);
    }
    buttonRow({no, yes}, 440, 60, 16);
}

CardDialog *ComboQuestionDialog::build(const ComboQuestionAsk &ask, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new ComboQuestionDialog(ask);
}
