#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

class TFormRegExport;

// What a printout node adds to its catalogue: the picker of its export and the export itself.
struct TPrintoutExportKind {
    QString pickerCaption;
    QString pickerLabel;
    void (TFormRegExport::*exportIds)(const QList<int>& ids);
};

// A node below "Registers" that lists what the server holds for printing, with "Export" of
// chosen entries and "Import"; the console edits none of them.
class TZVPrintoutRootItem : public TZVCatalogueRootItem {
public:
    TZVPrintoutRootItem(TScopeItems& collection, const QString& caption, const TCatalogueKind& kind,
                        const TPrintoutExportKind& exportKind);
    ~TZVPrintoutRootItem() override;

    // Offers every entry in the picker and exports the chosen ones in its order; nothing without a
    // choice.
    void ExportChosen();
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

private:
    const TPrintoutExportKind& m_exportKind;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
};

// "Printout definitions": the report definitions, active or not.
class TZVReportDefRootItem : public TZVPrintoutRootItem {
public:
    explicit TZVReportDefRootItem(TScopeItems& collection);
};

// "Forms": the document forms, active or not.
class TZVDocFormRootItem : public TZVPrintoutRootItem {
public:
    explicit TZVDocFormRootItem(TScopeItems& collection);
};

// "External Printouts": the casebook printouts installed at the server, removed one by one.
class TZVExternalPrintoutRootItem : public TZVPrintoutRootItem {
public:
    explicit TZVExternalPrintoutRootItem(TScopeItems& collection);

    // Asks, removes it at the server and takes the row out; a failure is shown and the row stays.
    void RemovePrintout(TResultItem& row);
};

} // namespace qor
