#pragma once

#include "ZVSlideFrame.h"

#include <functional>

class QToolButton;

namespace qor {

class IDataRowFrameModule;

// What an overview of a module's journal rows does whatever shows the rows: New, Edit, View,
// Sign and Delete with the overview tags, their states from the party's rights and the selected
// row, Edit and View opening the selected row, a reload on 1038, 1041 and 1042, and the failures
// of Sign and Delete shown as messages when the frame asks for it. The frame that shows the rows
// says which is selected, signs, deletes and reloads.
class TZVDataRowOverviewBase : public TZVSlideFrame {
    Q_OBJECT

public:
    TZVDataRowOverviewBase(QWidget* owner, TModuleID moduleId, const QString& caption, const QString& closeButtonName,
                           TZVBusDispatcher& bus = ApplicationBus());

    QToolButton* NewButton() const { return m_btnNew; }
    QToolButton* ViewButton() const { return m_btnView; }

    virtual void btnSignClick() = 0;
    virtual void btnDeleteClick() = 0;

protected:
    // The data row id of the selected row; -1 for none.
    virtual int SelectedRowID() const = 0;
    // Whether the selected row may be edited, as far as the frame can tell; the rights decide the rest.
    virtual bool CanEditSelected() const = 0;
    // Loads the rows again, keeping the selection where it can.
    virtual void Reload() = 0;
    // What the module's rights leave of the buttons may be narrowed here; nothing in the base.
    virtual void AdjustButtons() {}
    // Whether a failure of Sign, Delete or the preview is shown as an error message; in the base
    // it passes out.
    virtual bool ReportsFailures() const { return false; }

    IDataRowFrameModule& Module() const;
    // The base's tool buttons a frame's own button may be placed before.
    enum class TPlaceBefore { Edit, Delete };
    // A tool button of that tag for the frame's own command on the rows, placed before Edit (so
    // after New) or before Delete.
    QToolButton* InsertButton(TPlaceBefore before, const QString& name, const QString& caption, int tag);
    // The buttons' states for the selected row, and the data-row link offered while there is one.
    void UpdateButtons();
    // The module's command on the selected row; false without one.
    bool OpenSelected(TModuleCommand command, TViewState viewState);
    // Runs the action, showing its failure when the frame ReportsFailures.
    void Act(const std::function<void()>& action);

    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    QToolButton* m_btnNew = nullptr;
    QToolButton* m_btnEdit = nullptr;
    QToolButton* m_btnView = nullptr;
    QToolButton* m_btnDelete = nullptr;
};

} // namespace qor
