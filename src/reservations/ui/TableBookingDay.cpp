#include "reservations/ui/TableBookingDay.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/TableBookingDayController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "shell/ui/DialogCard.h"
#include "tables/ui/TablePlanPictures.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using Json = nlohmann::ordered_json;

namespace {
constexpr int kCardMinWidth = 350;
constexpr int kCardHeight = 250;
constexpr int kGap = 5;
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kRed(0xF4, 0x43, 0x36);

QLabel *plain(const QString &text, const QColor &ink, int size, QWidget *parent, QFont::Weight weight = QFont::Normal)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    UiUtil::setInk(l, ink, size, weight);
    return l;
}
}  // namespace

TableBookingDay::TableBookingDay(std::vector<Json> bookings, QString status, QString dayText, QWidget *parent)
    : Page(QStringLiteral("bookingDay"), parent),
      m_controller(new TableBookingDayController(std::move(bookings), std::move(status), std::move(dayText), this))
{
    setTitle(QStringLiteral("Days Bookings"));
    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea *area = nullptr;
    m_list = DialogCard::scrollerOn(content(), nameOf(QStringLiteral("list")), &area);
    outer->addWidget(area, 1);
    m_column = new QVBoxLayout(m_list);
    m_column->setContentsMargins(16, 16, 16, 96);
    m_column->setSpacing(16);

    auto *add = new TouchButton(QStringLiteral("+"), content());
    add->setObjectName(nameOf(QStringLiteral("add")));
    add->setBackground(colors().brand);
    add->setLabelColor(colors().onColour);
    add->setFontPixelSize(32);
    add->setRadius(-1);
    add->setFixedSize(64, 64);
    add->raise();
    m_add = add;
    connect(add, &QPushButton::clicked, this, &TableBookingDay::openForm);
    connect(m_controller, &ScreenController::changed, this, &TableBookingDay::rebuild);
    connect(m_controller, &TableBookingDayController::closeForm, this, [this] {
        if (m_form) Navigator::close(m_form);
    });
    rebuild();
}

void TableBookingDay::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    m_add->move(content()->width() - m_add->width() - 24, content()->height() - m_add->height() - 24);
    m_add->raise();
    const int perRow = std::clamp((content()->width() - 32 + kGap) / (kCardMinWidth + kGap), 1, 5);
    if (perRow != m_perRow) rebuild();
}

void TableBookingDay::rebuild()
{
    // An answer's own tap may be what rebuilds: its card goes once the tap is done.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *group = item->widget()) {
            group->hide();
            group->setParent(nullptr);
            group->deleteLater();
        }
        delete item;
    }
    m_perRow = std::clamp((content()->width() - 32 + kGap) / (kCardMinWidth + kGap), 1, 5);
    for (const TableBookingDayController::Group &group : m_controller->groups()) {
        auto *box = new QWidget(m_list);
        box->setObjectName(nameOf(QStringLiteral("group.") + group.heading));
        auto *boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        QLabel *heading = plain(group.heading, kRed, 26, box, QFont::Bold);
        heading->setObjectName(nameOf(QStringLiteral("heading")));
        boxColumn->addWidget(heading);
        auto *grid = new QGridLayout();
        grid->setSpacing(kGap);
        int i = 0;
        for (const Json &booking : group.bookings) {
            grid->addWidget(card(booking, box), i / m_perRow, i % m_perRow);
            ++i;
        }
        for (int c = 0; c < m_perRow; ++c) grid->setColumnStretch(c, 1);
        boxColumn->addLayout(grid);
        m_column->addWidget(box);
    }
    m_column->addStretch(1);
}

QWidget *TableBookingDay::card(const Json &booking, QWidget *parent)
{
    const UiUtil::ThemeColors &t = colors();
    const QString id = TableBookingDayController::text(booking, "reservation_id");
    const QString prefix = nameOf(QStringLiteral("card.") + id);
    const auto value = [&](const char *key) { return TableBookingDayController::text(booking, key); };

    auto *frame = new QWidget(parent);
    frame->setObjectName(prefix);
    frame->setFixedHeight(kCardHeight);
    frame->setMinimumWidth(kCardMinWidth);
    frame->setAutoFillBackground(true);
    QPalette fp = frame->palette();
    fp.setColor(QPalette::Window, t.surface);
    frame->setPalette(fp);
    auto *stack = new QGridLayout(frame);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(frame);
    stack->addWidget(body, 0, 0);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(6);

    auto *top = new QHBoxLayout();
    QLabel *nameLabel = plain(value("customer_name"), t.text, 22, body, QFont::Bold);
    nameLabel->setObjectName(prefix + QStringLiteral(".name"));
    top->addWidget(nameLabel, 1);
    auto *print = new TouchButton(QString(), body);
    print->setIcon(QIcon(TablePlanPictures::picture(TablePlanPictures::printer, t.text, 56)));
    print->setIconSize(QSize(26, 26));
    print->setObjectName(prefix + QStringLiteral(".print"));
    print->setBackground(Qt::transparent);
    print->setLabelColor(t.text);
    print->setFontPixelSize(24);
    print->setFixedSize(44, 40);
    top->addWidget(print);
    column->addLayout(top);
    auto *rule = new QWidget(body);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette rp = rule->palette();
    rp.setColor(QPalette::Window, t.divider);
    rule->setPalette(rp);
    column->addWidget(rule);

    auto *facts = new QHBoxLayout();
    auto *contact = new QVBoxLayout();
    contact->addWidget(plain(QStringLiteral("\u2709 ") + value("customer_email"), t.text, 15, body));
    contact->addWidget(plain(QStringLiteral("\u260E ") + value("customer_phone"), t.text, 15, body));
    facts->addLayout(contact, 1);
    auto *when = new QVBoxLayout();
    when->addWidget(plain(QStringLiteral("\U0001F4C5 ") + value("reservation_date"), t.text, 15, body));
    when->addWidget(plain(QStringLiteral("\u23F0 ") + value("reservation_time"), t.text, 15, body));
    facts->addLayout(when, 1);
    QLabel *guests = plain(QStringLiteral("\U0001F465\n") + value("person_count"), t.onLight, 16, body, QFont::Bold);
    guests->setObjectName(prefix + QStringLiteral(".guests"));
    guests->setAlignment(Qt::AlignCenter);
    guests->setFixedSize(56, 56);
    guests->setStyleSheet(QStringLiteral("background:white;border-radius:6px;color:black;"));
    facts->addWidget(guests);
    column->addLayout(facts);

    QLabel *notes = plain(TableBookingDayController::notes(booking), t.text, 15, body);
    notes->setObjectName(prefix + QStringLiteral(".notes"));
    notes->setWordWrap(true);
    notes->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;padding:4px;").arg(t.buttonBackground.name()));
    column->addWidget(notes, 1);

    auto *buttons = new QHBoxLayout();
    const auto answerButton = [&](const QString &label, const QString &element, const QColor &fill) {
        auto *b = new TouchButton(label, body);
        b->setObjectName(prefix + u'.' + element);
        b->setBackground(fill);
        b->setLabelColor(colors().onColour);
        b->setFontPixelSize(18);
        b->setMinimumHeight(44);
        buttons->addWidget(b, 1);
        return b;
    };
    TouchButton *accept = m_controller->showsAccept() ? answerButton(QStringLiteral("Accept"), QStringLiteral("accept"), kGreen) : nullptr;
    if (m_controller->showsGap()) buttons->addSpacing(8);
    TouchButton *reject = m_controller->showsReject() ? answerButton(QStringLiteral("Reject"), QStringLiteral("reject"), kRed) : nullptr;
    column->addLayout(buttons);

    QPointer<TableBookingDayController> controller = m_controller;
    connect(print, &QPushButton::clicked, frame, [controller, booking] {
        if (controller) controller->print(booking);
    });
    if (accept)
        connect(accept, &QPushButton::clicked, frame, [controller, booking] {
            if (controller) controller->spawn(controller->accept(booking), QStringLiteral("accept"));
        });
    if (reject)
        connect(reject, &QPushButton::clicked, frame, [controller, booking] {
            if (controller) controller->spawn(controller->reject(booking), QStringLiteral("reject"));
        });

    if (m_controller->isAccepted(booking)) {
        // Dimmed, deaf to taps, "Accepted" over it.
        body->setEnabled(false);
        auto *effect = new QGraphicsOpacityEffect(body);
        effect->setOpacity(0.5);
        body->setGraphicsEffect(effect);
        QLabel *mark = plain(QStringLiteral("Accepted"), kRed, 40, frame, QFont::Bold);
        mark->setObjectName(prefix + QStringLiteral(".accepted"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        stack->addWidget(mark, 0, 0, Qt::AlignCenter);
        frame->setProperty("accepted", true);
    }
    return frame;
}

void TableBookingDay::openForm()
{
    QPointer<TableBookingDayController> controller = m_controller;
    m_form = AddTableBookingOrder::openOver(this, m_controller->dayText(), [controller](bool result) {
        if (controller) controller->added(result);
    });
}
