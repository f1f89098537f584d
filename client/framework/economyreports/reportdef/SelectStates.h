#pragma once

#include "TransferForm.h"

class QListWidget;

namespace qor {

class DataSet;

// "Select states": moves the server's states between "Available states:" and "Selected
// states:"; the caller reads the selected list after OK.
class TFormSelectStates final : public TTransferForm {
    Q_OBJECT

public:
    explicit TFormSelectStates(QWidget* owner = nullptr);

    // The states of the dataset, upper-cased; those the target list holds are selected. Every
    // entry of the target that the server no longer lists is warned of once.
    void Setup(const QListWidget& target, const DataSet& states);
    void AddState();
    void RemoveState();

    QListWidget& ListBoxAllStates() const { return Available(); }
    QListWidget& ListBoxSelectedStates() const { return Selected(); }

private:
    void Move(QListWidget& from, QListWidget& to);
};

} // namespace qor
