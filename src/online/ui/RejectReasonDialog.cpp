#include "online/ui/RejectReasonDialog.h"

#include "online/OnlineOrderTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QLineEdit>

namespace {
PresetFieldDialog::Layout rejectReasonLayout()
{
    PresetFieldDialog::Layout l{QStringLiteral("dlg.rejectReason"), OnlineOrderTexts::rejectReason, false, {},
        OnlineOrderTexts::reject, &UiUtil::ThemeColors::danger};
    int n = 0;
    for (const QString &reason : OnlineOrderTexts::rejectPresets) l.presets.append({QString::number(n++), reason});
    return l;
}
}  // namespace

RejectReasonDialog::RejectReasonDialog() : PresetFieldDialog(rejectReasonLayout())
{
    connect(action(), &QPushButton::clicked, this, [this] { answer(input()->text()); });
}

CardDialog *RejectReasonDialog::build(const RejectReasonAsk &, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new RejectReasonDialog();
}
