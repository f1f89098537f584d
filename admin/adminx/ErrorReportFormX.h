#pragma once

#include "AdminFormX.h"
#include "LogDateRange.h"

class QComboBox;
class QPushButton;
class QTableView;

namespace qor {

class TLogPageModel;

// "Application errors": the incidents the clients reported, filtered by computer, user,
// facade, client kind, version and days; one incident shown whole, the listed ones saved to
// an error log file.
class TZVErrorReportFormX : public TZVAdminFormX {
    Q_OBJECT
public:
    explicit TZVErrorReportFormX(QWidget* parent);

    // The window the view's dialogs belong to (none: they stand alone); they open centred on the screen.
    void SetSnapinHandle(QWidget* mainWindow) override { m_snapinWindow = mainWindow; }
    QWidget* SnapinHandle() const { return m_snapinWindow; }

    // "&Update": the incidents of the filters; false when nothing was asked of the server.
    bool UpdateExecute();
    // "Show": the current incident's dialog.
    void ShowExecute();
    // "Save to file...".
    void SaveToFileExecute();

protected:
    void StartOnServer() override;

private:
    void SoftwareChanged(int index);
    void SaveReports(const QString& fileName);

    QWidget* m_snapinWindow = nullptr;
    TLogPageModel* m_incidents;
    QTableView* m_grid;
    QComboBox* m_computer;
    QComboBox* m_user;
    QComboBox* m_facade;
    QComboBox* m_software;
    QComboBox* m_version;
    TLogDateRange m_dates;
    QPushButton* m_saveToFile;
};

} // namespace qor
