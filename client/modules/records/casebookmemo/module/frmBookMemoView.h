#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class TCaseBookNote;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// One version of a casebook note read-only: the note information strip over the rich preview.
// Sign signs the version shown (1041) and closes; Edit closes the view and opens the editor;
// the strip's version list shows another version; Print sends the note to "BookMemo_Card1".
class TfrmBookMemoView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr const char* kReportItem = "BookMemo_Card1";

    explicit TfrmBookMemoView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmBookMemoView() override;

    TfrmNotatInfo& NoteInfo() const { return *m_noteInfo; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    int DataRowId() const { return m_dataRowId; }
    int Version() const { return m_version; }

    // Shows the version (-1 the newest) of the frame's row. Facade errors pass out.
    void ShowVersion(int version);
    void Sign();
    void Edit();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

private:
    void UpdateToolBar();

    TfrmNotatInfo* m_noteInfo;
    TfrmDataRowPreViewRich* m_preview;
    std::unique_ptr<TCaseBookNote> m_note;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    QToolButton* m_btnSettings;
    int m_dataRowId = 0;
    int m_version = 0;
};

} // namespace qor
