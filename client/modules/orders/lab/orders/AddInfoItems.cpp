/*
 * Holds the additional information an order's analyses require, between the catalogue, the entry
 * grid and the order's AddInfo recordset. AddFor turns catalogue records into items shared by type
 * name, and RemoveFor takes an analysis out again; Load and Write move the items from and to a
 * stored order. The lookups work by moving the cursor of the dataset they are given, and the
 * caller then reads the record it stopped on.
 */
#include "AddInfoItems.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"

namespace qor {

namespace {

using namespace LabFacade::Fields;

const QString kLineBreak = QStringLiteral("\r\n");

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// Leaves the field untouched for an empty text instead of storing an empty string in it.
void SetWhenGiven(DataSet& rows, const QString& field, const QString& text)
{
    if (!text.isEmpty())
        rows.FieldByName(field).SetAsString(text);
}

// Moves to the type record of that name and code (ignoring case); false when there is none.
bool LocateType(DataSet& types, const QString& name, const QString& code)
{
    for (types.First(); !types.Eof(); types.Next())
        if (TextOf(types, kName).compare(name, Qt::CaseInsensitive) == 0 &&
            TextOf(types, kCode).compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Leaves the cursor on the matching type, which AddFor reads from; without a match it ends at Eof.
bool LocateTypeId(DataSet& types, int infoTypeId)
{
    for (types.First(); !types.Eof(); types.Next())
        if (types.FieldByName(kInfoTypeID).AsInteger() == infoTypeId)
            return true;
    return false;
}

} // namespace

TZVAddInfoType::TZVAddInfoType(std::function<void()> ownerModified) : m_ownerModified(std::move(ownerModified)) {}

// The shown value is worked out here from infoType, so infoType must be set first, as Load does.
// For kind "B" the match is exact: "true" is kept as the value but shown as empty.
void TZVAddInfoType::SetValue(const QString& text)
{
    m_value = text;
    if (infoType != QLatin1String("B"))
        m_shownValue = text;
    else if (text == QLatin1String("True"))
        m_shownValue = QObject::tr("Yes");
    else if (text == QLatin1String("False"))
        m_shownValue = QObject::tr("No");
    else
        m_shownValue.clear();
}

void TZVAddInfoType::MarkOwnerModified() const
{
    if (m_ownerModified)
        m_ownerModified();
}

// Every choice ends with a line break, the last one too: "a" and "b" give "a\r\nb\r\n".
QString TZVAddInfoType::GetItemsText() const
{
    QString text;
    for (const QString& item : m_items)
        text += item + kLineBreak;
    return text;
}

void TZVAddInfoType::SetItemsText(const QString& text)
{
    // Both "\r\n" and "\n" separate choices, and empty lines are dropped, so the closing break of
    // GetItemsText does not come back as an empty choice.
    m_items = QString(text).replace(kLineBreak, QStringLiteral("\n")).split(u'\n', Qt::SkipEmptyParts);
}

// Low "3" and high "7" give "3 - 7"; a single limit stands alone without the dash.
QString TZVAddInfoType::RangeText() const
{
    QString range = limitLow.trimmed();
    if (!limitHigh.isEmpty())
        range += (range.isEmpty() ? QString() : QStringLiteral(" - ")) + limitHigh;
    return range;
}

// Only a truly empty value counts, not one of spaces; without items the answer is false.
bool TAddInfoItems::HasEmptyValue() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& item) { return item->Value().isEmpty(); });
}

// The reference stays valid while the list grows, because the vector holds pointers and not the
// items themselves.
TZVAddInfoType& TAddInfoItems::Append()
{
    m_items.push_back(std::make_unique<TZVAddInfoType>(m_ownerModified));
    return *m_items.back();
}

int TAddInfoItems::IndexOf(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[i]->name == name)
            return i;
    return -1;
}

bool TAddInfoItems::AddFor(const QString& analysis, DataSet& addInfoAnalyses, DataSet& addInfoTypes)
{
    bool made = false;
    for (addInfoAnalyses.First(); !addInfoAnalyses.Eof(); addInfoAnalyses.Next()) {
        // The name is compared first, and LocateTypeId then places addInfoTypes on the type used
        // below. A link to a type the catalogue lacks is skipped.
        if (TextOf(addInfoAnalyses, kAnalysis).compare(analysis, Qt::CaseInsensitive) != 0 ||
            !LocateTypeId(addInfoTypes, addInfoAnalyses.FieldByName(kInfoTypeID).AsInteger()))
            continue;
        const int row = IndexOf(TextOf(addInfoTypes, kName));
        TZVAddInfoType* item = row >= 0 ? m_items[row].get() : nullptr;
        // An existing item keeps its entered value and only gains a requiring line, so it does not
        // count as made.
        if (!item) {
            item = &Append();
            item->name = TextOf(addInfoTypes, kName);
            item->code = TextOf(addInfoTypes, kCode);
            item->infoType = TextOf(addInfoTypes, kInfoType);
            item->limitLow = TextOf(addInfoTypes, kLimitLow);
            item->limitHigh = TextOf(addInfoTypes, kLimitHigh);
            item->limitUnit = TextOf(addInfoTypes, kLimitUnit);
            item->SetItemsText(TextOf(addInfoTypes, kItems));
            made = true;
        }
        // One entry per call, even for the same analysis: two lines of it give two entries, and
        // removing one line leaves the item in place.
        item->GetAnalyses() << analysis;
    }
    return made;
}

void TAddInfoItems::RemoveFor(const QString& analysis)
{
    // Compares exactly, so the analysis must be spelled as it was given to AddFor.
    for (auto& item : m_items)
        item->GetAnalyses().removeOne(analysis);
    // This drops every item without entries. Load names no analyses, so loaded items need AddFor
    // for the order's lines before a line is removed.
    std::erase_if(m_items, [](const auto& item) { return item->GetAnalyses().isEmpty(); });
}

// The row must be from 0 to Count() - 1; it is not checked here.
void TAddInfoItems::Delete(int row)
{
    m_items.erase(m_items.begin() + row);
}

void TAddInfoItems::Load(DataSet& addInfo, DataSet* addInfoTypes)
{
    m_items.clear();
    for (addInfo.First(); !addInfo.Eof(); addInfo.Next()) {
        TZVAddInfoType& item = Append();
        item.name = TextOf(addInfo, kName);
        item.code = TextOf(addInfo, kCode);
        item.infoType = TextOf(addInfo, kInfoType);
        item.limitLow = TextOf(addInfo, kLimitLow);
        item.limitHigh = TextOf(addInfo, kLimitHigh);
        item.limitUnit = TextOf(addInfo, kLimitUnit);
        item.SetValue(TextOf(addInfo, kValue));
        QString choices;
        if (addInfoTypes && LocateType(*addInfoTypes, item.name, item.code))
            choices = TextOf(*addInfoTypes, kItems);
        item.SetItemsText(choices);
        // Applies to every kind. Choices "a" and "b" with the stored value "x" become "x", "a",
        // "b", so the stored value can still be picked.
        if (!item.Items().contains(item.Value()) && !item.Value().isEmpty())
            item.SetItemsText(item.Value() + kLineBreak + item.GetItemsText());
    }
}

void TAddInfoItems::Write(DataSet& addInfo, const QVariant& dataRowId, const QVariant& version) const
{
    for (const auto& item : m_items) {
        addInfo.Append();
        // Without a DataRowID neither key field is set, and the version is ignored.
        if (!dataRowId.isNull()) {
            addInfo.FieldByName(kDataRowID).SetValue(dataRowId);
            addInfo.FieldByName(kVersion).SetValue(version);
        }
        addInfo.FieldByName(kName).SetAsString(item->name);
        SetWhenGiven(addInfo, kCode, item->code);
        addInfo.FieldByName(kInfoType).SetAsString(item->infoType);
        SetWhenGiven(addInfo, kLimitLow, item->limitLow);
        SetWhenGiven(addInfo, kLimitHigh, item->limitHigh);
        SetWhenGiven(addInfo, kLimitUnit, item->limitUnit);
        SetWhenGiven(addInfo, kValue, item->Value());
        addInfo.Post();
    }
}

} // namespace qor
