#include "kiosk/ui/SelfKoskSettings.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/SelfKoskSettingsController.h"
#include "kiosk/SelfkioskController.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "shell/ui/SearchWrapper.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
using C = KioskSettingRow::Control;
constexpr int kColumns = 4;
constexpr int kCellHeight = 74;  // about 3.5 times narrower than the cells are wide
}  // namespace

SelfKoskSettings::SelfKoskSettings(QWidget *parent)
    : KioskRowsPage(QStringLiteral("selfKioskSettings"), KioskTexts::selfKioskSettingsTitle,
          new SelfKoskSettingsController(Get::find<SelfkioskController>()), parent)
{
    build();
}

SelfKoskSettingsController *SelfKoskSettings::selfController() const { return static_cast<SelfKoskSettingsController *>(controller()); }

QWidget *SelfKoskSettings::special(const KioskSettingRow &row, QWidget *line)
{
    if (row.control == C::Link) {
        TouchButton *b = button(KioskTexts::openImages, QStringLiteral("row.%1.open").arg(row.number), line);
        const QString route = row.route;
        connect(b, &QPushButton::clicked, this, [this, route] { open(route); });
        return b;
    }
    if (row.control != C::Suggested) return nullptr;
    TouchButton *add = button(QStringLiteral("+"), QStringLiteral("suggested.add"), line);
    add->setFixedSize(kTouchHeight, kTouchHeight);
    connect(add, &QPushButton::clicked, this, [this] { spawn(pickProduct(), QStringLiteral("SelfKoskSettings.pickProduct")); });
    m_add = add;
    return add;
}

QWidget *SelfKoskSettings::specialBelow(const KioskSettingRow &row, QWidget *line)
{
    if (row.control != C::Suggested) return nullptr;
    auto *box = new QWidget(line);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 8, 0);
    m_loading = name(new BusyIndicator(colors().text, box), QStringLiteral("suggested.loading"));
    v->addWidget(m_loading, 0, Qt::AlignHCenter);
    m_grid = new QWidget(box);
    m_cells = new QGridLayout(m_grid);
    m_cells->setContentsMargins(0, 0, 0, 0);
    m_cells->setSpacing(8);
    for (int col = 0; col < kColumns; ++col) m_cells->setColumnStretch(col, 1);
    v->addWidget(m_grid);
    return box;
}

void SelfKoskSettings::renderSpecial(const KioskSettingRow &row, SearchWrapper *)
{
    if (row.control == C::Suggested) renderSuggested();
}

void SelfKoskSettings::showEvent(QShowEvent *event)
{
    KioskRowsPage::showEvent(event);
    renderSuggested();
}

void SelfKoskSettings::renderSuggested()
{
    if (!m_grid) return;
    // The picker is a screen of its own: no plus while this terminal lacks it.
    Navigator *nav = Navigator::of(this);
    m_add->setVisible(nav && nav->hasRoute(PrinterSetupTexts::labelPrintRoute));
    SelfKoskSettingsController *c = selfController();
    m_loading->setVisible(c->suggestedLoading());
    m_grid->setVisible(!c->suggestedLoading());
    if (c->suggestedLoading()) return;
    QList<qint64> ids;
    for (const ProductObject &p : c->suggested()) ids << p.id;
    if (m_gridShown && ids == m_shownIds) return;
    m_gridShown = true;
    m_shownIds = ids;
    while (QLayoutItem *item = m_cells->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int index = 0;
    for (const ProductObject &p : c->suggested()) {
        auto *card = new QFrame(m_grid);
        card->setObjectName(nameOf(QStringLiteral("suggested.%1").arg(p.id)));
        card->setFixedHeight(kCellHeight);
        card->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 6px; }")
                                .arg(card->objectName().replace(QLatin1Char('.'), QStringLiteral("\\.")), colors().surface.name()));
        auto *h = new QHBoxLayout(card);
        h->setContentsMargins(10, 4, 4, 4);
        QLabel *title = label(p.name, 15, QString(), card);
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        h->addWidget(title, 1);
        TouchButton *remove = button(QStringLiteral("\u2715"), QStringLiteral("suggested.%1.delete").arg(p.id), card);
        remove->setFixedSize(40, 40);
        remove->setBackground(colors().danger);
        remove->setLabelColor(colors().onColour);
        const qint64 id = p.id;
        connect(remove, &QPushButton::clicked, c, [c, id] { c->spawn(c->deleteSuggested(id), QStringLiteral("delete")); });
        h->addWidget(remove, 0, Qt::AlignTop);
        m_cells->addWidget(card, index / kColumns, index % kColumns);
        ++index;
    }
}

QCoro::Task<void> SelfKoskSettings::pickProduct()
{
    QPointer<SelfKoskSettings> self(this);
    Navigator *nav = Navigator::of(this);
    if (!nav) co_return;
    const QJsonObject picking{{QStringLiteral("pickerMode"), true}};
    const QVariant picked = co_await nav->pushNamed(PrinterSetupTexts::labelPrintRoute, picking);
    if (!self) co_return;
    co_await self->selfController()->addPicked(picked);
}
