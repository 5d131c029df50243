#include "kiosk/ui/LandingScreen.h"

#include "kiosk/KioskMenuArguments.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/LandingController.h"
#include "kiosk/LandingImages.h"
#include "kiosk/ui/KioskArt.h"
#include "platform/Assets.h"
#include "platform/PictureLoader.h"
#include "platform/Timing.h"
#include "platform/WindowEffects.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/ui/OnlineWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kLogoHeight = 60;
constexpr int kLogoTop = 30;
constexpr int kHeadlineLeft = 80;
constexpr int kHeadlineTop = 150;
constexpr int kCardRowHeight = 250;
constexpr int kCardRowMargin = 50;

// Dark at both edges, clear between, so white text reads on any picture.
class Shade : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, height(), 0, 0);
        const QColor black38(0, 0, 0, 97);
        g.setColorAt(0, black38);
        g.setColorAt(0.33, Qt::transparent);
        g.setColorAt(0.67, Qt::transparent);
        g.setColorAt(1, black38);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, 10), 10, 10);
        p.fillPath(path, g);
    }
};

// A large tappable card: its picture over its word.
class ChoiceCard : public QPushButton {
public:
    ChoiceCard(const QString &text, QImage picture, QColor fill, QWidget *parent)
        : QPushButton(text, parent), m_picture(std::move(picture)), m_fill(fill)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(20);
        shadow->setOffset(0, 6);
        shadow->setColor(UiUtil::theme().dim);
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? m_fill.darker(108) : m_fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        QFont f = font();
        f.setPixelSize(30);
        f.setWeight(QFont::Light);
        const int textHeight = QFontMetrics(f).height();
        const int pictureHeight = qMin(100, height() - textHeight - 25 - 16);
        const int top = (height() - pictureHeight - 25 - textHeight) / 2;
        if (!m_picture.isNull() && pictureHeight > 0) {
            const QSize size = m_picture.size().scaled(QSize(width(), pictureHeight), Qt::KeepAspectRatio);
            p.drawImage(QRect((width() - size.width()) / 2, top, size.width(), size.height()), m_picture);
        }
        p.setFont(f);
        p.setPen(UiUtil::theme().onLight);
        p.drawText(QRect(0, top + pictureHeight + 25, width(), textHeight), Qt::AlignCenter, text());
    }

private:
    QImage m_picture;
    QColor m_fill;
};

// The venue's logo, held for a while to run a full sync.
class LogoButton : public TouchButton {
public:
    LogoButton(QImage logo, QWidget *parent) : TouchButton(QString(), parent), m_logo(std::move(logo)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_logo.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize size = m_logo.size().scaled(this->size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_logo);
    }

private:
    QImage m_logo;
};

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}
}  // namespace

LandingScreen::LandingScreen(QWidget *parent)
    : KioskPage(QStringLiteral("landing"), parent), m_controller(new LandingController(this))
{
    // The menu is not on every terminal yet: without it nothing is offered.
    m_controller->menuAvailable = [self = QPointer<LandingScreen>(this)] {
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        return nav && nav->hasRoute(KioskMenuArguments::route);
    };
    m_controller->openMenu = [self = QPointer<LandingScreen>(this)](QJsonObject arguments) -> QCoro::Task<void> {
        Navigator *nav = self ? Navigator::of(self) : nullptr;
        if (nav) (void)co_await nav->pushNamed(KioskMenuArguments::route, std::move(arguments));
    };

    auto *fill = new QVBoxLayout(content());
    fill->setContentsMargins(0, 0, 0, 0);

    // Offline: a card with the notice.
    auto *offline = new QWidget(content());
    auto *offlineColumn = new QVBoxLayout(offline);
    offlineColumn->addStretch(1);
    auto *offlineCard = name(new QWidget(offline), QStringLiteral("offline"));
    UiUtil::setBoxStyle(offlineCard, colors().kioskPanel, 12);
    auto *cardColumn = new QVBoxLayout(offlineCard);
    cardColumn->setContentsMargins(40, 32, 40, 32);
    cardColumn->setSpacing(20);
    auto *icon = new QLabel(offlineCard);
    icon->setPixmap(QPixmap::fromImage(KioskArt::noInternet(colors().text, 96)));
    icon->setAlignment(Qt::AlignCenter);
    cardColumn->addWidget(icon);
    QLabel *offlineText = name(plainLabel(KioskTexts::offline, offlineCard), QStringLiteral("offline.text"));
    offlineText->setAlignment(Qt::AlignCenter);
    offlineText->setWordWrap(true);
    UiUtil::setInk(offlineText, colors().text, 22);
    cardColumn->addWidget(offlineText);
    offlineCard->setFixedWidth(760);
    offlineColumn->addWidget(offlineCard, 0, Qt::AlignHCenter);
    offlineColumn->addStretch(1);

    // Online: the waiting text until a list arrives, then the stage.
    auto *online = new QWidget(content());
    m_area = new QStackedLayout(online);
    m_area->setContentsMargins(0, 0, 0, 0);
    m_waiting = new QWidget(online);
    auto *waitingColumn = new QVBoxLayout(m_waiting);
    QLabel *waitingText = name(plainLabel(KioskTexts::noPictures, m_waiting), QStringLiteral("waiting"));
    waitingText->setAlignment(Qt::AlignCenter);
    waitingText->setWordWrap(true);
    UiUtil::setInk(waitingText, colors().text, 22);
    waitingColumn->addWidget(waitingText);
    m_area->addWidget(m_waiting);

    m_holder = new QWidget(online);
    m_holder->installEventFilter(this);
    m_area->addWidget(m_holder);
    m_stage = name(new QWidget(m_holder), QStringLiteral("stage"));
    m_stage->installEventFilter(this);

    m_carousel = name(new Carousel(m_stage), QStringLiteral("carousel"));
    m_carousel->setSlideDuration(kSlide);
    m_carousel->setPeriod(std::chrono::seconds(m_controller->rotationSeconds()));
    m_carousel->installEventFilter(this);
    connect(m_carousel, &Carousel::currentChanged, this, &LandingScreen::showHeadline);

    m_shade = new Shade(m_stage);
    m_shade->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_lineOne = name(plainLabel(QString(), m_stage), QStringLiteral("headline.one"));
    m_lineTwo = name(plainLabel(QString(), m_stage), QStringLiteral("headline.two"));
    for (QLabel *line : {m_lineOne, m_lineTwo}) {
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setWordWrap(true);
        auto *shadow = new QGraphicsDropShadowEffect(line);
        shadow->setBlurRadius(8);
        shadow->setOffset(1, 1);
        shadow->setColor(QColor(0, 0, 0, 140));
        line->setGraphicsEffect(shadow);
    }
    // White over the photographs in either theme, a shadow keeping it legible.
    UiUtil::setInk(m_lineOne, UiUtil::theme().onColour, 75, QFont::Black);
    UiUtil::setInk(m_lineTwo, UiUtil::theme().onColour, 150, QFont::Black);

    const QImage logo(Assets::path(Config::logo()));
    m_logo = name(new LogoButton(logo, m_stage), QStringLiteral("logo"));
    m_logo->setLongPressEnabled(true);
    m_logo->setFocusPolicy(Qt::NoFocus);
    const int logoWidth = logo.isNull() ? kLogoHeight * 2 : logo.width() * kLogoHeight / qMax(1, logo.height());
    m_logo->setFixedSize(logoWidth, kLogoHeight);
    connect(m_logo, &TouchButton::longPressed, m_controller, &LandingController::longPressLogo);
    connect(m_logo, &QPushButton::clicked, m_controller, &LandingController::tapAnywhere);

    m_prompt = name(new QWidget(m_stage), QStringLiteral("prompt"));
    auto *promptColumn = new QVBoxLayout(m_prompt);
    promptColumn->setContentsMargins(0, 0, 0, 0);
    promptColumn->setSpacing(30);
    QLabel *question = name(plainLabel(KioskTexts::howWouldYouLike, m_prompt), QStringLiteral("prompt.text"));
    question->setAlignment(Qt::AlignCenter);
    question->setAttribute(Qt::WA_TransparentForMouseEvents);
    UiUtil::setInk(question, UiUtil::theme().onColour, 35, QFont::DemiBold);
    auto *questionShadow = new QGraphicsDropShadowEffect(question);
    questionShadow->setBlurRadius(8);
    questionShadow->setOffset(1, 1);
    questionShadow->setColor(QColor(0, 0, 0, 160));
    question->setGraphicsEffect(questionShadow);
    promptColumn->addWidget(question);
    auto *row = new QWidget(m_prompt);
    row->setFixedHeight(kCardRowHeight);
    auto *cards = new QHBoxLayout(row);
    cards->setContentsMargins(kCardRowMargin, 0, kCardRowMargin, 0);
    cards->setSpacing(30);
    m_eatIn = card(QStringLiteral("eatIn"), KioskTexts::eatIn, KioskArt::fork, 0xFFFFF3E0);
    cards->addWidget(m_eatIn, 1);
    QWidget *takeOut = card(QStringLiteral("takeOut"), KioskTexts::takeOut, KioskArt::takeAway, 0xFFFFFDE7);
    cards->addWidget(takeOut, 1);
    promptColumn->addWidget(row);
    connect(static_cast<QPushButton *>(m_eatIn), &QPushButton::clicked, this,
        [this] { m_controller->spawn(m_controller->eatIn(), QStringLiteral("eatIn")); });
    connect(static_cast<QPushButton *>(takeOut), &QPushButton::clicked, this,
        [this] { m_controller->spawn(m_controller->takeOut(), QStringLiteral("takeOut")); });

    m_area->setCurrentWidget(m_waiting);
    fill->addWidget(name(new OnlineWidget(online, offline, content()), QStringLiteral("online")));

    m_entrance = new QVariantAnimation(this);
    m_entrance->setStartValue(0.0);
    m_entrance->setEndValue(1.0);
    m_entrance->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_rise = v.toReal();
        placeStage();
    });

    connect(m_controller, &ScreenController::changed, this, &LandingScreen::render);
    m_controller->refresh();
    render();
}

QWidget *LandingScreen::card(const QString &element, const QString &text, const QString &picture, QRgb fill)
{
    return name(new ChoiceCard(text, KioskArt::picture(picture), QColor::fromRgba(fill), m_prompt), element);
}

void LandingScreen::showEvent(QShowEvent *event)
{
    KioskPage::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    WindowEffects::current().hideSystemOverlays();
}

void LandingScreen::keyPressEvent(QKeyEvent *event)
{
    // Nothing lies behind the landing for a customer to go back to.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        event->accept();
        return;
    }
    KioskPage::keyPressEvent(event);
}

bool LandingScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_holder && event->type() == QEvent::Resize) placeStage();
    if ((watched == m_stage || watched == m_carousel) && event->type() == QEvent::MouseButtonRelease) {
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton) m_controller->tapAnywhere();
    }
    return KioskPage::eventFilter(watched, event);
}

void LandingScreen::render()
{
    const auto &images = m_controller->images();
    if (!images) {
        m_area->setCurrentWidget(m_waiting);
        return;
    }
    m_area->setCurrentWidget(m_holder);
    if (!m_entered) {
        m_entered = true;
        auto *fade = new QGraphicsOpacityEffect(m_stage);
        m_stage->setGraphicsEffect(fade);
        auto *fading = new QVariantAnimation(this);
        fading->setStartValue(0.0);
        fading->setEndValue(1.0);
        fading->setDuration(Timing::scaled(kFadeIn));
        fading->setEasingCurve(QEasingCurve::OutQuad);
        connect(fading, &QVariantAnimation::valueChanged, fade, [fade](const QVariant &v) { fade->setOpacity(v.toReal()); });
        connect(fading, &QVariantAnimation::finished, this, [this] { m_stage->setGraphicsEffect(nullptr); });
        fading->start(QAbstractAnimation::DeleteWhenStopped);
        m_entrance->setDuration(Timing::scaled(kSlideIn));
        m_entrance->start();
    }
    setPictures();
    m_carousel->setVisible(!images->empty());
    m_prompt->setVisible(m_controller->promptShown() && LandingController::tableService());
    m_eatIn->setVisible(LandingController::tableService());
    showHeadline(m_carousel->currentIndex());
    placeStage();
}

// A list with other pictures than those shown loads them, and the carousel
// takes them all at once (pictures come from the image cache after the first
// time); the same list again changes nothing, so the slides do not jump.
void LandingScreen::setPictures()
{
    const auto &images = *m_controller->images();
    QStringList paths;
    for (const KioskImage &image : images) paths << image.path.value_or(QString());
    if (paths == m_shownPaths) return;
    m_shownPaths = paths;
    const quint64 round = ++m_pictureRound;
    if (paths.isEmpty()) {
        m_carousel->setImages({});
        return;
    }
    auto load = [](QPointer<LandingScreen> self, QStringList paths, quint64 round) -> QCoro::Task<void> {
        QList<QImage> pictures;
        for (const QString &path : paths) {
            QImage picture = co_await PictureLoader::shared().load(path);
            if (!self || self->m_pictureRound != round) co_return;
            pictures << std::move(picture);
        }
        self->m_carousel->setImages(std::move(pictures));
        self->showHeadline(0);
    };
    m_controller->spawn(load(QPointer<LandingScreen>(this), paths, round), QStringLiteral("pictures"));
}

void LandingScreen::showHeadline(int index)
{
    const auto &images = m_controller->images();
    LandingImages::Headline headline;
    if (images && index >= 0 && index < int(images->size())) headline = LandingImages::headline((*images)[size_t(index)]);
    m_lineOne->setText(headline.lineOne);
    m_lineTwo->setText(headline.lineTwo);
    m_lineOne->setVisible(!headline.lineOne.isEmpty());
    m_lineTwo->setVisible(!headline.lineTwo.isEmpty());
    placeStage();
}

void LandingScreen::placeStage()
{
    const QRect area = m_holder->rect();
    // The entrance: up from 30 % of its height below.
    const int offset = int(area.height() * 0.3 * (1.0 - m_rise));
    m_stage->setGeometry(area.translated(0, offset));
    const QRect r = m_stage->rect();
    m_carousel->setGeometry(r);
    m_shade->setGeometry(r);
    m_logo->move((r.width() - m_logo->width()) / 2, kLogoTop);
    m_logo->raise();

    const int textWidth = qMax(100, r.width() - kHeadlineLeft - 40);
    for (QLabel *line : {m_lineOne, m_lineTwo}) line->setFixedWidth(textWidth);
    const int oneHeight = m_lineOne->isVisible() ? m_lineOne->heightForWidth(textWidth) : 0;
    const int twoHeight = m_lineTwo->isVisible() ? m_lineTwo->heightForWidth(textWidth) : 0;
    const int block = oneHeight + twoHeight;
    const int top = kHeadlineTop + (r.height() - kHeadlineTop - block) / 2;
    m_lineOne->setGeometry(kHeadlineLeft, top, textWidth, oneHeight);
    m_lineTwo->setGeometry(kHeadlineLeft, top + oneHeight, textWidth, twoHeight);

    const QSize prompt(qMin(r.width(), 1100), m_prompt->sizeHint().height());
    m_prompt->setGeometry((r.width() - prompt.width()) / 2, (r.height() - prompt.height()) / 2, prompt.width(), prompt.height());
    m_prompt->raise();
}
