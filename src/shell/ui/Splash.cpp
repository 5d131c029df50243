#include "shell/ui/Splash.h"

#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/Config.h"
#include "shell/ShellTexts.h"
#include "shell/ui/Home.h"
#include "state/HomeController.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

Splash::Splash(AssetLookup assets, QWidget *parent) : Page(QStringLiteral("splash"), parent), m_controller(new SplashController(this))
{
    titleBar()->hide();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors().canvas);
    setPalette(pal);

    auto *column = new QVBoxLayout(content());
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(kGap);
    m_logo = name(new QLabel(content()), QStringLiteral("logo"));
    m_logo->setAlignment(Qt::AlignCenter);
    const QString file = assets ? assets(Config::logo()) : QString();
    QPixmap logo(file);
    if (!logo.isNull()) {
        m_logo->setPixmap(logo.scaledToWidth(kLogoWidth, Qt::SmoothTransformation));
    } else {
        // No image installed: the flavour's name stands in its place.
        m_logo->setTextFormat(Qt::PlainText);
        m_logo->setText(Config::name());
        QFont f = font();
        f.setPixelSize(56);
        f.setBold(true);
        m_logo->setFont(f);
        QPalette lp = m_logo->palette();
        lp.setColor(QPalette::WindowText, colors().text);
        m_logo->setPalette(lp);
    }
    m_logo->setFixedWidth(kLogoWidth + 2 * kGap);
    column->addWidget(m_logo, 0, Qt::AlignHCenter);

    m_full = Config::splashText();
    m_text = label(QString(), 40, QStringLiteral("text"));
    QFont tf = m_text->font();
    tf.setPointSize(kTextPoint);
    m_text->setFont(tf);
    m_text->setAlignment(Qt::AlignCenter);
    QPalette tp = m_text->palette();
    tp.setColor(QPalette::WindowText, colors().text);
    m_text->setPalette(tp);
    // Room for the whole greeting, so the logo does not move while it types.
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(m_full) + 8);
    column->addWidget(m_text, 0, Qt::AlignHCenter);

    m_typing.setTimerType(Qt::PreciseTimer);
    m_typing.setSingleShot(true);
    connect(&m_typing, &QTimer::timeout, this, &Splash::typeNext);
    m_typing.start(Timing::scaled(kTypeStep));

    connect(m_controller, &SplashController::handOver, this, &Splash::openHome);
    m_controller->start();
}

void Splash::typeNext()
{
    if (m_typed < m_full.size()) {
        m_text->setText(m_full.left(++m_typed));
        m_typing.start(Timing::scaled(m_typed < m_full.size() ? kTypeStep : kTypePause));
        return;
    }
    if (++m_runs >= kTypeRuns) return;
    m_typed = 0;
    m_text->clear();
    m_typing.start(Timing::scaled(kTypeStep));
}

void Splash::openHome()
{
    m_typing.stop();
    Navigator *nav = Navigator::of(this);
    if (!nav || !nav->contains(this)) return;
    RouteOptions options;
    options.name = ShellTexts::homeRoute;
    ::spawn(nav->replace(new Home(), options), QStringLiteral("Home"));
}
