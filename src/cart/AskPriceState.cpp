#include "cart/AskPriceState.h"

#include "cart/CartDialogTexts.h"
#include "store/ShortestDecimal.h"

QString AskPriceState::applyKey(const QString &text, const QString &key)
{
    if (key == CartDialogTexts::backspace) return text.left(qMax(0, text.size() - 1));
    return text + key;
}

QString AskPriceState::weightText(bool answered, const QVariant &value)
{
    if (!answered || !value.isValid() || value.isNull()) return CartDialogTexts::noWeight;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) return utils::shortestDecimal(value.toDouble());
    const QString text = value.toString();
    return text.isEmpty() ? CartDialogTexts::noWeight : text;
}
