#pragma once

#include "EcModuleSettingsXML.h"
#include "ZVStoredPosForm.h"

class QKeyEvent;
class QPushButton;

namespace qor {

class TFrameReport;

// "Edit report": the report frame of an application, in which its report definitions and report
// lists are made, edited, deleted and run; the frame saves as it goes.
class TFormEcEditReport : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEcEditReport(QWidget* owner = nullptr);

    TFrameReport* FrameReport = nullptr;
    QPushButton* ButtonClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The page "Edit report" opens on.
enum class TEcReportPage { Reports = 1, Lists = 2 };

// Shows "Edit report" on the application's reports or lists, positioned on reportId when above
// 0; true when closed with "Close". Failures of the frame's start pass to the caller.
bool EditEcReport(int reportId, const QString& serverName, const QString& ticket, int ecModuleId, const QString& ecModuleName,
                  TEcReportPage page, const IXMLEcModuleCommonSettings& settings);

} // namespace qor
