#pragma once

#include "PreViewRich.h"
#include "RichViewStyle.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <functional>

namespace qor::test {

// Runs change while the normal text style is 20 points without anyone being told, and says
// whether the preview was rendered again in it; the style is restored afterwards.
inline bool PreviewIsRestyledBy(const TfrmPreViewRich& preview, const std::function<void()>& change)
{
    RichStyleSheet& sheet = RichViewStyle().RVStyle();
    const RichTextStyle original = sheet.TextStyle(RichViewStyles::kNormalText);
    RichTextStyle larger = original;
    larger.pointSize = 20;
    sheet.SetTextStyle(RichViewStyles::kNormalText, larger);
    change();
    bool restyled = false;
    const QTextDocument& document = *preview.RichView()->document();
    for (QTextBlock block = document.begin(); block.isValid() && !restyled; block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd() && !restyled; ++fragment)
            restyled = fragment.fragment().charFormat().fontPointSize() == larger.pointSize;
    sheet.SetTextStyle(RichViewStyles::kNormalText, original);
    RichViewStyle().NotifyChanged();
    return restyled;
}

} // namespace qor::test
