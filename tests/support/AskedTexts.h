#pragma once
// What a scripted host was asked, read as the person at the terminal sees it:
// the title and the message of each typed request.
#include "shell/AlertBoxAsks.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/SnackBarAsk.h"
#include "support/ScriptedDialogHost.h"

#include <QStringList>

// The message of a request; empty for one without.
template <DialogAsk A>
QString messageOf(const A &r)
{
    if constexpr (requires { r.message.text; }) return r.message.text;
    else return QString();
}

// The title of a request; empty for one without.
template <DialogAsk A>
QString titleOf(const A &r)
{
    if constexpr (requires { r.title.text; }) return r.title.text;
    else return QString();
}

// The messages of the requests of the types A..., in the order asked.
template <DialogAsk... A>
QStringList messagesOf(const ScriptedDialogHost &dialogs)
{
    QStringList out;
    for (const DialogAsking &a : dialogs.asked) ((a.is<A>() ? void(out << messageOf(*a.as<A>())) : void()), ...);
    return out;
}

// "<title> / <message>" of the requests of the types A..., or the message alone
// when there is no title, in the order asked.
template <DialogAsk... A>
QStringList shownOf(const ScriptedDialogHost &dialogs)
{
    QStringList out;
    const auto shown = [&out](const auto &r) {
        const QString title = titleOf(r);
        out << (title.isEmpty() ? messageOf(r) : title + " / " + messageOf(r));
    };
    for (const DialogAsking &a : dialogs.asked) ((a.is<A>() ? shown(*a.as<A>()) : void()), ...);
    return out;
}

// The title of one of the shell's requests; empty for the others.
inline QString askedTitle(const DialogAsking &a)
{
    if (const auto *r = a.as<ShowAlertAsk>()) return titleOf(*r);
    if (const auto *r = a.as<PaymentAlertAsk>()) return titleOf(*r);
    if (const auto *r = a.as<PaymentAlertWithoutConfirmAsk>()) return titleOf(*r);
    if (const auto *r = a.as<MessageAsk>()) return titleOf(*r);
    if (const auto *r = a.as<ChoiceAsk>()) return titleOf(*r);
    if (const auto *r = a.as<SnackBarAsk>()) return titleOf(*r);
    return QString();
}

// "<title> / <message>" of each typed request, in order (an empty title for
// those without one).
inline QStringList titledTexts(const std::vector<DialogAsking> &asked)
{
    QStringList out;
    for (const DialogAsking &a : asked) out << askedTitle(a) + " / " + a.message;
    return out;
}

// The message of every dialog a scripted host was asked, in order.
inline QStringList dialogMessages(const ScriptedDialogHost &dialogs)
{
    QStringList out;
    for (const DialogAsking &a : dialogs.asked) out << a.message;
    return out;
}
