#include "customers/ui/CustomerDataFetch.h"

#include "customers/CustomerTexts.h"
#include "customers/EmailGrammar.h"
#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace texts = CustomerTexts;

namespace {
const QString kDetailsName = QStringLiteral("dlg.customerDetails");
constexpr int kDetailsWidth = 500;
}  // namespace

CustomerDataFetch::CustomerDataFetch(QWidget *parent) : DialogCard(kDetailsName, parent)
{
    const UiUtil::ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedWidth(kDetailsWidth);
    setPadding(20, 10);
    title(DisplayText(texts::detailsTitle));
    m_name = field(QStringLiteral("name"), texts::detailsName, false);
    column()->addWidget(m_name);
    m_nameError = text(QStringLiteral("name.error"), DisplayText(QString()), 13, t.danger);
    m_nameError->hide();
    column()->addWidget(m_nameError);
    m_email = field(QStringLiteral("email"), texts::detailsEmail, false);
    column()->addWidget(m_email);
    m_emailError = text(QStringLiteral("email.error"), DisplayText(QString()), 13, t.danger);
    m_emailError->hide();
    column()->addWidget(m_emailError);

    TouchButton *skip = answerButton(QStringLiteral("skip"), texts::skip, QVariant());
    skip->setBackground(t.danger);
    skip->setLabelColor(t.onColour);
    TouchButton *shareButton = button(QStringLiteral("share"), texts::share);
    shareButton->setBackground(t.success);
    shareButton->setLabelColor(t.onColour);
    connect(shareButton, &QPushButton::clicked, this, &CustomerDataFetch::share);
    buttonRow({skip, shareButton}, kDetailsWidth - 40, 52, 16);
}

CardDialog *CustomerDataFetch::build(const CustomerDataFetchAsk &, RouteOptions *) { return new CustomerDataFetch(); }

void CustomerDataFetch::share()
{
    const QString nameError = EmailGrammar::nameError(m_name->text());
    const QString emailError = EmailGrammar::emailError(m_email->text());
    m_nameError->setText(nameError);
    m_nameError->setVisible(!nameError.isEmpty());
    m_emailError->setText(emailError);
    m_emailError->setVisible(!emailError.isEmpty());
    if (!nameError.isEmpty() || !emailError.isEmpty()) return;
    answer(QVariant::fromValue(CustomerDetails{m_name->text(), m_email->text()}));
}
