#include "settings/ui/OnScreenKeyboard.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/KeyboardKeys.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPainter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>
#include <algorithm>

namespace {
const QString kName = QStringLiteral("touchKeyboard");
const QString backLabel = QStringLiteral("\u232B");
const QStringList symbolRows{QStringLiteral("!#$%^&*()_"), QStringLiteral("-+=/\\|:;'\""), QStringLiteral("?,<>[]{}~`")};

// Relative widths: a character key is 2.
constexpr int kChar = 2;
constexpr int kWide = 3;
constexpr int kSpace = 8;
constexpr int kGap = 6;

// The window on the screen that holds `w`: a widget inside the responsive
// scaler's scene sits in a window of its own there, shown by the scaler's view.
QWidget *screenWindow(QWidget *w)
{
    QWidget *top = w ? w->window() : nullptr;
    while (top) {
        const QGraphicsProxyWidget *proxy = top->graphicsProxyWidget();
        if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) break;
        top = proxy->scene()->views().constFirst()->window();
    }
    return top;
}

// What a hardware keyboard would type into.
bool takesText(const QWidget *w) { return w && w->testAttribute(Qt::WA_InputMethodEnabled); }

QWidget *hostWindow()
{
    if (QWidget *w = screenWindow(QApplication::focusWidget())) return w;
    if (QWidget *w = QApplication::activeWindow()) return w;
    return screenWindow(Navigator::root());
}
// The text field a tap landed on: a line field, or the page of a text box.
QWidget *tappedField(QObject *receiver)
{
    auto *w = qobject_cast<QWidget *>(receiver);
    if (auto *line = qobject_cast<QLineEdit *>(w)) return line->isReadOnly() || !line->isEnabled() ? nullptr : line;
    QWidget *box = w ? w->parentWidget() : nullptr;
    if (auto *text = qobject_cast<QTextEdit *>(box)) return text->viewport() == w && !text->isReadOnly() ? text : nullptr;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) return plain->viewport() == w && !plain->isReadOnly() ? plain : nullptr;
    return nullptr;
}

// A screen (its page or dialog) that shows keys of its own for the field.
bool screenHasOwnKeys(QWidget *field)
{
    if (UiUtil::hasOwnKeys(field)) return true;
    QWidget *scope = field;
    while (scope->parentWidget() && !qobject_cast<Page *>(scope) && !qobject_cast<CardDialog *>(scope))
        scope = scope->parentWidget();
    const QList<QWidget *> inside = scope->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget *w) { return UiUtil::hasOwnKeys(w) && w->isVisible(); });
}

// A tap on a text field calls the keyboard up, as the system's own keyboard
// does on a touch terminal, unless the screen brings its own keys.
class TapToType : public QObject {
public:
    explicit TapToType(OnScreenTouchKeyboard &keyboard, QObject *parent) : QObject(parent), m_keyboard(keyboard) {}

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        QWidget *field = tappedField(receiver);
        // The press has given the field the focus.
        if (field && !screenHasOwnKeys(field)) m_keyboard.show();
        return false;
    }

private:
    OnScreenTouchKeyboard &m_keyboard;
};
}  // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget *window) : QWidget(window), m_dark(UiUtil::theme().dark)
{
    setObjectName(kName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);  // a touch between the keys never reaches the page beneath
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(kGap);
    const auto row = [column](QVBoxLayout *into = nullptr) {
        auto *r = new QHBoxLayout();
        r->setSpacing(kGap);
        (into ? into : column)->addLayout(r, 1);
        return r;
    };
    const auto characters = [this](const QString &chars, QHBoxLayout *r, bool letters) {
        for (const QChar c : chars) {
            const QString text(letters ? c.toLower() : c);
            TouchButton *b = key(text, text, kChar, r);
            if (letters) m_letters << b;
        }
    };
    const QStringList &letterRows = KeyboardKeys::rows();

    QHBoxLayout *digits = row();
    characters(letterRows.at(0), digits, false);
    key(backLabel, QStringLiteral("back"), kWide, digits);

    m_layers = new QStackedWidget(this);
    m_layers->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_layers, 3);  // three rows
    auto *letters = new QWidget(m_layers);
    auto *letterColumn = new QVBoxLayout(letters);
    letterColumn->setContentsMargins(0, 0, 0, 0);
    letterColumn->setSpacing(kGap);
    characters(letterRows.at(1), row(letterColumn), true);
    QHBoxLayout *middle = row(letterColumn);
    middle->addStretch(1);
    characters(letterRows.at(2), middle, true);
    middle->addStretch(1);
    QHBoxLayout *lowest = row(letterColumn);
    key(QStringLiteral("Shift"), QStringLiteral("shift"), kWide, lowest);
    characters(letterRows.at(3), lowest, true);
    lowest->addStretch(kWide);
    m_layers->addWidget(letters);

    auto *symbols = new QWidget(m_layers);
    auto *symbolColumn = new QVBoxLayout(symbols);
    symbolColumn->setContentsMargins(0, 0, 0, 0);
    symbolColumn->setSpacing(kGap);
    for (const QString &chars : symbolRows) characters(chars, row(symbolColumn), false);
    m_layers->addWidget(symbols);

    QHBoxLayout *bottom = row();
    m_symbols = key(QStringLiteral("&123"), QStringLiteral("symbols"), kWide, bottom);
    key(QStringLiteral("@"), QStringLiteral("@"), kChar, bottom);
    key(QStringLiteral("Space"), QStringLiteral("space"), kSpace, bottom);
    key(QStringLiteral("."), QStringLiteral("."), kChar, bottom);
    key(QStringLiteral("Enter"), QStringLiteral("enter"), kWide, bottom);
    key(QStringLiteral("Close"), QStringLiteral("close"), kWide, bottom);

    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { place(); });
}

TouchButton *OnScreenKeyboard::key(const QString &label, const QString &id, int stretch, QHBoxLayout *row)
{
    TouchButton *b = KeyboardKeys::key(label, kName + QStringLiteral(".key.") + id, this);
    row->addWidget(b, stretch);
    connect(b, &QPushButton::clicked, this, [this, id, b] {
        if (id == u"back") press(Qt::Key_Backspace, {});
        else if (id == u"space") press(Qt::Key_Space, QStringLiteral(" "));
        else if (id == u"enter") press(Qt::Key_Return, QStringLiteral("\r"));
        else if (id == u"shift") setShifted(!m_shifted);
        else if (id == u"symbols") toggleSymbols();
        else if (id == u"close") {
            hide();
            deleteLater();
        } else {
            type(b->text());
        }
    });
    return b;
}

bool OnScreenKeyboard::showsSymbols() const { return m_layers->currentIndex() == 1; }

void OnScreenKeyboard::type(const QString &text)
{
    press(text.at(0).toUpper().unicode(), text);
    // One capital, as a phone's shift gives.
    if (m_shifted) setShifted(false);
}

void OnScreenKeyboard::press(int key, const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || isAncestorOf(target)) return;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    // The press may have closed the field (Enter on a dialog's last field).
    if (QWidget *still = QApplication::focusWidget(); still == target) {
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &up);
    }
}

void OnScreenKeyboard::setShifted(bool on)
{
    m_shifted = on;
    for (TouchButton *b : std::as_const(m_letters)) b->setText(on ? b->text().toUpper() : b->text().toLower());
    const UiUtil::ThemeColors t = UiUtil::theme();
    if (auto *shift = findChild<TouchButton *>(kName + QStringLiteral(".key.shift"))) {
        shift->setBackground(on ? t.success : t.keyBackground);
        shift->setLabelColor(on ? t.onColour : t.keyLabel);
    }
}

void OnScreenKeyboard::toggleSymbols()
{
    const bool symbols = !showsSymbols();
    m_layers->setCurrentIndex(symbols ? 1 : 0);
    m_symbols->setText(symbols ? QStringLiteral("ABC") : QStringLiteral("&123"));
}

void OnScreenKeyboard::place()
{
    QWidget *window = parentWidget();
    if (!window) return;
    const int width = std::min(window->width(), kMaxWidth);
    const int height = std::min({kMaxHeight, std::max(200, window->height() * 2 / 5), window->height() / 2});
    const int x = (window->width() - width) / 2;
    QRect at(x, window->height() - height, width, height);
    // Along the top instead when the bottom would hide the field being typed into.
    if (QWidget *field = QApplication::focusWidget(); field && !isAncestorOf(field)) {
        const QRect fieldAt(window->mapFromGlobal(field->mapToGlobal(QPoint(0, 0))), field->size());
        const QRect top(x, 0, width, height);
        if (at.intersects(fieldAt) && !top.intersects(fieldAt)) at = top;
    }
    setGeometry(at);
    raise();
}

void OnScreenKeyboard::paintEvent(QPaintEvent *)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    QPainter p(this);
    p.fillRect(rect(), t.dialogBackground);
    p.setPen(QPen(t.edge, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool OnScreenKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) place();
        // Whatever the window adds later stays beneath the keyboard.
        if (event->type() == QEvent::ChildAdded) QTimer::singleShot(0, this, [this] { raise(); });
    }
    return QWidget::eventFilter(watched, event);
}

OnScreenTouchKeyboard::OnScreenTouchKeyboard()
{
    QObject::connect(qApp, &QApplication::focusChanged, &m_context, [this](QWidget *, QWidget *now) {
        if (takesText(now)) m_lastField = now;
    });
    qApp->installEventFilter(new TapToType(*this, &m_context));
}

void OnScreenTouchKeyboard::show()
{
    if (!takesText(QApplication::focusWidget()) && m_lastField && m_lastField->isVisible())
        m_lastField->setFocus(Qt::OtherFocusReason);
    QWidget *window = hostWindow();
    if (!window) {
        qInfo() << "touch keyboard: no window to show it in";
        return;
    }
    // A keyboard built in another window, or in the other theme, makes way for a new one.
    if (m_keyboard && (m_keyboard->parentWidget() != window || m_keyboard->builtDark() != UiUtil::theme().dark)) close();
    if (!m_keyboard) m_keyboard = new OnScreenKeyboard(window);
    m_keyboard->place();
    m_keyboard->show();
}

void OnScreenTouchKeyboard::close()
{
    if (!m_keyboard) return;
    m_keyboard->hide();
    m_keyboard->deleteLater();
    m_keyboard = nullptr;
}
