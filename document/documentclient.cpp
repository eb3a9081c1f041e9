#include "app/session.h"
#include "document/servicereply.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalBlocker>
#include <utility>

// The window's client of the document service. Every request is sent and
// answered asynchronously; a failed request (network error, error status or a
// body that is not JSON) is reported on the status line and never taken for an
// empty answer, so it can neither replace the open presentation nor make Save
// write over a stored one.

namespace {

const QString kUntitled = QStringLiteral("Untitled presentation");

QByteArray jsonBody(const QJsonObject& body) {
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

QNetworkRequest jsonRequest(const QUrl& url) {
    QNetworkRequest req = Session::authReq(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return req;
}

} // namespace

void MainWindow::refreshList(bool openFirst) {
    QNetworkReply* reply =
        net->get(Session::authReq(serviceUrl(base(), QStringLiteral("/api/documents?app=slides"))));
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, openFirst] { onListReply(reply, openFirst); });
}

void MainWindow::onListReply(QNetworkReply* reply, bool openFirst) {
    const ServiceReply answer = takeReply(reply);
    if (!answer.ok) {
        // Not an empty account: keep the picker and create nothing.
        status->setText(QStringLiteral("  Can't reach the service"));
        return;
    }
    const QJsonArray documents = answer.body.value(QStringLiteral("documents")).toArray();
    {
        const QSignalBlocker blocker(docPicker);
        docPicker->clear();
        for (const QJsonValue& value : documents) {
            const QJsonObject doc = value.toObject();
            docPicker->addItem(doc.value(QStringLiteral("title")).toString(),
                               doc.value(QStringLiteral("id")).toString());
        }
        selectOpenDocInPicker();
    }
    if (!openFirst)
        return;
    if (docPicker->count() == 0)
        newDeck();
    else
        openDoc(docPicker->itemData(0, Qt::UserRole).toString());
}

int MainWindow::openDocIndex() const {
    // A presentation created a moment ago may not be listed yet.
    return docId.isEmpty() ? -1 : docPicker->findData(docId, Qt::UserRole);
}

QString MainWindow::openDocTitle() const {
    // The picker's entry of the open presentation, which is the current one
    // once the picker lists it.
    const int index = openDocIndex();
    const QString title = index >= 0 ? docPicker->itemText(index) : QString();
    return title.isEmpty() ? kUntitled : title;
}

void MainWindow::selectOpenDocInPicker() {
    const int index = openDocIndex();
    if (index >= 0) {
        const QSignalBlocker blocker(docPicker);
        docPicker->setCurrentIndex(index);
    }
}

void MainWindow::openDoc(const QString& id) {
    const quint64 seq = ++openSeq;
    status->setText(QStringLiteral("  Opening…"));
    QNetworkReply* reply = net->get(
        Session::authReq(serviceUrl(base(), QStringLiteral("/api/documents/") + pathSegment(id))));
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, id, seq] { onOpenReply(reply, id, seq); });
}

void MainWindow::onOpenReply(QNetworkReply* reply, const QString& id, quint64 seq) {
    const ServiceReply answer = takeReply(reply);
    // Only the presentation the user chose last may become the open one.
    if (seq != openSeq)
        return;
    if (!answer.ok) {
        status->setText(QStringLiteral("  Couldn't open the presentation"));
        selectOpenDocInPicker();
        return;
    }
    docId = id;
    deck = answer.body.value(QStringLiteral("content")).toObject();
    if (slidesOf(deck).isEmpty())
        deck.insert(QStringLiteral("zarovu"), QJsonArray{newSlide()});
    ++deckGeneration;
    createPending = false;
    saveAfterCreate = false;
    cur = 0;
    selEl = -1;
    selectOpenDocInPicker();
    renderList();
    renderSlide();
    status->setText(QStringLiteral("  Opened"));
}

void MainWindow::newDeck() {
    deck = newDeckObject();
    cur = 0;
    selEl = -1;
    createDeck(deck, false);
}

void MainWindow::createDeck(const QJsonObject& content, bool bySave) {
    const quint64 generation = ++deckGeneration;
    createPending = true;
    saveAfterCreate = false;
    // Open replies still on their way are older than this choice.
    ++openSeq;
    const QJsonObject body{{QStringLiteral("app"), QStringLiteral("zarovu")},
                           {QStringLiteral("title"), kUntitled},
                           {QStringLiteral("content"), content}};
    QNetworkReply* reply = net->post(
        jsonRequest(serviceUrl(base(), QStringLiteral("/api/documents"))), jsonBody(body));
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation, bySave] { onCreateReply(reply, generation, bySave); });
}

void MainWindow::onCreateReply(QNetworkReply* reply, quint64 generation, bool bySave) {
    const ServiceReply answer = takeReply(reply);
    if (generation != deckGeneration) {
        // The user has opened or created another presentation since; this one
        // only has to appear in the picker.
        if (answer.ok)
            refreshList(false);
        return;
    }
    createPending = false;
    const bool saveNow = std::exchange(saveAfterCreate, false);
    docId = answer.ok ? answer.body.value(QStringLiteral("id")).toString() : QString();
    renderList();
    renderSlide();
    if (docId.isEmpty()) {
        status->setText(QStringLiteral("  Couldn't create the presentation"));
        return;
    }
    refreshList(false);
    if (bySave)
        status->setText(QStringLiteral("  Saved"));
    if (saveNow)
        save();
}

void MainWindow::save() {
    if (createPending) {
        // The new presentation has no id yet: save it as soon as it has one.
        saveAfterCreate = true;
        status->setText(QStringLiteral("  Saving…"));
        return;
    }
    if (docId.isEmpty()) {
        // Nothing open on the service: store the Deck, edits and all, as a
        // new presentation rather than dropping it for a blank one.
        status->setText(QStringLiteral("  Saving…"));
        createDeck(deck, true);
        return;
    }
    const QJsonObject body{{QStringLiteral("title"), openDocTitle()},
                           {QStringLiteral("content"), deck}};
    status->setText(QStringLiteral("  Saving…"));
    QNetworkReply* reply = net->put(
        jsonRequest(serviceUrl(base(), QStringLiteral("/api/documents/") + pathSegment(docId))),
        jsonBody(body));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onSaveReply(reply); });
}

void MainWindow::onSaveReply(QNetworkReply* reply) {
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    status->setText(ok ? QStringLiteral("  Saved")
                       : QStringLiteral("  Couldn't save the presentation"));
}
