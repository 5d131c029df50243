#include "cart/AskPriceState.h"

#include "cart/CartDialogTexts.h"
#include "store/ShortestDecimal.h"

AskPriceState AskPriceState::fromArguments(const QVariantMap &arguments)
{
    AskPriceState state;
    state.askprice = arguments.value(QStringLiteral("askprice")).toBool();
    state.askqty = arguments.value(QStringLiteral("askqty")).toBool();
    state.weight = arguments.value(QStringLiteral("weight")).toBool();
    state.scale = arguments.value(QStringLiteral("scale")).toBool();
    return state;
}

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

QVariantMap AskPriceState::result(const QString &price, const QString &quantity, const QString &weight)
{
    QVariantMap map;
    map.insert(CartDialogKeys::price, price);
    map.insert(CartDialogKeys::quantity, quantity);
    map.insert(CartDialogKeys::weight, weight);
    return map;
}
