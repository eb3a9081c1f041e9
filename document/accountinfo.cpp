#include "document/accountinfo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The first character of a word, whole even when it lies outside the Basic
// Multilingual Plane, so the badge never shows half a surrogate pair.
QString firstCharacter(const QString& word) {
    return word.left(word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1);
}

} // namespace

AccountInfo AccountInfo::fromReply(const QJsonObject& me) {
    const QJsonObject user = me.value(QStringLiteral("user")).toObject();
    AccountInfo info;
    info.name = user.value(QStringLiteral("name")).toString();
    info.email = user.value(QStringLiteral("email")).toString();
    info.plan = me.value(QStringLiteral("plan_label")).toString();
    info.velmoraIncluded =
        me.value(QStringLiteral("velmora")).toObject().value(QStringLiteral("included")).toBool();
    return info;
}

QString AccountInfo::nameMarkup() const {
    return QStringLiteral("<b>") +
           (name.isEmpty() ? QStringLiteral("User") : name.toHtmlEscaped()) +
           QStringLiteral("</b>");
}

QString AccountInfo::emailMarkup() const {
    return email.toHtmlEscaped();
}

QString AccountInfo::planLine() const {
    return velmoraIncluded
               ? plan + QCoreApplication::translate("AccountInfo", "  \u00b7  Velmora included")
               : plan;
}

QString initialsOf(QString name, const QString& email) {
    // Trimmed, so that a tab or line break around the name is no initial.
    name = name.trimmed();
    if (name.isEmpty())
        name = email.section(QLatin1Char('@'), 0, 0);
    static const QRegularExpression separators(QStringLiteral("[ ._-]+"));
    const QStringList words = name.split(separators, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("U");
    QString initials = firstCharacter(words.at(0));
    if (words.size() > 1)
        initials += firstCharacter(words.at(1));
    return initials.toUpper();
}
