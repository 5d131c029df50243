#include "kiosk/ui/SelfKioskImageUpload.h"

#include "data/DatabaseController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfKioskImageController.h"
#include "platform/Get.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsPadding.h"

#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kAddSize = 64;
constexpr int kMargin = 24;
}  // namespace

QImage SelfKioskImageUpload::coverPicture(const QString &path, const QSize &size)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        qWarning().noquote() << "Kiosk picture missing:" << path;
        return {};
    }
    // Read as an image and nothing else; Qt's allocation limit stays as it is.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!reader.canRead() || !full.isValid() || full.isEmpty()) {
        qWarning().noquote() << "Kiosk picture unreadable:" << path << reader.errorString();
        return {};
    }
    reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning().noquote() << "Kiosk picture unreadable:" << path << reader.errorString();
        return {};
    }
    // Cropped to the cell, centred.
    const QRect crop(QPoint((image.width() - size.width()) / 2, (image.height() - size.height()) / 2), size);
    return image.copy(crop);
}

SelfKioskImageUpload::SelfKioskImageUpload(QWidget *parent)
    : Page(QStringLiteral("kioskImages"), parent), m_controller(new SelfKioskImageController(Get::find<DatabaseController>(), this))
{
    setTitle(KioskTexts::imageUploadTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 12, 0, 0);
    auto *body = new QWidget();
    auto *v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, kAddSize + kMargin);
    m_loading = name(new BusyIndicator(colors().text, body), QStringLiteral("loading"));
    v->addWidget(m_loading, 0, Qt::AlignHCenter);
    m_grid = new QWidget(body);
    m_cells = new QGridLayout(m_grid);
    m_cells->setContentsMargins(0, 0, 0, 0);
    m_cells->setHorizontalSpacing(12);
    m_cells->setVerticalSpacing(16);
    m_cells->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    v->addWidget(m_grid);
    v->addStretch(1);
    column->addWidget(SettingsPadding::scrolling(body, nameOf(QStringLiteral("grid")), content()), 1);

    m_add = button(QStringLiteral("+"), QStringLiteral("add"), content());
    m_add->setFixedSize(kAddSize, kAddSize);
    m_add->setRadius(-1);
    m_add->setFontPixelSize(30);
    m_add->setBackground(colors().brand);
    m_add->setLabelColor(colors().onColour);
    SelfKioskImageController *c = m_controller;
    connect(m_add, &QPushButton::clicked, c, [c] { c->spawn(c->add(), QStringLiteral("add")); });
    connect(c, &ScreenController::changed, this, &SelfKioskImageUpload::render);
    render();
}

void SelfKioskImageUpload::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const QWidget *area = content();
    m_add->move(area->width() - kAddSize - kMargin, area->height() - kAddSize - kMargin);
    m_add->raise();
}

void SelfKioskImageUpload::render()
{
    const bool loading = m_controller->loading();
    m_loading->setVisible(loading);
    m_grid->setVisible(!loading);
    if (loading) return;
    QList<qint64> ids;
    for (const SelfKioskImage &image : m_controller->images()) ids << image.id;
    // A caption edit does not redraw: the fields keep what staff type.
    if (m_built && ids == m_shown) return;
    m_built = true;
    m_shown = ids;
    while (QLayoutItem *item = m_cells->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    SelfKioskImageController *c = m_controller;
    int index = 0;
    for (const SelfKioskImage &image : m_controller->images()) {
        const qint64 id = image.id;
        const QString cellName = QStringLiteral("%1").arg(id);
        auto *cell = name(new QWidget(m_grid), cellName);
        cell->setFixedWidth(kPicture.width());
        auto *v = new QVBoxLayout(cell);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(6);
        auto *picture = name(new QLabel(cell), cellName + QStringLiteral(".picture"));
        picture->setFixedSize(kPicture);
        picture->setAlignment(Qt::AlignCenter);
        const QImage shown = coverPicture(image.imagePath, kPicture);
        if (!shown.isNull())
            picture->setPixmap(QPixmap::fromImage(shown));
        else
            picture->setStyleSheet(QStringLiteral("background: %1;").arg(colors().edge.name()));
        TouchButton *remove = button(QStringLiteral("\u2715"), cellName + QStringLiteral(".delete"), picture);
        remove->setFixedSize(40, 40);
        remove->setBackground(colors().danger);
        remove->setLabelColor(colors().onColour);
        remove->move(kPicture.width() - 44, 4);
        connect(remove, &QPushButton::clicked, c, [c, id] { c->spawn(c->remove(id), QStringLiteral("remove")); });
        v->addWidget(picture);
        auto *caption = name(new QLineEdit(cell), cellName + QStringLiteral(".caption"));
        caption->setMinimumHeight(40);
        caption->setText(image.shownLabel());
        connect(caption, &QLineEdit::textEdited, c, [c, id](const QString &t) { c->spawn(c->setCaption(id, t), QStringLiteral("caption")); });
        v->addWidget(caption);
        m_cells->addWidget(cell, index / kColumns, index % kColumns);
        ++index;
    }
}
