#include "platform/UrlLauncher.h"

#include "platform/Get.h"

#include <QDesktopServices>

namespace {
class SystemBrowser : public UrlLauncher {
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};
}  // namespace

UrlLauncher &UrlLauncher::current()
{
    if (auto *registered = Get::find<UrlLauncher>()) return *registered;
    static SystemBrowser system;
    return system;
}
