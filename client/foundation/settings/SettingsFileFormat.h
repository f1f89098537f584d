#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace qor {

class TRegItem;

// The XML form of one settings branch, used in the settings files and, zlib-compressed, in the
// database blobs (docs/settings.md):
//   <settings version="1"><item name="Width" type="2">170</item>...</settings>
// The root stands for the branch; its name is not stored. Types are TRegDataType's numbers;
// integers are decimal text, binary values Base64. Items of a key nest inside it; an item of
// another type that has items of its own keeps its value in the attribute "value".

// UTF-8 with a declaration. Throws ESettingsError for an integer item without a whole number.
QByteArray SettingsBranchToXml(const TRegItem& branch);

// A new branch named branchName, every item unchanged. Throws ESettingsError naming source
// ("the file ...") when the bytes are not settings XML of a known version.
std::unique_ptr<TRegItem> SettingsBranchFromXml(const QByteArray& xml, const QString& branchName, const QString& source);

} // namespace qor
