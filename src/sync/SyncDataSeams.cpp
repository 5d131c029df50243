#include "sync/SyncDataSeams.h"

#include "data/DataSeams.h"
#include "platform/Get.h"
#include "sync/DownSyncCalls.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/SyncController.h"

#include <QPointer>

namespace {
class ProductFetch : public SingleProductDownload {
public:
    explicit ProductFetch(SyncController *c) : m_controller(c) {}
    QCoro::Task<std::optional<ProductObject>> singleProduct(QString productId) override
    {
        if (!m_controller) co_return std::nullopt;
        const std::optional<ProductModelN> found = co_await m_controller->downSyncs().singleProduct(productId);
        if (!found) co_return std::nullopt;
        co_return found->data;
    }

private:
    QPointer<SyncController> m_controller;
};

class ModifierFetch : public SingleModifierDownload {
public:
    explicit ModifierFetch(SyncController *c) : m_controller(c) {}
    QCoro::Task<std::optional<ModifiersObject>> singleModifier(QString modifierId) override
    {
        if (!m_controller) co_return std::nullopt;
        const std::optional<ModifiersRootOne> found = co_await m_controller->downSyncs().singleModifier(modifierId);
        if (!found) co_return std::nullopt;
        co_return found->data;
    }

private:
    QPointer<SyncController> m_controller;
};

class OneCustomer : public CustomerDownload {
public:
    explicit OneCustomer(SyncController *c) : m_controller(c) {}
    QCoro::Task<void> customerDownSyncOne(QString customerKey) override
    {
        if (m_controller) co_await m_controller->downSyncs().customerDownSyncOne(customerKey);
    }

private:
    QPointer<SyncController> m_controller;
};
}  // namespace

void SyncDataSeams::registerIn(SyncController *controller)
{
    Get::putReplaceable<SingleProductDownload>(new ProductFetch(controller));
    Get::putReplaceable<SingleModifierDownload>(new ModifierFetch(controller));
    Get::putReplaceable<CustomerDownload>(new OneCustomer(controller));
}
