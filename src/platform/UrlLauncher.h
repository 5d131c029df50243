#pragma once
// Opens an address in the system's web browser, outside the program. Tests
// register a recording launcher in the locator (Get::put<UrlLauncher>).
#include <QUrl>

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // False when the system could not hand the address to a browser.
    virtual bool open(const QUrl &url) = 0;

    // The registered launcher; without one, the system's browser.
    static UrlLauncher &current();
};
