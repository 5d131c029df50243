#include "platform/Get.h"

#include <QDebug>
#include <algorithm>
#include <cxxabi.h>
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

std::vector<Get::Watch *> &watches()
{
    static std::vector<Get::Watch *> list;
    return list;
}

// A watch may remove itself while it is told, so the list is copied first.
template <class F>
void tell(F f)
{
    if (watches().empty()) return;
    const std::vector<Get::Watch *> now = watches();
    for (Get::Watch *w : now)
        if (std::find(watches().begin(), watches().end(), w) != watches().end()) f(*w);
}
}  // namespace

void Get::addWatch(Watch *watch) { watches().push_back(watch); }

void Get::removeWatch(Watch *watch) { std::erase(watches(), watch); }

QString Get::typeName(std::type_index type)
{
    int status = 0;
    char *plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && plain ? plain : type.name());
    std::free(plain);
    return name;
}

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
    tell([k](Watch &w) { w.given(k); });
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
    tell([k](Watch &w) { w.given(k); });
}

void *Get::lookup(std::type_index k)
{
    auto &map = entries();
    auto it = map.find(k);
    tell([k, there = it != map.end()](Watch &w) { w.asked(k, there); });
    if (it == map.end()) return nullptr;
    if (!it->second.instance && it->second.factory) {
        auto factory = it->second.factory;  // the factory may register or look up others
        tell([k](Watch &w) { w.building(k, true); });
        void *instance = factory();
        auto again = map.find(k);
        if (again == map.end()) {
            tell([k](Watch &w) { w.building(k, false); });
            return instance;
        }
        again->second.instance = instance;
        created().push_back(k);
        if (again->second.init) again->second.init(instance);
        tell([k](Watch &w) { w.building(k, false); });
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
