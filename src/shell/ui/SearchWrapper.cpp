#include "shell/ui/SearchWrapper.h"

#include "settings/search_constants.h"
#include "shell/ui/TextCircle.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
constexpr int kCircle = 32;

}  // namespace

SearchWrapper::SearchWrapper(QWidget *child, const QString &searchText, const QString &title, bool hideInfo, int rowNumber,
    QWidget *parent)
    : QWidget(parent), m_child(child), m_title(title)
{
    const UiUtil::ThemeColors theme = UiUtil::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    UiUtil::onTheme(divider, [divider](const UiUtil::ThemeColors &t) {
        QPalette rule = divider->palette();
        rule.setColor(QPalette::Window, t.text);
        divider->setPalette(rule);
    });
    column->addWidget(divider);
    auto *line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addSpacing(20);
    m_number = new TextCircle(QString::number(rowNumber), kCircle / 2, 14, theme.numberBadge, theme.onColour, this);
    line->addWidget(m_number);
    line->addSpacing(10);
    m_info = new QToolButton(this);
    m_info->setText(QStringLiteral("i"));
    m_info->setFixedSize(28, 28);
    m_info->setAutoRaise(true);
    m_info->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; }").arg(theme.text.name()));
    // A tap shows the help, as a finger cannot hover.
    connect(m_info, &QToolButton::clicked, this, [this] {
        if (!m_info->toolTip().isEmpty()) QToolTip::showText(m_info->mapToGlobal(QPoint(0, m_info->height())), m_info->toolTip(), m_info);
    });
    m_info->setToolTip(getToolTipData(title));
    // This one row never shows the icon, whatever its caller asks.
    m_info->setVisible(title != u"Enable Customer Side Display" && !hideInfo);
    line->addWidget(m_info);
    line->addSpacing(8);
    child->setParent(this);
    line->addWidget(child, 1);
    column->addLayout(line);
    setSearchText(searchText);
}

bool SearchWrapper::searchCondition(const QString &title, const QString &text)
{
    return title.toLower().contains(text.toLower());
}

QString SearchWrapper::getToolTipData(const QString &title) { return searchDescription(title); }

void SearchWrapper::setSearchText(const QString &text)
{
    setVisible(text.isEmpty() || searchCondition(m_title, text));
}

bool SearchWrapper::infoShown() const { return !m_info->isHidden(); }

void SearchWrapper::nameRow(const QString &name)
{
    setObjectName(name);
    m_number->setObjectName(name + QStringLiteral(".number"));
    m_info->setObjectName(name + QStringLiteral(".info"));
}

SettingsSwitch::SettingsSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void SettingsSwitch::setOn(bool on)
{
    if (on == m_on) return;
    m_on = on;
    update();
}

void SettingsSwitch::paintEvent(QPaintEvent *)
{
    const UiUtil::ThemeColors theme = UiUtil::theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(2, 6, -2, -6);
    QColor off = theme.text;
    off.setAlphaF(0.3);
    p.setPen(Qt::NoPen);
    // Green reads as "on" in both themes, where the flavour's primary may be black.
    const QColor on = theme.success;
    p.setBrush(m_on ? on.lighter(150) : off);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal d = height() - 4;
    const QRectF knob(m_on ? width() - d - 2 : 2, 2, d, d);
    p.setBrush(m_on ? on : theme.toggleOff);
    p.setPen(QPen(theme.faintEdge, 1));
    p.drawEllipse(knob);
}
