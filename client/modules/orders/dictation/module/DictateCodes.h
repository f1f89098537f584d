#pragma once

#include <QString>

// The codes of a dictation and their texts: status (index 0..3 in the order D, F, T, X) and
// priority (index 0..2 in the order L, M, H).
namespace qor::DictateCodes {

inline const QString kStarted = QStringLiteral("D");
inline const QString kCompleted = QStringLiteral("F");
inline const QString kTranscribing = QStringLiteral("T");
inline const QString kTranscribed = QStringLiteral("X");

// How work goes on with a dictation: dictating again in the edit frame, or transcribing in
// the view.
enum class TWorkKind { None = -1, Dictate = 0, Transcribe = 2 };

// Empty outside 0..3.
QString StatusCode(int index);
// 0..3, 4 for an empty or unknown code.
int StatusIndex(const QString& code);
// "Dictation started" ...; empty for an unknown code.
QString StatusText(const QString& code);
// The status text of the index; empty outside 0..3.
QString GroupCaption(int index);
// The caption of the work button for the status; empty for an unknown code. Three blanks for a
// transcribed dictation, whose button is hidden.
QString WorkButtonCaption(const QString& code);
TWorkKind WorkKind(const QString& code);

// Empty outside 0..2.
QString PriorityCode(int index);
// "Low", "Normal", "High"; empty for an unknown code.
QString PriorityText(const QString& code);
// The printed priority: "1" high, "2" normal, "3" low; empty for an unknown code.
QString PrintPriority(const QString& code);

// The length of a recording as the minutes and seconds of a time of day ("mm:ss"), as lists and
// the journal show it: a recording of an hour or more shows only the part after the hours.
QString DurationText(int seconds);
// The length as a time of day with hours ("hh:mm:ss"), as the rich preview shows it.
QString LongDurationText(int seconds);

} // namespace qor::DictateCodes
