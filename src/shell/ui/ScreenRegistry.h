#pragma once
// What each subsystem's screens bring to the terminal: its dialogs, by request
// type; its pages, by route name; its controllers, by row name. The app fills
// one registry at start-up through every subsystem's register function
// (`registerCartScreens(ScreenRegistry &)`), so a new dialog or page touches
// only its own subsystem.
#include "platform/ui/Navigator.h"
#include "shell/ControllerRow.h"
#include "shell/DialogHost.h"

#include <QDialog>
#include <QVariant>
#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

class ScreenRegistry {
public:
    // Shows a request on `nav` and completes with its answer (an A::Answer or nothing).
    using Opener = std::function<QCoro::Task<std::any>(const DialogAsking &, Navigator &)>;

    // A dialog drawn by `build` and shown on the navigator. It answers through
    // Navigator::close(dialog, value) with a QVariant holding an A::Answer (an
    // invalid one: no answer). `build` may set how it shows in `options`.
    template <DialogAsk A>
    void dialog(std::function<QDialog *(const A &, RouteOptions *)> build)
    {
        add<A>([build = std::move(build)](const DialogAsking &asking, Navigator &nav) -> QCoro::Task<std::any> {
            const A request = *asking.as<A>();
            const DialogPlace place = asking.place;
            RouteOptions options;
            QDialog *shown = build(request, &options);
            if (!shown) co_return std::any();
            co_return answerOf<A>(co_await showLinked(nav, shown, std::move(options), place.link), asking.name);
        });
    }

    // A dialog whose size follows the screen it opens on: `build` also gets the
    // size of the navigator the request opens on.
    template <DialogAsk A>
    void sizedDialog(std::function<QDialog *(const A &, const QSize &, RouteOptions *)> build)
    {
        opener<A>([build = std::move(build)](const A &request, Navigator &nav, const DialogPlace &place) -> QCoro::Task<QVariant> {
            RouteOptions options;
            QDialog *dialog = build(request, nav.size(), &options);
            return showLinked(nav, dialog, std::move(options), place.link);
        });
    }

    // Anything else that a request opens (a page pushed in the manner of a
    // dialog, a bar that goes by itself): `open` completes with the answer.
    template <DialogAsk A>
    void opener(std::function<QCoro::Task<QVariant>(const A &, Navigator &, const DialogPlace &)> open)
    {
        add<A>([open = std::move(open)](const DialogAsking &asking, Navigator &nav) -> QCoro::Task<std::any> {
            const A request = *asking.as<A>();
            const DialogPlace place = asking.place;
            const char *name = asking.name;
            co_return answerOf<A>(co_await open(request, nav, place), name);
        });
    }

    // A page opened by name: never a placeholder, so that a name without its
    // screen stays missing and its tap entry points hide (Navigator::hasRoute).
    void route(const QString &name, RouteFactory make);
    // The row that registers a controller. The start-up builds every row in
    // the order of registration, each after the rows it looks up.
    void controller(ControllerRow row);
    // Puts in the locator what logic asks of the window (a prompt, a page
    // opener): run once at start-up, before the store opens.
    void windowSeam(std::function<void()> put);

    const Opener *openerFor(std::type_index type) const;
    const RouteTable &routes() const { return m_routes; }
    const ControllerRow *controllerRow(const QString &type) const;
    // In the order they were registered.
    const std::vector<ControllerRow> &controllerRows() const { return m_controllers; }
    void putWindowSeams() const;

    // Shows `dialog` on `nav`; with a link, link->close() closes it, and a
    // close asked before it opened keeps it from opening.
    static QCoro::Task<QVariant> showLinked(Navigator &nav, QDialog *dialog, RouteOptions options,
        std::shared_ptr<DialogLink> link);

private:
    template <DialogAsk A>
    void add(Opener opener)
    {
        addOpener(std::type_index(typeid(A)), A::name, std::move(opener));
    }
    void addOpener(std::type_index type, const char *name, Opener opener);

    // The answer a dialog gave, if it is of the request's answer type; another
    // type is a fault of the dialog, logged and taken as none.
    template <DialogAsk A>
    static std::any answerOf(const QVariant &value, const char *name)
    {
        if constexpr (std::is_void_v<typename A::Answer>) {
            return std::any();
        } else {
            using Answer = typename A::Answer;
            if (!value.isValid()) return std::any();
            if constexpr (std::is_same_v<Answer, QVariant>) {
                return std::any(value);
            } else {
                if (value.metaType() == QMetaType::fromType<Answer>()) return std::any(value.value<Answer>());
                wrongAnswer(name, value);
                return std::any();
            }
        }
    }
    static void wrongAnswer(const char *name, const QVariant &value);

    std::unordered_map<std::type_index, Opener> m_openers;
    RouteTable m_routes;
    std::vector<ControllerRow> m_controllers;
    std::vector<std::function<void()>> m_windowSeams;
};
