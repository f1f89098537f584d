/*
 * Holds a receipt's article lines twice: as line objects that carry the data, and as rows of a
 * display data set for the grid. The two are joined only by ArticleIndex, so a caller that adds a
 * line also adds its row, while the remove methods take out both. Lines are then either written
 * into a receipt's recordsets or saved without payment, and their Saved flag decides which of them
 * are still new. The paying part selects the lines in both cases, and AddressID, once set, is kept
 * for later calls that pass no company.
 */
#include "ArticleArray.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"

namespace qor {

using namespace EcClientFacade::Fields;
using namespace FieldDefBuilders;

namespace {

const QString kLineTrArticleId = QStringLiteral("TrArticleId");
const QString kLineType = QStringLiteral("Type");
const QString kLineEcArticleId = QStringLiteral("EcArticleId");
const QString kLineClaim = QStringLiteral("Claim");
const QString kLineTax = QStringLiteral("Tax");
const QString kLineArticleIndex = QStringLiteral("ArticleIndex");
const QString kLinePayingPart = QStringLiteral("PayingPart");
const QString kLineShortName = QStringLiteral("ShortName");
const QString kTag = QStringLiteral("Tag");
constexpr int kPaymentTagFunction = 98;
constexpr int kPaymentTagOnlyFunction = 99;

// AddDisplayRow fills these columns except Tax and ShortName. The remove methods look rows up by
// EcArticleId and ArticleIndex, so those two must stay filled with the line's own values.
std::unique_ptr<DataSet> NewDisplayDataSet()
{
    auto lines = std::make_unique<DataSet>();
    for (const FieldDef& def :
         {Integer(kLineTrArticleId), Integer(kLineType), Integer(kLineEcArticleId), Text(kArticleName, 50),
          FieldDef{kFee, FieldType::Currency}, FieldDef{kCompensation, FieldType::Currency},
          FieldDef{kLineClaim, FieldType::Currency}, FieldDef{kLineTax, FieldType::Currency}, Integer(kLineArticleIndex),
          Text(kLinePayingPart, 10), Text(kLineShortName, 10), Moment(kArticleDate)})
        lines->AddFieldDef(def);
    return lines;
}

// A paying part other than 0 or 1 gives an empty text, which leaves the grid cell blank.
QString PayingPartText(int payingPart)
{
    switch (payingPart) {
    case 0:
        return QStringLiteral("Patient");
    case 1:
        return QStringLiteral("Other");
    default:
        return {};
    }
}

// The payment type the line's tag items name, -1 for none; whether an item has function 98.
std::pair<int, bool> PaymentTypeOfLine(const TTrArticle& line, DataSet& paymentTypes)
{
    // The loop does not stop at the first hit: with two known tags on one line the later one wins,
    // and an unknown or blank tag leaves the earlier result standing.
    int type = -1;
    bool hasFunc98 = false;
    for (const TSelectedItem& item : line.MainItems) {
        if (item.SecondaryFunction != kPaymentTagFunction && item.SecondaryFunction != kPaymentTagOnlyFunction)
            continue;
        // Recorded before the tag is looked up, so an item with function 98 counts even when its
        // tag is empty or not in paymentTypes.
        hasFunc98 = hasFunc98 || item.SecondaryFunction == kPaymentTagFunction;
        const QString tag = item.SecFuncPara.trimmed();
        if (!tag.isEmpty() && paymentTypes.Locate(kTag, tag))
            type = paymentTypes.FieldByName(EcClientFacade::Fields::kEcPaymentTypeID).AsInteger();
    }
    return {type, hasFunc98};
}

} // namespace

TArticleArray::TArticleArray() : m_display(NewDisplayDataSet()) {}

// Delegates to the default constructor so that the display data set exists here too. Only the
// second number of each row is used; an id that itemTypes does not hold still gets an entry, with
// an empty name. Locate moves the caller's cursor in itemTypes.
TArticleArray::TArticleArray(const QList<std::array<int, 2>>& itemTypeMatrix, DataSet& itemTypes) : TArticleArray()
{
    for (const auto& row : itemTypeMatrix) {
        const int itemTypeId = row[1];
        const QString name = itemTypes.Locate(EcAdminFacade::Fields::kEcItemTypeID, itemTypeId)
                                 ? itemTypes.FieldByName(EcAdminFacade::Fields::kName).AsString()
                                 : QString();
        ItemTypeNames.append({itemTypeId, name});
    }
}

// Defined here, where DataSet.h is included, because destroying the unique_ptr to DataSet needs
// the complete type.
TArticleArray::~TArticleArray() = default;

TTrArticle& TArticleArray::AddLine()
{
    auto line = std::make_unique<TTrArticle>();
    line->ArticleIndex = ++m_lastArticleIndex;
    m_lines.push_back(std::move(line));
    return *m_lines.back();
}

void TArticleArray::AddDisplayRow(int trArticleId, int ecArticleId, const QString& code, const QString& name, qint64 fee,
                                  qint64 compensation, int type, int articleIndex, int payingPart, const QDate& articleDate)
{
    DataSet& lines = *m_display;
    lines.Append();
    lines.FieldByName(kLineTrArticleId).SetValue(trArticleId);
    lines.FieldByName(kLineEcArticleId).SetValue(ecArticleId);
    lines.FieldByName(kArticleName).SetAsString(code.isEmpty() ? name : code.trimmed() + QLatin1Char(' ') + name);
    lines.FieldByName(kFee).SetAsCurrencyRaw(fee);
    lines.FieldByName(kCompensation).SetAsCurrencyRaw(compensation);
    // With a fee of 3000 and a compensation of 10000, the claim is 7000 in the same raw units.
    lines.FieldByName(kLineClaim).SetAsCurrencyRaw(compensation - fee);
    lines.FieldByName(kLineType).SetValue(type);
    lines.FieldByName(kLineArticleIndex).SetValue(articleIndex);
    lines.FieldByName(kArticleDate).SetAsDateTime(articleDate.startOfDay());
    lines.FieldByName(kLinePayingPart).SetAsString(PayingPartText(payingPart));
    lines.Post();
    // The new row is not the current one afterwards, so code that wants to work on it must locate
    // it first.
    lines.First();
}

// The grid row is not searched for: whichever row is current gets deleted. Callers therefore
// position the data set on the line's row first, as RemoveArticle and RemovePendingLines do with
// Locate. The row goes even when no line has that number.
void TArticleArray::RemoveLine(int articleIndex)
{
    const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                    [articleIndex](const auto& line) { return line->ArticleIndex == articleIndex; });
    if (found != m_lines.end())
        m_lines.erase(found);
    if (!m_display->IsEmpty())
        m_display->Delete();
}

void TArticleArray::RemoveArticle(int ecArticleId)
{
    if (m_display->Locate(kLineEcArticleId, ecArticleId))
        RemoveLine(m_display->FieldByName(kLineArticleIndex).AsInteger());
}

int TArticleArray::RemovePendingLines()
{
    // The numbers are collected first because RemoveLine erases from m_lines, which would
    // invalidate the iterators of a loop running over it.
    QList<int> pending;
    for (const auto& line : m_lines)
        if (line->IsPendingLine())
            pending << line->ArticleIndex;
    for (const int articleIndex : pending)
        if (m_display->Locate(kLineArticleIndex, articleIndex))
            RemoveLine(articleIndex);
    return int(pending.size());
}

bool TArticleArray::HasPayingPart(int payingPart) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [payingPart](const auto& line) { return line->PayingPart == payingPart; });
}

qint64 TArticleArray::FeeSum(int payingPart) const
{
    qint64 sum = 0;
    for (const auto& line : m_lines)
        if (line->PayingPart == payingPart)
            sum += line->Fee;
    return sum;
}

// PaymentTypeID is not reset here, so a further call starts from the earlier result, while
// LineWithoutFunc98 is worked out afresh. Lines naming types 3, 5 and 5 give 3, then 0, and it
// stays 0, since only -1 is replaced by a line's type.
bool TArticleArray::DetectPaymentType(DataSet& paymentTypes)
{
    LineWithoutFunc98 = false;
    for (const auto& line : m_lines) {
        const auto [type, hasFunc98] = PaymentTypeOfLine(*line, paymentTypes);
        LineWithoutFunc98 = LineWithoutFunc98 || !hasFunc98;
        if (PaymentTypeID == -1)
            PaymentTypeID = type;
        else if (PaymentTypeID != type)
            PaymentTypeID = 0;
    }
    return PaymentTypeID > 0;
}

void TArticleArray::RenewForPatient(int patientId, const QDate& visitDate, const QDateTime& created)
{
    // The list's own PatientID changes too, because WriteLines passes that one, not the line's,
    // when it writes new lines.
    PatientID = patientId;
    for (const auto& line : m_lines) {
        line->Renew(visitDate, created);
        line->PatientID = patientId;
    }
}

// Does not mark lines as saved; SaveLines does that itself once the server call is through. For a
// stored pending claim line with TrArticleID 512, only a claim is appended, under -512, and with
// skipClaim nothing is.
void TArticleArray::WriteLines(TArticleRecordsets& recordsets, int payingPart, int addressId, bool skipClaim)
{
    if (addressId > 0)
        AddressID = addressId;
    for (const auto& line : m_lines) {
        if (line->PayingPart != payingPart)
            continue;
        if (!line->Saved)
            line->WriteTo(recordsets, PatientID, AddressID, skipClaim);
        else if (line->IsPendingLine() && line->IsClaimLine() && !skipClaim)
            // A pending line taken over is named by its stored id, negated.
            line->AppendClaim(recordsets.Claims, -line->TrArticleID);
    }
}

QList<int> TArticleArray::StoredLineIds(int payingPart) const
{
    QList<int> ids;
    for (const auto& line : m_lines)
        if (line->PayingPart == payingPart && line->Saved && line->TrArticleID > 0)
            ids << line->TrArticleID;
    return ids;
}

TTrArticle& TArticleArray::AddStoredLine(const FacadeSession& session, int trArticleId,
                                         const IXMLEcModuleCommonSettings& settings, int payingPart, const QString& patientInfo)
{
    // Read before AddLine, so that an exception from the call leaves no empty line in the list.
    const FacadeDataSet row = FacadeProxy::Call(session, EcClientFacade::GetTrArticle, trArticleId);
    row->First();
    TTrArticle& line = AddLine();
    // Loading comes first so that the settings, paying part and patient info given by the caller
    // are what the line ends up with. No grid row is added here.
    line.LoadFromRow(session, *row);
    line.Settings = settings;
    line.PayingPart = payingPart;
    if (!patientInfo.isEmpty())
        line.PatientInfo = patientInfo;
    return line;
}

void TArticleArray::SaveLines(const FacadeSession& session, int ecModuleId, int payingPart, int addressId, bool printAfter,
                              const TZVParty* party)
{
    // Set before MovePendingLines, which compares each line's company with this one; WriteLines
    // alone would set it too late.
    if (addressId > 0)
        AddressID = addressId;
    // Done ahead of the early return, so stored lines change payer even when there is nothing new
    // to save.
    MovePendingLines(session, payingPart);
    if (std::none_of(m_lines.begin(), m_lines.end(),
                     [payingPart](const auto& line) { return line->PayingPart == payingPart && !line->Saved; }))
        return;
    auto [main, articles, items] = FacadeProxy::Call(session, EcClientFacade::NewTransactionRecordsets);
    auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(session, EcClientFacade::NewArticleDetailRecordsets);
    TArticleRecordsets recordsets{*articles, *items, *itemCodes, *itemFuncs, *claims};
    // Claims are skipped, and the claims recordset, needed only to build recordsets, is not sent
    // to the server.
    WriteLines(recordsets, payingPart, addressId, true);
    FacadeProxy::Call(session, EcClientFacade::SavePendingArticles, ecModuleId, *articles, *items, *itemCodes, *itemFuncs);
    for (const auto& line : m_lines) {
        if (line->PayingPart != payingPart || line->Saved)
            continue;
        // Marked only after the server call has returned; from then on, a second save passes over
        // the line and neither stores nor prints it again.
        line->Saved = true;
        line->Party = party;
        if (printAfter)
            line->Print();
    }
}

void TArticleArray::MovePendingLines(const FacadeSession& session, int payingPart)
{
    for (const auto& line : m_lines) {
        if (line->PayingPart != payingPart || !line->IsPendingLine() || line->AddressID == AddressID)
            continue;
        const FacadeDataSet stored = FacadeProxy::Call(session, EcClientFacade::GetTrArticle, line->TrArticleID);
        stored->First();
        stored->Edit();
        // Without a company the field becomes null instead of 0: a line stored for company 7 in a
        // list with AddressID 0 is written back with no company.
        stored->FieldByName(kAddressID).SetValue(AddressID > 0 ? QVariant(AddressID) : QVariant());
        stored->Post();
        FacadeProxy::Call(session, EcClientFacade::UpdateTrArticle, *stored);
        // Keeps the line in step with the stored row, so the next call finds them equal and makes
        // no server calls for it.
        line->AddressID = AddressID;
    }
}

} // namespace qor
