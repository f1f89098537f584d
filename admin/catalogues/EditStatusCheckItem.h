#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;
class QLabel;

namespace qor {

// "Edit Statuscheck item": the default and remark value of an item in a status-check template,
// chosen among the item's values or none, written on OK.
class TZVEditStatusCheckItem : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVEditStatusCheckItem(const QString& serverName, const QString& ticket, int templateId, int itemId,
                           QWidget* owner = nullptr);

    // Both lists with none and the item's values, the stored values selected (none selected for a
    // value that is not among them); facade errors pass on.
    void Prepare();
    // Writes the chosen values (none for the blank entry or no choice) and closes; a failure is
    // shown and the dialog stays.
    void Confirm();

    QLabel* LabelItemName;
    QComboBox* cmbDefaultValue;
    QComboBox* cmbRemarkValue;

private:
    QString m_serverName;
    QString m_ticket;
    int m_templateId;
    int m_itemId;
};

} // namespace qor
