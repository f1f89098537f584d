#pragma once

#include "ZVDataRowEditFrame.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace qor {

class DataSet;
class TZVAccidentData;
class TZVDropDownMonthCalendar;

// Records a new accident (vsNew) or edits one (vsEdit, its versions in the note strip): the date
// of the accident, the event, scene and circumstance, the body parts and a comment, chosen from
// the server's term lists; a term a row names that a list no longer offers is added to it. The
// event is required: Save and Sign stay disabled while none is chosen. Save and Sign close the
// frame; their failures are shown as error messages.
class TfrmAccidentEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 21002;

    explicit TfrmAccidentEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The lists and the row (edit; qor::Exception when there is none) or a new row. Facade errors
    // pass.
    void InitializeFrame() override;

protected:
    bool NoteButtonsAllowed() const override;
    bool ReportsFailures() const override { return true; }
    // A stored row's terms, its version's body parts, date and comment; a new row leaves the
    // lists as loaded.
    void ShowRow(const DataSet& row) override;
    // qor::Exception for a date of accident that is no date, before anything is sent.
    void StoreRow(DataSet& row) override;
    // Stores the row with the checked body parts in one call; with sign the session's user signs
    // the version made.
    void StoreAndSign(DataSet& row, bool sign) override;

private:
    TZVAccidentData& Module() const;
    QWidget* BuildEntries();
    void LoadLists();
    // Selects the row's terms in their lists, adding those the lists lack from the term cache.
    void SelectTerms(const DataSet& row, DataSet& bodyParts);
    void Changed();

    TZVDropDownMonthCalendar* m_cboDateOfAccident;
    QComboBox* m_cboEvent;
    QComboBox* m_cboSiteOfAccident;
    QComboBox* m_cboCircumstance;
    QListWidget* m_chkBodyPart;
    QPlainTextEdit* m_memComment;
};

} // namespace qor
