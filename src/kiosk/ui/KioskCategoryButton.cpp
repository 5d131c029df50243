#include "kiosk/ui/KioskCategoryButton.h"

#include "kiosk/ui/KioskPicture.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/UnavailableWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kNameSize = 13;
}

int KioskCategoryButton::entryHeight()
{
    bool ok = false;
    const double value = Pref::getPref(QStringLiteral("KIOSK_CATEGORY_HEIGHT"), QStringLiteral("60")).toDouble(&ok);
    return ok && value > 0 ? int(value) : 60;
}

KioskCategoryButton::KioskCategoryButton(Options options, QWidget *parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(m_options.objectName);
    const UiUtil::ThemeColors k = UiUtil::theme();
    const bool selected = m_options.isSelected;
    // The picture takes what the name leaves of the setting's height; the name needs room of its own.
    setMinimumHeight(entryHeight() + 2 * kNameSize + 12);
    setContentsMargins(1, 1, 1, 1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(selected ? 10 : 3, 3, 3, 3);
    row->setSpacing(2);
    if (m_options.isEditMode) {
        auto *toggle = new TouchButton(m_options.hidden ? QStringLiteral("+") : QStringLiteral("\u2212"), this);
        toggle->setObjectName(m_options.objectName + QStringLiteral(".hide"));
        toggle->setFixedSize(30, 30);
        toggle->setRadius(15);
        toggle->setFontPixelSize(20);
        toggle->setBackground(k.kioskAccent);
        toggle->setLabelColor(k.kioskOnAccent);
        const bool hidden = m_options.hidden;
        connect(toggle, &QPushButton::clicked, this, [this, hidden] {
            if (m_options.onHideChanged) m_options.onHideChanged(!hidden);
        });
        row->addWidget(toggle, 0, Qt::AlignVCenter);
    }
    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *picture = new KioskPicture(m_options.category.image.value_or(QString()), k.kioskPlaceholder, 5, this);
    picture->setMinimumHeight(entryHeight() / 2);
    column->addWidget(new UnavailableWidget(picture, m_options.category.isAVailable(), this), 1);
    auto *name = new QLabel(m_options.title, this);
    name->setObjectName(m_options.objectName + QStringLiteral(".name"));
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    name->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;background:transparent;")
                            .arg((selected ? k.kioskSelected : k.text).name())
                            .arg(kNameSize));
    column->addWidget(name);
    row->addLayout(column, 1);
}

void KioskCategoryButton::paintEvent(QPaintEvent *)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    QPainter p(this);
    const QRect box = rect().adjusted(1, 1, -1, -1);
    p.fillRect(box, m_options.isSelected ? k.kioskEntrySelected : k.kioskEntry);
    if (!m_options.isSelected) return;
    p.setPen(QPen(k.dark ? k.kioskAccent : k.kioskSelectedEdge, 2));
    p.drawRect(box.adjusted(1, 1, -1, -1));
    // The bar beside a selected entry: black in the light theme.
    if (!k.dark) p.fillRect(QRect(box.left(), box.top(), 8, box.height()), k.kioskSelectedEdge);
}

void KioskCategoryButton::mousePressEvent(QMouseEvent *event) { event->accept(); }

void KioskCategoryButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()) && m_options.onTap) m_options.onTap();
    QWidget::mouseReleaseEvent(event);
}
