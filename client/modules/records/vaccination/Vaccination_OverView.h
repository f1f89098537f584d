#pragma once

#include "ZVSlideFrame.h"

class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVTreeList;
class TZVTreeListRow;
class TZVVaccinationData;
class TfrmDataRowPreViewRich;

// The vaccinations of the open patient in every casebook type, in one of four orders; the doses
// not taken under the group row "Not taken". Rows of another casebook type are drawn disabled.
// Opens, signs, deletes and prints the rows and records an adverse reaction on a row.
class TfrmVaccinationOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colVaccine,
        colDisease,
        colDose,
        colNotTakenMark,
        colContraindication,
        colReaction,
        colQuantity,
        colAdministration,
        colLocation,
        colInit,
        colSign,
        colVersion,
        colComment,
        colNotTaken,
        colPatientID,
        colJournalTypeID,
        colUnitID,
        colDeleted,
        colDataRowID,
        colCreatedBy,
        colOwnedBy,
        colCreated,
        colManufacturer,
        colSignedBy,
        colSignedDate,
        colBatchNr,
        kColumnCount
    };

    explicit TfrmVaccinationOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmVaccinationOverView() override;

    TZVTreeList& List() const { return *m_list; }

    // Facade errors pass.
    void InitializeFrame() override;
    void RefreshData() override;
    // Checked rows: a card each, the print dialog for the first only, stopping at a cancelled one;
    // none checked: the list of every row.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The preview is written again in the new styles.
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVVaccinationData& Module() const;
    QWidget* BuildSortOrders();
    void SetupColumns();
    QString SortOrder() const;
    void FillList();
    void AddVaccination(TZVTreeListRow& row, const DataSet& data, bool notTaken);
    void UpdateButtons();
    void UpdatePreview();
    void Run(TModuleCommand command, TViewState viewState, int dataRowId);
    void SignRows();
    // After the user confirmed: one store of the checked rows (else the focused one) as deleted,
    // then 1043 for each of them.
    void DeleteRows();
    void ReportAdverseReaction();
    int FocusedRowID() const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnAdverse;
    QToolButton* m_btnDelete;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
    QRadioButton* m_rdoVaccineAsc;
    QRadioButton* m_rdoVaccineDesc;
};

} // namespace qor
