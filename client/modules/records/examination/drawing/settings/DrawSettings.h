#pragma once

#include "DrawItemDocument.h"
#include "ZVCustomSettings.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace qor {

// The drawing module's settings folder of the user, "dbUser\Module\miDraw" below the settings
// tree's root, made when missing.
TRegItem* GetDrawSettingsRoot(TRegItem& settingsTree);

// The user's drawing preferences, one value per key directly below the item given (kept, not
// owned), each read with its default when missing.
class TZVDrawSettings : public TZVCustomSettings {
public:
    explicit TZVDrawSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // Stored as an RGB value (red in the low byte), read back opaque.
    TArgb GetDefColor32() const;
    void SetDefColor32(TArgb color);

    int GetDefAlpha() const { return ReadInteger(QStringLiteral("DefAlpha"), 255); }
    void SetDefAlpha(int value) { WriteInteger(QStringLiteral("DefAlpha"), value); }
    int GetDefPenWidth() const { return ReadInteger(QStringLiteral("DefPenWidth"), 4); }
    void SetDefPenWidth(int value) { WriteInteger(QStringLiteral("DefPenWidth"), value); }
    int GetDefPenStyle() const { return ReadInteger(QStringLiteral("DefPenStyle"), 0); }
    void SetDefPenStyle(int value) { WriteInteger(QStringLiteral("DefPenStyle"), value); }
    int GetDefAreaPattern() const { return ReadInteger(QStringLiteral("DefAreaPattern"), -1); }
    void SetDefAreaPattern(int value) { WriteInteger(QStringLiteral("DefAreaPattern"), value); }
    QString GetDefFontName() const { return ReadString(QStringLiteral("DefFontName"), QStringLiteral("Arial")); }
    void SetDefFontName(const QString& value) { WriteString(QStringLiteral("DefFontName"), value); }
    int GetDefFontSize() const { return ReadInteger(QStringLiteral("DefFontSize"), 12); }
    void SetDefFontSize(int value) { WriteInteger(QStringLiteral("DefFontSize"), value); }
    // The font names chosen last in the font lists, the latest first.
    QStringList GetRecentFonts() const { return ReadArray(QStringLiteral("RecentFonts")); }
    void SetRecentFonts(const QStringList& names) { WriteArray(QStringLiteral("RecentFonts"), names); }
    // The user's own colours of the colour lists, as "#rrggbb".
    QStringList GetCustomColors() const { return ReadArray(QStringLiteral("CustomColors")); }
    void SetCustomColors(const QStringList& colors) { WriteArray(QStringLiteral("CustomColors"), colors); }
    int GetDefFontStyle() const { return ReadInteger(QStringLiteral("DefFontStyle"), 0); }
    void SetDefFontStyle(int value) { WriteInteger(QStringLiteral("DefFontStyle"), value); }
    int GetDefSymbolID() const { return ReadInteger(QStringLiteral("DefSymbolID"), 0); }
    void SetDefSymbolID(int value) { WriteInteger(QStringLiteral("DefSymbolID"), value); }
    int GetDefSymbolRotate() const { return ReadInteger(QStringLiteral("DefSymbolRotate"), 0); }
    void SetDefSymbolRotate(int value) { WriteInteger(QStringLiteral("DefSymbolRotate"), value); }
    int GetDefTensFrequency() const { return ReadInteger(QStringLiteral("DefTensFrequency"), 100); }
    void SetDefTensFrequency(int value) { WriteInteger(QStringLiteral("DefTensFrequency"), value); }
    int GetDefTensPulse() const { return ReadInteger(QStringLiteral("DefTensPulse"), 150); }
    void SetDefTensPulse(int value) { WriteInteger(QStringLiteral("DefTensPulse"), value); }
    int GetDefTensIntensity() const { return ReadInteger(QStringLiteral("DefTensIntensity"), 50); }
    void SetDefTensIntensity(int value) { WriteInteger(QStringLiteral("DefTensIntensity"), value); }
    int GetDefTensMode() const { return ReadInteger(QStringLiteral("DefTensMode"), 0); }
    void SetDefTensMode(int value) { WriteInteger(QStringLiteral("DefTensMode"), value); }
    int GetDefTensMinutes() const { return ReadInteger(QStringLiteral("DefTensMinutes"), 30); }
    void SetDefTensMinutes(int value) { WriteInteger(QStringLiteral("DefTensMinutes"), value); }
    int GetDefUltraFrequency() const { return ReadInteger(QStringLiteral("DefUltraFrequency"), 0); }
    void SetDefUltraFrequency(int value) { WriteInteger(QStringLiteral("DefUltraFrequency"), value); }
    int GetDefUltraPulsetype() const { return ReadInteger(QStringLiteral("DefUltraPulsetype"), 0); }
    void SetDefUltraPulsetype(int value) { WriteInteger(QStringLiteral("DefUltraPulsetype"), value); }
    int GetDefUltraMinutes() const { return ReadInteger(QStringLiteral("DefUltraMinutes"), 1); }
    void SetDefUltraMinutes(int value) { WriteInteger(QStringLiteral("DefUltraMinutes"), value); }
    // Tenths of a cun.
    int GetDefAcuCun() const { return ReadInteger(QStringLiteral("DefAcuCun"), 10); }
    void SetDefAcuCun(int value) { WriteInteger(QStringLiteral("DefAcuCun"), value); }
    int GetDefAcuMinutes() const { return ReadInteger(QStringLiteral("DefAcuMinutes"), 30); }
    void SetDefAcuMinutes(int value) { WriteInteger(QStringLiteral("DefAcuMinutes"), value); }
    int GetDefAcuStimuli() const { return ReadInteger(QStringLiteral("DefAcuStimuli"), 1); }
    void SetDefAcuStimuli(int value) { WriteInteger(QStringLiteral("DefAcuStimuli"), value); }
    int GetDefAcuCount() const { return ReadInteger(QStringLiteral("DefAcuCount"), 3); }
    void SetDefAcuCount(int value) { WriteInteger(QStringLiteral("DefAcuCount"), value); }
    int GetDefAcuHertzLow() const { return ReadInteger(QStringLiteral("DefAcuHertzLow"), 50); }
    void SetDefAcuHertzLow(int value) { WriteInteger(QStringLiteral("DefAcuHertzLow"), value); }
    int GetDefAcuHertzHigh() const { return ReadInteger(QStringLiteral("DefAcuHertzHigh"), 100); }
    void SetDefAcuHertzHigh(int value) { WriteInteger(QStringLiteral("DefAcuHertzHigh"), value); }
    bool GetDefAcuHertzCombine() const { return ReadBool(QStringLiteral("DefAcuHertzCombine"), false); }
    void SetDefAcuHertzCombine(bool value) { WriteBool(QStringLiteral("DefAcuHertzCombine"), value); }
    int GetDefAcuMilliAmpere() const { return ReadInteger(QStringLiteral("DefAcuMilliAmpere"), 100); }
    void SetDefAcuMilliAmpere(int value) { WriteInteger(QStringLiteral("DefAcuMilliAmpere"), value); }
    int GetDefAcuArrowDirection() const { return ReadInteger(QStringLiteral("DefAcuArrowDirection"), 0); }
    void SetDefAcuArrowDirection(int value) { WriteInteger(QStringLiteral("DefAcuArrowDirection"), value); }
    bool GetUseLargeNeedles() const { return ReadBool(QStringLiteral("UseLargeNeedles"), false); }
    void SetUseLargeNeedles(bool value) { WriteBool(QStringLiteral("UseLargeNeedles"), value); }
    bool GetRememberSettings() const { return ReadBool(QStringLiteral("RememberSettings"), true); }
    void SetRememberSettings(bool value) { WriteBool(QStringLiteral("RememberSettings"), value); }
    int GetDefMagnifySize() const { return ReadInteger(QStringLiteral("DefMagnifySize"), 140); }
    void SetDefMagnifySize(int value) { WriteInteger(QStringLiteral("DefMagnifySize"), value); }
    int GetDefMagnifyZoom() const { return ReadInteger(QStringLiteral("DefMagnifyZoom"), 2); }
    void SetDefMagnifyZoom(int value) { WriteInteger(QStringLiteral("DefMagnifyZoom"), value); }
    int GetNodesToExpand() const { return ReadInteger(QStringLiteral("NodesToExpand"), 2); }
    void SetNodesToExpand(int value) { WriteInteger(QStringLiteral("NodesToExpand"), value); }
};

// One entry of a value table: the stored value and its name.
struct TZVNameEntry {
    int value;
    QString name;
};
using TZVNameArray = QList<TZVNameEntry>;

// The fixed vocabularies of the drawing module, in list order, names in the client's language.
class TDrawValueTables {
    Q_DECLARE_TR_FUNCTIONS(TDrawValueTables)

public:
    static TZVNameArray PainKinds();
    static TZVNameArray UltraFrequencies();
    static TZVNameArray UltraPulseTypes();
    static TZVNameArray TensModes();
    static TZVNameArray NeedleStimuli();
    static TZVNameArray NeedlePlacements();
    static TZVNameArray MagnifierZooms();
    static TZVNameArray MagnifierSizes();
    static TZVNameArray AreaPatterns();
    static TZVNameArray PenStyles();
    // "1 px" to "24 px".
    static TZVNameArray PenWidths();
    // "8 pt" to "72 pt".
    static TZVNameArray FontSizes();
    static TZVNameArray SymbolRotations();
};

// The name of the value in the table; empty when the table has none.
QString NameOfValue(const TZVNameArray& table, int value);

// The drawing tools: the item types and the selection tool.
inline constexpr int kSelectionTool = 255;

// The drawing state an editor or view shares with its canvases and their objects.
struct TDrawGraphicSettings {
    TArgb Color = 0;
    int Alpha = 0;
    int PenWidth = 0;
    int PenStyle = 0;
    int AreaPattern = 0;
    QString FontName;
    int FontSize = 0;
    int FontStyle = 0;
    bool FontShadow = false;
    int SymbolID = 0;
    int SymbolRotate = 0;
    int ArrowDirection = 0;
    bool FreeNeedle = false;
    bool LargeNeedles = false;
    bool SymbolTransparent = false;
    bool SymbolBW = false;
    bool ZoomMode = false;
    bool MagnifierMode = false;
    int ZoomDirection = 0;
    int Tool = 0;
    // The user's defaults for values the objects take from the settings, not from the tools.
    int TensFrequency = 100;
    int TensPulse = 150;
    int TensIntensity = 50;
    int TensMode = 0;
    int TensMinutes = 30;
    int UltraFrequency = 0;
    int UltraPulse = 0;
    int UltraMinutes = 1;
    double AcuCun = 1.0;
    int AcuMinutes = 30;
    int AcuStimuli = 1;
    int AcuCount = 3;
    int AcuHertzLow = 50;
    int AcuHertzHigh = 100;
    bool AcuHertzCombine = false;
    int AcuMilliAmpere = 100;
};

// The tool settings from the user's defaults: colour with its opacity, pen, pattern, font (an
// empty font name read as "Arial"), symbol, arrow direction, large needles, and the TENS,
// ultrasound and needle defaults.
TDrawGraphicSettings DrawSettingsFromDefaults(const TZVDrawSettings& settings);

} // namespace qor
