/*
 * Tests the certificate page without a database or a view. Certificates are written by the
 * document writer or given as literal XML, wrapped by Page, rendered by CertificateHtml and mostly
 * compared as plain text, with the raw HTML examined for escaping and colours. Expected dates come
 * from DateToShortStr, the function the page itself uses, so they follow the default locale.
 */
#include "DateUtils.h"
#include "SickListCertificate.h"
#include "SickListViewHtml.h"

#include "XmlError.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickListDocument;

// Lets the expectations ignore tags and see character references as the characters they stand for.
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Leaves several points empty on purpose, among them 3, 10 and 13, so that the full and compressed
// pages differ. The period at index 3 is the one shown as "helt nedsatt".
QString Certificate()
{
    SickListCertificate certificate;
    certificate.diagnosisCode = "F43.2";
    certificate.diagnosisText = "Anpassningsstörning";
    certificate.rehab = 2;
    certificate.degrees[3] = {QDate(2026, 12, 1), QDate(2026, 12, 14)};
    certificate.workCapacity = "Längre än riktlinjerna";
    return WriteSickListCertificate(certificate);
}

TCertificatePage Page(const QString& xml, const QString& version = "2007_1", bool compressed = false)
{
    // The highlight has three different channels, so swapped or lower-case digits would show up in
    // the "#12ABEF" check.
    return {xml, version, QString(), false, compressed, Qt::white, Qt::black, QColor(0x12, 0xAB, 0xEF)};
}

TEST(SickListViewHtml, TheStyleSheetsAreOursAndAnUnknownVersionFallsBackToThe2007One)
{
    EXPECT_TRUE(LoadXslResource("QorSickListXSL2007_1").contains("xsl:stylesheet"));
    EXPECT_TRUE(LoadXslResource("QorSickListXSLComp2007_1").contains("xsl:import"));
    // In turn: a well-formed name with no resource, a name holding a path, and an empty name. Each
    // must give empty text rather than an error.
    for (const char* name : {"QorSickListXSL1999_1", "../QorSickListXSL2007_1", ""})
        EXPECT_TRUE(LoadXslResource(name).isEmpty()) << name;
    // The fallback keeps the kind asked for: a compressed request must not end up with the full
    // style sheet.
    EXPECT_EQ(CertificateStyleSheet("1999_1", false), LoadXslResource("QorSickListXSL2007_1"));
    EXPECT_EQ(CertificateStyleSheet("1999_1", true), LoadXslResource("QorSickListXSLComp2007_1"));
}

TEST(SickListViewHtml, ShowsEveryPointOrOnlyTheFilledOnesWhenCompressed)
{
    // The full page prints the headings of empty points too, which is why points 3 and 13 are
    // expected although Certificate leaves them blank.
    const QString full = PlainText(CertificateHtml(Page(Certificate())));
    for (const char* shown : {"2. Diagnos", "Anpassningsstörning", "F43.2", "3. Anamnes för aktuell sjukdom", "7. Är", "Nej",
                              "helt nedsatt", "9. Jag bedömer att", "13. Övriga upplysningar"})
        EXPECT_TRUE(full.contains(QString::fromUtf8(shown))) << shown << " in " << full.toStdString();

    const QString compressed = PlainText(CertificateHtml(Page(Certificate(), "2007_1", true)));
    EXPECT_TRUE(compressed.contains("Anpassningsstörning"));
    EXPECT_TRUE(compressed.contains("9. Jag bedömer att"));
    // The same headings are gone from the compressed page because nothing was filled in under
    // them.
    for (const char* left : {"3. Anamnes för aktuell sjukdom", "13. Övriga upplysningar", "10. Prognos"})
        EXPECT_FALSE(compressed.contains(QString::fromUtf8(left))) << left;
}

// The view names the points and choices as the editor's form does.
TEST(SickListViewHtml, PointsAndChoicesCarryTheTitlesOfTheForm)
{
    SickListCertificate certificate;
    certificate.personalContact = QDate(2026, 12, 1);
    certificate.phoneContact = QDate(2026, 12, 2);
    certificate.otherBasis = QDate(2026, 12, 3);
    certificate.limitation = "Orkar inte";
    for (int measure : {kPolikliniskkontakt, kAtgardsjukvard})
        certificate.measures[measure] = {true, {}};
    certificate.companyHealthCare = true;
    certificate.workStatus = 3;
    // Indexes 0 and 2 are the quarter and three-quarter degrees. Their periods do not overlap, so
    // a mix-up of the two would change the expected lines.
    certificate.degrees[0] = {QDate(2026, 12, 1), QDate(2026, 12, 7)};
    certificate.degrees[2] = {QDate(2026, 12, 8), QDate(2026, 12, 14)};
    certificate.prognosis = 4;
    certificate.contactFK = 1;
    const QString text = PlainText(CertificateHtml(Page(WriteSickListCertificate(certificate))));
    // Formats the expected days as the page does, so the list below holds whatever short date form
    // the machine uses.
    const auto day = [](int day) { return DateToShortStr(QDate(2026, 12, day)); };
    const QStringList formTexts = {
        "2. Diagnos/diagnoser för sjukdom/symtom som orsakar nedsatt arbetsförmåga",
        "4. Status och objektiva undersökningsfynd på organnivå (funktionsnedsättning)",
        "Personlig kontakt: " + day(1),
        "Telefonkontakt: " + day(2),
        "Annat se p. 13: " + day(3),
        "5. Hur begränsar sjukdomen patientens förmåga/aktivitet på individnivå? (aktivitetsbegränsning)",
        "6. Föreskrift - behandling eller åtgärd som är nödvändig för att förmågan ska kunna återställas",
        "Fortsatt poliklinisk kontakt",
        "Väntar på åtgärd inom sjukvården",
        "Patienten behöver få kontakt med företagshälsovård",
        "8. Jag bedömer patientens arbetsförmåga i förhållande till",
        "föräldraledighet med föräldrapenning",
        "nedsatt med 1/4: fr.o.m. " + day(1) + " längst t.o.m. " + day(7),
        "nedsatt med 3/4: fr.o.m. " + day(8) + " längst t.o.m. " + day(14),
        "10. Prognos - kommer patienten att få tillbaka sin arbetsförmåga i nuvarande arbete? (Gäller inte arbetslösa)",
        "Går inte att bedöma (motivera i punkt 13)",
        "12. Jag vill ha kontakt med Försäkringskassan",
    };
    // These titles are written out in full because a shortened or reworded one in the style sheet
    // should fail here.
    for (const QString& formText : formTexts)
        EXPECT_TRUE(text.contains(formText)) << formText.toStdString() << " in " << text.toStdString();
}

// The documents hold "yyyy-MM-dd"; the view shows the program's short dates, as the editor does.
TEST(SickListViewHtml, DatesAreShownInTheProgramsShortDateForm)
{
    // A default-constructed QLocale copies the current default, which the guard puts back on
    // leaving the test so that later tests are not affected.
    const QLocale saved;
    const auto restore = qScopeGuard([&saved] { QLocale::setDefault(saved); });
    // The locale needs a short form other than yyyy-MM-dd; if the two were equal, the check that
    // the ISO text is absent could not hold.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SickListCertificate certificate;
    certificate.personalContact = QDate(2026, 11, 30);
    certificate.degrees[3] = {QDate(2026, 12, 1), QDate(2026, 12, 14)};
    // The older form keeps dates both as element text and as attributes, and both places must be
    // rewritten.
    const QString older = "<sicklist><status><uppgifterbaseras><telefonkontakt>2006-02-27</telefonkontakt>"
                          "<annat></annat></uppgifterbaseras></status><medbed><arbetsstatus>1</arbetsstatus><formaga>"
                          "<nedsatt50 datefrom=\"2006-03-01\" datetom=\"2006-03-07\"/></formaga></medbed></sicklist>";
    const struct {
        QString xml;
        QList<QDate> dates;
    } cases[] = {
        {WriteSickListCertificate(certificate), {QDate(2026, 11, 30), QDate(2026, 12, 1), QDate(2026, 12, 14)}},
        {older, {QDate(2006, 2, 27), QDate(2006, 3, 1), QDate(2006, 3, 7)}},
    };
    for (const auto& c : cases) {
        const QString text = PlainText(CertificateHtml(Page(c.xml)));
        for (const QDate& date : c.dates) {
            EXPECT_TRUE(text.contains(DateToShortStr(date)))
                << DateToShortStr(date).toStdString() << " in " << text.toStdString();
            // Catches a date that is shown twice, once converted and once as stored.
            EXPECT_FALSE(text.contains(date.toString(Qt::ISODate))) << text.toStdString();
        }
    }
}

TEST(SickListViewHtml, ShowsTheOlderDocumentWithoutPointNine)
{
    // Here the diagnosis code is an attribute and the root is "sicklist", unlike the 2007 form's
    // "sicklist_2007".
    const QString older = "<sicklist><sml>1</sml><diagnos nr=\"J06\"><text>Förkylning</text></diagnos>"
                          "<ovrigt>Åter om en vecka</ovrigt></sicklist>";
    const QString text = PlainText(CertificateHtml(Page(older, "2005_1")));
    EXPECT_TRUE(text.contains("Förkylning"));
    EXPECT_TRUE(text.contains("Åter om en vecka"));
    EXPECT_FALSE(text.contains("9. Jag bedömer att"));
}

TEST(SickListViewHtml, TheCommentIsTextAndADeletedRecordIsMarked)
{
    TCertificatePage page = Page(Certificate());
    // Holds the characters that need escaping as well as a line break.
    page.comment = "<b>bold</b> & \"quoted\"\nsecond line";
    const QString html = CertificateHtml(page);
    // The raw HTML proves the escaping; the plain text further down proves that the reader gets
    // the original characters back.
    EXPECT_TRUE(html.contains("&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot;"));
    const QString text = PlainText(html);
    EXPECT_TRUE(text.contains("<b>bold</b> & \"quoted\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("Kommentar:"));
    EXPECT_FALSE(text.contains("Deleted"));
    EXPECT_TRUE(html.contains("border-color: #12ABEF"));
    EXPECT_TRUE(html.contains("background-color:#FFFFFF; color:#000000"));

    page.deleted = true;
    const QString deleted = PlainText(CertificateHtml(page));
    // The heading goes in right after the opening body tag, so it must be the first text on the
    // page.
    EXPECT_TRUE(deleted.startsWith("Deleted")) << deleted.toStdString();
}

TEST(SickListViewHtml, ATextThatDoesNotParseIsReportedNotShownEmpty)
{
    // The root element is never closed. The empty text below has no root at all, and both must
    // throw rather than give a blank form.
    EXPECT_THROW(CertificateHtml(Page("<sicklist_2007><sml>0</sml>")), XmlError);
    EXPECT_THROW(CertificateHtml(Page("")), XmlError);
}

TEST(SickListViewHtml, ColoursAreUpperCaseHex)
{
    // The channels 0a and 01 would lose their leading zero without padding.
    EXPECT_EQ(ColorToHtml(QColor(0x0a, 0xbc, 0x01)), "#0ABC01");
    EXPECT_EQ(HtmlEscaped("a&b<c>\"d\""), "a&amp;b&lt;c&gt;&quot;d&quot;");
    EXPECT_TRUE(PrintHeaderHtml("19480312 Öberg, Märta", "Anna <Berg>", "Norrby").contains("Anna &lt;Berg&gt;"));
}

} // namespace
} // namespace qor
