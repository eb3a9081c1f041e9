#include "server/credentials.h"

#include <mutex>
#include <semaphore>
#include <sodium.h>

namespace Credentials {

namespace {

// Each argon2id computation holds 64 MiB; a burst of sign-ins must not
// multiply that by the number of worker threads.
std::counting_semaphore<> hashSlots(4);

struct HashSlot {
    HashSlot() { hashSlots.acquire(); }
    ~HashSlot() { hashSlots.release(); }
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;
};

QByteArray hexOf(const unsigned char* bytes, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)).toHex();
}

} // namespace

bool init() {
    return sodium_init() >= 0;
}

QByteArray hashPassword(const QString& password) {
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    HashSlot slot;
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(out);
}

bool verifyPassword(const QString& password, const QByteArray& hash) {
    const QByteArray utf8 = password.toUtf8();
    HashSlot slot;
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

void verifyNothing(const QString& password) {
    static std::once_flag once;
    static QByteArray dummy;
    std::call_once(once, [] { dummy = hashPassword(QStringLiteral("no account has this")); });
    verifyPassword(password, dummy);
}

QString newToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    char out[sodium_base64_ENCODED_LEN(sizeof bytes, variant)];
    sodium_bin2base64(out, sizeof out, bytes, sizeof bytes, variant);
    sodium_memzero(bytes, sizeof bytes);
    return QString::fromLatin1(out);
}

QByteArray tokenHash(const QString& token) {
    return digest(token);
}

QByteArray digest(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(utf8.constData()),
                       quint64(utf8.size()));
    return hexOf(digest, sizeof digest);
}

QString newId() {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    return QString::fromLatin1(hexOf(bytes, sizeof bytes));
}

} // namespace Credentials
