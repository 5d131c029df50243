#include "platform/Get.h"

#include <QDebug>
#include <unordered_map>
#include <vector>

namespace {
struct Entry {
    Get::Kind kind;
    void *instance = nullptr;
    std::function<void *()> factory;
    void (*deleter)(void *) = nullptr;
    void (*init)(void *) = nullptr;
    const char *typeName = "";
};

std::unordered_map<std::type_index, Entry> &entries()
{
    static std::unordered_map<std::type_index, Entry> map;
    return map;
}

// Creation order, so that reset() tears down newest first.
std::vector<std::type_index> &created()
{
    static std::vector<std::type_index> order;
    return order;
}

void forgetCreated(std::type_index k)
{
    auto &order = created();
    std::erase(order, k);
}
}  // namespace

void *Get::store(std::type_index k, Kind kind, void *instance, Deleter d, InitHook init, const char *typeName)
{
    auto &map = entries();
    if (auto it = map.find(k); it != map.end()) {
        if (it->second.kind == Kind::Permanent && it->second.instance) {
            qWarning() << "Get: permanent" << typeName << "is already registered; keeping the first";
            d(instance);
            return it->second.instance;
        }
        erase(k);
    }
    map[k] = Entry{kind, instance, {}, d, init, typeName};
    created().push_back(k);
    if (init) init(instance);
    return instance;
}

void Get::storeLazy(std::type_index k, std::function<void *()> factory, Deleter d, InitHook init, const char *typeName)
{
    auto &map = entries();
    if (auto it = map.find(k); it != map.end()) {
        // A lazy registration never displaces a live instance.
        if (it->second.instance) return;
    }
    map[k] = Entry{Kind::Lazy, nullptr, std::move(factory), d, init, typeName};
}

void *Get::lookup(std::type_index k)
{
    auto &map = entries();
    auto it = map.find(k);
    if (it == map.end()) return nullptr;
    if (!it->second.instance && it->second.factory) {
        auto factory = it->second.factory;  // the factory may register or look up others
        void *instance = factory();
        auto again = map.find(k);
        if (again == map.end()) return instance;
        again->second.instance = instance;
        created().push_back(k);
        if (again->second.init) again->second.init(instance);
        return instance;
    }
    return it->second.instance;
}

bool Get::registered(std::type_index k) { return entries().count(k) > 0; }

bool Get::erase(std::type_index k)
{
    auto &map = entries();
    auto it = map.find(k);
    if (it == map.end()) return false;
    if (it->second.kind == Kind::Permanent) return false;
    Entry entry = it->second;
    map.erase(it);
    forgetCreated(k);
    if (entry.instance && entry.deleter) entry.deleter(entry.instance);
    return true;
}

void Get::reset()
{
    auto &map = entries();
    auto order = created();
    created().clear();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto found = map.find(*it);
        if (found == map.end()) continue;
        Entry entry = found->second;
        map.erase(found);
        if (entry.instance && entry.deleter) entry.deleter(entry.instance);
    }
    map.clear();
}
