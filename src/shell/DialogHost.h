#pragma once
// Where dialogs are shown. Logic asks each dialog by a request type of its
// own subsystem and awaits its answer from the DialogHost found in the
// locator. The terminal registers the one that opens the real dialogs at
// start-up (WidgetDialogHost); logic never sees a widget.
// Controller tests register a ScriptedDialogHost to answer for the user:
//     Get::put<DialogHost>(new ScriptedDialogHost());
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QObject>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

class DialogLink;

// A dialog request is a type of its own subsystem that names its answer:
//     struct DiscountAsk { static constexpr const char *name = "DiscountDialog"; double base = 0; ...;
//                          using Answer = DiscountAnswer; };
// built first and then awaited (a braced request inside the co_await
// expression is destroyed twice by this compiler; the layers/await_forms test
// refuses it):
//     const DiscountAsk ask{.base = subtotal, .percent = current};
//     const std::optional<DiscountAnswer> answer = co_await DialogHost::current().ask(ask, DialogPlace(screen));
// which gives none when the dialog closed without an answer. A request with
// `using Answer = void` gives nothing; its ask completes when it has closed.
// `name` is the dialog's name in logs. A request that hands over an object
// (a widget the host takes) says how to drop it with `void discard() const`.
template <class A>
concept DialogAsk = std::copy_constructible<A> && requires {
    typename A::Answer;
    { A::name } -> std::convertible_to<const char *>;
};

// Where a dialog opens and who may close it. Not an aggregate, so that it may
// stand inside a co_await expression (see the request above).
struct DialogPlace {
    DialogPlace() = default;
    explicit DialogPlace(QPointer<QObject> context, std::shared_ptr<DialogLink> link = {})
        : context(std::move(context)), link(std::move(link))
    {
    }
    QPointer<QObject> context;  // the screen (a widget) it opens from; none: the top-level navigator
    // When given, link->close() closes this dialog and no other; a close
    // asked before the dialog opened keeps it from opening.
    std::shared_ptr<DialogLink> link;
};

// A typed request on its way to a host: what the host sees of it.
struct DialogAsking {
    std::type_index type;
    std::any request;  // the request itself, of `type`
    const char *name;
    bool givesAnswer;
    DialogPlace place;
    QString message;               // its message when it has one, for logs
    std::function<void()> discard; // drops what the request hands over (a widget) when it is not shown

    template <DialogAsk A>
    const A *as() const
    {
        return std::any_cast<A>(&request);
    }
    template <DialogAsk A>
    bool is() const
    {
        return type == std::type_index(typeid(A));
    }
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    template <DialogAsk A>
        requires(!std::is_void_v<typename A::Answer>)
    QCoro::Task<std::optional<typename A::Answer>> ask(A request, DialogPlace place = DialogPlace())
    {
        DialogAsking asked = asking(std::move(request), std::move(place));
        std::any answer = co_await open(std::move(asked));
        if (auto *value = std::any_cast<typename A::Answer>(&answer)) co_return std::move(*value);
        co_return std::nullopt;
    }
    template <DialogAsk A>
        requires std::is_void_v<typename A::Answer>
    QCoro::Task<void> ask(A request, DialogPlace place = DialogPlace())
    {
        DialogAsking asked = asking(std::move(request), std::move(place));
        co_await open(std::move(asked));
    }

    // Shows the typed request; completes when it has closed, with its answer
    // (an A::Answer) or nothing.
    virtual QCoro::Task<std::any> open(DialogAsking asking) = 0;

    // Whether requests of type A reach something that answers them (on the
    // window: a screen registered for them). A tap entry point into screens
    // this terminal does not have stays hidden.
    template <DialogAsk A>
    bool shows() const
    {
        return showsType(std::type_index(typeid(A)));
    }
    virtual bool showsType(std::type_index) const { return true; }

    // The registered host; without one, a host that logs each request and
    // answers none.
    static DialogHost &current();

private:
    template <DialogAsk A>
    static DialogAsking asking(A request, DialogPlace place)
    {
        QString message;
        if constexpr (requires { request.message.text; }) message = request.message.text;
        std::function<void()> discard;
        if constexpr (requires { request.discard(); }) discard = [request] { request.discard(); };
        return DialogAsking{std::type_index(typeid(A)), std::any(std::move(request)), A::name,
            !std::is_void_v<typename A::Answer>, std::move(place), std::move(message), std::move(discard)};
    }
};
