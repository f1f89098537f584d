/*
 * Converts the element text of a report definition to integers, booleans and strings and back, and
 * numbers the conditions of definitions saved without IDs. The typed getters and setters of the
 * bindings end in the Read and Write methods here; the value lists share the same integer parsing,
 * so bad numbers surface as an XmlError with the element's path. Conditions and output cells are
 * matched by ID, so a definition without IDs has to pass through AssignEcReportConditionIDs before
 * FindReportCondition, FindOutputCell or ConditionsToRecordset can work on it.
 */
#include "EconomyReportXML.h"

#include "DataSet.h"
#include "MessageDialogs.h"
#include "XmlError.h"
#include "XmlValue.h"

#include <QStringList>

#include <type_traits>

namespace qor {

namespace {

const QString kRootName = QStringLiteral("EcReport");

// "EcReport/RowCond/ID": the element with its ancestors.
QString ElementPath(const XmlNode& element)
{
    QStringList names;
    // Climbs from the element to the root, so each name goes in front of those already collected.
    for (XmlNode node = element; !node.IsNull(); node = node.Parent())
        names.prepend(node.LocalName());
    return names.join(QLatin1Char('/'));
}

[[noreturn]] void ThrowNoValue(const XmlNode& element, const QString& kind)
{
    // The three-argument arg fills all places in one pass, so a "%1" inside the quoted text stays
    // as it is. The text is quoted untrimmed, which keeps stray blanks visible.
    throw XmlError(QStringLiteral("%1 holds no %2: \"%3\"").arg(ElementPath(element), kind, element.Text()));
}

int IntOfElement(const XmlNode& element)
{
    const QString text = element.Text().trimmed();
    if (text.isEmpty())
        ThrowNoValue(element, QStringLiteral("integer"));
    try {
        return XmlToInt(text);
    } catch (const XmlError&) {
        // Replaces the parser's error by one that names the element.
        ThrowNoValue(element, QStringLiteral("integer"));
    }
}

// Blanks around the word are ignored, so " TRUE " is true; "1" and "yes" throw like an empty
// element.
bool BoolOfElement(const XmlNode& element)
{
    const QString text = element.Text().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    ThrowNoValue(element, QStringLiteral("Boolean"));
}

// Strings come back untrimmed, unlike integers. Every type other than int takes the text branch.
template <typename T>
T ValueOfElement(const XmlNode& element)
{
    if constexpr (std::is_same_v<T, int>)
        return IntOfElement(element);
    else
        return element.Text();
}

QString TextOfValue(int value)
{
    return IntToXml(value);
}

QString TextOfValue(const QString& value)
{
    return value;
}

} // namespace

template <typename T>
void TXMLValueList<T>::Add(const T& value)
{
    m_items.Add().SetText(TextOfValue(value));
}

template <typename T>
void TXMLValueList<T>::Insert(int index, const T& value)
{
    m_items.Insert(index).SetText(TextOfValue(value));
}

template <typename T>
T TXMLValueList<T>::Item(int index) const
{
    return ValueOfElement<T>(m_items.Item(index));
}

// Compares parsed values, not text: " 7 " matches 7. An unreadable integer ahead of the match
// makes Item throw before anything is removed.
template <typename T>
int TXMLValueList<T>::Remove(const T& value)
{
    for (int i = 0; i < Count(); ++i) {
        if (Item(i) == value) {
            m_items.Remove(i);
            return i;
        }
    }
    return -1;
}

template <typename T>
QList<T> TXMLValueList<T>::Values() const
{
    QList<T> values;
    values.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        values.append(Item(i));
    return values;
}

// The member bodies are visible only in this unit, so another item type needs its own
// instantiation here and a TextOfValue overload.
template class TXMLValueList<int>;
template class TXMLValueList<QString>;

int TXMLEcReportNode::ReadInt(const QString& name) const
{
    const XmlNode child = Node().FirstChildElement(name);
    // There is no child to take a path from, so the message joins the parent's path and the name.
    if (child.IsNull())
        throw XmlError(QStringLiteral("%1/%2 is missing").arg(ElementPath(Node()), name));
    return IntOfElement(child);
}

void TXMLEcReportNode::WriteInt(const QString& name, int value)
{
    SetChildText(name, IntToXml(value));
}

bool TXMLEcReportNode::ReadBool(const QString& name) const
{
    const XmlNode child = Node().FirstChildElement(name);
    // The null test comes first, so BoolOfElement only sees an element that exists.
    return !child.IsNull() && BoolOfElement(child);
}

void TXMLEcReportNode::WriteBool(const QString& name, bool value)
{
    SetChildText(name, BoolToXml(value));
}

QString TXMLEcReportNode::ReadText(const QString& name) const
{
    return Node().FirstChildElement(name).Text();
}

void TXMLEcReportNode::WriteText(const QString& name, const QString& text)
{
    SetChildText(name, text);
}

TXMLEcReport::TXMLEcReport(XmlNode element) : TXMLEcReportNode(element)
{
    if (element.LocalName() != kRootName || !element.NamespaceUri().isEmpty())
        throw XmlError(QStringLiteral("An economy report definition needs an \"%1\" element without namespace, not "
                                      "\"%2\"")
                           .arg(kRootName, element.Name()));
}

TEcReportDocument NewEcReport()
{
    return TEcReportDocument(XmlDocument::Create(kRootName));
}

TXMLEcReport GetEcReport(const XmlDocument& document)
{
    return TXMLEcReport(document.Root());
}

TEcReportDocument LoadEcReport(const QByteArray& utf8)
{
    XmlDocument document = XmlDocument::Parse(utf8);
    // Called only for its check of the root; it has to run before the document is moved away.
    GetEcReport(document);
    return TEcReportDocument(std::move(document));
}

namespace {

std::optional<TXMLConditionType> LastCarrying(const TXMLConditionTypeList& conditions, int id)
{
    std::optional<TXMLConditionType> found;
    for (int i = 0; i < conditions.Count(); ++i) {
        const TXMLConditionType condition = conditions.Item(i);
        // HasID guards ID(), which throws when the element is missing. The loop does not stop at a
        // match: with the IDs 3, 5, 3 a search for 3 yields the third condition.
        if (condition.HasID() && condition.ID() == id)
            found = condition;
    }
    return found;
}

// Re-points the output cells that name position index of a list to the negated ID, so that a
// later position cannot match them again.
void MarkCellsOfPosition(const TXMLOutputCellList& cells, int index, int id, int (TXMLOutputCell::*read)() const,
                         void (TXMLOutputCell::*write)(int))
{
    for (int i = 0; i < cells.Count(); ++i) {
        TXMLOutputCell cell = cells.Item(i);
        if ((cell.*read)() == index)
            (cell.*write)(-id);
    }
}

// firstID must be at least 1, because the negated ID marks a converted cell and zero has no sign.
// With two rows, a cell at row 0 becomes -1 in the first round; a plain 1 would be taken for
// position 1 in the next round and end up as 2.
void NumberConditions(const TXMLConditionTypeList& conditions, int firstID, const TXMLOutputCellList& cells,
                      int (TXMLOutputCell::*read)() const, void (TXMLOutputCell::*write)(int))
{
    for (int i = 0; i < conditions.Count(); ++i) {
        TXMLConditionType condition = conditions.Item(i);
        condition.SetID(firstID + i);
        condition.SetSortOrder(firstID + i);
        MarkCellsOfPosition(cells, i, firstID + i, read, write);
    }
}

// Turns a re-pointed (negative) value positive again; any other value named no position.
void UnmarkCell(TXMLOutputCell& cell, int (TXMLOutputCell::*read)() const, void (TXMLOutputCell::*write)(int),
                const QString& message)
{
    const int value = (cell.*read)();
    if (value < 0)
        (cell.*write)(-value);
    else
        ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
}

} // namespace

std::optional<TXMLConditionType> FindReportCondition(const TXMLEcReport& definition, int id)
{
    if (std::optional<TXMLConditionType> row = LastCarrying(definition.RowCond(), id))
        return row;
    return LastCarrying(definition.ColCond(), id);
}

std::optional<TXMLOutputCell> FindOutputCell(const TXMLOutputCellList& outputCells, int row, int col)
{
    for (int i = 0; i < outputCells.Count(); ++i) {
        const TXMLOutputCell cell = outputCells.Item(i);
        // Col is read only when Row matches, so a cell without "Col" throws only in a matching
        // row.
        if (cell.Row() == row && cell.Col() == col)
            return cell;
    }
    return std::nullopt;
}

std::unique_ptr<DataSet> ConditionsToRecordset(const TXMLConditionTypeList& conditions)
{
    auto recordset = std::make_unique<DataSet>();
    recordset->AddFieldDef({QStringLiteral("SortOrder"), FieldType::Integer});
    recordset->AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    for (int i = 0; i < conditions.Count(); ++i) {
        const TXMLConditionType condition = conditions.Item(i);
        recordset->Append();
        // A missing value throws in mid-row; the unique_ptr then frees the partly filled dataset,
        // so the caller gets every condition or none.
        recordset->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(condition.SortOrder());
        recordset->FieldByName(QStringLiteral("ID")).SetAsInteger(condition.ID());
        recordset->Post();
    }
    recordset->First();
    return recordset;
}

void AssignEcReportConditionIDs(const TXMLEcReport& definition)
{
    const TXMLConditionTypeList rows = definition.RowCond();
    // An ID in the first row marks a converted definition. A second pass would take the IDs in the
    // cells for positions and shift them.
    if (rows.Count() == 0 || rows.Item(0).HasID())
        return;
    const TXMLOutputCellList cells = definition.OutputCell();
    NumberConditions(rows, 1, cells, &TXMLOutputCell::Row, &TXMLOutputCell::SetRow);
    // Columns continue after the rows, so an ID is unique across both lists. With 2 rows and 2
    // columns, the cell at positions (1, 0) is marked (-2, -3) and ends as (2, 3).
    NumberConditions(definition.ColCond(), rows.Count() + 1, cells, &TXMLOutputCell::Col, &TXMLOutputCell::SetCol);
    for (int i = 0; i < cells.Count(); ++i) {
        TXMLOutputCell cell = cells.Item(i);
        UnmarkCell(cell, &TXMLOutputCell::Row, &TXMLOutputCell::SetRow, QStringLiteral("err"));
        UnmarkCell(cell, &TXMLOutputCell::Col, &TXMLOutputCell::SetCol, QStringLiteral("err2"));
    }
}

} // namespace qor
