#include "shell/ui/FutureStaff.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/ui/UiUtil.h"
#include "store/StaffObject.h"

#include <QPointer>

FutureStaff::FutureStaff(qint64 staffId, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, UiUtil::theme().onColour);
    setPalette(pal);
    auto *db = Get::find<DatabaseController>();
    if (!db) return;
    QPointer<FutureStaff> self(this);
    spawn([](DatabaseController *db, qint64 id, QPointer<FutureStaff> self) -> QCoro::Task<void> {
        const std::optional<qint64> key = id;
        const std::optional<StaffObject> staff = co_await db->menu().getStaffById(key);
        if (self && staff) self->setText(staff->name);
    }(db, staffId, self),
        QStringLiteral("FutureStaff"));
}
