/*
 * Fills a rich preview with one referral, found by the text of its id. The text is checked first,
 * then the referral is read, and the head and the rows are written from it, the rows in a short or
 * a full form. Both forms take the type text from ReferralTypeLines.
 */
#include "EDkReferralPreview.h"

#include "CodeNumberHandler.h"
#include "DataError.h"
#include "DataSet.h"
#include "EDkTexts.h"
#include "EDkPreviewLoading.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ImageList.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVPerson.h"

#include <QCoreApplication>

namespace qor::economydk {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EconomyDkPreview", text);
}

void FillHeader(TfrmPreViewRich& preview, const ImageList& headerImages, const TReferrals& referral, const TZVPerson& patient)
{
    TZVPanelHead& head = *preview.Head();
    head.SetImages(headerImages.Icons());
    head.SetImageIndex(kReferralHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(Tr("Referral (DK)"));
    head.GetColumn(1)->SetText(ShortDateText(referral.Get(TReferrals::ReferralDate)));
    head.GetColumn(2)->SetText(patient.Name() + QStringLiteral("  ") +
                               FormatCodeNumber(patient.CodeNumber(), patient.CodeNumberType(), patient.BirthDate()));
}

void FillCompact(TfrmPreViewRich& preview, const TReferrals& referral)
{
    // An untouched preview already holds one empty row, so the first text is set into row 0 and
    // the later ones are added below it.
    preview.SetTextRow(0, Tr("Type"), ReferralTypeLines(referral));
    preview.AddTextRow(QString(), QString());
    preview.AddTextRow(Tr("Summary"), referral.Get(TReferrals::Summary));
}

void FillFull(TfrmPreViewRich& preview, const TEconomyDk& economy, const TReferrals& referral)
{
    const std::unique_ptr<TAgreements> agreements = economy.GetAgreements();
    // LocateAgreement moves to the row that DisplayName then reads, so it must come first. An
    // agreement that is not found still gets its line in the preview, with an empty text.
    const QString agreement = agreements->LocateAgreement(referral.Get(TReferrals::AgreementID)) ? agreements->DisplayName()
                                                                                                 : QString();
    preview.SetTextRow(0, Tr("Received"), ShortDateText(referral.Get(TReferrals::Received)));
    preview.AddTextRow(Tr("Agreement"), agreement);
    preview.AddTextRow(Tr("Type"), ReferralTypeLines(referral));
    preview.AddTextRow(QString(), QString());
    preview.AddTextRow(Tr("ReferralDate"), ShortDateText(referral.Get(TReferrals::ReferralDate)));
    preview.AddTextRow(Tr("AgreementNr"), referral.Get(TReferrals::AgreementNr));
    preview.AddTextRow(Tr("Care provider"), referral.Get(TReferrals::Careliable));
    preview.AddTextRow(Tr("Speciality"), referral.SpecialityText());
    preview.AddTextRow(Tr("Summary"), referral.Get(TReferrals::Summary));
}

} // namespace

QString ReferralTypeLines(const TReferrals& referral)
{
    QString text = QString::number(referral.Get(TReferrals::ReferralType)) + QStringLiteral(", ") +
                   referral.Get(TReferrals::ReferralTypeDescription);
    // Type 2, Specialist, with the own text Knee gives "2, Specialist" and "Knee" below it; an
    // empty own text adds no line break.
    const QString own = referral.Get(TReferrals::ReferralTypeText);
    if (!own.isEmpty())
        text += QLatin1Char('\n') + own;
    return text;
}

void RenderReferralPreview(const TEconomyDk& economy, const TPatientOf& patientOf, const ImageList& headerImages,
                           TfrmPreViewRich& preview, const QString& referralIdText, TReferralPreviewKind kind)
{
    bool isNumber = false;
    // On failure toInt returns 0, so the flag must be tested before the id, or "x" would pass
    // silently as id 0. An empty text and a number too large for an int fail too.
    const int referralId = referralIdText.toInt(&isNumber);
    if (!isNumber)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(referralIdText));
    if (referralId <= 0)
        return;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TReferrals> referral = economy.GetReferral(referralId);
    // Made after the read, so an exception from GetReferral leaves the preview untouched.
    const TPreviewLoading loading(preview);
    FillHeader(preview, headerImages, *referral, patientOf(referral->Get(TReferrals::PatientID)));
    if (kind == TReferralPreviewKind::Compact)
        FillCompact(preview, *referral);
    else
        FillFull(preview, economy, *referral);
}

} // namespace qor::economydk
