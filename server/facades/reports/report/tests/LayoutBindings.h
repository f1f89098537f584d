#pragma once

#include "ReportLayout.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qor::test {

// The data-bound texts, memos, rich texts, images and check boxes of a layout, sub-reports
// included, in band order; the pipelines its sub-reports run over when asked.
QList<const DataSource*> BoundSources(const Layout& layout, QStringList* subReportPipelines = nullptr);

// The data texts of a layout, sub-reports included, in band order.
QList<const DbText*> DbTexts(const Layout& layout);

// The pipelines a layout's components and sub-reports bind.
QSet<QString> BoundPipelines(const Layout& layout);

} // namespace qor::test
