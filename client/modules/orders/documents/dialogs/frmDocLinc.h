#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// "Linked documents": the documents linked to one document (lbxLincDoc) and all documents of
// the casebook (cxTLAllDoc, filled by the caller: group nodes with DataId "0", documents below
// them with their DataRowID and ParentDataRowID). "&Add" links the focused document under this
// one, "&Remove" unlinks the selected linked document. The hierarchy has one level: no document
// is linked to itself, and no document with linked documents of its own is linked under another.
class TZVDocLinc : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8009;
    // The columns of the tree of all documents.
    enum TAllDocColumn { colDate, colName, colDataId, colParentId };

    explicit TZVDocLinc(QWidget* owner = nullptr);

    void SetSession(const FacadeSession& session) { m_session = session; }
    // Also shown in lblParentDoc.
    void SetDocumentName(const QString& name);
    // Remembers the document and lists its linked documents.
    void LoadLinks(int dataRowId);

    // A group node (DataId "0") or a document node below the last group.
    QTreeWidgetItem* AddGroupNode(const QString& text);
    void AddDocumentNode(const QString& date, const QString& name, int dataRowId, const QString& parentId);

    QTreeWidget& AllDocuments() const { return *m_cxTLAllDoc; }
    QListWidget& LinkedDocuments() const { return *m_lbxLincDoc; }
    void AddClick();
    void RemoveClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FocusedNodeChanged(QTreeWidgetItem* node);
    void Link(int childId);
    bool HasLinkedDocuments(int dataRowId) const;

    QLabel* m_lblParentDoc;
    QListWidget* m_lbxLincDoc;
    QTreeWidget* m_cxTLAllDoc;
    QPushButton* m_btnAdd;
    QPushButton* m_btnRemove;
    FacadeSession m_session;
    int m_dataRowId = 0;
};

} // namespace qor
