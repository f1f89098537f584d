/*
 * Converts template lists to and from nested XML elements. Writing takes a whole data set, groups
 * its rows by parent id and recurses into folders; reading fills the fields of a single item and
 * leaves the walk through nested elements to the caller. Both directions use the same field table,
 * so a field added there is exported and imported alike.
 */
#include "PrescTemplateExchange.h"

#include "DataSet.h"
#include "PrescSvArticleDataXML.h"
#include "XmlValue.h"

#include <QRegularExpression>

namespace qor {

namespace {

const QString kItemElement = QStringLiteral("PrSvTemplateItem");
const QString kArticlesElement = QStringLiteral("PrSvArticleData");
const QString kArticleElement = QStringLiteral("PrSvArticle");

// The kinds differ for empty and zero values. An empty text that is not null is written as an
// empty element under UnlessNull but left out under UnlessEmpty, and neither is read back. A
// Number of 0 is written, and a false mark leaves no element.
enum class Written {
    UnlessNull,  // exported when not null, imported when not empty
    UnlessEmpty, // exported and imported when not empty
    WhenTrue,    // a mark: exported when true, imported when present
    Number,      // exported when not null, imported when present
};

struct ExchangeField {
    const char* name;
    Written written;
};

// In the order of the element's children; PrSvArticleData comes between these and Description.
const ExchangeField kItemFields[] = {
    {"NplID", Written::UnlessNull},         {"DrugID", Written::UnlessNull},
    {"DrugName", Written::UnlessNull},      {"Strength", Written::UnlessNull},
    {"Form", Written::UnlessNull},          {"Dosage", Written::UnlessNull},
    {"ShortDosage", Written::UnlessNull},   {"WhenNecessary", Written::WhenTrue},
    {"AtcCode", Written::UnlessNull},       {"StartPackage", Written::WhenTrue},
    {"Substitute", Written::WhenTrue},      {"Iteration", Written::Number},
    {"IterationInterval", Written::Number}, {"IterationIntervalPeriod", Written::UnlessEmpty},
    {"StrengthText", Written::UnlessEmpty}, {"QuantityText", Written::UnlessEmpty},
};
// Kept out of the table because it is written after the articles.
const ExchangeField kDescription = {"Description", Written::UnlessNull};

struct ItemRow {
    QVariantHash fields;
    qint64 itemId = 0;
    qint64 parentId = 0;
};

// Walks a clone, as items is const, and copies all fields so that WriteItems can go over the rows
// repeatedly.
QList<ItemRow> RowsOf(const DataSet& items)
{
    std::unique_ptr<DataSet> rows = items.Clone();
    QList<ItemRow> result;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        ItemRow row;
        for (const FieldDef& def : rows->FieldDefs())
            row.fields.insert(def.name, rows->FieldByName(def.name).Value());
        row.itemId = row.fields.value(QStringLiteral("ItemID")).toLongLong();
        // A null parent turns into 0, which puts the row at the top level of the list.
        row.parentId = row.fields.value(QStringLiteral("ParentItemID")).toLongLong();
        result << row;
    }
    // Gives siblings a fixed order: ids 9, 3 and 5 under one parent are written as 3, 5, 9.
    std::sort(result.begin(), result.end(), [](const ItemRow& a, const ItemRow& b) { return a.itemId < b.itemId; });
    return result;
}

void AppendText(XmlNode parent, const QString& name, const QString& text)
{
    parent.AppendElement(name).SetText(text);
}

void WriteField(XmlNode element, const ExchangeField& field, const QVariant& value)
{
    const QString name = QString::fromLatin1(field.name);
    switch (field.written) {
    case Written::UnlessNull:
    case Written::Number:
        if (!value.isNull())
            AppendText(element, name, value.toString());
        break;
    case Written::UnlessEmpty:
        if (!value.toString().isEmpty())
            AppendText(element, name, value.toString());
        break;
    case Written::WhenTrue:
        if (value.toBool())
            AppendText(element, name, BoolToXml(true));
        break;
    }
}

// An empty text writes no element at all, while article data without articles leaves an empty list
// element. Quantity depends on its own presence test, so a quantity of 0 is kept.
void WriteArticles(XmlNode element, const QString& articleText)
{
    if (articleText.isEmpty())
        return;
    IXMLPrescSvArticleData articles = LoadPrescSvArticleData(articleText);
    XmlNode list = element.AppendElement(kArticlesElement);
    for (int index = 0; index < articles.Root().Count(); ++index) {
        const TXMLArticle article = articles.Root().Article(index);
        XmlNode written = list.AppendElement(kArticleElement);
        if (!article.NplPackID().isEmpty())
            AppendText(written, QStringLiteral("NplPackID"), article.NplPackID());
        if (article.HasQuantity())
            AppendText(written, QStringLiteral("Quantity"), IntToXml(article.Quantity()));
        if (!article.Package().isEmpty())
            AppendText(written, QStringLiteral("Package"), article.Package());
        if (!article.ArticleNo().isEmpty())
            AppendText(written, QStringLiteral("ArticleNo"), article.ArticleNo());
    }
}

// Writes the rows of one parent and, inside each folder, its children. Rows 1 (folder, parent 0),
// 2 (parent 1) and 3 (parent 0) give element 1 containing 2, followed by 3. Ids must not be 0,
// which means the top level, and rows below something that is not a folder are not reached.
void WriteItems(XmlNode parent, const QList<ItemRow>& rows, qint64 parentId)
{
    for (const ItemRow& row : rows) {
        if (row.parentId != parentId)
            continue;
        XmlNode element = parent.AppendElement(kItemElement);
        const bool folder = row.fields.value(QStringLiteral("Folder")).toBool();
        AppendText(element, QStringLiteral("Name"), row.fields.value(QStringLiteral("Name")).toString());
        AppendText(element, QStringLiteral("Folder"), BoolToXml(folder));
        for (const ExchangeField& field : kItemFields)
            WriteField(element, field, row.fields.value(QString::fromLatin1(field.name)));
        WriteArticles(element, row.fields.value(QStringLiteral("Article")).toString());
        WriteField(element, kDescription, row.fields.value(QString::fromLatin1(kDescription.name)));
        if (folder)
            WriteItems(element, rows, row.itemId);
    }
}

// Every line break CR LF, one trailing break dropped.
QString NormalizedLineBreaks(const QString& text)
{
    // The pair has to come first in the pattern, or CR LF would count as two breaks.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString normalized = text;
    normalized.replace(lineBreak, QStringLiteral("\r\n"));
    // For example "a\nb\n" becomes "a\r\nb\r\n" and ends as "a\r\nb". Of two trailing breaks one
    // remains.
    if (normalized.endsWith(QStringLiteral("\r\n")))
        normalized.chop(2);
    return normalized;
}

QString ChildText(const XmlNode& element, const QString& name)
{
    const XmlNode child = element.FirstChildElement(name);
    return child.IsNull() ? QString() : child.Text();
}

// A missing element leaves the field as it is, so defaults set by the caller survive.
void ReadField(const XmlNode& element, const ExchangeField& field, DataSet& items)
{
    const QString name = QString::fromLatin1(field.name);
    const XmlNode child = element.FirstChildElement(name);
    if (child.IsNull())
        return;
    Field& target = items.FieldByName(name);
    switch (field.written) {
    case Written::UnlessNull:
    case Written::UnlessEmpty:
        if (!child.Text().isEmpty())
            target.SetValue(name == QLatin1StringView("Dosage") ? NormalizedLineBreaks(child.Text()) : child.Text());
        break;
    case Written::WhenTrue:
        // The element's text decides, so a mark that is present can also set the field to false.
        target.SetValue(XmlToBool(child.Text()));
        break;
    case Written::Number:
        target.SetValue(XmlToInt(child.Text()));
        break;
    }
}

// Returns an empty text when the list element is missing or has no articles, which
// ReadTemplateItemElement takes as nothing to store.
QString ArticleTextOf(const XmlNode& element)
{
    const QList<XmlNode> written = element.FirstChildElement(kArticlesElement).IsNull()
                                       ? QList<XmlNode>()
                                       : element.FirstChildElement(kArticlesElement).ChildElements(kArticleElement);
    if (written.isEmpty())
        return QString();
    IXMLPrescSvArticleData articles = NewPrescSvArticleData();
    for (const XmlNode& source : written) {
        TXMLArticle article = articles.Root().Add();
        if (const QString id = ChildText(source, QStringLiteral("NplPackID")); !id.isEmpty())
            article.SetNplPackID(id);
        if (!source.FirstChildElement(QStringLiteral("Quantity")).IsNull())
            article.SetQuantity(XmlToInt(ChildText(source, QStringLiteral("Quantity"))));
        if (const QString package = ChildText(source, QStringLiteral("Package")); !package.isEmpty())
            article.SetPackage(package);
        if (const QString number = ChildText(source, QStringLiteral("ArticleNo")); !number.isEmpty())
            article.SetArticleNo(number);
    }
    return articles.ToString();
}

} // namespace

// Starts at parent 0, so the top-level items sit directly beside the list's name.
void WriteTemplateListEntry(XmlNode registers, const QString& listName, const DataSet& items)
{
    XmlNode entry = registers.AppendElement(QStringLiteral("RegPrSvTemplate"));
    AppendText(entry, QStringLiteral("Name"), listName);
    WriteItems(entry, RowsOf(items), 0);
}

QString TemplateListEntryName(const XmlNode& entry)
{
    return ChildText(entry, QStringLiteral("Name"));
}

// Works on a list entry and on a folder's element alike, since WriteItems nests the same element
// in both.
QList<XmlNode> TemplateItemElements(const XmlNode& parent)
{
    return parent.ChildElements(kItemElement);
}

// Sets the fields of the current record only. ItemID and ParentItemID are not part of the
// exchange, so the caller has to supply them.
void ReadTemplateItemElement(const XmlNode& element, DataSet& items)
{
    items.FieldByName(QStringLiteral("Name")).SetValue(ChildText(element, QStringLiteral("Name")));
    const QString folder = ChildText(element, QStringLiteral("Folder"));
    // Unlike the optional fields this one is always set: a missing or empty element means a
    // template, not a folder.
    items.FieldByName(QStringLiteral("Folder")).SetValue(!folder.isEmpty() && XmlToBool(folder));
    for (const ExchangeField& field : kItemFields)
        ReadField(element, field, items);
    ReadField(element, kDescription, items);
    if (const QString article = ArticleTextOf(element); !article.isEmpty())
        items.FieldByName(QStringLiteral("Article")).SetValue(article);
}

} // namespace qor
