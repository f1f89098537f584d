#pragma once

#include "OverviewRows.h"
#include "ZVDataRowOverviewBase.h"

#include <functional>
#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class IDataRowFrameModule;
class TfrmDataRowPreViewRich;
class TZVSortOrderGroup;
struct TSortOrderTexts;
class TZVTreeList;

// The columns a data-row list overview keeps its rows' keys in.
struct TDataRowListColumns {
    int dataRowID;
    int version;
    int journalTypeID;
};

// The list overview of a module's journal rows, newest DataDate first (or oldest first when the
// module offers SortOrderOptions and "Date ascending" is chosen), with the selected row's
// preview in the preview slide (its open or minimised state kept under "PreView"). The buttons
// are the base's; Sign and Delete act on the checked rows, else on the selected one, each data row
// once (Delete after asking, 1043 for each row once stored). A reload keeps the selection (the same row, else the
// same place) and follows 1038, 1041, 1042 and Refresh; it is skipped while the frame is busy.
// The frame closes itself when the first load gets no answer. The selected row is offered as the
// data-row link unless the frame offers others.
class TZVDataRowOverview : public TZVDataRowOverviewBase {
    Q_OBJECT

public:
    // The close button is named closeButtonName.
    TZVDataRowOverview(QWidget* owner, TModuleID moduleId, const QString& caption, TDataRowListColumns columns,
                       TZVBusDispatcher& bus = ApplicationBus(), const QString& closeButtonName = QStringLiteral("btnAvbryt"));
    ~TZVDataRowOverview() override;

    TZVTreeList& TreeList() const { return *m_list; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    // The date order the frame offers through SortOrderOptions; none without.
    TZVSortOrderGroup* SortOrder() const { return m_sortOrder; }

    void InitializeFrame() override;
    void RefreshData() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    // Whether the facade answered. Facade errors pass out.
    bool Load();
    void btnSignClick() override;
    void btnDeleteClick() override;

protected:
    // The rows to list; none when the facade gave no answer.
    virtual std::unique_ptr<DataSet> FetchRows() = 0;
    // A list row for the current record.
    virtual void AddLine(DataSet& rows) = 0;
    // After the lines of a load were added, before the rows marked expanded are expanded; nothing
    // in the base.
    virtual void LinesAdded() {}
    // The list reported its selected row (after its select-row timer while that runs), or a
    // reload ended; called before the preview follows. Nothing in the base.
    virtual void RowSelected() {}
    // The recordset the checked rows are deleted from, in one save.
    virtual std::unique_ptr<DataSet> RowsToDeleteFrom();
    // The order of the rows fetched: newest DataDate first, oldest first while the sort order's
    // "Date ascending" is checked.
    virtual QString RowOrder() const;
    // The data-row links of the list; the selected row's in the base.
    virtual void AddListLinks(TZVDataRowLinkList& links);
    // Deletes the checked or selected rows the user confirmed (never none), announcing each deleted
    // row through `deleted` as soon as it is gone; in the base all of them, the checked ones in one
    // save of RowsToDeleteFrom, a selected one alone by the facade.
    virtual void DeleteRows(const TRowIds& ids, bool checked, const std::function<void(int dataRowId)>& deleted);

    int SelectedRowID() const override;
    // A selected line that is enabled.
    bool CanEditSelected() const override;
    // Places the list with its columns, after the derived frame set them, and the options in the
    // slide panel (none by default); the preview follows the selection as selection says.
    void PlaceList(QWidget* options = nullptr, TPreviewSelection selection = TPreviewSelection::PauseWhileMinimised);
    // The options "Sort order" with "Date descending" (checked) and "Date ascending", radio
    // buttons of those names; choosing the other reloads the list.
    QWidget* SortOrderOptions(const QString& descendingName, const QString& ascendingName);
    // The same options under captions of the frame's own.
    QWidget* SortOrderOptions(const QString& descendingName, const QString& ascendingName, const TSortOrderTexts& texts);
    // Checks "Date ascending" or "Date descending" of the sort order without a reload.
    void SetDateAscending(bool ascending);
    bool IsDateAscending() const;
    // Loads again when the frame is idle, keeping or else making a selection, and updates the
    // preview, the focus and the buttons.
    void Reload() override;

    void DoStyleChanged(TModuleID moduleID) override;

private:
    // Takes the options as the frame's sort order: choosing the other reloads the list.
    QWidget* KeepSortOrder(TZVSortOrderGroup* options);
    void FollowSelection();
    void ShowPreview();

    TDataRowListColumns m_columns;
    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    TZVSortOrderGroup* m_sortOrder = nullptr;
};

} // namespace qor
