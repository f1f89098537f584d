#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qor {

class DataSet;

// "File export": a file export's plug-in report (shown, never changed here), its description,
// the key=value settings handed to the plug-in, with unique keys, and its active flag.
class TFormEditEcFileExport : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormEditEcFileExport(QWidget* owner = nullptr);
    void LoadRow(DataSet& row, const QString& pluginName);
    void StoreRow(DataSet& row) const;
    void accept() override;

    QLabel* LabelPluginDLL = nullptr;
    QLineEdit* DBEditEditDescription = nullptr;
    QTableWidget* ValueListEditor1 = nullptr;
    QPushButton* ButtonAddSetting = nullptr;
    QPushButton* ButtonDeleteSetting = nullptr;
    QCheckBox* DBCheckBoxActive = nullptr;
};

// The dialog on a new file export of the application (isNew: its plug-in report chosen first,
// ecFileExportId receiving the new id) or on the stored one, whose plug-in report is shown as
// pluginName; true when OK saved it. No plug-in chosen, or no such export: false. Failures pass.
bool EditEcFileExport(int& ecFileExportId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                      const QString& pluginName);

} // namespace qor
