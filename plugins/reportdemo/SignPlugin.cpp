// Signs a plug-in library for its role (PluginRoles.h) with a key seed kept in a file (64
// hexadecimal digits): writes the detached Ed25519 signature beside it, "<library>.sig". For the
// demo and the tests only.

#include "PluginRoles.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reading stops at white space, so a line end after the digits does no harm. A missing file leaves
// the text empty; that decodes to length 0 and fails the size test, as does a seed that is too
// short.
bool ReadSeed(const char* fileName, std::array<unsigned char, crypto_sign_SEEDBYTES>& seed)
{
    std::ifstream in(fileName);
    std::string hex;
    in >> hex;
    std::size_t length = 0;
    return sodium_hex2bin(seed.data(), seed.size(), hex.c_str(), hex.size(), nullptr, &length, nullptr) == 0 &&
           length == seed.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::ranges::find(qor::kPluginRoleNames, std::string_view(argv[2])) == std::end(qor::kPluginRoleNames)) {
        std::fprintf(stderr, "usage: %s <seed file> <role> <library>\n", argv[0]);
        return 2;
    }
    const std::string role = argv[2];
    const char* const libraryFile = argv[3];
    std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
    // The library must be initialised before its other functions are used. It returns 1 when that
    // was already done, so only a negative result is a failure.
    if (sodium_init() < 0 || !ReadSeed(argv[1], seed)) {
        std::fprintf(stderr, "%s: no key seed in %s\n", argv[0], argv[1]);
        return 1;
    }
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
    // The key pair follows from the seed alone, so each run with the same seed file signs with the
    // same key.
    crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
    std::ifstream library(libraryFile, std::ios::binary);
    // What is signed is the role, a line feed and then the library's bytes, so a signature made
    // for one role does not fit the same library in another. Whoever verifies it must build the
    // same bytes in the same order.
    std::vector<unsigned char> content(role.begin(), role.end());
    content.push_back('\n');
    content.insert(content.end(), std::istreambuf_iterator<char>(library), std::istreambuf_iterator<char>());
    // A library that could not be opened has its fail bit set without end of file, and is caught
    // here before a signature over the role alone is written.
    if (!library.good() && !library.eof()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], libraryFile);
        return 1;
    }
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, content.data(), content.size(), secretKey.data());
    sodium_memzero(secretKey.data(), secretKey.size());
    std::ofstream out(std::string(libraryFile) + ".sig", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(signature.data()), std::streamsize(signature.size()));
    return out.good() ? 0 : 1;
}
