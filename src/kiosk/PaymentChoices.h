#pragma once
// Which ways to pay the kiosk's payment choice offers, from the terminal's
// settings, and the choice it makes by itself when only one is offered.
#include <optional>

struct PaymentChoices {
    // The codes the choice closes with (the checkout acts on exactly these).
    enum Code : int { Cancel = 0, Card = 1, Counter = 2, Qr = 3 };

    bool crypto = false;   // `PIN_ENABLE`: "Pay with crypto"
    bool counter = false;  // `PAY_AT_COUNTER`: "Pay at Counter"
    bool eftpos = true;    // `EFTPOS_ON_KIOSK`: "Pay by EFTPOS"

    // Read at the moment of use, each with its own default.
    static PaymentChoices read();
    // The one way offered, when exactly one is; none otherwise.
    std::optional<int> automatic() const;
};
