#include "customers/ui/VoucherDialog.h"

#include "customers/CustomerTexts.h"
#include "customers/VoucherController.h"
#include "customers/VoucherTexts.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
const QString kVoucherName = QStringLiteral("dlg.voucher");
}  // namespace

VoucherDialog::VoucherDialog(QWidget *parent) : DialogCard(kVoucherName, parent)
{
    const ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedWidth(330);
    column()->setContentsMargins(16, 8, 8, 16);
    column()->setSpacing(12);

    auto *top = new QHBoxLayout();
    top->addStretch(1);
    TouchButton *close = closeIcon(t.text, 24);
    close->setFixedSize(40, 40);
    top->addWidget(close);
    column()->addLayout(top);

    m_field = new QLineEdit(this);
    m_field->setObjectName(nameOf(QStringLiteral("code")));
    m_field->setPlaceholderText(vouchertexts::hint);
    m_field->setMinimumHeight(44);
    QFont font = m_field->font();
    font.setPixelSize(16);
    m_field->setFont(font);
    m_field->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:0 8px;color:%2;background:transparent;}")
                               .arg(t.edge.name(), t.text.name()));
    // The go key takes a whole terminal-made code only.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        const QString text = m_field->text();
        if (text.size() >= vouchertexts::codeLength) answer(text.left(vouchertexts::codeLength));
    });
    column()->addWidget(m_field);

    TouchButton *use = greyButton(QStringLiteral("use"), vouchertexts::use);
    use->setMinimumHeight(48);
    connect(use, &QPushButton::clicked, this, [this] { answer(m_field->text()); });
    column()->addWidget(use);

    // The search needs the vouchers page to pick from.
    Navigator *nav = Navigator::root();
    if (nav && nav->hasRoute(CustomerRoutes::vouchers)) {
        TouchButton *search = greyButton(QStringLiteral("searchByCustomer"), vouchertexts::searchByCustomer);
        search->setMinimumHeight(48);
        connect(search, &QPushButton::clicked, this, [this] {
            auto *vouchers = Get::find<VoucherController>();
            if (!vouchers) return;
            spawn([](QPointer<VoucherDialog> self, QCoro::Task<std::optional<QString>> found) -> QCoro::Task<void> {
                const std::optional<QString> code = co_await std::move(found);
                if (self && code) self->m_field->setText(*code);
            }(this, vouchers->searchByCustomer(m_field->text())), QStringLiteral("VoucherDialog.searchByCustomer"));
        });
        column()->addWidget(search);
    }
    m_field->setFocus();
}

CardDialog *VoucherDialog::build(const VoucherAsk &, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new VoucherDialog();
}
