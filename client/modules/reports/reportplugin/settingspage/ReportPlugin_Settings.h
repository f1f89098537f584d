#pragma once

#include "ZVSettingsFrame.h"

class QPushButton;

namespace qor {

class DataSet;
class TZVTreeList;

// The settings page of the report plug-ins: the server's test patients, fictitious patients the
// reports leave out. Administrators add and remove them; every user may open their casebooks.
// Changes reach the server at once, so there is nothing to save.
class TZVReportPluginSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    enum Column { colSex, colPatientID, colName, colId };
    static constexpr int kMalePicture = 32;
    static constexpr int kFemalePicture = 33;

    explicit TZVReportPluginSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override {}
    void CancelPage() override {}

    TZVTreeList& PatientList() const { return *m_list; }

    // Whether a row's id text names a patient: it sorts after "0".
    static bool IsPatientIdText(const QString& text);

private:
    void FillList();
    void AddPatientRow(int patientId, const QString& sex, const QString& codeNumberText, const QString& name);
    void AddTestPatient();
    void RemoveTestPatient();
    void OpenCasebook();
    void UpdateButtons();
    QString SelectedIdText() const;
    bool IsAdministrator() const;

    TZVTreeList* m_list;
    QPushButton* m_btnNew;
    QPushButton* m_btnDelete;
    QPushButton* m_btnOpen;
    bool m_activated = false;
};

// Installs the frame's maker for the module; true.
bool RegisterReportPluginSettings();

} // namespace qor
