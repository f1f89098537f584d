#pragma once

#include "ZVStoredPosForm.h"

#include <QStringList>

class QTreeWidget;

namespace qor {

// Name and value pairs ("name=value" lines) in two columns, for the properties of a user.
class TfrmProperty : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TfrmProperty(QWidget* owner = nullptr);

    void LoadProperties(const QStringList& lines);
    QTreeWidget* List() const { return m_list; }

private:
    QTreeWidget* m_list;
};

} // namespace qor
