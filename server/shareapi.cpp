// The handlers of a presentation's shares. Only its owner sees every change
// it may make here; to anybody else a change answers as for an unknown
// presentation, so that only the owner learns whether an e-mail has an
// account.

#include "server/api.h"

#include <QJsonArray>

namespace {

// The parts of a shares path: "{id}/shares" or "{id}/shares/{email}".
struct SharePath {
    QString documentId;
    QString email;
};

SharePath sharePath(const QString& rest) {
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    SharePath path{rest.left(slash), {}};
    const QString emailAt = QStringLiteral("/shares/");
    if (rest.mid(slash, emailAt.size()) == emailAt)
        path.email = rest.mid(slash + emailAt.size());
    return path;
}

bool checkEmail(const SharePath& path, Reply* refusal) {
    if (!wellFormedId(path.documentId)) {
        *refusal = unknownDocument();
        return false;
    }
    const QString email = path.email.trimmed();
    if (email.isEmpty() || email.toUtf8().size() > kMaxEmailBytes || email.contains(QChar(0))) {
        *refusal = Reply::error(
            400, QStringLiteral("A share is named by an e-mail address of at most %1 bytes.")
                     .arg(kMaxEmailBytes));
        return false;
    }
    return true;
}

bool readRole(const Call& call, Role* role, Reply* refusal) {
    *role = roleNamed(call.body.value(QStringLiteral("role")).toString());
    if (*role != Role::None && call.body.size() + call.objectTexts.size() == 1)
        return true;
    *refusal = Reply::error(400, QStringLiteral("A share takes {\"role\": \"edit\"} or {\"role\": "
                                                "\"view\"} and nothing else."));
    return false;
}

QJsonObject person(const QString& name, const QString& email) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("email"), email}};
}

Reply noAccount() {
    return Reply::error(404, QStringLiteral("No account with that e-mail"));
}

} // namespace

bool Api::checkPutShare(const Call& call, Reply* refusal) {
    Role role = Role::None;
    return checkEmail(sharePath(call.id), refusal) && readRole(call, &role, refusal);
}

bool Api::checkDeleteShare(const Call& call, Reply* refusal) {
    return checkEmail(sharePath(call.id), refusal);
}

bool Api::ownsDocument(const Account& caller, const QString& id, Reply* refusal) {
    Role role = Role::None;
    QString ownerId;
    if (!readable(caller, id, &role, &ownerId, refusal))
        return false;
    // Only the owner changes who may read it; to anyone else it is as
    // unknown as one never shared with them.
    if (role == Role::Owner)
        return true;
    *refusal = unknownDocument();
    return false;
}

Reply Api::listShares(const Account& caller, const Call& call) {
    const SharePath path = sharePath(call.id);
    Role role = Role::None;
    QString ownerId;
    Reply refusal;
    if (!readable(caller, path.documentId, &role, &ownerId, &refusal))
        return refusal;
    Account owner;
    QList<Share> shares;
    const Outcome found = m_store.documents.shares(path.documentId, &owner, &shares);
    if (found != Outcome::Ok)
        return storeAnswer(found, {}, unknownDocument());
    // The owner and its editors see everyone; a viewer sees the owner and
    // itself.
    QJsonArray list;
    for (const Share& share : std::as_const(shares)) {
        if (role == Role::View && share.email != caller.email)
            continue;
        QJsonObject entry = person(share.name, share.email);
        entry.insert(QStringLiteral("role"), roleName(share.role));
        list.append(entry);
    }
    return Reply::ok({{QStringLiteral("owner"), person(owner.name, owner.email)},
                      {QStringLiteral("shares"), list}});
}

Reply Api::putShare(const Account& caller, const Call& call) {
    Reply refusal;
    Role newRole = Role::None;
    if (!checkPutShare(call, &refusal) || !readRole(call, &newRole, &refusal))
        return refusal;
    const SharePath path = sharePath(call.id);
    if (!ownsDocument(caller, path.documentId, &refusal))
        return refusal;
    switch (m_store.documents.setShare(caller.id, path.documentId, path.email, newRole)) {
    case Outcome::Ok:
        announceSharesChanged(caller, path.documentId);
        return listShares(caller, call);
    case Outcome::NotFound:
        return noAccount();
    case Outcome::Conflict:
        return Reply::error(400, QStringLiteral("That is your own e-mail: the presentation is "
                                                "yours already."));
    case Outcome::OverDocuments:
        return Reply::error(409, QStringLiteral("A presentation may be shared with at most %1 "
                                                "people; remove someone first.")
                                     .arg(kMaxShares));
    default:
        return storeAnswer(Outcome::Failed, {}, {});
    }
}

Reply Api::deleteShare(const Account& caller, const Call& call) {
    Reply refusal;
    if (!checkDeleteShare(call, &refusal))
        return refusal;
    const SharePath path = sharePath(call.id);
    if (!ownsDocument(caller, path.documentId, &refusal))
        return refusal;
    const Outcome removed = m_store.documents.removeShare(caller.id, path.documentId, path.email);
    if (removed == Outcome::NotFound)
        return noAccount();
    if (removed != Outcome::Ok)
        return storeAnswer(removed, {}, unknownDocument());
    // The streams of the account it was shared with end: it may not read
    // the presentation any more.
    Account unshared;
    QByteArray passwordHash;
    const bool found =
        m_store.accounts.accountByEmail(path.email, &unshared, &passwordHash) == Outcome::Ok;
    announceSharesChanged(caller, path.documentId,
                          found ? QStringList{unshared.id} : QStringList());
    return listShares(caller, call);
}
