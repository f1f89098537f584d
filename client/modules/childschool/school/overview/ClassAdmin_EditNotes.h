#pragma once

#include "ClassNoteParams.h"
#include "DataSet.h"
#include "ZVToolFrame.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qor {

class TfrmVersionInfo;

// The class note editor: a new note of a class or a change of one (its newest version), with
// its heading and text. Saving tells the class overview the class (bus message 1038).
class TfrmEditNotes : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121007;

    explicit TfrmEditNotes(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEditNotes() override;

    // TZVFrame
    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void Print() override {}

private:
    void BuildControls();
    void FillLists();
    void FillClassList();
    void UpdateToolBar();
    int ChosenClassId() const;

    QToolButton* m_btnSave;
    QComboBox* m_cboSchool;
    QComboBox* m_cboSchoolYear;
    QComboBox* m_cboClass;
    QLineEdit* m_txtHeading;
    QPlainTextEdit* m_txtNote;
    TfrmVersionInfo* m_versionInfo;
    TClassNoteParams m_params;
    std::unique_ptr<DataSet> m_note;
};

} // namespace qor
