#include "kds/ui/KdsCardView.h"

#include "catalogue/ComboObject.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "store/TableModelObject.h"
#include "kds/KdsCardModel.h"
#include "kds/KdsTexts.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "cart/CartRows.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace KdsUi {
QFont font(double pixels, QFont::Weight weight, bool italic)
{
    QFont f(QStringLiteral("Inter"));
    f.setFamilies({QStringLiteral("Inter"), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    if (pixels > 0) f.setPixelSize(qMax(1, qRound(pixels)));
    f.setWeight(weight);
    f.setItalic(italic);
    return f;
}
}  // namespace KdsUi

namespace {
using namespace KdsCardModel;

QLabel *text(const QString &value, const QFont &font, const QColor &ink, QWidget *parent, bool wrap = true)
{
    auto *label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(wrap);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ink);
    label->setPalette(p);
    return label;
}

// A size the settings page stores, else the theme's own size (0).
double sized(const QString &element, const QString &fallback) { return textSize(element, fallback).value_or(0); }
}  // namespace

KdsCardView::KdsCardView(KdsTicket ticket, Mode mode, bool selected, Actions actions, QWidget *parent)
    : QFrame(parent), m_ticket(std::move(ticket)), m_mode(mode), m_selected(selected), m_actions(std::move(actions))
{
    setObjectName(name(QString()));
    setAttribute(Qt::WA_StyledBackground, false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    build();
}

QString KdsCardView::name(const QString &element) const
{
    const QString base = m_mode == Mode::Board ? QStringLiteral("kds.card.") + m_ticket->ticketId : QStringLiteral("wholeItem");
    if (element.isEmpty()) return m_mode == Mode::Board ? base : QStringLiteral("wholeItem.card");
    return base + QLatin1Char('.') + element;
}

void KdsCardView::rebuild()
{
    delete m_body;
    qDeleteAll(m_stamps);
    m_stamps.clear();
    build();
}

void KdsCardView::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void KdsCardView::build()
{
    const TicketsObject &t = *m_ticket;
    const UiUtil::ThemeColors look = UiUtil::theme();
    const bool dark = look.dark;
    const QColor ink = look.text;
    const QString me = KdsController::thisTerminal();
    const bool mini = Pref::getPrefBool(QStringLiteral("MINI_MODE"), false);
    const bool reduced = Pref::getPrefBool(QStringLiteral("Reduced"), false);
    const bool control = Pref::getPrefBool(QStringLiteral("ORDER_STATUS_CONTROL"), false);
    const bool alternative = m_mode == Mode::Board && Pref::getPrefBool(QStringLiteral("ALTERNATIVECOUNT"), false);
    auto *db = Get::find<DatabaseController>();

    m_body = new QWidget(this);
    m_body->setObjectName(name(QStringLiteral("body")));
    static_cast<QVBoxLayout *>(layout())->addWidget(m_body);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: number and price tag, the clock.
    m_header = new QFrame(m_body);
    m_header->setObjectName(name(QStringLiteral("header")));
    auto *bar = new QHBoxLayout(m_header);
    bar->setContentsMargins(10, 6, 10, 6);
    bar->addWidget(text(headerText(t), KdsUi::font(sized("shortId", "22.0"), QFont::Normal), look.onColour, m_header, false), 1);
    m_clock = text(QStringLiteral("\u25F7"), KdsUi::font(22), look.onColour, m_header, false);
    m_clock->setGraphicsEffect(new QGraphicsOpacityEffect(m_clock));
    bar->addWidget(m_clock);
    bar->addSpacing(2);
    m_elapsed = text(QString(), KdsUi::font(22), look.onColour, m_header, false);
    m_elapsed->setObjectName(name(QStringLiteral("elapsed")));
    bar->addWidget(m_elapsed);
    column->addWidget(m_header);
    column->addSpacing(5);

    // Info row: type and table, customer, pager, delivery time.
    auto *info = new QHBoxLayout();
    info->setContentsMargins(6, 0, 6, 0);
    QString type = orderTypeText(t.ticketType);
    QLabel *typeLabel = text(type, KdsUi::font(18), ink, m_body);
    if (t.tableId) {
        const std::optional<TableModelObject> table = db ? db->people().getTableByIdSync(t.tableId) : std::nullopt;
        typeLabel->setText(type + QStringLiteral(" ") + (table ? table->name : QString()));
        typeLabel->setFont(KdsUi::font(sized("tableName", "22.0")));
    }
    QList<QLabel *> parts{typeLabel};
    if (t.customerName) parts << text(firstWord(*t.customerName), KdsUi::font(sized("customerName", "18.0"), QFont::Light), ink, m_body);
    if (t.pagerNo) parts << text(*t.pagerNo, KdsUi::font(18), ink, m_body);
    if (t.kioskBufferTime) parts << text(deliveryText(*t.kioskBufferTime), KdsUi::font(18), ink, m_body);
    for (QLabel *part : parts) {
        part->setAlignment(Qt::AlignCenter);
        info->addWidget(part, 1);
    }
    column->addLayout(info);
    if (const std::optional<QString> line = scheduledLine(t, Clock::nowMs())) {
        QLabel *when = text(*line, KdsUi::font(18), ink, m_body);
        when->setObjectName(name(QStringLiteral("scheduled")));
        column->addWidget(when);
    }

    auto *divider = new QFrame(m_body);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(UiUtil::withAlpha(look.cardEdge, 120).name(QColor::HexArgb)));
    column->addWidget(divider);

    // Lines.
    auto *area = new QWidget(m_body);
    area->setMinimumHeight(mini || reduced ? 0 : 170);
    auto *rows = new QVBoxLayout(area);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(2);
    rows->setAlignment(Qt::AlignTop);
    if (!mini) {
        const ComboName combo = [db](qint64 id) -> std::optional<QString> {
            if (!db) return std::nullopt;
            const std::optional<ComboObject> c = db->menu().getcomboById(id);
            return c ? std::optional<QString>(c->comboName) : std::nullopt;
        };
        const double product = sized("product", "20.0");
        const bool userColors = m_mode == Mode::Board && Pref::getPrefBool(QStringLiteral("userColorInModifier"), false);
        int index = 0;
        for (const Line &line : lines(t, alternative, combo)) {
            const OrderModel &order = t.orders.at(index++);
            if (line.comboHeader)
                rows->addWidget(text(*line.comboHeader, KdsUi::font(sized("combo", "20.0")), ink, area));
            auto *box = new QWidget(area);
            auto *boxColumn = new QVBoxLayout(box);
            boxColumn->setContentsMargins(line.indented ? 45 : 0, 0, 0, 0);
            boxColumn->setSpacing(0);
            auto *productRow = new QHBoxLayout();
            // On the light board a voided line keeps the text's colour: its stroke marks it.
            const bool greyed = line.voided && (dark || m_mode != Mode::Board);
            const QColor colour = line.done ? look.success : (greyed ? look.kdsVoided : look.text);
            QFont f = KdsUi::font(product, m_mode == Mode::Board ? QFont::Light : QFont::Normal, line.italic);
            f.setStrikeOut(line.done || line.voided);
            QLabel *productLabel = text(line.product, f, colour, box);
            productLabel->setObjectName(QStringLiteral("kds.line.") + line.lineId + QStringLiteral(".text"));
            productRow->addWidget(productLabel, 1);
            auto *check = new QCheckBox(box);
            check->setObjectName(QStringLiteral("kds.line.") + line.lineId + QStringLiteral(".done"));
            check->setFocusPolicy(Qt::NoFocus);
            check->setChecked(line.done);
            const QString fill = (m_mode == Mode::Expanded ? look.warning : look.text).name();
            check->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 22px; height: 22px; border: 2px solid %1; border-radius: 3px; }"
                                                "QCheckBox::indicator:checked { background: %1; }").arg(fill));
            connect(check, &QCheckBox::clicked, this, [this, order] {
                KdsController::toggleLineDone(order);
                rebuild();
            });
            productRow->addWidget(check, 0, Qt::AlignTop);
            boxColumn->addLayout(productRow);
            if (line.size) boxColumn->addWidget(text(*line.size, KdsUi::font(sized("kitchen_note", "16.00"), QFont::Light), ink, box));
            if (line.note) boxColumn->addWidget(text(*line.note, KdsUi::font(sized("kitchen_note", "16.0"), QFont::Light, true), ink, box));
            for (qsizetype m = 0; m < line.modifiers.size(); ++m) {
                QColor mod = ink;
                if (userColors)
                    if (const std::optional<QColor> own = CartRows::modifierColor(order.modifiers.at(m))) mod = *own;
                boxColumn->addWidget(text(line.modifiers.at(m).text, KdsUi::font(sized("modifier", "14.0"), QFont::Light), mod, box));
            }
            rows->addWidget(box);
        }
    }
    column->addWidget(area);

    if (t.co_ref_note && !t.co_ref_note->isEmpty()) {
        QLabel *note = text(KdsTexts::orderNote + *t.co_ref_note, KdsUi::font(0, QFont::Light),
            look.kdsMuted, m_body);
        note->setObjectName(name(QStringLiteral("note")));
        note->setContentsMargins(10, 10, 10, 10);
        column->addWidget(note);
    }

    // The buttons.
    auto *buttons = new QWidget(m_body);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(10, 10, 10, 10);
    if (const std::optional<double> height = textSize(QStringLiteral("done_button_height_"), QStringLiteral("55")))
        buttons->setFixedHeight(int(*height) + 20);
    const QString label = m_mode == Mode::Board ? actionLabel(t, me, control)
                                                : (t.writeKds.contains(me) ? KdsTexts::moveToPending : KdsTexts::done);
    auto *act = new TouchButton(QStringLiteral("\u2714  ") + label, buttons);
    act->setObjectName(name(QStringLiteral("action")));
    act->setFocusPolicy(Qt::NoFocus);
    act->setFont(KdsUi::font(20, QFont::DemiBold));
    act->setFontPixelSize(20);
    act->setBackground(look.text);
    act->setLabelColor(look.canvas);
    act->setRadius(10);
    act->setMinimumHeight(44);
    connect(act, &QAbstractButton::clicked, this, [this] {
        if (m_actions.action) m_actions.action();
    });
    buttonRow->addWidget(act, 1);
    auto *expand = new TouchButton(QStringLiteral("\u2922"), buttons);
    expand->setObjectName(name(QStringLiteral("expand")));
    expand->setFocusPolicy(Qt::NoFocus);
    expand->setFontPixelSize(31);
    expand->setBackground(look.kdsExpand);
    expand->setLabelColor(ink);
    expand->setRadius(6);
    expand->setFixedWidth(56);
    connect(expand, &QAbstractButton::clicked, this, [this] {
        if (m_actions.expand) m_actions.expand();
    });
    buttonRow->addWidget(expand);
    column->addWidget(buttons);

    // Stamps over the whole card.
    const Stamps s = stamps(t, me);
    auto stamp = [&](const QString &word, const QString &element, int px, const QColor &colour, bool bold) {
        QLabel *l = text(word, KdsUi::font(px, bold ? QFont::Bold : QFont::Normal), colour, this, false);
        l->setObjectName(name(QStringLiteral("stamp.") + element));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(false);
        l->setStyleSheet(QStringLiteral("background: %1;").arg(look.kdsStampShade.name(QColor::HexArgb)));
        if (element == QStringLiteral("hold")) {
            auto *glow = new QGraphicsDropShadowEffect(l);
            glow->setColor(look.kdsGlow);
            glow->setOffset(3, 3);
            glow->setBlurRadius(10);
            l->setGraphicsEffect(glow);
            l->setStyleSheet(QString());
        }
        m_stamps << l;
    };
    if (s.voided) stamp(KdsTexts::stampVoid, QStringLiteral("void"), 40, look.danger, true);
    if (s.retrieved) stamp(KdsTexts::stampRetrieved, QStringLiteral("retrieved"), 40, UiUtil::withAlpha(look.danger, 128), true);
    if (s.hold) stamp(KdsTexts::stampHold, QStringLiteral("hold"), 51, look.danger, false);

    refreshTime(Clock::nowMs(), KdsCardModel::alertMinutes(Pref::getPref(QStringLiteral("ALERT_DURATION"), QStringLiteral("10"))));
    placeStamps();
}

void KdsCardView::refreshTime(qint64 nowMs, qint64 alertMinutes)
{
    m_late = isLate(*m_ticket, nowMs, alertMinutes);
    const QColor ground = headerColor(m_late);
    m_header->setStyleSheet(QStringLiteral("#%1 { background: %2; border-top-left-radius: 10px; border-top-right-radius: 10px; }")
                                .arg(QString(m_header->objectName()).replace(QLatin1Char('.'), QStringLiteral("\\.")), ground.name()));
    m_header->setProperty("lateColor", ground);
    static_cast<QGraphicsOpacityEffect *>(m_clock->graphicsEffect())->setOpacity(clockOpacity(m_late));
    m_elapsed->setText(elapsedText(*m_ticket, nowMs));
}

void KdsCardView::placeStamps()
{
    const QRect area = rect().adjusted(4, 4, -4, -4);
    for (QLabel *l : m_stamps) {
        l->adjustSize();
        l->move(area.center() - QPoint(l->width() / 2, l->height() / 2));
        l->raise();
        l->show();
    }
}

void KdsCardView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeStamps();
}

void KdsCardView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
    const UiUtil::ThemeColors look = UiUtil::theme();
    p.setBrush(look.kdsCard);
    const bool marked = m_selected || m_mode == Mode::Expanded;
    p.setPen(QPen(marked ? look.alert : look.kdsCardEdge, marked ? 3.0 : 0.5));
    p.drawRoundedRect(box, kRadius, kRadius);
    // The selected card's tint lies under its content, so the text stays readable.
    if (marked) {
        p.setPen(Qt::NoPen);
        p.setBrush(UiUtil::withAlpha(look.alert, 128));
        p.drawRoundedRect(box, kRadius, kRadius);
    }
}
