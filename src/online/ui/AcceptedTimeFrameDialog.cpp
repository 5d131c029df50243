#include "online/ui/AcceptedTimeFrameDialog.h"

#include "online/OnlineOrderTexts.h"
#include "platform/Clock.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QLineEdit>

namespace {
PresetFieldDialog::Layout acceptTimeLayout()
{
    PresetFieldDialog::Layout l{QStringLiteral("dlg.acceptTime"), OnlineOrderTexts::acceptTime, true, {},
        OnlineOrderTexts::accept, &UiUtil::ThemeColors::success};
    for (int minutes : OnlineOrderTexts::acceptPresets)
        l.presets.append({QString::number(minutes), QString::number(minutes) + QLatin1Char(' ') + OnlineOrderTexts::minutes});
    return l;
}
}  // namespace

AcceptedTimeFrameDialog::AcceptedTimeFrameDialog() : PresetFieldDialog(acceptTimeLayout()), m_openedMs(Clock::nowMs())
{
    connect(action(), &QPushButton::clicked, this, [this] {
        const std::optional<AcceptResult> result = online::readAcceptTime(input()->text(), m_openedMs);
        answer(result ? QVariant::fromValue(*result) : QVariant());
    });
}

CardDialog *AcceptedTimeFrameDialog::build(const AcceptTimeAsk &, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new AcceptedTimeFrameDialog();
}
