#pragma once

#include "ZVdaModule.h"

namespace qor {

// The data module of the scratch note module.
class TZVScratchNoteData : public TZVdaModuleOf<TZVScratchNoteData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID{150};
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;
    static constexpr int kImageIndex = 64;

    explicit TZVScratchNoteData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
};

bool RegisterScratchNoteModule();

} // namespace qor
