#pragma once

#include "DatePrintOptions.h"

namespace qor {

// The print options of the measurement list ("Procedures specific"), oldest measurements first.
class TfrMeasMPrOptions : public TZVDatePrintOptions {
public:
    explicit TfrMeasMPrOptions(QWidget* owner = nullptr)
        : TZVDatePrintOptions(tr("Procedures specific"), TPrintDateOrder::Ascending, owner)
    {
    }
};

} // namespace qor
