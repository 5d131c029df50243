#include "print/DrawerHelpers.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"

#include <QDebug>

namespace {
const QString kOnlyOnFullyPaid = QStringLiteral("OpenDrawerOnlyOnFullyPaid");

void open(const char *place)
{
    PrintService *print = Get::find<PrintService>();
    if (!print) {
        qWarning() << "no print engine on this terminal: the drawer stays shut";
        return;
    }
    spawn(print->openDrawer(false), QString::fromLatin1(place));
}
}  // namespace

namespace utils {

bool openDrawerPartialTransaction()
{
    if (Pref::getPrefBool(kOnlyOnFullyPaid, false)) return false;
    open("utils.openDrawerPartialTransaction");
    return true;
}

bool openDrawerCompletedPayment()
{
    if (!Pref::getPrefBool(kOnlyOnFullyPaid, false)) return false;
    open("utils.openDrawerCompletedPayment");
    return true;
}

}  // namespace utils
