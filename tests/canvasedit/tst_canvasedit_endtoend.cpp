// Text typed on the canvas, with letters beyond ASCII and line breaks, and
// rich text made with the keys and the formatting bar, come back unchanged
// after a save to our real service and a reopen; the reopened rich slide's
// PDF keeps its words, bullets and fonts.
#include "canvaswindow.h"
#include "document/account.h"
#include "document/richtext.h"
#include "document/serviceconnection.h"
#include "export/deckexport.h"
#include "export/pdfreader.h"
#include "support/signedinservice.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

// Inserts a text box on the current slide and opens its editor.
TextBoxEditor* editNewTextBox(MainWindow& w) {
    w.insertTextBox();
    w.presentation().select(0);
    w.renderSlide();
    w.view->setFocus();
    QTest::keyClick(w.view, Qt::Key_F2);
    return w.findChild<TextBoxEditor*>();
}

} // namespace

class TestCanvasEditEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(service.start()); }

    void typedTextSurvivesSaveAndReopen() {
        const QString typed = QStringLiteral("Grüße aus Łódź\n世界 — ✓\n\nlast line");
        QString id;
        QJsonObject saved;
        {
            MainWindow w(service.account());
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // A new account: its first presentation is created.
            QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
            id = w.presentation().id();
            TextBoxEditor* editor = editNewTextBox(w);
            QVERIFY(editor);
            QTRY_VERIFY(editor->hasFocus());
            CanvasWindow::type(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(w.presentation().slides().at(0)["elements"][0]["text"].toString(), typed);

            w.save();
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
            saved = w.presentation().deck();
        }

        MainWindow again(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(again.presentation().id(), id);
        QCOMPARE(again.presentation().deck(), saved);
        QCOMPARE(again.presentation().slides().at(0)["elements"][0]["text"].toString(), typed);
    }

    void richSlideSurvivesSaveReopenAndPdf() {
        QJsonObject saved;
        {
            MainWindow w(service.account());
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
            // A fresh deck of its own, on top of what the first case saved.
            w.newDeck();
            QTRY_VERIFY_WITH_TIMEOUT(w.presentation().slides().size() == 1, 10000);
            TextBoxEditor* editor = editNewTextBox(w);
            QVERIFY(editor);
            QTRY_VERIFY(editor->hasFocus());
            CanvasWindow::type(editor, "Harvest bold and italic");
            QTest::keyClick(editor, Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(8);
            cursor.setPosition(12, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
            cursor.setPosition(17);
            cursor.setPosition(23, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            w.findChild<QAction*>("textItalic")->trigger();
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClick(editor, Qt::Key_Return);
            CanvasWindow::type(editor, "Second");
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(!w.canvas->isEditingText());
            w.save();
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
            saved = w.presentation().deck();
        }
        const QJsonObject element = saved["zarovu"][0]["elements"][0].toObject();
        QCOMPARE(element["text"].toString(), "Harvest bold and italic\nSecond");
        const QList<TextParagraph> paragraphs = storedParagraphs(element);
        QCOMPARE(paragraphs.size(), 2);
        QCOMPARE(paragraphs[0].list, "bullet");
        QCOMPARE(paragraphs[1].list, "bullet");
        QCOMPARE(paragraphs[0].runs.size(), 4);
        QVERIFY(paragraphs[0].runs[1].text == "bold" && paragraphs[0].runs[1].bold);
        QVERIFY(paragraphs[0].runs[3].text == "italic" && paragraphs[0].runs[3].italic);

        // A fresh editor opens the presentation saved last.
        MainWindow again(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(again.presentation().deck(), saved);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("rich.pdf");
        DeckExport* job = again.exportPdfTo(pdf);
        QSignalSpy finished(job, &DeckExport::finished);
        QVERIFY(finished.wait(60000));
        // Lines as the box wraps them, joined.
        const QString words = PdfReader::pageText(pdf, 1).simplified();
        for (const QString& expected :
             {QStringLiteral("\u2022"), QStringLiteral("Harvest bold and italic"),
              QStringLiteral("Second")})
            QVERIFY2(words.contains(expected), qPrintable(words));
        QCOMPARE(words.count(QStringLiteral("\u2022")), 2);
        const QStringList fonts = PdfReader::fonts(pdf);
        // A regular, a bold and an italic face, each embedded.
        QVERIFY2(fonts.size() >= 3, qPrintable(fonts.join('\n')));
        bool bold = false, italic = false;
        for (const QString& line : fonts) {
            const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
            QCOMPARE(columns.at(columns.size() - 5), "yes");
            bold = bold || columns.first().contains("Bold");
            italic =
                italic || columns.first().contains("Oblique") || columns.first().contains("Italic");
        }
        QVERIFY2(bold && italic, qPrintable(fonts.join('\n')));
    }

private:
    SignedInService service;
};

QTEST_MAIN(TestCanvasEditEndToEnd)
#include "tst_canvasedit_endtoend.moc"
