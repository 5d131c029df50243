#include "reservations/ui/AddTableBookingOrder.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/AddTableBookingController.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/TimePicker.h"
#include "tables/ui/TableSelector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kFormWidth = 1000;

QLineEdit *field(const QString &name, const QString &hint, QWidget *parent)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setPlaceholderText(hint);
    f->setMinimumHeight(48);
    QFont font = f->font();
    font.setPixelSize(18);
    f->setFont(font);
    return f;
}
}  // namespace

QPointer<AddTableBookingOrder> AddTableBookingOrder::openOver(QWidget *context, QString dayText, std::function<void(bool)> done)
{
    Navigator *nav = Navigator::of(context);
    if (!nav) return nullptr;
    auto *form = new AddTableBookingOrder(std::move(dayText), std::move(done));
    RouteOptions options;
    options.name = QStringLiteral("/AddTableBookingOrder");
    spawn(nav->push(form, std::move(options)), QStringLiteral("AddTableBookingOrder.open"));
    return form;
}

AddTableBookingOrder::AddTableBookingOrder(QString dayText, std::function<void(bool)> done, QWidget *parent)
    : Page(QStringLiteral("bookingForm"), parent),
      m_controller(new AddTableBookingController(std::move(dayText), std::move(done), this))
{
    setTitle(QStringLiteral("Table Booking"));
    const UiUtil::ThemeColors &t = colors();
    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea *area = nullptr;
    QWidget *scrolled = DialogCard::scrollerOn(content(), nameOf(QStringLiteral("scroll")), &area);
    outer->addWidget(area, 1);
    auto *centre = new QHBoxLayout(scrolled);
    auto *form = new QWidget(scrolled);
    form->setMaximumWidth(kFormWidth);
    // 1000 wide where the screen allows, centred.
    centre->addStretch(1);
    centre->addWidget(form, 100, Qt::AlignTop);
    centre->addStretch(1);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(12);

    m_name = field(nameOf(QStringLiteral("name")), QStringLiteral("Name"), form);
    column->addWidget(m_name);
    m_nameError = label(QStringLiteral("Enter Name"), 14, QStringLiteral("nameError"), form);
    UiUtil::setInk(m_nameError, t.danger, 14);
    m_nameError->hide();
    column->addWidget(m_nameError);
    QLineEdit *phone = field(nameOf(QStringLiteral("phone")), QStringLiteral("Phone"), form);
    QLineEdit *email = field(nameOf(QStringLiteral("email")), QStringLiteral("Email"), form);
    column->addWidget(phone);
    column->addWidget(email);

    auto *row = new QHBoxLayout();
    row->setSpacing(8);
    m_day = button(QString(), QStringLiteral("day"), form);
    m_start = button(QString(), QStringLiteral("start"), form);
    m_end = button(QString(), QStringLiteral("end"), form);
    row->addWidget(m_day, 2);
    row->addWidget(m_start, 1);
    row->addWidget(label(QStringLiteral(" - "), 18, QString(), form));
    row->addWidget(m_end, 1);
    m_people = new QComboBox(form);
    m_people->setObjectName(nameOf(QStringLiteral("people")));
    m_people->setPlaceholderText(QStringLiteral("Select number of people"));
    for (int i = 1; i <= 12; ++i) m_people->addItem(QString::number(i));
    m_people->setCurrentIndex(-1);
    m_people->setMinimumHeight(48);
    row->addWidget(m_people, 2);
    m_table = button(QString(), QStringLiteral("table"), form);
    row->addWidget(m_table, 2);
    column->addLayout(row);

    auto *comments = new QPlainTextEdit(form);
    comments->setObjectName(nameOf(QStringLiteral("comments")));
    comments->setPlaceholderText(QStringLiteral("Comments"));
    comments->setFixedHeight(4 * comments->fontMetrics().lineSpacing() + 16);
    column->addWidget(comments);

    TouchButton *submit = button(QStringLiteral("Place Table Reservation Now"), QStringLiteral("submit"), form);
    submit->setBackground(t.brand);
    submit->setLabelColor(t.onColour);
    submit->setMinimumHeight(56);
    column->addWidget(submit);
    column->addStretch(1);

    AddTableBookingController *c = m_controller;
    connect(m_name, &QLineEdit::textChanged, this, [c](const QString &text) { c->name = text; });
    connect(phone, &QLineEdit::textChanged, this, [c](const QString &text) { c->phone = text; });
    connect(email, &QLineEdit::textChanged, this, [c](const QString &text) { c->email = text; });
    connect(comments, &QPlainTextEdit::textChanged, this, [c, comments] { c->comments = comments->toPlainText(); });
    connect(m_people, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) m_controller->setPeople(m_people->itemText(index));
    });
    connect(m_day, &QPushButton::clicked, this, [this] { spawn(pickDay(), QStringLiteral("AddTableBookingOrder.pickDay")); });
    connect(m_start, &QPushButton::clicked, this, [this] { spawn(pickTimes(), QStringLiteral("AddTableBookingOrder.pickTimes")); });
    connect(m_table, &QPushButton::clicked, this, [this] { spawn(pickTable(), QStringLiteral("AddTableBookingOrder.pickTable")); });
    connect(submit, &QPushButton::clicked, this, [this] { spawn(this->submit(), QStringLiteral("AddTableBookingOrder.submit")); });
    connect(m_controller, &ScreenController::changed, this, &AddTableBookingOrder::refresh);
    refresh();
}

void AddTableBookingOrder::refresh()
{
    m_day->setText(m_controller->dayText().value_or(QStringLiteral("Pick Date")));
    m_start->setText(m_controller->startLabel());
    m_end->setText(m_controller->endLabel());
    m_table->setText(m_controller->table() ? m_controller->table()->name : QStringLiteral("Select Table"));
}

QCoro::Task<void> AddTableBookingOrder::pickDay()
{
    QPointer<AddTableBookingOrder> self(this);
    const QDate start = m_controller->pickerStart();
    const QDate first = m_controller->firstDay();
    const QDate last = m_controller->lastDay();
    const QString name = nameOf(QStringLiteral("datePicker"));
    const std::optional<QDate> day = co_await DatePicker::pick(this, start, first, last, name);
    if (!self || !day) co_return;
    m_controller->pickDay(*day);
    co_await pickTimes();
}

QCoro::Task<void> AddTableBookingOrder::pickTimes()
{
    QPointer<AddTableBookingOrder> self(this);
    const QTime from = m_controller->startTime();
    const QString startName = nameOf(QStringLiteral("startPicker"));
    const QString startHelp = QStringLiteral("Select Starting Time");
    const std::optional<QTime> start = co_await TimePicker::pick(this, from, startName, startHelp);
    if (!self) co_return;
    if (start) m_controller->pickStart(*start);
    const QTime to = m_controller->endTime();
    const QString endName = nameOf(QStringLiteral("endPicker"));
    const QString endHelp = QStringLiteral("Select Ending Time");
    const std::optional<QTime> end = co_await TimePicker::pick(this, to, endName, endHelp);
    if (!self || !end) co_return;
    m_controller->pickEnd(*end);
}

QCoro::Task<void> AddTableBookingOrder::pickTable()
{
    QPointer<AddTableBookingOrder> self(this);
    const std::optional<TableDataModel> picked = co_await TableSelector::pick(this, true);
    if (!self || !picked) co_return;
    m_controller->setTable(picked->table);
}

QCoro::Task<void> AddTableBookingOrder::submit()
{
    QPointer<AddTableBookingOrder> self(this);
    m_nameError->setVisible(m_controller->name.isEmpty());
    (void)co_await m_controller->submit();
}
