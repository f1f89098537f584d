#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;

namespace qor {

class TZVGrowthData;

// "Parent data": the mother's and father's height, weight and head circumference and the child's
// gestational age in weeks and days, of the module's patient. Showing loads the saved record (all
// empty without one); OK stores every edit, an empty one as null, and closes; a failed save is
// reported and the dialog stays open with what was typed. Escape closes without saving.
class TZVParentData : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15008;

    explicit TZVParentData(TZVGrowthData& module, QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TParentEdit {
        QLineEdit* edit;
        const QString& field;
    };
    QList<TParentEdit> Edits() const;
    void FillParentData();
    void SaveParentData();
    void OkClicked();

    TZVGrowthData& m_module;
    QLineEdit* m_motherHeight;
    QLineEdit* m_motherWeight;
    QLineEdit* m_motherHead;
    QLineEdit* m_fatherHeight;
    QLineEdit* m_fatherWeight;
    QLineEdit* m_fatherHead;
    QLineEdit* m_gaWeeks;
    QLineEdit* m_gaDays;
};

// Shows the dialog for the module's patient; true when the parents' data were saved.
bool EditParentData(TZVGrowthData& module, QWidget* owner);

} // namespace qor
