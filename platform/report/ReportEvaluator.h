#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace qor {

// The formula evaluator the engine uses for variables, visibleWhen conditions and group fields.
class ReportEvaluator {
public:
    // Answers an identifier ("Pipeline.Field", "Page", "PageCount", "Date", "Time"); nullopt
    // for a name the report does not know. May throw ReportError.
    using Lookup = std::function<std::optional<QVariant>(const QString& identifier)>;

    virtual ~ReportEvaluator() = default;
    // Throws a qor::Exception for a formula it cannot evaluate.
    virtual QVariant Evaluate(const QString& formula, const Lookup& lookup) const = 0;
};

} // namespace qor
