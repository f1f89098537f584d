/*
 * Translates the one-letter codes stored with documents into enum values, kind numbers and
 * captions, and back. Attachment kinds go through one table, while the other codes are compared
 * directly. The last two functions format a size and work out from the sent messages whether a
 * version was sent.
 */
#include "DocumentCodes.h"

#include "DataSet.h"
#include "DocumentFacade.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace qor {

namespace {

QString Tr(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation.
    return QCoreApplication::translate("DocumentCodes", text);
}

struct KindCode {
    TAttachmentKind kind;
    char code;
    const char* caption;
};

constexpr KindCode kKinds[] = {
    {TAttachmentKind::Text, 'T', QT_TRANSLATE_NOOP("DocumentCodes", "Text")},
    {TAttachmentKind::Image, 'I', QT_TRANSLATE_NOOP("DocumentCodes", "Image")},
    {TAttachmentKind::Form, 'F', QT_TRANSLATE_NOOP("DocumentCodes", "Form")},
    {TAttachmentKind::PdfFile, 'O', QT_TRANSLATE_NOOP("DocumentCodes", "PDF-file")},
    {TAttachmentKind::Electronic, 'E', ""},
};

} // namespace

bool AttachmentKindFromCode(const QString& code, TAttachmentKind& kind)
{
    for (const KindCode& entry : kKinds) {
        // The whole string is compared, so "t" or " T" does not match. Without a match kind keeps
        // the value it had.
        if (code == QLatin1Char(entry.code)) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

QString AttachmentKindCode(TAttachmentKind kind)
{
    for (const KindCode& entry : kKinds)
        if (entry.kind == kind)
            return QString(QLatin1Char(entry.code));
    return QString();
}

int AttachmentKindBit(TAttachmentKind kind)
{
    // The bit follows the enumerator's position: Text 1, Image 2, Form 4, PdfFile 8, Electronic
    // 16. Reordering TAttachmentKind would change the masks.
    return 1 << int(kind);
}

QString AttachmentTypeCaption(const QString& code)
{
    TAttachmentKind kind;
    if (!AttachmentKindFromCode(code, kind))
        return QString();
    for (const KindCode& entry : kKinds)
        if (entry.kind == kind && *entry.caption)
            return Tr(entry.caption);
    return QString();
}

QString ValidatedCaption(const QString& code)
{
    if (code == QLatin1String("A"))
        return Tr("Accepted");
    if (code == QLatin1String("N"))
        return Tr("Not accepted");
    return QString();
}

QString PriorityCaption(const QString& code)
{
    if (code == QLatin1String("L"))
        return Tr("Low");
    if (code == QLatin1String("H"))
        return Tr("High");
    return Tr("Normal");
}

int DocTypeCodeToKind(const QString& code)
{
    // "F" is the final answer here but Form among the attachment kinds; the two alphabets are
    // separate.
    if (code == QLatin1String("C"))
        return 2;
    if (code == QLatin1String("P"))
        return 3;
    if (code == QLatin1String("F"))
        return 4;
    return 0;
}

QString DocTypeKindToCode(int kind)
{
    switch (kind) {
    case 2:
        return QStringLiteral("C");
    case 3:
        return QStringLiteral("P");
    case 4:
        return QStringLiteral("F");
    default:
        return QString();
    }
}

QString DocTypeKindMenuCaption(int kind)
{
    switch (kind) {
    case 2:
        return Tr("Confirmation");
    case 3:
        return Tr("Prel. answer");
    case 4:
        return Tr("Final answer");
    default:
        return QString();
    }
}

QString FormatAttachmentSize(quint32 size)
{
    static const char* const kUnits[] = {" Bytes", " KB", "MB", " GB"};
    double value = size;
    int unit = 0;
    while (true) {
        value /= 1024;
        // Undoes the last division once it leaves nothing before the decimal point. 1536 becomes
        // 1.5 KB, the next division gives about 0.0015, and multiplying back restores 1.5.
        if (std::floor(value) == 0) {
            value *= 1024;
            break;
        }
        if (++unit >= 3)
            break;
    }
    return QLocale().toString(value, 'f', 2) + QLatin1String(kUnits[unit]);
}

TSentState SentStateOf(DataSet& sentMessages, int version, QDateTime& sentAt)
{
    using namespace DocumentFacade::Fields;
    // Clears the caller's old value, so an empty set gives an invalid time.
    sentAt = QDateTime();
    if (sentMessages.IsEmpty())
        return TSentState::NeverSent;
    for (sentMessages.First(); !sentMessages.Eof(); sentMessages.Next()) {
        // Set on every row before the version is compared, so without a match it ends as the last
        // row's time. With versions 2 and 4 sent, asking for 3 gives the time of 4.
        sentAt = sentMessages.FieldByName(kMsgCreated).AsDateTime();
        if (sentMessages.FieldByName(kVersion).AsInteger() == version)
            return TSentState::ThisVersionSent;
    }
    return TSentState::OtherVersionSent;
}

} // namespace qor
