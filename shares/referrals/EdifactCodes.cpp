/*
 * Keeps an ordered list of text and code pairs, and builds the list of result statuses from a
 * fixed table. Lookups scan from the front in either direction, so the first matching line wins.
 * The texts are translated while a list is built, so an existing list does not follow a later
 * change of language.
 */
#include "EdifactCodes.h"

#include <QCoreApplication>

namespace qor::Referrals {

void NameValueList::SetValue(const QString& name, const QString& value)
{
    // Appends without looking for the name: setting one name twice leaves two lines, and GetValue
    // finds the older one.
    m_lines.append({name, value});
}

QString NameValueList::GetName(const QString& value) const
{
    for (const auto& [name, lineValue] : m_lines) {
        if (lineValue == value)
            return name;
    }
    return {};
}

QString NameValueList::GetValue(const QString& name) const
{
    for (const auto& [lineName, value] : m_lines) {
        if (lineName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void NameValueList::GetNames(QStringList& names) const
{
    for (const auto& line : m_lines)
        names.append(line.first);
}

NameValueList CreateEdifactCodes()
{
    // The table holds source texts; the context "EdifactCodes" in the markers must equal the one
    // passed to translate below, or the translations are not found.
    static const struct {
        const char* code;
        const char* text;
    } statuses[] = {
        {" ", ""},
        {"ACO", QT_TRANSLATE_NOOP("EdifactCodes", "Additional order, results completed")},
        {"CO", QT_TRANSLATE_NOOP("EdifactCodes", "Order results completed")},
        {"PCO", QT_TRANSLATE_NOOP("EdifactCodes", "Order results completed, preliminary")},
        {"NA", QT_TRANSLATE_NOOP("EdifactCodes", "Information not available")},
        {"PA", QT_TRANSLATE_NOOP("EdifactCodes", "Partial results")},
        {"PPA", QT_TRANSLATE_NOOP("EdifactCodes", "Preliminary partial results")},
        {"O", QT_TRANSLATE_NOOP("EdifactCodes", "Order received, sample not yet received")},
        {"I", QT_TRANSLATE_NOOP("EdifactCodes", "Sample in lab - results pending")},
        {"U", QT_TRANSLATE_NOOP("EdifactCodes", "Unverified results")},
        {"P", QT_TRANSLATE_NOOP("EdifactCodes", "Preliminary results")},
        {"A", QT_TRANSLATE_NOOP("EdifactCodes", "Additional results")},
        {"X", QT_TRANSLATE_NOOP("EdifactCodes", "Order cancelled / cannot be done")},
        {"C", QT_TRANSLATE_NOOP("EdifactCodes", "Correction of previously transmitted results")},
        {"D", QT_TRANSLATE_NOOP("EdifactCodes", "Delete previously transmitted observation")},
    };
    NameValueList list;
    for (const auto& status : statuses) {
        // The blank line's empty text bypasses translate.
        const QString text = *status.text ? QCoreApplication::translate("EdifactCodes", status.text) : QString();
        list.SetValue(text, QString::fromLatin1(status.code));
    }
    return list;
}

QString ResultStatusText(const QString& storedCode)
{
    // A stored "CO " is trimmed to "CO" and gives "Order results completed". A stored " " becomes
    // empty, which equals no code in the list (the blank one is a single space), so the result is
    // empty as well.
    return CreateEdifactCodes().GetName(storedCode.trimmed());
}

} // namespace qor::Referrals
