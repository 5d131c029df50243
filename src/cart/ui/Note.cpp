#include "cart/ui/Note.h"

#include "cart/CartDialogTexts.h"
#include "cart/NoteState.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/UiSeams.h"
#include "shell/ui/CustomKeyBoardFixTextField.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 400;
constexpr int kPerRow = 3;  // buttons of 100 with 10 between them in 400

// Opens the touch keyboard whenever the note field gains the focus.
class KeyboardOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) bringWindowsKeyboard();
        return QObject::eventFilter(watched, event);
    }
};

void closeTouchKeyboard()
{
    if (auto *keyboard = Get::find<TouchKeyboard>()) keyboard->close();
}

TouchButton *noteButton(QWidget *parent, const QString &name, const QString &label)
{
    auto *b = new TouchButton(label, parent);
    b->setObjectName(name);
    getButtonStyle().applyTo(b);
    b->setFixedSize(100, 50);
    b->setShrinkToFit(true);
    b->setFontPixelSize(16);
    b->setPadding(QMargins(4, 2, 4, 2));
    return b;
}

// A line's note (with its price field) or the ticket's.
CardDialog *build(bool lineNote, const QString &initialNote, std::optional<double> initialPrice, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.note"));
    dialog->setEdged();
    const ThemeColors &t = dialog->colors();
    QVBoxLayout *layout = dialog->column();

    QLineEdit *note = dialog->field(QStringLiteral("text"), CartDialogTexts::orderNote, false);
    QLineEdit *price = nullptr;

    // 1. Close and done, split by a white line.
    auto *bar = new QWidget(dialog);
    bar->setFixedSize(kWidth, 60);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(0);
    const QColor closeInk = t.barCross;
    const QColor doneInk = t.barTick;
    TouchButton *close = dialog->closeIcon(closeInk, 40);
    TouchButton *done = dialog->iconButton(QStringLiteral("done"), DialogCard::tick(doneInk, 40), Qt::transparent, 40);
    for (TouchButton *b : {close, done}) b->setMinimumHeight(56);
    auto *split = new QFrame(bar);
    split->setFixedWidth(1);
    split->setStyleSheet(QStringLiteral("background:white;"));
    barRow->addWidget(close, 1);
    barRow->addWidget(split);
    barRow->addWidget(done, 1);
    layout->addWidget(bar);

    // 2. "Clear" and the quick notes.
    auto *notes = new QWidget();
    notes->setObjectName(dialog->nameOf(QStringLiteral("quickNotes")));
    auto *grid = new QGridLayout(notes);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    TouchButton *clear = noteButton(notes, dialog->nameOf(QStringLiteral("clear")), CartDialogTexts::clear);
    QObject::connect(clear, &QPushButton::clicked, note, [note] { note->clear(); });
    grid->addWidget(clear, 0, 0);
    const std::vector<QuickNoteRoot> quickNotes = NoteState::getQuickNotes(lineNote);
    for (std::size_t i = 0; i < quickNotes.size(); ++i) {
        const QString text = quickNotes[i].note.value_or(QString());
        TouchButton *b = noteButton(notes, dialog->nameOf(QStringLiteral("quick.") + QString::number(i)), text);
        QObject::connect(b, &QPushButton::clicked, note, [note, text] { note->setText(NoteState::withQuickNote(note->text(), text)); });
        const int at = int(i) + 1;
        grid->addWidget(b, at / kPerRow, at % kPerRow);
    }
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(dialog->nameOf(QStringLiteral("scroll")));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(notes);
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(kWidth);
    scroll->setMaximumHeight(180);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    layout->addWidget(scroll);

    // 3. The note field, the pick-up delay and its timer icon.
    auto *row = new QWidget(dialog);
    row->setFixedWidth(kWidth);
    auto *noteRow = new QHBoxLayout(row);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->setSpacing(6);
    note->setText(initialNote);
    note->installEventFilter(new KeyboardOnFocus(note));
    noteRow->addWidget(DialogCard::labelled(note, new CustomKeyBoardFixTextField(note)), 1);
    auto *pickup = new QComboBox(row);
    pickup->setObjectName(dialog->nameOf(QStringLiteral("pickup")));
    pickup->addItems(CartDialogTexts::pickupChoices);
    pickup->setMinimumHeight(48);
    pickup->setFixedWidth(70);
    QObject::connect(pickup, &QComboBox::textActivated, note, [note](const QString &minutes) {
        note->setText(NoteState::withPickupMark(note->text(), minutes, QDateTime::fromMSecsSinceEpoch(Clock::nowMs())));
    });
    noteRow->addWidget(pickup, 0, Qt::AlignBottom);
    auto *timer = new QLabel(row);
    timer->setPixmap(DialogCard::timer(t.text, 32).pixmap(32, 32));
    noteRow->addWidget(timer, 0, Qt::AlignBottom);
    layout->addWidget(row);

    // 4. The note price, for a line's note only.
    if (lineNote) {
        price = dialog->field(QStringLiteral("price"), CartDialogTexts::notePrice, true);
        price->setFixedWidth(kWidth);
        price->setText(NoteState::initialPrice(initialPrice));
        layout->addWidget(DialogCard::labelled(price, new CustomKeyBoardFixTextField(price)));
    }
    QObject::connect(done, &QPushButton::clicked, dialog, [dialog, note, price] {
        dialog->answer(QVariant::fromValue(NoteAnswer{note->text(), price ? price->text() : QString()}));
    });

    QObject::connect(dialog, &QObject::destroyed, [] { closeTouchKeyboard(); });
    // After the first frame: the note field takes the focus, which opens the keyboard.
    QTimer::singleShot(0, note, [note] { note->setFocus(Qt::OtherFocusReason); });
    options->barrierDismissible = true;
    return dialog;
}
}  // namespace

namespace Note {

CardDialog *kitchenNote(const KitchenNoteAsk &ask, RouteOptions *options)
{
    return build(true, ask.initialNote.value_or(QString()), ask.initialPrice, options);
}

CardDialog *ticketNote(const TicketNoteAsk &ask, RouteOptions *options)
{
    return build(false, ask.initialNote, std::nullopt, options);
}

}  // namespace Note
