#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;
class QLineEdit;

namespace qor {

class DataSet;
class TZVScopeItem;

// "Share": the name and the module of one share record, which the dialog edits as it changes.
class TZVEditShare : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditShare(QWidget* owner = nullptr);

    // The record the fields edit; the module list is filled before.
    void SetRecord(DataSet& share);
    // The module-list item holding the module, -1 for none.
    int IndexOfModule(int moduleId) const;

    QLineEdit* EditShareName = nullptr;
    QComboBox* ComboModule = nullptr;

private:
    void EditRecord();
    void ModuleChosen(int index);
    void OkClicked();

    DataSet* m_share = nullptr;
};

// The share dialog on a new share (isNew) or on the share shareId, with the shareable modules of
// the node's server. True when closed with OK and saved; a new share's id is then in shareId.
// Failures are shown and give false.
bool EditShare(int& shareId, TZVScopeItem& node, bool isNew);

} // namespace qor
