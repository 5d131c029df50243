#include "settings/ui/SettingsRowKit.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/SettingsRow.h"
#include "settings/SettingsTexts.h"
#include "settings/ui/SettingsPadding.h"
#include "shell/ui/SearchWrapper.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace {
constexpr int kRowTitleSize = 17;
constexpr int kRowHeight = 56;
}  // namespace

QLineEdit *SettingsRowKit::searchField(const Page &page, QWidget *parent)
{
    auto *field = page.name(new QLineEdit(parent), QStringLiteral("search"));
    field->setPlaceholderText(SettingsTexts::search);
    field->setMinimumHeight(Page::kTouchHeight);
    return field;
}

QLabel *SettingsRowKit::rowLabel(const Page &page, const QString &text, QWidget *parent)
{
    QLabel *l = page.label(text, kRowTitleSize, QString(), parent);
    l->setWordWrap(true);
    return l;
}

QWidget *SettingsRowKit::stepper(const Page &page, const QString &element, QWidget *parent, std::function<void(int)> step)
{
    auto *box = new QWidget(parent);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    TouchButton *minus = page.button(QStringLiteral("-"), element + QStringLiteral(".minus"), box);
    QLabel *value = page.label(QString(), 18, element + QStringLiteral(".value"), box);
    value->setMinimumWidth(40);
    value->setAlignment(Qt::AlignCenter);
    TouchButton *plus = page.button(QStringLiteral("+"), element + QStringLiteral(".plus"), box);
    for (TouchButton *b : {minus, plus}) b->setFixedSize(Page::kTouchHeight, Page::kTouchHeight);
    QObject::connect(minus, &QPushButton::clicked, box, [step] { step(-1); });
    QObject::connect(plus, &QPushButton::clicked, box, [step] { step(1); });
    h->addWidget(minus);
    h->addWidget(value);
    h->addWidget(plus);
    return box;
}

void SettingsRowKit::darkPage(Page &page)
{
    // The page's grey runs under its bar. A stylesheet, as it also gives the
    // search field and the way back the light look they have always had.
    UiUtil::onTheme(&page, [&page, set = std::optional<QString>()](const UiUtil::ThemeColors &t) mutable {
        if (set && page.styleSheet() != *set) return;  // the page's own since
        if (!set && !t.dark) return;
        const QString screen = page.objectName();
        set = t.dark ? QStringLiteral("QWidget#%1, QWidget#%1\\.title { background: %2; }").arg(screen, t.pageBackground.name())
                     : QString();
        page.setStyleSheet(*set);
        page.setAttribute(Qt::WA_StyledBackground, t.dark);
        page.paintScaffold();
    });
}

SettingsRowKit::RowsBody SettingsRowKit::rowsBody(Page &page, std::function<void(const QString &)> searched)
{
    auto *column = new QVBoxLayout(page.content());
    column->setContentsMargins(0, 12, 0, 0);
    RowsBody rows;
    rows.body = new QWidget();
    rows.list = new QVBoxLayout(rows.body);
    rows.list->setContentsMargins(0, 0, 0, 0);
    rows.list->setSpacing(4);
    rows.search = searchField(page, rows.body);
    QObject::connect(rows.search, &QLineEdit::textChanged, &page, std::move(searched));
    rows.list->addWidget(rows.search);
    rows.list->addSpacing(10);
    return rows;
}

void SettingsRowKit::finishRows(Page &page, const RowsBody &rows)
{
    rows.list->addStretch(1);
    auto *column = static_cast<QVBoxLayout *>(page.content()->layout());
    column->addWidget(SettingsPadding::scrolling(rows.body, page.nameOf(QStringLiteral("rows")), page.content()), 1);
}

SettingsRowsPage::SettingsRowsPage(const QString &screen, const QString &title, SettingsRowsController *controller, QWidget *parent,
    const CustomControl &custom)
    : SettingsRowsPage(screen, title, controller, parent, RowsLater{})
{
    buildRows(custom);
}

SettingsRowsPage::SettingsRowsPage(const QString &screen, const QString &title, SettingsRowsController *controller, QWidget *parent,
    RowsLater)
    : Page(screen, parent), m_controller(controller)
{
    m_controller->setParent(this);
    setTitle(title);
    SettingsRowKit::darkPage(*this);
}

void SettingsRowsPage::buildRows(const CustomControl &custom)
{
    const SettingsRowKit::RowsBody rowsBody =
        SettingsRowKit::rowsBody(*this, [c = m_controller](const QString &text) { c->setSearchText(text); });
    m_search = rowsBody.search;
    QWidget *body = rowsBody.body;
    QVBoxLayout *list = rowsBody.list;
    for (const SettingsRow &row : m_controller->rows()) {
        if (row.block != 0) continue;
        auto *line = new QWidget();
        line->setMinimumHeight(kRowHeight);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 8, 0);
        if (row.kind == SettingsRow::Kind::Block)
            h->addWidget(block(row, line), 1);
        else if (row.kind == SettingsRow::Kind::Custom)
            h->addWidget(custom ? custom(row, line) : new QWidget(line), 1);
        else if (row.kind == SettingsRow::Kind::Action)
            h->addWidget(control(row, line), 1);
        else {
            h->addWidget(SettingsRowKit::rowLabel(*this, row.label, line), 1);
            h->addWidget(control(row, line));
        }
        auto *wrapper = new SearchWrapper(line, m_controller->searchText(), row.searchTitle.isEmpty() ? row.label : row.searchTitle,
            false, row.number, body);
        wrapper->nameRow(nameOf(QStringLiteral("row.%1").arg(row.number)));
        m_rows << wrapper;
        list->addWidget(wrapper);
    }
    SettingsRowKit::finishRows(*this, rowsBody);
    connect(m_controller, &ScreenController::changed, this, &SettingsRowsPage::render);
    // The settings search may have left its text for this page.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->takePendingSearch(); });
    render();
}

QWidget *SettingsRowsPage::control(const SettingsRow &row, QWidget *line)
{
    const QString rowName = nameOf(QStringLiteral("row.%1").arg(row.number));
    SettingsRowsController *c = m_controller;
    const int number = row.number;
    switch (row.kind) {
    case SettingsRow::Kind::Switch:
        return switchControl(row, rowName, line);
    case SettingsRow::Kind::Action: {
        TouchButton *open = button(row.label, QStringLiteral("row.%1.control").arg(number), line);
        open->setMinimumHeight(kTouchHeight);
        open->setStyleSheet(QStringLiteral("text-align: left; padding: 0 12px;"));
        const QString route = row.route;
        QPointer<SettingsRowsPage> self(this);
        connect(open, &QPushButton::clicked, c, [self, c, number, route] {
            if (route.isEmpty()) {
                c->spawn(c->act(number), QStringLiteral("act"));
            } else if (Navigator *nav = self ? Navigator::of(self) : nullptr) {
                spawn(nav->pushNamed(route), QStringLiteral("SettingsRowsPage.open"));
            }
        });
        return open;
    }
    case SettingsRow::Kind::Block:
    case SettingsRow::Kind::Custom:
        break;
    case SettingsRow::Kind::Text: {
        auto *box = new QWidget(line);
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 4, 0, 4);
        v->setSpacing(2);
        auto *field = new QLineEdit(box);
        field->setObjectName(rowName + QStringLiteral(".field"));
        field->setMinimumHeight(40);
        if (row.width > 0) field->setFixedWidth(std::max(row.width, 60));
        if (row.outline)
            field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 0 6px; }")
                                     .arg(colors().edge.name()));
        // Stored as typed on every edit; a refused text stays in the field with its message.
        connect(field, &QLineEdit::textEdited, c,
            [c, number](const QString &text) { c->spawn(c->setText(number, text), QStringLiteral("setText")); });
        v->addWidget(field, 0, Qt::AlignRight);
        QLabel *message = label(QString(), 13, QString(), box);
        message->setObjectName(rowName + QStringLiteral(".message"));
        message->setStyleSheet(QStringLiteral("color: %1;").arg(colors().danger.name()));
        message->hide();
        v->addWidget(message, 0, Qt::AlignRight);
        return box;
    }
    case SettingsRow::Kind::Stepper:
        return SettingsRowKit::stepper(*this, QStringLiteral("row.%1").arg(number), line,
            [c, number](int delta) { c->spawn(c->step(number, delta), QStringLiteral("step")); });
    case SettingsRow::Kind::List: {
        auto *choice = new QComboBox(line);
        choice->setObjectName(rowName + QStringLiteral(".control"));
        choice->addItems(row.choices);
        choice->setMinimumSize(110, kTouchHeight);
        connect(choice, &QComboBox::textActivated, c,
            [c, number](const QString &text) { c->spawn(c->choose(number, text), QStringLiteral("choose")); });
        return choice;
    }
    }
    return new QWidget(line);
}

QWidget *SettingsRowsPage::switchControl(const SettingsRow &row, const QString &name, QWidget *line)
{
    SettingsRowsController *c = m_controller;
    const int number = row.number;
    auto *toggle = new SettingsSwitch(line);
    toggle->setObjectName(name + QStringLiteral(".control"));
    connect(toggle, &QAbstractButton::clicked, c,
        [c, toggle, number] { c->spawn(c->toggle(number, !toggle->isOn()), QStringLiteral("toggle")); });
    return toggle;
}

QWidget *SettingsRowsPage::block(const SettingsRow &row, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(nameOf(QStringLiteral("row.%1.block").arg(row.number)));
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 6px; }")
                             .arg(frame->objectName(), colors().edge.name()));
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(12, 4, 8, 4);
    v->setSpacing(0);
    int i = 0;
    for (const SettingsRow &member : m_controller->rows()) {
        if (member.block != row.number) continue;
        if (i > 0) {
            auto *divider = new QFrame(frame);
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color: %1;").arg(colors().edge.name()));
            v->addWidget(divider);
        }
        ++i;
        auto *line = new QWidget(frame);
        line->setMinimumHeight(kRowHeight - 8);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(SettingsRowKit::rowLabel(*this, member.label, line), 1);
        h->addWidget(switchControl(member, nameOf(QStringLiteral("row.%1.%2").arg(row.number).arg(i)), line));
        v->addWidget(line);
    }
    return frame;
}

void SettingsRowsPage::renderSwitch(const SettingsRow &row, const QString &name)
{
    if (auto *t = findChild<SettingsSwitch *>(name + QStringLiteral(".control"))) t->setOn(m_controller->isOn(row));
}

void SettingsRowsPage::render()
{
    if (m_search->text() != m_controller->searchText()) m_search->setText(m_controller->searchText());
    QHash<int, int> inBlock;
    int shownRow = 0;
    for (const SettingsRow &row : m_controller->rows()) {
        if (row.block != 0) {
            const int i = ++inBlock[row.block];
            renderSwitch(row, nameOf(QStringLiteral("row.%1.%2").arg(row.block).arg(i)));
            continue;
        }
        SearchWrapper *wrapper = m_rows.at(shownRow++);
        wrapper->setSearchText(m_controller->searchText());
        if (!m_controller->shown(row)) wrapper->hide();
        // A page this terminal does not have is not offered.
        if (row.kind == SettingsRow::Kind::Action && !row.route.isEmpty()) {
            Navigator *nav = Navigator::root();
            if (!nav || !nav->hasRoute(row.route)) wrapper->hide();
        }
        const QString rowName = wrapper->objectName();
        switch (row.kind) {
        case SettingsRow::Kind::Switch:
            renderSwitch(row, rowName);
            break;
        case SettingsRow::Kind::Block:
        case SettingsRow::Kind::Action:
        case SettingsRow::Kind::Custom:
            break;
        case SettingsRow::Kind::Text: {
            auto *field = wrapper->findChild<QLineEdit *>(rowName + QStringLiteral(".field"));
            auto *message = wrapper->findChild<QLabel *>(rowName + QStringLiteral(".message"));
            const QString refused = m_controller->message(row.number);
            // While the staff type, the field keeps what they typed (a lower-cased
            // or refused text included); otherwise it shows what is stored.
            if (field && !field->hasFocus() && refused.isEmpty()) {
                const QString stored = m_controller->text(row);
                const bool same = row.lowerCase ? field->text().toLower() == stored : field->text() == stored;
                if (!same) field->setText(stored);
            }
            if (message) {
                message->setText(refused);
                message->setVisible(!refused.isEmpty());
            }
            break;
        }
        case SettingsRow::Kind::Stepper:
            if (auto *v = wrapper->findChild<QLabel *>(rowName + QStringLiteral(".value"))) v->setText(m_controller->stepText(row));
            if (auto *minus = wrapper->findChild<QWidget *>(rowName + QStringLiteral(".minus")))
                minus->setVisible(m_controller->canStep(row, -1));
            if (auto *plus = wrapper->findChild<QWidget *>(rowName + QStringLiteral(".plus")))
                plus->setVisible(m_controller->canStep(row, 1));
            break;
        case SettingsRow::Kind::List:
            if (auto *choice = wrapper->findChild<QComboBox *>(rowName + QStringLiteral(".control")))
                choice->setCurrentIndex(std::max(0, choice->findText(m_controller->choice(row))));
            break;
        }
    }
}
