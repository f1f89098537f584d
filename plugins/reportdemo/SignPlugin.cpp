// Signs a plug-in library with a key seed kept in a file (64 hexadecimal digits): writes the
// detached Ed25519 signature beside it, "<library>.sig". For the demo and the tests only.

#include <sodium.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool ReadSeed(const char* fileName, std::array<unsigned char, crypto_sign_SEEDBYTES>& seed)
{
    std::ifstream in(fileName);
    std::string hex;
    in >> hex;
    std::size_t length = 0;
    return sodium_hex2bin(seed.data(), seed.size(), hex.c_str(), hex.size(), nullptr, &length, nullptr) == 0
        && length == seed.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <seed file> <library>\n", argv[0]);
        return 2;
    }
    std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
    if (sodium_init() < 0 || !ReadSeed(argv[1], seed)) {
        std::fprintf(stderr, "%s: no key seed in %s\n", argv[0], argv[1]);
        return 1;
    }
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
    crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
    std::ifstream library(argv[2], std::ios::binary);
    const std::vector<unsigned char> content((std::istreambuf_iterator<char>(library)), std::istreambuf_iterator<char>());
    if (!library.good() && !library.eof()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
        return 1;
    }
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, content.data(), content.size(), secretKey.data());
    sodium_memzero(secretKey.data(), secretKey.size());
    std::ofstream out(std::string(argv[2]) + ".sig", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(signature.data()), std::streamsize(signature.size()));
    return out.good() ? 0 : 1;
}
