// The open presentation on its own: every edit is one undo step that marks it
// modified and says what it touched, the views hear of a change only once the
// whole state is in place, and edits that change nothing say nothing.
#include "document/deck.h"
#include "document/presentation.h"
#include "support/elements.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using TestElements::textBox;

// Three slides; the second holds two text boxes.
QJsonObject threeSlides() {
    QJsonObject second = newSlide();
    second.insert("elements", QJsonArray{textBox("a"), textBox("b")});
    return QJsonObject{{"theme", "office"}, {"zarovu", QJsonArray{newSlide(), second, newSlide()}}};
}

// What an observer reads while a signal is delivered.
struct Seen {
    QString signal;
    QJsonObject deck;
    int cur;
    int selEl;
    bool modified;
    bool canUndo;
};

// Records every signal with the presentation's state at that moment.
struct Observer {
    explicit Observer(Presentation& p) {
        const auto note = [this, &p](const char* signal) {
            return [this, &p, signal] {
                seen.append({QString::fromLatin1(signal), p.deck(), p.currentSlide(),
                             p.selectedElement(), p.isModified(), p.canUndo()});
            };
        };
        QObject::connect(&p, &Presentation::deckChanged, note("deck"));
        QObject::connect(&p, &Presentation::currentSlideChanged, note("slide"));
        QObject::connect(&p, &Presentation::selectionChanged, note("selection"));
        QObject::connect(&p, &Presentation::modifiedChanged, note("modified"));
        QObject::connect(&p, &Presentation::undoStateChanged, note("undo"));
        QObject::connect(&p, &Presentation::saved, note("saved"));
    }
    QStringList names() const {
        QStringList names;
        for (const Seen& s : seen)
            names.append(s.signal);
        return names;
    }
    QList<Seen> seen;
};

} // namespace

class TestPresentation : public QObject {
    Q_OBJECT

private slots:
    void anEditIsOneStepThatTheViewsSeeWhole() {
        Presentation p;
        p.load("doc", threeSlides());
        p.setCurrentSlide(1);
        p.select(1);
        QCOMPARE(p.id(), QStringLiteral("doc"));
        QVERIFY(!p.isModified());
        QVERIFY(!p.canUndo());

        QSignalSpy touched(&p, &Presentation::deckChanged);
        Observer o(p);
        QVERIFY(p.editSelectedElement([](QJsonObject& el) { el.insert("text", "B"); }));
        QCOMPARE(o.names(), (QStringList{"deck", "modified", "undo"}));
        QCOMPARE(touched.first().first().toInt(), 1);
        // Every observer, the first included, sees the edit done and counted.
        for (const Seen& s : std::as_const(o.seen)) {
            QCOMPARE(s.deck["zarovu"][1]["elements"][1]["text"].toString(), QStringLiteral("B"));
            QVERIFY(s.modified);
            QVERIFY(s.canUndo);
        }
        QCOMPARE(p.undoSteps(), 1);

        // Undo returns the Deck, the slide and the selection of before.
        p.setCurrentSlide(2);
        o.seen.clear();
        p.undo();
        QCOMPARE(p.deck(), threeSlides());
        QCOMPARE(p.currentSlide(), 1);
        QCOMPARE(p.selectedElement(), 1);
        QVERIFY(!p.isModified());
        QCOMPARE(o.names(), (QStringList{"deck", "slide", "selection", "modified", "undo"}));
        QVERIFY(!o.seen.first().modified);

        p.redo();
        QCOMPARE(p.deck()["zarovu"][1]["elements"][1]["text"].toString(), QStringLiteral("B"));
        QVERIFY(p.isModified());
        QVERIFY(p.canUndo());
        QVERIFY(!p.canRedo());
    }

    void editsThatChangeNothingSayNothing() {
        Presentation p;
        p.load("doc", threeSlides());
        Observer o(p);
        // Nothing selected, an element past the end, a slide past the end.
        QVERIFY(!p.editSelectedElement([](QJsonObject& el) { el.insert("text", "x"); }));
        p.select(7);
        o.seen.clear();
        QVERIFY(!p.editSelectedElement([](QJsonObject& el) { el.insert("text", "x"); }));
        p.setCurrentSlide(9);
        o.seen.clear();
        QVERIFY(!p.editCurrentSlide([](QJsonObject& slide) { slide.insert("bg", "#000000"); }));
        QVERIFY(o.seen.isEmpty());
        // Edits that leave the Deck as it was.
        p.setCurrentSlide(0);
        o.seen.clear();
        QVERIFY(p.editCurrentSlide([](QJsonObject& slide) { slide.insert("bg", "#ffffff"); }));
        p.change(p.deck());
        QVERIFY(o.seen.isEmpty());
        QVERIFY(!p.canUndo());
        QVERIFY(!p.isModified());
    }

    void slideCommandsMoveTheSlideAndDropTheSelection() {
        Presentation p;
        p.load("doc", threeSlides());
        p.setCurrentSlide(1);
        p.select(0);
        QJsonArray slides = p.slides();
        slides.removeAt(1);
        QSignalSpy touched(&p, &Presentation::deckChanged);
        p.changeSlides(slides, 1);
        QCOMPARE(touched.size(), 1);
        QCOMPARE(touched.first().first().toInt(), Presentation::kAllSlides);
        QCOMPARE(p.slides().size(), 2);
        QCOMPARE(p.selectedElement(), -1);
        QCOMPARE(p.undoSteps(), 1);
        p.undo();
        QCOMPARE(p.slides().size(), 3);
        QCOMPARE(p.currentSlide(), 1);
        QCOMPARE(p.selectedElement(), 0);
    }

    void theBaselineIsWhatTheServiceHolds() {
        Presentation p;
        // Nothing stored the blank Deck a presentation starts with.
        QVERIFY(p.isModified());

        // A Deck without slides is given one, which is not an unsaved edit.
        QSignalSpy idChanged(&p, &Presentation::idChanged);
        p.load("doc", QJsonObject{{"theme", "office"}});
        QCOMPARE(p.slides(), QJsonArray{newSlide()});
        QVERIFY(!p.isModified());
        QCOMPARE(idChanged.size(), 1);

        p.editCurrentSlide([](QJsonObject& slide) { slide.insert("bg", "#000000"); });
        const QJsonObject edited = p.deck();
        QVERIFY(p.isModified());
        // The service stores an older Deck: still modified, and heard as a save.
        Observer o(p);
        p.markStored(threeSlides());
        QCOMPARE(o.names(), QStringList{"saved"});
        QVERIFY(p.isModified());
        p.markStored(edited);
        QCOMPARE(o.names(), (QStringList{"saved", "modified", "saved"}));
        QVERIFY(!p.isModified());
        // Starting over on another presentation forgets the history.
        p.load("other", threeSlides());
        QVERIFY(!p.canUndo());
        QCOMPARE(p.id(), QStringLiteral("other"));
    }
};

QTEST_GUILESS_MAIN(TestPresentation)
#include "tst_presentation.moc"
