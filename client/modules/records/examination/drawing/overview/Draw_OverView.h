#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVDrawData;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;

// The casebook's drawings: a row per drawing, newest first (or oldest first as the slide panel's
// sort order says); expanding a drawing loads a group row per image and below it a row per
// object with its display line. The first NodesToExpand drawings come expanded. The image and
// object rows carry their drawing's DataRowID: opening, signing or deleting one acts on its
// drawing (each drawing once). The selected drawing's preview follows the selection.
class TfrmDrawOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17001;
    enum TColumn {
        colDate,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colName,
        colImageID,
        colCaption,
        colData,
        colInit,
        colSign,
        colVersion,
        colComment,
        kColumnCount
    };

    explicit TfrmDrawOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDrawOverView() override;

    TZVTreeList& TreeList() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    int NodesToExpand() const { return m_nodesToExpand; }

    // The drawing settings: NodesToExpand.
    void LoadUserSettings(TRegItem& item) override;
    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    // A link per checked row (object rows take their drawing's journal type), else one for the
    // selected row.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    void btnNewClick();
    void btnEditClick();
    void btnViewClick();
    void btnSignClick();
    void btnDeleteClick();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVDrawData& Module() const;
    void Fill();
    void Refresh();
    void Expanding(TZVTreeListRow& row);
    void LoadDetails(TZVTreeListRow& row);
    void LoadImages(DataSet& images, DataSet& items, TZVTreeListRow& drawing);
    void UpdateButtons();
    int SelectedDataRowID() const;
    void SelectionChanged();
    void ShowPreview();
    bool Open(TModuleCommand kind, TViewState viewState);
    // False when the server refused: other documents link to the drawing.
    bool DeleteDrawing(int dataRowID);

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    TZVSortOrderGroup* m_sortOrder;
    int m_nodesToExpand = 2;
    int m_shownDataRowID = -1;
};

// Registers the overview's maker with the drawing module.
bool RegisterDrawOverViewFrame();

} // namespace qor
