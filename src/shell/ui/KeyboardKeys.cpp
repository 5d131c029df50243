#include "shell/ui/KeyboardKeys.h"

#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

namespace KeyboardKeys {

TouchButton *key(const QString &label, const QString &objectName, QWidget *parent)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    auto *b = new TouchButton(label, parent);
    b->setObjectName(objectName);
    b->setBackground(t.keyBackground);
    b->setLabelColor(t.keyLabel);
    if (!t.dark) b->setBorder(UiUtil::color(UiUtil::Colors::grey), 1);  // light keys on a white page need an edge
    b->setFontPixelSize(kTextSize);
    b->setPadding(QMargins(2, 2, 2, 2));
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace KeyboardKeys
