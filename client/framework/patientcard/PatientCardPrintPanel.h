#pragma once

#include <QWidget>

namespace qor {

class TZVReportManager;

// The hidden panel a patient card print hands to every attribute module (command kind
// mcPatAttribPrint, as owner and in the frame argument): the modules add their datasets to its
// report manager and parent what they make for the print to the panel, which frees it.
class TPatientCardPrintPanel : public QWidget {
    Q_OBJECT

public:
    TPatientCardPrintPanel(TZVReportManager& manager, QWidget* owner = nullptr) : QWidget(owner), m_manager(manager) { hide(); }

    TZVReportManager& ReportManager() const { return m_manager; }

private:
    TZVReportManager& m_manager;
};

} // namespace qor
