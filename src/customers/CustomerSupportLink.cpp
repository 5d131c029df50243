#include "customers/CustomerSupportLink.h"

#include "customers/CustomerTexts.h"
#include "shell/Pref.h"

namespace CustomerSupportLink {

std::optional<QUrl> readUrl(const QString &value)
{
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> supportChatUrl() { return readUrl(Pref::getPref(CustomerTexts::supportUrlKey, QString())); }

}  // namespace CustomerSupportLink
