#pragma once
// How the payment keypads edit the amount being keyed. The payment screen's
// keypad and the payment flow screen's keep the same rules, so both call
// these. The entry is text as keyed ("05", "." and "12." are all kept); it is
// read as a number only where it is shown or tendered.
#include <QString>
#include <optional>

namespace keypadentry {

// The amount as keyed and whether a key has replaced the shown amount yet.
struct Entry {
    QString text = QStringLiteral("0");
    bool typing = false;
};

// `key` is "0".."9", "00" or ".". The first key after the keypad opened
// replaces the entry; later keys append, a second "." is ignored, and a
// leading "0" before anything but "." is dropped (one character per key).
void incrementPay(Entry &entry, const QString &key);
// "0"; the typing flag stays, so the next digit replaces the "0".
void clear(Entry &entry);
// The last character goes; a one-character entry becomes "0".
void clearOneStep(Entry &entry);

// The entry read as a decimal number; none when it is no (finite) number.
std::optional<double> number(const QString &text);
// What the keypads show for it: a text that is no number counts as 0.
double shownValue(const QString &text);

}  // namespace keypadentry

namespace countpad {
// The largest count the split pads take: more parts or lines than a ticket
// could ever be split into is a slip of the finger.
inline constexpr int kMaxCount = 99;
// `key` is "0".."9" or "<". A digit appends unless the count would pass
// kMaxCount (leading zeros are kept: "007" is 7); "<" drops the last digit.
QString press(const QString &text, const QString &key);
// The typed count; none for an empty text.
std::optional<int> value(const QString &text);
}  // namespace countpad
