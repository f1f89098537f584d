/*
 * Describes the pipelines of the report's data and runs the modal designer with them, under a
 * suitable parent window.
 */
#include "ReportLayoutDesigner.h"

#include "ReportDesignerWindow.h"

#include <QApplication>

namespace qor {

bool ReportLayoutDesigner::Design(Layout& layout, const QString& caption, const DataContext& data, DesignerPalette palette)
{
    return DesignLayout(layout, DescribePipelines(data), caption, m_owner ? m_owner : QApplication::activeWindow(), palette);
}

} // namespace qor
