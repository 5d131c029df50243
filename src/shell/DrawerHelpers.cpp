#include "shell/DrawerHelpers.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/PrintService.h"
#include "shell/Pref.h"

#include <QDebug>

namespace {
const QString kOnlyOnFullyPaid = QStringLiteral("OpenDrawerOnlyOnFullyPaid");

bool open(const char *place)
{
    PrintService *print = Get::find<PrintService>();
    if (!print) {
        qWarning() << "no print engine on this terminal: the drawer stays shut";
        return false;
    }
    spawn(print->openDrawer(false), QString::fromLatin1(place));
    return true;
}
}  // namespace

namespace utils {

bool openDrawerPartialTransaction()
{
    return !Pref::getPrefBool(kOnlyOnFullyPaid, false) && open("utils.openDrawerPartialTransaction");
}

bool openDrawerCompletedPayment()
{
    return Pref::getPrefBool(kOnlyOnFullyPaid, false) && open("utils.openDrawerCompletedPayment");
}

}  // namespace utils
