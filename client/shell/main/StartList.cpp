/*
 * Turns open containers into text lines, stores them in a file, and deals them out again one step
 * at a time after a login. A TStartList is filled by Read, then relieved of its debug switches,
 * then asked for steps with Next. That order matters: a switch line still at the head of the list
 * reads as nothing to Next, which would answer Stop.
 */
#include "StartList.h"

#include "Error.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <utility>

namespace qor {

namespace {

QString JournalLine(const TSavedContainer& container)
{
    if (container.JournalTypeID == 0 && container.PatientID == 0)
        return QStringLiteral("Journal:0:0#NoPopUp#") + container.OpenFramesCommand;
    // Journal type 3, patient 42 and the frames "A#B" give "Journal:3:42#NoPopUp#A#B". The frames
    // are filled in last, so a "%1" inside them is not taken for a placeholder.
    return QStringLiteral("Journal:%1:%2#NoPopUp#%3")
        .arg(container.JournalTypeID)
        .arg(container.PatientID)
        .arg(container.OpenFramesCommand);
}

// The header's field (1-based); missing fields read "-100", which matches no one.
QString HeaderField(const QStringList& fields, int number)
{
    // Field 0 is the word "AutoRun" itself, so the number serves as the index: "AutoRun:7" has "7"
    // as field 1 and no field 2.
    return number < fields.size() ? fields[number] : QStringLiteral("-100");
}

} // namespace

QStringList AutoRunLines(int userId, int unitId, const QList<TSavedContainer>& containers, int activeIndex)
{
    QStringList lines;
    for (int index = 0; index < containers.size(); ++index) {
        // With three containers and active index 0 the order becomes 1, 2, 0, so the replay ends
        // on the active one. An index outside the list leaves all of them in their own order.
        if (index != activeIndex)
            lines.append(JournalLine(containers[index]));
    }
    if (activeIndex >= 0 && activeIndex < containers.size())
        lines.append(JournalLine(containers[activeIndex]));
    if (!lines.isEmpty())
        lines.prepend(QStringLiteral("AutoRun:%1:%2").arg(userId).arg(unitId));
    return lines;
}

void WriteStartListFile(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // The flush brings a failure of the buffered write to light here; left to the closing of the
    // file, it would go unreported.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

QStringList ReadStartListFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    // The flag keeps the byte order mark as a character of the text, which is why it is cut off
    // below. Left in, it would stand before "AutoRun" and the header would not be recognised.
    QStringDecoder decode(marked.value_or(QStringConverter::System), QStringConverter::Flag::ConvertInitialBom);
    QString text = decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines;
    // Cutting at LF and dropping a trailing CR reads both kinds of line end: "a\r\nb\n" gives "a",
    // "b" and an empty rest that is left out.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

TStartList::TStartList(QString folder) : m_folder(std::move(folder)) {}

bool TStartList::Read()
{
    if (QFile::exists(AutoRunPath())) {
        m_lines = ReadStartListFile(AutoRunPath());
        return false;
    }
    if (!QFile::exists(DebugStartPath()))
        return false;
    m_lines = ReadStartListFile(DebugStartPath());
    if (!m_lines.isEmpty() &&
        m_lines.first().section(QLatin1Char(';'), 0, 0).compare(QLatin1String("login"), Qt::CaseInsensitive) == 0)
        m_lines.removeFirst();
    return true;
}

TStartList::DebugSwitches TStartList::TakeDebugSwitches()
{
    DebugSwitches switches;
    // Going from the last line to the first, a removal does not shift the lines still to be looked
    // at. line refers into the list and must not be read after removeAt.
    for (qsizetype index = m_lines.size() - 1; index >= 0; --index) {
        const QString& line = m_lines[index];
        if (line.compare(QLatin1String("debuglogon"), Qt::CaseInsensitive) == 0) {
            switches.DebugLog = true;
            m_lines.removeAt(index);
        } else if (line.compare(QLatin1String("debugmenuon"), Qt::CaseInsensitive) == 0) {
            switches.DebugMenu = true;
            m_lines.removeAt(index);
        }
    }
    return switches;
}

TStartListStep TStartList::Next(int userId, int unitId)
{
    if (m_lines.isEmpty())
        return {};
    // A copy, because the line is returned after it has been removed from the list.
    const QString line = m_lines.first();
    const QStringList fields = line.split(QLatin1Char(':'));
    const QString& first = fields.first();
    if (first.compare(QLatin1String("Journal"), Qt::CaseInsensitive) == 0) {
        m_lines.removeFirst();
        return {TStartStep::Run, line};
    }
    if (first.startsWith(QLatin1Char('-'))) {
        m_lines.removeFirst();
        return {TStartStep::Skip, {}};
    }
    if (first.compare(QLatin1String("AutoRun"), Qt::CaseInsensitive) == 0) {
        // The ids are compared as text, so "07" does not match user 7. For user 7 at unit 2 the
        // header "AutoRun:7:2" is accepted, and the following calls give the journal lines.
        if (HeaderField(fields, 1) == QString::number(userId) && HeaderField(fields, 2) == QString::number(unitId)) {
            m_lines.removeFirst();
            QFile::remove(AutoRunPath());
            return {TStartStep::HeaderAccepted, {}};
        }
        m_lines.clear();
        return {TStartStep::HeaderRefused, {}};
    }
    // Nothing is removed here, so further calls answer Stop again until the list is cleared or
    // read anew.
    return {TStartStep::Stop, {}};
}

} // namespace qor
