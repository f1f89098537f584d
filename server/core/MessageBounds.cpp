#include "MessageBounds.h"

namespace qor {

namespace {

// The index after the end marker found from `from`, or the text's end when it is missing.
qsizetype After(QStringView markup, QStringView end, qsizetype from)
{
    const qsizetype at = markup.indexOf(end, from);
    return at < 0 ? markup.size() : at + end.size();
}

struct StartTag {
    qsizetype end = 0; // the index after its '>'
    int attributes = 0;
    bool selfClosing = false;
};

StartTag ScanStartTag(QStringView markup, qsizetype from)
{
    StartTag tag;
    QChar quote;
    qsizetype at = from;
    for (; at < markup.size(); ++at) {
        const QChar c = markup[at];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'=') {
            ++tag.attributes;
        } else if (c == u'>') {
            tag.selfClosing = at > from && markup[at - 1] == u'/';
            break;
        }
    }
    tag.end = at + 1;
    return tag;
}

} // namespace

std::optional<QString> MessageBoundsExceeded(QStringView markup)
{
    qint64 elements = 0;
    qint64 attributes = 0;
    int depth = 0;
    qsizetype at = markup.indexOf(u'<');
    while (at >= 0 && at < markup.size()) {
        const QStringView rest = markup.sliced(at);
        if (rest.startsWith(u"<!--")) {
            at = After(markup, u"-->", at + 4);
        } else if (rest.startsWith(u"<![CDATA[")) {
            at = After(markup, u"]]>", at + 9);
        } else if (rest.startsWith(u"<?")) {
            at = After(markup, u"?>", at + 2);
        } else if (rest.startsWith(u"<!") || rest.startsWith(u"</")) {
            if (rest.startsWith(u"</"))
                --depth;
            at = After(markup, u">", at + 2);
        } else {
            const StartTag tag = ScanStartTag(markup, at + 1);
            attributes += tag.attributes;
            if (++elements > kMaxMessageElements)
                return QStringLiteral("it has more than %1 elements").arg(kMaxMessageElements);
            if (tag.attributes > kMaxMessageElementAttributes)
                return QStringLiteral("an element has more than %1 attributes").arg(kMaxMessageElementAttributes);
            if (attributes > kMaxMessageAttributes)
                return QStringLiteral("it has more than %1 attributes").arg(kMaxMessageAttributes);
            if (!tag.selfClosing && ++depth > kMaxMessageDepth)
                return QStringLiteral("its elements nest deeper than %1").arg(kMaxMessageDepth);
            at = tag.end;
        }
        at = markup.indexOf(u'<', at);
    }
    return std::nullopt;
}

} // namespace qor
