#pragma once
// What the customers' screens ask of the person at the terminal.
#include <QString>

// The voucher code (customers/ui/VoucherDialog): not closed by a tap beside
// it. Answers the field's whole text (maybe empty) from "Use", its first 11
// characters from the keyboard's go (a shorter text is not taken that way),
// none from the close mark.
struct VoucherAsk {
    static constexpr const char *name = "VoucherDialog";
    using Answer = QString;
};
