#pragma once

#include "IDataRow.h"

#include <QList>

namespace qor {

// A data module that reads several of its rows in one call renders them for the journal
// together: each target gets the items RenderDataRowPreview would give it.
class IDataRowBatchRenderer {
public:
    virtual ~IDataRowBatchRenderer() = default;

    // Failures pass out.
    virtual void RenderDataRowPreviews(const QList<IDataRow*>& targets) = 0;
};

} // namespace qor
