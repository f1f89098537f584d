#pragma once

#include "ZVNoteEditFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class IDataRowFrameModule;
class TfrmNotatInfo;
class TZVParty;

// What saving writes into a row in edit state besides the module's fields: a new row takes the
// party's care provider, working date, use of time and private mark, an existing one the strip's
// date, use of time and care provider when the user changed them there.
void StampSavedRow(DataSet& row, const TZVParty& party, const TfrmNotatInfo& strip, bool newRow);

// The editor of one journal row of a module, with the note strip below its work space. vsEdit
// opens the newest version of the row the parameters name, vsNew a new row (StartNew). Saving
// writes the controls into the row (StoreRow) and stores it: a new row takes the party's care
// provider, working date, use of time and private mark, an existing one the strip's date, use
// of time and care provider when the user changed them there; then 1042 for vsNew, 1038 for
// vsEdit. "Si&gn" saves and signs the saved version when the frame is modified, else signs the
// version loaded; the server signs as the session's user. Either closes the frame, unless the
// save was refused.
class TZVDataRowEditFrame : public TZVNoteEditFrame {
    Q_OBJECT

public:
    TZVDataRowEditFrame(QWidget* owner, TModuleID moduleId, const QString& newCaption, const QString& editCaption,
                        TZVBusDispatcher& bus = ApplicationBus());
    ~TZVDataRowEditFrame() override;

    void InitializeFrame() override;
    bool Save() override;

    TfrmNotatInfo* Strip() const { return m_strip; }
    int DataRowID() const { return m_dataRowID; }
    int VersionLoaded() const { return m_version; }
    DataSet* Row() const { return m_row.get(); }

protected:
    // Writes the row into the controls; runs busy, so it marks nothing.
    virtual void ShowRow(const DataSet& row) = 0;
    // Writes the controls into the row, which is in edit state.
    virtual void StoreRow(DataSet& row) = 0;
    // The row as loaded, before the strip and the controls show it; `newest` for the row's
    // newest version. Nothing in the base.
    virtual void PrepareLoadedRow(DataSet& row, bool newest);
    // vsNew: a new row of the party without the strip.
    virtual void StartNew();
    // Stores the row written by Save and, with sign, signs the version saved; the module's
    // data-row facade (SaveAndSign) in the base.
    virtual void StoreAndSign(DataSet& row, bool sign);
    // Loads the newest version of the row for editing: edit caption, strip shown.
    void OpenRow(int dataRowID);
    void LoadRow(int dataRowID, int version);
    IDataRowFrameModule& Module() const;
    // Whether the save running now was asked for by "Si&gn".
    bool SignWhenSaving() const { return m_signWhenSaving; }
    // Whether a failure of Save or Sign is shown as an error message; in the base it passes out.
    virtual bool ReportsFailures() const { return false; }

    std::optional<NoteStripInput> NoteStrip() const override;

private:
    void btnSaveClick();
    void btnSignClick();
    // Runs the click, showing its failure when the frame ReportsFailures.
    void Act(void (TZVDataRowEditFrame::*click)());

    QString m_editCaption;
    std::unique_ptr<DataSet> m_row;
    int m_dataRowID = -1;
    int m_version = 0;
    bool m_signWhenSaving = false;
    TfrmNotatInfo* m_strip;
};

} // namespace qor
