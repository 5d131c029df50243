#include "shell/ui/DialogCard.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/TextInputController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

DialogCard::DialogCard(const QString &name, QWidget *parent) : CardDialog(parent), m_colors(theme())
{
    setObjectName(name);
    setCardColor(m_colors.dialogBackground);
    setCornerRadius(10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
}

void DialogCard::setPadding(int margin, int spacing)
{
    column()->setContentsMargins(margin, margin, margin, margin);
    column()->setSpacing(spacing);
}

void DialogCard::setEdged() { setEdge(m_colors.edge, 1); }

QString DialogCard::nameOf(const QString &id) const { return objectName() + QLatin1Char('.') + id; }

QVBoxLayout *DialogCard::column() const { return static_cast<QVBoxLayout *>(layout()); }

void DialogCard::answer(const QVariant &value) { Navigator::close(this, value); }

QLabel *DialogCard::text(const QString &id, const DisplayText &text, int size, const QColor &ink)
{
    QLabel *label = createLabel(text, size, ink.isValid() ? ink : m_colors.text, this);
    label->setObjectName(nameOf(id));
    return label;
}

QLabel *DialogCard::title(const DisplayText &text, int size)
{
    QLabel *label = this->text(QStringLiteral("title"), text, size);
    column()->insertWidget(0, label);
    return label;
}

TouchButton *DialogCard::button(const QString &id, const QString &label)
{
    auto *b = new TouchButton(label, this);
    b->setObjectName(nameOf(id));
    b->setShrinkToFit(true);
    return b;
}

TouchButton *DialogCard::answerButton(const QString &id, const QString &label, const QVariant &value)
{
    TouchButton *b = button(id, label);
    connect(b, &QPushButton::clicked, this, [this, value] { answer(value); });
    return b;
}

TouchButton *DialogCard::iconButton(const QString &id, const QIcon &icon, const QColor &ground, int iconSize)
{
    auto *b = new TouchButton(QString(), this);
    b->setObjectName(nameOf(id));
    b->setAccessibleName(id);
    b->setIcon(icon);
    b->setIconSize(QSize(iconSize, iconSize));
    b->setBackground(ground);
    b->setBorder(QColor(), 0);
    b->setRadius(0);
    return b;
}

TouchButton *DialogCard::closeIcon(const QColor &ink, int size, const QColor &ground)
{
    TouchButton *b = iconButton(QStringLiteral("close"), Icons::cross(ink, size), ground, size);
    connect(b, &QPushButton::clicked, this, [this] { answer(); });
    return b;
}

TouchButton *DialogCard::tickIcon(std::function<void()> done, const QColor &ink, const QColor &ground, int iconSize)
{
    TouchButton *b = iconButton(QStringLiteral("tick"), tick(ink), ground, iconSize);
    connect(b, &QPushButton::clicked, this, [done = std::move(done)] { done(); });
    return b;
}

QLineEdit *DialogCard::field(const QString &id, const QString &label, bool numeric)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(nameOf(id));
    edit->setPlaceholderText(label);
    edit->setAccessibleName(label);
    edit->setMinimumHeight(48);
    if (numeric) edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:4px 8px;font-size:20px;"
                                       "color:%2;background:transparent;}QLineEdit:focus{border:2px solid %3;}")
                            .arg(m_colors.edge.name(), m_colors.text.name(), m_colors.primary.name()));
    return edit;
}

QWidget *DialogCard::labelled(QLineEdit *field, QWidget *wrapper)
{
    auto *box = new QWidget();  // placed by the layout it is added to
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(field->placeholderText(), box);
    caption->setObjectName(field->objectName() + QStringLiteral(".label"));
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet(QStringLiteral("font-size:13px;color:%1;").arg(theme().caption.name()));
    column->addWidget(caption);
    column->addWidget(wrapper ? wrapper : field);
    return box;
}

void DialogCard::bind(QLineEdit *field, TextInputController *target)
{
    field->setText(target->text());
    QObject::connect(field, &QLineEdit::textEdited, target, &TextInputController::setText);
    QObject::connect(target, &TextInputController::textChanged, field, [field](const QString &text) {
        if (field->text() != text) field->setText(text);
    });
}

QWidget *DialogCard::scroller(const QString &id, QScrollArea **area) { return scrollerOn(this, nameOf(id), area); }

QWidget *DialogCard::scrollerOn(QWidget *parent, const QString &name, QScrollArea **area)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on
    if (area) *area = scroll;
    return content;
}

void DialogCard::closeAfter(int ms, const QString &id)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(nameOf(QStringLiteral("timer.") + id));
    timer->setSingleShot(true);
    timer->setInterval(ms);
    connect(timer, &QTimer::timeout, this, [this] { answer(); });
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    timer->start();
}

QIcon DialogCard::tick(const QColor &ink, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, qMax(2.0, size / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[] = {{size * 0.2, size * 0.52}, {size * 0.42, size * 0.74}, {size * 0.8, size * 0.3}};
    painter.drawPolyline(points, 3);
    return QIcon(pixmap);
}

QIcon DialogCard::timer(const QColor &ink, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, qMax(2.0, size / 12.0), Qt::SolidLine, Qt::RoundCap));
    const QRectF face(size * 0.18, size * 0.24, size * 0.64, size * 0.64);
    painter.drawEllipse(face);
    painter.drawLine(face.center(), QPointF(face.center().x(), face.top() + size * 0.12));
    painter.drawLine(QPointF(size * 0.4, size * 0.12), QPointF(size * 0.6, size * 0.12));
    return QIcon(pixmap);
}

void DialogCard::widthStrut(int width)
{
    const QMargins margins = column()->contentsMargins();
    column()->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

TouchButton *DialogCard::greyButton(const QString &id, const QString &label, int pixels)
{
    TouchButton *b = button(id, label);
    getButtonStyle().applyTo(b);
    b->setFontPixelSize(pixels);
    return b;
}

void DialogCard::setPadding(const QMargins &margins, int spacing)
{
    column()->setContentsMargins(margins);
    column()->setSpacing(spacing);
}

QLabel *DialogCard::messageBox(const DisplayText &message, int size, int width, int height)
{
    QLabel *label = text(QStringLiteral("message"), message, size);
    label->setFixedWidth(width);
    label->setMinimumHeight(height);
    column()->addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

QWidget *DialogCard::buttonRow(const QList<TouchButton *> &buttons, int width, int height, int gap)
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(gap);
    for (TouchButton *b : buttons) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        b->setFixedHeight(height);
        h->addWidget(b, 1);
    }
    row->setFixedSize(width, height);
    column()->addWidget(row, 0, Qt::AlignCenter);
    return row;
}

QLabel *DialogCard::leftText(const QString &id, const DisplayText &text, int size, const QColor &ink)
{
    QLabel *label = this->text(id, text, size, ink);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel *DialogCard::heading(const QString &text, int size)
{
    QLabel *label = leftText(QStringLiteral("title"), DisplayText(text, size, QColor(), true), size);
    label->setWordWrap(false);
    column()->insertWidget(0, label);
    return label;
}
