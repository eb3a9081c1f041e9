#pragma once

#include "document/deck.h"
#include "document/documentclient.h"
#include "document/pictureuploads.h"
#include "document/presentation.h"
#include "document/recoverykeeper.h"
#include "document/recoverystore.h"
#include "document/slidelayouts.h"
#include "document/storedpictures.h"
#include "export/deckexport.h"
#include "render/picturecache.h"
#include "render/slidethumbnails.h"
#include "window/documentquestions.h"
#include "window/editoractions.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Account;
class FormatBar;
namespace TextFormatting {
struct Change;
}
class CanvasView;
class DocumentEvents;
class NoticeBar;
class PresenceBadge;
struct DeckConflict;
class FindBar;
class QCloseEvent;
class ServiceImport;
class QComboBox;
class QDialog;
class QDockWidget;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolBar;
class QNetworkAccessManager;
class QPrinter;

// The editor window: the frame around the open presentation, which it owns
// and observes, as do the canvas, the slide list and the recovery keeper it
// holds. Its member functions are glue over the widget-free layer under
// document/; they live in the unit of the subsystem they belong to: the
// frame, canvas, ribbon and document actions under window/.
class MainWindow : public QMainWindow {
    Q_OBJECT

    // First, so that it is built before and outlives every member observing it.
    Presentation m_presentation;

public:
    // account must outlive the window.
    explicit MainWindow(Account& account, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The account's service base URL.
    QString base() const;

    // The open presentation; every edit goes through it.
    Presentation& presentation() { return m_presentation; }
    const Presentation& presentation() const { return m_presentation; }

    // Frame (mainwindow.cpp, slidelist.cpp)
    void renderList();
    // Runs a command the user gave from the ribbon, the toolbar, a shortcut
    // or a menu. Text being typed on the canvas is committed first, as an
    // undo step of its own, so the command acts on what the user sees.
    void runCommand(const std::function<void()>& command);
    // A slot that runs member run through runCommand.
    std::function<void()> command(void (MainWindow::*run)());

    // Editing primitives (window/deckediting.cpp)
    void withCur(const SlideEdit& fn);
    void withSelEl(const SlideEdit& fn);
    // The same on every selected element, as one undo step.
    void withSelection(const SlideEdit& fn);
    void addElement(const QJsonObject& el);

    // The document controller's operations, as the frame calls them
    // (window/documentactions.cpp).
    void refreshList(bool openFirst);
    void openDoc(const QString& id);
    void newDeck();
    void save();
    // Naming, finding and deleting presentations (window/pickeractions.cpp).
    // Rename edits the open presentation's title in place over the picker and
    // stores it alone; Delete asks, deletes it on the service and opens the
    // next one; Open lists them all with a filter.
    void renamePresentation();
    void deletePresentation();
    void openPresentation();
    // Who the open presentation is shared with, and for its owner the
    // changes to that (window/sharedialog.h).
    void sharePresentation();
    // The list is asked for again when the window becomes active and the
    // list is at least this old.
    qint64 listRefreshAfterMs = 60 * 1000;

    // Puts unsaved edits into the recovery store now, so that the next start
    // offers them again (the session ending takes the editor away).
    void keepEditsForRecovery();

    // Redraws the canvas and the transition label (window/slidelist.cpp).
    void renderSlide();
    // Names transition in the ribbon's transition label, when there is one.
    void showTransition(const QString& transition);
    // Pictures decoded at their drawn size, kept between redraws.
    PictureCache pictures;
    // The service's copies of pictures whose files are not on this computer,
    // and the uploads that put them there before a save.
    StoredPictures* storedPictures;
    PictureUploads* pictureUploads;
    // The slide list's pictures of the slides, drawn through pictures.
    SlideThumbnails thumbnails;

    // Every command's action, shared by the ribbon, the toolbar, the slide
    // list, the canvas and the shortcuts, and their enabled states
    // (window/editoractions.cpp).
    EditorActions editorActions;

    // Ribbon (window/ribbon.cpp): buttons for the actions.
    QWidget* buildRibbon();

    // Ribbon parts (window/ribbon.cpp): one group of buttons over its caption,
    // whose label is handed out through captionLabel when given; one tab page
    // of groups packed to the left.
    static QWidget* makeGroup(const QString& caption, const QList<QWidget*>& widgets,
                              QLabel** captionLabel = nullptr);
    static QWidget* makePage(const QList<QWidget*>& groups);
    static void fillPage(QWidget* page, const QList<QWidget*>& groups);
    // A tab whose page is filled with groups() the first time it is chosen.
    static void addPageWhenChosen(QTabWidget* ribbon, const QString& title,
                                  std::function<QList<QWidget*>()> groups);
    // Slide commands (window/slidecommands.cpp)
    void addSlide();
    void duplicateSlide();
    void deleteSlide();
    void moveSlideUp();
    void moveSlideDown();
    // A slide of layout after the current one, on its background, one undo
    // step (window/slidecommands.cpp).
    void addSlideFromLayout(SlideLayouts::Layout layout);
    // The layouts' menu, "New Slide from Layout", for the slide list's menu
    // and the "Layouts" tool bar's button (window/layoutsbar.cpp).
    QMenu* buildLayoutMenu(QWidget* parent);
    // Copies inserted right after the current slide; the slide at from moved
    // to index to. Each one undo step (window/slidecommands.cpp).
    void insertSlides(const QJsonArray& copies);
    void moveSlide(int from, int to);
    // The slide list's clipboard: the current slide whole, for this and any
    // other running editor (window/slidelistcommands.cpp).
    void copySlide();
    void cutSlide();
    void pasteSlides();
    // Formatting commands on every selected element (window/formatcommands.cpp)
    void toggleBold();
    void growFont();
    void shrinkFont();
    void nextColor();
    // The "Color" button's drop-down (window/colormenu.cpp): color written
    // into every selected element as the cycle writes its colours, the colour
    // dialog, and the menu offering both.
    void applyColor(const QString& color);
    void chooseColor();
    QMenu* buildColorMenu(QWidget* parent);
    // The same colours, each handed to choose instead.
    QMenu* buildColorMenu(QWidget* parent, const std::function<void(const QString&)>& choose);
    // A formatting command of the formatting bar or its keys: on the
    // characters being typed, else on every selected text box as one undo
    // step (window/textactions.cpp).
    void formatText(const TextFormatting::Change& change);
    // Insert commands (window/insertcommands.cpp)
    void insertTextBox();
    void insertRectangle();
    void insertEllipse();
    void insertLine();
    void insertPicture();
    // Design, transition and show commands (window/designcommands.cpp)
    void applyTheme(const QString& color);
    void setBackground(const QString& color);
    // Text of every slide whose colour nobody chose takes the colour that
    // reads on its slide's background (document/themetext.h).
    void applyThemeColours();
    void setTransition(const QString& name);
    void showFromStart();
    void showFromCurrent();

    // Slide show (window/designcommands.cpp), shown by show/: on the
    // window's screen, or with the presenter view when that is asked for
    // and a second screen is attached.
    void startShow(int from);
    // The show from the current slide with the presenter view, whatever the
    // screens (Alt+F5).
    void startPresenterView();

    // Export, print and a slide as a picture (window/exportcommands.cpp):
    // each asks where, or which printer, and then exports the presentation
    // as it is on screen.
    void exportPdf();
    void printSlides();
    void exportSlidePng();
    // As a .pptx or .odp file that other editors open and edit.
    void exportPptx();
    void exportOdp();
    // The same once chosen. The export runs on the event loop, with a
    // progress dialog once it takes a while, and reports on the status line;
    // nullptr when one is running already.
    DeckExport* exportPdfTo(const QString& path);
    DeckExport* printTo(std::unique_ptr<QPrinter> printer);
    DeckExport* exportSlidePngTo(const QString& path, QSize size);
    DeckExport* exportPresentationTo(const QString& path, DeckExport::FileFormat format);
    // The title the presentation is exported under.
    QString exportTitle() const;

    // Import (window/importcommands.cpp): a .pptx or .odp file, chosen or
    // dropped on the window, becomes a new presentation on the service with
    // its pictures, and is opened; the status line says what was carried
    // and what was left out. nullptr when an import is under way already.
    void importPresentation();
    ServiceImport* importPresentationFrom(const QString& path);

signals:
    // An export started or ended; one runs at a time.
    void exportRunningChanged(bool running);

public:
    // Unsaved changes, undo and recovery (window/unsavedchanges.cpp)
    // True while the Deck differs from what the service last stored.
    bool isModified() const;
    void undo();
    void redo();
    // Runs proceed once the open presentation's edits may be dropped: at once
    // when there are none, otherwise after asking to save (and once that save
    // is stored) or to discard them; cancelled runs when the user keeps them.
    void whenDiscardable(const std::function<void()>& proceed,
                         const std::function<void()>& cancelled = {});
    // Closes the window as the window's close button does, asking about
    // unsaved edits, and once it is closed ends the program, with any show
    // still open.
    void quit();
    // Keeps the presentation's unsaved edits on disk.
    RecoveryKeeper recovery;

    // The window's state, shared by the subsystems above.
    Account& account;
    QNetworkAccessManager* net; // the service connection's, not the window's own
    DocumentClient* documents;
    // The list, the open presentation and what is done with them.
    DocumentController* controller;
    QComboBox* docPicker;
    QListWidget* slideList;
    QGraphicsScene* scene;
    QGraphicsView* view;
    // The same view: fits the slide and edits on it (window/canvasview.cpp).
    CanvasView* canvas;
    // Finding and replacing over the canvas (window/findbar.cpp).
    FindBar* findBar = nullptr;
    QLabel* status;
    QLabel* transLabel;
    int colorIdx;
    // Working together (window/livecollaboration.cpp): the service's events
    // about the open presentation, the bar that tells of what others did,
    // and who else has it open.
    DocumentEvents* events = nullptr;
    NoticeBar* noticeBar = nullptr;
    PresenceBadge* presence = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The window's side of the document controller (window/documentactions.cpp):
    // questions asked with boxes over the window, the picker following the
    // list and the open presentation.
    void connectDocuments();
    void followControllerInPicker();
    void fillPicker();
    int openDocIndex() const;
    void selectOpenDocInPicker();
    DocumentQuestionBoxes questions;

    // Unsaved changes (window/unsavedchanges.cpp)
    void showModified();
    void onNewDeckClicked();
    bool closeApproved = false;
    bool quitting = false;
    bool inCloseEvent = false;

    // Naming and finding (window/pickeractions.cpp)
    QPointer<QWidget> titleEditor;
    QPointer<QDialog> openDialog;
    QPointer<QDialog> shareDialog;

    // The frame's part in following the presentation (window/slidelist.cpp).
    void observePresentation();
    // The slide list's keys, right-click menu and row drags
    // (window/slidelistcommands.cpp).
    void setUpSlideList();
    void showCurrentTransition();
    void onPickerChanged();
    // The speaker notes under the canvas, which observe the presentation.
    QDockWidget* m_notesDock = nullptr;
    // Import (window/importcommands.cpp): made on the first import; the
    // summary waits for the imported presentation (by id) to be open.
    void openImported(const QString& id, const QString& title, const QString& summary);
    // A .pptx or .odp file dropped anywhere on the window is imported.
    void acceptPresentationDrops();
    ServiceImport* importer = nullptr;
    std::pair<QString, QString> importedSummary;
    // Export (window/exportcommands.cpp)
    DeckExport* runExport(DeckExport* job, const QString& doneText);
    QPointer<DeckExport> runningExport;

    // Keyboard focus (window/keyboardfocus.cpp): the Tab order top to
    // bottom, and F6 / Shift+F6 from pane to pane.
    struct FocusPane {
        QWidget* area;   // holds the focus while the pane has it
        QWidget* target; // takes the focus when the pane is chosen
    };
    QList<FocusPane> focusPanes() const;
    void cycleFocus(bool forward);
    void orderFocusChain();
    void addPaneKeys();
    QToolBar* m_toolBar = nullptr;
    // The "Layouts" tool bar beside the main one (window/layoutsbar.cpp).
    void addLayoutsBar();
    QToolBar* m_layoutsBar = nullptr;
    QTabWidget* m_ribbon = nullptr;

    void followOthers(NoticeBar* bar, PresenceBadge* badge);
    void askOwnName();
    void showConflicts(const QString& by, const QList<DeckConflict>& conflicts);
    bool ownNameAsked = false;

    // Makes the actions, some of which run the handlers above.
    friend struct EditorActions;
    void onDriveClicked();
};
