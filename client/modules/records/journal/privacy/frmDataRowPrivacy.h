#pragma once

#include "JourData.h"
#include "JourEntry.h"
#include "ZVSlideFrame.h"

#include <QPointer>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qor {

class TZVJournalData;
class TZVdaModule;
class TZVTreeList;
class TZVTreeListRow;

// "Casebook entries": the journal module's rows of the casebook, one line each, in a list of
// its own sorted by date or grouped by module, with a preview of the selected row. Checked
// lines are marked private or not private through the Journal facade; the shared rows take the
// new flag only once the server accepted it.
class TfrmDataRowPrivacyOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    // Columns of the list; the hidden ones hold numbers as decimal text.
    enum Column {
        colDate,
        colPrivate,
        colModule,
        colInit,
        colSign,
        colUnit,
        colVersion,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colModuleID,
        kColumnCount
    };

    explicit TfrmDataRowPrivacyOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The journal module's list; this view never reorders it.
    void SetSourceRows(TDataRowListPtr rows) { m_sourceRows = std::move(rows); }
    TZVTreeList& TreeList() const { return *m_treeList; }
    QWidget* PreviewFrame() const { return m_previewFrame; }

    void Reload();
    // Asks, then marks the checked lines' rows; facade errors pass out and leave rows and checks
    // as they were.
    void SetPrivacy(bool isPrivate);
    // Opens the selected data line's row in its module.
    void OpenSelectedRow();

    // TZVFrame
    void InitializeFrame() override;
    void RefreshData() override;
    void DoModuleNotify(int value) override;
    void DoPartyFilterChanged() override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void BuildControls();
    QWidget* BuildOptions();
    void SetUpColumns();
    void Fill();
    TJournalIteratorPtr BuildIterator();
    TZVdaModule* PartyModule(int moduleId) const;
    QString ModuleCaption(int moduleId) const;
    void AddGroupLine(int moduleId);
    void AddRowLine(const TZVDataRow& row, bool grouped);
    // The data line selected, nullptr for none or a group line.
    TZVTreeListRow* SelectedDataLine() const;
    int LineNumber(const TZVTreeListRow& line, Column column) const;
    void UpdateToolBar();
    void UpdatePrivacyButtons();
    void ShowPreview();
    void OpenRow(int moduleId, int journalTypeId, int dataRowId);
    void OnPreviewJump(int dataRowId);
    TZVJournalData* JournalModule() const;

    TDataRowListPtr m_sourceRows = std::make_shared<TZVDataRowList>();
    // Holds the same row objects as the source list, in this view's order.
    TDataRowListPtr m_viewRows = std::make_shared<TZVDataRowList>();
    QPointer<QWidget> m_previewFrame;

    QToolButton* m_btnView;
    TZVTreeList* m_treeList;
    QRadioButton* m_rdoAscending;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAll;
    QRadioButton* m_rdoHidePublic;
    QRadioButton* m_rdoHidePrivate;
    QCheckBox* m_cbxGroup;
    QPushButton* m_btnSetSelectedPrivate;
    QPushButton* m_btnUnSetPrivate;
};

} // namespace qor
