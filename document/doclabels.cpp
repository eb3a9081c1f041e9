#include "document/doclabels.h"

#include "document/documentclient.h"

#include <QCoreApplication>
#include <QLocale>

QString savedAtText(const QDateTime& savedAt) {
    if (!savedAt.isValid())
        return {};
    return QLocale().toString(savedAt.toLocalTime(), QLocale::ShortFormat);
}

QString namedWithTime(const QString& title, const QDateTime& savedAt) {
    const QString named = QCoreApplication::translate("DocLabels", "“%1”")
                              .arg(title.isEmpty() ? DocumentClient::untitled() : title);
    const QString time = savedAtText(savedAt);
    return time.isEmpty()
               ? named
               : named + QCoreApplication::translate("DocLabels", " (last saved %1)").arg(time);
}

QString listedTitle(const DocEntry& entry) {
    if (entry.owner.isEmpty())
        return entry.title;
    const QString title = entry.title.isEmpty() ? DocumentClient::untitled() : entry.title;
    return QCoreApplication::translate("DocLabels", "%1 — shared by %2").arg(title, entry.owner);
}
