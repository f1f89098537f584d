#pragma once

#include "EDkTypedDataSets.h"

#include <QComboBox>
#include <functional>
#include <memory>

namespace qor::economydk {

// A drop-down with one item per row of a typed dataset, in the dataset's row order; it owns the
// dataset from Fill until the next Fill or Clear. The item index is the row's position.
class TDataSetCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    ~TDataSetCombo() override;

    // Replaces the items by one per row, with the text ItemText gives of the current row; an
    // empty dataset leaves the combo empty. When filling fails the combo is left empty and the
    // failure is not reported.
    void Fill(std::unique_ptr<TTypedADODataSet> rows, const std::function<QString(const TTypedADODataSet&)>& itemText);
    // Drops the items and the dataset.
    void ClearRows();

    // The dataset on the selected item's row; nullptr without a selection.
    TTypedADODataSet* SelectedRow();
    // Selects the item of the first row that matches; no selection when none does.
    void SelectFirst(const std::function<bool(const TTypedADODataSet&)>& matches);

private:
    std::unique_ptr<TTypedADODataSet> m_rows;
};

// The agreements with their DisplayName.
void FillAgreementCombo(TDataSetCombo& combo, std::unique_ptr<TAgreements> agreements);
// The agreement of the selected item; nullptr without a selection or agreements.
TAgreements* SelectedAgreement(TDataSetCombo& combo);
void SelectAgreement(TDataSetCombo& combo, int agreementId);
// The selected agreement's id; 0 without one.
int AgreementIDOf(TDataSetCombo& combo);

// The agreement's users with their Name.
void FillAgreementUserCombo(TDataSetCombo& combo, std::unique_ptr<TAgreementUsers> users);
// The user of the selected item; nullptr without a selection.
TAgreementUsers* SelectedAgreementUser(TDataSetCombo& combo);
// The first user with the user id; no selection for none.
void SelectAgreementUser(TDataSetCombo& combo, int userId);

// The referral types with their type number, ", " and description.
void FillReferralTypeCombo(TDataSetCombo& combo, std::unique_ptr<TReferralTypes> types);
// The type of the selected item; nullptr without a selection.
TReferralTypes* SelectedReferralType(TDataSetCombo& combo);
// The type with the id; no selection for none.
void SelectReferralType(TDataSetCombo& combo, int referralTypeId);

// One item per inconvenience code: the code, a blank and its text; the item keeps the code.
void FillInconvenienceCombo(QComboBox& combo, TInconvenienceCodes& codes);
// The code of the item; empty for no item.
QString InconvenienceCodeAt(const QComboBox& combo, int index);
QString SelectedInconvenienceCode(const QComboBox& combo);
// The first item of the code (without regard to case); no selection for none.
void SelectInconvenienceCode(QComboBox& combo, const QString& code);

// The items in the order of their texts, without regard to case; each keeps its data.
void SortItems(QComboBox& combo);

// One item per speciality: its speciality text, ", " and its name; sorted by that text.
void FillSpecialityCombo(QComboBox& combo, TSpecialities& specialities);
// The type and number of the selected item's text; empty without a selection.
QString SelectedSpecialityType(const QComboBox& combo);
QString SelectedSpecialityNr(const QComboBox& combo);
// The first item of the type and number (without regard to case); no selection for none.
void SelectSpeciality(QComboBox& combo, const QString& specialityType, const QString& specialityNr);

// One item per article group: the group, ", " and its description.
void FillArticleGroupCombo(QComboBox& combo, TArticleGroups& groups);
// The first character of the selected item; empty without a selection.
QString SelectedFirstChar(const QComboBox& combo);
// The first item starting with the text's character (without regard to case); no selection for none.
void SelectByFirstChar(QComboBox& combo, const QString& text);

} // namespace qor::economydk
