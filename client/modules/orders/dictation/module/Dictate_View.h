#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QLabel;
class QToolButton;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TfrmPreViewSound;
class TzvDictationTape;
class TZVDictateData;

// "View dictate": one dictation read-only, its recording on the frame's read-only tape. Opened
// from the worklist ("InMyWorkFlow" -1) it is the transcriber's frame ("Work with dictation -
// Transcription"): opening stores the status the command names, "&Transcription completed"
// marks the dictation transcribed. Otherwise it offers editing, signing and the work button of
// the dictation's status.
class TfrmDictateView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 12004;

    explicit TfrmDictateView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDictateView() override;

    void InitializeFrame() override;
    // The shown version of the dictation as its card, through the print dialog.
    void Print() override;
    // vsView of the shown dictation only; vsEdit and vsNew hand over to the edit frame.
    bool IsSameCommand(const QString& paramCommand) const override;
    // An edit or new command is handed to the edit frame, which replaces the view.
    bool TakeSameCommand(const QString& paramCommand) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // Back in the view: its recording goes into the plug-in again, unless a tape is busy.
    void FrameEntered() override;

    TzvDictationTape* Tape() const { return m_tape; }
    DataSet* Row() const { return m_row.get(); }
    TfrmNotatInfo* NoteStrip() const { return m_strip; }

protected:
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVDictateData& Module() const;
    void LoadCommand(const QString& params);
    // The row in that version (-1 the newest) into the strip and the frame.
    void LoadRow(int version);
    void StoreStatus(const QString& status);
    void ShowRow();
    void ShowSound();
    void UpdateButtons();
    void OpenInEditFrame(TViewState viewState, int dataRowId);
    void EndTranscription();

    TfrmPreViewSound* m_body;
    QToolButton* m_btnEdit;
    QToolButton* m_btnAssignToMySelf;
    QToolButton* m_btnEndTranscription;
    QToolButton* m_btnSign;
    QLabel* m_lblDeleted;
    TfrmNotatInfo* m_strip;
    TzvDictationTape* m_tape = nullptr;
    std::unique_ptr<DataSet> m_row;
    int m_dataRowId = -1;
    bool m_inMyWorkFlow = false;
};

} // namespace qor
