#pragma once

#include <QDateTime>
#include <QString>

namespace qor {

class DataSet;

// The kinds of attachment a document holds (the AttachmentType letter of its attachment rows).
enum class TAttachmentKind { Text, Image, Form, PdfFile, Electronic };

// The letters "T", "I", "F", "O", "E"; false for any other text.
bool AttachmentKindFromCode(const QString& code, TAttachmentKind& kind);
QString AttachmentKindCode(TAttachmentKind kind);
// The bit of the kind in the allowed-kinds mask of the attachment parts; kAllAttachmentKinds
// allows every kind.
int AttachmentKindBit(TAttachmentKind kind);
inline constexpr int kAllAttachmentKinds = 2047;

// The electronic sub-kinds, stored as the Extension of an "E" attachment.
inline constexpr auto kRadiologyOrderExtension = "~R1";
inline constexpr auto kRadiologyResultExtension = "~R2";
inline constexpr auto kGeneralReferralExtension = "~G1";
inline constexpr auto kGeneralReferralAnswerExtension = "~G2";

// "Text", "Image", "Form", "PDF-file"; empty for "E" and anything else.
QString AttachmentTypeCaption(const QString& code);
// "A" "Accepted", "N" "Not accepted", anything else empty.
QString ValidatedCaption(const QString& code);
// "L" "Low", "H" "High", anything else "Normal".
QString PriorityCaption(const QString& code);

// Document type kinds: 0 an ordinary document, 2 confirmation, 3 preliminary answer, 4 final
// answer. Exactly "C", "P", "F" map to 2, 3, 4; any other text (blanks around a letter too) is 0.
int DocTypeCodeToKind(const QString& code);
// Empty for a kind other than 2, 3, 4.
QString DocTypeKindToCode(int kind);
// The captions of the "New" menus: "Confirmation", "Prel. answer", "Final answer"; empty for
// another kind.
QString DocTypeKindMenuCaption(int kind);

// The size scaled by 1024 while its integral part stays non-zero, at most to the fourth unit,
// with two decimals and the group separator of the locale, and " Bytes", " KB", "MB" or " GB".
QString FormatAttachmentSize(quint32 size);

// Whether a version of a document was sent, from its sent messages (Version, MsgCreated, oldest
// first): 0 never sent (sentAt stays invalid), 2 this version was sent (sentAt when), 1 another
// version was (sentAt the last one's time).
enum class TSentState { NeverSent = 0, OtherVersionSent = 1, ThisVersionSent = 2 };
TSentState SentStateOf(DataSet& sentMessages, int version, QDateTime& sentAt);

} // namespace qor
