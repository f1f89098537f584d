#include "EDkDataSetCombo.h"

#include "DataSet.h"
#include "Error.h"

#include <QCollator>

#include <algorithm>

namespace qor::economydk {

TDataSetCombo::~TDataSetCombo() = default;

void TDataSetCombo::ClearRows()
{
    clear();
    m_rows.reset();
}

void TDataSetCombo::Fill(std::unique_ptr<TTypedADODataSet> rows, const std::function<QString(const TTypedADODataSet&)>& itemText)
{
    ClearRows();
    if (!rows || rows->Rows().IsEmpty())
        return;
    try {
        QStringList texts;
        for (rows->Rows().First(); !rows->Rows().Eof(); rows->Rows().Next())
            texts << itemText(*rows);
        addItems(texts);
        m_rows = std::move(rows);
    } catch (const Exception&) {
        ClearRows();
    }
    setCurrentIndex(-1);
}

TTypedADODataSet* TDataSetCombo::SelectedRow()
{
    if (!m_rows || currentIndex() < 0)
        return nullptr;
    m_rows->Rows().First();
    m_rows->Rows().MoveBy(currentIndex());
    return m_rows.get();
}

void TDataSetCombo::SelectFirst(const std::function<bool(const TTypedADODataSet&)>& matches)
{
    setCurrentIndex(-1);
    if (!m_rows)
        return;
    int position = 0;
    for (m_rows->Rows().First(); !m_rows->Rows().Eof(); m_rows->Rows().Next(), ++position) {
        if (matches(*m_rows)) {
            setCurrentIndex(position);
            return;
        }
    }
}

void FillAgreementCombo(TDataSetCombo& combo, std::unique_ptr<TAgreements> agreements)
{
    combo.Fill(std::move(agreements),
               [](const TTypedADODataSet& rows) { return static_cast<const TAgreements&>(rows).DisplayName(); });
}

TAgreements* SelectedAgreement(TDataSetCombo& combo)
{
    return dynamic_cast<TAgreements*>(combo.SelectedRow());
}

int AgreementIDOf(TDataSetCombo& combo)
{
    const TAgreements* agreement = SelectedAgreement(combo);
    return agreement ? agreement->Get(TAgreements::AgreementID) : 0;
}

void SelectAgreement(TDataSetCombo& combo, int agreementId)
{
    combo.SelectFirst([agreementId](const TTypedADODataSet& rows) {
        return static_cast<const TAgreements&>(rows).Get(TAgreements::AgreementID) == agreementId;
    });
}

void FillReferralTypeCombo(TDataSetCombo& combo, std::unique_ptr<TReferralTypes> types)
{
    combo.Fill(std::move(types), [](const TTypedADODataSet& rows) {
        const auto& type = static_cast<const TReferralTypes&>(rows);
        return type.Get(TReferralTypes::ReferralType) + QStringLiteral(", ") + type.Get(TReferralTypes::Description);
    });
}

TReferralTypes* SelectedReferralType(TDataSetCombo& combo)
{
    return dynamic_cast<TReferralTypes*>(combo.SelectedRow());
}

void SelectReferralType(TDataSetCombo& combo, int referralTypeId)
{
    combo.SelectFirst([referralTypeId](const TTypedADODataSet& rows) {
        return static_cast<const TReferralTypes&>(rows).Get(TReferralTypes::ReferralTypeID) == referralTypeId;
    });
}

namespace {

// The first item for which the test holds; no selection for none.
void SelectFirstItem(QComboBox& combo, const std::function<bool(const QString&)>& matches)
{
    combo.setCurrentIndex(-1);
    for (int index = 0; index < combo.count(); ++index) {
        if (matches(combo.itemText(index))) {
            combo.setCurrentIndex(index);
            return;
        }
    }
}

QString SelectedText(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? QString() : combo.currentText();
}

} // namespace

void FillAgreementUserCombo(TDataSetCombo& combo, std::unique_ptr<TAgreementUsers> users)
{
    combo.Fill(std::move(users),
               [](const TTypedADODataSet& rows) { return static_cast<const TAgreementUsers&>(rows).Get(TUserData::Name); });
}

TAgreementUsers* SelectedAgreementUser(TDataSetCombo& combo)
{
    return dynamic_cast<TAgreementUsers*>(combo.SelectedRow());
}

void SelectAgreementUser(TDataSetCombo& combo, int userId)
{
    combo.SelectFirst([userId](const TTypedADODataSet& rows) {
        return static_cast<const TAgreementUsers&>(rows).Get(TUserData::UserID) == userId;
    });
}

void FillInconvenienceCombo(QComboBox& combo, TInconvenienceCodes& codes)
{
    combo.clear();
    for (codes.Rows().First(); !codes.Rows().Eof(); codes.Rows().Next()) {
        const QString code = codes.Get(TInconvenienceCodes::InconvenienceCode);
        combo.addItem(code + QLatin1Char(' ') + codes.Get(TInconvenienceCodes::InconvenienceText), code);
    }
}

QString InconvenienceCodeAt(const QComboBox& combo, int index)
{
    return index < 0 ? QString() : combo.itemData(index).toString();
}

QString SelectedInconvenienceCode(const QComboBox& combo)
{
    return InconvenienceCodeAt(combo, combo.currentIndex());
}

void SelectInconvenienceCode(QComboBox& combo, const QString& code)
{
    combo.setCurrentIndex(-1);
    for (int index = 0; index < combo.count(); ++index) {
        if (InconvenienceCodeAt(combo, index).compare(code, Qt::CaseInsensitive) == 0) {
            combo.setCurrentIndex(index);
            return;
        }
    }
}

void SortItems(QComboBox& combo)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, QVariant>> items;
    for (int index = 0; index < combo.count(); ++index)
        items.emplace_back(combo.itemText(index), combo.itemData(index));
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& left, const auto& right) { return collator.compare(left.first, right.first) < 0; });
    combo.clear();
    for (const auto& [text, data] : items)
        combo.addItem(text, data);
}

void FillSpecialityCombo(QComboBox& combo, TSpecialities& specialities)
{
    combo.clear();
    for (specialities.Rows().First(); !specialities.Rows().Eof(); specialities.Rows().Next())
        combo.addItem(specialities.SpecialityText() + QStringLiteral(", ") + specialities.Get(TSpecialities::Name));
    SortItems(combo);
}

QString SelectedSpecialityType(const QComboBox& combo)
{
    const QString text = SelectedText(combo);
    return text.isEmpty() ? QString() : SpecialityTypeOf(text);
}

QString SelectedSpecialityNr(const QComboBox& combo)
{
    const QString text = SelectedText(combo);
    return text.isEmpty() ? QString() : SpecialityNrOf(text);
}

void SelectSpeciality(QComboBox& combo, const QString& specialityType, const QString& specialityNr)
{
    SelectFirstItem(combo, [&](const QString& text) {
        return SpecialityTypeOf(text).compare(specialityType, Qt::CaseInsensitive) == 0 &&
               SpecialityNrOf(text).compare(specialityNr, Qt::CaseInsensitive) == 0;
    });
}

void FillArticleGroupCombo(QComboBox& combo, TArticleGroups& groups)
{
    combo.clear();
    for (groups.Rows().First(); !groups.Rows().Eof(); groups.Rows().Next())
        combo.addItem(groups.Get(TArticleGroups::ArticleGroup) + QStringLiteral(", ") + groups.Get(TArticleGroups::Description));
}

QString SelectedFirstChar(const QComboBox& combo)
{
    return FirstCharText(SelectedText(combo));
}

void SelectByFirstChar(QComboBox& combo, const QString& text)
{
    SelectFirstItem(combo, [&](const QString& item) {
        return !text.isEmpty() && FirstCharText(item).compare(FirstCharText(text), Qt::CaseInsensitive) == 0;
    });
}

} // namespace qor::economydk
