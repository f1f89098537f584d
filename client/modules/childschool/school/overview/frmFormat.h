#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;

namespace qor {

class DataSet;

// "Import format": the user picks one of the server's pupil-import programs by its description.
class TframeFormat : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121005;

    // programs: the rows of GetImportPrograms; every Description is offered, the first chosen.
    TframeFormat(DataSet& programs, QWidget* owner = nullptr);

    // The chosen format; empty when none is offered.
    const QString& Format() const { return m_format; }

private:
    QComboBox* m_cboFormat;
    QString m_format;
};

} // namespace qor
