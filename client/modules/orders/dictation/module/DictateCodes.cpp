/*
 * Maps the one-letter codes of status and priority to indexes, texts and captions, and formats
 * recording lengths. A letter's position in kStatusCodes or kPriorityCodes is its index, and the
 * text arrays are read by that index, so a change to the order of the letters must be made in the
 * arrays too.
 */
#include "DictateCodes.h"

#include <QCoreApplication>
#include <QTime>

namespace qor::DictateCodes {

namespace {

const QString kStatusCodes = QStringLiteral("DFTX");
const QString kPriorityCodes = QStringLiteral("LMH");

QString Tr(const char* text)
{
    return QCoreApplication::translate("DictateCodes", text);
}

int PriorityIndex(const QString& code)
{
    // indexOf finds an empty string at 0, which would turn an empty code into "L"; hence the
    // length check.
    return code.size() == 1 ? int(kPriorityCodes.indexOf(code)) : -1;
}

} // namespace

QString StatusCode(int index)
{
    return index >= 0 && index < kStatusCodes.size() ? kStatusCodes.mid(index, 1) : QString();
}

int StatusIndex(const QString& code)
{
    const int index = code.size() == 1 ? int(kStatusCodes.indexOf(code)) : -1;
    return index < 0 ? int(kStatusCodes.size()) : index;
}

QString StatusText(const QString& code)
{
    return GroupCaption(StatusIndex(code));
}

QString GroupCaption(int index)
{
    static const char* const texts[] = {"Dictation started", "Dictation completed", "Transcription started",
                                        "Transcription completed"};
    return index >= 0 && index < int(std::size(texts)) ? Tr(texts[index]) : QString();
}

QString WorkButtonCaption(const QString& code)
{
    static const char* const captions[] = {"Continue &dictate", "Start &transcription", "Continue &trancription", "   "};
    const int index = StatusIndex(code);
    return index < int(std::size(captions)) ? Tr(captions[index]) : QString();
}

TWorkKind WorkKind(const QString& code)
{
    // Index 0 ("D") goes on dictating, 1 to 3 ("F", "T", "X") transcribe, and the 4 of an unknown
    // code gives None.
    const int index = StatusIndex(code);
    if (index == 0)
        return TWorkKind::Dictate;
    return index < kStatusCodes.size() ? TWorkKind::Transcribe : TWorkKind::None;
}

QString PriorityCode(int index)
{
    return index >= 0 && index < kPriorityCodes.size() ? kPriorityCodes.mid(index, 1) : QString();
}

QString PriorityText(const QString& code)
{
    static const char* const texts[] = {"Low", "Normal", "High"};
    const int index = PriorityIndex(code);
    return index >= 0 ? Tr(texts[index]) : QString();
}

QString PrintPriority(const QString& code)
{
    const int index = PriorityIndex(code);
    // "H" has index 2 and prints 3 - 2 = 1; "L" has index 0 and prints 3.
    return index >= 0 ? QString::number(3 - index) : QString();
}

QString DurationText(int seconds)
{
    // A negative length counts as 0, since addSecs(-1) would wrap to 23:59:59 and show "59:59";
    // 125 seconds give "02:05".
    return QTime(0, 0).addSecs(std::max(0, seconds)).toString(QStringLiteral("mm:ss"));
}

QString LongDurationText(int seconds)
{
    return QTime(0, 0).addSecs(std::max(0, seconds)).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace qor::DictateCodes
