#pragma once

#include "QorAdminUtils.h"
#include "ZVStoredPosForm.h"

#include <QObject>
#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace qor {

// "Integrated software": one external module's name, class id, template and where the client
// offers it.
class TfrmExtModule : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmExtModule(QWidget* owner = nullptr);

    QLineEdit* EditName = nullptr;
    QLineEdit* EditClassID = nullptr;
    QPlainTextEdit* MemoTemplate = nullptr;
    QCheckBox* cbCasebook = nullptr;
    QCheckBox* cbMywork = nullptr;
    QCheckBox* cbMinimodule = nullptr;
    QCheckBox* cbSendTo = nullptr;
};

class TZVExtModuleRootItem;

// The commands of one register node, living as long as it.
class TZVExtModule : public QObject {
    Q_OBJECT

public:
    explicit TZVExtModule(TZVExtModuleRootItem& node);
    ~TZVExtModule() override;

    std::unique_ptr<QMenu> PopupMenuNew;
    std::unique_ptr<QMenu> PopupMenuExport;
    QAction* ActionNewExtModule = nullptr;
    QAction* ActionImportExtModule = nullptr;
    QAction* ActionExportExtModule = nullptr;
};

// A module of the list: its name and id.
class TZVExtModuleResultItem : public TZVResultItem {
public:
    TZVExtModuleResultItem(TResultItems& collection, int extModuleId, const QString& name);

    int ExtModuleID() const { return m_extModuleId; }

private:
    int m_extModuleId;
};

// "Integrated software" below the server node: the register of external modules.
class TZVExtModuleRootItem : public TZVScopeItem {
public:
    explicit TZVExtModuleRootItem(TScopeItems& collection);
    ~TZVExtModuleRootItem() override;

    void Populate() override;
    // The empty dialog; OK adds the module and refreshes the node. Failures are shown.
    void NewExtModule();
    // The dialog on the stored module; OK saves it and refreshes the node. Failures are shown.
    void Edit(const TZVExtModuleResultItem& row);
    // Deletes the row's module after a question; true when it went. The server keeps one that a
    // unit offers; failures are shown.
    bool Delete(const TZVExtModuleResultItem& row);

private:
    void SaveEdited(int extModuleId);

    std::unique_ptr<TZVExtModule> m_module;
};

} // namespace qor
