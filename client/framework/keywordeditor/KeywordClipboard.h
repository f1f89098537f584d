#pragma once

#include <QByteArray>
#include <QFlags>
#include <QString>

class QMimeData;

namespace qor {

class TKeywordDocument;

// The format of a note's tagged text on the clipboard and in drags: the internal tag set as
// UTF-16 little-endian with two NUL characters behind it.
QString KeywordTextMimeType();
QByteArray EncodeKeywordText(const QString& tagged);
// Cut at the first NUL; a block without one is read in full.
QString DecodeKeywordText(const QByteArray& block);

enum class TCopyOption { coCopyText = 1, coCopyUnicodeText = 2, coCopyKeywordText = 4, coCopyRTF = 8 };
Q_DECLARE_FLAGS(TCopyOptions, TCopyOption)
enum class TPasteOption { poPasteText = 1, poPasteUnicodeText = 2, poPasteKeywordText = 4, poPasteRTF = 8 };
Q_DECLARE_FLAGS(TPasteOptions, TPasteOption)
inline constexpr TCopyOptions kAllCopyOptions{0xF};
inline constexpr TPasteOptions kAllPasteOptions{0xF};

// The selection of the model's caret in the formats the options name; nullptr for an empty
// selection. Qt keeps one text format, which serves both text options.
QMimeData* CreateKeywordMimeData(TKeywordDocument& model, TCopyOptions options);
bool CanPasteKeywordMime(const QMimeData& data, TPasteOptions options);
// Pastes the first format that applies (keyword text, RTF, text) at the caret as one step
// "Paste", followed by the processing; answers whether anything was pasted.
bool PasteKeywordMime(TKeywordDocument& model, const QMimeData& data, TPasteOptions options);

} // namespace qor

Q_DECLARE_OPERATORS_FOR_FLAGS(qor::TCopyOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(qor::TPasteOptions)
