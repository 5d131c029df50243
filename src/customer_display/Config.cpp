#include "customer_display/Config.h"

#include "customer_display/DisplaySettings.h"
#include "platform/HostRule.h"

namespace customer_display {

namespace {
QString host(const char *key)
{
    return HostRule::usableHost(QLatin1String(key), DisplaySettings::current().text(key));
}
}  // namespace

QString Config::eventServer() { return host(Keys::kEventServer); }

QString Config::kovraNode()
{
    const QString base = host(Keys::kNode);
    return base.isEmpty() ? QString() : base + QLatin1Char('/');
}

}  // namespace customer_display
