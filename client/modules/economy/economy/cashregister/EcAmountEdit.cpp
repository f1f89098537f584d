/*
 * The text is the only state: raw amounts are parsed from it and written back on demand.
 */
#include "EcAmountEdit.h"

#include "EconomyFunctions.h"

namespace qor {

TEcAmountEdit::TEcAmountEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
}

qint64 TEcAmountEdit::Raw() const
{
    return ParseEcAmount(text()).value_or(0);
}

void TEcAmountEdit::SetRaw(qint64 raw)
{
    setText(EcAmountText(raw));
}

} // namespace qor
