#pragma once
// The key of the ask-price, change-price and change-quantity keypads: a text
// button in the shared key style, 60 to 120 high, handing its label to `onKey`.
#include "platform/ui/TouchButton.h"

#include <functional>

class AskPriceButton : public TouchButton {
    Q_OBJECT
public:
    AskPriceButton(const QString &label, std::function<void(const QString &)> onKey, QWidget *parent = nullptr);
    QString label() const { return m_label; }

    static constexpr int kMinHeight = 60;
    static constexpr int kMaxHeight = 120;

private:
    QString m_label;
};
