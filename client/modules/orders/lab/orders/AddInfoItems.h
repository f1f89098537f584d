#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qor {

class DataSet;

// One item of additional information an order carries: a type of information one or more
// analysis lines require, and the value entered for it.
class TZVAddInfoType {
public:
    // ownerModified marks the owning frame changed (it ignores the call while busy).
    explicit TZVAddInfoType(std::function<void()> ownerModified = {});

    QString name;
    QString code;
    QString infoType; // A, K free text; V a number; B yes or no; C one of the choices; D a date
    QString limitLow;
    QString limitHigh;
    QString limitUnit;

    const QString& Value() const { return m_value; }
    // The shown value: for kind "B" "Yes" for "True", "No" for "False", empty otherwise; the
    // value itself for every other kind.
    const QString& ShownValue() const { return m_shownValue; }
    void SetValue(const QString& text);
    void MarkOwnerModified() const;

    // The choices of kind C.
    const QStringList& Items() const { return m_items; }
    QString GetItemsText() const;
    void SetItemsText(const QString& text);
    // The names of the lines that require the item, one entry per requiring line.
    QStringList& GetAnalyses() { return m_analyses; }
    const QStringList& GetAnalyses() const { return m_analyses; }
    // "Range:": the trimmed low limit, " - " and the high limit when both are given.
    QString RangeText() const;

private:
    QString m_value;
    QString m_shownValue;
    QStringList m_items;
    QStringList m_analyses;
    std::function<void()> m_ownerModified;
};

// The items of an order in grid order: one per information type name, shared by the lines
// that require it.
class TAddInfoItems {
public:
    explicit TAddInfoItems(std::function<void()> ownerModified = {}) : m_ownerModified(std::move(ownerModified)) {}

    int Count() const { return int(m_items.size()); }
    TZVAddInfoType& Item(int row) { return *m_items.at(row); }
    const TZVAddInfoType& Item(int row) const { return *m_items.at(row); }
    bool HasEmptyValue() const;

    // Adds the items the catalogue's AddInfoAnalyses and AddInfoTypes give for the analysis, or
    // names the analysis in the item of that type Name; true when an item was made.
    bool AddFor(const QString& analysis, DataSet& addInfoAnalyses, DataSet& addInfoTypes);
    // Takes one entry of the analysis out of each item and deletes the items no line requires.
    void RemoveFor(const QString& analysis);
    void Delete(int row);
    void Clear() { m_items.clear(); }
    // The items of a stored order; the choices come from the catalogue's type of the same Name
    // and Code, with a stored value that is no choice put first.
    void Load(DataSet& addInfo, DataSet* addInfoTypes);
    // Appends one record per item to the order's AddInfo recordset (which the caller emptied);
    // Code, limits, unit and value only when not empty.
    void Write(DataSet& addInfo, const QVariant& dataRowId, const QVariant& version) const;

private:
    TZVAddInfoType& Append();
    int IndexOf(const QString& name) const;

    std::vector<std::unique_ptr<TZVAddInfoType>> m_items;
    std::function<void()> m_ownerModified;
};

} // namespace qor
