#pragma once

#include <QFrame>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QPlainTextEdit;

namespace qor {

class DataSet;
class TOptionalDateEdit;
class TZVParty;

// The follow-up of one document: who is to follow it up (cbxWatch "&To be tracked by:" and the
// user list cbWatch), from when (dtpFrom), by when (dtpReadyBef, may be empty) and why
// (memWComm). The inputs are enabled only while the box is ticked. The record is read and
// written through the document facade with the party's session; the record read is kept and
// sent back at save.
class TDocWatch : public QFrame {
    Q_OBJECT

public:
    // (sender, 1) on every change the user makes.
    using TOnChange = std::function<void(QObject* sender, int value)>;
    // The message code of a follow-up change (WM_NOTIFY_CODE to the application).
    static constexpr int kWatchChangedNotifyCode = 2025;

    explicit TDocWatch(QWidget* parent = nullptr);
    ~TDocWatch() override;

    void SetDataRowID(int dataRowId) { m_dataRowId = dataRowId; }
    int DataRowID() const { return m_dataRowId; }
    void SetJournalTypeID(int journalTypeId) { m_journalTypeId = journalTypeId; }
    // Kept, not owned.
    void SetParty(TZVParty* party) { m_party = party; }
    void SetOnChange(TOnChange handler) { m_onChange = std::move(handler); }

    // The active users of the session's unit, then the document's follow-up. Facade errors pass.
    void LoadWatch();
    // Stores the follow-up (or removes it when the box is not ticked) when it was changed, then
    // tells the application. Facade errors pass; the follow-up stays as it was at the server.
    void SaveWatch();
    bool Modified() const { return m_modified; }
    bool IsWatched() const;
    // Ticks or unticks the box as a click does.
    void SetWatched(bool watched);
    // An invalid date empties "Due:".
    void SetDueDate(const QDate& date);
    // The follow-up in words: the user and "from" the start, "due" the due date, the comment on
    // a line of its own; empty while the box is not ticked.
    QString SummaryText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void EnableInputs(bool enabled);
    void SelectUser(int userId);
    void cbxWatchClick();
    void Changed();

    QCheckBox* m_cbxWatch;
    QComboBox* m_cbWatch;
    QLabel* m_lblFrom;
    QDateEdit* m_dtpFrom;
    QLabel* m_lblDue;
    TOptionalDateEdit* m_dtpReadyBef;
    QLabel* m_lblComment;
    QPlainTextEdit* m_memWComm;
    int m_dataRowId = -1;
    int m_journalTypeId = 0;
    TZVParty* m_party = nullptr;
    std::unique_ptr<DataSet> m_watch;
    bool m_loading = false;
    bool m_modified = false;
    TOnChange m_onChange;
};

} // namespace qor
