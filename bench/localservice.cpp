#include "localservice.h"

#include "document/documentclient.h"
#include "document/serviceconnection.h"
#include "document/session.h"
#include "support/signin.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <algorithm>

bool LocalService::start() {
    if (!m_dir.isValid())
        return false;
    m_server = std::make_unique<ServerProcess>(QStringLiteral("sqlite:") + m_dir.path() +
                                               QStringLiteral("/bench.db"));
    const QString email = QStringLiteral("bench@example.com");
    const QByteArray password = QTemporaryDir().path().toUtf8().toBase64();
    if (m_server->addUser(email, QStringLiteral("Bench User"), password + '\n') != 0 ||
        !m_server->start())
        return false;
    qputenv("VELMORA_API", baseUrl().toUtf8());
    m_token = signInForTest(email, QString::fromUtf8(password));
    return !m_token.isEmpty();
}

QString LocalService::store(const QJsonObject& content) {
    const QString held = Session::token;
    Session::token = m_token;
    DocumentClient client(ServiceConnection::shared());
    QSignalSpy created(&client, &DocumentClient::created);
    client.create(content, false);
    Session::token = held;
    if (!created.wait(60000))
        return QString();
    return created.at(0).at(0).toString();
}

QJsonObject benchDeck(int slides, int elements) {
    QJsonArray deck;
    for (int s = 0; s < slides; ++s) {
        QJsonArray boxes;
        for (int e = 0; e < elements; ++e) {
            const int row = e % 10;
            const int column = e / 10;
            boxes.append(QJsonObject{
                {QStringLiteral("type"), QStringLiteral("text")},
                {QStringLiteral("x"), 20 + column * 235},
                {QStringLiteral("y"), 20 + row * 50},
                {QStringLiteral("w"), 225},
                {QStringLiteral("h"), 45},
                {QStringLiteral("text"),
                 QStringLiteral("Slide %1, point %2: regional figures, the notes of the last "
                                "review and the plan for the release of next quarter")
                     .arg(s + 1)
                     .arg(e + 1)},
                {QStringLiteral("style"), QJsonObject{{QStringLiteral("size"), 12}}}});
        }
        deck.append(QJsonObject{{QStringLiteral("bg"), QStringLiteral("#ffffff")},
                                {QStringLiteral("elements"), boxes},
                                {QStringLiteral("transition"), QStringLiteral("None")}});
    }
    return QJsonObject{{QStringLiteral("theme"), QStringLiteral("office")},
                       {QStringLiteral("zarovu"), deck}};
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double largest(const QList<double>& values) {
    return *std::max_element(values.begin(), values.end());
}
