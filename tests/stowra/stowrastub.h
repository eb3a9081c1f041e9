#pragma once

#include "document/account.h"
#include "support/httpstub.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <functional>

// A scripted Stowra: the listing holds "Plan" (id "f/1") and "Budget" (id
// "f2"); an import makes presentation "doc-9"; a save makes file "file-3".
// Tests replace single routes through overrides. account is signed in to it
// with the token "tok-1".
struct StowraStub {
    HttpStub stub;
    Account account{stub.baseUrl()};
    QMap<QByteArray, HttpStub::Reply> overrides; // "METHOD rawPath" -> reply
    QMap<QByteArray, int> delays;                // "METHOD rawPath" -> ms before the reply
    // Routes the window's document requests to, when set.
    std::function<HttpStub::Reply(const HttpStub::Request&)> documents;

    StowraStub();

    // The requests received, as "METHOD rawPath".
    QList<QByteArray> routes() const;
    QList<HttpStub::Request> requestsTo(const QByteArray& route) const;

private:
    HttpStub::Reply answer(const HttpStub::Request& r) const;
};
