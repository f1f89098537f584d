#pragma once

#include <QFrame>

#include <functional>

class QCheckBox;

namespace qor {

class DataSet;
class TZVTreeList;

// The list of contact types every contact registration chooses from: the types of a dataset the
// embedder hands in (TermId, TermName, Description, Favorite), the user's favourites first under
// "Favorites" and every type again under "All", or one flat list without favourites. It reads
// no server; "Set as default contact type" is for the embedder to read.
class TZvFrameContacts : public QFrame {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit TZvFrameContacts(QWidget* owner = nullptr);

    // The source of LoadContactTypes; kept, not owned, read only while it runs.
    void SetContactTypes(DataSet* types) { m_contactTypes = types; }
    // Fills the list from the source; nothing without one or without rows. Once, on a fresh list.
    void LoadContactTypes();
    // A top-level row for a type the source does not offer (a stored contact's type).
    void AddContactType(int termId, const QString& name);

    // The focused row's term id; -1 without rows, without a focused row or for a group row.
    int GetSelectedTermID() const;
    // The focused row's name under the same test; empty otherwise.
    QString GetSelectedName() const;
    // Focuses the first row of the term id (favourites first) and shows it; no row stays focused
    // when none has it.
    void SelectTermID(int termId);

    // The focused row changed / a row was clicked / double-clicked.
    void SetOnChange(Handler handler) { m_onChange = std::move(handler); }
    void SetOnClick(Handler handler);
    void SetOnDblClick(Handler handler);

    TZVTreeList& Contacts() const { return *m_contacts; }
    QCheckBox& Remember() const { return *m_remember; }

private:
    void AddTypeRow(int level, const DataSet& types);

    TZVTreeList* m_contacts;
    QCheckBox* m_remember;
    DataSet* m_contactTypes = nullptr;
    Handler m_onChange;
};

} // namespace qor
