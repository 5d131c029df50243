#include "platform/objectstore/Store.h"

#include "platform/objectstore/StoreCore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace objectstore {

namespace {

// The stores open in this process, so that an attach names a live one.
QMutex registryMutex;
QHash<QString, int> &openStores()
{
    static QHash<QString, int> stores;
    return stores;
}

QString canonicalFolder(const QString &directory)
{
    const QString canonical = QFileInfo(directory).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(directory).absoluteFilePath()) : canonical;
}

}  // namespace

QByteArray StoreRef::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << directory << processId;
    return bytes;
}

StoreRef StoreRef::fromBytes(const QByteArray &bytes)
{
    StoreRef ref;
    QDataStream in(bytes);
    in >> ref.directory >> ref.processId;
    if (in.status() != QDataStream::Ok)
        return {};
    return ref;
}

Store::Store(const QString &directory, const ModelDef &model, QObject *parent)
    : QObject(parent), d(std::make_unique<detail::StoreCore>(this, directory, model, false))
{
    d->directory = canonicalFolder(directory);
    QMutexLocker lock(&registryMutex);
    ++openStores()[d->directory];
}

Store::Store(const StoreRef &ref, const ModelDef &model, AttachTag)
    : d(std::make_unique<detail::StoreCore>(this, ref.directory, model, true))
{
}

std::unique_ptr<Store> Store::attach(const StoreRef &ref, const ModelDef &model)
{
    if (!ref.isValid() || ref.processId != QCoreApplication::applicationPid())
        throw StoreError(StoreError::Open, QStringLiteral("the store reference is not one of this process"));
    {
        QMutexLocker lock(&registryMutex);
        if (!openStores().contains(ref.directory))
            throw StoreError(StoreError::Open, QStringLiteral("no store is open in %1").arg(ref.directory));
    }
    return std::unique_ptr<Store>(new Store(ref, model, AttachTag{}));
}

Store::~Store()
{
    if (!d->readOnly) {
        QMutexLocker lock(&registryMutex);
        auto it = openStores().find(d->directory);
        if (it != openStores().end() && --*it <= 0)
            openStores().erase(it);
    }
}

StoreRef Store::reference() const { return {d->directory, QCoreApplication::applicationPid()}; }

QString Store::directory() const { return d->directory; }

bool Store::isReadOnly() const { return d->readOnly; }

BoxBase &Store::findOrAddBox(std::type_index type, const EntityDef &entity, BoxFactory factory)
{
    d->checkThread();
    auto it = d->boxes.find(type);
    if (it != d->boxes.end())
        return *it->second;
    const detail::EntityInfo &info = d->entityFor(entity);
    auto box = factory(*d, info);
    BoxBase &ref = *box;
    d->boxes.emplace(type, std::move(box));
    return ref;
}

void Store::beginWrite() { d->beginWrite(); }
void Store::commitWrite() { d->commitWrite(); }
void Store::rollbackWrite() { d->rollbackWrite(); }
void Store::beginRead() { d->beginRead(); }
void Store::endRead() { d->endRead(); }

}  // namespace objectstore
