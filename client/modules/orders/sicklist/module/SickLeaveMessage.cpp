/*
 * Turns a stored certificate's XML into the body of an outgoing message, and that body into
 * message text. SickLeaveBodyOf checks the form, parses the XML and copies the values over field
 * by field; SickLeaveMessageXml then writes the body into a new message document. The two steps
 * are separate, so a body can be inspected before it becomes text.
 */
#include "SickLeaveMessage.h"

#include "Error.h"
#include "QorMessage.h"
#include "SickListCertificate.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace SickListDocument;

QorMessage::SickLeaveMeasure MeasureOf(const CertificateMeasure& measure)
{
    // Flags go into the message as the numbers 1 and 0, not as booleans; the text is passed on
    // even when the measure is not checked.
    return {measure.checked ? 1 : 0, measure.text};
}

} // namespace

QorMessage::SickLeaveCertificate SickLeaveBodyOf(const QString& xmlData, int dataRowId, int version)
{
    // The form is tested before anything is read, so a refused certificate never yields a partly
    // filled body.
    if (CertificateFormOf(xmlData) != CertificateForm::Form2007)
        throw Exception(QCoreApplication::translate(
            "SickList", "The certificate is not of the 2007 form. Open it and save it again before sending it."));
    const SickListCertificate certificate = ReadSickListCertificate(xmlData);
    QorMessage::SickLeaveCertificate body;
    body.dataRowId = dataRowId;
    body.version = version;
    body.suspendedBySml = certificate.sml ? 1 : 0;
    body.diagnosisDescription = certificate.diagnosisText;
    body.diagnoseCode = certificate.diagnosisCode;
    body.anamnesis = certificate.anamnesis;
    body.objectiveExaminationFindings = certificate.statusText;
    body.personalContact = CertificateDateText(certificate.personalContact);
    body.phoneContact = CertificateDateText(certificate.phoneContact);
    body.journalInformation = CertificateDateText(certificate.journalInformation);
    body.otherInformationBasedOn = CertificateDateText(certificate.otherBasis);
    body.limitationOfCapacity = certificate.limitation;
    // Measures are matched by position, so both arrays must keep the same order, and the body's
    // must be at least as long as the certificate's.
    for (std::size_t i = 0; i < certificate.measures.size(); ++i)
        body.measures[i] = MeasureOf(certificate.measures[i]);
    body.occupation = certificate.workStatus;
    body.typeOfWork = certificate.workTasks;
    body.rehabilitation = certificate.rehab;
    // Degrees are matched by position as well, each as a pair of date texts, first day then last.
    for (std::size_t i = 0; i < certificate.degrees.size(); ++i)
        body.workCapacity[i] = {CertificateDateText(certificate.degrees[i].from), CertificateDateText(certificate.degrees[i].to)};
    body.workReductionExtend = certificate.workCapacity;
    body.prognosis = certificate.prognosis;
    body.otherTransportMode = certificate.travel;
    body.wishContactWithFK = certificate.contactFK;
    body.wishContactWithOHC = certificate.companyHealthCare;
    body.otherInformation = certificate.otherInformation;
    return body;
}

QString SickLeaveMessageXml(const QorMessage::SickLeaveCertificate& body)
{
    QorMessage::TXMLQorMessage document = QorMessage::NewQorMessage();
    QorMessage::FillQorSickLeaveSv(document.Body().QorSickLeaveSv(), body);
    return document.XML();
}

} // namespace qor
