#pragma once

#include "DataSet.h"
#include "QorAdminUtils.h"

#include <QDialog>

#include <utility>

namespace qor {

// Makes the dialog of the arguments, shows it modally and saves it after OK. True when it was
// saved; a failure while making, showing or saving it is shown and gives false.
template <typename Dialog, typename... Args>
bool ExecAndSave(Args&&... args)
{
    try {
        Dialog dialog(std::forward<Args>(args)...);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dialog.Save();
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

// The first of the rows read, deleted when there is one: the rows as their save takes them.
inline DataSet& WithFirstRowDeleted(DataSet& rows)
{
    if (!rows.IsEmpty()) {
        rows.First();
        rows.Delete();
    }
    return rows;
}

} // namespace qor
