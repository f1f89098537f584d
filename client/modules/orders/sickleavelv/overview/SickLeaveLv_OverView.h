#pragma once

#include "ZVDataRowOverview.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QRadioButton;
class QToolButton;

namespace qor {

class TZVSickLeaveLvData;
class TZVTreeListRow;

// The patient's Latvian sick-leave certificates in the casebook, by date (newest first unless
// chosen otherwise), by chain and number, or grouped by form, with a preview of the selected one;
// New, Edit, View, Sign and Delete of the checked certificates or the selected one, Extend of the
// last certificate of a chain of fewer than three that the user owns and that is still open,
// closing an open certificate, and printing. Rows of another casebook are disabled.
class TfrmSickLeaveLvOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 29001;
    enum TColumn {
        colDate,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colRecno,
        colLapa,
        colExtension,
        colExtSeqID,
        colFrom,
        colTo,
        colCount,
        colDiagnose,
        colCause,
        colWorkstatus,
        colEmployer,
        colInit,
        colSign,
        colVersion,
        colComment,
        colWorkStatusValue,
        colFirstDay,
        colEmpty,
        colOriginDataRowID,
        colOwnerUserID,
        kColumnCount
    };

    explicit TfrmSickLeaveLvOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Checked rows: one card of them all ("SickLeaveLv_Card1"); none checked: the list of every
    // certificate ("SickLeaveLv_List1").
    void Print() override;
    // Whether the selected certificate may be extended.
    bool CanExtendSelected() const;
    // Closes the selected certificate with the work status the user chooses; printed when asked.
    void CloseSelected();

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    // The period's dates widen their columns to show whole.
    void LinesAdded() override;
    QString RowOrder() const override;
    void AddListLinks(TZVDataRowLinkList& links) override;
    void AdjustButtons() override;
    bool ReportsFailures() const override { return true; }
    // Each certificate by a save of its own: a save holds one certificate.
    void DeleteRows(const TRowIds& ids, bool checked, const std::function<void(int dataRowId)>& deleted) override;

private:
    // What the list keeps of each listed certificate besides its cells.
    struct TListedCertificate {
        int origin = 0;
        int dataRowId = 0;
        bool extension = false;
        QDate start;
        QDate end;
    };

    TZVSickLeaveLvData& SickLeaveModule() const;
    // The patient's certificates in the casebook, as the server keeps them.
    std::unique_ptr<DataSet> PatientCertificates() const;
    void SetupColumns();
    QWidget* SortOptions();
    const TZVTreeListRow* SelectedRow() const;
    void PrintCard(const QList<TZVTreeListRow*>& rows);
    void PrintList();

    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
    QRadioButton* m_rdoSequenceID;
    QCheckBox* m_checkLapaSort;
    QRadioButton* m_rdoLapaA;
    QRadioButton* m_rdoLapaB;
    QToolButton* m_btnExtend;
    QToolButton* m_btnCloseSickleave;
    QList<TListedCertificate> m_listed;
};

// Installs the overview as the module's mcOverView frame; true once done.
bool RegisterSickLeaveLvOverView();

} // namespace qor
