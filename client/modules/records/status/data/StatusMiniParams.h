#pragma once

#include <QString>

#include <optional>

namespace qor {

// A status mini panel's parameter text: "Mini-" TemplateID ":" Variant "+" TemplateName "¤"
// JournalTypeID, the numbers in decimal ("Mini-12:1+Lung¤3").
struct TStatusMiniParams {
    int templateID = 0;
    QString variant; // "1" every item, "2" the remarked items only
    QString templateName;
    int journalTypeID = -1;

    QString ToString() const;
    // nullopt for a text that is not one; a journal type that is no number reads as -1.
    static std::optional<TStatusMiniParams> Parse(const QString& text);
};

// Whether the text is a mini panel's parameter text rather than a module command.
bool IsStatusMiniParamText(const QString& text);

} // namespace qor
