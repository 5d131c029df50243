#include "kiosk/ui/PagerDialogPopUp.h"

#include "kiosk/PagerPrompt.h"
#include "kiosk/ui/KioskKeyboard.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString continueText = QStringLiteral("Continue");
const QString hint = QStringLiteral("#255");
constexpr int kColumnWidth = 420;
}  // namespace

PagerDialogPopUp::PagerDialogPopUp(QWidget *parent) : Page(QStringLiteral("pager"), parent), m_label(PagerPrompt::label())
{
    const QColor ground = colors().canvas;
    const QColor ink = colors().text;
    content()->setStyleSheet(QStringLiteral("background:%1;").arg(ground.name()));
    content()->setAutoFillBackground(true);
    auto *page = new QVBoxLayout(content());
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch(1);

    auto *centre = new QWidget(content());
    centre->setFixedWidth(kColumnWidth);
    auto *column = new QVBoxLayout(centre);
    column->setSpacing(16);
    auto *title = new QLabel(PagerPrompt::title(m_label), centre);
    title->setObjectName(nameOf(QStringLiteral("label")));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size:30px;font-weight:300;color:%1;").arg(ink.name()));
    column->addWidget(title);

    m_field = name(new QLineEdit(centre), QStringLiteral("field"));
    m_field->setPlaceholderText(hint);
    m_field->setMinimumHeight(56);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:4px 10px;font-size:24px;color:%2;}"
                                          "QLineEdit:focus{border:2px solid %3;}")
                               .arg(colors().edge.name(), ink.name(), colors().warning.name()));
    column->addWidget(m_field);

    TouchButton *go = name(new TouchButton(continueText, centre), QStringLiteral("continue"));
    go->setBackground(colors().kioskKey);
    go->setLabelColor(colors().onColour);
    go->setBorder(colors().kioskKeyEdge, colors().kioskKeyEdge.isValid() ? 1 : 0);
    go->setRadius(0);
    go->setFontPixelSize(30);
    go->setFixedHeight(50);
    go->setFocusPolicy(Qt::NoFocus);
    connect(go, &QPushButton::clicked, this, &PagerDialogPopUp::onContinue);
    column->addWidget(go);
    page->addWidget(centre, 0, Qt::AlignHCenter);
    page->addStretch(1);

    page->addWidget(new KioskKeyboard(m_field, objectName(), content()));
    // Once shown, so that typing on a hardware keyboard also lands in the field.
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

void PagerDialogPopUp::onContinue()
{
    const QString text = m_field->text();
    if (!PagerPrompt::accepts(text)) {
        spawn(utils::alertAlert(PagerPrompt::emptyMessage(m_label)), QStringLiteral("PagerDialogPopUp.continue"));
        return;
    }
    Navigator::close(this, text);
}
