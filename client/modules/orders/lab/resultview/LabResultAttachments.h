#pragma once

#include <QList>

namespace qor {

class DataSet;

// The text and picture attachments of a lab result's lines, each expanded or collapsed.
class TLabResultAttachments {
public:
    enum TAttaType { atText = 1, atImage = 2 };
    struct TAttachment {
        int attaId = 0;
        int resultExtId = 0;
        TAttaType type = atText;
        bool expanded = true;
    };

    // One attachment for the ResultText, then one for the ResultImage, of every line that has a
    // ResultExtId, in line order; ids from 1, all expanded.
    void Build(DataSet& lines);
    // nullptr when the line's attachment of that type is not listed.
    const TAttachment* Find(int resultExtId, TAttaType type) const;
    // Whether an attachment of that id was there to turn.
    bool Toggle(int attaId);
    const QList<TAttachment>& Items() const { return m_items; }

private:
    QList<TAttachment> m_items;
};

} // namespace qor
