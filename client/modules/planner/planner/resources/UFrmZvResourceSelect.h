#pragma once

#include "ZVStoredPosForm.h"

#include <QComboBox>
#include <QFrame>
#include <QList>
#include <functional>
#include <map>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace qor {

class TzvPlannerResource;

// The unit combo of the resource selection: its owner fills it each time it drops down.
class TZvUnitsCombo final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // Refills the items through the handler, keeping the selection by its text.
    void Refill();
    void showPopup() override;

    std::function<void(QComboBox*)> OnDropDown;
};

// Choosing users and resources of the planner units: a unit combo, the unit's available
// resources and the chosen ones. The owner fills the units (OnUnitsDropDown) and the available
// list (OnUnitSelected, AddAvailable) and hears of each choice (OnResourceAdded,
// OnResourceRemoved). The resources belong to the units cache; the frame only refers to them.
class TFrmZvResourceSelect : public QFrame {
    Q_OBJECT
public:
    using ResourceEvent = std::function<void(TFrmZvResourceSelect*, TzvPlannerResource*)>;

    explicit TFrmZvResourceSelect(QWidget* owner = nullptr);
    ~TFrmZvResourceSelect() override;

    void SetAllowUnitChange(bool value) { m_allowUnitChange = value; }
    void SetMultiSelect(bool value) { m_multiSelect = value; }
    void SetKeepPerUnitLists(bool value) { m_keepPerUnitLists = value; }
    void SetUnitID(int unitId) { m_unitId = unitId; }
    int UnitID() const { return m_unitId; }
    void SetOnResourceAdded(ResourceEvent handler) { m_onResourceAdded = std::move(handler); }
    void SetOnResourceRemoved(ResourceEvent handler) { m_onResourceRemoved = std::move(handler); }
    // Check boxes in the available list instead of the chosen panel.
    void SetCheckMode(bool value);
    bool CheckMode() const { return m_checkMode; }
    void SetShowUnits(bool value);
    // A single click in the available list chooses at once.
    void SetImmediate(bool value) { m_immediate = value; }
    // The ">", "<" and "Unselect all" buttons.
    void SetSelectButtonsVisible(bool visible);

    std::function<void(QComboBox*)>& OnUnitsDropDown();
    std::function<void(TFrmZvResourceSelect*)> OnUnitSelected;

    // Fills and selects the unit and, through OnUnitSelected, the available list.
    void Load();
    // One resource into the available list (after emptying it with clearFirst); once per id.
    // Nullptr adds nothing (with clearFirst: empties the list).
    void AddAvailable(TzvPlannerResource* resource, bool clearFirst);
    // Chooses the resource (every earlier choice goes without MultiSelect).
    void AddResource(TzvPlannerResource* resource);
    void RemoveResource(TzvPlannerResource* resource);
    // ">": toggles every highlighted available resource (with touchChecks, also its check box).
    void SelectHighlighted(bool touchChecks = true);
    // "<": unchooses the highlighted chosen resources.
    void UnselectHighlighted();
    void UnselectAll();
    void ClearAll();
    // The chosen resources in their order.
    QList<TzvPlannerResource*> GetSelected() const;
    bool IsChosen(const TzvPlannerResource* resource) const;
    bool IsAvailable(const TzvPlannerResource* resource) const;
    // The resources of the available list in their order.
    QList<TzvPlannerResource*> GetAvailable() const;
    // Outside check mode and immediate mode a chosen resource shows disabled.
    bool IsAvailableItemEnabled(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void UnitChosen();
    void AvailableClicked();
    void AvailableDoubleClicked();
    void AvailableCheckChanged(QListWidgetItem* item);
    void ChosenClicked();
    void Redraw();
    void UpdateButtons();
    void SetItemChecked(QListWidgetItem* item, bool checked);
    static TzvPlannerResource* ResourceOf(const QListWidgetItem* item);
    int ChosenRow(const TzvPlannerResource* resource) const;

    TZvUnitsCombo* m_units;
    QFrame* m_unitsPanel;
    QListWidget* m_available;
    QFrame* m_selectedPanel;
    QListWidget* m_selected;
    QPushButton* m_select;
    QPushButton* m_unselect;
    QPushButton* m_unselectAll;
    int m_lastMouseDownX = 0;
    std::map<int, QList<TzvPlannerResource*>> m_chosenPerUnit;
    bool m_allowUnitChange = true;
    bool m_multiSelect = true;
    bool m_keepPerUnitLists = true;
    ResourceEvent m_onResourceRemoved;
    int m_unitId = -1;
    ResourceEvent m_onResourceAdded;
    bool m_checkMode = false;
    bool m_showUnits = true;
    bool m_immediate = false;
    bool m_checking = false;
};

// The modal dialog around the resource selection (the appointment's participants).
class TfrmSelectResources : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TfrmSelectResources(QWidget* owner = nullptr);

    TFrmZvResourceSelect* Frame() const { return m_frame; }
    void SetAllowUnitChange(bool value) { m_frame->SetAllowUnitChange(value); }
    // Also the width: 475 for several, 275 for one.
    void SetMultiSelect(bool value);
    // Also the width: 275 with check boxes, 475 without.
    void SetCheckMode(bool value);
    void SetShowUnits(bool value) { m_frame->SetShowUnits(value); }
    void SetKeepPerUnitLists(bool value) { m_frame->SetKeepPerUnitLists(value); }
    void SetUnitID(int unitId) { m_frame->SetUnitID(unitId); }
    void SetOnUnitsDropDown(std::function<void(QComboBox*)> handler) { m_frame->OnUnitsDropDown() = std::move(handler); }
    void SetOnUnitSelected(std::function<void(TFrmZvResourceSelect*)> handler) { m_frame->OnUnitSelected = std::move(handler); }
    void AddSelected(TzvPlannerResource* resource) { m_frame->AddResource(resource); }
    QList<TzvPlannerResource*> GetSelected() const { return m_frame->GetSelected(); }
    void SetOKEnabled(bool enabled);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFrmZvResourceSelect* m_frame;
    QPushButton* m_ok;
};

} // namespace qor
