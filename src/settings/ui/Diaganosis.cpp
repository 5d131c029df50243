#include "settings/ui/Diaganosis.h"

#include "platform/UrlLauncher.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/AdminToolsTexts.h"
#include "settings/DiaganosisState.h"
#include "settings/ui/SettingsPadding.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/OnlineWidget.h"
#include "shifts/PackageInfo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kDiagnosisBodySize = 25;
using DiagnosisCard = DiaganosisState::Card;
const QList<DiagnosisCard> kDiagnosisCards{DiagnosisCard::Tickets, DiagnosisCard::Orders, DiagnosisCard::Modifiers, DiagnosisCard::Customers, DiagnosisCard::PaymentRecords};

QFrame *diagnosisDivider(QWidget *parent, const QColor &ink)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(ink.name()));
    return line;
}
}  // namespace

Diaganosis::Diaganosis(DiaganosisState *state, QWidget *parent)
    : Page(QStringLiteral("diagnosis"), parent), m_state(state ? state : new DiaganosisState())
{
    m_state->setParent(this);
    setTitle(DiagnosisTexts::title);
    SettingsRowKit::darkPage(*this);
    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget();
    auto *centre = new QHBoxLayout(body);
    centre->addStretch(15);
    auto *columnBox = new QWidget(body);
    auto *column = new QVBoxLayout(columnBox);
    column->setSpacing(8);
    centre->addWidget(columnBox, 70);
    centre->addStretch(15);

    m_version = infoRow(column, DiagnosisTexts::version, QStringLiteral("version"));
    m_version->setText(PackageInfo::version() + QStringLiteral("     ") + PackageInfo::buildNumber());
    QLabel *online = label(DiagnosisTexts::online, kDiagnosisBodySize);
    online->setStyleSheet(QStringLiteral("color: %1;").arg(colors().success.name()));
    QLabel *offline = label(DiagnosisTexts::offline, kDiagnosisBodySize);
    offline->setStyleSheet(QStringLiteral("color: %1;").arg(colors().danger.name()));
    auto *socket = name(new OnlineWidget(online, offline), QStringLiteral("socket"));
    infoRow(column, DiagnosisTexts::socketStatus, QString(), socket);
    m_network = infoRow(column, DiagnosisTexts::networkStatus, QStringLiteral("network"));
    m_ip = infoRow(column, DiagnosisTexts::networkIp, QStringLiteral("ip"));
    m_gateway = infoRow(column, DiagnosisTexts::networkGateway, QStringLiteral("gateway"));
    m_server = infoRow(column, DiagnosisTexts::serverConnectivity, QStringLiteral("server"));
    m_internet = infoRow(column, DiagnosisTexts::internetConnectivity, QStringLiteral("internet"));

    column->addWidget(label(DiagnosisTexts::syncStatus, kDiagnosisBodySize, QString(), columnBox));
    QLabel *channel = label(DiaganosisState::channel(), kDiagnosisBodySize, QStringLiteral("channel"), columnBox);
    channel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(channel);
    auto *cards = new QGridLayout();
    cards->setSpacing(10);
    for (int i = 0; i < kDiagnosisCards.size(); ++i) {
        auto *card = new QFrame(columnBox);
        card->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; border-radius: 6px; }").arg(colors().edge.name()));
        auto *v = new QVBoxLayout(card);
        QLabel *text = label(QString(), 18, QStringLiteral("card.%1").arg(i), card);
        text->setStyleSheet(QStringLiteral("border: none;"));
        text->setWordWrap(true);
        v->addWidget(text);
        m_cards << text;
        cards->addWidget(card, i / 3, i % 3);
    }
    column->addLayout(cards);

    column->addWidget(diagnosisDivider(columnBox, colors().edge));
    column->addWidget(label(DiagnosisTexts::paymentTypes, kDiagnosisBodySize, QString(), columnBox));
    auto *payment = new QHBoxLayout();
    payment->addWidget(label(DiagnosisTexts::type + m_state->paymentType(), 12, QStringLiteral("paymentType"), columnBox));
    payment->addSpacing(20);
    m_paymentStatus = label(QString(), 12, QStringLiteral("paymentStatus"), columnBox);
    payment->addWidget(m_paymentStatus);
    payment->addSpacing(20);
    if (m_state->paymentTestable()) {
        TouchButton *test = button(DiagnosisTexts::test, QStringLiteral("test"), columnBox);
        connect(test, &QPushButton::clicked, m_state, [s = m_state] { s->spawn(s->testPayment(), QStringLiteral("testPayment")); });
        payment->addWidget(test);
    }
    payment->addStretch(1);
    column->addLayout(payment);

    TouchButton *data = button(QStringLiteral("\u2913 ") + DiagnosisTexts::data, QStringLiteral("data"), columnBox);
    connect(data, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this)) ::spawn(nav->pushNamed(QStringLiteral("/LoopedApi")), QStringLiteral("Diaganosis.data"));
    });
    column->addWidget(data);
    const QList<std::pair<QString, QString>> links{{DiagnosisTexts::downloadAnydesk, QStringLiteral("REMOTE_SUPPORT_URL")},
        {DiagnosisTexts::openTools, QStringLiteral("SUPPORT_TOOLS_URL")}};
    for (const auto &[text, key] : links) {
        const QUrl url = DiaganosisState::supportUrl(key);
        // A link the deployment has not set is not offered.
        if (url.isEmpty()) continue;
        TouchButton *b = button(text, key == u"REMOTE_SUPPORT_URL" ? QStringLiteral("anydesk") : QStringLiteral("tools"), columnBox);
        connect(b, &QPushButton::clicked, this, [url] { UrlLauncher::current().open(url); });
        column->addWidget(b);
    }
    TouchButton *windcave = button(DiagnosisTexts::windcaveListing, QStringLiteral("windcave"), columnBox);
    connect(windcave, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this)) ::spawn(nav->pushNamed(QStringLiteral("/WindcaveListing")), QStringLiteral("Diaganosis.windcave"));
    });
    column->addWidget(windcave);
    column->addStretch(1);

    outer->addWidget(SettingsPadding::scrolling(body, nameOf(QStringLiteral("rows")), content()), 1);
    connect(m_state, &ScreenController::changed, this, &Diaganosis::render);
    render();
    m_state->start();
}

QLabel *Diaganosis::infoRow(QVBoxLayout *column, const QString &title, const QString &element, QWidget *value)
{
    auto *row = new QHBoxLayout();
    row->addWidget(label(title, kDiagnosisBodySize), 1);
    QLabel *text = nullptr;
    if (!value) {
        text = label(QString(), kDiagnosisBodySize, element);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value = text;
    }
    row->addWidget(value, 0, Qt::AlignRight);
    column->addLayout(row);
    column->addWidget(diagnosisDivider(content(), colors().edge));
    return text;
}

void Diaganosis::render()
{
    m_network->setText(m_state->connectionKind());
    m_ip->setText(m_state->ipAddress());
    m_gateway->setText(m_state->gateway());
    auto reach = [this](QLabel *l, bool up) {
        l->setText(up ? DiagnosisTexts::connected : DiagnosisTexts::disconnected);
        l->setStyleSheet(QStringLiteral("color: %1;").arg((up ? colors().success : colors().danger).name()));
    };
    reach(m_server, m_state->serverReachable());
    reach(m_internet, m_state->internetReachable());
    for (int i = 0; i < kDiagnosisCards.size(); ++i) m_cards.at(i)->setText(m_state->cardText(kDiagnosisCards.at(i)));
    m_paymentStatus->setText(DiagnosisTexts::status + (m_state->paymentWorking() ? DiagnosisTexts::working : DiagnosisTexts::failed));
}
