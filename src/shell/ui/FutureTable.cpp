#include "shell/ui/FutureTable.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/ShellTexts.h"
#include "shell/ui/UiUtil.h"
#include "store/TableModelObject.h"

#include <QHBoxLayout>
#include <QPointer>
#include <functional>

namespace {
void setPixelSize(QWidget *w, int pixels)
{
    QFont f = w->font();
    f.setPixelSize(pixels);
    f.setWeight(QFont::Normal);
    w->setFont(f);
}

// The table, none when there is none, or an error when the store failed.
void lookUp(QObject *owner, std::optional<qint64> tableId,
    std::function<void(const std::optional<TableModelObject> &)> found, std::function<void()> failed)
{
    auto *db = Get::find<DatabaseController>();
    if (!tableId || !db) return;
    QPointer<QObject> self(owner);
    spawn([](DatabaseController *db, std::optional<qint64> id, QPointer<QObject> self,
              std::function<void(const std::optional<TableModelObject> &)> found, std::function<void()> failed) -> QCoro::Task<void> {
        std::optional<TableModelObject> table;
        bool ok = true;
        try {
            table = co_await db->menu().getTableById(id);
        } catch (const std::exception &e) {
            qWarning("the table was not read: %s", e.what());
            ok = false;
        }
        if (!self) co_return;
        if (ok)
            found(table);
        else
            failed();
    }(db, tableId, self, std::move(found), std::move(failed)),
        QStringLiteral("FutureTable"));
}
}  // namespace

FutureTable::FutureTable(std::optional<qint64> guest, std::optional<qint64> tableId, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_name = new QLabel(ShellTexts::noTable, this);
    m_name->setTextFormat(Qt::PlainText);
    setPixelSize(m_name, 15);
    m_guests = new QLabel(this);
    m_guests->setTextFormat(Qt::PlainText);
    setPixelSize(m_guests, 15);
    QPalette pal = m_guests->palette();
    pal.setColor(QPalette::WindowText, UiUtil::theme().brand);
    m_guests->setPalette(pal);
    m_guests->hide();
    row->addWidget(m_name);
    row->addWidget(m_guests);
    row->addStretch(1);
    const QString count = guest ? QString::number(*guest) : QString();
    lookUp(
        this, tableId,
        [this, count](const std::optional<TableModelObject> &table) {
            if (!table) return;
            m_name->setText(ShellTexts::tablePrefix + table->name + ShellTexts::tableSeparator);
            m_guests->setText(count + ShellTexts::guests);
            m_guests->show();
        },
        [this] { m_name->setText(ShellTexts::dineIn); });
}

QString FutureTable::text() const { return m_name->text() + (m_guests->isHidden() ? QString() : m_guests->text()); }

FutureTableName::FutureTableName(std::optional<qint64> tableId, bool fromTableResevation, int size, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setPixelSize(this, size);
    const QString none = fromTableResevation ? ShellTexts::allocate : ShellTexts::noName;
    setText(none);
    lookUp(
        this, tableId,
        [this](const std::optional<TableModelObject> &table) {
            if (table) setText(table->name);
        },
        [] {});
}
