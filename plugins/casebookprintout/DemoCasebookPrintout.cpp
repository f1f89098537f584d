// Our demo casebook printout library: writes the request it was given as a PDF cover sheet,
// "Export/casebook-<casebook>-<first pupil id>.pdf" in the user's data folder. Returns 1 when
// written, 0 when the arguments are unusable or the file cannot be written.

#include "AppFolders.h"
#include "Error.h"
#include "ExternalPrintoutAbi.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A null argument becomes an empty string, so the rest of the code needs to test only for empty.
QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// Empty parts are dropped: "7,,9" gives two ids, and "" or "," gives none, which Run refuses.
QStringList PupilIds(const QString& list)
{
    return list.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Counts elements of digits only: "<i>3</i><i>14</i>" gives 2, while "<i>x</i>" adds nothing.
int SectionCount(const QString& sections)
{
    static const QRegularExpression section(QStringLiteral("<i>\\d+</i>"));
    return int(sections.count(section));
}

bool WriteCoverSheet(const QString& fileName, const QString& title, const QStringList& lines)
{
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font(QStringLiteral("DejaVu Sans"), 16, QFont::Bold);
    painter.setFont(font);
    // A third of an inch in the writer's own units; at 1200 dots per inch that is 400.
    const int lineHeight = writer.resolution() / 3;
    // drawText takes the baseline, so starting at 0 would put the title above the page's edge.
    int top = lineHeight;
    painter.drawText(0, top, title);
    font.setPointSize(11);
    font.setBold(false);
    painter.setFont(font);
    for (const QString& line : lines) {
        top += lineHeight;
        painter.drawText(0, top, line);
    }
    // Ending the painter completes the document, so its result is part of the answer.
    return painter.end();
}

} // namespace

// C linkage and default visibility keep the plain name "Run" visible to a program that loads the
// library.
extern "C" __attribute__((visibility("default"))) std::int32_t Run(const char16_t* pupilIds, const char16_t* ticket,
                                                                   const char16_t* server, const char16_t* casebook,
                                                                   const char16_t* unit, const char16_t* title,
                                                                   const char16_t* sections, const char16_t* comment)
{
    // Stops the build when the signature here and the one in the ABI header drift apart.
    static_assert(std::is_same_v<decltype(&Run), TExternalPrintoutRun>);
    Q_UNUSED(ticket);
    Q_UNUSED(server);
    const QStringList pupils = PupilIds(Text(pupilIds));
    const QString casebookId = Text(casebook);
    // Both are needed for the file name, so nothing is created without them.
    if (pupils.isEmpty() || casebookId.isEmpty())
        return 0;
    QStringList lines;
    lines << QStringLiteral("Casebook: %1").arg(casebookId) << QStringLiteral("Unit: %1").arg(Text(unit))
          << QStringLiteral("Sections: %1").arg(SectionCount(Text(sections)));
    for (const QString& pupil : pupils)
        lines << QStringLiteral("Pupil: %1").arg(pupil);
    if (const QString text = Text(comment); !text.isEmpty())
        lines << QStringLiteral("Comment: %1").arg(text);
    // Failures leave as 0, since the caller across the C interface expects a number and not an
    // exception.
    try {
        const QString folder = qor::GetUserAppDataDir() + QStringLiteral("Export");
        // mkpath also succeeds when the folder is there already.
        if (!QDir().mkpath(folder))
            return 0;
        const QString fileName = QStringLiteral("%1/casebook-%2-%3.pdf").arg(folder, casebookId, pupils.first());
        return WriteCoverSheet(fileName, Text(title), lines) ? 1 : 0;
    } catch (const qor::Exception&) {
        return 0;
    }
}
