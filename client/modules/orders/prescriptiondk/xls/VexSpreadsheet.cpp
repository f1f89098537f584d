/*
 * Serves drug catalogue queries from an Excel workbook that is read once, at construction, into
 * lists in memory. Each sheet becomes a list of row structs, and the queries scan these lists
 * through one search template that takes a matcher, a key getter and a record getter. Names and
 * ATC codes match by pattern, drug ids by whole value. If no workbook can be used, the lists stay
 * empty and the version is a built-in one. Package leaflets do not come from the workbook: one
 * sample text answers for any drug.
 */
#include "VexSpreadsheet.h"

#include "DialogService.h"
#include "VexSearchKey.h"
#include "XlsWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qor::vex {

namespace {

const QString kWorkbookName = QStringLiteral("VEX.xls");

// Keeps the trade name and ATC code of the sheet row beside the article, so articles can be
// searched by them without looking up the drug.
struct ArticleRow {
    Article article;
    QString tradeName;
    QString atcCode;
};

// Pairs a pattern with the drug id it is searched by, for dosage and indication patterns alike.
template <typename Pattern>
struct PatternRow {
    QString drugId;
    Pattern pattern;
};

// Name and ATC keys: one ending in "%" matches as a prefix, any other the whole value.
auto ByPattern(const QString& key)
{
    // The key is captured by value because the matcher outlives this call, and a reference could
    // point to a string that is gone by then.
    return [key](const QString& value) { return MatchesSearchKey(key, value); };
}

// Drug ids: the whole value, a "%" included.
auto ById(const QString& key)
{
    // Letter case is ignored, so "ab1" finds "AB1", but "ab%" finds only an id that really ends in
    // a percent sign.
    return [key](const QString& value) { return value.compare(key, Qt::CaseInsensitive) == 0; };
}

// The records of the rows whose key matches, at most kMaxRecords.
template <typename Row, typename Matches, typename KeyOf, typename RecordOf>
auto Search(const QList<Row>& rows, Matches matches, KeyOf keyOf, RecordOf recordOf)
{
    // The element type is whatever recordOf returns, without const or reference. rows.first() is
    // only named inside decltype and never runs, so an empty list does no harm.
    QList<std::decay_t<decltype(recordOf(rows.first()))>> found;
    for (const Row& row : rows) {
        // Testing before the match ends the scan as soon as the limit is reached. What is returned
        // are the first matches in sheet order, with no sign that more were left out.
        if (found.size() == VEXDummy::kMaxRecords)
            break;
        if (matches(keyOf(row)))
            found.append(recordOf(row));
    }
    return found;
}

// Getters handed to Search as keyOf or recordOf. They return copies, so results do not refer to
// the stored rows.
const auto kSame = [](const auto& row) { return row; };
const auto kArticleOf = [](const ArticleRow& row) { return row.article; };
const auto kPatternDrugId = [](const auto& row) { return row.drugId; };
const auto kPatternOf = [](const auto& row) { return row.pattern; };

// The data rows of a sheet: from row 2 to the last before the first blank column 1.
template <typename Row, typename ReadRow>
QList<Row> ReadRows(const XlsSheet& sheet, ReadRow readRow)
{
    QList<Row> rows;
    // Row 1 is passed over. A gap ends the sheet: with ids in rows 2, 3 and 5, row 5 is not read.
    // A cell holding only spaces counts as blank.
    for (int row = 2; !sheet.Text(row, 1).trimmed().isEmpty(); ++row)
        rows.append(readRow(row));
    return rows;
}

// Column numbers start at 1 and are the whole contract with the "Drugs" sheet, as no heading is
// checked. Moving a column there shifts values into the wrong fields. Column 9 is not read.
Drug ReadDrug(const XlsSheet& sheet, int row)
{
    Drug drug;
    drug.VEXDrugId = sheet.Text(row, 1);
    drug.TradeName = sheet.Text(row, 2);
    drug.CompanyName = sheet.Text(row, 3);
    drug.AtcCode = sheet.Text(row, 4);
    drug.StrengthNumeric = float(sheet.Number(row, 5));
    drug.StrengthUnit = sheet.Text(row, 6);
    drug.StrengthText = sheet.Text(row, 7);
    drug.Substitution = sheet.Boolean(row, 8);
    drug.FormTextShort = sheet.Text(row, 10);
    drug.FormText = sheet.Text(row, 11);
    drug.Narcotic = sheet.Boolean(row, 12);
    drug.WarningTraffic = sheet.Boolean(row, 13);
    drug.WarningLactation = sheet.Boolean(row, 14);
    drug.WarningPregnancy = sheet.Boolean(row, 15);
    drug.Interaction = sheet.Boolean(row, 16);
    drug.EuroMedic = sheet.Boolean(row, 17);
    drug.PrescNotNeeded = sheet.Boolean(row, 18);
    drug.DosDispensable = sheet.Boolean(row, 19);
    drug.BenefitClause = sheet.Boolean(row, 20);
    return drug;
}

ArticleRow ReadArticle(const XlsSheet& sheet, int row)
{
    ArticleRow read;
    // The reference fills the article inside the returned row directly. Columns 3 and 5 go to the
    // row's search keys instead, and column 4 is not read.
    Article& article = read.article;
    article.VEXDrugId = sheet.Text(row, 1);
    article.ArticleNo = sheet.Integer(row, 2);
    read.tradeName = sheet.Text(row, 3);
    read.atcCode = sheet.Text(row, 5);
    article.PackageSizeNumeric = float(sheet.Number(row, 6));
    article.PackageSizeUnit = sheet.Text(row, 7);
    article.PackageSizeText = sheet.Text(row, 8);
    article.PackageText = sheet.Text(row, 9);
    article.PriceGroup = sheet.Text(row, 10);
    article.PriceTotal = float(sheet.Number(row, 11));
    article.PriceUnit = float(sheet.Number(row, 12));
    article.PriceDDD = float(sheet.Number(row, 13));
    article.PriceCheapest = float(sheet.Number(row, 14));
    return read;
}

VEXVersion ReadVersion(const XlsSheet& sheet)
{
    // The values stand in column 2 of rows 1 to 5 and are assigned by position, so the rows must
    // follow the order of VEXVersion's fields.
    return {sheet.Text(1, 2), sheet.Text(2, 2), sheet.Text(3, 2), sheet.Text(4, 2), sheet.Text(5, 2)};
}

VEXVersion FixedVersion()
{
    return {QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("LMS016"), QStringLiteral("0.3"), QStringLiteral("0.4")};
}

// The trade name and form text carry <br> markup as well as the body, so whoever shows these
// fields meets HTML in them too.
FassText SampleFassText()
{
    FassText text;
    text.FassTextId = QStringLiteral("25");
    text.TradeName = QStringLiteral("Penivik<br>");
    text.CompanyName = QStringLiteral("Nordvik Pharma");
    text.FormText = QStringLiteral("Filmovertrukne<br>tabletter");
    text.AtcCode = QStringLiteral("J01CE02");
    text.Characteristic = QStringLiteral("Phenoxymethylpenicillin (kaliumsalt)");
    text.IsPrescriptionRequired = true;
    text.Text = QStringLiteral("<html><head><title>Penivik</title></head><body>"
                               "<h1>Penivik filmovertrukne tabletter</h1>"
                               "<h2>Hvad er Penivik</h2><p>Penivik er et penicillin mod infektioner.</p>"
                               "<h2>Dosering</h2><p>Tag tabletterne med et glas vand, som laegen har foreskrevet.</p>"
                               "<h2>Bivirkninger</h2><p>Som alle laegemidler kan Penivik give bivirkninger.</p>"
                               "</body></html>");
    return text;
}

} // namespace

// Everything the queries answer from. A fresh one has an empty path, empty lists and the fixed
// version, which is the state kept when no workbook is loaded.
struct VEXDummy::Data {
    QString path;
    VEXVersion version = FixedVersion();
    QList<Drug> drugs;
    QList<ArticleRow> articles;
    QList<PatternRow<DosagePattern>> dosagePatterns;
    QList<PatternRow<IndicationPattern>> indicationPatterns;

    // Fills the members sheet by sheet and may throw part way, leaving some lists filled and
    // others empty. The constructor therefore runs it on a separate object.
    void Read(const XlsWorkbook& workbook)
    {
        const XlsSheet& drugSheet = workbook.Sheet(QStringLiteral("Drugs"));
        drugs = ReadRows<Drug>(drugSheet, [&](int row) { return ReadDrug(drugSheet, row); });
        const XlsSheet& articleSheet = workbook.Sheet(QStringLiteral("Articles"));
        articles = ReadRows<ArticleRow>(articleSheet, [&](int row) { return ReadArticle(articleSheet, row); });
        const XlsSheet& dosageSheet = workbook.Sheet(QStringLiteral("DosagePatterns"));
        dosagePatterns = ReadRows<PatternRow<DosagePattern>>(dosageSheet, [&](int row) {
            // The braces fill the pattern by position: column 2 is the number and column 3 the
            // text. The last two members are not in the sheet and stay empty and 0.
            return PatternRow<DosagePattern>{dosageSheet.Text(row, 1),
                                             {dosageSheet.Integer(row, 2), dosageSheet.Text(row, 3), {}, 0}};
        });
        const XlsSheet& indicationSheet = workbook.Sheet(QStringLiteral("IndicationPatterns"));
        indicationPatterns = ReadRows<PatternRow<IndicationPattern>>(indicationSheet, [&](int row) {
            return PatternRow<IndicationPattern>{indicationSheet.Text(row, 1),
                                                 {indicationSheet.Integer(row, 2), indicationSheet.Text(row, 3), 0}};
        });
        version = ReadVersion(workbook.Sheet(QStringLiteral("Version")));
    }
};

// A given path is used only if it exists. Otherwise VEX.xls in the program folder is tried, so a
// mistyped path falls back without a message.
VEXDummy::VEXDummy(const QString& path, const QString& programFolder) : m_data(std::make_unique<Data>())
{
    const QString workbookPath = path.isEmpty() || !QFileInfo::exists(path) ? QDir(programFolder).filePath(kWorkbookName) : path;
    // Having no workbook at all is not an error. The object then finds no drugs, articles or
    // patterns.
    if (!QFileInfo::exists(workbookPath))
        return;
    try {
        // Reading into a local first means that an XlsError at a late sheet discards the drugs
        // already read, and m_data keeps its initial state. The move happens only after the whole
        // workbook was read.
        Data read;
        read.Read(XlsWorkbook::Open(workbookPath));
        read.path = workbookPath;
        *m_data = std::move(read);
    } catch (const XlsError& error) {
        // The user is told and construction goes on, so the caller still gets a working source
        // without drugs. Exceptions other than XlsError pass through.
        Dialogs().ShowMessage({QString(),
                               QStringLiteral("The drug spreadsheet \"%1\" is not used: %2\r\nNo drug of it is taken.")
                                   .arg(QDir::toNativeSeparators(workbookPath), error.Message()),
                               MsgDlgType::mtError, mbOK});
    }
}

// Defined here because unique_ptr needs the complete Data type to delete it.
VEXDummy::~VEXDummy() = default;

QString VEXDummy::DefaultProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Empty unless a workbook was read successfully, so it also tells whether the answers come from a
// file. The reference is valid as long as this object.
const QString& VEXDummy::WorkbookPath() const
{
    return m_data->path;
}

std::optional<VEXVersion> VEXDummy::getVEXVersion()
{
    // Has a value even without a workbook, namely the fixed version.
    return m_data->version;
}

ArrayOfDrug VEXDummy::getDrugsByTradeName(const QString& sTradeName)
{
    return Search(
        m_data->drugs, ByPattern(sTradeName), [](const Drug& drug) { return drug.TradeName; }, kSame);
}

ArrayOfDrug VEXDummy::getDrugsByAtcCode(const QString& sAtcCode)
{
    return Search(
        m_data->drugs, ByPattern(sAtcCode), [](const Drug& drug) { return drug.AtcCode; }, kSame);
}

// Returns a list because nothing stops a sheet from repeating an id. The lookup of a single drug
// takes the first row, the lookup by id list takes them all.
ArrayOfDrug VEXDummy::DrugsWithId(const QString& drugId) const
{
    return Search(
        m_data->drugs, ById(drugId), [](const Drug& drug) { return drug.VEXDrugId; }, kSame);
}

std::optional<Drug> VEXDummy::getDrugByDrugId(const QString& sDrugId)
{
    const ArrayOfDrug found = DrugsWithId(sDrugId);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

ArrayOfArticle VEXDummy::getArticlesByTradeName(const QString& sTradeName)
{
    // The name compared is the one in the article's own row, so an article is found even if the
    // "Drugs" sheet has no such drug.
    return Search(
        m_data->articles, ByPattern(sTradeName), [](const ArticleRow& row) { return row.tradeName; }, kArticleOf);
}

ArrayOfArticle VEXDummy::getArticlesByAtcCode(const QString& sAtcCode)
{
    return Search(
        m_data->articles, ByPattern(sAtcCode), [](const ArticleRow& row) { return row.atcCode; }, kArticleOf);
}

ArrayOfArticle VEXDummy::getArticlesByVEXDrugID(const QString& sDrugId)
{
    return Search(
        m_data->articles, ById(sDrugId), [](const ArticleRow& row) { return row.article.VEXDrugId; }, kArticleOf);
}

ArrayOfDosagePattern VEXDummy::getDosagePattern(const QString& sDrugId)
{
    return Search(m_data->dosagePatterns, ById(sDrugId), kPatternDrugId, kPatternOf);
}

ArrayOfIndicationPattern VEXDummy::getIndicationPattern(const QString& sDrugId)
{
    return Search(m_data->indicationPatterns, ById(sDrugId), kPatternDrugId, kPatternOf);
}

QList<std::optional<Drug>> VEXDummy::getDrugsByDrugIdList(const ArrayOfString& aDrugId)
{
    QList<std::optional<Drug>> found;
    // Results follow the order of the ids asked for, but an unknown id adds no empty entry. Asking
    // for 1, 9 and 2 when 9 is unknown gives two entries, so positions do not line up with the
    // input. The record limit applies to each id, not to the total.
    for (const QString& drugId : aDrugId)
        for (const Drug& drug : DrugsWithId(drugId))
            found.append(drug);
    return found;
}

ArrayOfFassText VEXDummy::getFassTextsByDrugId(const QString&)
{
    return {SampleFassText()};
}

} // namespace qor::vex
