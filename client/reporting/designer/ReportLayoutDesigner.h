#pragma once

#include "ReportDesigner.h"

class QWidget;

namespace qor {

// The designer the client installs for the report manager: opens ReportDesignerWindow over the
// pipelines of the report, on the active window (or on the owner given).
class ReportLayoutDesigner final : public ReportDesigner {
public:
    explicit ReportLayoutDesigner(QWidget* owner = nullptr) : m_owner(owner) {}

    bool Design(Layout& layout, const QString& caption, const DataContext& data, DesignerPalette palette) override;

private:
    QWidget* m_owner;
};

} // namespace qor
