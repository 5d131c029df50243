#pragma once
// The support chat's address, a deployment setting ("SUPPORT_CHAT_URL"):
// shown as a code and opened in the browser only when it is a whole https
// address, so a scan never leads staff to a plain or odd link.
#include <QUrl>
#include <optional>

namespace CustomerSupportLink {
std::optional<QUrl> supportChatUrl();
// The rule itself, for a value as set.
std::optional<QUrl> readUrl(const QString &value);
}  // namespace CustomerSupportLink
