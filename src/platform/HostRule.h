#pragma once
// Which back-end host settings are used: https anywhere, plain http only for
// this machine (127.0.0.0/8, ::1, "localhost", where the tests run their
// peers), so a bearer token never crosses a network in clear.
#include <QString>

namespace HostRule {
bool acceptedHost(const QString &value);
// The setting's value trimmed and without trailing "/", or "" when it is
// empty or not accepted; a refused value is logged once, by the key only
// (the value may hold user info).
QString usableHost(const QString &key, const QString &value);
}  // namespace HostRule
