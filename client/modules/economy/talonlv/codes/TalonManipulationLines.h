#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qor {

// The program's manipulation list: lines of a code, a tab and the manipulation's name.
inline const QString kTalonManipulationResource = QStringLiteral(":/talon/QorTalonManipulations");

// The text's lines (CR LF, LF or CR): UTF-16 with its byte-order mark in either byte order,
// otherwise 8-bit text in the system's encoding (UTF-8 when it starts with its mark).
QStringList DecodeTalonManipulationText(const QByteArray& bytes);

// Appends the lines of the resource at path to target; false when it could not be read. Throws
// qor::Exception when there is no such resource.
bool LoadTalonManipulationLines(QStringList& target, const QString& path = kTalonManipulationResource);

// A resource line as the list's entry line: the trimmed name, "=" and the trimmed code before the
// first tab; a line without a tab gives an empty code.
QString TalonManipulationEntryLine(const QString& resourceLine);

} // namespace qor
