#pragma once
// The one e-mail address form the customer screens accept: the details
// asked for before an e-mailed receipt check against it, and the customer
// form refuses a phone number typed in that form.
#include <QString>

namespace EmailGrammar {
// The whole text is one address: a local part of dot-separated runs (no
// brackets, backslash, comma, semicolon, colon, space, "@" or quote) or a
// quoted text, "@", then four 1-3 digit numbers in square brackets or
// dot-ended labels closing on two or more letters.
bool isEmailAddress(const QString &text);

// The details dialog's checks, on "Share": the message under the field, or
// an empty text when it passes.
QString nameError(const QString &name);
QString emailError(const QString &email);
}  // namespace EmailGrammar
