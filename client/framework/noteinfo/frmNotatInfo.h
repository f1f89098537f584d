#pragma once

#include "PartyToolBars.h"

#include <QDateTime>
#include <QFrame>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QTimeEdit;
class QToolButton;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;
class TZVParty;

// The note information strip of a journal edit or view frame: the row's date, care provider,
// unit, casebook, version and signer. In edit mode btnDate opens pnlPicker, where the user changes
// the date, the use of a time and the care provider; "OK" takes a change, marks the strip changed
// and fires the change handler. In view mode btnVersions lists the row's versions when it has
// several; picking one makes it the version shown and fires the version handler.
class TfrmNotatInfo : public QFrame {
    Q_OBJECT

public:
    // Called with the frame given with the handler.
    using THandler = std::function<void(QObject* frame)>;

    explicit TfrmNotatInfo(QWidget* parent = nullptr);

    // Kept, not owned; its colours give the strip's background.
    void SetParty(TZVParty* party);
    TZVParty* Party() const { return m_party; }

    // Fills the strip from the current record: DataRowID, Deleted, UseTime, DataDate, OwnedBy,
    // UnitId, JournalTypeID, Version, Created, CreatedBy, SignedDate, SignedBy (missing or null
    // fields count as empty). The first version loaded of a row is taken as its newest. Clears the
    // changed mark. Names come from the frame data.
    void LoadFromRow(const DataSet& row);

    // true: the date button; false: the version list (with several versions).
    void SetEditMode(bool editing);
    bool IsEditMode() const { return m_editing; }
    // Puts the strip in the mode the tool-bar rule decided; none leaves it.
    void ApplyMode(const std::optional<NoteStripMode>& mode);
    // What the tool-bar rule reads of the strip.
    NoteStripInput ToolBarInput() const;

    int GetVersion() const { return m_version; }
    bool IsLatestVersion() const { return m_version >= m_newestVersion; }
    // The data date, at midnight unless UseTime.
    QDateTime GetDataDate() const;
    bool UseTime() const { return m_useTime; }
    // The newest user data id of the care provider shown.
    int GetCareLiableID() const;
    int DataRowID() const { return m_dataRowId; }
    int JournalTypeID() const { return m_journalTypeId; }
    bool IsDeleted() const { return m_deleted; }
    // The user changed date, use time or care provider since the row was loaded.
    bool IsChanged() const { return m_changed; }

    void SetOnVersionSelected(THandler handler, QObject* frame);
    void SetOnChange(THandler handler, QObject* frame);

private:
    struct Binding {
        THandler handler;
        QObject* frame = nullptr;
        void Fire() const;
    };

    QLabel* AddLabel(QLabel* label, const char* name);
    QToolButton* AddButton(const char* name, const QString& text);
    void BuildPicker();
    void ShowRow();
    void UpdateButtons();
    void FillVersionMenu();
    void SelectVersion(int version);
    void OpenPicker();
    void FillCareProviders();
    void TakePicker();

    TZVParty* m_party = nullptr;
    int m_dataRowId = 0;
    int m_journalTypeId = 0;
    int m_unitId = 0;
    int m_ownedBy = 0;
    int m_version = 0;
    int m_newestVersion = 0;
    int m_createdBy = 0;
    int m_signedBy = 0;
    bool m_deleted = false;
    bool m_useTime = false;
    bool m_editing = false;
    bool m_changed = false;
    QDateTime m_dataDate;
    QDateTime m_created;
    QDateTime m_signedDate;
    Binding m_onVersionSelected;
    Binding m_onChange;

    QHBoxLayout* m_row;
    QLabel* m_date;
    QLabel* m_careProvider;
    QLabel* m_unit;
    QLabel* m_caseBook;
    QLabel* m_versionText;
    QLabel* m_signed;
    QToolButton* m_dateButton;
    QToolButton* m_versionsButton;
    QFrame* m_picker;
    TZVDropDownMonthCalendar* m_pickerDate;
    QCheckBox* m_pickerUseTime;
    QTimeEdit* m_pickerTime;
    QComboBox* m_pickerCareProvider;
};

} // namespace qor
