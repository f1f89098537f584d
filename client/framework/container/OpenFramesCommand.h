#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// A tab page as the open-frames command sees it: the command strings of its frames in display
// order, the split orientation and the active side (0 or 1).
struct TOpenPageLayout {
    QStringList commands;
    bool horizontal = true;
    int activeSide = 0;
};

// Whether a frame opened by command goes into the open-frames command: always with all; with
// jobsOnly unless it creates a new row ("vsNew"); with neither unless it views or edits a row
// ("vsView", "vsEdit").
bool IncludeInOpenFramesCommand(const QString& command, bool jobsOnly, bool all);

// A macro that reopens the pages: the included commands of every page joined by "#", "SplitH" or
// "SplitV" before a split page's second frame and, with several pages left, "Tab;" with the
// current page's index among them, "a" or "b" naming the active side of a split page. A page whose
// frames are all left out is dropped; so is "Tab;" when the current page is.
QString BuildOpenFramesCommand(const QList<TOpenPageLayout>& pages, int currentIndex, bool jobsOnly, bool all);

} // namespace qor
