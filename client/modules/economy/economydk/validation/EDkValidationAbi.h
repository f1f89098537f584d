#pragma once

// The one export of a bill validation library: "Validate", C linkage. It reads the request
// "DkVal_Bill" (zero-terminated UTF-16, owned by the caller) and sets *answer to the answer
// "Result" as zero-terminated UTF-16 allocated with malloc; the caller frees it with free.
extern "C" {
using TDkValidateFunction = void (*)(char16_t** answer, const char16_t* request);
}

inline constexpr char kDkValidateExport[] = "Validate";

namespace qor::economydk {

// The machine's configuration of bill validation: the public key (binary "PluginPublicKey", 32
// bytes) that signs the library the server keeps, pinned by an administrator, and the settings of
// our own validation library. Without a key no library is loaded.
inline constexpr char kBillValidationKey[] = "\\software\\Kavlen\\Qor\\BillValidation";
inline constexpr char kBillValidationPublicKey[] = "PluginPublicKey";

} // namespace qor::economydk
