#include "shell/ui/Page.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

Page::Page(const QString &screen, QWidget *parent) : QWidget(parent), m_colors(UiUtil::theme())
{
    setObjectName(screen);
    setAutoFillBackground(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_bar = name(new QWidget(this), QStringLiteral("title"));
    m_bar->setFixedHeight(kBarHeight);
    m_bar->setAutoFillBackground(true);
    m_barRow = new QHBoxLayout(m_bar);
    m_barRow->setContentsMargins(8, 0, 16, 0);
    m_barRow->setSpacing(8);

    m_back = name(new QToolButton(m_bar), QStringLiteral("back"));
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setIconSize(QSize(28, 28));
    m_back->setFixedSize(kTouchHeight, kTouchHeight);
    m_back->setAutoRaise(true);
    connect(m_back, &QToolButton::clicked, this, &Page::back);
    m_barRow->addWidget(m_back);
    m_stripRoom = new QWidget(m_bar);
    m_stripRoom->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_barRow->addWidget(m_stripRoom);
    fitStripRoom();

    m_title = label(QString(), kTitleSize, QStringLiteral("title.text"), m_bar);
    m_barRow->addWidget(m_title);
    m_barRow->addStretch(1);
    column->addWidget(m_bar);

    m_content = name(new QWidget(this), QStringLiteral("content"));
    column->addWidget(m_content, 1);

    UiUtil::onTheme(this, [this, first = true](const UiUtil::ThemeColors &t) mutable {
        m_colors = t;
        paintScaffold();
        if (!first) applyTheme(t);
        first = false;
    });
}

void Page::paintScaffold()
{
    // The whole palette, so a page shown outside the main window looks as it does inside.
    setPalette(UiUtil::palette(m_colors));
    QPalette barPalette = m_bar->palette();
    barPalette.setColor(QPalette::Window, m_colors.appBar);
    m_bar->setPalette(barPalette);
}

QString Page::nameOf(const QString &element) const { return objectName() + QLatin1Char('.') + element; }

void Page::setTitle(const QString &title) { m_title->setText(title); }

namespace {
int g_stripRight = 0;
}  // namespace

void Page::setToolStripRoom(int right) { g_stripRight = std::max(0, right); }

void Page::setBackVisible(bool visible)
{
    m_back->setVisible(visible);
    fitStripRoom();
}

void Page::fitStripRoom()
{
    const QMargins margins = m_barRow->contentsMargins();
    const int spacing = m_barRow->spacing();
    // Where the title would start without the room, and where it must.
    const int start = margins.left() + (m_back->isVisibleTo(m_bar) ? m_back->width() + spacing : 0);
    const int room = g_stripRight > 0 ? g_stripRight - start : 0;
    m_stripRoom->setFixedWidth(std::max(0, room));
    m_stripRoom->setVisible(room > 0);
}

void Page::addTrailing(QWidget *action)
{
    action->setParent(m_bar);
    m_barRow->addWidget(action);
}

QLabel *Page::label(const QString &text, int pixelSize, const QString &element, QWidget *parent) const
{
    DisplayText shown(text);
    shown.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QLabel *l = createLabel(shown, pixelSize, m_colors.text, parent ? parent : m_content);
    // One line: a label in a row of widgets keeps to its text's width.
    l->setWordWrap(false);
    if (!element.isEmpty()) l->setObjectName(nameOf(element));
    UiUtil::setInk(l, &UiUtil::ThemeColors::text);
    return l;
}

TouchButton *Page::button(const QString &text, const QString &element, QWidget *parent) const
{
    auto *b = new TouchButton(text, parent ? parent : m_content);
    b->setObjectName(nameOf(element));
    b->setMinimumHeight(kTouchHeight);
    b->setFontPixelSize(18);
    UiUtil::styleButton(b);
    return b;
}

void Page::back()
{
    Navigator::close(this);
}
