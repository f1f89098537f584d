#pragma once

#include "KeywordDocument.h"

#include <QTextDocument>

#include <map>

namespace qor::test {

// A keyword document with an owner that knows a few keywords: "Status" (id 12, takes a text
// value, valid when it is "ok" or a number), "Pain" (id 7, no value) and "Site" (id 8, a value).
// It counts the owner events it answers.
class TKeywordTestDocument {
public:
    TKeywordTestDocument() : model(document)
    {
        model.SetGetKeywordPropHandler([this](const TParagraph& para, const TParentKeywords& parents, TKeywordProperties& props) {
            ++propAsked;
            lastParents = parents;
            lastAskedTag = props.KeywordId;
            const auto found = keywords.find(para.KeywordText);
            if (found != keywords.end())
                props = found->second;
            else
                props.KeywordId = -1;
        });
        model.SetIsValidValueHandler([this](const TParagraph&, const QString& value) {
            ++valueAsked;
            bool number = false;
            value.toInt(&number);
            return value == QLatin1String("ok") || number;
        });
    }

    // Internal tagged text into an empty document, processed, undo history cleared.
    void Load(const QString& tagged)
    {
        model.SetTagSet(InternalTagSet());
        model.InsertKeywordTaggedText(tagged);
        model.ProcessAll();
        model.ClearUndo();
    }
    // Types at a document position as the editor would, then lets the processing follow.
    void TypeAt(int position, const QString& text)
    {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.insertText(text);
        model.SetCaret(cursor);
        model.ProcessPendingChange();
    }
    int Pos(int para, int offset) const { return model.DocumentPosition(para, offset); }

    QTextDocument document;
    TKeywordDocument model;
    std::map<QString, TKeywordProperties> keywords{
        {QStringLiteral("Status"), {TKeywordValueType::kvtText, 12}},
        {QStringLiteral("Pain"), {TKeywordValueType::kvtNone, 7}},
        {QStringLiteral("Site"), {TKeywordValueType::kvtText, 8}},
    };
    int propAsked = 0;
    int valueAsked = 0;
    int lastAskedTag = 0;
    TParentKeywords lastParents;
};

} // namespace qor::test
