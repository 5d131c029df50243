#include "printer_setup/ui/PrintOptions.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/PrintOptionsController.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/SearchWrapper.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using C = PrintOptionRow::Control;
constexpr int kRowHeight = 56;
}  // namespace

QString PrintOptions::rowName(int index)
{
    const QList<PrintOptionRow> &rows = PrintOptionsController::printOptionRows();
    const int number = rows.at(index).number;
    const bool second = index > 0 && rows.at(index - 1).number == number;
    return QStringLiteral("row.%1%2").arg(number).arg(second ? QStringLiteral("b") : QString());
}

PrintOptions::PrintOptions(QWidget *parent) : Page(QStringLiteral("printOptions"), parent), m_controller(new PrintOptionsController(this))
{
    setTitle(PrinterSetupTexts::optionsTitle);
    SettingsRowKit::darkPage(*this);
    const SettingsRowKit::RowsBody body =
        SettingsRowKit::rowsBody(*this, [c = m_controller](const QString &text) { c->setSearchText(text); });
    m_search = body.search;
    const QList<PrintOptionRow> &rows = m_controller->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const PrintOptionRow &row = rows.at(i);
        auto *line = new QWidget();
        line->setMinimumHeight(kRowHeight);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 8, 0);
        if (!row.title.isEmpty()) h->addWidget(SettingsRowKit::rowLabel(*this, row.title, line), 1);
        else h->addStretch(1);
        if (QWidget *c = control(i, line)) h->addWidget(c);
        auto *wrapper = new SearchWrapper(line, m_controller->searchText(), row.searchTitle, row.hideInfo, row.number, body.body);
        wrapper->nameRow(nameOf(rowName(i)));
        m_rows << wrapper;
        body.list->addWidget(wrapper);
    }
    SettingsRowKit::finishRows(*this, body);
    connect(m_controller, &ScreenController::changed, this, &PrintOptions::render);
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

QWidget *PrintOptions::control(int index, QWidget *line)
{
    const PrintOptionRow &row = m_controller->rows().at(index);
    const QString base = nameOf(rowName(index));
    PrintOptionsController *c = m_controller;
    switch (row.control) {
    case C::Caption: return nullptr;
    case C::Link: {
        TouchButton *open = button(QStringLiteral("\u203A"), rowName(index) + QStringLiteral(".open"), line);
        open->setFixedSize(kTouchHeight, kTouchHeight);
        QPointer<PrintOptions> self(this);
        const QString route = row.route;
        connect(open, &QPushButton::clicked, this, [self, route] {
            if (Navigator *nav = self ? Navigator::of(self) : nullptr) spawn(nav->pushNamed(route), QStringLiteral("PrintOptions.open"));
        });
        return open;
    }
    case C::Switch: {
        auto *toggle = new SettingsSwitch(line);
        toggle->setObjectName(base + QStringLiteral(".control"));
        connect(toggle, &QAbstractButton::clicked, c,
            [c, toggle, index] { c->spawn(c->toggle(index, !toggle->isOn()), QStringLiteral("toggle")); });
        return toggle;
    }
    case C::Text: {
        auto *field = new QLineEdit(line);
        field->setObjectName(base + QStringLiteral(".field"));
        field->setFixedWidth(100);
        field->setMinimumHeight(40);
        field->setText(c->text(index));
        connect(field, &QLineEdit::textEdited, c, [c, index](const QString &t) { c->spawn(c->setText(index, t), QStringLiteral("setText")); });
        return field;
    }
    case C::List:
    case C::Cut: {
        auto *box = new QWidget(line);
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 4, 0, 4);
        auto *choice = new QComboBox(box);
        choice->setObjectName(base + QStringLiteral(".control"));
        choice->addItems(row.choices);
        choice->setMinimumSize(row.control == C::Cut ? 100 : 140, kTouchHeight);
        connect(choice, &QComboBox::textActivated, c, [c, index](const QString &t) { c->spawn(c->choose(index, t), QStringLiteral("choose")); });
        v->addWidget(choice);
        if (row.control == C::Cut) {
            auto *other = new QLineEdit(box);
            other->setObjectName(base + QStringLiteral(".field"));
            other->setFixedWidth(100);
            other->setMinimumHeight(40);
            connect(other, &QLineEdit::textEdited, c, [c](const QString &t) { c->spawn(c->setAlternativeCut(t), QStringLiteral("cut")); });
            v->addWidget(other);
        }
        return box;
    }
    case C::Relay: {
        auto *box = new QWidget(line);
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 4, 0, 4);
        auto *choice = new QComboBox(box);
        choice->setObjectName(base + QStringLiteral(".control"));
        choice->addItems(row.choices);
        choice->setMinimumSize(120, kTouchHeight);
        connect(choice, &QComboBox::textActivated, c, [c, index](const QString &t) { c->spawn(c->choose(index, t), QStringLiteral("relay")); });
        h->addWidget(choice);
        auto *area = new QWidget(box);
        area->setFixedWidth(200);
        auto *a = new QVBoxLayout(area);
        a->setContentsMargins(0, 0, 0, 0);
        QLabel *name = label(QString(), 15, rowName(index) + QStringLiteral(".relayName"), area);
        name->setAlignment(Qt::AlignTop | Qt::AlignRight);
        name->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *ip = new QLineEdit(area);
        ip->setObjectName(base + QStringLiteral(".relayIp"));
        ip->setMinimumHeight(40);
        ip->setText(c->relayIp());
        connect(ip, &QLineEdit::textEdited, c, [c](const QString &t) { c->spawn(c->setRelayIp(t), QStringLiteral("relayIp")); });
        a->addWidget(name);
        a->addWidget(ip);
        h->addWidget(area);
        return box;
    }
    case C::MasterRelay: {
        auto *box = new QWidget(line);
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        QLabel *text = label(PrintOptionsController::masterRelayText(), 17, rowName(index) + QStringLiteral(".text"), box);
        TouchButton *copy = button(QStringLiteral("\u2398"), rowName(index) + QStringLiteral(".copy"), box);
        copy->setFixedSize(kTouchHeight, kTouchHeight);
        copy->setToolTip(PrinterSetupTexts::copy);
        connect(copy, &QPushButton::clicked, this, [] { QApplication::clipboard()->setText(PrintOptionsController::masterRelayText()); });
        h->addWidget(text);
        h->addWidget(copy);
        return box;
    }
    }
    return nullptr;
}

void PrintOptions::render()
{
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
    const QList<PrintOptionRow> &rows = m_controller->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const PrintOptionRow &row = rows.at(i);
        SearchWrapper *wrapper = m_rows.at(i);
        wrapper->setSearchText(m_controller->searchText());
        const QString base = wrapper->objectName();
        switch (row.control) {
        case C::Switch:
            if (auto *t = wrapper->findChild<SettingsSwitch *>(base + QStringLiteral(".control"))) t->setOn(m_controller->isOn(i));
            break;
        case C::Text:
            if (auto *f = wrapper->findChild<QLineEdit *>(base + QStringLiteral(".field")); f && !f->hasFocus()) f->setText(m_controller->text(i));
            break;
        case C::List:
        case C::Cut:
        case C::Relay:
            if (auto *choice = wrapper->findChild<QComboBox *>(base + QStringLiteral(".control")))
                choice->setCurrentIndex(choice->findText(m_controller->choice(i)));
            if (row.control == C::Cut) {
                if (auto *f = wrapper->findChild<QLineEdit *>(base + QStringLiteral(".field"))) {
                    f->setVisible(m_controller->showsAlternativeCut());
                    if (!f->hasFocus()) f->setText(m_controller->alternativeCutText());
                }
            }
            if (row.control == C::Relay) {
                const QString relay = m_controller->relay();
                if (auto *name = wrapper->findChild<QLabel *>(base + QStringLiteral(".relayName"))) {
                    name->setText(PrintOptionsController::printTerminalText());
                    name->setVisible(relay == QLatin1String("MASTER"));
                }
                if (auto *ip = wrapper->findChild<QLineEdit *>(base + QStringLiteral(".relayIp"))) ip->setVisible(relay == QLatin1String("SLAVE"));
            }
            break;
        case C::MasterRelay:
            if (auto *t = wrapper->findChild<QLabel *>(base + QStringLiteral(".text"))) t->setText(PrintOptionsController::masterRelayText());
            break;
        case C::Link:
        case C::Caption: break;
        }
    }
}
