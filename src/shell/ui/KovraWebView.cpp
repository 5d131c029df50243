#include "shell/ui/KovraWebView.h"

#include "shell/Config.h"

#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <unistd.h>

KovraWebView::KovraWebView(QWidget *parent)
    : Page(QStringLiteral("web"), parent),
      m_address(Config::webAdminUrl()),
      // No storage name: off the record, so the site's login lives in memory only.
      m_profile(new QWebEngineProfile(this))
{
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // A till is no place to save files from the back office.
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, [](QWebEngineDownloadRequest *download) {
        qInfo().noquote() << "back office: download refused:" << download->url().toDisplayString();
        download->cancel();
    });
    m_page = new QWebEnginePage(m_profile, this);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    m_view = name(new QWebEngineView(content()), QStringLiteral("view"));
    m_view->setPage(m_page);
    column->addWidget(m_view, 1);
}

KovraWebView::~KovraWebView()
{
    // The page goes before its profile, which the engine requires; with the
    // profile goes the session.
    delete m_view;
    delete m_page;
    delete m_profile;
}

void KovraWebView::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    if (!m_address.isEmpty()) m_page->load(m_address);
}

bool KovraWebView::engineCanStart()
{
    return engineCanStart(::geteuid(), qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

bool KovraWebView::engineCanStart(uint effectiveUser, bool disableSandboxSet, const QByteArray &chromiumFlags)
{
    return effectiveUser != 0 || disableSandboxSet || chromiumFlags.simplified().split(' ').contains(QByteArrayLiteral("--no-sandbox"));
}
