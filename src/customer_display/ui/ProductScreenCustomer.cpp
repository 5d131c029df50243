#include "customer_display/ui/ProductScreenCustomer.h"

#include "customer_display/Config.h"
#include "customer_display/Customer.h"
#include "customer_display/DisplayConnection.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/DisplayTexts.h"
#include "customer_display/ui/DisplayWidgets.h"
#include "customer_display/ui/IpDialog.h"
#include "customer_display/ui/OrderList.h"
#include "customer_display/ui/PaymentScreen.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Decimals.h"
#include "platform/PictureLoader.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/FullScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

Q_LOGGING_CATEGORY(lcDisplayScreen, "kovra.customerdisplay.screen", QtInfoMsg)

namespace customer_display {

namespace {
// The face's texts in the order they were built, for the log: the display has
// no one at it to say what the customer saw.
QString shownTexts(const QWidget *face)
{
    QStringList texts;
    for (const QWidget *w : face->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty()) texts << label->text();
        if (const auto *row = qobject_cast<const OrderList *>(w)) texts << row->texts();
    }
    return texts.join(QStringLiteral(" | "));
}

// The logo's box: 200 x 100, the picture fitted inside; taps and a long press
// when it answers to gestures.
class LogoBox : public QWidget {
public:
    LogoBox(const QImage &logo, bool shown, QWidget *parent) : QWidget(parent), m_logo(logo), m_shown(shown)
    {
        setFixedSize(200, 100);
        m_hold.setSingleShot(true);
        QObject::connect(&m_hold, &QTimer::timeout, this, [this] {
            m_held = true;
            if (onLongPress) onLongPress();
        });
    }
    std::function<void()> onTap;
    std::function<void()> onLongPress;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_shown || m_logo.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize s = m_logo.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRect((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()), m_logo);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (!onTap && !onLongPress) return;
        m_held = false;
        m_hold.start(Timing::scaled(ProductScreenCustomer::kLongPress));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (!m_hold.isActive()) return;
        m_hold.stop();
        if (!m_held && onTap) onTap();
    }

private:
    QImage m_logo;
    bool m_shown;
    bool m_held = false;
    QTimer m_hold;
};
}  // namespace

ProductScreenCustomer::ProductScreenCustomer(DisplayModel &model, DisplaySettings &settings, DisplayConnection *connection, QWidget *parent)
    : QWidget(parent), m_model(model), m_settings(settings), m_connection(connection), m_logoSwitch(Clock::nowMs())
{
    setObjectName(QStringLiteral("customerDisplay"));
    setWindowTitle(Texts::kTitle);
    m_carousel = new Carousel(this);
    m_carousel->setObjectName(QStringLiteral("customerDisplay.carousel"));
    m_carousel->setPeriod(kPicturePeriod);
    m_carousel->setSlideDuration(kPictureSlide);
    connect(m_carousel, &Carousel::doubleTapped, this, [this] { setFullScreen(!window()->isFullScreen()); });
    connect(&m_model, &DisplayModel::changed, this, [this] {
        loadLogo();
        rebuild();
    });
    connect(&m_model, &DisplayModel::closeDialogs, this, [this] {
        if (m_dialog) m_dialog->dismiss();
    });
    connect(&m_model.pictures(), &Customer::imagesChanged, this, [this] {
        loadPictures();
        rebuild();
    });
    loadLogo();
    loadPictures();
    rebuild();
}

ProductScreenCustomer::~ProductScreenCustomer() = default;

void ProductScreenCustomer::loadPictures()
{
    const int generation = ++m_pictureGeneration;
    const QStringList addresses = m_model.pictures().images();
    if (addresses.isEmpty()) {
        m_carousel->setImages({});
        return;
    }
    QPointer<ProductScreenCustomer> self(this);
    spawn([](QPointer<ProductScreenCustomer> self, QStringList addresses, int generation) -> QCoro::Task<void> {
        QList<QImage> images;
        for (const QString &address : addresses) {
            QImage image = co_await PictureLoader::shared().load(address);
            if (!self || self->m_pictureGeneration != generation) co_return;
            images.append(std::move(image));
        }
        self->m_carousel->setImages(std::move(images));
    }(self, addresses, generation), QStringLiteral("customer display pictures"));
}

void ProductScreenCustomer::loadLogo()
{
    const QString source = m_model.shopLogo();
    if (m_logoLoaded && source == m_logoSource) return;
    m_logoLoaded = true;
    m_logoSource = source;
    if (source.isEmpty()) {
        const QString asset = Assets::path(Config::logo());
        m_logo = asset.isEmpty() ? QImage() : QImage(asset);
        return;
    }
    m_logo = QImage();
    QPointer<ProductScreenCustomer> self(this);
    spawn([](QPointer<ProductScreenCustomer> self, QString source) -> QCoro::Task<void> {
        const QImage image = co_await PictureLoader::shared().load(source);
        if (!self || self->m_logoSource != source) co_return;
        self->m_logo = image;
        self->rebuild();
    }(self, source), QStringLiteral("customer display logo"));
}

void ProductScreenCustomer::setFullScreen(bool on) { FullScreen::set(*window(), on, m_normalGeometry); }

void ProductScreenCustomer::resizeEvent(QResizeEvent *)
{
    m_carousel->setGeometry(rect());
    if (landscape() != m_builtLandscape) rebuild();
    else if (m_face) m_face->setGeometry(rect());
    if (m_dialog) {
        m_dialog->setGeometry(rect());
        m_dialog->card()->move((width() - m_dialog->card()->width()) / 2, (height() - m_dialog->card()->height()) / 2);
    }
}

void ProductScreenCustomer::rebuild()
{
    delete m_face;
    m_list = nullptr;
    m_builtLandscape = landscape();
    if (m_model.paymentView()) {
        m_faceKind = Face::Payment;
        m_face = paymentFace();
    } else if (m_model.lines().empty()) {
        m_faceKind = Face::Idle;
        m_face = idleFace();
    } else {
        m_faceKind = Face::Cart;
        m_face = cartFace();
    }
    m_face->setParent(this);
    m_face->setGeometry(rect());
    m_face->show();
    if (lcDisplayScreen().isDebugEnabled()) {
        static const char *const names[] = {"idle", "cart", "payment"};
        qCDebug(lcDisplayScreen).noquote() << QStringLiteral("%1 face: %2").arg(QLatin1String(names[int(m_faceKind)]), shownTexts(m_face));
    }
    if (m_dialog) m_dialog->raise();
    if (m_list) {
        // The newest line in view, once the list has its size.
        QPointer<QScrollArea> list(m_list);
        QTimer::singleShot(Timing::scaled(kScrollDelay), this, [list] {
            if (list) list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        });
    }
}

QWidget *ProductScreenCustomer::logoBox(bool gestures, QWidget *parent)
{
    auto *box = new LogoBox(m_logo, !gestures || m_logoSwitch.visible(), parent);
    box->setObjectName(QStringLiteral("customerDisplay.logo"));
    if (gestures) {
        box->onTap = [this] { logoTapped(); };
        box->onLongPress = [this] { openIpDialog(); };
    }
    return box;
}

void ProductScreenCustomer::logoTapped()
{
    // The tapped box belongs to the face a rebuild replaces: rebuilt once its tap is over.
    if (m_logoSwitch.tap(Clock::nowMs())) QTimer::singleShot(0, this, &ProductScreenCustomer::rebuild);
}

QWidget *ProductScreenCustomer::idleFace()
{
    auto *face = new QWidget;
    face->setObjectName(QStringLiteral("customerDisplay.idle"));
    auto *layout = new QVBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *upper = new QWidget(face);
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(20, 20, 20, 20);
    upperLayout->addWidget(logoBox(true, upper), 0, Qt::AlignHCenter | Qt::AlignTop);
    upperLayout->addStretch(1);
    auto *band = new Card(QColor(0, 0, 0, 138), face);
    band->setObjectName(QStringLiteral("customerDisplay.idle.band"));
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setSpacing(10);
    bandLayout->setAlignment(Qt::AlignCenter);
    QLabel *footer = textLabel(m_model.footer(), 20, Qt::white);
    footer->setObjectName(QStringLiteral("customerDisplay.idle.footer"));
    footer->setAlignment(Qt::AlignCenter);
    footer->setWordWrap(true);
    QLabel *phone = textLabel(m_model.phone(), 20, Qt::white);
    phone->setObjectName(QStringLiteral("customerDisplay.idle.phone"));
    phone->setAlignment(Qt::AlignCenter);
    bandLayout->addWidget(footer);
    bandLayout->addWidget(phone);
    layout->addWidget(upper, 14);
    layout->addWidget(band, 3);
    return face;
}

QWidget *ProductScreenCustomer::cartFace()
{
    const bool wide = landscape();
    const QString cur = Config::currency();
    auto *face = new QWidget;
    face->setObjectName(QStringLiteral("customerDisplay.cart"));
    auto *layout = new QHBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (wide) {
        auto *left = new QWidget(face);
        auto *leftLayout = new QVBoxLayout(left);
        leftLayout->addWidget(logoBox(false, left), 0, Qt::AlignCenter);
        layout->addWidget(left, 1);
    }
    auto *panel = new Card(Qt::white, face);
    panel->setObjectName(QStringLiteral("customerDisplay.cart.panel"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    panelLayout->setSpacing(6);
    QLabel *title = textLabel(Texts::kCheckout, 18);
    title->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(title);
    panelLayout->addWidget(divider());

    m_list = new QScrollArea(panel);
    m_list->setObjectName(QStringLiteral("customerDisplay.cart.list"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette listPalette = m_list->palette();
    listPalette.setColor(QPalette::Window, Qt::white);
    m_list->setPalette(listPalette);
    auto *rows = new QWidget;
    rows->setPalette(listPalette);
    rows->setAutoFillBackground(true);
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    QString marker;
    const auto &lines = m_model.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        rowsLayout->addWidget(new OrderList(lines[i], int(i), marker, wide, rows));
    }
    rowsLayout->addStretch(1);
    m_list->setWidget(rows);
    panelLayout->addWidget(m_list, 1);
    panelLayout->addWidget(divider());

    const double discount = m_model.discountValue();
    panelLayout->addWidget(figureRow(Texts::kTax, cur + m_model.getTax(), 12, 12, false, QStringLiteral("customerDisplay.cart.tax")));
    panelLayout->addWidget(figureRow(Texts::kDiscount, QStringLiteral("-") + cur + m_model.discount(), 12, 12, false,
        QStringLiteral("customerDisplay.cart.discount")));
    panelLayout->addWidget(figureRow(Texts::kSubTotal, cur + m_model.getTotalSum(), 12, 12, false,
        QStringLiteral("customerDisplay.cart.subtotal")));
    panelLayout->addSpacing(10);
    panelLayout->addWidget(figureRow(Texts::kTotal, cur + utils::fixed2(m_model.getTotalSum().toDouble() - discount), wide ? 16 : 22, 22, true,
        QStringLiteral("customerDisplay.cart.total")));
    panelLayout->addWidget(divider());
    layout->addWidget(panel, 1);
    return face;
}

QWidget *ProductScreenCustomer::paymentFace()
{
    PaymentScreen::Figures figures;
    figures.qr = m_model.qrAddress();
    figures.subtotal = m_model.getTotalSum().toDouble();
    figures.total = figures.subtotal - m_model.discountValue();
    figures.tax = m_model.getTax().toDouble();
    figures.alert = m_model.alert();
    figures.type = m_model.type();
    figures.status = m_model.status();
    return new PaymentScreen(std::move(figures));
}

void ProductScreenCustomer::openIpDialog()
{
    if (m_dialog) return;
    const QString code = m_connection ? m_connection->id() : QStringLiteral("123");
    m_dialog = new IpDialog(code, m_settings.text(Keys::kAddress), this);
    connect(m_dialog, &IpDialog::closed, this, [this](const QString &address, const QString &key) {
        if (m_connection) m_connection->addressEntered(address, key);
    });
}

}  // namespace customer_display
