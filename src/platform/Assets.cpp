#include "platform/Assets.h"

namespace {
std::function<QString(const QString &)> &lookup()
{
    static std::function<QString(const QString &)> current;
    return current;
}
}  // namespace

void Assets::setLookup(std::function<QString(const QString &)> find) { lookup() = std::move(find); }

QString Assets::path(const QString &relative) { return lookup() ? lookup()(relative) : QString(); }
