#include "data/StoreHolder.h"

#include "data/StoreModel.h"
#include "platform/AppPaths.h"

#include <QDir>

QCoro::Task<std::unique_ptr<objectstore::Store>> openStore(QString directory)
{
    co_return std::make_unique<objectstore::Store>(directory, getModelDefinition());
}

QCoro::Task<std::unique_ptr<StoreHolder>> StoreHolder::create()
{
    const QString directory = QDir(AppPaths::appSupportDir()).filePath(QStringLiteral("obj"));
    auto store = co_await openStore(directory);
    co_return std::make_unique<StoreHolder>(std::move(store));
}
