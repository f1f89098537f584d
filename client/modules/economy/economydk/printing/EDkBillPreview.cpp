#include "EDkBillPreview.h"

#include "DataSet.h"
#include "EDkPreviewLoading.h"
#include "EDkPreviewTable.h"
#include "EDkReferralPreview.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ImageList.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVPerson.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace qor::economydk {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EconomyDkPreview", text);
}

constexpr int kGreenImage = 4;
constexpr int kYellowImage = 5;
constexpr int kRedImage = 6;

// The quantity as the compact table shows it: empty for 1, else the number and "*".
QString QuantityMark(double quantity)
{
    return quantity == 1.0 ? QString() : QLocale().toString(quantity) + QLatin1Char('*');
}

struct BillSums {
    qint64 privateSum = 0;
    qint64 insuranceSum = 0;
    bool anyReimbursement = false;
};

BillSums SumsOf(TPatientArticleSet& lines)
{
    BillSums sums;
    for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next()) {
        const double quantity = lines.Get(TPatientArticleSet::Quantity);
        sums.privateSum += AmountTimes(lines.ChargedFeeIncludingTax(), quantity);
        sums.insuranceSum += AmountTimes(lines.Get(TPatientArticleSet::Reimbursement), quantity);
        sums.anyReimbursement = sums.anyReimbursement || lines.Has(TPatientArticleSet::Reimbursement);
    }
    return sums;
}

void FillHeader(TfrmPreViewRich& preview, const TBillPreviewSources& sources, const TBillSet& bill)
{
    TZVPanelHead& head = *preview.Head();
    head.SetImages(sources.headerImages.Icons());
    head.SetImageIndex(kBillHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(Tr("Bill (DK)"));
    head.GetColumn(1)->SetText(ShortDateText(bill.Get(TBillSet::BillDate)));
    head.GetColumn(2)->SetText(sources.userOf(bill.Get(TBillSet::Responsible)).Initial());
}

void AddReferralRows(TfrmPreViewRich& preview, const TReferrals& referral)
{
    const QString careliable = referral.Get(TReferrals::Careliable);
    QString text = ShortDateText(referral.Get(TReferrals::ReferralDate));
    if (!careliable.isEmpty())
        text += QStringLiteral("  ") + careliable;
    preview.AddTextRow(Tr("Referral"), text + QLatin1Char('\n') + ReferralTypeLines(referral));
    preview.AddTextRow(Tr("ReferralBillCount"), QString::number(referral.Get(TReferrals::ReferralBillCount)));
}

void FillRows(TfrmPreViewRich& preview, const TBillPreviewSources& sources, const TBillSet& bill, TPatientArticleSet& lines)
{
    if (lines.Rows().IsEmpty()) {
        preview.SetTextRow(0, Tr("No Articles"), QString());
    } else {
        const BillSums sums = SumsOf(lines);
        QString insurance = CurrencyText(sums.insuranceSum);
        if (!sums.anyReimbursement)
            insurance.replace(QLatin1Char('0'), QLatin1Char('-'));
        preview.SetTextRow(0, Tr("Private"), CurrencyText(sums.privateSum));
        preview.AddTextRow(Tr("Health Insurance"), insurance);
        preview.AddTableRow(Tr("Articles"), NewBillArticleTable(lines));
    }
    preview.AddTableRow(Tr("PatientCard"), NewPatientCardTable(bill, sources.statusImages));
    if (const int referralId = bill.Get(TBillSet::ReferralID); referralId != 0)
        AddReferralRows(preview, *sources.economy.GetReferral(referralId));
}

} // namespace

int CardStatusImageIndex(int patientCardStatus)
{
    switch (patientCardStatus) {
    case 1:
    case 6:
    case 7:
        return kGreenImage;
    case 0:
        return kRedImage;
    default:
        return kYellowImage;
    }
}

QString CurrencyText(qint64 money)
{
    return QLocale().toCurrencyString(double(money) / 10000.0, QString(), 2);
}

QTextDocumentFragment NewBillArticleTable(TPatientArticleSet& lines)
{
    PreviewTable table({15, 35, 0});
    table.KeepWhole({0, 1});
    for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next()) {
        const int row = table.NextRow();
        table.SetText(row, 0, QuantityMark(lines.Get(TPatientArticleSet::Quantity)), true);
        table.SetText(row, 1, QString::number(lines.Get(TPatientArticleSet::ArticleNr)), true);
        table.SetText(row, 2, lines.Get(TPatientArticleSet::ArticleText));
    }
    return table.Fragment();
}

QTextDocumentFragment NewPatientCardTable(const TBillSet& bill, const ImageList& statusImages)
{
    PreviewTable table({15, 120});
    const int row = table.NextRow();
    table.SetImage(row, 0, statusImages.GetPixmap(CardStatusImageIndex(bill.PatientCardStatus())).toImage());
    table.SetText(row, 1, bill.PatientCardStatusText());
    return table.Fragment();
}

void ShowBillPreview(const TBillPreviewSources& sources, TfrmPreViewRich& preview, const QString& billIdText)
{
    bool isNumber = false;
    const int billId = billIdText.toInt(&isNumber);
    if (!isNumber || billId <= 0)
        return;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TBillSet> bill = sources.economy.GetBill(billId);
    const std::unique_ptr<TPatientArticleSet> lines = sources.economy.GetPatientArticles(billId);
    const TPreviewLoading loading(preview);
    FillHeader(preview, sources, *bill);
    FillRows(preview, sources, *bill, *lines);
}

} // namespace qor::economydk
