#include "kiosk/ui/KioskRowsPage.h"

#include "kiosk/KioskSettingsController.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/SearchWrapper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using C = KioskSettingRow::Control;
constexpr int kRowHeight = 56;
constexpr int kFieldHeight = 40;
constexpr int kMultiLineHeight = 120;
}  // namespace

KioskRowsPage::KioskRowsPage(const QString &screen, const QString &title, KioskRowsController *controller, QWidget *parent)
    : Page(screen, parent), m_controller(controller)
{
    m_controller->setParent(this);
    setTitle(title);
    SettingsRowKit::darkPage(*this);
}

QString KioskRowsPage::rowName(int number) const { return nameOf(QStringLiteral("row.%1").arg(number)); }

void KioskRowsPage::build()
{
    const SettingsRowKit::RowsBody body =
        SettingsRowKit::rowsBody(*this, [c = m_controller](const QString &text) { c->setSearchText(text); });
    m_search = body.search;
    for (const KioskSettingRow &row : m_controller->rows()) {
        auto *line = new QWidget();
        line->setMinimumHeight(kRowHeight);
        QWidget *shown = control(row, line);
        auto *wrapper = new SearchWrapper(shown, m_controller->searchText(), row.title, false, row.number, body.body);
        wrapper->nameRow(rowName(row.number));
        m_rows << wrapper;
        body.list->addWidget(wrapper);
    }
    SettingsRowKit::finishRows(*this, body);
    connect(m_controller, &ScreenController::changed, this, &KioskRowsPage::render);
    // The settings search may have left its text for this page.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

void KioskRowsPage::open(const QString &route)
{
    if (Navigator *nav = Navigator::of(this)) spawn(nav->pushNamed(route), QStringLiteral("KioskSettings.open"));
}

QWidget *KioskRowsPage::control(const KioskSettingRow &row, QWidget *line)
{
    const QString base = rowName(row.number);
    KioskRowsController *c = m_controller;
    const int number = row.number;
    const auto toggle = [&](QWidget *parent) {
        auto *s = new SettingsSwitch(parent);
        s->setObjectName(base + QStringLiteral(".switch"));
        connect(s, &QAbstractButton::clicked, c, [c, s, number] { c->spawn(c->toggle(number, !s->isOn()), QStringLiteral("toggle")); });
        return s;
    };
    auto *h = new QHBoxLayout();
    h->setContentsMargins(0, 0, 8, 0);
    h->addWidget(SettingsRowKit::rowLabel(*this, row.title, line), 1);
    QWidget *under = nullptr;
    switch (row.control) {
    case C::Switch:
    case C::Asking: h->addWidget(toggle(line)); break;
    case C::Duration: {
        h->addWidget(toggle(line));
        auto *field = new QLineEdit(line);
        field->setObjectName(base + QStringLiteral(".field"));
        field->setPlaceholderText(row.hint);
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->setMinimumHeight(kFieldHeight);
        field->setFixedWidth(150);
        connect(field, &QLineEdit::textEdited, c, [c, number](const QString &t) { c->spawn(c->setDuration(number, t), QStringLiteral("duration")); });
        under = field;
        break;
    }
    case C::Text: {
        QWidget *field = nullptr;
        if (row.multiLine) {
            auto *edit = new QPlainTextEdit(line);
            edit->setFixedHeight(kMultiLineHeight);
            // A redraw fills it with its signals blocked: every change that comes is typed.
            connect(edit, &QPlainTextEdit::textChanged, c,
                [c, edit, number] { c->spawn(c->setText(number, edit->toPlainText()), QStringLiteral("setText")); });
            field = edit;
        } else {
            auto *edit = new QLineEdit(line);
            edit->setPlaceholderText(row.hint);
            edit->setMinimumHeight(kFieldHeight);
            connect(edit, &QLineEdit::textEdited, c, [c, number](const QString &t) { c->spawn(c->setText(number, t), QStringLiteral("setText")); });
            field = edit;
        }
        field->setObjectName(base + QStringLiteral(".field"));
        if (row.fieldWidth > 0) field->setFixedWidth(row.fieldWidth);
        else field->setMinimumWidth(260);
        if (row.fieldBelow) under = field;
        else h->addWidget(field);
        break;
    }
    case C::Stepper:
        h->addWidget(SettingsRowKit::stepper(*this, QStringLiteral("row.%1").arg(number), line,
            [c, number](int delta) { c->spawn(c->step(number, delta), QStringLiteral("step")); }));
        break;
    case C::Link:
    case C::SelfKiosk:
    case C::Suggested:
        if (QWidget *w = special(row, line)) h->addWidget(w);
        under = specialBelow(row, line);
        break;
    }
    auto *v = new QVBoxLayout(line);
    v->setContentsMargins(0, 4, 0, 8);
    v->setSpacing(6);
    v->addLayout(h);
    if (under) v->addWidget(under, 0, row.control == C::Suggested ? Qt::Alignment() : Qt::AlignLeft);
    return line;
}

QWidget *KioskRowsPage::special(const KioskSettingRow &, QWidget *) { return nullptr; }

QWidget *KioskRowsPage::specialBelow(const KioskSettingRow &, QWidget *) { return nullptr; }

void KioskRowsPage::renderSpecial(const KioskSettingRow &, SearchWrapper *) {}

void KioskRowsPage::render()
{
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
    const QList<KioskSettingRow> &rows = m_controller->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const KioskSettingRow &row = rows.at(i);
        SearchWrapper *wrapper = m_rows.at(i);
        wrapper->setSearchText(m_controller->searchText());
        if (!m_controller->exists(row.number)) wrapper->setVisible(false);
        const QString base = wrapper->objectName();
        if (auto *s = wrapper->findChild<SettingsSwitch *>(base + QStringLiteral(".switch"))) s->setOn(m_controller->isOn(row.number));
        switch (row.control) {
        case C::Text:
            if (auto *f = wrapper->findChild<QLineEdit *>(base + QStringLiteral(".field")); f && !f->hasFocus()) {
                const QString stored = m_controller->text(row.number);
                if (f->text() != stored) f->setText(stored);
            }
            if (auto *f = wrapper->findChild<QPlainTextEdit *>(base + QStringLiteral(".field")); f && !f->hasFocus()) {
                const QString stored = m_controller->text(row.number);
                if (f->toPlainText() != stored) {
                    const QSignalBlocker quiet(f);
                    f->setPlainText(stored);
                }
            }
            break;
        case C::Duration:
            if (auto *f = wrapper->findChild<QLineEdit *>(base + QStringLiteral(".field")); f && !f->hasFocus())
                f->setText(m_controller->secondText(row.number));
            break;
        case C::Stepper:
            if (auto *v = wrapper->findChild<QLabel *>(base + QStringLiteral(".value"))) v->setText(m_controller->text(row.number));
            break;
        case C::Link:
        case C::SelfKiosk:
        case C::Suggested: renderSpecial(row, wrapper); break;
        case C::Switch:
        case C::Asking: break;
        }
    }
}
