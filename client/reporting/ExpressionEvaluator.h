#pragma once

#include "ReportEvaluator.h"

namespace qor {

// The report engine's formulas in the platform's expression language: "Pipeline->Field" and
// "Pipeline.Field" name a field, plain names the engine's values ("Page", "Date" ...).
class TExpressionEvaluator final : public ReportEvaluator {
public:
    QVariant Evaluate(const QString& formula, const Lookup& lookup) const override;
};

} // namespace qor
