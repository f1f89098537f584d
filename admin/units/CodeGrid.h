#pragma once

#include "AdminFacades.h"
#include "FacadeSession.h"

#include <QTableWidget>

#include <memory>

class QModelIndex;

namespace qor {

class DataSet;
class TZVEditLink;
class TZVEditLinkDelegate;
class TZVTermEditor;
struct TTermRecord;

// The facade a code grid looks its terms up in: a new object of the co-class per lookup, its
// operations of a term's key (RegExp, Unit, InputType), its values (ValueID) and one value
// (TermName).
struct TCodeTermLookups {
    const TAdminCoClass& coClass;
    FacadeOp<FacadeDataSet(int termId)> termKey;
    FacadeOp<FacadeDataSet(int termId)> termValues;
    FacadeOp<FacadeDataSet(int valueId)> termValue;
};

// The codes of one owner (a unit, a user) in the code systems of its kind: "Codesystem" and
// "Value", one row per term, a value typed in the term editor's link for the term's input kind.
class TZVCodeGrid : public QTableWidget {
    Q_OBJECT

public:
    TZVCodeGrid(const FacadeSession& session, const TCodeTermLookups& lookups, QWidget* parent = nullptr);
    ~TZVCodeGrid() override;

    // One row per term (TermID, TermName, Description) with the owner's code of it (TermID,
    // Code); disabled without terms.
    void Fill(DataSet& terms, DataSet& codes);
    // Writes the cells back into the code rows: a trimmed-empty cell deletes the term's row, any
    // other is stored as typed with the owner's id in ownerField.
    void Collect(DataSet& codes, const QString& ownerField, int ownerId) const;
    // Takes an open cell editor's value into its cell.
    void CloseOpenEditor();
    // A code was typed since the grid was filled.
    bool Changed() const { return m_changed; }

private:
    TZVEditLink* CodeEditLink(const QModelIndex& index);
    // What the term editor asks of a term: its key and its values as "name=ValueID" lines.
    void GetTermInfo(int termId, QStringList& values, TTermRecord& term);
    TRemoteFacade Lookups() const;

    FacadeSession m_session;
    TCodeTermLookups m_lookups;
    bool m_changed = false;
    TZVEditLinkDelegate* m_delegate;
    std::unique_ptr<TZVTermEditor> m_termEditor;
};

} // namespace qor
