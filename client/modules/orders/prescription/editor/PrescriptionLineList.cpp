/*
 * Decides which kind of line a drug, a saved row or a template becomes, creates the matching frame
 * and keeps the lines of a prescription in order. The kind chosen by one of the LineKind functions
 * goes to CreateLineFrame, whose result is handed to TPrescriptionLineList. The two checks on
 * patient rows move the cursor of the data set they are given.
 */
#include "PrescriptionLineList.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ComponentNames.h"
#include "FramePrescriptionDrug.h"
#include "FramePrescriptionDrugX.h"
#include "FramePrescriptionFree.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "PrescriptionTexts.h"
#include "SilRecords.h"

#include <optional>

namespace qor {

namespace Fields = PrescSVFacade::Fields;

namespace {

const QString kExtemporeArticleNo = QStringLiteral("660000");
const QString kLicenceArticleNo = QStringLiteral("670000");

// An empty result lets each caller choose its own fallback through value_or.
std::optional<quint8> KindOfArticleNo(const QString& articleNo)
{
    if (articleNo == kExtemporeArticleNo)
        return lkExtempore;
    if (articleNo == kLicenceArticleNo)
        return lkLicence;
    return std::nullopt;
}

} // namespace

quint8 LineKindOfDrug(const sil::Drug& drug)
{
    const QString code = drug.drugClassificationCode.trimmed();
    return code.isEmpty() || code == QLatin1String("-") ? lkDrug : lkSpecialFormDrug;
}

quint8 FreeLineKindOfArticles(const QStringList& articleNos)
{
    return articleNos.size() == 1 ? KindOfArticleNo(articleNos.first()).value_or(lkFreeText) : quint8(lkFreeText);
}

quint8 FreeLineKindOfTemplate(TZVPrescTemplate& prescTemplate)
{
    quint8 kind = lkFreeText;
    TXMLPrescSvArticleData articles = prescTemplate.Articles().Root();
    // An article with another number keeps the kind found so far: 660000 followed by an ordinary
    // number stays extempore, while 660000 followed by 670000 becomes licence.
    for (int index = 0; index < articles.Count(); ++index)
        kind = KindOfArticleNo(articles.Article(index).ArticleNo()).value_or(kind);
    return kind;
}

bool ConflictsWithAtcCodes(DataSet& rows, const QString& atcCodeList, const QString& category)
{
    const QStringList codes = atcCodeList.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // A row without an ATC code, or one that has been cancelled, cannot conflict.
        const QString rowCode = rows.FieldByName(Fields::kATCCode).AsString();
        if (rowCode.trimmed().isEmpty() || rows.FieldByName(Fields::kCancelDataRowID).AsInteger() != 0)
            continue;
        if (!category.isEmpty() && rows.FieldByName(Fields::kCategory).AsString() != category)
            continue;
        for (const QString& code : codes)
            if (AtcCodesMatch(rowCode, code))
                return true;
    }
    return false;
}

bool HasSignalInForce(DataSet& attentions, const QString& category)
{
    for (attentions.First(); !attentions.Eof(); attentions.Next())
        if (attentions.FieldByName(Fields::kCategory).AsString() == category &&
            attentions.FieldByName(Fields::kCancelDataRowID).AsInteger() == 0)
            return true;
    return false;
}

// Any kind other than the two drug kinds gets the free-text frame; LineKind then keeps the exact
// kind, which the frame type alone does not tell.
std::unique_ptr<TZVPrescriptionBase> CreateLineFrame(quint8 kind, QWidget* parent)
{
    std::unique_ptr<TZVPrescriptionBase> line;
    if (kind == lkDrug)
        line = std::make_unique<TZVPrescriptionDrug>(parent);
    else if (kind == lkSpecialFormDrug)
        line = std::make_unique<TZVPrescriptionDrugX>(parent);
    else
        line = std::make_unique<TZVPrescriptionFree>(parent);
    line->LineKind = kind;
    line->setObjectName(MakeUniqueComponentName(QStringLiteral("P")));
    return line;
}

TZVPrescriptionBase& TPrescriptionLineList::Add(std::unique_ptr<TZVPrescriptionBase> line)
{
    m_lines.push_back(std::move(line));
    return *m_lines.back();
}

int TPrescriptionLineList::Remove(int index)
{
    m_lines.erase(m_lines.begin() + index);
    if (m_lines.empty())
        return -1;
    return qMax(0, index - 1);
}

qint64 TPrescriptionLineList::TotalCost() const
{
    qint64 total = 0;
    for (const auto& line : m_lines)
        total += line->GetCost();
    return total;
}

bool TPrescriptionLineList::HasLineOfKind(quint8 kind) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [kind](const auto& line) { return line->LineKind == kind; });
}

// True for an empty list. Free-text lines are passed over, so they do not block one another.
bool TPrescriptionLineList::IsFreeTextAllowed() const
{
    return std::none_of(m_lines.begin(), m_lines.end(),
                        [](const auto& line) { return line->LineKind != lkFreeText && line->OutputType() == otEPrescription; });
}

} // namespace qor
