#pragma once

#include "EDkPrintData.h"
#include "ZVSlideFrame.h"

#include <QList>
#include <functional>
#include <initializer_list>

class QFormLayout;
class QLineEdit;
class QToolButton;

namespace qor {
class TZVEconomyDkData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;
} // namespace qor

namespace qor::economydk {

class TAgreements;
class TDataSetCombo;
class TEconomyDk;

// The frame of the module's My work lists: the tree list whose key column names each row's
// record, the preview below it, the selection panel with its "Update" button, and optionally
// the user's agreements with the selected one's speciality. A derived list adds its tool
// buttons and selection rows, then calls FinishOverview.
class TfrmEconomyDkOverview : public TZVSlideFrame {
    Q_OBJECT

public:
    ~TfrmEconomyDkOverview() override;

    void RefreshData() override;
    // Only while idle: the list filled again, focused, the buttons updated.
    void RefreshList();
    virtual void UpdateButtons() = 0;

    TZVTreeList& List() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }

protected:
    TfrmEconomyDkOverview(TZVEconomyDkData& module, QWidget* owner, const QString& caption, int helpContext, int keyColumn);

    virtual void FillList() = 0;
    virtual void ShowPreview() = 0;
    // Enter or a double click on a row that holds a record.
    virtual void OpenFocused() = 0;

    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

    TZVEconomyDkData& Module() const { return m_module; }
    TEconomyDk& GetEconomyDk() const;
    // Who the users of the data ids are, for printouts and lists.
    TUserOfDataID UsersOfFrame() const;
    // A text tool button with the tag; a click runs the action, showing its failure.
    QToolButton* AddCommandButton(const char* name, const QString& caption, int tag, std::function<void()> action);
    QFormLayout& SelectionForm() const { return *m_selectionForm; }
    QWidget& Selection() const { return *m_selection; }
    // The rows "Agreement" and "Speciality"; the user's choice refreshes the list.
    void AddAgreementSelection();
    // The user's agreements with the stored default selected, else the first (anyFirst) or the
    // only one; the speciality shown, the list not refreshed.
    void LoadAgreements(bool anyFirst);
    // 0 without a selection.
    int SelectedAgreementID() const;
    // The selection panel's "Update" button, then the list and preview in place.
    void FinishOverview();

    // The tagged buttons as the party's overview rules set them, for the focused row (withRow)
    // or for none.
    void ApplyPartyButtonRules(std::initializer_list<QToolButton*> buttons, bool withRow);

    TZVTreeListRow* FocusedRow() const;
    // The focused row's key; -1 without one.
    int FocusedId() const;
    // The checked rows that hold a record, from the top.
    QList<TZVTreeListRow*> CheckedRows() const;
    // The focused row's key and index, to focus the same record (else the same place) after a fill.
    struct TFocus {
        QString id;
        int index = -1;
    };
    TFocus RememberFocus() const;
    void RestoreFocus(const TFocus& focus);

private:
    void AgreementChanged(bool refresh);

    TZVEconomyDkData& m_module;
    int m_keyColumn;
    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QWidget* m_selection;
    QFormLayout* m_selectionForm;
    TDataSetCombo* cbxAgreement = nullptr;
    QLineEdit* edtSpeciality = nullptr;
};

} // namespace qor::economydk
