#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A forward-only query of sql with values bound in order: every value
// reaches SQL as a parameter, never as text.
inline QSqlQuery prepared(QSqlDatabase& db, const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.prepare(QString::fromLatin1(sql))) {
        for (const QVariant& v : values)
            q.addBindValue(v);
    }
    return q;
}
