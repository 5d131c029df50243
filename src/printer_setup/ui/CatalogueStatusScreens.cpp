#include "printer_setup/ui/CatalogueStatusScreens.h"

#include "platform/Decimals.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "printer_setup/ui/ProductInfoDialog.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/DialogCard.h"
#include "shell/dialogs.h"
#include "shell/DialogLink.h"
#include "platform/ui/DisplayText.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QJsonObject>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr std::chrono::milliseconds kUpdatingStatus{3000};

QString hiddenText(bool hidden) { return hidden ? QStringLiteral("Hidden") : QStringLiteral("Visible"); }
QString inactiveText(bool inactive) { return inactive ? QStringLiteral("Inactive") : QStringLiteral("Active"); }
}  // namespace

CatalogueStatusPage::CatalogueStatusPage(const QString &screen, const QString &hint, QWidget *parent) : Page(screen, parent)
{
    SettingsRowKit::darkPage(*this);
    m_search = name(new QLineEdit(titleBar()), QStringLiteral("search"));
    m_search->setPlaceholderText(hint);
    m_search->setMinimumHeight(44);
    m_search->setClearButtonEnabled(true);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border-radius: 22px; padding: 0 16px; font-size: 16px; }")
                                .arg(colors().outlinedBackground.name(), colors().text.name()));
    addTrailing(m_search);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 8, 16, 16);
    auto *tabs = new QHBoxLayout();
    const QStringList titles{QStringLiteral("Active"), QStringLiteral("Inactive")};
    for (int i = 0; i < 2; ++i) {
        m_tabs[i] = button(titles.at(i), i == 0 ? QStringLiteral("tab.active") : QStringLiteral("tab.inactive"), content());
        const bool inactive = i == 1;
        connect(m_tabs[i], &QPushButton::clicked, this, [this, inactive] { showTab(inactive); });
        tabs->addWidget(m_tabs[i], 1);
    }
    column->addLayout(tabs);
    auto *body = new QWidget();
    m_list = new QVBoxLayout(body);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    m_list->addStretch(1);
    column->addWidget(UiUtil::clearScroll(body, content(), nameOf(QStringLiteral("rows"))), 1);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { searched(text); });
}

void CatalogueStatusPage::follow(ScreenController *controller)
{
    connect(controller, &ScreenController::changed, this, &CatalogueStatusPage::render);
    if (auto *state = Get::find<GlobalStateController>())
        connect(state, &GlobalStateController::changed, this, &CatalogueStatusPage::render);
}

void CatalogueStatusPage::showTab(bool inactive)
{
    m_inactiveTab = inactive;
    render();
}

void CatalogueStatusPage::render()
{
    for (int i = 0; i < 2; ++i) {
        const bool current = (i == 1) == m_inactiveTab;
        m_tabs[i]->setBackground(current ? colors().primary : colors().outlinedBackground);
        m_tabs[i]->setLabelColor(colors().text);
        m_tabs[i]->setBold(current);
    }
    while (m_list->count() > 1) {
        QLayoutItem *item = m_list->takeAt(0);
        if (QWidget *old = item->widget()) {
            // Gone at once for taps and lookups; deleted once its signals are done.
            old->hide();
            old->setObjectName(QString());
            for (QObject *child : old->findChildren<QObject *>()) child->setObjectName(QString());
            old->deleteLater();
        }
        delete item;
    }
    QWidget *body = m_list->parentWidget();
    int at = 0;
    // A switch reads on at a glance in both themes: filled green when on.
    const QString switchStyle = QStringLiteral("QCheckBox { color: %1; font-size: 16px; spacing: 8px; }"
                                               " QCheckBox::indicator { width: 44px; height: 24px; border-radius: 12px;"
                                               " border: 1px solid %2; background: %3; }"
                                               " QCheckBox::indicator:checked { background: %4; border-color: %4; }")
                                    .arg(colors().text.name(), colors().edge.name(), colors().outlinedBackground.name(),
                                        colors().success.name());
    for (const Row &r : rows()) {
        const QString element = QStringLiteral("row.%1").arg(r.id);
        auto *line = name(new QWidget(body), element);
        line->setMinimumHeight(56);
        line->setAttribute(Qt::WA_StyledBackground);
        line->setStyleSheet(QStringLiteral("QWidget#%1 { border-bottom: 1px solid %2; }")
                                .arg(line->objectName().replace(QLatin1Char('.'), QStringLiteral("\\.")), colors().edge.name()));
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(8, 4, 8, 4);
        TouchButton *title = button(r.name, element + QStringLiteral(".open"), line);
        title->setBackground(Qt::transparent);
        title->setBorder(Qt::transparent, 0);
        title->setLabelColor(colors().text);
        title->setMinimumHeight(kTouchHeight);
        title->setStyleSheet(QStringLiteral("text-align: left;"));
        h->addWidget(title, 1);
        if (r.tap) connect(title, &QPushButton::clicked, this, r.tap);
        for (const Switch &s : r.switches) {
            auto *box = name(new QCheckBox(s.text, line), element + u'.' + s.element);
            box->setStyleSheet(switchStyle);
            box->setChecked(s.on);
            box->setMinimumHeight(44);
            box->setLayoutDirection(Qt::RightToLeft);
            const std::function<void(bool)> set = s.set;
            // Queued: the change rebuilds the rows, this box among them.
            connect(box, &QCheckBox::toggled, this, [set](bool on) { set(on); }, Qt::QueuedConnection);
            h->addWidget(box);
        }
        m_list->insertWidget(at++, line);
    }
}

LabelPrintScreen::LabelPrintScreen(bool pickerMode, QWidget *parent)
    : CatalogueStatusPage(QStringLiteral("labelPrint"), QStringLiteral("Search products ..."), parent), m_pickerMode(pickerMode)
{
    TouchButton *menu = button(QStringLiteral("\u22EE"), QStringLiteral("menu"), titleBar());
    TouchButton *sync = button(QStringLiteral("\u21BB"), QStringLiteral("sync"), titleBar());
    for (TouchButton *b : {menu, sync}) {
        b->setFixedSize(kTouchHeight, kTouchHeight);
        b->setFontPixelSize(24);
        addTrailing(b);
    }
    connect(menu, &QPushButton::clicked, this, &LabelPrintScreen::openMenu);
    connect(sync, &QPushButton::clicked, this, &LabelPrintScreen::syncNow);
    follow(controller());
    render();
}

QList<CatalogueStatusPage::Row> LabelPrintScreen::rows() const
{
    QList<Row> out;
    LabelPrintController *c = controller();
    const std::vector<ProductObject> &list = inactiveTab() ? c->inactiveProducts() : c->products();
    QPointer<const LabelPrintScreen> self(this);
    for (const ProductObject &p : list) {
        Row r{p.id, p.name, {}, {}};
        const qint64 id = p.id;
        const bool visible = LabelPrintController::isVisible(p), active = LabelPrintController::isActive(p);
        r.switches << Switch{QStringLiteral("visible"), hiddenText(!visible), visible, [c, id](bool on) { c->setVisible(id, on); }};
        r.switches << Switch{QStringLiteral("active"), inactiveText(!active), active, [c, id](bool on) { c->setActive(id, on); }};
        r.tap = [self, p] {
            if (!self) return;
            auto *page = const_cast<LabelPrintScreen *>(self.data());
            if (page->m_pickerMode) {
                Navigator::close(page, QVariant::fromValue(p));
                return;
            }
            if (Navigator *nav = Navigator::of(page)) spawn(nav->showDialog(new ProductInfoDialog(p, page->controller())), QStringLiteral("LabelPrintScreen.product"));
        };
        out << r;
    }
    return out;
}

void LabelPrintScreen::searched(const QString &text)
{
    controller()->spawn(controller()->search(text), QStringLiteral("search"));
}

void LabelPrintScreen::openMenu()
{
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    auto *menu = new DialogCard(QStringLiteral("dlg.productMenu"));
    menu->setPadding(12, 8);
    const QList<std::pair<QString, QString>> entries{{QStringLiteral("category"), QStringLiteral("Category")},
        {QStringLiteral("modifiers"), QStringLiteral("Modifiers")}};
    for (const auto &[id, text] : entries) {
        TouchButton *entry = menu->answerButton(id, text, id);
        entry->setMinimumSize(220, kTouchHeight);
        menu->column()->addWidget(entry);
    }
    spawn([](QPointer<Navigator> on, QDialog *dialog) -> QCoro::Task<void> {
        const QVariant chosen = co_await on->showDialog(dialog);
        if (!on || !chosen.isValid()) co_return;
        const bool category = chosen.toString() == QLatin1String("category");
        const QString route = category ? PrinterSetupTexts::categoryListingRoute : PrinterSetupTexts::modifierListingRoute;
        QJsonObject args;
        if (category) args.insert(QStringLiteral("pickerMode"), false);
        (void)co_await on->pushNamed(route, args);
    }(QPointer<Navigator>(nav), menu), QStringLiteral("LabelPrintScreen.menu"));
}

void LabelPrintScreen::syncNow()
{
    if (m_cover) return;
    m_cover = name(new QWidget(this), QStringLiteral("syncing"));
    m_cover->setAttribute(Qt::WA_StyledBackground);
    m_cover->setStyleSheet(QStringLiteral("background: %1;").arg(colors().lockedShade.name(QColor::HexArgb)));
    m_cover->setGeometry(rect());
    m_cover->show();
    m_cover->raise();
    QPointer<LabelPrintScreen> self(this);
    spawn([](QPointer<LabelPrintScreen> page) -> QCoro::Task<void> {
        if (auto *sync = Get::find<SyncController>()) (void)co_await sync->backOffice().syncRefresh();
        if (!page || !page->m_cover) co_return;
        page->m_cover->deleteLater();
        page->m_cover = nullptr;
    }(self), QStringLiteral("LabelPrintScreen.sync"));
}

void LabelPrintScreen::back()
{
    const std::shared_ptr<DialogLink> dialog = utils::showLoadingDialog(DisplayText(QStringLiteral("Updating Product Status")));
    if (auto *sync = Get::find<SyncController>()) spawn(sync->backOffice().syncRefresh(), QStringLiteral("LabelPrintScreen.refresh"));
    QPointer<LabelPrintScreen> self(this);
    spawn([](QPointer<LabelPrintScreen> page, std::shared_ptr<DialogLink> link) -> QCoro::Task<void> {
        co_await Timing::sleep(kUpdatingStatus);
        if (link) link->close();
        if (page) Navigator::close(page);
    }(self, dialog), QStringLiteral("LabelPrintScreen.back"));
}

CategoryListingScreen::CategoryListingScreen(bool pickerMode, QWidget *parent)
    : CatalogueStatusPage(QStringLiteral("categoryListing"), QStringLiteral("Search category ..."), parent), m_pickerMode(pickerMode)
{
    follow(controller());
    render();
}

QList<CatalogueStatusPage::Row> CategoryListingScreen::rows() const
{
    QList<Row> out;
    CategoryListingController *c = controller();
    const std::vector<CategoryObject> list = inactiveTab() ? c->inactiveCategories() : c->categories();
    QPointer<const CategoryListingScreen> self(this);
    for (const CategoryObject &cat : list) {
        Row r{cat.catId, cat.catName, {}, {}};
        const qint64 id = cat.catId;
        const bool hidden = CategoryListingController::isHidden(cat), inactive = CategoryListingController::isInactive(cat);
        r.switches << Switch{QStringLiteral("visible"), hidden ? QStringLiteral("Hidden") : QStringLiteral("Visibile"), hidden,
            [c, id](bool on) { c->setHidden(id, on); }};
        const QString activeWord = inactiveTab() ? QStringLiteral("active") : QStringLiteral("Active");
        r.switches << Switch{QStringLiteral("active"), inactive ? QStringLiteral("Inactive") : activeWord, inactive,
            [c, id](bool on) { c->setInactive(id, on); }};
        if (m_pickerMode)
            r.tap = [self, cat] {
                if (self) Navigator::close(const_cast<CategoryListingScreen *>(self.data()), QVariant::fromValue(cat));
            };
        out << r;
    }
    return out;
}

void CategoryListingScreen::searched(const QString &text) { controller()->search(text); }
void CategoryListingScreen::back() { utils::closeOnce(); }

ModifierListingScreen::ModifierListingScreen(QWidget *parent)
    : CatalogueStatusPage(QStringLiteral("modifierListing"), QStringLiteral("Search modifiers ..."), parent)
{
    follow(controller());
    render();
}

QList<CatalogueStatusPage::Row> ModifierListingScreen::rows() const
{
    QList<Row> out;
    ModifierListingController *c = controller();
    const std::vector<ModifiersObject> list = inactiveTab() ? c->hiddenModifiers() : c->modifiers();
    for (const ModifiersObject &m : list) {
        Row r{m.id, m.modifiersName, {}, {}};
        const qint64 id = m.id;
        const bool visible = ModifierListingController::isVisible(m);
        r.switches << Switch{QStringLiteral("visible"), hiddenText(!visible), visible, [c, id](bool on) { c->setVisible(id, on); }};
        out << r;
    }
    return out;
}

void ModifierListingScreen::searched(const QString &text) { controller()->search(text); }
void ModifierListingScreen::back() { utils::closeOnce(); }
