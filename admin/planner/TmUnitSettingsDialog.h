#pragma once

#include "ZVDialogForms.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;

namespace qor {

class DataSet;

// "eBooking unit settings": what the web booking offers of one unit, opened in the middle of the
// screen. The caller reads the row and the cancellation reasons and sends the row back after OK.
class TFormTmUnitSettings : public TZVFixCaptionForm {
    Q_OBJECT

public:
    explicit TFormTmUnitSettings(QWidget* owner = nullptr);

    // The reasons (TermID, TermName) in the combo box, then the current row of settings into the
    // controls; numbers outside 0 to 100 are shown clamped.
    void LoadSettings(DataSet& reasons, DataSet& settings);
    // The controls into the current row of settings, which is posted: no reason unless ticked and
    // chosen, an empty text as none.
    void StoreSettings(DataSet& settings) const;

    QSpinBox* seBookAfter = nullptr;
    QSpinBox* seBookBefore = nullptr;
    QSpinBox* seCancelBefore = nullptr;
    QCheckBox* chkWebCancelation = nullptr;
    QComboBox* cboWebCancelation = nullptr;
    QPlainTextEdit* MemoInfoGeneral = nullptr;
    QPlainTextEdit* MemoInfoConditions = nullptr;
    QPlainTextEdit* MemoSMSMessage = nullptr;

private:
    void chkWebCancelationClick();
};

} // namespace qor
