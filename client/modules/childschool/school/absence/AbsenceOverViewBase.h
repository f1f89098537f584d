#pragma once

#include "ZVSlideFrame.h"

#include <span>

class QToolButton;

namespace qor {

class DataSet;
class TZVAbsenceData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmPreViewRich;

// A column of an absence overview's list: caption (translated in the overview's context), width
// and whether it is shown.
struct TAbsenceColumn {
    const char* caption;
    int width;
    bool shown;
};

// Where an overview's list keeps what the shared parts read.
struct TAbsenceListColumns {
    // The translation context of the captions.
    const char* context;
    std::span<const TAbsenceColumn> columns;
    int fromColumn;
    int toColumn;
    int commentColumn;
    int absenceIdColumn;
};

// What the casebook and "My work" absence overviews share: the list with its preview, the tool
// bar's New, Edit, View and Delete, the module commands they run, deleting and printing.
class TfrmAbsenceOverViewBase : public TZVSlideFrame {
    Q_OBJECT

public:
    // -1 without a focused absence, 0 for one that cannot be edited, else its id.
    virtual int GetSelectedAbsenceID() const { return FocusedAbsenceID(); }
    // Asks, then deletes the checked absences (else the focused one); 1043 for the focused one,
    // then 1043 with 0 in every case.
    void btnDeleteClick();
    // The row buttons for the focused row and the checked ones (after a click or a key in the list).
    virtual void UpdateButtons() = 0;
    // Without checked rows the overview's list printout, else one card per checked absence.
    void Print() override;

protected:
    TfrmAbsenceOverViewBase(QWidget* owner, TZVBusDispatcher& bus, const QString& caption, const TAbsenceListColumns& columns);

    // The hidden settings button, the options beside the list and the preview below it; called
    // last by the overview's constructor.
    void FinishOverview(QWidget* options);
    void SetupColumns();
    // The From and To columns widen to their dates, which stand indented under their group.
    void WidenDateColumns();
    TZVAbsenceData& Module() const;
    QToolButton* Button(const char* name) const;
    // -1 without a focused absence row, else its id.
    int FocusedAbsenceID() const;
    // The absence the view and the preview show; -1 for none.
    virtual int ViewAbsenceID() const { return GetSelectedAbsenceID(); }
    // The caption of the preview's school-year row; empty for the module's own.
    virtual QString PreviewSchoolYearCaption() const { return {}; }
    // The data row id of the module's new command.
    virtual int NewAbsenceRowID() const { return 0; }
    // False for a checked row that is left when deleting (after telling why).
    virtual bool MayDelete(const TZVTreeListRow&) { return true; }
    // Stores the choices when the overview is closed.
    virtual void StoreSelection() = 0;
    virtual void RebuildList() = 0;
    virtual void PrintList() = 0;
    // False stops printing the following cards.
    virtual bool PrintCard(const DataSet& absence, bool directPrint) = 0;

    void ShowPreview();
    void Run(TModuleCommand command, TViewState viewState, int dataRowID);
    // False without an absence to view.
    bool OpenView();

    // The preview is formatted again.
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;

private:
    void AfterDelete();

    TAbsenceListColumns m_columns;
};

} // namespace qor
