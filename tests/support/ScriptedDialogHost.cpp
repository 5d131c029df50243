#include "support/ScriptedDialogHost.h"

#include "shell/DialogLink.h"

QCoro::Task<std::any> ScriptedDialogHost::open(DialogAsking asking)
{
    if (asking.discard) asking.discard();
    // A dialog without an answer stays "open" until its opener closes it.
    if (DialogLink *link = asking.place.link.get(); link && !asking.givesAnswer && !link->isCloseRequested()) {
        link->setOpen(true);
        QObject::connect(link, &DialogLink::closeRequested, link, [link] { link->setOpen(false); });
    }
    if (onAsk) onAsk(asking);
    std::any answer;
    if (asking.givesAnswer) {
        for (auto it = m_scripted.begin(); it != m_scripted.end(); ++it) {
            if (it->first != asking.type) continue;
            answer = std::move(it->second);
            m_scripted.erase(it);
            break;
        }
    }
    asked.push_back(std::move(asking));
    co_return answer;
}
