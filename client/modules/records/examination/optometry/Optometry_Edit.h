#pragma once

#include "ZVDataRowEditFrame.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// Enters or edits an optometry examination: the method from the method list, visual acuity of
// each eye without and with glasses and binocular, colour vision and a comment. "Default Method"
// and "D&efault value" fill in (or, unchecked, empty) the user's default method and acuity. An
// examination needs a method, a colour vision finding or a comment ("Method must not be empty");
// an acuity of 0 is stored as null. A stored method no longer in the list is still shown.
class TfrmOptometryEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 23002;

    explicit TfrmOptometryEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    bool Save() override;

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    QLineEdit* AcuityInput(const QString& name);
    void FillMethods();
    void ShowMethod(const DataSet& row);
    void DefaultValueClicked(bool checked);
    void DefaultMethodClicked(bool checked);

    QComboBox* m_cmbMethod;
    QCheckBox* m_chkDefaultMethod;
    QLineEdit* m_txtRightEyeWOGlass;
    QLineEdit* m_txtLeftEyeWOGlass;
    QCheckBox* m_chkDefault;
    QLineEdit* m_txtRightEyeWGlass;
    QLineEdit* m_txtLeftEyeWGlass;
    QLineEdit* m_txtBinocular;
    QButtonGroup* m_colourVision;
    QPlainTextEdit* m_memComment;
};

} // namespace qor
