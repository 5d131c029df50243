#include "platform/AppExit.h"

#include "platform/Get.h"

#include <QCoreApplication>

namespace {
class EventLoopExit final : public AppExit {
public:
    void exit(int code) override { QCoreApplication::exit(code); }
};
}  // namespace

AppExit &AppExit::current()
{
    if (auto *registered = Get::find<AppExit>()) return *registered;
    static EventLoopExit machine;
    return machine;
}
