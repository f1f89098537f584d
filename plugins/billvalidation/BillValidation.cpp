// Our bill validation library: judges a bill by the rules of BillRules.h with the settings of the
// machine's configuration.

#include "BillRules.h"
#include "EDkValidationAbi.h"
#include "Error.h"
#include "Registry.h"

#include <cstdlib>
#include <cstring>

namespace {

qor::TBillRuleSettings Settings()
{
    try {
        return qor::ReadBillRuleSettings(qor::Registry(qor::RegistryRoot::LocalMachine));
    } catch (const qor::Exception&) {
        return {};
    }
}

char16_t* Allocated(const QString& text)
{
    const auto bytes = std::size_t(text.size() + 1) * sizeof(char16_t);
    auto* copy = static_cast<char16_t*>(std::malloc(bytes));
    if (copy)
        std::memcpy(copy, text.utf16(), bytes);
    return copy;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void Validate(char16_t** answer, const char16_t* request)
{
    if (answer)
        *answer = Allocated(qor::JudgeBillRequest(request ? QString::fromUtf16(request) : QString(), Settings()));
}
