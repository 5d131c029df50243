#include "shell/DialogHost.h"

#include "platform/Get.h"

#include <QDebug>

namespace {
class NoDialogHost : public DialogHost {
public:
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        qWarning().noquote() << "No dialog host to show" << asking.name << "on:" << asking.message;
        if (asking.discard) asking.discard();
        co_return std::any();
    }
};
}  // namespace

DialogHost &DialogHost::current()
{
    if (auto *host = Get::find<DialogHost>()) return *host;
    static NoDialogHost none;
    return none;
}
