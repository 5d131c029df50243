#pragma once
// A DialogHost for tests: records every request and answers from a script,
// at once, without showing anything.
#include "shell/DialogHost.h"

#include <functional>
#include <utility>
#include <vector>

class ScriptedDialogHost : public DialogHost {
public:
    // The next request of type A answers `answer`; later ones the next answer
    // scripted for A. A request with no answer left for its type closes with none.
    template <DialogAsk A>
    void answer(typename A::Answer answer)
    {
        m_scripted.push_back({std::type_index(typeid(A)), std::any(std::move(answer))});
    }
    // The next request of type A closes with no answer (as a tap beside it would).
    template <DialogAsk A>
    void dismiss()
    {
        m_scripted.push_back({std::type_index(typeid(A)), std::any()});
    }
    // Each typed request as it came, in order, its place (context, link) included.
    std::vector<DialogAsking> asked;
    // Runs as each request comes, before it is answered: what staff would do
    // meanwhile (a disk freed before "Retry").
    std::function<void(const DialogAsking &)> onAsk;

    // The requests of type A, in order.
    template <DialogAsk A>
    std::vector<A> askedOf() const
    {
        std::vector<A> out;
        for (const DialogAsking &a : asked)
            if (const A *r = a.as<A>()) out.push_back(*r);
        return out;
    }
    // How many requests of type A came.
    template <DialogAsk A>
    int countOf() const
    {
        return int(askedOf<A>().size());
    }
    // The last request, when it is of type A; nullptr otherwise.
    template <DialogAsk A>
    const A *last() const
    {
        return asked.empty() ? nullptr : asked.back().as<A>();
    }
    // The last request of type A; nullptr when none came.
    template <DialogAsk A>
    const A *lastOf() const
    {
        for (auto it = asked.rbegin(); it != asked.rend(); ++it)
            if (const A *r = it->as<A>()) return r;
        return nullptr;
    }

    QCoro::Task<std::any> open(DialogAsking asking) override;

private:
    std::vector<std::pair<std::type_index, std::any>> m_scripted;
};
