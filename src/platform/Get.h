#pragma once
// The service locator: one instance per controller type, found by type.
//  - put<T>            permanent: created now, never removed
//  - putReplaceable<T> created now, may be removed and registered again
//  - lazyPut<T>        a factory now, the instance at the first find<T>()
// A controller's onInit() runs when the locator creates it (at registration for
// permanent and replaceable ones, at the first lookup for lazy ones).
#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

class Get {
public:
    enum class Kind {
        Permanent,
        Replaceable,
        Lazy
    };

    template <class T>
    static T *put(T *instance) { return static_cast<T *>(store(key<T>(), Kind::Permanent, instance, deleter<T>(), initHook<T>(), name<T>())); }

    template <class T>
    static T *putReplaceable(T *instance) { return static_cast<T *>(store(key<T>(), Kind::Replaceable, instance, deleter<T>(), initHook<T>(), name<T>())); }

    template <class T>
    static void lazyPut(std::function<T *()> factory)
    {
        storeLazy(
            key<T>(), [f = std::move(factory)]() -> void * { return f(); }, deleter<T>(), initHook<T>(), name<T>());
    }

    // The instance, building a lazy one on first use; nullptr when the type is not registered.
    template <class T>
    static T *find() { return static_cast<T *>(lookup(key<T>())); }

    template <class T>
    static bool isRegistered() { return registered(key<T>()); }

    // Removes and deletes a replaceable (or lazy) instance; permanent ones stay.
    template <class T>
    static bool remove() { return erase(key<T>()); }

    // Tests: deletes every instance, newest first, and forgets every registration.
    static void reset();

    // Sees what the locator is asked and given: the start-up's check of its
    // controller rows and the tests' check of a whole terminal. Watches are
    // told in the order they were added; a watch is removed before it dies.
    class Watch {
    public:
        virtual ~Watch() = default;
        // A find<T>(); `there` is false when T is not registered.
        virtual void asked(std::type_index type, bool there) { (void)type, (void)there; }
        // A registration, permanent, replaceable or lazy.
        virtual void given(std::type_index type) { (void)type; }
        // A lazy instance's factory starts (true) and has ended (false).
        virtual void building(std::type_index type, bool starts) { (void)type, (void)starts; }
    };
    static void addWatch(Watch *watch);
    static void removeWatch(Watch *watch);
    // The type's name as a reader spells it ("OnlineOrderIntake").
    static QString typeName(std::type_index type);

private:
    using Deleter = void (*)(void *);
    using InitHook = void (*)(void *);

    template <class T>
    static std::type_index key() { return std::type_index(typeid(T)); }
    template <class T>
    static const char *name() { return typeid(T).name(); }
    template <class T>
    // clang-format off
    static Deleter deleter() { return [](void *p) { delete static_cast<T *>(p); }; }
    // clang-format on
    template <class T>
    static InitHook initHook()
    {
        if constexpr (requires(T & t) { t.onInit(); })
            return [](void *p) { static_cast<T *>(p)->onInit(); };
        else
            return nullptr;
    }

    static void *store(std::type_index k, Kind kind, void *instance, Deleter d, InitHook init, const char *typeName);
    static void storeLazy(std::type_index k, std::function<void *()> factory, Deleter d, InitHook init, const char *typeName);
    static void *lookup(std::type_index k);
    static bool registered(std::type_index k);
    static bool erase(std::type_index k);
};
