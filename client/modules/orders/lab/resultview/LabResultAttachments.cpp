/*
 * Numbers the attachments of the result lines and keeps their expanded flags between renderings.
 */
#include "LabResultAttachments.h"

#include "DataSet.h"
#include "LabFacade.h"

#include <algorithm>

namespace qor {

void TLabResultAttachments::Build(DataSet& lines)
{
    using namespace LabFacade::Fields;
    m_items.clear();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const Field& extId = lines.FieldByName(kResultExtID);
        if (extId.IsNull())
            continue;
        // The ID is the position in the list plus one, so skipped lines leave no gaps.
        for (const auto& [field, type] : {std::pair{kResultText, atText}, std::pair{kResultImage, atImage}})
            if (!lines.FieldByName(field).IsNull())
                m_items.append({int(m_items.size()) + 1, extId.AsInteger(), type, true});
    }
}

// The pointer leads into the list and is good only until the next Build. If lines share an
// external ID, the first match is returned.
const TLabResultAttachments::TAttachment* TLabResultAttachments::Find(int resultExtId, TAttaType type) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const TAttachment& item) {
        return item.resultExtId == resultExtId && item.type == type;
    });
    return found == m_items.end() ? nullptr : &*found;
}

// An unknown ID changes nothing, which lets the caller skip rendering.
bool TLabResultAttachments::Toggle(int attaId)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [attaId](const TAttachment& item) { return item.attaId == attaId; });
    if (found == m_items.end())
        return false;
    found->expanded = !found->expanded;
    return true;
}

} // namespace qor
