// The picture store's handlers: a picture is stored under the SHA-256 of its
// bytes, per account, and read back by it.

#include "server/api.h"
#include "server/pictureformat.h"

#include <QDateTime>

namespace {

Reply noPicture() {
    return Reply::error(404, QStringLiteral("There is no picture with this hash."));
}

} // namespace

bool Api::checkPictureHash(const Call& call, Reply* refusal) {
    if (isPictureHash(call.id))
        return true;
    *refusal = Reply::error(400, QStringLiteral("A picture's address is the SHA-256 of its bytes "
                                                "as 64 lower-case hexadecimal digits."));
    return false;
}

// The account whose pictures a request reaches: the caller's own, or with
// ?document= the owner's of that presentation, when the caller may read it
// (write, when it stores) and, for a read, the presentation names the
// picture. Otherwise false with the answer: as for an unknown hash to a
// reader, as for an unknown presentation to a writer.
bool Api::pictureAccount(const Account& caller, const Call& call, bool write, QString* accountId,
                         Reply* refusal) {
    *accountId = caller.id;
    if (!call.query.contains(QStringLiteral("document")))
        return true;
    Role role = Role::None;
    const QString document = call.query.value(QStringLiteral("document"));
    if (write)
        return editable(caller, document, &role, accountId, refusal);
    if (!readable(caller, document, &role, accountId, refusal)) {
        if (refusal->status == 404)
            *refusal = noPicture();
        return false;
    }
    bool names = false;
    if (m_store.documents.namesPicture(*accountId, document, call.id, &names) != Outcome::Ok) {
        *refusal = storeAnswer(Outcome::Failed, {}, {});
        return false;
    }
    if (!names)
        *refusal = noPicture();
    return names;
}

Reply Api::putPicture(const Account& caller, const Call& call) {
    Reply error;
    if (!checkPictureHash(call, &error))
        return error;
    QString accountId;
    if (!pictureAccount(caller, call, true, &accountId, &error))
        return error;
    const QByteArray type = pictureContentType(call.bytes);
    if (type.isEmpty())
        return Reply::error(415, QStringLiteral("The body is not a picture this service stores: "
                                                "PNG, JPEG, GIF, BMP or WebP."));
    if (pictureHash(call.bytes) != call.id)
        return Reply::error(400, QStringLiteral("The SHA-256 of the body is not the one in the "
                                                "address; nothing was stored."));
    bool created = false;
    const Outcome stored = m_store.pictures.storePicture(
        accountId, call.id, type, call.bytes, QDateTime::currentMSecsSinceEpoch(), &created);
    Reply ok = Reply::ok(
        {{QStringLiteral("hash"), call.id}, {QStringLiteral("size"), qint64(call.bytes.size())}},
        created ? 201 : 200);
    ok.version = call.id;
    return storeAnswer(stored, ok, noPicture(), m_store.quotas());
}

Reply Api::getPicture(const Account& caller, const Call& call) {
    // Another account's picture is not there for this one: the same 404 as
    // for a hash nobody stored.
    if (!isPictureHash(call.id))
        return noPicture();
    QString accountId;
    Reply refusal;
    if (!pictureAccount(caller, call, false, &accountId, &refusal))
        return refusal;
    const bool held =
        call.versionsHeld.contains(call.id) || call.versionsHeld.contains(QStringLiteral("*"));
    Picture picture;
    const Outcome found = m_store.pictures.picture(accountId, call.id, !call.headOnly && !held,
                                                   QDateTime::currentMSecsSinceEpoch(), &picture);
    if (found != Outcome::Ok)
        return storeAnswer(found, {}, noPicture());
    Reply reply = Reply::empty(held ? 304 : 200);
    if (!held) {
        reply.contentType = picture.contentType;
        reply.bytes = picture.bytes;
        reply.bytesSize = picture.size;
    }
    // The bytes under a hash never change.
    reply.version = call.id;
    reply.immutable = true;
    return reply;
}
