/*
 * Lays out the columns of a referral tree list and fills it with one row per referral.
 * SetupReferralColumns must run before FillReferralRows, since the cells are addressed by column
 * number. Both follow the order of TReferralColumn, so a new column has to be added to the enum,
 * the column list and the row texts at the same place.
 */
#include "EDkReferralColumns.h"

#include "DataSet.h"
#include "EDkTexts.h"
#include "EDkTypedDataSets.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>

namespace qor::economydk {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EconomyDkReferrals", text);
}

} // namespace

void SetupReferralColumns(TZVCustomTreeList& list)
{
    // A column's place in this list is its TReferralColumn number. The last three have no caption,
    // no width and are hidden, yet their cells are still filled.
    list.SetColumns({{Tr("Received"), 85},
                     {Tr("ReferralDate"), 75},
                     {Tr("Type"), 100},
                     {Tr("PatientCodeID"), 80},
                     {Tr("PatientName"), 160},
                     {Tr("AgreementNr"), 80},
                     {Tr("Care provider"), 80},
                     {Tr("Speciality"), 60},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false}});
    for (const int column : {kReferralTypeColumn, kReferralPatientName})
        list.GetColumn(column)->SetAutoWidth(true);
    list.GetColumn(kReferralDateColumn)->SetWidensToContent(true);
}

// Rows are added to what the list already holds, so the caller clears it first. The set is left
// past its last row; to read one referral afterwards it has to be located again.
void FillReferralRows(TZVCustomTreeList& list, TReferralList& referrals)
{
    for (referrals.Rows().First(); !referrals.Rows().Eof(); referrals.Rows().Next()) {
        TZVTreeListRow& row = *list.AddRow(0, false, ShortDateText(referrals.Get(TReferrals::Received)));
        const QString texts[] = {
            ShortDateText(referrals.Get(TReferrals::ReferralDate)),
            QString::number(referrals.Get(TReferrals::ReferralType)) + QStringLiteral(", ") +
                referrals.Get(TReferrals::ReferralTypeDescription),
            referrals.Patient().DisplayCodeID(),
            referrals.Patient().Get(TPatientSet::Name),
            referrals.Get(TReferrals::AgreementNr),
            referrals.Get(TReferrals::Careliable),
            referrals.SpecialityText(),
            QString::number(referrals.Get(TReferrals::ReferralID)),
            ShortDateText(referrals.Get(TReferrals::Created)),
            QString::number(referrals.Get(TReferrals::CreatedBy)),
        };
        // AddRow already set the text of column 0, so texts starts at column 1. For example,
        // kReferralIdColumn is 8 and takes texts[7], the referral's id.
        for (int column = kReferralDateColumn; column < kReferralColumnCount; ++column)
            row.GetCell(column)->SetText(texts[column - kReferralDateColumn]);
        row.SetData(referrals.Get(TReferrals::ReferralID));
    }
}

} // namespace qor::economydk
