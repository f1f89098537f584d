#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// A ward, room or bedplace: its name, description and active flag. The caller sets the caption,
// Kind, ID (0 for a new row), ParentID, server and ticket, then calls Load.
class TZVEditInPatient : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditInPatient(QWidget* owner = nullptr);
    ~TZVEditInPatient() override;

    // Fetches the row (or one for appending) into ds and fills the controls. With Kind 0 the
    // result is Cancel and nothing is loaded. Failures are passed on.
    void Load();
    // Stores the controls into the row and saves it; a failure is shown and the dialog still
    // closes with OK, so the caller shows the stored state.
    void btnOKClick();

    int Kind = 0;     // 1 ward, 2 room, 3 bedplace
    int ID = 0;       // the row's key; 0 for a new row
    int ParentID = 0; // UnitID, WardID or RoomID of a new row
    QString ServerName;
    QString Ticket;

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDesc = nullptr;
    QCheckBox* cbActive = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* Button1 = nullptr;
    FacadeDataSet ds;

private:
    void SaveRow();
};

} // namespace qor
