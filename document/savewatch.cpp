#include "document/savewatch.h"

#include "document/documentclient.h"

#include <utility>

namespace {

// A child of the client, so it goes when the client does.
class SaveWatch : public QObject {
public:
    SaveWatch(DocumentClient& documents, const QString& id, std::function<void(bool)> done)
        : QObject(&documents), m_done(std::move(done)) {
        connect(&documents, &DocumentClient::saved, this,
                [this, &documents, id](const QString& savedId, const QJsonObject&) {
                    // A save still held behind this one carries newer content.
                    if (savedId == id && !documents.saving(id))
                        finish(true);
                });
        connect(&documents, &DocumentClient::failed, this,
                [this, id](DocumentClient::Operation operation, const QString& failedId,
                           const ServiceReply&) {
                    if (operation == DocumentClient::Operation::Save && failedId == id)
                        finish(false);
                });
    }

private:
    void finish(bool stored) {
        if (!m_done)
            return; // already reported; the deletion is on its way
        const std::function<void(bool)> done = std::exchange(m_done, {});
        deleteLater();
        done(stored);
    }

    std::function<void(bool)> m_done;
};

} // namespace

void whenSaveSettles(DocumentClient& documents, const QString& id, std::function<void(bool)> done) {
    new SaveWatch(documents, id, std::move(done));
}
