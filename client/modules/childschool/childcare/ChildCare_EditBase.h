#pragma once

#include "ChildCareKinds.h"
#include "ZVButtonsToolFrame.h"

#include <QString>

#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmVersionInfo;
class TZVChildCareData;
class TZVDropDownMonthCalendar;

// The skeleton the three child care editors share: "Cancel" and "&Save", the version strip, the
// record loaded from the command ("CCGUID", vsNew or vsEdit), "From"/"To" dates, a comment and
// the list of address-register entries (centres, schools or care places) with "&New..." and
// "&Remove..." for administrators. A change marks the frame modified only once it is initialized.
class TfrmChildCareEditBase : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    struct TEditTexts {
        QString newCaption;
        QString editCaption;
        int helpContext;
        QString newButtonName;
        QString removeButtonName;
        QString listName;
        QString removeQuestion;
    };

    TfrmChildCareEditBase(TChildCareKind kind, const TEditTexts& texts, QWidget* owner, TZVBusDispatcher& bus);
    ~TfrmChildCareEditBase() override;

    DataSet* RowData() const { return m_rowData.get(); }
    const QString& ItemGUID() const { return m_itemGuid; }
    int RowVersion() const { return m_rowVersion; }
    int EntryID() const { return m_entryId; }
    QComboBox& EntryList() const { return *m_entryList; }
    QToolButton& SaveButton() const { return *m_btnSave; }
    QPushButton& NewButton() const { return *m_btnNew; }
    QPushButton& RemoveButton() const { return *m_btnRemove; }
    TZVDropDownMonthCalendar& FromDate() const { return *m_ddcalRegistered; }
    TZVDropDownMonthCalendar& ToDate() const { return *m_ddcalDischarged; }
    QPlainTextEdit& Comment() const { return *m_memInfoComment; }
    QLabel& AddressLabel() const { return *m_lblAddress; }
    QLabel& ZipCodeLabel() const { return *m_lblZipCode; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }

    // TZVFrame
    void InitializeFrame() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    void Print() override;

protected:
    TZVChildCareData& Module() const;
    TChildCareKind Kind() const { return m_kind; }
    QGridLayout& Form() const { return *m_form; }
    // Adds a caption and its control as the next row of the form; the caption label.
    QLabel* AddFormRow(const QString& caption, QWidget* control);
    // The entry list with "&New..." and "&Remove..." beside it as the next form row.
    void AddEntryRow(const QString& caption);
    // The comment as the next form row.
    void AddCommentRow(const QString& caption);
    bool Initialized() const { return m_initialized; }
    // A change of a control: marks the frame modified when it is idle and initialized.
    void ChangedData();

    void SetEntryID(int id) { m_entryId = id; }
    // The id of the chosen entry; 0 without one.
    int ChosenEntryID() const;
    // Chooses the entry of that id; the first entry when none has it; true when one has it.
    bool ChooseEntry(int id);
    // The address labels of the chosen entry from the kind's register, emptied first.
    void ShowAddress();
    void ClearAddress();
    bool IsAdministrator() const;
    void UpdateButtons() override;

    // The kind's hooks.
    virtual void NewRecord() = 0;
    virtual void LoadControls(const DataSet& row) = 0;
    virtual void FillEntryList() = 0;
    // After the entry list is filled at initialization.
    virtual void AfterInitialize() {}
    // Further rules of the tool bar after the common ones.
    virtual void UpdateOwnToolBar() {}
    // What follows an entry made active ("&New...") or inactivated ("&Remove...").
    virtual void EntryAdded(int addressId, const QString& name);
    virtual void EntryRemoved();
    // The kind's full register: centres, schools or care places.
    std::unique_ptr<DataSet> Register() const;
    // Takes the entry of that id (0: none) with its address; "&Remove..." for administrators.
    void EntryChosen(int id);

    void ReplaceRowData(std::unique_ptr<DataSet> rows);
    // The row in edit mode with the stamps of the user and the working date.
    DataSet& EditedRow();
    // Posts the row changed (vsEdit) or added (vsNew).
    void AnnounceSaved();

private:
    void BuildControls();
    void SetupVersionInfo();
    void LoadFromCommand();
    void LoadRecord();
    // Makes the address an active or inactive entry of the kind's register.
    void SetEntryActive(int addressId, bool active);
    void NewEntry();
    void RemoveEntry();
    void SaveClicked();

    TChildCareKind m_kind;
    TEditTexts m_texts;
    std::unique_ptr<DataSet> m_rowData;
    QString m_itemGuid;
    int m_entryId = 0;
    int m_rowVersion = 0;
    bool m_initialized = false;

    QToolButton* m_btnSave;
    QWidget* m_pnlEdit;
    QGridLayout* m_form;
    TZVDropDownMonthCalendar* m_ddcalRegistered;
    TZVDropDownMonthCalendar* m_ddcalDischarged;
    QComboBox* m_entryList = nullptr;
    QPushButton* m_btnNew = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QLabel* m_lblAddress = nullptr;
    QLabel* m_lblZipCode = nullptr;
    QPlainTextEdit* m_memInfoComment = nullptr;
    TfrmVersionInfo* m_versionInfo;
};

} // namespace qor
