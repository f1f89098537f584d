#pragma once

#include <QList>
#include <QString>

namespace qor {

class TZVTreeList;
class TZVTreeListRow;

// One row of the editor's chosen list: a diagnosis (top level) or one of its complements.
struct TChosenDiagnose {
    QString name = {};
    QString code = {};
    QString comment = {};
    QString listId = {}; // the register, as text; empty for none
    QString chronicYear = {};
    bool chronic = false;
    bool main = false;
    bool secondary = false;
    QString forceLink = {}; // the item's complement rule; empty for complements
    int itemId = 0;
    bool regAsVisit = true;
};

// The editor's chosen list on a tree list: one visible column (the diagnosis text) and the
// values of each row in hidden columns; complements are the children of their diagnosis.
class TDiagnoseChosenList {
public:
    enum Column {
        cxtlChoosenDiagnose,
        cxtlChoosenCode,
        cxtlChoosenComment,
        cxtlChoosenDiaListId,
        cxtlChoosenChrYear,
        cxtlChoosenChronic,
        cxtlChoosenMain,
        cxtlChoosenSecondary,
        cxtlChoosenForceLink,
        cxtlChoosenDiaItemId,
        cxtlChoosenRegAsVisit,
        kColumnCount
    };
    // The image of a diagnosis by its rule: "A" 6, "L" 7, none otherwise.
    static int ImageOf(const QString& forceLink);

    explicit TDiagnoseChosenList(TZVTreeList& list);

    TZVTreeListRow* AddDiagnose(const TChosenDiagnose& diagnose);
    TZVTreeListRow* AddComplement(TZVTreeListRow& diagnose, const TChosenDiagnose& complement);
    static TChosenDiagnose Read(const TZVTreeListRow& row);
    static void Write(TZVTreeListRow& row, const TChosenDiagnose& values);

    bool IsEmpty() const;
    // Every row, diagnoses and complements, in list order.
    int RowCount() const;
    QList<TZVTreeListRow*> Diagnoses() const;
    TZVTreeListRow* Focused() const;
    void Focus(const TZVTreeListRow* row);
    // The row with its complements.
    void Remove(TZVTreeListRow& row);
    void Clear();
    void ExpandAll();

private:
    TZVTreeListRow* Add(TZVTreeListRow* parent, const TChosenDiagnose& values);

    TZVTreeList& m_list;
};

} // namespace qor
