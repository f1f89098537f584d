#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;
class TZVEditTerm;
class TZVScopeItem;

// An entry of a note template's tree or a line of its keyword list.
struct TTermItem {
    int parentEntry = 0;
    int entry = 0;
    int termId = 0;
    QString name;
    QString text;
    QString description;
    QString value;
    QStringList values; // the keyword's value list; empty unless its input type is "S" or "M"
};

// The template's tree: drops from itself or from the keyword list only, handed to onDrop with
// the entry dropped on (nullptr: empty space).
class TTemplateTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TTemplateTree(QWidget* parent);
    std::function<void(QObject* source, QTreeWidgetItem* target)> onDrop;
    QWidget* keywordSource = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QObject* source) const;
};

// A note template of one casebook type: its name and the tree of keyword entries with their texts
// and preset values. The datasets are filled by the caller and written back on OK.
class TZVEditCBTemplate : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditCBTemplate(QWidget* owner = nullptr);
    ~TZVEditCBTemplate() override;

    FacadeDataSet Template;
    FacadeDataSet TemplateTerms;
    QString SessionTicket;
    QString ServerName;

    // The keyword list, the tree from the template-term rows, the name; facade errors pass on.
    void Prepare();
    // OK: refuses an empty name, else stores the tree and closes.
    void Confirm();
    // Replaces the template-term rows by the tree's entries, numbered in tree order.
    void StoreTree();
    // Reads the keyword and adds it to the list, selected and shown.
    void AddNewKeyword(int termId);
    // "New keyword": the term editor on a new keyword.
    void NewKeyword();
    // The "Keywords" folder under "Terminology" of the note-templates node's server, refreshed
    // after keywords were created; failures are ignored.
    void RefreshKeywordFolders(TZVScopeItem& node);

    // Tree commands.
    void AddKeyword(bool asChild);
    void DeleteEntry();
    void MoveEntry(int step);
    void DropOn(QObject* source, QTreeWidgetItem* target);

    // The record of a tree entry or keyword line.
    static TTermItem& RecordOf(QTreeWidgetItem& entry);
    static TTermItem& RecordOf(QListWidgetItem& line);

    QLineEdit* EditName = nullptr;
    TTemplateTree* TreeTemplate = nullptr;
    QPushButton* ButtonUp = nullptr;
    QPushButton* ButtonDown = nullptr;
    QPushButton* ButtonKeyword = nullptr;
    QPushButton* ButtonSubkeyword = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QListWidget* ListKeywords = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QPushButton* ButtonNewKeyword = nullptr;
    QPlainTextEdit* MemoText = nullptr;
    QComboBox* ComboValue = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTreePanel();
    QWidget* BuildKeywordPanel();
    QWidget* BuildEntryPanel();
    void LoadKeywords();
    void BuildTree();
    QListWidgetItem* AddKeywordLine(const TTermItem& record);
    const TTermItem* FindKeyword(int termId) const;
    QTreeWidgetItem* NewEntry(const TTermItem& keyword, QTreeWidgetItem* parent, int index);
    void ShowEntry();
    void SetMoveButtons();
    TTermItem* SelectedRecord() const;

    std::unique_ptr<TZVEditTerm> m_termEditor;
    bool m_showing = false;
};

} // namespace qor
