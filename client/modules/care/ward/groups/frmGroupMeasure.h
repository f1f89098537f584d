#pragma once

#include "ZVStoredPosForm.h"

namespace qor {

struct FacadeSession;
class TfrMeasure;

// The procedure dialog of the attendance editor: the measure picker of a casebook.
class TZVGroupMeasure : public TZVStoredPosForm {
    Q_OBJECT
public:
    TZVGroupMeasure(const FacadeSession& session, int journalTypeId, QWidget* owner = nullptr);

    TfrMeasure& Measure() const { return *m_measure; }

private:
    TfrMeasure* m_measure;
};

} // namespace qor
