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
    if (t.keyEdge.isValid()) b->setBorder(t.keyEdge, 1);
    b->setFontPixelSize(kTextSize);
    b->setPadding(QMargins(2, 2, 2, 2));
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace KeyboardKeys
