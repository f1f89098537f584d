/*
 * Exercises the conversion between the certificate struct and its XML text in both directions.
 * Written text is either parsed as plain XML and checked element by element, or read back and
 * compared with the struct it came from. Hand-written texts cover what the writer does not
 * produce: the older root, missing choices and content that must end in XmlError. The last case
 * works on the binding classes, where reaching for an element creates it. The cases share no
 * state, as each builds its own certificate or text.
 */
#include "SickListCertificate.h"
#include "SickListDocument2007.h"
#include "SickListDocumentOld.h"

#include "XmlDocument.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor::SickListDocument {
namespace {

// Keeps document order and duplicates, so one comparison with a list proves which children exist,
// that no others do, and how they are ordered.
QStringList ChildNames(const XmlNode& node)
{
    QStringList names;
    for (const XmlNode& child : node.ChildElements())
        names << child.LocalName();
    return names;
}

XmlDocument Parsed(const QString& text)
{
    return XmlDocument::ParseText(text);
}

// Holds values a round trip could easily lose: CR LF inside a text, letters outside ASCII, a
// measure checked without text and one with text but not checked. The phone contact, the other
// basis and two degrees stay unset, so absent dates must come back absent as well.
SickListCertificate FullCertificate()
{
    SickListCertificate certificate;
    certificate.sml = true;
    certificate.diagnosisCode = "F43.2";
    certificate.diagnosisText = "Anpassningsstörning\r\nmed oro";
    certificate.anamnesis = "Sömnsvårigheter sedan två månader";
    certificate.statusText = "Trött, nedstämd";
    certificate.personalContact = QDate(2026, 12, 1);
    certificate.journalInformation = QDate(2026, 11, 20);
    certificate.limitation = "Orkar inte längre arbetspass";
    certificate.measures[kFoljaordination] = {true, "Samtalsterapi"};
    certificate.measures[kPolikliniskkontakt] = {true, {}};
    certificate.measures[kForeskriftOvrigt] = {false, "Ökad motion"};
    certificate.rehab = 3;
    certificate.companyHealthCare = true;
    certificate.workStatus = 1;
    certificate.workTasks = "Lagerarbetare";
    // Index 1 is the 50 percent degree and index 3 the 100 percent one, the positions of
    // kSickListDegrees. The periods meet without sharing a day: one ends on 14 December, the next
    // starts on the 15th.
    certificate.degrees[1] = {QDate(2026, 12, 1), QDate(2026, 12, 14)};
    certificate.degrees[3] = {QDate(2026, 12, 15), QDate(2027, 1, 10)};
    certificate.workCapacity = "Längre än riktlinjerna på grund av återfall";
    certificate.prognosis = 4;
    certificate.travel = 2;
    certificate.contactFK = 1;
    certificate.otherInformation = "Övrigt: åäö ÅÄÖ";
    return certificate;
}

TEST(SickListCertificateWrite, AnEmptyCertificateHasEveryChoiceAtZeroAndNoOptionalElement)
{
    const QString text = WriteSickListCertificate({});
    // Checked on the raw text because the declaration is not an element and would not show among
    // the children of the parsed root.
    EXPECT_TRUE(text.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << text.toStdString();
    const XmlDocument document = Parsed(text);
    const XmlNode root = document.Root();
    EXPECT_EQ(root.LocalName(), "sicklist_2007");
    // These children are present with nothing filled in. What is optional lies one level down,
    // such as text and formaga inside medbed.
    EXPECT_EQ(ChildNames(root), QStringList({"xslversion", "sml", "diagnos", "status", "foreskrift", "rehab", "companyhealthcare",
                                             "medbed", "workcapacity", "prognos", "resor", "kontakt", "ovrigt"}));
    EXPECT_EQ(root.FirstChildElement("xslversion").Text(), "QorSickListXSL2007_1");
    // A choice not made is written as 0 and not as an empty element. That matters for reading,
    // where an empty rehab is refused.
    for (const char* choice : {"sml", "rehab", "companyhealthcare", "prognos", "resor", "kontakt"})
        EXPECT_EQ(root.FirstChildElement(choice).Text(), "0") << choice;
    const XmlNode medbed = root.FirstChildElement("medbed");
    EXPECT_EQ(ChildNames(medbed), QStringList({"arbetsstatus"}));
    EXPECT_EQ(medbed.FirstChildElement("arbetsstatus").Text(), "0");
    const XmlNode status = root.FirstChildElement("status");
    EXPECT_EQ(ChildNames(status), QStringList({"uppgifterbaseras"}));
    EXPECT_EQ(ChildNames(status.FirstChildElement("uppgifterbaseras")),
              QStringList({"personligkontakt", "telefonkontakt", "journaluppgifter", "annat"}));
    const XmlNode foreskrift = root.FirstChildElement("foreskrift");
    EXPECT_EQ(ChildNames(foreskrift), QStringList({"foljaordination", "polikliniskkontakt", "undvikabelastning",
                                                   "besokaarbetsplats", "atgardsjukvard", "atgardannan", "ovrigt"}));
    for (const XmlNode& measure : foreskrift.ChildElements()) {
        EXPECT_EQ(measure.Attribute("checked"), "0") << measure.LocalName().toStdString();
        EXPECT_TRUE(measure.ChildElements().isEmpty()) << measure.LocalName().toStdString();
    }
}

// Work tasks are written for work status 1 but not for 2 or 3, and formaga needs a degree with
// both dates. So status 1 with only a start date gives arbetsstatus and text, while status 3 with
// only an end date gives arbetsstatus alone.
TEST(SickListCertificateWrite, LeavesOutIncompleteDegreesAndWorkTasksOfAnotherWorkStatus)
{
    struct Case {
        const char* name;
        int workStatus;
        CertificatePeriod quarter;
        QStringList medbedChildren;
    };
    const Case cases[] = {
        {"current work, both dates", 1, {QDate(2026, 1, 1), QDate(2026, 1, 5)}, {"arbetsstatus", "text", "formaga"}},
        {"unemployed drops the tasks", 2, {QDate(2026, 1, 1), QDate(2026, 1, 5)}, {"arbetsstatus", "formaga"}},
        {"only a start date", 1, {QDate(2026, 1, 1), {}}, {"arbetsstatus", "text"}},
        {"only an end date", 3, {{}, QDate(2026, 1, 5)}, {"arbetsstatus"}},
    };
    for (const Case& c : cases) {
        SickListCertificate certificate;
        certificate.workStatus = c.workStatus;
        certificate.workTasks = "Snickare";
        certificate.degrees[0] = c.quarter;
        const XmlDocument document = Parsed(WriteSickListCertificate(certificate));
        const XmlNode medbed = document.Root().FirstChildElement("medbed");
        EXPECT_EQ(ChildNames(medbed), c.medbedChildren) << c.name;
        // Where formaga is not expected, the comparison of child names has already shown that it
        // is absent, so there are no attributes to look at.
        if (c.medbedChildren.contains("formaga")) {
            const XmlNode quarter = medbed.FirstChildElement("formaga").FirstChildElement("nedsatt25");
            EXPECT_EQ(quarter.Attribute("datefrom"), "2026-01-01") << c.name;
            EXPECT_EQ(quarter.Attribute("datetom"), "2026-01-05") << c.name;
        }
    }
}

// Compares whole structs, so a field that is written but not read, or read but not written, fails
// here as long as FullCertificate gives it a value other than its default.
TEST(SickListCertificateRead, GivesBackWhatWasWrittenNonAsciiLettersIncluded)
{
    const SickListCertificate written = FullCertificate();
    const QString text = WriteSickListCertificate(written);
    // If UTF-8 bytes were put into the string one by one, "å" would become two characters and this
    // search would fail.
    EXPECT_TRUE(text.contains(QStringLiteral("Övrigt: åäö ÅÄÖ"))) << "the text holds characters, not bytes";
    EXPECT_EQ(ReadSickListCertificate(text), written);
}

// The medbed element has a text but no arbetsstatus. The status becomes 0 and the text is still
// taken, so the reader does not tie the tasks to work status 1 as the writer does. The sml element
// is given because its absence is an error.
TEST(SickListCertificateRead, ReadsAMissingChoiceAsZero)
{
    const QString text = "<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion><sml>1</sml>"
                         "<medbed><text>Snickare</text></medbed></sicklist_2007>";
    const SickListCertificate read = ReadSickListCertificate(text);
    EXPECT_TRUE(read.sml);
    EXPECT_EQ(read.rehab, 0);
    EXPECT_EQ(read.workStatus, 0);
    EXPECT_EQ(read.prognosis, 0);
    EXPECT_EQ(read.workTasks, "Snickare");
    EXPECT_FALSE(read.companyHealthCare);
}

TEST(SickListCertificateRead, ReadsTheOlderDocumentWithoutItsOwnElements)
{
    const QString text = R"(<?xml version="1.0" encoding="UTF-8"?><sicklist><sml>0</sml><diagnos nr="J06">)"
                         "<text>Förkylning</text></diagnos><rehab>2</rehab><medbed><arbetsstatus>1</arbetsstatus>"
                         "<formaga><nedsatt100 datefrom=\"2006-03-01\" datetom=\"2006-03-07\"><nedsatt1001>1</nedsatt1001>"
                         "</nedsatt100></formaga></medbed><prognos>1</prognos><avstamning>1</avstamning>"
                         "<ovrigt>Åter om en vecka</ovrigt></sicklist>";
    EXPECT_EQ(CertificateFormOf(text), CertificateForm::Older);
    const SickListCertificate read = ReadSickListCertificate(text);
    EXPECT_EQ(read.diagnosisCode, "J06");
    EXPECT_EQ(read.diagnosisText, "Förkylning");
    EXPECT_EQ(read.rehab, 2);
    EXPECT_EQ(read.workStatus, 1);
    // The dates come from the attributes of nedsatt100, which fills the last of the four degrees.
    EXPECT_EQ(read.degrees[3], (CertificatePeriod{QDate(2006, 3, 1), QDate(2006, 3, 7)}));
    EXPECT_EQ(read.prognosis, 1);
    EXPECT_EQ(read.otherInformation, "Åter om en vecka");
    EXPECT_TRUE(read.workCapacity.isEmpty());

    // Writing a certificate read from the older document gives the 2007 form. The avstamning
    // element has no counterpart in the struct and disappears, while workcapacity, which the
    // source lacks, is added empty.
    const XmlDocument rewritten = Parsed(WriteSickListCertificate(read));
    EXPECT_EQ(rewritten.Root().LocalName(), "sicklist_2007");
    EXPECT_TRUE(rewritten.Root().FirstChildElement("avstamning").IsNull());
    EXPECT_TRUE(rewritten.Root().FirstChildElement("workcapacity").Text().isEmpty());
}

// The root name alone does not decide: sicklist_2007 without the marker counts as Older, and the
// marker text under a foreign root gives None. An empty text also gives None instead of throwing.
TEST(SickListCertificateForm, TellsTheDocumentsApartByRootAndMarker)
{
    struct Case {
        QString text;
        CertificateForm form;
    };
    const Case cases[] = {
        {"<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion></sicklist_2007>", CertificateForm::Form2007},
        {"<sicklist_2007></sicklist_2007>", CertificateForm::Older},
        {"<sicklist><sml>0</sml></sicklist>", CertificateForm::Older},
        {"<note>QorSickListXSL2007_1</note>", CertificateForm::None},
        {"", CertificateForm::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CertificateFormOf(c.text), c.form) << c.text.toStdString();
}

TEST(SickListCertificateRead, RefusesTextsThatAreNoCertificate)
{
    // A missing rehab reads as 0, but one that is present and empty is an error. In the fourth
    // text the date 1.2.06 is not in the year-month-day form the documents use. The last text
    // shows that sml, unlike the other choices, may not be left out.
    const QString texts[] = {
        "<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion>",                         // not well-formed
        "<note>text</note>",                                                                    // no certificate
        "<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion><rehab/></sicklist_2007>", // empty int8
        "<sicklist><status><uppgifterbaseras><annat>1.2.06</annat></uppgifterbaseras></status></sicklist>",
        "<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion></sicklist_2007>", // sml missing
    };
    for (const QString& text : texts)
        EXPECT_THROW(ReadSickListCertificate(text), XmlError) << text.toStdString();
}

TEST(SickListDocumentBinding, GettersAddAbsentElementsAtTheEndInFirstAccessOrder)
{
    TXMLSicklist_2007 root = NewSickListDocument2007();
    root.SetXslversion(kXslVersion2007);
    // Each getter in the chain adds its element if it is absent, so setting one attribute creates
    // medbed, formaga and nedsatt75 together.
    root.Medbed().Formaga().Nedsatt75().SetDatefrom("2026-05-01");
    root.SetSml(1);
    // The medbed element precedes sml because it was reached first. Code that needs the order of
    // the finished certificate must therefore touch the elements in that order.
    EXPECT_EQ(ChildNames(root.Node()), QStringList({"xslversion", "medbed", "sml"}));
    EXPECT_EQ(LoadSickListDocument2007(SickListDocumentText(root)).Medbed().Formaga().Nedsatt75().Datefrom(), "2026-05-01");
    // The same text is refused by the other loader, so a caller has to choose the loader that fits
    // the document.
    EXPECT_THROW(LoadSickListDocument(SickListDocumentText(root)), XmlError);
}

} // namespace
} // namespace qor::SickListDocument
