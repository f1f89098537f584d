#pragma once

#include <QString>

#include <cstdint>

namespace qor {

// The kind of value a keyword takes after its separator; the editor itself only tells kvtNone
// from the others.
enum class TKeywordValueType : std::uint8_t { kvtNone, kvtDate, kvtTime, kvtText, kvtMask, kvtCustom };

// "kvtNone" .. "kvtCustom"; "unknown" for any other number.
QString ValueTypeText(int valueType);
inline QString ValueTypeText(TKeywordValueType type)
{
    return ValueTypeText(int(type));
}

struct TKeywordProperties {
    TKeywordValueType ValueType = TKeywordValueType::kvtNone;
    // The owner's id of the keyword term; negative by convention when its term was not found.
    int KeywordId = 0;
};

// One paragraph of the document as the processing read it. Offsets are characters from the
// paragraph's start (0-based); a tab and a line break count one.
struct TParagraph {
    QString KeywordText;   // empty for a plain paragraph
    int Level = 0;         // 0 plain; 1 + leading tabs for a keyword paragraph
    int KeywordStart = -1; // -1 for a plain paragraph
    int KeywordEnd = -1;   // after the keyword text, where the separator tab stands
    int TextStart = 0;     // after the separator, or 0 for a plain paragraph
    int FirstLineEnd = 0;  // the first line break at or after TextStart, or Length
    int Length = 0;
    TKeywordProperties KeywordProp;
    bool ValueValid = false;
    QString ValueText; // only kept for keywords that take a value

    bool IsKeyword() const { return Level > 0; }
    bool TakesValue() const { return IsKeyword() && KeywordProp.ValueType != TKeywordValueType::kvtNone; }
};

// The class of a position within its paragraph.
enum class TKeywordZone : std::uint8_t { kzNone, kzKeyword, kzValidValue, kzValue, kzKeywordText, kzPlainFirstLine, kzPlainText };

// One paragraph of a note to load; Text is the free text in the current tag set's notation.
struct TParaRec {
    QString KeywordText;
    int KeywordId = 0;
    int Level = 0; // 0 for a plain paragraph
    QString ValueText;
    QString Text;
    TKeywordValueType ValueType = TKeywordValueType::kvtNone;
};

// The four text attributes of free text.
struct TTextAttributes {
    bool emphasized = false;
    bool raised = false;
    bool lowered = false;
    bool strike = false;

    bool operator==(const TTextAttributes&) const = default;
};

} // namespace qor
