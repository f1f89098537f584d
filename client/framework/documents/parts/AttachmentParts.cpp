/*
 * Keeps the table of attachment kinds and finds the entry for a stored row, a chooser kind or a
 * file suffix. Kinds must be registered before anything can be found, since the registry starts
 * empty. Creating a stored part is a lookup followed by a call of the entry's factory.
 */
#include "AttachmentParts.h"

#include <algorithm>

namespace qor {

QString AttachmentTypeOfNode(TAttachmentNodeKind kind)
{
    switch (kind) {
    case TAttachmentNodeKind::Image:
        return QStringLiteral("I");
    case TAttachmentNodeKind::Form:
        return QStringLiteral("F");
    case TAttachmentNodeKind::Text:
        return QStringLiteral("T");
    case TAttachmentNodeKind::Pdf:
        return QStringLiteral("O");
    // These four share one letter, so a stored row needs its extension as well to tell them apart.
    case TAttachmentNodeKind::RadiologyOrder:
    case TAttachmentNodeKind::RadiologyResult:
    case TAttachmentNodeKind::Referral:
    case TAttachmentNodeKind::ReferralAnswer:
        return QStringLiteral("E");
    case TAttachmentNodeKind::Header:
    case TAttachmentNodeKind::StoredForm:
        break;
    }
    return QString();
}

// Replacing keeps the entry's position, which matters where the first match wins. Adding may
// reallocate the vector, so pointers from earlier lookups must not be kept across a call.
void TAttachmentPartRegistry::Register(TAttachmentPartKind kind)
{
    const auto same = [&kind](const TAttachmentPartKind& entry) {
        return entry.letter == kind.letter && entry.extensions == kind.extensions;
    };
    if (const auto it = std::find_if(m_kinds.begin(), m_kinds.end(), same); it != m_kinds.end())
        *it = std::move(kind);
    else
        m_kinds.push_back(std::move(kind));
}

const TAttachmentPartKind* TAttachmentPartRegistry::ForStored(const QString& letter, const QString& extension) const
{
    if (letter.size() != 1)
        return nullptr;
    const TAttachmentPartKind* anyExtension = nullptr;
    for (const TAttachmentPartKind& entry : m_kinds) {
        if (entry.letter != letter.front())
            continue;
        if (entry.extensions.contains(extension))
            return &entry;
        // Only remembered, because a later entry may still name the extension exactly.
        if (entry.extensions.isEmpty())
            anyExtension = &entry;
    }
    return anyExtension;
}

const TAttachmentPartKind* TAttachmentPartRegistry::ForPickerKind(int pickerKind) const
{
    for (const TAttachmentPartKind& entry : m_kinds)
        if (entry.pickerKinds.contains(pickerKind))
            return &entry;
    return nullptr;
}

const TAttachmentPartKind* TAttachmentPartRegistry::ForFileSuffix(const QString& suffix) const
{
    // Just the argument is lowered: "PDF" finds "pdf", but a suffix registered in upper case would
    // never match.
    const QString lower = suffix.toLower();
    for (const TAttachmentPartKind& entry : m_kinds)
        if (entry.fileSuffixes.contains(lower))
            return &entry;
    return nullptr;
}

int TAttachmentPartRegistry::PickerKindMask() const
{
    int mask = 0;
    bool takesFiles = false;
    for (const TAttachmentPartKind& entry : m_kinds) {
        for (const int kind : entry.pickerKinds)
            mask |= 1 << kind;
        takesFiles = takesFiles || !entry.fileSuffixes.isEmpty();
    }
    // The shift binds tighter than the or. Kinds 4 and 5 with a file suffix give 16 + 32 + 256 =
    // 304.
    return takesFiles ? mask | 1 << pkMultipleFiles : mask;
}

TAttachmentPartRegistry& AttachmentParts()
{
    static TAttachmentPartRegistry registry;
    return registry;
}

TAttachmentPart MakeStoredAttachmentPart(const TAttachmentPartRegistry& registry, const QString& letter,
                                         const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    const TAttachmentPartKind* kind = registry.ForStored(letter, source.extension);
    // An empty factory would throw when called, so it counts as no kind. The default part has node
    // kind Text, so callers must test the frame.
    return kind && kind->create ? kind->create(context, source) : TAttachmentPart{};
}

} // namespace qor
