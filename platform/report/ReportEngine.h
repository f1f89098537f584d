#pragma once

#include "PageList.h"

#include <QLocale>

namespace qor {

class Clock;
class DataContext;
class ReportEvaluator;
struct Layout;

struct GenerateOptions {
    const Clock* clock = nullptr; // the current clock when null
    QLocale locale;
};

// Generates a layout over the pipelines of a context into pages. The datasets' filters and
// sorts are read when Generate runs. Throws ReportError for a pipeline or field a layout names
// that the context lacks, and whatever the evaluator throws.
class ReportEngine {
public:
    explicit ReportEngine(const ReportEvaluator& evaluator) : m_evaluator(evaluator) {}

    PageList Generate(const Layout& layout, const DataContext& context, const GenerateOptions& options = {}) const;

private:
    const ReportEvaluator& m_evaluator;
};

} // namespace qor
