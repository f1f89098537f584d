#pragma once

namespace qor {

class RichStyleSheet;

// The numbers of the styles the drug-database frames write with, found in or added to the
// shared style sheet by name.
struct SilRichStyles {
    int titel10Bold;
    int keyWordText;
    int interactionTypeC; // bold black on yellow
    int interactionTypeD; // bold white on red
    int interactionPara;
    int fassHeaderPara;
    int journalTextPara;
};

SilRichStyles EnsureSilRichStyles(RichStyleSheet& sheet);

} // namespace qor
