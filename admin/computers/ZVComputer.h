#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;

namespace qor {

class TSnapinImages;

// "Add computer": a server name typed or picked from the known ones.
class TZVComputer : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVComputer(const TSnapinImages& images, QWidget* owner = nullptr);

    // The name typed; empty when the dialog was cancelled or left empty.
    QString ComputerName() const;

private:
    QComboBox* m_computer = nullptr;
};

// The names "Add computer" offers: the registered computers and the embedded server.
QStringList OfferedComputers();

} // namespace qor
