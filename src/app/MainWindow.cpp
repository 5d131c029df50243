#include "app/MainWindow.h"

#include "app/Route.h"
#include "platform/Get.h"
#include "platform/ui/FullScreen.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ResponsiveScaler.h"
#include "shell/Config.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"


MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_navigator(new Navigator())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(Config::name());
    m_navigator->setRouteTable(Route::route());
    setCentralWidget(m_navigator);
    if (auto *state = Get::find<GlobalStateController>())
        connect(state, &GlobalStateController::isDarkChanged, this, &MainWindow::applyTheme);
    applyTheme();
}

MainWindow::~MainWindow()
{
    // The navigator goes first, while the window it sits in still exists.
    if (m_scaler) delete m_scaler->takeContent();
}

void MainWindow::applyTheme()
{
    setFont(UiUtil::themeFont());
    setPalette(UiUtil::palette(UiUtil::theme()));
    setAutoFillBackground(true);
    if (m_scaler) {
        // The scaled navigator is a window of its own inside the scaler: it inherits nothing.
        m_scaler->setBackgroundBrush(palette().window());
        m_navigator->setPalette(palette());
        m_navigator->setFont(font());
    }
}

void MainWindow::setResponsive(bool on)
{
    if (on == isResponsive()) return;
    if (on) {
        takeCentralWidget();
        m_navigator->setParent(nullptr);
        auto *scaler = new ResponsiveScaler(kResponsiveMinWidth);
        setCentralWidget(scaler);
        m_navigator->setAutoFillBackground(true);
        scaler->setContent(m_navigator);
        m_scaler = scaler;
        applyTheme();
    } else {
        QWidget *nav = m_scaler->takeContent();
        delete m_scaler.data();
        nav->setPalette(QPalette());
        nav->setFont(QFont());
        nav->setAutoFillBackground(false);
        setCentralWidget(nav);
        nav->show();
    }
}

void MainWindow::setFullScreen(bool on) { FullScreen::set(*this, on, m_normalGeometry); }
