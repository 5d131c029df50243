#include "shell/ui/CustomKeyBoardFixTextField.h"

#include <QVBoxLayout>

namespace {
void hold(QWidget *wrapper, QLineEdit *field)
{
    auto *layout = new QVBoxLayout(wrapper);
    layout->setContentsMargins(0, 0, 0, 0);
    if (field) layout->addWidget(field);
    wrapper->setSizePolicy(field ? field->sizePolicy() : wrapper->sizePolicy());
}
}  // namespace

CustomKeyBoardFixTextField::CustomKeyBoardFixTextField(QLineEdit *field, QWidget *parent)
    : QWidget(parent), m_field(field)
{
    hold(this, field);
}

CustomKeyBoardFixTextField2::CustomKeyBoardFixTextField2(QLineEdit *formField, QWidget *parent)
    : QWidget(parent), m_field(formField)
{
    hold(this, formField);
}
