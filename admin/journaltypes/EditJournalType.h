#pragma once

#include "DataSet.h"
#include "AdminFacades.h"
#include "FacadeSession.h"
#include "ZVAddItems.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace qor {

class TZVScopeItem;

// "Casebook type": the type's name and note rules on "General", its modules with their order
// and privacy on "Available modules"; saved through AdminJournalType on OK.
class TZVEditJournalType : public TZVStoredPosForm {
    Q_OBJECT

public:
    // qor::Exception "Selected casebook type not found", or "ModuleID %d not found" for a module
    // row of an unknown module.
    TZVEditJournalType(const FacadeSession& session, int journalTypeId, bool isNew, QWidget* owner = nullptr);
    ~TZVEditJournalType() override;

    int JournalTypeID() const { return m_journalTypeId; }
    QTabWidget& Pages() const { return *m_pages; }
    QLineEdit& NameEdit() const { return *m_name; }
    QCheckBox& Flag(const QString& field) const; // the check box of a record flag ("UnitPrivate", ...)
    QTreeWidget& Modules() const { return *m_modules; }
    QPushButton& UpButton() const { return *m_up; }
    QPushButton& DownButton() const { return *m_down; }

    // "Unit private" clicked: unset privacy becomes private when checked, private becomes unset
    // when not.
    void UnitPrivateClicked(bool checked);
    // "Up" and "Down" on the focused module.
    void MoveUp();
    void MoveDown();
    // OK: an empty name keeps the dialog open; otherwise the dialog closes to be saved.
    void Confirm();
    // Stores the record and the module rows in the order shown.
    void Save();

private:
    QCheckBox* AddFlag(QVBoxLayout& layout, const QString& group, const QString& caption, const QString& field);
    void FillModules();
    void ModuleChanged(QTreeWidgetItem& node, int column);
    void ModulesShown();

    FacadeSession m_session;
    TRemoteFacade m_journalTypes; // AdminJournalType on the session's server
    int m_journalTypeId;
    std::unique_ptr<DataSet> m_type;
    std::unique_ptr<DataSet> m_moduleRows;
    QTabWidget* m_pages;
    QLineEdit* m_name;
    QList<std::pair<QString, QCheckBox*>> m_flags;
    QTreeWidget* m_modules;
    QPushButton* m_up;
    QPushButton* m_down;
    // The modules' privacy is editable exactly while the type is unit private.
    bool m_privacyEditable = false;
};

// The casebook type dialog on the node's server; true when the type and its modules were saved
// (a new type's id then in journalTypeId). Errors are shown and give false.
bool EditJournalType(int& journalTypeId, const TZVScopeItem& node, bool isNew);
bool EditJournalType(int& journalTypeId, const FacadeSession& session, bool isNew);
// "Select casebook type": the types not in list; on OK list holds the chosen ones.
bool SelectJournalTypes(const QString& ticket, const QString& serverName, TNamedIds& list);

} // namespace qor
