#pragma once

#include "LabEntries.h"
#include "LabFacade.h"
#include "OrderCatalog.h"
#include "ZVToolFrame.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TZVLabData;

// What the lab order and result editors share: "Cancel", "&Save" and "Si&gn" on the tool bar,
// enabled by the note tool-bar rule, the laboratory list with its catalogue entries and the catalogue of
// the chosen one, the remembered entry of the user's settings and the sign request.
class TLabEditFrame : public TZVToolFrame {
    Q_OBJECT

public:
    bool MarkModified() override;
    void ClearModified() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

protected:
    // The texts of the errors when the unit has no laboratory, or none offers a catalogue.
    struct TNoLabTexts {
        QString noLabs;
        QString noCatalogs;
    };

    TLabEditFrame(QWidget* owner, TZVBusDispatcher& bus, const QString& caption, TNoLabTexts noLabTexts);

    TZVLabData& Module() const;
    FacadeSession Session() const;
    void UpdateToolBar();
    // The entries of that laboratory (of all for -1) into the list, the first chosen; false,
    // after the error box, when there are none (closeWhenNone then closes the frame).
    bool FillLabs(int addressId, bool closeWhenNone);
    // All entries into the list and the remembered one (else the first) shown; false when there
    // are none (the frame then closes).
    bool ShowRememberedEntry();
    // Chooses the entry of that laboratory and catalogue when the list holds it.
    void SelectEntry(int addressId, int catId);
    // The chosen entry; nullptr while none.
    const TLabAndCatalog* CurrentEntry() const;
    // Loads the entry's catalogue and makes its laboratory the current one; TakeEntry also
    // remembers the entry (the user chose it).
    void ShowEntry(const TLabAndCatalog& entry);
    void TakeEntry(const TLabAndCatalog& entry);
    // What choosing another laboratory entry does to the entries made.
    enum class TLabChange { Refused, EntriesKept, EntriesDropped };
    // A new row with entries asks "All analyses will be deleted. Continue?" before taking an entry
    // of another laboratory; No chooses the shown entry again.
    TLabChange ConfirmLabChange(int index, bool hasEntries);
    // Sign: a new or changed row is saved signed, the frame staying open when that fails (the
    // request stays: a later save signs); a stored one is signed as it stands by signStored.
    // Then the frame closes.
    void SignAndClose(const std::function<void()>& signStored);
    // The note strip over a stored row, in edit mode: the user may change its date, use of time
    // and care provider, which marks the frame changed. The editor places the strip.
    void ShowStrip(const DataSet& head);
    // Loads a catalogue; the editor then shows it.
    virtual void LoadCatalog(int catId);
    // Ordering unless the editor enters results.
    virtual TLabOrderCatalog::TUse CatalogUse() const { return TLabOrderCatalog::TUse::Ordering; }
    // The "&Category:" and "S&pecimen:" lists of the catalogue search on that parent; a change
    // while idle runs refilter.
    void BuildCatalogFilters(QWidget* parent, const std::function<void()>& refilter);
    // "No selection", then the catalogue's categories by TermId and its specimens.
    void FillCatalogFilters();
    // Positions in Analyses of the analyses matching find, the chosen specimen and category.
    QList<int> FilteredAnalyses(const QString& find) const;
    // The analyses matching the find text and the filters as the catalogue grid's rows
    // (analysis, specimen), the first current.
    void ShowAnalyses();
    // A node of the group with a child "analysis, specimen" per member; the group's data is -1, a
    // member's its position in Analyses.
    QTreeWidgetItem* AddGroupNode(QTreeWidget& tree, const TLabOrderCatalog::Group& group);
    // The groups as the tree's nodes, collapsed when the settings say GroupsCollapsed, else
    // expanded; the first group selected and scrolled into view.
    void ShowGroupTree(QTreeWidget& tree, const QList<TLabOrderCatalog::Group>& groups);
    // The positions in Analyses a node of the groups tree stands for: a member's own, a group's members.
    static QList<int> NodePositions(const QTreeWidgetItem& node);
    // The catalogue grid's rows to add: the selected ones when two or more are, else the current one.
    static QList<int> RowsToAdd(const QTableWidget& grid);

    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QComboBox* m_cmbLab;
    TfrmNotatInfo* m_strip; // hidden until ShowStrip
    QComboBox* m_cmbSelCategory = nullptr;
    QComboBox* m_cmbSelSpeci = nullptr;
    // The catalogue's find text and grid, made by the editor; m_shownAnalyses holds the Analyses
    // position of each grid row.
    QLineEdit* m_edtFind = nullptr;
    QTableWidget* m_dbgAnalysis = nullptr;
    QList<int> m_shownAnalyses;
    QList<TLabAndCatalog> m_entries;
    TLabOrderCatalog m_catalog;
    FacadeDataSet m_labs;
    int m_addressId = -1;
    TLabAndCatalog m_shownEntry;
    int m_rememberedAddressId = 0;
    int m_rememberedCatId = 0;
    bool m_groupsCollapsed = false;
    bool m_signRequested = false;

private:
    TNoLabTexts m_noLabTexts;
};

} // namespace qor
