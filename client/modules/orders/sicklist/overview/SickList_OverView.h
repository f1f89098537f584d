#pragma once

#include "FacadeOp.h"
#include "ZVSlideFrame.h"

#include <QDate>

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;

// "Sickleave (SV)": the casebook's certificates under "Aktuella" (a period ends today or later)
// and "Tidigare", each with its periods below it, and the focused one's preview. New, edit,
// view, extend, sign and delete act on the focused or ticked certificates.
class TfrmSickListOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 14001;
    enum TColumn {
        colDate = 0,
        colNr = 1,
        colDiagnosis = 2,
        colInit = 3,
        colSign = 4,
        colVersion = 5,
        colComment = 6,
        colDataRowID = 7,
        colJournalTypeID = 8,
        colOwnedBy = 9,
        colCertificateVersion = 10,
        kColumnCount = 11
    };

    explicit TfrmSickListOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmSickListOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TZVTreeList& List() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    // The focused row's certificate; -1 for none, a group row or an empty list.
    int FocusedDataRowID() const;

    void NewCertificate();
    void EditCertificate();
    void ViewCertificate();
    void ExtendCertificate();
    void SignCertificates();
    void DeleteCertificates();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The preview is rendered again in the new style.
    void DoStyleChanged(TModuleID moduleID) override;

private:
    QWidget* BuildOptions();
    void SetupColumns();
    bool LoadList();
    void AddCertificateRow(TZVTreeListRow& group, DataSet& rows);
    void Reload();
    void ShowPreview();
    void UpdateToolBar();
    QList<const TZVTreeListRow*> CheckedRows() const;
    const TZVTreeListRow* FocusedRow() const;
    void Run(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& params);
    void DeleteChecked(const QList<const TZVTreeListRow*>& rows);
    void DeleteFocused();
    FacadeDataSet Certificates() const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    TZVSortOrderGroup* m_sortOrder = nullptr;
    int m_lastShownRowId = 0;
};

// Installs the overview as the module's overview frame; true once done.
bool RegisterSickListOverviewFrame();

} // namespace qor
