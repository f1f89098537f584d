#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>

// A certificate's content as values, read from either document and written as the 2007 one.
namespace qor::SickListDocument {

// Which document a record's XMLData holds: a text with "<sicklist" is the 2007 document when
// it carries the 2007 marker, else the older one; anything else is no certificate.
enum class CertificateForm { None, Form2007, Older };
CertificateForm CertificateFormOf(const QString& text);

// Dates are written and read as "yyyy-MM-dd"; an empty text is no date.
inline constexpr auto kCertificateDateFormat = QLatin1StringView("yyyy-MM-dd");
QString CertificateDateText(const QDate& date);
// A null date for an empty text; XmlError naming the element for another text not of the format.
QDate CertificateDate(const QString& elementName, const QString& text);

// A measure of point 6; the text of polikliniskkontakt and besokaarbetsplats is not written.
struct CertificateMeasure {
    bool checked = false;
    QString text;

    bool operator==(const CertificateMeasure&) const = default;
};

// One degree of reduced capacity; written only with both dates.
struct CertificatePeriod {
    QDate from;
    QDate to;

    bool IsComplete() const { return from.isValid() && to.isValid(); }
    bool operator==(const CertificatePeriod&) const = default;
};

// The measures of point 6 in document order.
enum CertificateMeasureIndex {
    kFoljaordination,
    kPolikliniskkontakt,
    kUndvikabelastning,
    kBesokaarbetsplats,
    kAtgardsjukvard,
    kAtgardannan,
    kForeskriftOvrigt,
    kMeasureCount
};

// Choices are the documents' codes, 0 for no choice (SickListDocument2007.h's element table).
struct SickListCertificate {
    bool sml = false;      // 1
    QString diagnosisCode; // 2, diagnos/@nr
    QString diagnosisText; // 2, diagnos/text
    QString anamnesis;     // 3
    QString statusText;    // 4, status/text
    QDate personalContact; // 4, uppgifterbaseras
    QDate phoneContact;
    QDate journalInformation;
    QDate otherBasis;
    QString limitation;                                     // 5, begransning
    std::array<CertificateMeasure, kMeasureCount> measures; // 6
    int rehab = 0;                                          // 7: 1 yes, 2 no, 3 cannot be judged
    bool companyHealthCare = false;                         // 7
    int workStatus = 0;                                     // 8: 1 current work, 2 unemployed, 3 parental leave
    QString workTasks;                                      // 8, medbed/text, kept with workStatus 1 only
    std::array<CertificatePeriod, 4> degrees;               // 8: 25, 50, 75, 100 per cent
    QString workCapacity;                                   // 9, 2007 document only
    int prognosis = 0;                                      // 10: 1 yes, 2 partly, 3 no, 4 cannot be judged
    int travel = 0;                                         // 11: 1 yes, 2 no
    int contactFK = 0;                                      // 12: 1 yes, 2 no
    QString otherInformation;                               // 13, ovrigt of the root

    bool operator==(const SickListCertificate&) const = default;
};

// The 2007 document of the certificate, in the writer's element order: every choice present
// (0 without one), a degree only with both its dates, formaga only with a degree, medbed/text
// only with work status 1 and a text, empty anamnes, status/text and begransning left out.
QString WriteSickListCertificate(const SickListCertificate& certificate);
// Either document from its text as the record field holds it (one decoding for every reader):
// XmlError for text that is not well-formed or that is no certificate; a missing choice reads 0.
SickListCertificate ReadSickListCertificate(const QString& text);
// The same into the certificate, which holds what was read before an error in the document's
// order (a date that is no date); nothing is read from text that is not well-formed.
void ReadSickListCertificate(const QString& text, SickListCertificate& certificate);
// Either document's text with its dates written as dateText gives them, for showing the
// certificate; a date text not of the document's format stays as it is. XmlError as the reader.
QString CertificateWithDatesShownAs(const QString& text, const std::function<QString(const QDate&)>& dateText);

} // namespace qor::SickListDocument
