#pragma once
// The display's configuration. Its flavour is always the till's main one, so
// the addresses are that flavour's host settings, read from the display's own
// container under the till's names and taken by the till's host rule.
#include <QString>

namespace customer_display {

class Config {
public:
    // The event server's scheme and host; "" (and logged once) when not set or not usable.
    static QString eventServer();
    // The second service's base, ending with "/"; "" when not set or not usable.
    static QString kovraNode();
    static QString currency() { return QStringLiteral("$"); }
    static QString logo() { return QStringLiteral("assets/images/kovralogo2@4x.png"); }
    static QString trayIcon() { return QStringLiteral("assets/kovra_icon.ico"); }
};

}  // namespace customer_display
