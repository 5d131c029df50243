#include "cart/ui/VoidReasonDialog.h"

#include "cart/OrderEntryDialogs.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QPointer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kVoidReasonWidth = 300;
}

VoidReasonDialog::VoidReasonDialog(const QSize &screen) : DialogCard(QStringLiteral("dlg.voidReason"))
{
    const ThemeColors &t = colors();
    setPadding(0, 0);

    m_field = new QLineEdit(this);
    m_field->setObjectName(nameOf(QStringLiteral("field")));
    m_field->setPlaceholderText(OrderEntryTexts::selectVoidReason);
    QFont font = m_field->font();
    font.setPixelSize(18);
    m_field->setFont(font);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-bottom:1px solid %1;color:%2;background:transparent;}")
                               .arg(t.edge.name(), t.text.name()));
    auto *fieldBox = new QVBoxLayout();
    fieldBox->setContentsMargins(20, 20, 20, 20);
    m_field->setFixedSize(kVoidReasonWidth - 40, 40);
    fieldBox->addWidget(m_field);
    auto *fieldHolder = new QWidget(this);
    fieldHolder->setFixedSize(kVoidReasonWidth, 80);
    fieldHolder->setLayout(fieldBox);
    column()->addWidget(fieldHolder);

    QScrollArea *scroll = nullptr;
    m_list = scroller(QStringLiteral("list"), &scroll);
    scroll->setFixedSize(kVoidReasonWidth, qMax(120, int(screen.height() * 0.3)));
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_rows->addStretch(1);
    column()->addWidget(scroll);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    const ButtonStyle style = getButtonStyle();
    auto *cancel = new TouchButton(OrderEntryTexts::cancel, this);
    cancel->setObjectName(nameOf(QStringLiteral("cancel")));
    style.withBackground(withOpacity(t.danger, 0.5)).applyTo(cancel);
    auto *confirm = new TouchButton(OrderEntryTexts::confirm, this);
    confirm->setObjectName(nameOf(QStringLiteral("confirm")));
    style.withBackground(withOpacity(t.success, 0.5)).applyTo(confirm);
    confirm->setLabelColor(t.accent);
    for (TouchButton *b : {cancel, confirm}) {
        b->setRadius(0);
        b->setFixedHeight(60);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(b, 1);
    }
    connect(cancel, &QPushButton::clicked, this, [this] { answer(); });
    connect(confirm, &QPushButton::clicked, this, [this] { answer(m_field->text()); });
    column()->addLayout(buttons);
    setFixedWidth(kVoidReasonWidth);

    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning("VoidReasonDialog: no store to read the reasons from");
        return;
    }
    spawn([](DatabaseController *db, QPointer<VoidReasonDialog> self) -> QCoro::Task<void> {
        std::vector<VoidReasonObject> reasons = co_await db->menu().getVoidReasons();
        if (self) self->showReasons(std::move(reasons));
    }(db, this),
        QStringLiteral("VoidReasonDialog.load"));
}

CardDialog *VoidReasonDialog::build(const VoidReasonAsk &, const QSize &screen, RouteOptions *options)
{
    options->barrierDismissible = true;
    return new VoidReasonDialog(screen);
}

void VoidReasonDialog::showReasons(std::vector<VoidReasonObject> reasons)
{
    m_reasons = std::move(reasons);
    const ThemeColors &t = colors();
    for (int i = 0; i < int(m_reasons.size()); ++i) {
        auto *row = new TouchButton(m_reasons[i].name, m_list);
        row->setObjectName(nameOf(QStringLiteral("reason.") + QString::number(i)));
        row->setBackground(Qt::transparent);
        row->setBorder(QColor(), 0);
        row->setLabelColor(t.text);
        row->setFontPixelSize(18);
        row->setShrinkToFit(true);
        row->setFixedHeight(44);
        const QString name = m_reasons[i].name;
        connect(row, &QPushButton::clicked, this, [this, name] { m_field->setText(name); });
        m_rows->insertWidget(i, row);
        row->show();
    }
}
