#pragma once

#include "EntryWorklist.h"

namespace qor {

// "Attestations": the journal entries waiting for the user's signature (his own, those to
// countersign, those of colleagues he signs for), filtered by owner, writer and module too;
// signs the checked or focused entries, or every entry of a patient.
class TfrmAttestationOverView : public TEntryWorklistFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 102001;

    explicit TfrmAttestationOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void RefreshData() override;

protected:
    std::unique_ptr<DataSet> FetchAccess() override;
    std::unique_ptr<DataSet> FetchEntries() override;
    bool BeginsRebuild() override;
    bool PassesOwnFilters(const Record& record) const override;
    bool HasOwnFilters() const override;
    void EntryAdded(DataSet& entry, bool rebuild) override;
    void ListFilled(bool rebuild) override;
    void UpdateOwnButtons(const TZVTreeListRow* focused) override;

    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The integration link opened another patient: the patient list follows.
    void OnIntSrvPartyChanged(int journalTypeID) override;

private:
    void BuildOwnOptions();
    // "Sign for:" only for the lists of others' entries, "Created by:" only for the own.
    void ApplySignForState();
    void SignForChanged();
    void CreatedByChanged();
    void SignSelected();
    void SignAll();
    void Sign(const TZVTreeListRow& row);
    void AfterSigning(TZVTreeListRow* focus);
    int LoginDataId() const;
    int UserIdOfDataId(int userDataId) const;

    QComboBox* m_cmbSignFor;
    QComboBox* m_cmbSignForName;
    QLabel* m_lblSignForName;
    QComboBox* m_cmbCreatedBy;
    QComboBox* m_cmbInfoType;
    QToolButton* m_btnSign;
    QToolButton* m_btnSignAll;
    int m_builtForSignFor = -1;
};

} // namespace qor
