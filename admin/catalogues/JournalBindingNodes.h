#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// What a casebook type is given of one catalogue: the node's rows (the entries bound to the
// type), its caption, its menu item and add dialog, and the operations that list every entry and
// add a binding.
struct TJournalBindingKind {
    TCatalogueKind rows; // remove: the binding, with the type's id as key
    QString caption;
    QString newItemName;    // "miNewList"
    QString newItemCaption; // "New procedures register"
    QString addCaption;     // "Add procedures register"
    QString addLabel;       // "Procedures register:"
    QString removeQuestion; // with the row's caption
    std::function<FacadeDataSet(const TRemoteFacade& facade, const QString& ticket)> readAll;
    std::function<void(const TRemoteFacade& facade, const QString& ticket, int journalTypeId, int id)> add;
};

// The node below a casebook type that lists the entries of a catalogue bound to the type. Its
// menu item binds further entries through the add-items dialog; delete removes a binding and
// leaves the entry in its catalogue.
class TZVJournalBindingRootItem : public TZVCatalogueRootItem {
public:
    TZVJournalBindingRootItem(TScopeItems& collection, const TJournalBindingKind& kind);
    ~TZVJournalBindingRootItem() override;

    int JournalTypeID = 0;

    int Key() const override { return JournalTypeID; }
    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionNew() const { return m_new; }

    // The add-items dialog on the entries not yet bound; the chosen are bound in the dialog's
    // order. The node is read again also after Cancel.
    void AddBindings();

private:
    const TJournalBindingKind& m_binding;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
};

// "Procedures register": the procedure registers the casebook type offers.
class TZVMeasureJournalRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVMeasureJournalRootItem(TScopeItems& collection);
};

// "Health issues-register": the health-issue registers the casebook type offers.
class TZVHealthIssuesJournalRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVHealthIssuesJournalRootItem(TScopeItems& collection);
};

// "Diagnoses-register": the diagnosis registers the casebook type offers.
class TZVDiaJournalRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVDiaJournalRootItem(TScopeItems& collection);
};

// "Symbols": the journal symbols the casebook type offers, in its order.
class TZVSymbolJournalRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVSymbolJournalRootItem(TScopeItems& collection);
};

// "Drawing backgrounds": the drawing backgrounds the casebook type offers; "New" binds further
// backgrounds, delete removes a binding and keeps the background.
class TZVJournalDrawImageRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVJournalDrawImageRootItem(TScopeItems& collection);
};

// "Contact types": the contact types the casebook type offers with their favourite flag, which
// "Alternate favorite" on a row switches.
class TZVContactRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVContactRootItem(TScopeItems& collection);
    ~TZVContactRootItem() override;

    QAction* ActionFavourite() const { return m_favourite; }
    // Stores the opposite of the row's favourite flag, then reads the node again.
    void AlternateFavourite(const TZVCatalogueItem& row);

private:
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_favourite = nullptr;
};

} // namespace qor
