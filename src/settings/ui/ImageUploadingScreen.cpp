#include "settings/ui/ImageUploadingScreen.h"

#include "platform/PictureLoader.h"
#include "platform/Spawn.h"
#include "platform/ui/Icons.h"
#include "platform/ui/TouchButton.h"
#include "settings/DisplayPicturesController.h"
#include "settings/SettingsTexts.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kPictureColumns = 4;

QCoro::Task<void> showPicture(QPointer<QLabel> cell, QString address)
{
    // Only http or https addresses load (the loader's rule).
    const QImage image = co_await PictureLoader::shared().load(address);
    if (!cell || image.isNull()) co_return;
    cell->setPixmap(QPixmap::fromImage(image).scaledToHeight(cell->height() - 8, Qt::SmoothTransformation));
}
}  // namespace

ImageUploadingScreen::ImageUploadingScreen(const QString &displayCode, QWidget *parent)
    : Page(QStringLiteral("displayPictures"), parent), m_controller(new DisplayPicturesController(displayCode, this)),
      m_grid(new QWidget()), m_cells(new QGridLayout(m_grid))
{
    setTitle(SettingsTexts::uploadTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(12, 12, 12, 12);
    m_cells->setContentsMargins(0, 0, 0, 0);
    m_cells->setSpacing(10);
    for (int c = 0; c < kPictureColumns; ++c) m_cells->setColumnStretch(c, 1);
    auto *holder = new QWidget();
    auto *v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(m_grid);
    v->addStretch(1);
    column->addWidget(UiUtil::clearScroll(holder, content(), QStringLiteral("displayPictures.scroll")), 1);
    TouchButton *add = button(QStringLiteral("+"), QStringLiteral("add"), content());
    add->setFixedSize(64, 64);
    add->setRadius(32);
    add->setBackground(colors().paper);
    add->setLabelColor(colors().onLight);
    add->setBorder(colors().edge, 1);
    auto *corner = new QHBoxLayout();
    corner->addStretch(1);
    corner->addWidget(add);
    column->addLayout(corner);
    connect(add, &QPushButton::clicked, m_controller, [c = m_controller] { c->spawn(c->loadAssets(), QStringLiteral("loadAssets")); });
    connect(m_controller, &ScreenController::changed, this, &ImageUploadingScreen::render);
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->getImagesList(), QStringLiteral("getImagesList")); });
}

void ImageUploadingScreen::render()
{
    qDeleteAll(m_cellWidgets);
    m_cellWidgets.clear();
    const QStringList &pictures = m_controller->pictures();
    for (int i = 0; i < pictures.size(); ++i) {
        auto *cell = new QWidget(m_grid);
        cell->setFixedHeight(180);
        auto *stack = new QGridLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        auto *picture = new QLabel(cell);
        picture->setObjectName(nameOf(QStringLiteral("picture.%1").arg(i)));
        picture->setAlignment(Qt::AlignCenter);
        picture->setFixedHeight(180);
        picture->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(colors().surface.name()));
        stack->addWidget(picture, 0, 0);
        auto *remove = new TouchButton(QString(), cell);
        remove->setObjectName(nameOf(QStringLiteral("delete.%1").arg(i)));
        remove->setIcon(Icons::bin(colors().danger, 28));
        remove->setIconSize(QSize(28, 28));
        remove->setBackground(colors().paper);
        remove->setBorder(QColor(), 0);
        remove->setRadius(22);
        remove->setFixedSize(44, 44);
        stack->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
        // Queued: the list's redraw deletes this button.
        connect(remove, &QPushButton::clicked, m_controller,
            [c = m_controller, i] { c->spawn(c->deleteAt(i), QStringLiteral("deleteAt")); }, Qt::QueuedConnection);
        m_cells->addWidget(cell, i / kPictureColumns, i % kPictureColumns);
        m_cellWidgets << cell;
        spawn(showPicture(picture, pictures.at(i)), QStringLiteral("ImageUploadingScreen.picture"));
    }
}
