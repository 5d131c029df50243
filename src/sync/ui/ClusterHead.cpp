#include "sync/ui/ClusterHead.h"

#include "sync/ClusterHeadController.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kAddressSize = 28;
constexpr int kTextSize = 20;

QLabel *selectable(QLabel *label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}  // namespace

ClusterHead::ClusterHead(ClusterHeadServer *server, QWidget *parent)
    : Page(QStringLiteral("clusterHead"), parent), m_controller(new ClusterHeadController(server, this))
{
    setTitle(ClusterHeadTexts::title);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addStretch(1);
    m_address = selectable(label(QString(), kAddressSize, QStringLiteral("address")));
    // The lines keep their place while empty.
    m_address->setMinimumHeight(m_address->fontMetrics().height());
    column->addWidget(m_address, 0, Qt::AlignHCenter);
    m_members = label(QString(), kTextSize, QStringLiteral("members"));
    m_members->setMinimumHeight(m_members->fontMetrics().height());
    column->addWidget(m_members, 0, Qt::AlignHCenter);

    column->addSpacing(32);
    column->addWidget(label(ClusterHeadTexts::keyTitle, kTextSize, QStringLiteral("keyTitle")), 0, Qt::AlignHCenter);
    m_key = selectable(label(QString(), kAddressSize, QStringLiteral("key")));
    // Fixed-width letters, so the groups line up when read out.
    QFont mono = m_key->font();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    m_key->setFont(mono);
    m_key->setMinimumHeight(m_key->fontMetrics().height());
    column->addWidget(m_key, 0, Qt::AlignHCenter);

    column->addSpacing(32);
    m_http = name(new QCheckBox(ClusterHeadTexts::http, content()), QStringLiteral("http"));
    m_http->setMinimumHeight(kTouchHeight);
    // Big enough for a finger; a style sheet takes the text colour from it alone.
    m_http->setStyleSheet(QStringLiteral("QCheckBox { color: %1; } QCheckBox::indicator { width: 32px; height: 32px; }")
                              .arg(colors().text.name()));
    QFont httpFont = m_http->font();
    httpFont.setPixelSize(18);
    m_http->setFont(httpFont);
    column->addWidget(m_http, 0, Qt::AlignHCenter);
    column->addStretch(2);

    connect(m_http, &QCheckBox::toggled, this,
        [this](bool on) { m_controller->spawn(m_controller->setHttpOn(on), QStringLiteral("setHttpOn")); });
    connect(m_controller, &ClusterHeadController::changed, this, &ClusterHead::render);
    render();
    m_controller->spawn(m_controller->load(), QStringLiteral("load"));
}

void ClusterHead::render()
{
    m_address->setText(m_controller->address());
    m_members->setText(m_controller->memberLine());
    m_key->setText(m_controller->groupedKey());
    const QSignalBlocker quiet(m_http);
    m_http->setChecked(m_controller->httpOn());
}
