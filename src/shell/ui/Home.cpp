#include "shell/ui/Home.h"

#include "platform/ui/BusyIndicator.h"
#include "state/HomeController.h"

#include <QVBoxLayout>

Home::Home(QWidget *parent) : Page(QStringLiteral("home"), parent), m_controller(new HomeController(this))
{
    titleBar()->hide();
    auto *column = new QVBoxLayout(content());
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(name(new BusyIndicator(colors().text, content()), QStringLiteral("busy")), 0, Qt::AlignCenter);
    m_controller->start();
}
