#pragma once

#include "XmlBinding.h"
#include "XmlDocument.h"
#include "XmlNode.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace qor {

class DataSet;

// Typed access to an economy report definition: the document with the root "EcReport" that
// says which transaction articles count into which row and column of a report and what each
// cell shows. Every value is the text of an element; integers are decimal, booleans "true" or
// "false" (read in any letter case). Reading an integer from a missing or empty element, or a
// boolean from an empty one, throws XmlError naming the element; a missing boolean is false.
// Reading a missing single sub-element adds it empty at the end of its parent; a setter
// replaces the element's text, adding the element when it is missing.

// The repeated value elements of one name under a parent, in document order.
template <typename T>
class TXMLValueList {
public:
    TXMLValueList(XmlNode parent, QString name) : m_items(parent, std::move(name)) {}

    int Count() const { return m_items.Count(); }
    void Add(const T& value);
    void Insert(int index, const T& value);
    // 0-based; XmlError outside 0..Count()-1 or for text that is not a value.
    T Item(int index) const;
    void Clear() { m_items.Clear(); }
    void Delete(int index) { m_items.Remove(index); }
    // Removes the first item holding value; its former index, -1 when there is none.
    int Remove(const T& value);
    QList<T> Values() const;

private:
    XmlChildList m_items;
};

extern template class TXMLValueList<int>;
extern template class TXMLValueList<QString>;

using TXMLReportIntList = TXMLValueList<int>;
using TXMLReportPaymentTypeList = TXMLValueList<int>;
using TXMLReportStringList = TXMLValueList<QString>;

// The repeated elements of one name under a parent, each bound as Binding.
template <class Binding>
class TXMLNodeList {
public:
    TXMLNodeList(XmlNode parent, QString name) : m_items(parent, std::move(name)) {}

    int Count() const { return m_items.Count(); }
    Binding Add() { return Binding(m_items.Add()); }
    Binding Insert(int index) { return Binding(m_items.Insert(index)); }
    Binding Item(int index) const { return Binding(m_items.Item(index)); }
    void Clear() { m_items.Clear(); }
    void Delete(int index) { m_items.Remove(index); }
    // Removes node when it is in the list; its former index, -1 when it is not.
    int Remove(const Binding& node)
    {
        for (int i = 0; i < Count(); ++i) {
            if (m_items.Item(i) == node.Node()) {
                m_items.Remove(i);
                return i;
            }
        }
        return -1;
    }

private:
    XmlChildList m_items;
};

// The binding base of this document: typed children with the reading rules above.
class TXMLEcReportNode : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

protected:
    int ReadInt(const QString& name) const;
    void WriteInt(const QString& name, int value);
    bool ReadBool(const QString& name) const;
    void WriteBool(const QString& name, bool value);
    QString ReadText(const QString& name) const;
    void WriteText(const QString& name, const QString& text);

    template <class Binding>
    Binding SubNode(const QString& name) const
    {
        return const_cast<TXMLEcReportNode*>(this)->ChildAs<Binding>(name);
    }
};

// "ReportCond": the transaction states a report counts ("IncludeState") or leaves out
// ("ExcludeState").
class TXMLReportCond : public TXMLEcReportNode {
public:
    using TXMLEcReportNode::TXMLEcReportNode;

    TXMLReportStringList IncludeState() const { return {Node(), QStringLiteral("IncludeState")}; }
    TXMLReportStringList ExcludeState() const { return {Node(), QStringLiteral("ExcludeState")}; }
};

// An item test ("EcItemCond1", "EcItemCond2"): some item of the transaction article is in
// "IdList", negated by "NotOption".
class TXMLIDItemType : public TXMLEcReportNode {
public:
    using TXMLEcReportNode::TXMLEcReportNode;

    bool NotOption() const { return ReadBool(QStringLiteral("NotOption")); }
    void SetNotOption(bool value) { WriteBool(QStringLiteral("NotOption"), value); }
    TXMLReportIntList IdList() const { return {Node(), QStringLiteral("IdList")}; }
};

// "EcItemCond3": an item test that "Operand" joins to the other two, by OR only for the exact
// text "OR", else by AND.
class TXMLEcItemCond3 : public TXMLIDItemType {
public:
    using TXMLIDItemType::TXMLIDItemType;

    QString Operand() const { return ReadText(QStringLiteral("Operand")); }
    void SetOperand(const QString& value) { WriteText(QStringLiteral("Operand"), value); }
    bool JoinsByOr() const { return Operand() == QLatin1String("OR"); }
};

// "RefundCancelFilter": the refund and cancellation classes of transaction articles a
// condition admits.
class TXMLRefundCancelFilter : public TXMLEcReportNode {
public:
    using TXMLEcReportNode::TXMLEcReportNode;

    bool AllNoRefundCancel() const { return ReadBool(QStringLiteral("AllNoRefundCancel")); }
    bool Refunded() const { return ReadBool(QStringLiteral("Refunded")); }
    bool Refunds() const { return ReadBool(QStringLiteral("Refunds")); }
    bool Canceled() const { return ReadBool(QStringLiteral("Canceled")); }
    bool Cancellations() const { return ReadBool(QStringLiteral("Cancellations")); }
    void SetAllNoRefundCancel(bool value) { WriteBool(QStringLiteral("AllNoRefundCancel"), value); }
    void SetRefunded(bool value) { WriteBool(QStringLiteral("Refunded"), value); }
    void SetRefunds(bool value) { WriteBool(QStringLiteral("Refunds"), value); }
    void SetCanceled(bool value) { WriteBool(QStringLiteral("Canceled"), value); }
    void SetCancellations(bool value) { WriteBool(QStringLiteral("Cancellations"), value); }
};

// "RowCond" or "ColCond": one row or column of the report matrix.
class TXMLConditionType : public TXMLEcReportNode {
public:
    using TXMLEcReportNode::TXMLEcReportNode;

    QString Name() const { return ReadText(QStringLiteral("Name")); }
    void SetName(const QString& value) { WriteText(QStringLiteral("Name"), value); }
    TXMLReportIntList EcArticleID() const { return {Node(), QStringLiteral("EcArticleID")}; }
    TXMLIDItemType EcItemCond1() const { return SubNode<TXMLIDItemType>(QStringLiteral("EcItemCond1")); }
    TXMLIDItemType EcItemCond2() const { return SubNode<TXMLIDItemType>(QStringLiteral("EcItemCond2")); }
    TXMLEcItemCond3 EcItemCond3() const { return SubNode<TXMLEcItemCond3>(QStringLiteral("EcItemCond3")); }
    TXMLReportPaymentTypeList EcPaymentType() const { return {Node(), QStringLiteral("EcPaymentType")}; }
    TXMLRefundCancelFilter RefundCancelFilter() const
    {
        return SubNode<TXMLRefundCancelFilter>(QStringLiteral("RefundCancelFilter"));
    }
    bool HasID() const { return HasChild(QStringLiteral("ID")); }
    int ID() const { return ReadInt(QStringLiteral("ID")); }
    void SetID(int value) { WriteInt(QStringLiteral("ID"), value); }
    int SortOrder() const { return ReadInt(QStringLiteral("SortOrder")); }
    void SetSortOrder(int value) { WriteInt(QStringLiteral("SortOrder"), value); }
};

// "OutputCell": what the cell at the row condition "Row" and the column condition "Col" (their
// IDs) shows.
class TXMLOutputCell : public TXMLEcReportNode {
public:
    using TXMLEcReportNode::TXMLEcReportNode;

    int Row() const { return ReadInt(QStringLiteral("Row")); }
    void SetRow(int value) { WriteInt(QStringLiteral("Row"), value); }
    int Col() const { return ReadInt(QStringLiteral("Col")); }
    void SetCol(int value) { WriteInt(QStringLiteral("Col"), value); }
    int OutputType() const { return ReadInt(QStringLiteral("OutputType")); }
    void SetOutputType(int value) { WriteInt(QStringLiteral("OutputType"), value); }
    TXMLReportIntList ItemID() const { return {Node(), QStringLiteral("ItemID")}; }
};

using TXMLConditionTypeList = TXMLNodeList<TXMLConditionType>;
using TXMLOutputCellList = TXMLNodeList<TXMLOutputCell>;

// The root "EcReport".
class TXMLEcReport : public TXMLEcReportNode {
public:
    // XmlError when element is not an "EcReport" element without namespace.
    explicit TXMLEcReport(XmlNode element);

    TXMLReportCond ReportCond() const { return SubNode<TXMLReportCond>(QStringLiteral("ReportCond")); }
    TXMLConditionTypeList ColCond() const { return {Node(), QStringLiteral("ColCond")}; }
    TXMLConditionTypeList RowCond() const { return {Node(), QStringLiteral("RowCond")}; }
    TXMLOutputCellList OutputCell() const { return {Node(), QStringLiteral("OutputCell")}; }
};

// The names other units use for the bound nodes.
using IXMLEcReport = TXMLEcReport;
using IXMLConditionType = TXMLConditionType;
using IXMLIDItemType = TXMLIDItemType;
using IXMLEcItemCond3 = TXMLEcItemCond3;
using IXMLRefundCancelFilter = TXMLRefundCancelFilter;
using IXMLOutputCell = TXMLOutputCell;

using TEcReportDocument = XmlDocumentBinding<TXMLEcReport>;

// A new document (XML 1.0, written as UTF-8) whose root is an empty "EcReport".
TEcReportDocument NewEcReport();

// The root of a parsed document; XmlError when it is not "EcReport" without namespace.
TXMLEcReport GetEcReport(const XmlDocument& document);

// Parses the stored UTF-8 text of a definition; XmlError for text that is not one.
TEcReportDocument LoadEcReport(const QByteArray& utf8);

// The row condition carrying id, else the column condition carrying it (the last one in its
// list when several do); nullopt when none does. Conditions without "ID" are passed over.
std::optional<TXMLConditionType> FindReportCondition(const TXMLEcReport& definition, int id);

// The first output cell for the row and column condition IDs; nullopt when there is none.
std::optional<TXMLOutputCell> FindOutputCell(const TXMLOutputCellList& outputCells, int row, int col);

// A new dataset with the integer fields "SortOrder" and "ID" and one row per condition, in
// list order. XmlError when a condition lacks either value.
std::unique_ptr<DataSet> ConditionsToRecordset(const TXMLConditionTypeList& conditions);

// Converts a definition saved before conditions had IDs (output cells then point at 0-based
// positions) in place: rows get IDs 1..R, columns R+1..R+C, SortOrders equal to the IDs, and
// every output cell the IDs of its positions. A cell whose row or column named no position
// keeps its value and is reported with the error message "err" (row) or "err2" (column).
// Does nothing to a definition without rows or whose first row has an ID.
void AssignEcReportConditionIDs(const TXMLEcReport& definition);

} // namespace qor
