#include "shifts/ui/LoginWidget.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/Icons.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/ui/MultiTap.h"
#include "shifts/LoginController.h"
#include "shifts/ShiftTexts.h"
#include "state/GlobalStateController.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QList<Flavor> offeredFlavors()
{
    QList<Flavor> out;
    for (Flavor f : allFlavors())
        if (f != Flavor::FENDO) out << f;
    return out;
}
}  // namespace

LoginCountdown::LoginCountdown(const LoginController *controller, QWidget *parent) : QWidget(parent), m_controller(controller)
{
    setFixedSize(50, 50);
}

QString LoginCountdown::text() const
{
    const int left = m_controller->secondsLeft();
    return left > 0 ? QString::number(left) : QStringLiteral("--");
}

void LoginCountdown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    const UiUtil::ThemeColors t = UiUtil::theme();
    p.setPen(QPen(UiUtil::withAlpha(t.highlight, 60), 5));
    p.drawEllipse(ring);
    const double fraction = m_controller->secondsLeft() / (LoginController::kCodeLifetime.count() / 1000.0);
    p.setPen(QPen(t.brandLight, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, 90 * 16, qRound(-360 * 16 * std::clamp(fraction, 0.0, 1.0)));
    QFont f = font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(t.onColour);
    p.drawText(rect(), Qt::AlignCenter, text());
}

LoginWidget::LoginWidget(QWidget *parent) : Page(QStringLiteral("login"), parent)
{
    m_controller = new LoginController(this);
    setFocusPolicy(Qt::StrongFocus);
    setBackVisible(false);

    m_flavors = name(new QComboBox(titleBar()), QStringLiteral("flavor"));
    const QString selected = Pref::getPref(QStringLiteral("SELECTED_FLAVOR"), QStringLiteral("KOVRA"));
    for (Flavor f : offeredFlavors()) {
        m_flavors->addItem(flavorName(f).replace(QLatin1Char('_'), QLatin1Char(' ')), flavorName(f));
        if (flavorName(f) == selected) m_flavors->setCurrentIndex(m_flavors->count() - 1);
    }
    m_flavors->setMinimumHeight(40);
    auto *spacer = new QWidget(titleBar());
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addTrailing(spacer);
    addTrailing(m_flavors);
    connect(m_flavors, &QComboBox::activated, this, &LoginWidget::chooseFlavor);

    m_ways = new QStackedWidget(content());
    auto *outer = new QVBoxLayout(content());
    outer->addWidget(m_ways);

    // The code way.
    m_codeWay = new QWidget(m_ways);
    auto *codeColumn = new QVBoxLayout(m_codeWay);
    codeColumn->addStretch();
    m_countdown = new LoginCountdown(m_controller);
    m_countdown->setObjectName(nameOf(QStringLiteral("countdown")));
    auto *tap = new MultiTap(m_countdown, LoginController::kDemoTaps,
        [this] { spawn(m_controller->demoLogin(), QStringLiteral("LoginWidget.demo")); });
    tap->setObjectName(nameOf(QStringLiteral("countdownTap")));
    codeColumn->addWidget(tap, 0, Qt::AlignHCenter);
    auto *card = new QFrame(m_codeWay);
    card->setObjectName(nameOf(QStringLiteral("codeCard")));
    card->setAutoFillBackground(true);
    QPalette cardPal = card->palette();
    cardPal.setColor(QPalette::Window, colors().dialogBackground);
    card->setPalette(cardPal);
    auto *digitsRow = new QHBoxLayout(card);
    for (int i = 0; i < 4; ++i) {
        auto *cell = new QFrame(card);
        cell->setFrameShape(QFrame::Box);
        cell->setFixedSize(64, 72);
        auto *cellLayout = new QVBoxLayout(cell);
        m_digits[i] = label(QString(), 30, QStringLiteral("code.%1").arg(i), cell);
        m_digits[i]->setAlignment(Qt::AlignCenter);
        cellLayout->addWidget(m_digits[i]);
        digitsRow->addWidget(cell);
    }
    codeColumn->addSpacing(16);
    codeColumn->addWidget(card, 0, Qt::AlignHCenter);
    auto *toEmail = new TouchButton(ShiftTexts::loginWithPassword, m_codeWay);
    toEmail->setObjectName(nameOf(QStringLiteral("toEmail")));
    toEmail->setBackground(Qt::transparent);
    toEmail->setLabelColor(colors().text);
    toEmail->setFontPixelSize(16);
    QFont italic = toEmail->font();
    italic.setItalic(true);
    toEmail->setFont(italic);
    toEmail->setLongPressEnabled(true);
    codeColumn->addSpacing(16);
    codeColumn->addWidget(toEmail, 0, Qt::AlignHCenter);
    codeColumn->addStretch();
    connect(toEmail, &QPushButton::clicked, m_controller, &LoginController::showEmailWay);
    connect(toEmail, &TouchButton::longPressed, this, [] {
        if (auto *state = Get::find<GlobalStateController>()) ::spawn(state->checkUpdate(), QStringLiteral("LoginWidget.update"));
    });
    m_ways->addWidget(m_codeWay);

    // The e-mail way.
    m_emailWay = new QWidget(m_ways);
    auto *emailColumn = new QVBoxLayout(m_emailWay);
    emailColumn->addStretch();
    QLabel *logo = label(Config::flavor() == Flavor::FENDO ? QStringLiteral("FENDO") : QStringLiteral("KOVRA"), 48, QStringLiteral("logo"), m_emailWay);
    QFont logoFont = logo->font();
    logoFont.setBold(true);
    logoFont.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    logo->setFont(logoFont);
    QPalette logoPal = logo->palette();
    logoPal.setColor(QPalette::WindowText, colors().brandLight);
    logo->setPalette(logoPal);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedWidth(300);
    emailColumn->addWidget(logo, 0, Qt::AlignHCenter);
    auto *form = new QWidget(m_emailWay);
    form->setFixedWidth(420);
    auto *formColumn = new QVBoxLayout(form);
    m_email = name(new QLineEdit(form), QStringLiteral("email"));
    m_email->setPlaceholderText(ShiftTexts::email);
    m_email->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password = name(new QLineEdit(form), QStringLiteral("password"));
    m_password->setPlaceholderText(ShiftTexts::password);
    m_password->setEchoMode(QLineEdit::Password);
    for (QLineEdit *field : {m_email, m_password}) {
        field->setMinimumHeight(kTouchHeight);
        QFont f = field->font();
        f.setPixelSize(18);
        field->setFont(f);
    }
    auto *passwordRow = new QHBoxLayout();
    passwordRow->addWidget(m_password);
    m_eye = button(QString(), QStringLiteral("eye"), form);
    m_eye->setFixedSize(kTouchHeight, kTouchHeight);
    m_eye->setIconSize(QSize(28, 28));
    passwordRow->addWidget(m_eye);
    TouchButton *submit = button(ShiftTexts::login, QStringLiteral("submit"), form);
    formColumn->addWidget(m_email);
    formColumn->addLayout(passwordRow);
    formColumn->addWidget(submit);
    emailColumn->addWidget(form, 0, Qt::AlignHCenter);
    auto *toCode = new TouchButton(ShiftTexts::loginWithCode, m_emailWay);
    toCode->setObjectName(nameOf(QStringLiteral("toCode")));
    toCode->setBackground(Qt::transparent);
    toCode->setLabelColor(colors().text);
    toCode->setFontPixelSize(16);
    emailColumn->addWidget(toCode, 0, Qt::AlignHCenter);
    emailColumn->addStretch();
    connect(m_eye, &QPushButton::clicked, m_controller, &LoginController::togglePasswordHidden);
    connect(submit, &QPushButton::clicked, this, [this] {
        spawn(m_controller->loginByEmail(m_email->text(), m_password->text()), QStringLiteral("LoginWidget.login"));
    });
    connect(toCode, &QPushButton::clicked, m_controller, &LoginController::showCodeWay);
    m_ways->addWidget(m_emailWay);

    m_busy = new QWidget(m_ways);
    auto *busyColumn = new QVBoxLayout(m_busy);
    auto *indicator = new BusyIndicator(colors().brandLight, m_busy);
    indicator->setObjectName(nameOf(QStringLiteral("busy")));
    busyColumn->addWidget(indicator, 0, Qt::AlignCenter);
    m_ways->addWidget(m_busy);

    connect(m_controller, &ScreenController::changed, this, &LoginWidget::refresh);
    connect(m_controller, &LoginController::loggedIn, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            ::spawn(nav->replaceNamed(QStringLiteral("/terminal"), m_controller->terminalArguments()), QStringLiteral("LoginWidget.terminal"));
    });
    // The countdown's seconds redraw while it runs.
    connect(&m_redraw, &QTimer::timeout, m_countdown, qOverload<>(&QWidget::update));
    m_redraw.start(250);
    refresh();
}

void LoginWidget::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    m_controller->start();
    setFocus();
}

void LoginWidget::back() { m_controller->backPressed(); }

void LoginWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        back();
        return;
    }
    Page::keyPressEvent(event);
}

void LoginWidget::chooseFlavor(int index)
{
    const auto flavor = flavorFromName(m_flavors->itemData(index).toString());
    if (!flavor) return;
    Config::appFlavor = *flavor;
    ::spawn(Pref::setPref(QStringLiteral("SELECTED_FLAVOR"), flavorName(*flavor)), QStringLiteral("LoginWidget.flavor"));
}

void LoginWidget::refresh()
{
    if (m_controller->running()) m_ways->setCurrentWidget(m_busy);
    else m_ways->setCurrentWidget(m_controller->codeWay() ? m_codeWay : m_emailWay);
    const QString code = m_controller->code();
    for (int i = 0; i < 4; ++i) m_digits[i]->setText(i < code.size() ? code.mid(i, 1) : QString());
    m_password->setEchoMode(m_controller->passwordHidden() ? QLineEdit::Password : QLineEdit::Normal);
    // Open while the text is hidden, crossed out while it shows.
    m_eye->setIcon(Icons::eye(m_eye->labelColor(), !m_controller->passwordHidden()));
    m_countdown->update();
}
