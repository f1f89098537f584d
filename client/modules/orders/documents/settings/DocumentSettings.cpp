/*
 * Gives each document setting a typed getter and setter over the inherited read and write calls,
 * which work on the item and base path handed to the constructor. The getter supplies the default
 * for a missing value, and the setter passes its value on as it is, without a range check. No
 * value is kept in this class, so a getter asks the settings item again at each call. Only the
 * resolution is converted on the way, between a number and its text.
 */
#include "DocumentSettings.h"

namespace qor {

namespace {

// The names under which the values are stored, shared by the getter and setter of each pair.
// Renaming one would leave users' existing values unread, and the default would come back.
const QString kDocGroupId = QStringLiteral("DocGroupId");
const QString kEditSlide = QStringLiteral("EditSlide");
const QString kFocusFirstAtta = QStringLiteral("FocusFirstAtta");
const QString kImageDir = QStringLiteral("ImageDir");
const QString kInkColor = QStringLiteral("InkColor");
const QString kInkEnabled = QStringLiteral("InkEnabled");
const QString kInkWidth = QStringLiteral("InkWidth");
const QString kMaskColor = QStringLiteral("MaskColor");
const QString kMaskWidth = QStringLiteral("MaskWidth");
const QString kMultiFileDir = QStringLiteral("MultiFileDir");
const QString kNewStarts = QStringLiteral("NewStarts");
const QString kNodesToExp = QStringLiteral("NodesToExp");
const QString kSaveSend = QStringLiteral("SaveSend");
const QString kSortOrder = QStringLiteral("SortOrder");
const QString kViewMode = QStringLiteral("ViewMode");
const QString kViewSlide = QStringLiteral("ViewSlide");
const QString kResolution = QStringLiteral("Resolution");

} // namespace

TZVDocumentSettings::TZVDocumentSettings(TRegItem* root, QString basePath) : TZVCustomSettings(root, std::move(basePath)) {}

int TZVDocumentSettings::GetDocGroupId() const
{
    return ReadInteger(kDocGroupId, 0);
}
void TZVDocumentSettings::SetDocGroupId(int value)
{
    WriteInteger(kDocGroupId, value);
}
bool TZVDocumentSettings::GetEditSlide() const
{
    return ReadBool(kEditSlide, true);
}
void TZVDocumentSettings::SetEditSlide(bool value)
{
    WriteBool(kEditSlide, value);
}
bool TZVDocumentSettings::GetFocusFirstAtta() const
{
    return ReadBool(kFocusFirstAtta, false);
}
void TZVDocumentSettings::SetFocusFirstAtta(bool value)
{
    WriteBool(kFocusFirstAtta, value);
}
QString TZVDocumentSettings::GetImageDir() const
{
    return ReadString(kImageDir, QString());
}
void TZVDocumentSettings::SetImageDir(const QString& value)
{
    WriteString(kImageDir, value);
}
int TZVDocumentSettings::GetInkColor() const
{
    return ReadColor(kInkColor, 0);
}
void TZVDocumentSettings::SetInkColor(int value)
{
    WriteColor(kInkColor, value);
}
bool TZVDocumentSettings::GetInkEnabled() const
{
    return ReadBool(kInkEnabled, false);
}
void TZVDocumentSettings::SetInkEnabled(bool value)
{
    WriteBool(kInkEnabled, value);
}
int TZVDocumentSettings::GetInkWidth() const
{
    // The lower limit of the width box on the settings page is also 1; the limits themselves are
    // kept there, not here.
    return ReadInteger(kInkWidth, 1);
}
void TZVDocumentSettings::SetInkWidth(int value)
{
    WriteInteger(kInkWidth, value);
}
int TZVDocumentSettings::GetMaskColor() const
{
    // The default 0x00FFFF has red 0xFF in the low byte, green 0xFF above it and blue 0, which is
    // yellow.
    return ReadColor(kMaskColor, kDefaultMaskColor);
}
void TZVDocumentSettings::SetMaskColor(int value)
{
    WriteColor(kMaskColor, value);
}
int TZVDocumentSettings::GetMaskWidth() const
{
    return ReadInteger(kMaskWidth, 10);
}
void TZVDocumentSettings::SetMaskWidth(int value)
{
    WriteInteger(kMaskWidth, value);
}
QString TZVDocumentSettings::GetMultiFileDir() const
{
    return ReadString(kMultiFileDir, QString());
}
void TZVDocumentSettings::SetMultiFileDir(const QString& value)
{
    WriteString(kMultiFileDir, value);
}
bool TZVDocumentSettings::GetNewStarts() const
{
    return ReadBool(kNewStarts, true);
}
void TZVDocumentSettings::SetNewStarts(bool value)
{
    WriteBool(kNewStarts, value);
}
int TZVDocumentSettings::GetNodesToExp() const
{
    return ReadInteger(kNodesToExp, 0);
}
void TZVDocumentSettings::SetNodesToExp(int value)
{
    WriteInteger(kNodesToExp, value);
}
bool TZVDocumentSettings::GetSaveSend() const
{
    return ReadBool(kSaveSend, false);
}
void TZVDocumentSettings::SetSaveSend(bool value)
{
    WriteBool(kSaveSend, value);
}
bool TZVDocumentSettings::GetSortOrder() const
{
    return ReadBool(kSortOrder, false);
}
void TZVDocumentSettings::SetSortOrder(bool value)
{
    WriteBool(kSortOrder, value);
}
int TZVDocumentSettings::GetViewMode() const
{
    // Returns the stored number as it is; a value outside 0 to 2 is not turned into the default.
    return ReadInteger(kViewMode, 0);
}
void TZVDocumentSettings::SetViewMode(int value)
{
    WriteInteger(kViewMode, value);
}
bool TZVDocumentSettings::GetViewSlide() const
{
    return ReadBool(kViewSlide, true);
}
void TZVDocumentSettings::SetViewSlide(bool value)
{
    WriteBool(kViewSlide, value);
}

double TZVDocumentSettings::GetResolution() const
{
    bool number = false;
    const double value = ReadString(kResolution, QString()).trimmed().toDouble(&number);
    return number && value > 0 ? value : kDefaultResolution;
}

// QString::number writes a decimal point in every locale, matching the getter, and keeps six
// significant digits: 200.5 becomes "200.5", 1234.567 becomes "1234.57". Zero or a negative number
// is stored too, but reads back as the default.
void TZVDocumentSettings::SetResolution(double value)
{
    WriteString(kResolution, QString::number(value));
}

} // namespace qor
