#pragma once

#include "DataRowLinks.h"

#include <QString>
#include <QTreeWidget>

class QMouseEvent;

namespace qor {

class ImageList;
class TZVfrmPopUp;

enum class TZVAttNodeKind { nkNone = 0, nkCaseBook = 1, nkDataRow = 2 };

// What a node of the attachment tree stands for.
struct TZVAttInfo {
    int DataRowID = -1;
    TZVAttNodeKind NodeKind = TZVAttNodeKind::nkNone;
    int JournalTypeID = -1;
    TModuleID ModuleID = TModuleID::miNone;
    // The casebook of the node may be read.
    bool Access = false;
    // Added since BeginUpdate; cleared by EndUpdate.
    bool New = false;
};

// Names of casebooks and modules and the read access to casebooks, as the tree shows them.
class IAttatchmentLookup {
public:
    virtual ~IAttatchmentLookup() = default;
    virtual QString CaseBookName(int journalTypeId) = 0;
    virtual bool CanReadCaseBook(int journalTypeId) = 0;
    virtual QString ModuleName(TModuleID moduleId) = 0;
};

// The links of a data row to other rows: one casebook node per journal type, one row node per
// linked row under it. A link naming only a casebook is a casebook node without rows. Nodes are
// counted by absolute index: depth first, casebook nodes before their rows.
class TZVAttatchmentTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TZVAttatchmentTree(QWidget* parent = nullptr);

    // Where names and access come from; kept, not owned. nullptr: the session's frame data.
    void SetLookup(IAttatchmentLookup* lookup) { m_lookup = lookup; }

    // The patient whose links are taken; -1 takes links of any patient.
    int PatientFilter() const { return m_patientFilter; }
    void SetPatientFilter(int patientId) { m_patientFilter = patientId; }

    // In single-level mode a casebook node stays when its last row node is deleted.
    bool SingleLevel() const { return m_singleLevel; }
    void SetSingleLevel(bool value) { m_singleLevel = value; }

    // The node icons, taken from images at the two indexes; kept, not owned.
    void SetStateImages(const ImageList* images);
    int CaseBookImageIndex() const { return m_caseBookImageIndex; }
    void SetCaseBookImageIndex(int index);
    int RowImageIndex() const { return m_rowImageIndex; }
    void SetRowImageIndex(int index);

    // Adds the link under the casebook node of its journal type, creating that node captioned
    // with the casebook name, + " (No access)" without read access. The row node shows the
    // link's display text, else the module's caption or name. False, adding nothing, for a link
    // without journal type, of another patient than the filter's, or whose journal type, module
    // and row are in the tree already.
    bool AddLink(const TZVDataRowLink& link);
    // Deletes the selected node with its rows; a row node that is the only one of its casebook
    // takes the casebook node along unless in single-level mode. Leaves no selection.
    void DeleteSelected();
    // Whether a node is selected and its casebook may be read.
    bool SelectedHasAccess() const;
    // The absolute index of the selected node; -1 without one.
    int GetSelectedIndex() const;
    // Selects the node; an index out of range clears the selection.
    void SelectIndex(int index);
    int NodeCount() const;
    // 0 for casebook nodes, 1 for row nodes; -1 out of range.
    int NodeLevel(int index) const;
    bool NodeHasChildren(int index) const;
    // qor::Exception for an index out of range.
    TZVAttInfo GetNodeInfo(int index) const;
    // Removes every node and resets the patient filter to -1.
    void Clear();

    // Bulk additions: the tree repaints once, and the nodes added in between are expanded (with
    // their casebook nodes) by the outermost EndUpdate. Outside an update a new node is expanded
    // at once.
    void BeginUpdate();
    void EndUpdate();

    // The pop-up row previews are shown in, owned by the tree.
    TZVfrmPopUp& PopUp() const { return *m_popUp; }
    // Asks for the preview of a row node (a click on its icon does): OnPreview, then the pop-up
    // is shown under the node when it got content. Nothing for other nodes.
    void RequestPreview(int index);

signals:
    void OnPreview(int index);
    void OnPreviewClosed();
    // Any mouse button pressed in the tree, after the selection followed it.
    void OnMouseDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTreeWidgetItem* ItemAt(int index) const;
    int IndexOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* FindCaseBook(int journalTypeId) const;
    QTreeWidgetItem* AddCaseBookNode(int journalTypeId);
    bool HasRow(const QTreeWidgetItem* caseBook, const TZVDataRowLink& link) const;
    QString RowCaption(const TZVDataRowLink& link);
    void MarkNew(QTreeWidgetItem* item);
    void ExpandNewNodes();
    void ApplyIcons();
    void ApplyIcon(QTreeWidgetItem* item) const;
    bool IsOnIcon(const QTreeWidgetItem* item, QPoint viewportPos) const;
    IAttatchmentLookup& Lookup() const;

    IAttatchmentLookup* m_lookup = nullptr;
    TZVfrmPopUp* m_popUp;
    const ImageList* m_images = nullptr;
    int m_caseBookImageIndex = -1;
    int m_rowImageIndex = -1;
    int m_patientFilter = -1;
    int m_updateCount = 0;
    bool m_singleLevel = false;
};

} // namespace qor
