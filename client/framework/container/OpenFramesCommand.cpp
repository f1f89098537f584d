/*
 * Writes the open pages as one macro text that the container can run step by step. IncludedStepsOf
 * filters and joins one page's commands; BuildOpenFramesCommand strings the pages together and
 * counts only those kept, so the tab index fits the pages as they will be reopened.
 */
#include "OpenFramesCommand.h"

namespace qor {

namespace {

const QLatin1String kSplitHorizontal("SplitH");
const QLatin1String kSplitVertical("SplitV");
const QLatin1String kTabStep("Tab;");
const QChar kStepSeparator = u'#';

struct IncludedPage {
    QStringList steps;
    bool split = false;
    int activeSide = 0;
};

IncludedPage IncludedStepsOf(const TOpenPageLayout& page, bool jobsOnly, bool all)
{
    IncludedPage included;
    QList<int> sides;
    for (int side = 0; side < page.commands.size(); ++side) {
        if (IncludeInOpenFramesCommand(page.commands[side], jobsOnly, all))
            sides.append(side);
    }
    for (int side : sides) {
        if (!included.steps.isEmpty())
            included.steps.append(page.horizontal ? kSplitHorizontal : kSplitVertical);
        included.steps.append(page.commands[side]);
    }
    included.split = sides.size() == 2;
    // With one side dropped the page reopens unsplit, so its active side is 0 whatever it was.
    included.activeSide = included.split ? page.activeSide : 0;
    return included;
}

} // namespace

bool IncludeInOpenFramesCommand(const QString& command, bool jobsOnly, bool all)
{
    if (all)
        return true;
    if (jobsOnly)
        return !command.contains(QLatin1String("vsNew"));
    return !command.contains(QLatin1String("vsView")) && !command.contains(QLatin1String("vsEdit"));
}

// Page A and a page split side by side into B and C, current with its second side active, give
// A#B#SplitH#C#Tab;1b.
QString BuildOpenFramesCommand(const QList<TOpenPageLayout>& pages, int currentIndex, bool jobsOnly, bool all)
{
    QStringList steps;
    int pageCount = 0;
    int currentAmongIncluded = -1;
    bool currentSplit = false;
    int currentSide = 0;
    for (int index = 0; index < pages.size(); ++index) {
        const IncludedPage page = IncludedStepsOf(pages[index], jobsOnly, all);
        if (page.steps.isEmpty())
            continue;
        if (index == currentIndex) {
            currentAmongIncluded = pageCount;
            currentSplit = page.split;
            currentSide = page.activeSide;
        }
        steps.append(page.steps);
        ++pageCount;
    }
    // A single page is current by itself and needs no tab step.
    if (pageCount > 1 && currentAmongIncluded >= 0) {
        QString tab = kTabStep + QString::number(currentAmongIncluded);
        if (currentSplit)
            tab += currentSide == 0 ? u'a' : u'b';
        steps.append(tab);
    }
    return steps.join(kStepSeparator);
}

} // namespace qor
