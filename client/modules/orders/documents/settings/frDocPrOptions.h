#pragma once

#include "DatePrintOptions.h"

namespace qor {

// The print options of the document list ("Document specific"), newest documents first.
class TfrDocPrOptions : public TZVDatePrintOptions {
public:
    explicit TfrDocPrOptions(QWidget* owner = nullptr)
        : TZVDatePrintOptions(tr("Document specific"), TPrintDateOrder::Descending, owner)
    {
    }
};

} // namespace qor
