#include "document/documentclient.h"
#include "document/accountinfo.h"
#include "document/listpaging.h"

#include "document/serviceconnection.h"
#include "document/serviceurl.h"

#include <QJsonArray>
#include <utility>

const QString DocumentClient::kUntitled =
    QString::fromUtf8(QT_TRANSLATE_NOOP("DocumentClient", "Untitled presentation"));

QString DocumentClient::untitled() {
    return tr(kUntitled.toUtf8().constData());
}

namespace {

QString documentPath(const QString& id) {
    return QStringLiteral("/api/documents/") + pathSegment(id);
}

// reply as a failure: a body that lacks what the request needs is one even
// when the transfer went well.
ServiceReply unreadable(ServiceReply reply) {
    if (reply.ok) {
        reply.ok = false;
        reply.failure = ServiceReply::Failure::NotJson;
    }
    return reply;
}

} // namespace

DocumentClient::DocumentClient(ServiceConnection& connection, QObject* parent)
    : QObject(parent), m_connection(connection) {}

void DocumentClient::list(bool openFirst) {
    listFrom(openFirst, QString(), {}, 0);
}

void DocumentClient::listFrom(bool openFirst, const QString& after, QList<DocEntry> entries,
                              int pages) {
    // The list the user starts with is waited on; a refill after a create is not.
    const auto wait =
        openFirst ? ServiceConnection::Wait::User : ServiceConnection::Wait::Background;
    QString path = QStringLiteral("/api/documents?app=slides");
    if (!after.isEmpty())
        path += QStringLiteral("&after=") + pathSegment(after);
    ServiceCall* call = m_connection.get(path, wait, this);
    connect(call, &ServiceCall::finished, this,
            [this, openFirst, after, entries, pages](const ServiceReply& reply) mutable {
                const QJsonValue documents = reply.body.value(QStringLiteral("documents"));
                if (!reply.ok || !documents.isArray()) {
                    emit failed(Operation::List, QString(), unreadable(reply));
                    return;
                }
                for (const QJsonValue& value : documents.toArray()) {
                    const QJsonObject doc = value.toObject();
                    entries.append(
                        {doc.value(QStringLiteral("id")).toString(),
                         doc.value(QStringLiteral("title")).toString(),
                         QDateTime::fromString(doc.value(QStringLiteral("saved_at")).toString(),
                                               Qt::ISODateWithMs),
                         doc.value(QStringLiteral("owner")).toString(),
                         doc.value(QStringLiteral("role")).toString()});
                }
                const QString next = reply.body.value(QStringLiteral("next")).toString();
                if (ListPaging::endsAt(next, after, pages + 1)) {
                    emit listed(entries, openFirst);
                    return;
                }
                listFrom(openFirst, next, std::move(entries), pages + 1);
            });
}

void DocumentClient::open(const QString& id) {
    const quint64 seq = ++m_openSeq;
    std::optional<Prefetch> ahead = std::exchange(m_prefetch, std::nullopt);
    if (!ahead || ahead->id != id || ahead->openSeq != 0 || (ahead->reply && !ahead->reply->ok)) {
        fetchForOpen(id, seq);
        return;
    }
    if (!ahead->reply) {
        // Still on its way: its reply answers this open when it comes.
        ahead->openSeq = seq;
        m_prefetch = std::move(ahead);
        return;
    }
    // Reported from the event loop, as a reply from the service would be.
    QMetaObject::invokeMethod(
        this, [this, id, seq, reply = *ahead->reply] { finishOpen(id, seq, reply); },
        Qt::QueuedConnection);
}

void DocumentClient::prefetch(const QString& id) {
    if (id.isEmpty())
        return;
    m_prefetch = Prefetch{id, 0, std::nullopt};
    ServiceCall* call = m_connection.get(documentPath(id), ServiceConnection::Wait::User, this);
    connect(call, &ServiceCall::finished, this, [this, id](const ServiceReply& reply) {
        if (!m_prefetch || m_prefetch->id != id || m_prefetch->reply)
            return; // dropped, or replaced by a later prefetch
        if (m_prefetch->openSeq == 0) {
            m_prefetch->reply = reply;
            return;
        }
        const quint64 seq = std::exchange(m_prefetch, std::nullopt)->openSeq;
        if (reply.ok)
            finishOpen(id, seq, reply);
        else if (seq == m_openSeq)
            fetchForOpen(id, seq);
    });
}

void DocumentClient::fetchForOpen(const QString& id, quint64 seq) {
    ServiceCall* call = m_connection.get(documentPath(id), ServiceConnection::Wait::User, this);
    connect(call, &ServiceCall::finished, this,
            [this, id, seq](const ServiceReply& reply) { finishOpen(id, seq, reply); });
}

void DocumentClient::finishOpen(const QString& id, quint64 seq, const ServiceReply& reply) {
    // Only the presentation the user chose last may become the open one.
    if (seq != m_openSeq)
        return;
    if (!reply.ok) {
        emit failed(Operation::Open, id, reply);
        return;
    }
    ++m_generation;
    m_create.reset();
    if (!reply.etag.isEmpty())
        m_etags.insert(id, reply.etag);
    emit opened(id, reply.body.value(QStringLiteral("content")).toObject());
}

void DocumentClient::create(const QJsonObject& content, bool bySave) {
    const quint64 generation = ++m_generation;
    m_create = PendingCreate{generation, std::nullopt};
    // Open replies still on their way are older than this choice.
    ++m_openSeq;
    m_prefetch.reset();

    ServiceCall* call = m_connection.send(
        ServiceConnection::creation({{QStringLiteral("app"), QStringLiteral("zarovu")},
                                     {QStringLiteral("title"), untitled()},
                                     {QStringLiteral("content"), content}}),
        this);
    connect(call, &ServiceCall::finished, this,
            [this, generation, content, bySave](const ServiceReply& reply) {
                const QString id =
                    reply.ok ? reply.body.value(QStringLiteral("id")).toString() : QString();
                if (!m_create || m_create->generation != generation) {
                    // Another presentation was opened or created since; this
                    // one only has to appear in the picker.
                    if (!id.isEmpty())
                        list(false);
                    return;
                }
                const std::optional<PendingSave> held =
                    std::exchange(m_create, std::nullopt)->heldSave;
                if (id.isEmpty()) {
                    emit failed(Operation::Create, QString(), unreadable(reply));
                    return;
                }
                if (!reply.etag.isEmpty())
                    m_etags.insert(id, reply.etag);
                emit created(id, content, bySave);
                if (held)
                    put(id, *held);
            });
}

void DocumentClient::save(const QString& id, const QString& title, const QJsonObject& content) {
    const PendingSave next{title, content};
    if (m_create) {
        // The new presentation has no id yet: save it as soon as it has one.
        m_create->heldSave = next;
        return;
    }
    if (id.isEmpty()) {
        // Nothing open on the service: store the content, edits and all, as a
        // new presentation rather than dropping it for a blank one.
        create(content, true);
        return;
    }
    const auto slot = m_saves.find(id);
    if (slot != m_saves.end()) {
        // Two saves of one presentation on the wire could commit in either
        // order; the newest content goes out once the first is answered.
        slot->held = next;
        return;
    }
    put(id, next);
}

void DocumentClient::overwrite(const QString& id, const QString& title,
                               const QJsonObject& content) {
    m_etags.remove(id);
    save(id, title, content);
}

void DocumentClient::rename(const QString& id, const QString& title) {
    ServiceConnection::Request request;
    request.verb = "PATCH";
    request.pathAndQuery = documentPath(id);
    request.body = QJsonObject{{QStringLiteral("title"), title}};
    ServiceCall* call = m_connection.send(request, this);
    connect(call, &ServiceCall::finished, this, [this, id, title](const ServiceReply& reply) {
        if (reply.accepted())
            emit renamed(id, title, true);
        else if (reply.status == 404 || reply.status == 405)
            emit renamed(id, title, false);
        else
            emit failed(Operation::Rename, id, reply);
    });
}

void DocumentClient::askAccount() {
    ServiceCall* call =
        m_connection.get(QStringLiteral("/api/me"), ServiceConnection::Wait::Background, this);
    connect(call, &ServiceCall::finished, this, [this](const ServiceReply& reply) {
        emit accountAnswered(reply.ok ? AccountInfo::fromReply(reply.body).email : QString());
    });
}

void DocumentClient::takeFetchedVersion(const QString& id) {
    const auto fetched = m_fetchedEtags.constFind(id);
    if (fetched == m_fetchedEtags.cend())
        return;
    m_etags.insert(id, fetched.value());
    m_fetchedEtags.erase(fetched);
}

void DocumentClient::fetch(const QString& id) {
    const quint64 stored = m_stores.value(id);
    ServiceCall* call = m_connection.get(documentPath(id), ServiceConnection::Wait::User, this);
    connect(call, &ServiceCall::finished, this, [this, id, stored](const ServiceReply& reply) {
        // A save stored while this read was on its way may be newer than
        // what it read: read again rather than build on an older version.
        if (m_stores.value(id) != stored) {
            fetch(id);
            return;
        }
        const QJsonValue content = reply.body.value(QStringLiteral("content"));
        if (!reply.ok || !content.isObject()) {
            emit failed(Operation::Fetch, id, unreadable(reply));
            return;
        }
        if (!reply.etag.isEmpty())
            m_fetchedEtags.insert(id, reply.etag);
        emit fetched(id, content.toObject());
    });
}

bool DocumentClient::holds(const QString& id, const QString& version) const {
    const QByteArray etag = m_etags.value(id);
    return !etag.isEmpty() && (etag == '"' + version.toUtf8() + '"' || etag == version.toUtf8());
}

void DocumentClient::remove(const QString& id) {
    ServiceConnection::Request request;
    request.verb = "DELETE";
    request.pathAndQuery = documentPath(id);
    m_removing.insert(id);
    ServiceCall* call = m_connection.send(request, this);
    connect(call, &ServiceCall::finished, this, [this, id](const ServiceReply& reply) {
        m_removing.remove(id);
        if (!reply.accepted()) {
            emit failed(Operation::Delete, id, reply);
            return;
        }
        // Nothing of it may be saved again: a held save would bring it back.
        m_saves.remove(id);
        m_etags.remove(id);
        m_unsettled.remove(id);
        emit removed(id);
    });
}

void DocumentClient::put(const QString& id, const PendingSave& save) {
    m_saves.insert(id, SaveSlot{});
    // Without a version to match, the save goes through whatever is stored.
    if (m_unsettled.contains(id) && m_etags.contains(id))
        settleThenPut(id, save);
    else
        sendPut(id, save);
}

void DocumentClient::settle(const QString& id,
                            const std::function<void(const ServiceReply&, bool)>& done) {
    ServiceCall* call = m_connection.get(documentPath(id), ServiceConnection::Wait::User, this);
    connect(call, &ServiceCall::finished, this, [this, id, done](const ServiceReply& reply) {
        const bool ours =
            reply.ok && !reply.etag.isEmpty() && m_unsettled.contains(id) &&
            reply.body.value(QStringLiteral("content")).toObject() == m_unsettled.value(id);
        if (ours) {
            m_unsettled.remove(id);
            m_etags.insert(id, reply.etag);
        }
        done(reply, ours);
    });
}

void DocumentClient::settleThenPut(const QString& id, const PendingSave& save) {
    settle(id, [this, id, save](const ServiceReply& reply, bool) {
        // Sent with our version, or with the one last seen when another is
        // stored. While the outcome is still unknown nothing is sent: the
        // service could take our own version for someone else's.
        if (reply.ok)
            sendPut(id, save);
        else
            saveFailed(id, reply);
    });
}

void DocumentClient::checkLostSave(const QString& id) {
    // Holds the saves made meanwhile, as a save on the wire does.
    m_saves.insert(id, SaveSlot{});
    const QJsonObject sent = m_unsettled.value(id);
    settle(id, [this, id, sent](const ServiceReply&, bool ours) {
        const std::optional<PendingSave> held = m_saves.take(id).held;
        if (held)
            put(id, *held);
        if (ours)
            emit saved(id, sent);
    });
}

void DocumentClient::saveFailed(const QString& id, const ServiceReply& reply) {
    const std::optional<PendingSave> held = m_saves.take(id).held;
    if (held) // a newer save is on its way and decides the outcome
        put(id, *held);
    else
        emit failed(Operation::Save, id, reply);
}

void DocumentClient::sendPut(const QString& id, const PendingSave& save) {
    m_unsettled.remove(id);
    ServiceConnection::Request request;
    request.verb = "PUT";
    request.pathAndQuery = documentPath(id);
    request.body = QJsonObject{{QStringLiteral("title"), save.title},
                               {QStringLiteral("content"), save.content}};
    const QByteArray etag = m_etags.value(id);
    if (!etag.isEmpty())
        request.headers.append({"If-Match", etag});
    ServiceCall* call = m_connection.send(request, this);
    connect(call, &ServiceCall::finished, this,
            [this, id, save](const ServiceReply& reply) { onSaveReply(id, save, reply); });
}

void DocumentClient::onSaveReply(const QString& id, const PendingSave& sent,
                                 const ServiceReply& reply) {
    if (!reply.accepted()) {
        // No answer came back: the service may have stored it all the same.
        const bool unknown = reply.failure == ServiceReply::Failure::TimedOut ||
                             reply.failure == ServiceReply::Failure::Network;
        if (unknown)
            m_unsettled.insert(id, sent.content);
        saveFailed(id, reply);
        // Reported as not saved; whether it was stored after all is asked at
        // once, unless a newer save is already settling it.
        if (unknown && !m_saves.contains(id) && m_etags.contains(id))
            checkLostSave(id);
        return;
    }
    const std::optional<PendingSave> held = m_saves.take(id).held;
    ++m_stores[id];
    if (!reply.etag.isEmpty())
        m_etags.insert(id, reply.etag);
    if (held)
        put(id, *held);
    emit saved(id, sent.content);
}
