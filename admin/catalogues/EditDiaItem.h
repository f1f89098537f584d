#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// One entry of the editor's link list: a link of the diagnosis to a folder or to a diagnosis.
struct TZVDiaLink {
    QString name;
    int diaItemId = 0; // the edited diagnosis, 0 while it is new
    int folderId = 0;
    int linkDiaItemId = 0;
    bool isItemLink = false;
    bool isNew = false;
};

// One choice of the link picker: a folder (diaItemId 0) or a diagnosis.
struct TZVDiaLinkItem {
    QString name;
    int diaItemId = 0;
    int folderId = 0;
};

// "Add diagnosis-link": the register's folders, read as they are expanded, and their diagnoses;
// several may be chosen.
class TZVAddDiaLink : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVAddDiaLink(const QString& serverName, const QString& ticket, int diaListId, QWidget* owner = nullptr);

    // Reads the register's top folders; facade errors pass on.
    void Load();
    // OK: the chosen nodes, in the order chosen; stays open while none is.
    void btnOKClick();
    const std::vector<TZVDiaLinkItem>& Choices() const { return m_choices; }

    QTreeWidget* cxTLDiaLink = nullptr;

private:
    void AddNodes(QTreeWidgetItem* parent, const FacadeDataSet& rows, bool folders);
    void Expanding(QTreeWidgetItem* node);

    QString m_serverName;
    QString m_ticket;
    int m_diaListId;
    std::vector<TZVDiaLinkItem> m_choices;
};

// "Edit diagnosis": code, name, description, sex, the complement rule and the links of one
// diagnosis of a register.
class TZVEditDiaItem : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditDiaItem(QWidget* owner = nullptr);

    void LoadRow(const DataSet& item);
    // Sex and complement from the check boxes, the texts from the fields.
    void StoreRow(DataSet& item) const;
    void AddLink(const TZVDiaLink& link);
    const std::vector<TZVDiaLink>& Links() const { return m_links; }
    // OK: a complement rule needs a link.
    void btnOKClick();
    // "Add": the picker's choices become new links.
    void btnAddClick();
    // "Delete": the selected link leaves the list and, when it was read, its dataset.
    void btnDeleteClick();

    QString ServerName;
    QString Ticket;
    int DiaListID = 0;
    std::optional<int> DiaItemID;
    FacadeDataSet dsDiaFolderLink;
    FacadeDataSet dsDiaLink;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* DBEditCode = nullptr;
    QPlainTextEdit* DBMemoName = nullptr;
    QPlainTextEdit* DBMemoDesc = nullptr;
    QCheckBox* cbSexMale = nullptr;
    QCheckBox* cbSexFemale = nullptr;
    QCheckBox* cbLinkLink = nullptr;
    QCheckBox* cbLinkAll = nullptr;
    QListWidget* lbDiaLink = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<TZVDiaLink> m_links;
};

// The editor on a new diagnosis of the folder (no diaItemId) or on the diagnosis, saved on OK;
// true when saved. Failures are shown and answer false.
bool EditDiaItem(const QString& serverName, const QString& ticket, int diaListId, int diaFolderId, std::optional<int> diaItemId);

} // namespace qor
