#pragma once
// The display's one screen. The venue's pictures run behind everything; over
// them one of three faces, chosen afresh at every build: the payment face
// while the payment view is on, else the idle face for an empty cart, else
// the cart face. The logo answers to the hidden switch and, held, opens the
// relay-address dialog.
#include "customer_display/LogoSwitch.h"
#include "customer_display/ui/IpDialog.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <chrono>

class Carousel;
class QScrollArea;
class QLabel;

namespace customer_display {

class DisplayConnection;
class DisplayModel;
class DisplaySettings;

class ProductScreenCustomer : public QWidget {
    Q_OBJECT
public:
    enum class Face { Idle, Cart, Payment };

    static constexpr std::chrono::milliseconds kScrollDelay{1'000};
    static constexpr std::chrono::milliseconds kLongPress{500};
    static constexpr std::chrono::milliseconds kPicturePeriod{3'000};
    static constexpr std::chrono::milliseconds kPictureSlide{800};

    // `connection` may be none (a screen shown without a link).
    ProductScreenCustomer(DisplayModel &model, DisplaySettings &settings, DisplayConnection *connection, QWidget *parent = nullptr);
    ~ProductScreenCustomer() override;

    Face face() const { return m_faceKind; }
    bool landscape() const { return width() > height(); }
    bool logoVisible() const { return m_logoSwitch.visible(); }
    Carousel *carousel() const { return m_carousel; }
    IpDialog *ipDialog() const { return m_dialog; }
    QScrollArea *cartList() const { return m_list; }
    // Builds the face for the current data (what every change does).
    void rebuild();
    void openIpDialog();
    void logoTapped();
    // Fills the screen (as the terminal's window does, also where no window
    // manager runs) or gives the screen back; a double tap on the pictures
    // switches it.
    void setFullScreen(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *idleFace();
    QWidget *cartFace();
    QWidget *paymentFace();
    QWidget *logoBox(bool gestures, QWidget *parent);
    void loadPictures();
    void loadLogo();

    DisplayModel &m_model;
    DisplaySettings &m_settings;
    QPointer<DisplayConnection> m_connection;
    Carousel *m_carousel;
    QWidget *m_face = nullptr;
    QScrollArea *m_list = nullptr;
    QPointer<IpDialog> m_dialog;
    Face m_faceKind = Face::Idle;
    bool m_builtLandscape = true;
    LogoSwitch m_logoSwitch;
    QImage m_logo;
    QString m_logoSource;
    bool m_logoLoaded = false;
    int m_pictureGeneration = 0;
    QRect m_normalGeometry;  // before full screen; none when it started full screen
};

}  // namespace customer_display
