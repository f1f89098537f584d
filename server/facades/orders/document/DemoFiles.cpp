/*
 * Builds demonstration documents in memory: a one-page PDF, an ECG-like bitmap, radiology and
 * referral documents, and a filled-in blood pressure form. The PDF and the bitmap are put together
 * byte by byte, while the medical documents fill a structure and pass it to its writer. The form
 * comes from one layout that is saved empty, then filled with a fixed list of values and drawn as
 * a printout, so that layout, values and printout agree. Nothing depends on the clock or on
 * chance, so equal arguments describe equal content.
 */
#include "DemoFiles.h"

#include "CheckSymbol.h"
#include "DateUtils.h"
#include "LayoutXml.h"
#include "PageList.h"
#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "RadiologyOrderXML.h"
#include "RadiologyResultXML.h"
#include "ReportArchive.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cmath>

namespace qor {

namespace {

// PDF string syntax: a backslash before each of ( ) and \.
QByteArray PdfString(const QString& text)
{
    // For example a(b) becomes (a\(b\)). Latin-1 bytes suit the font's WinAnsiEncoding for letters
    // such as å and ö; characters outside Latin-1 do not survive.
    QByteArray escaped;
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return '(' + escaped + ')';
}

// Appends the low size bytes of value, lowest first whatever the host's byte order: 2835 is
// 0x0B13, so four bytes give 13 0B 00 00. The size must not pass 4, the width of the value.
void AppendLe(QByteArray& bytes, quint32 value, int size)
{
    for (int index = 0; index < size; ++index)
        bytes += char((value >> (8 * index)) & 0xFF);
}

} // namespace

// Writes five objects, a table of their byte offsets and a trailer that points to the table. Lines
// are neither wrapped nor moved to a second page.
QByteArray DemoPdf(const QStringList& lines)
{
    QByteArray content = "BT /F1 12 Tf 72 770 Td 16 TL\n";
    for (const QString& line : lines)
        content += PdfString(line) + " Tj T*\n";
    content += "ET\n";
    // An object's place here is its number: the first is 1, and references such as "4 0 R" count
    // on it. Reordering the list means renumbering them.
    const std::array<QByteArray, 5> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (size_t index = 0; index < objects.size(); ++index) {
        // Taken before the object is appended, so that the offset points at its "n 0 obj" line.
        offsets << pdf.size();
        pdf += QByteArray::number(qsizetype(index) + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table has 6 entries for 5 objects, since entry 0 is the head of the free list. Each
    // entry must be exactly 20 bytes, hence the ten-digit offset and the space before the line
    // break.
    pdf += "xref\n0 " + QByteArray::number(qsizetype(objects.size()) + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size()) + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Draws an uncompressed 24-bit BMP: first the trace's height in each column, then the headers,
// then the pixels row by row.
QByteArray DemoEcgBitmap()
{
    constexpr int kWidth = 480;
    constexpr int kHeight = 120;
    // BMP rows are padded to a multiple of four bytes. Here 480 * 3 = 1440 already is one, but
    // another width may not be.
    constexpr int kRowBytes = (kWidth * 3 + 3) / 4 * 4;
    // The 14-byte file header plus the 40-byte info header.
    constexpr int kPixelOffset = 54;
    // The trace's height per column: a flat line with a P wave, a QRS spike and a T wave per beat.
    std::array<int, kWidth> trace{};
    for (int x = 0; x < kWidth; ++x) {
        // A beat takes 96 columns, so the 480 columns hold five whole beats.
        const int phase = x % 96;
        // Upward is positive. The spike steps through -8, -16, -24, then 40, 26, 12, -2, and
        // climbs back through -10, -6, -2.
        double y = 0;
        if (phase >= 10 && phase < 22)
            y = 6 * std::sin((phase - 10) * M_PI / 12);
        else if (phase >= 30 && phase < 33)
            y = -8 * (phase - 29);
        else if (phase >= 33 && phase < 37)
            y = 40 - 14 * (phase - 33);
        else if (phase >= 37 && phase < 40)
            y = -10 + 4 * (phase - 37);
        else if (phase >= 52 && phase < 72)
            y = 10 * std::sin((phase - 52) * M_PI / 20);
        // Centred on row 60, the trace stays between 60 - 24 = 36 and 60 + 40 = 100, inside the
        // 120 rows.
        trace[x] = kHeight / 2 + int(y);
    }
    QByteArray bmp = "BM";
    // The size of the whole file: 54 + 1440 * 120 = 172854 bytes.
    AppendLe(bmp, kPixelOffset + kRowBytes * kHeight, 4);
    AppendLe(bmp, 0, 4);
    AppendLe(bmp, kPixelOffset, 4);
    AppendLe(bmp, 40, 4);
    AppendLe(bmp, kWidth, 4);
    AppendLe(bmp, kHeight, 4); // bottom-up rows
    AppendLe(bmp, 1, 2);
    AppendLe(bmp, 24, 2);
    // The last six header fields: no compression, the size of the pixel data, 2835 pixels per
    // metre across and down, and two zero colour counts. They bring the info header to its 40
    // bytes.
    for (int field = 0; field < 6; ++field)
        AppendLe(bmp, field == 1 ? kRowBytes * kHeight : (field == 2 || field == 3 ? 2835 : 0), 4);
    for (int y = 0; y < kHeight; ++y) {
        QByteArray row(kRowBytes, '\0');
        for (int x = 0; x < kWidth; ++x) {
            // Column 0 has no neighbour to the left and is compared with itself.
            const int previous = trace[std::max(x - 1, 0)];
            // Fills the span between the two heights, with one pixel to spare on each side, so
            // steep parts stay joined: from 36 to 100 the column is black from 35 to 101. Flat
            // parts are three pixels thick.
            const bool onTrace = (y >= std::min(previous, trace[x]) - 1 && y <= std::max(previous, trace[x]) + 1);
            const bool onGrid = x % 24 == 0 || y % 24 == 0;
            // Blue, green, red: a black trace on pink paper with a red grid.
            const std::array<char, 3> pixel = onTrace  ? std::array<char, 3>{0, 0, 0}
                                              : onGrid ? std::array<char, 3>{char(160), char(160), char(235)}
                                                       : std::array<char, 3>{char(235), char(235), char(255)};
            row.replace(x * 3, 3, pixel.data(), 3);
        }
        bmp += row;
    }
    return bmp;
}

QByteArray DemoRadiologyOrder()
{
    using namespace Referrals;
    RadiologyOrder order;
    order.anamnesis = QStringLiteral("Cough and fever for two weeks, crackles at the right base.");
    order.questionAtIssue = QStringLiteral("Pneumonia?");
    order.diagnoses = {{QStringLiteral("R05"), QStringLiteral("Cough")}};
    RequestedExamination chest;
    chest.name = QStringLiteral("Chest X-ray");
    chest.code = QStringLiteral("UA100");
    order.examinations = {chest};
    return WriteRadiologyOrder(order);
}

QByteArray DemoRadiologyResult()
{
    using namespace Referrals;
    // Same name and code as in DemoRadiologyOrder, so the result reads as the answer to that
    // order; change them together.
    PerformedExamination chest;
    chest.name = QStringLiteral("Chest X-ray");
    chest.code = QStringLiteral("UA100");
    chest.comment = QStringLiteral("Two views.");
    RadiologyResult result;
    result.examinations = {chest};
    result.medicalOpinion = QStringLiteral("Infiltrate in the right lower lobe, consistent with pneumonia.");
    return WriteRadiologyResult(result);
}

QByteArray DemoReferral()
{
    using namespace Referrals;
    GeneralReferral referral;
    referral.anamnesis = QStringLiteral("Low back pain for six weeks after lifting, no radiating pain.");
    referral.questionAtIssue = QStringLiteral("Assessment and training programme, please.");
    referral.diagnoses = {{QStringLiteral("M54.5"), QStringLiteral("Low back pain")}};
    return WriteGeneralReferral(referral);
}

QByteArray DemoReferralAnswer()
{
    using namespace Referrals;
    GeneralReferralAnswer answer;
    // Repeats the question of DemoReferral word for word, so the two read as a pair.
    answer.questionAtIssue = QStringLiteral("Assessment and training programme, please.");
    answer.answer = QStringLiteral("Seen twice; home exercises given. Much better, no further visits planned.");
    return WriteGeneralReferralAnswer(answer);
}

namespace {

// Sets what the component types have in common. The userName is the key by which
// DemoBloodPressureForm finds a field's value. Both names are read as Latin-1, one character per
// byte, so keep them to ASCII.
template <typename T>
T Placed(const char* name, const char* userName, Geometry geometry)
{
    T component;
    component.name = QString::fromLatin1(name);
    component.userName = QString::fromLatin1(userName);
    component.geometry = geometry;
    return component;
}

// The empty userName keeps captions out of the value lookup, so their text stays as given here.
Label Caption(const char* name, const char* text, Geometry geometry, bool title = false)
{
    auto label = Placed<Label>(name, "", geometry);
    label.text = QString::fromLatin1(text);
    label.font.bold = title;
    label.font.pointSize = title ? 14 : 10;
    return label;
}

Input Field(const char* name, const char* userName, InputKind kind, Geometry geometry, int tag)
{
    auto field = Placed<Input>(name, userName, geometry);
    field.kind = kind;
    field.tag = tag;
    return field;
}

// The form with its fields empty; the follow-up box unticked.
Layout BloodPressureLayout()
{
    Band band;
    band.height = 220;
    band.components = {
        Caption("lblTitle", "Blood pressure follow-up", {0, 0, 400, 26}, true),
        Caption("lblSystolic", "Systolic (mmHg):", {0, 40, 140, 20}),
        Field("edtSystolic", "Systolic", InputKind::Edit, {150, 40, 80, 20}, 1),
        Caption("lblDiastolic", "Diastolic (mmHg):", {0, 66, 140, 20}),
        Field("edtDiastolic", "Diastolic", InputKind::Edit, {150, 66, 80, 20}, 2),
        Caption("lblMeasured", "Measured:", {0, 92, 140, 20}),
        Field("datMeasured", "Measured", InputKind::Date, {150, 92, 100, 20}, 3),
        Caption("lblAssessment", "Assessment:", {0, 118, 140, 20}),
        Field("memAssessment", "Assessment", InputKind::Memo, {150, 118, 400, 60}, 4),
    };
    // Just the two number fields are of kind Edit. The mask takes two or three digits, as in 94
    // and 152.
    for (Component& component : band.components) {
        if (auto* field = std::get_if<Input>(&component); field && field->kind == InputKind::Edit)
            field->mask = QStringLiteral("\\d{2,3}");
    }
    auto followUp = Placed<CheckBox>("chkFollowUp", "FollowUp", {150, 188, 20, 20});
    followUp.checked = false;
    // Continues the tags 1 to 4 of the fields above.
    followUp.tag = 5;
    band.components.push_back(followUp);
    band.components.push_back(Caption("lblFollowUp", "New check in three months", {176, 188, 300, 20}));
    Layout layout;
    layout.report.bands.push_back(std::move(band));
    return layout;
}

// The filled-in form's text lines and check box as a printout would place them, without measuring
// text: each line's baseline four fifths of its font's height below its top.
PageList FilledPrintout(const Layout& layout)
{
    Page page;
    page.size = PageSizePx96(layout.page);
    // Component positions count from the page's margins, so this is added to each of them.
    const QPointF origin(layout.page.marginLeft, layout.page.marginTop);
    const auto addLines = [&page, &origin](const ComponentBase& c, const QString& text) {
        // Points to pixels at 96 per inch, plus a fifth for line spacing: about 16 pixels for 10
        // points.
        const double lineHeight = c.font.pointSize * 96 / 72 * 1.2;
        // Empty text still gives one empty line, so a field without a value adds an empty run.
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QPointF baseline(c.geometry.left, c.geometry.top + lineHeight * (i + 0.8));
            page.items.push_back(TextRun{origin + baseline, c.font, c.color, lines[i]});
        }
    };
    // Only the first band is drawn, which is the one band BloodPressureLayout makes.
    for (const Component& component : layout.report.bands.front().components) {
        if (const auto* label = std::get_if<Label>(&component))
            addLines(*label, label->text);
        else if (const auto* field = std::get_if<Input>(&component))
            addLines(*field, field->text);
        else if (const auto* box = std::get_if<CheckBox>(&component)) {
            const Geometry& g = box->geometry;
            // The symbol is a square with the box's height as its side; the width in the geometry
            // is not used.
            for (PageItem& item : CheckSymbolItems(QRectF(origin + QPointF(g.left, g.top), QSizeF(g.height, g.height)),
                                                   box->style, box->checked, box->color))
                page.items.push_back(std::move(item));
        }
    }
    PageList pages;
    pages.Pages().push_back(std::move(page));
    return pages;
}

// Joins the parts behind a small directory: the count, then each size, all as four-byte numbers,
// then the bytes. Parts of 3 and 5 bytes give 2, 3, 5 and 8 bytes of data, 20 in all. A reader
// finds a part by adding up the sizes before it.
QByteArray PackedParts(const QList<QByteArray>& parts)
{
    QByteArray packed;
    AppendLe(packed, quint32(parts.size()), 4);
    for (const QByteArray& part : parts)
        AppendLe(packed, quint32(part.size()), 4);
    for (const QByteArray& part : parts)
        packed += part;
    return packed;
}

} // namespace

DemoForm DemoBloodPressureForm(const QDate& measured)
{
    DemoForm form;
    form.name = QStringLiteral("Blood pressure follow-up");
    Layout layout = BloodPressureLayout();
    // Must come before the values are filled in below, or the saved form would hold this patient's
    // answers.
    form.layout = SaveLayout(layout);
    // The first of each pair must equal a component's userName in BloodPressureLayout; a name
    // without a match would be in the XML but not on the printout.
    const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("Systolic"), QStringLiteral("152")},
        {QStringLiteral("Diastolic"), QStringLiteral("94")},
        {QStringLiteral("Measured"), DateTimeToXMLDateTime(QDateTime(measured, QTime()))},
        {QStringLiteral("Assessment"),
         QStringLiteral("Still above target despite amlodipine.\r\nAdd an ACE inhibitor; home readings for two weeks.")},
        {QStringLiteral("FollowUp"), QStringLiteral("True")},
    };
    // Writes straight into form.values while the elements are added.
    QXmlStreamWriter xml(&form.values);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("AttachmentData"));
    xml.writeStartElement(QStringLiteral("ReportPage"));
    for (const auto& [name, value] : values) {
        xml.writeStartElement(QStringLiteral("Data"));
        xml.writeTextElement(QStringLiteral("Name"), name);
        xml.writeTextElement(QStringLiteral("Value"), value);
        xml.writeEndElement();
    }
    // Also closes the ReportPage and AttachmentData elements, which are still open here.
    xml.writeEndDocument();

    // The printout shows the values as the fields do: the date as a date, the lines of the memo.
    for (Component& component : layout.report.bands.front().components) {
        const QString& userName = Common(component).userName;
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == userName; });
        // Captions end here: their userName is empty and no value has an empty name.
        if (value == values.end())
            continue;
        // A copy, since replace changes the string it is called on and the list is constant.
        QString shown = value->second;
        // The date is shown as plain year, month and day instead of the XML date and time. The
        // memo's line breaks become single \n characters, at which FilledPrintout splits; a \r
        // left in would end up in the printed line.
        if (auto* field = std::get_if<Input>(&component))
            field->text = field->kind == InputKind::Date ? measured.toString(Qt::ISODate)
                                                         : shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        else if (auto* box = std::get_if<CheckBox>(&component))
            box->checked = value->second == u"True";
    }
    const QByteArray archive = WriteArchive(FilledPrintout(layout));
    // The same archive goes in twice, so the pack has a count of 2 and two equal sizes.
    form.printout = PackedParts({archive, archive});
    return form;
}

} // namespace qor
