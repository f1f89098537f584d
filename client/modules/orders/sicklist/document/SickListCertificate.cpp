/*
 * Converts certificates between their XML text and the plain values of SickListCertificate.
 * Reading first picks the form by searching the text, then loads the matching document and copies
 * the children both forms share through one template; the 2007 form adds its work capacity.
 * Writing produces the 2007 form only. A third path leaves the document as it is except for its
 * dates, which it rewrites for display. The accessors add elements they do not find, so the order
 * of calls and the HasChild tests before them shape the result.
 */
#include "SickListCertificate.h"

#include "SickListDocument2007.h"
#include "SickListDocumentOld.h"

#include "XmlError.h"

namespace qor::SickListDocument {

namespace {

using DegreeOf = TXMLNedsatt (TXMLFormaga::*)();
// Indexed like SickListCertificate::degrees: 0 is 25 per cent, 3 is 100. kDegreeNames must keep
// the same order, since a name is tested with HasChild before the getter of the same index is
// called.
constexpr DegreeOf kDegreeNodes[] = {&TXMLFormaga::Nedsatt25, &TXMLFormaga::Nedsatt50, &TXMLFormaga::Nedsatt75,
                                     &TXMLFormaga::Nedsatt100};
constexpr const char* kDegreeNames[] = {"nedsatt25", "nedsatt50", "nedsatt75", "nedsatt100"};

// A choice element as readers take it: found by name first, absent reads 0.
template <class Node, int (Node::*Get)()>
int ChoiceOf(Node& node, const char* name)
{
    // Testing first keeps the getter from throwing on an absent element. One that is present but
    // empty still reaches the getter and throws XmlError.
    return node.HasChild(QString::fromLatin1(name)) ? (node.*Get)() : 0;
}

template <class Setter>
void SetWhenNotEmpty(const QString& text, Setter set)
{
    // Skipping the setter leaves the element out altogether, where setting an empty text would
    // write an empty element.
    if (!text.isEmpty())
        set(text);
}

void WriteMeasures(TXMLForeskrift foreskrift, const std::array<CertificateMeasure, kMeasureCount>& measures)
{
    const auto described = [](TXMLDescribedMeasure node, const CertificateMeasure& measure) {
        node.SetChecked(measure.checked ? 1 : 0);
        SetWhenNotEmpty(measure.text, [&](const QString& text) { node.SetText(text); });
    };
    const auto checkedOnly = [](TXMLCheckedMeasure node, const CertificateMeasure& measure) {
        node.SetChecked(measure.checked ? 1 : 0);
    };
    // The calls follow the document order of the measures, because a measure's element is added
    // when its accessor first runs.
    described(foreskrift.Foljaordination(), measures[kFoljaordination]);
    checkedOnly(foreskrift.Polikliniskkontakt(), measures[kPolikliniskkontakt]);
    described(foreskrift.Undvikabelastning(), measures[kUndvikabelastning]);
    checkedOnly(foreskrift.Besokaarbetsplats(), measures[kBesokaarbetsplats]);
    described(foreskrift.Atgardsjukvard(), measures[kAtgardsjukvard]);
    described(foreskrift.Atgardannan(), measures[kAtgardannan]);
    described(foreskrift.Ovrigt(), measures[kForeskriftOvrigt]);
}

void WriteAssessment(TXMLMedbed medbed, const SickListCertificate& certificate)
{
    medbed.SetArbetsstatus(certificate.workStatus);
    if (certificate.workStatus == 1 && !certificate.workTasks.isEmpty())
        medbed.SetText(certificate.workTasks);
    for (std::size_t i = 0; i < certificate.degrees.size(); ++i) {
        const CertificatePeriod& period = certificate.degrees[i];
        // Tested before Formaga() is called, since that call adds the element: with no complete
        // degree, medbed gets no formaga. If only degrees[1] is complete, from 2026-05-04 to
        // 2026-05-10, formaga holds a single nedsatt50 with those two dates.
        if (!period.IsComplete())
            continue;
        TXMLFormaga formaga = medbed.Formaga();
        TXMLNedsatt degree = (formaga.*kDegreeNodes[i])();
        degree.SetDatefrom(CertificateDateText(period.from));
        degree.SetDatetom(CertificateDateText(period.to));
    }
}

// Every child but those of point 9, which only the 2007 document has.
template <class Root>
void ReadShared(Root root, SickListCertificate& certificate)
{
    certificate.sml = root.Sml() == 1;
    // Accessors such as this one add a missing element to the parsed tree. That has no effect
    // outside, because the tree is dropped after reading and never written back.
    TXMLDiagnos diagnos = root.Diagnos();
    certificate.diagnosisCode = diagnos.Nr();
    certificate.diagnosisText = diagnos.Text();
    certificate.anamnesis = root.Anamnes();
    TXMLStatus status = root.Status();
    certificate.statusText = status.Text();
    TXMLUppgifterbaseras basis = status.Uppgifterbaseras();
    // A text that is no date throws here. What was assigned above stays in the certificate, and
    // the fields below keep the values they had.
    certificate.personalContact = CertificateDate(QStringLiteral("personligkontakt"), basis.Personligkontakt());
    certificate.phoneContact = CertificateDate(QStringLiteral("telefonkontakt"), basis.Telefonkontakt());
    certificate.journalInformation = CertificateDate(QStringLiteral("journaluppgifter"), basis.Journaluppgifter());
    certificate.otherBasis = CertificateDate(QStringLiteral("annat"), basis.Annat());
    certificate.limitation = root.Begransning();

    TXMLForeskrift foreskrift = root.Foreskrift();
    const auto described = [](TXMLDescribedMeasure node) { return CertificateMeasure{node.IsChecked(), node.Text()}; };
    const auto checkedOnly = [](TXMLCheckedMeasure node) { return CertificateMeasure{node.IsChecked(), {}}; };
    // The entries must stand in the order of CertificateMeasureIndex, by which WriteMeasures picks
    // them.
    certificate.measures = {described(foreskrift.Foljaordination()),
                            checkedOnly(foreskrift.Polikliniskkontakt()),
                            described(foreskrift.Undvikabelastning()),
                            checkedOnly(foreskrift.Besokaarbetsplats()),
                            described(foreskrift.Atgardsjukvard()),
                            described(foreskrift.Atgardannan()),
                            described(foreskrift.Ovrigt())};

    // The base class is named as the node type because the getter is its member; either document's
    // root binds to it.
    certificate.rehab = ChoiceOf<TXMLSicklistRoot, &TXMLSicklistRoot::Rehab>(root, "rehab");
    certificate.companyHealthCare = ChoiceOf<TXMLSicklistRoot, &TXMLSicklistRoot::Companyhealthcare>(root, "companyhealthcare") ==
                                    1;
    TXMLMedbed medbed = root.Medbed();
    certificate.workStatus = ChoiceOf<TXMLMedbed, &TXMLMedbed::Arbetsstatus>(medbed, "arbetsstatus");
    certificate.workTasks = medbed.HasChild(QStringLiteral("text")) ? medbed.Text() : QString();
    if (medbed.HasChild(QStringLiteral("formaga"))) {
        TXMLFormaga formaga = medbed.Formaga();
        for (std::size_t i = 0; i < certificate.degrees.size(); ++i) {
            if (!formaga.HasChild(QString::fromLatin1(kDegreeNames[i])))
                continue;
            TXMLNedsatt degree = (formaga.*kDegreeNodes[i])();
            // Both dates are parsed before the entry is assigned, so a bad datetom leaves the
            // whole entry unchanged. A period with one date is kept as read, although the writer
            // would leave it out.
            certificate.degrees[i] = {CertificateDate(QStringLiteral("datefrom"), degree.Datefrom()),
                                      CertificateDate(QStringLiteral("datetom"), degree.Datetom())};
        }
    }
    certificate.prognosis = ChoiceOf<TXMLSicklistRoot, &TXMLSicklistRoot::Prognos>(root, "prognos");
    certificate.travel = ChoiceOf<TXMLSicklistRoot, &TXMLSicklistRoot::Resor>(root, "resor");
    certificate.contactFK = ChoiceOf<TXMLSicklistRoot, &TXMLSicklistRoot::Kontakt>(root, "kontakt");
    certificate.otherInformation = root.Ovrigt();
}

XmlError NoCertificate()
{
    return XmlError(QStringLiteral("The text is no sick-leave certificate"));
}

// A date text as the document holds it, to be shown.
using TDateShown = std::function<QString(const QString&)>;

// Ties an element's name to its getter and setter, so that ShowDates can test, read and rewrite
// the four dates in one loop.
struct TShownBasisDate {
    const char* element;
    QString (TXMLUppgifterbaseras::*get)();
    void (TXMLUppgifterbaseras::*set)(const QString&);
};
constexpr TShownBasisDate kBasisDates[] = {
    {"personligkontakt", &TXMLUppgifterbaseras::Personligkontakt, &TXMLUppgifterbaseras::SetPersonligkontakt},
    {"telefonkontakt", &TXMLUppgifterbaseras::Telefonkontakt, &TXMLUppgifterbaseras::SetTelefonkontakt},
    {"journaluppgifter", &TXMLUppgifterbaseras::Journaluppgifter, &TXMLUppgifterbaseras::SetJournaluppgifter},
    {"annat", &TXMLUppgifterbaseras::Annat, &TXMLUppgifterbaseras::SetAnnat},
};

// Only elements the document has are visited: a getter would add a missing one.
void ShowDates(TXMLSicklistRoot& root, const TDateShown& shown)
{
    if (root.HasChild(QStringLiteral("status")) && root.Status().HasChild(QStringLiteral("uppgifterbaseras"))) {
        TXMLUppgifterbaseras basis = root.Status().Uppgifterbaseras();
        for (const TShownBasisDate& date : kBasisDates)
            if (basis.HasChild(QString::fromLatin1(date.element)))
                (basis.*date.set)(shown((basis.*date.get)()));
    }
    if (!root.HasChild(QStringLiteral("medbed")) || !root.Medbed().HasChild(QStringLiteral("formaga")))
        return;
    TXMLFormaga formaga = root.Medbed().Formaga();
    for (std::size_t i = 0; i < std::size(kDegreeNames); ++i) {
        if (!formaga.HasChild(QString::fromLatin1(kDegreeNames[i])))
            continue;
        TXMLNedsatt degree = (formaga.*kDegreeNodes[i])();
        // An empty date is skipped rather than set, so the degree's attribute is left untouched.
        if (!degree.Datefrom().isEmpty())
            degree.SetDatefrom(shown(degree.Datefrom()));
        if (!degree.Datetom().isEmpty())
            degree.SetDatetom(shown(degree.Datetom()));
    }
}

// The root is a handle to its document, so the dates changed through it show up in the text of the
// owner document.
template <class Root>
QString WithDatesShown(Root root, const TDateShown& shown)
{
    ShowDates(root, shown);
    return root.OwnerDocument().ToString();
}

} // namespace

CertificateForm CertificateFormOf(const QString& text)
{
    // The pattern has no closing bracket and so matches both "<sicklist>" and "<sicklist_2007>".
    // This is a text search without parsing: malformed text can still be given a form, and loading
    // it then throws.
    if (!text.contains(QLatin1StringView("<sicklist")))
        return CertificateForm::None;
    return text.contains(kXslVersion2007) ? CertificateForm::Form2007 : CertificateForm::Older;
}

QString CertificateDateText(const QDate& date)
{
    return date.isValid() ? date.toString(kCertificateDateFormat) : QString();
}

QDate CertificateDate(const QString& elementName, const QString& text)
{
    // Blanks alone count as no date, as an empty text does.
    if (text.trimmed().isEmpty())
        return {};
    // Impossible days fail as well as other formats: "2026-05-04" is read, "2026-02-30" throws.
    const QDate date = QDate::fromString(text.trimmed(), kCertificateDateFormat);
    if (!date.isValid())
        throw XmlError(QStringLiteral("Element \"%1\": \"%2\" is not a date").arg(elementName, text));
    return date;
}

QString WriteSickListCertificate(const SickListCertificate& certificate)
{
    // An element is added at the end of its parent when it is first used, so the order of the
    // statements below is the element order of the document. Moving a line moves its element.
    TXMLSicklist_2007 root = NewSickListDocument2007();
    // CertificateFormOf recognises the 2007 form by this marker. Without it the text would be
    // loaded as the older form and refused for its root name.
    root.SetXslversion(kXslVersion2007);
    root.SetSml(certificate.sml ? 1 : 0);
    TXMLDiagnos diagnos = root.Diagnos();
    diagnos.SetNr(certificate.diagnosisCode);
    diagnos.SetText(certificate.diagnosisText);
    SetWhenNotEmpty(certificate.anamnesis, [&](const QString& text) { root.SetAnamnes(text); });
    TXMLStatus status = root.Status();
    SetWhenNotEmpty(certificate.statusText, [&](const QString& text) { status.SetText(text); });
    TXMLUppgifterbaseras basis = status.Uppgifterbaseras();
    // A null date is written as an empty text, which CertificateDate reads back as a null date.
    basis.SetPersonligkontakt(CertificateDateText(certificate.personalContact));
    basis.SetTelefonkontakt(CertificateDateText(certificate.phoneContact));
    basis.SetJournaluppgifter(CertificateDateText(certificate.journalInformation));
    basis.SetAnnat(CertificateDateText(certificate.otherBasis));
    SetWhenNotEmpty(certificate.limitation, [&](const QString& text) { root.SetBegransning(text); });
    WriteMeasures(root.Foreskrift(), certificate.measures);
    root.SetRehab(certificate.rehab);
    root.SetCompanyhealthcare(certificate.companyHealthCare ? 1 : 0);
    WriteAssessment(root.Medbed(), certificate);
    root.SetWorkcapacity(certificate.workCapacity);
    root.SetPrognos(certificate.prognosis);
    root.SetResor(certificate.travel);
    root.SetKontakt(certificate.contactFK);
    root.SetOvrigt(certificate.otherInformation);
    return SickListDocumentText(root);
}

SickListCertificate ReadSickListCertificate(const QString& text)
{
    // If reading throws, this local is lost with everything read so far; callers who want the
    // partial content use the overload that fills their own certificate.
    SickListCertificate certificate;
    ReadSickListCertificate(text, certificate);
    return certificate;
}

void ReadSickListCertificate(const QString& text, SickListCertificate& certificate)
{
    // The certificate is not cleared first. With an older document workCapacity keeps the caller's
    // value, and so do degrees the text lacks, so a plain read needs a fresh certificate.
    switch (CertificateFormOf(text)) {
    case CertificateForm::Form2007: {
        TXMLSicklist_2007 root = LoadSickListDocument2007(text);
        ReadShared(root, certificate);
        certificate.workCapacity = root.Workcapacity();
        return;
    }
    case CertificateForm::Older:
        ReadShared(LoadSickListDocument(text), certificate);
        return;
    case CertificateForm::None:
        break;
    }
    throw NoCertificate();
}

QString CertificateWithDatesShownAs(const QString& text, const std::function<QString(const QDate&)>& dateText)
{
    // Unlike CertificateDate this never throws for a bad date: "2026-05-04" goes to dateText,
    // while "May 4" comes back as stored. The reference to dateText is enough, as the lambda is
    // used only during this call.
    const TDateShown shown = [&dateText](const QString& stored) {
        const QDate date = QDate::fromString(stored.trimmed(), kCertificateDateFormat);
        return date.isValid() ? dateText(date) : stored;
    };
    switch (CertificateFormOf(text)) {
    case CertificateForm::Form2007:
        return WithDatesShown(LoadSickListDocument2007(text), shown);
    case CertificateForm::Older:
        return WithDatesShown(LoadSickListDocument(text), shown);
    case CertificateForm::None:
        break;
    }
    throw NoCertificate();
}

} // namespace qor::SickListDocument
