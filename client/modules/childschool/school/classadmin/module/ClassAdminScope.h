#pragma once

#include <QDate>

namespace qor {

class TZVClassAdminData;

// What the class administration editor has chosen, as its dialogs read it: the school year
// (with its days), the school, the class and the editor's view date. 0 for nothing chosen.
struct TClassAdminScope {
    TZVClassAdminData* module = nullptr;
    int schoolYearId = 0;
    int schoolId = 0;
    int classId = 0;
    QDate yearStart;
    QDate yearEnd;
    QDate viewDate;
};

} // namespace qor
