#pragma once

#include "FacadeOp.h"
#include "ZVNoteEditFrame.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace qor {

class DataSet;
class TZVAccidentData;
class TZVDropDownMonthCalendar;
class TfrmNotatInfo;

// Records a new accident (vsNew) or edits one (vsEdit, its versions in the note strip): the date
// of the accident, the event, scene and circumstance, the body parts and a comment, chosen from
// the server's term lists; a term a row names that a list no longer offers is added to it. The
// event is required: Save and Sign stay disabled while none is chosen. Save and Sign close the
// frame.
class TfrmAccidentEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 21002;

    explicit TfrmAccidentEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmAccidentEdit() override;

    // The lists and the row (edit) or a new row. Facade errors pass.
    void InitializeFrame() override;
    // Stores the row with the checked body parts in one call; with Sign the session's user signs
    // the version made. Posts 1038 (edit) or 1042 (new). qor::Exception for a date of accident
    // that is no date, before anything is sent.
    bool Save() override;

protected:
    bool NoteButtonsAllowed() const override;
    std::optional<NoteStripInput> NoteStrip() const override;

private:
    TZVAccidentData& Module() const;
    QWidget* BuildEntries();
    void LoadLists();
    void LoadRow(int version);
    // Selects the row's terms in their lists, adding those the lists lack from the term cache.
    void SelectTerms(DataSet& bodyParts);
    void VersionSelected();
    void FillRow();
    void SignClicked();
    void Changed();

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    TfrmNotatInfo* m_strip;
    TZVDropDownMonthCalendar* m_cboDateOfAccident;
    QComboBox* m_cboEvent;
    QComboBox* m_cboSiteOfAccident;
    QComboBox* m_cboCircumstance;
    QListWidget* m_chkBodyPart;
    QPlainTextEdit* m_memComment;
    FacadeDataSet m_row;
    int m_dataRowId = -1;
    int m_version = 0;
    bool m_signRequested = false;
    bool m_filling = false;
};

} // namespace qor
