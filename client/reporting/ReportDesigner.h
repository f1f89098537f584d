#pragma once

#include "InstalledService.h"

#include <QString>

namespace qor {

class DataContext;
struct Layout;

// The components the designer's palette offers. A document form's palette adds the fill-in
// fields, and its fill-in memo takes the place of the plain memo.
enum class DesignerPalette { Report, Form };

// The layout designer. The client installs it at start-up; without one, nothing offers to design.
class ReportDesigner {
public:
    virtual ~ReportDesigner() = default;
    // Edits the layout modally under the caption; data names the pipelines the layout may use.
    // False when the user discarded the changes: the layout is then as it was.
    virtual bool Design(Layout& layout, const QString& caption, const DataContext& data, DesignerPalette palette) = 0;
};

// The installed designer; nullptr when none is.
inline ReportDesigner* InstalledReportDesigner()
{
    return InstalledService<ReportDesigner>::Get();
}
// Installs a designer for the process and returns the one it replaces. The caller keeps ownership.
inline ReportDesigner* InstallReportDesigner(ReportDesigner* designer)
{
    return InstalledService<ReportDesigner>::Install(designer);
}

} // namespace qor
