#pragma once

#include "ChildCare_EditBase.h"

class QPushButton;

namespace qor {

class TZVPatientAddressCard;

// The editor of a centre registration: the child (the casebook's patient, or chosen with
// "&Find..." in "My work"), the centre of the unit with its responsible, the dates and a comment.
// Save refuses a registration without child or centre and reports the server's refusals; the
// changed mark is cleared whatever the outcome.
class TfrmChildCareEdit : public TfrmChildCareEditBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123002;

    explicit TfrmChildCareEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    int CardPatientID() const { return m_cardPatientId; }
    QComboBox& ResponsibleList() const { return *m_cboResponsible; }
    QPushButton& FindButton() const { return *m_btnPatient; }
    TZVPatientAddressCard& PatientCard() const { return *m_patientCard; }

    void SetPatient(int patientId);

    // TZVFrame
    bool Save() override;

protected:
    void NewRecord() override;
    void LoadControls(const DataSet& row) override;
    void FillEntryList() override;
    void AfterInitialize() override;
    void UpdateOwnToolBar() override;
    void EntryAdded(int addressId, const QString& name) override;
    void EntryRemoved() override;

private:
    void CentreChosen();
    // The centre's responsibles: a blank entry, the active ones and the one with that id.
    void FillResponsibles(int personId);
    void FindPatient();
    bool SaveRow();

    QString m_centreName;
    int m_cardPatientId = 0;
    int m_rowPersonId = 0;
    QPushButton* m_btnPatient;
    TZVPatientAddressCard* m_patientCard;
    QComboBox* m_cboResponsible;
};

} // namespace qor
