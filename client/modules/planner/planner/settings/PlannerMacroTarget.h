#pragma once

namespace qor {

class TZVdaModule;
class TZVParty;

// The party's first module of "My work" with the macro setting's id; nullptr when there is none.
const TZVdaModule* MacroTargetModule(const TZVParty* party, int moduleId);

} // namespace qor
