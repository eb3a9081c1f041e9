// Answers to a picture's upload that our service does not give, from a
// scripted stub: a refusal that will not change says why and the same bytes
// are not sent again; a failure that may pass is tried again with the next
// save.
#include "document/account.h"
#include "document/pictureuploads.h"
#include "support/httpstub.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestPictureUploads : public QObject {
    Q_OBJECT

    HttpStub stub;
    Account account{stub.baseUrl()};
    QTemporaryDir dir;

    qsizetype count(const QByteArray& method) const {
        qsizetype n = 0;
        for (const HttpStub::Request& request : stub.requests())
            n += request.method == method;
        return n;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        account.setToken(QStringLiteral("tok"));
    }

    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("refusal"); // empty: a failure that may pass
        // A service that does not name its bound on the HEAD says it in the 413.
        QTest::newRow("too large")
            << 413
            << QByteArray(R"({"detail": "The request body is larger than this server accepts )"
                          R"((1024 bytes at most)."})")
            << "photo.png is too large for the service: 2 kB, at most 1 kB";
        QTest::newRow("not a picture it keeps")
            << 415 << QByteArray(R"({"detail": "The body is not a picture."})")
            << "photo.png is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)";
        QTest::newRow("account full")
            << 507 << QByteArray(R"({"detail": "This account may hold 3 pictures."})")
            << "photo.png does not fit in the account on the service: This account may hold 3 "
               "pictures.";
        QTest::newRow("service in trouble") << 503 << QByteArray(R"({"detail": "Busy."})") << "";
    }

    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, refusal);
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'p'));
        file.close();
        stub.setHandler([status, body](const HttpStub::Request& request) {
            return request.method == "HEAD" ? HttpStub::json(404, {})
                                            : HttpStub::json(status, body);
        });
        stub.clearRequests();
        const QString src = QUrl::fromLocalFile(path).toString();
        const QJsonObject deck{
            {"zarovu",
             QJsonArray{QJsonObject{
                 {"elements", QJsonArray{QJsonObject{{"type", "image"}, {"src", src}}}}}}}};

        PictureUploads uploads(account.connection());
        for (int save = 1; save <= 2; ++save) {
            QSignalSpy finished(&uploads, &PictureUploads::finished);
            uploads.start(deck);
            // Bytes refused before are answered at once, without a request.
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
            const QStringList failures = finished.at(0).at(1).toStringList();
            const auto refusals = finished.at(0).at(2).value<QHash<QString, QString>>();
            if (refusal.isEmpty()) {
                QCOMPARE(failures.size(), 1);
                QVERIFY(refusals.isEmpty());
                QCOMPARE(count("PUT"), qsizetype(save)); // tried again
            } else {
                QVERIFY(failures.isEmpty());
                QCOMPARE(refusals.value(src), refusal);
                QCOMPARE(count("PUT"), qsizetype(1)); // not sent again
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPictureUploads)
#include "tst_pictureuploads.moc"
