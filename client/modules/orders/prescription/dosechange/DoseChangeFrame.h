#pragma once

#include "ZVNoteEditFrame.h"

class QLineEdit;
class QToolButton;

namespace qor {

// The common part of the editions' "Change dosage" frames: the caption, "Cancel", "&Save" and
// "Si&gn", loading the running line named by the command's DataRowID only for view state vsNew,
// and saving the successor with the announcements of the added row and the changed line.
class TZVDoseChangeFrame : public TZVNoteEditFrame {
    Q_OBJECT

public:
    // cancelName: the object name of "Cancel".
    TZVDoseChangeFrame(QWidget* owner, int helpContext, TZVBusDispatcher& bus,
                       const QString& cancelName = QStringLiteral("btnAvbryt"));

    void InitializeFrame() override;
    // False when no row was loaded; facade errors pass and leave the edits.
    bool Save() override;
    void Print() override {}

    // "&Save" (sign false) and "Si&gn": saves, and closes when saved.
    void SaveAndClose(bool sign);

protected:
    int OldDataRowId() const { return m_oldDataRowId; }

    // Reads the line and fills the controls; the control to focus after loading.
    virtual QWidget* LoadLine(int oldDataRowId) = 0;
    virtual bool HasRow() const = 0;
    // Writes the controls into the new row, signed when asked, and stores the dose change.
    virtual void StoreDoseChange(bool sign) = 0;

    // The short dosage box: typing there marks the frame modified, and leaving it after typing
    // calls ShortDosageLeft; a click beside the fields then focuses the frame.
    void WatchShortDosage(QLineEdit& edit);
    virtual void ShortDosageLeft() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_shortDosage = nullptr;
    bool m_shortDosageEdited = false;
    int m_oldDataRowId = -1;
    bool m_signOnSave = false;
};

} // namespace qor
