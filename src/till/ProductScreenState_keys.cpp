// Codes typed on a keyboard or by a keyboard-wedge scanner, without a field
// having focus: letters and digits until Return.
#include "till/ProductScreenState.h"

#include "shell/Pref.h"
#include "till/ProductSearchModel.h"
#include "till/TillTexts.h"

namespace {
bool allowed(const QString &text)
{
    if (text.size() != 1) return false;
    const char16_t c = text.front().unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}
}  // namespace

void ProductScreenState::keyTyped(const QString &text)
{
    // Scanner noise and a code that never ends stay outside the buffer.
    if (!allowed(text) || keyBuffer.size() >= kKeyBufferLimit) return;
    keyBuffer += text;
    redraw();
}

QCoro::Task<void> ProductScreenState::keyReturn()
{
    const auto live = alive();
    const QString code = keyBuffer;
    if (code.size() == 12 && code.startsWith(u"01") && Pref::getPrefBool(TillSettings::casBarcode)) {
        // A scale label is never searched as a product code.
        m_cart->weightScale(code);
        keyBuffer.clear();
        redraw();
        co_return;
    }
    const std::optional<ProductObject> product = co_await ProductSearchPrompts::productSearch(code);
    if (!live) co_return;
    keyBuffer.clear();
    redraw();
    if (product) (void)co_await m_cart->addToUnorderedList(*product);
}
