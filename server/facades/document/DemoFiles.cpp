#include "DemoFiles.h"

#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "RadiologyOrderXML.h"
#include "RadiologyResultXML.h"

#include <array>
#include <cmath>

namespace qor {

namespace {

// PDF string syntax: a backslash before each of ( ) and \.
QByteArray PdfString(const QString& text)
{
    QByteArray escaped;
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return '(' + escaped + ')';
}

void AppendLe(QByteArray& bytes, quint32 value, int size)
{
    for (int index = 0; index < size; ++index)
        bytes += char((value >> (8 * index)) & 0xFF);
}

} // namespace

QByteArray DemoPdf(const QStringList& lines)
{
    QByteArray content = "BT /F1 12 Tf 72 770 Td 16 TL\n";
    for (const QString& line : lines)
        content += PdfString(line) + " Tj T*\n";
    content += "ET\n";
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
        offsets << pdf.size();
        pdf += QByteArray::number(qsizetype(index) + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qsizetype(objects.size()) + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size()) + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray DemoEcgBitmap()
{
    constexpr int kWidth = 480;
    constexpr int kHeight = 120;
    constexpr int kRowBytes = (kWidth * 3 + 3) / 4 * 4;
    constexpr int kPixelOffset = 54;
    // The trace's height per column: a flat line with a P wave, a QRS spike and a T wave per beat.
    std::array<int, kWidth> trace{};
    for (int x = 0; x < kWidth; ++x) {
        const int phase = x % 96;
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
        trace[x] = kHeight / 2 + int(y);
    }
    QByteArray bmp = "BM";
    AppendLe(bmp, kPixelOffset + kRowBytes * kHeight, 4);
    AppendLe(bmp, 0, 4);
    AppendLe(bmp, kPixelOffset, 4);
    AppendLe(bmp, 40, 4);
    AppendLe(bmp, kWidth, 4);
    AppendLe(bmp, kHeight, 4); // bottom-up rows
    AppendLe(bmp, 1, 2);
    AppendLe(bmp, 24, 2);
    for (int field = 0; field < 6; ++field)
        AppendLe(bmp, field == 1 ? kRowBytes * kHeight : (field == 2 || field == 3 ? 2835 : 0), 4);
    for (int y = 0; y < kHeight; ++y) {
        QByteArray row(kRowBytes, '\0');
        for (int x = 0; x < kWidth; ++x) {
            const int previous = trace[std::max(x - 1, 0)];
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
    answer.questionAtIssue = QStringLiteral("Assessment and training programme, please.");
    answer.answer = QStringLiteral("Seen twice; home exercises given. Much better, no further visits planned.");
    return WriteGeneralReferralAnswer(answer);
}

} // namespace qor
