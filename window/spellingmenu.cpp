#include "window/spellingmenu.h"

#include "spelling/spellchecker.h"
#include "spelling/spellingsession.h"
#include "spelling/wordranges.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

bool addSpellingActions(QMenu& menu, const QTextCursor& at, SpellChecker& checker,
                        const std::function<void(int start, const QString& word,
                                                 const QString& replacement)>& replace) {
    const QTextBlock block = at.block();
    const std::optional<TextRange> word = wordAt(block.text(), at.positionInBlock());
    if (!word)
        return false;
    const QString text = block.text().mid(word->start, word->length);
    const int start = block.position() + word->start;
    if (!checker.isMisspelt(text, start))
        return false;

    QAction* const first = menu.actions().value(0);
    const auto addAbove = [&](const QString& label, const std::function<void()>& fn) {
        auto* action = new QAction(label, &menu);
        QObject::connect(action, &QAction::triggered, &menu, fn);
        menu.insertAction(first, action);
    };
    const QStringList suggestions = checker.suggestions(text, start);
    for (const QString& suggestion : suggestions)
        addAbove(suggestion,
                 [replace, start, text, suggestion] { replace(start, text, suggestion); });
    if (!suggestions.isEmpty())
        menu.insertSeparator(first);
    SpellingSession& session = checker.session();
    addAbove(QCoreApplication::translate("SpellingMenu", "Ignore All"),
             [&session, text] { session.ignoreAll(text); });
    addAbove(QCoreApplication::translate("SpellingMenu", "Add to Dictionary"),
             [&session, text] { session.addToDictionary(text); });
    menu.insertSeparator(first);
    return true;
}
