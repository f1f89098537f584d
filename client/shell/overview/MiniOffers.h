#pragma once

#include "PartyServices.h"

#include <QList>
#include <QSize>
#include <QString>

namespace qor {

class TZVdaModule;

// One mini panel a module offers for an overview page: its variant (the mini's parameter text),
// the panel's caption and the mini frame's default size.
struct TMiniOffer {
    TZVdaModule* module = nullptr;
    QString variant;
    QString caption;
    QSize size;
};

// The mini panels the modules offer in a container of that kind, module by module in their order
// and each module's variants in its own: only modules with mini panels that take part in the
// kind, and not those that hide theirs there. A module without variants offers one panel under its caption; a variant's caption
// beginning with a blank follows the module's caption.
QList<TMiniOffer> MiniOffers(const QList<TZVdaModule*>& modules, ContainerType kind);

} // namespace qor
