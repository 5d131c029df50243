#pragma once
// The back-office page, route "/web" (ShellTexts::webRoute): the title bar with the way back over an
// embedded web view that fills the rest. It shows the account's back-office
// site (Config::webAdminUrl), loaded once when the page first shows; without
// an address it loads nothing.
//
// Each page browses in a profile of its own that keeps nothing on disk: the
// back-office login's cookies, cache and passwords end with the page, so the
// next person at the till is not signed in. Downloads are refused.
//
// Only KovraWebView.cpp sees the web engine's headers; this one names its
// classes only.
#include "shell/ui/Page.h"

#include <QUrl>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

class KovraWebView : public Page {
    Q_OBJECT
public:
    explicit KovraWebView(QWidget *parent = nullptr);
    ~KovraWebView() override;

    QWebEngineView *view() const { return m_view; }
    QWebEnginePage *page() const { return m_page; }
    QWebEngineProfile *profile() const { return m_profile; }
    // What the page loads when it shows; empty: nothing.
    const QUrl &address() const { return m_address; }

    // Whether the web engine can start in this process. As root it refuses
    // to with its sandbox on, and ends the whole process when asked; the
    // terminal never turns the sandbox off, so there the page is not on this
    // terminal. Only the environment can turn it off (QTWEBENGINE_DISABLE_SANDBOX
    // set to anything, or "--no-sandbox" among QTWEBENGINE_CHROMIUM_FLAGS).
    static bool engineCanStart();
    static bool engineCanStart(uint effectiveUser, bool disableSandboxSet, const QByteArray &chromiumFlags);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QUrl m_address;
    QWebEngineProfile *m_profile = nullptr;
    QWebEnginePage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    bool m_loaded = false;
};
