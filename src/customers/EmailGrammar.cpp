#include "customers/EmailGrammar.h"

#include "customers/CustomerTexts.h"

#include <QRegularExpression>

namespace EmailGrammar {

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(\A(?:[^<>()\[\]\\.,;:\s@"]+(?:\.[^<>()\[\]\\.,;:\s@"]+)*|".+")@)"
        R"((?:\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\]|(?:[a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})\z)"));
    return pattern.match(text).hasMatch();
}

QString nameError(const QString &name) { return name.isEmpty() ? CustomerTexts::enterName : QString(); }

QString emailError(const QString &email) { return isEmailAddress(email) ? QString() : CustomerTexts::enterEmail; }

}  // namespace EmailGrammar
