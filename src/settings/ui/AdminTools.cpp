#include "settings/ui/AdminTools.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "kds/KdsController.h"
#include "platform/AppExit.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/AdminToolsController.h"
#include "settings/AdminToolsTexts.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/Pref.h"
#include "shell/ShellTexts.h"
#include "shell/ui/Home.h"
#include "shell/ui/SearchWrapper.h"
#include "state/LocalSyncKeyModel.h"
#include "sync/Sync.h"
#include "sync/ui/SyncUI.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using AdminControl = AdminToolsRow::Control;
constexpr int kAdminRowHeight = 56;

// From the event loop, not from inside the tool's chain of resumptions, which
// this page's removal would cut short.
void afterThisEvent(QWidget *page, std::function<void(Navigator *)> step)
{
    QPointer<Navigator> nav = Navigator::of(page);
    QTimer::singleShot(0, nav, [nav, step = std::move(step)] {
        if (nav) step(nav);
    });
}

QCoro::Task<void> reloadAndClear()
{
    auto *kds = Get::find<KdsController>();
    if (!kds) co_return;
    co_await kds->loadData();
    ::spawn(kds->clearAll(), QStringLiteral("AdminTools.clearAll"));
}
}  // namespace

AdminTools::AdminTools(QWidget *parent)
    : Page(QStringLiteral("adminTools"), parent), m_controller(new AdminToolsController(this)), m_key(new LocalSyncKeyModel(nullptr, this))
{
    setTitle(AdminToolsTexts::title);
    SettingsRowKit::darkPage(*this);
    m_controller->kitchenClear = [] { return reloadAndClear(); };
    const SettingsRowKit::RowsBody rows =
        SettingsRowKit::rowsBody(*this, [c = m_controller](const QString &text) { c->setSearchText(text); });
    m_search = rows.search;
    for (const AdminToolsRow &row : AdminToolsController::table()) {
        auto *wrapper = new SearchWrapper(line(row, rows.body), m_controller->searchText(), row.label, false, row.number, rows.body);
        wrapper->nameRow(nameOf(QStringLiteral("row.%1").arg(row.number)));
        m_rows << wrapper;
        rows.list->addWidget(wrapper);
    }
    // Never hidden by the search.
    TouchButton *scale = button(AdminToolsTexts::scaleWeight, QStringLiteral("scaleWeight"), rows.body);
    connect(scale, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this)) ::spawn(nav->pushNamed(QStringLiteral("/ScaleWidget")), QStringLiteral("AdminTools.scale"));
    });
    TouchButton *exitApp = button(AdminToolsTexts::exitApp, QStringLiteral("exitApp"), rows.body);
    connect(exitApp, &QPushButton::clicked, this, [] { AppExit::current().exit(0); });
    rows.list->addSpacing(12);
    rows.list->addWidget(scale);
    rows.list->addWidget(exitApp);
    SettingsRowKit::finishRows(*this, rows);
    connect(m_controller, &ScreenController::changed, this, &AdminTools::render);
    connect(m_key, &ScreenController::changed, this, &AdminTools::render);
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

void AdminTools::back()
{
    QPointer<Navigator> nav = Navigator::of(this);
    if (!nav) return;
    nav->pop();
    // The admin-code dialog the page was opened over.
    if (nav->isDialogOpen()) nav->pop();
}

QWidget *AdminTools::line(const AdminToolsRow &row, QWidget *parent)
{
    const QString rowName = nameOf(QStringLiteral("row.%1").arg(row.number));
    QWidget *line = nullptr;
    if (row.control == AdminControl::Tap || row.number == AdminToolsController::MakeClusterHead) {
        // The whole row answers the finger.
        auto *tap = new TouchButton(QString(), parent);
        tap->setBackground(Qt::transparent);
        tap->setObjectName(rowName + (row.control == AdminControl::Tap ? QStringLiteral(".control") : QStringLiteral(".hold")));
        if (row.control == AdminControl::Tap) {
            connect(tap, &QPushButton::clicked, this, [this, n = row.number] { tapped(n); });
        } else {
            tap->setLongPressEnabled(true);
            connect(tap, &TouchButton::longPressed, this, [this] {
                if (Navigator *nav = Navigator::of(this)) ::spawn(nav->pushNamed(QStringLiteral("/ClusterHead")), QStringLiteral("AdminTools.head"));
            });
        }
        line = tap;
    } else {
        line = new QWidget(parent);
    }
    line->setMinimumHeight(kAdminRowHeight);
    if (row.number == AdminToolsController::LocalSyncUrl) {
        auto *v = new QVBoxLayout(line);
        v->setContentsMargins(0, 4, 8, 4);
        v->addWidget(urlRow(line));
        return line;
    }
    auto *h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 8, 0);
    if (row.control == AdminControl::Button) {
        TouchButton *b = button(row.label, QStringLiteral("row.%1.control").arg(row.number), line);
        b->setMinimumWidth(320);
        connect(b, &QPushButton::clicked, this, [this, n = row.number] { tapped(n); });
        h->addWidget(b, 0, Qt::AlignLeft);
        h->addStretch(1);
        return line;
    }
    auto *text = new QWidget(line);
    auto *v = new QVBoxLayout(text);
    v->setContentsMargins(0, 4, 0, 4);
    QLabel *label = SettingsRowKit::rowLabel(*this, row.label, text);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inside a tap row the button's palette would win over the theme's text colour.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colors().text.name()));
    v->addWidget(label);
    if (row.number == AdminToolsController::DataKeep) {
        QLabel *note = this->label(AdminToolsTexts::dataKeepNote, 13, QString(), text);
        note->setWordWrap(true);
        QFont italic = note->font();
        italic.setItalic(true);
        note->setFont(italic);
        v->addWidget(note);
    }
    if (row.control == AdminControl::Choice) {
        v->addWidget(control(row, text), 0, Qt::AlignLeft);
        h->addWidget(text, 1);
        return line;
    }
    text->setAttribute(Qt::WA_TransparentForMouseEvents, row.control == AdminControl::Tap);
    h->addWidget(text, 1);
    if (row.control != AdminControl::Tap) h->addWidget(control(row, line));
    return line;
}

QWidget *AdminTools::control(const AdminToolsRow &row, QWidget *line)
{
    const QString rowName = nameOf(QStringLiteral("row.%1").arg(row.number));
    AdminToolsController *c = m_controller;
    const int number = row.number;
    switch (row.control) {
    case AdminControl::Switch: {
        auto *toggle = new SettingsSwitch(line);
        toggle->setObjectName(rowName + QStringLiteral(".control"));
        connect(toggle, &QAbstractButton::clicked, c,
            [c, toggle, number] { c->spawn(c->toggle(number, !toggle->isOn()), QStringLiteral("toggle")); });
        return toggle;
    }
    case AdminControl::Stepper:
        return SettingsRowKit::stepper(*this, QStringLiteral("row.%1").arg(number), line,
            [c, number](int delta) { c->spawn(c->stepRow(number, delta), QStringLiteral("step")); });
    case AdminControl::Choice: {
        auto *choice = new QComboBox(line);
        choice->setObjectName(rowName + QStringLiteral(".control"));
        for (const QString &name : AdminToolsController::flavourChoices()) choice->addItem(AdminToolsController::flavourLabel(name), name);
        choice->setMinimumSize(260, kTouchHeight);
        connect(choice, &QComboBox::activated, c, [c, choice, number](int index) {
            c->spawn(c->choose(number, choice->itemData(index).toString()), QStringLiteral("choose"));
        });
        return choice;
    }
    case AdminControl::Tap:
    case AdminControl::Button:
    case AdminControl::Field: break;
    }
    return new QWidget(line);
}

QWidget *AdminTools::urlRow(QWidget *line)
{
    const QString rowName = nameOf(QStringLiteral("row.8"));
    auto *box = new QWidget(line);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(SettingsRowKit::rowLabel(*this, AdminToolsController::table().at(7).label, box));
    auto *h = new QHBoxLayout();
    auto *field = new QLineEdit(box);
    field->setObjectName(rowName + QStringLiteral(".field"));
    field->setPlaceholderText(AdminToolsController::table().at(7).label);
    field->setMinimumHeight(40);
    AdminToolsController *c = m_controller;
    connect(field, &QLineEdit::textEdited, c,
        [c](const QString &text) { c->spawn(c->setText(AdminToolsController::LocalSyncUrl, text), QStringLiteral("setText")); });
    h->addWidget(field, 1);
    TouchButton *refresh = button(QStringLiteral("\u21bb"), QStringLiteral("row.8.refresh"), box);
    refresh->setFixedSize(kTouchHeight, kTouchHeight);
    connect(refresh, &QPushButton::clicked, c, [c] { c->spawn(c->headScan(), QStringLiteral("headScan")); });
    h->addWidget(refresh);
    v->addLayout(h);
    QLabel *message = label(QString(), 13, QStringLiteral("row.8.message"), box);
    UiUtil::setInk(message, &UiUtil::ThemeColors::danger);
    v->addWidget(message);
    QLabel *note = label(AdminToolsTexts::urlNote, 13, QString(), box);
    UiUtil::setInk(note, &UiUtil::ThemeColors::notice);
    note->setWordWrap(true);
    v->addWidget(note);

    // The key this member presents to the head: typed, never shown back.
    auto *keyRow = new QHBoxLayout();
    auto *key = new QLineEdit(box);
    key->setObjectName(rowName + QStringLiteral(".key"));
    key->setMinimumHeight(40);
    keyRow->addWidget(key, 1);
    TouchButton *save = button(LocalSyncKeyTexts::save, QStringLiteral("row.8.save"), box);
    save->setMinimumWidth(120);
    LocalSyncKeyModel *model = m_key;
    connect(save, &QPushButton::clicked, model, [model, key] {
        const QString typed = key->text();
        model->spawn(model->save(typed), QStringLiteral("saveKey"));
        key->clear();
    });
    keyRow->addWidget(save);
    v->addLayout(keyRow);
    QLabel *keyMessage = label(QString(), 13, QStringLiteral("row.8.keyMessage"), box);
    keyMessage->setStyleSheet(QStringLiteral("color: %1;").arg(colors().danger.name()));
    v->addWidget(keyMessage);
    return box;
}

void AdminTools::tapped(int number)
{
    AdminToolsController *c = m_controller;
    Navigator *nav = Navigator::of(this);
    auto open = [nav](const char *route) {
        if (nav) ::spawn(nav->pushNamed(QString::fromLatin1(route)), QStringLiteral("AdminTools.open"));
    };
    switch (number) {
    case AdminToolsController::ForceLogout:
        c->spawn([](QPointer<AdminTools> page, AdminToolsController *c) -> QCoro::Task<void> {
            const bool done = co_await c->forceLogout();
            if (!page || !done) co_return;
            afterThisEvent(page, [](Navigator *nav) { ::spawn(nav->removeAllAndPushNamed(QStringLiteral("/login")), QStringLiteral("AdminTools.login")); });
        }(this, c), QStringLiteral("forceLogout"));
        break;
    case AdminToolsController::MarkUnsynced: open("/ReuploadData"); break;
    case AdminToolsController::ExportRawData: c->spawn([](AdminToolsController *c) -> QCoro::Task<void> { (void)co_await c->exportRawData(); }(c), QStringLiteral("export")); break;
    case AdminToolsController::CheckSyncStatus: open("/SyncInfo"); break;
    case AdminToolsController::ForceSync:
        if (nav) SyncUI::open(nav, true, true, Get::find<Sync>());
        break;
    case AdminToolsController::ClearData:
        c->spawn([](QPointer<AdminTools> page, AdminToolsController *c) -> QCoro::Task<void> {
            const bool wiped = co_await c->clearData();
            if (!page || !wiped) co_return;
            afterThisEvent(page, [](Navigator *nav) {
                RouteOptions options;
                options.name = ShellTexts::homeRoute;
                ::spawn(nav->removeAllAndPush(new Home(), options), QStringLiteral("AdminTools.home"));
            });
        }(this, c), QStringLiteral("clearData"));
        break;
    case AdminToolsController::ReinitToken: c->spawn(c->reinitToken(), QStringLiteral("reinitToken")); break;
    case AdminToolsController::ClearKds: c->spawn([](AdminToolsController *c) -> QCoro::Task<void> { (void)co_await c->clearKds(); }(c), QStringLiteral("clearKds")); break;
    case AdminToolsController::VoidUnpaid:
        if (auto *db = Get::find<DatabaseController>())
            c->spawn([](DatabaseController *db) -> QCoro::Task<void> { (void)co_await TicketGate::voidAllUnpaidTickets(*db); }(db), QStringLiteral("voidAll"));
        break;
    case AdminToolsController::SyncTableMapping: c->syncTableMapping(); break;
    default: break;
    }
}

void AdminTools::render()
{
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
    for (SearchWrapper *wrapper : m_rows) {
        wrapper->setSearchText(m_controller->searchText());
        const QString rowName = wrapper->objectName();
        const int number = rowName.section(u'.', 2, 2).toInt();
        const SettingsRow *row = m_controller->row(number);
        if (!row) continue;
        switch (row->kind) {
        case SettingsRow::Kind::Switch:
            if (auto *t = wrapper->findChild<SettingsSwitch *>(rowName + QStringLiteral(".control"))) t->setOn(m_controller->isOn(*row));
            break;
        case SettingsRow::Kind::Text: {
            // Present exactly while local sync is on.
            if (!m_controller->localSyncShown()) wrapper->hide();
            auto *field = wrapper->findChild<QLineEdit *>(rowName + QStringLiteral(".field"));
            const QString refused = m_controller->message(number);
            if (field && !field->hasFocus() && refused.isEmpty() && field->text() != m_controller->text(*row))
                field->setText(m_controller->text(*row));
            if (auto *message = wrapper->findChild<QLabel *>(rowName + QStringLiteral(".message"))) {
                message->setText(refused);
                message->setVisible(!refused.isEmpty());
            }
            if (auto *key = wrapper->findChild<QLineEdit *>(rowName + QStringLiteral(".key")))
                key->setPlaceholderText(Pref::getPref(LocalSyncKeyModel::kKeyKey).isEmpty() ? LocalSyncKeyTexts::title : AdminToolsTexts::keySet);
            if (auto *keyMessage = wrapper->findChild<QLabel *>(rowName + QStringLiteral(".keyMessage"))) {
                keyMessage->setText(m_key->message());
                keyMessage->setVisible(!m_key->message().isEmpty());
            }
            break;
        }
        case SettingsRow::Kind::Stepper:
            if (auto *v = wrapper->findChild<QLabel *>(rowName + QStringLiteral(".value"))) v->setText(m_controller->stepText(number));
            break;
        case SettingsRow::Kind::List:
            if (auto *choice = wrapper->findChild<QComboBox *>(rowName + QStringLiteral(".control")))
                choice->setCurrentIndex(std::max(0, choice->findData(m_controller->choice(*row))));
            break;
        case SettingsRow::Kind::Block:
        case SettingsRow::Kind::Action:
        case SettingsRow::Kind::Custom: break;  // this page has none of these rows
        }
    }
}
