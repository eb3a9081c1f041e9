#include "window/mainwindow.h"

#include "account/drivedialog.h"
#include "account/profilemenu.h"
#include "document/account.h"
#include "document/documentcontroller.h"
#include "document/savewatch.h"
#include "document/serviceconnection.h"
#include "render/pictureitem.h"
#include "spelling/spellingsession.h"
#include "window/canvasspelling.h"
#include "window/canvasview.h"
#include "window/docpicker.h"
#include "window/findbar.h"
#include "window/formatbar.h"
#include "window/languagemenu.h"
#include "window/notesdock.h"
#include "window/noticebar.h"
#include "window/presencebadge.h"
#include "window/slidelistview.h"
#include "window/statuslabel.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

MainWindow::MainWindow(Account& account, QWidget* parent)
    : QMainWindow(parent),
      storedPictures(new StoredPictures(account.connection(), QString(), this)),
      pictureUploads(new PictureUploads(account.connection(), this)),
      thumbnails(pictures, kSlideThumbnailSize),
      recovery(m_presentation, [this] { return base(); }), account(account),
      net(account.connection().manager()),
      documents(new DocumentClient(account.connection(), this)),
      controller(new DocumentController(
          m_presentation, *documents, *pictureUploads, recovery, [this] { return base(); }, this)),
      docPicker(nullptr), slideList(nullptr), scene(nullptr), view(nullptr), canvas(nullptr),
      status(nullptr), transLabel(nullptr), colorIdx(0), questions(this) {
    setWindowTitle(QStringLiteral("Velmora Zarovu"));
    resize(1080, 700);

    // The list goes out first: the network thread sends it while the window
    // is built (at start-up, as soon as the token is known), so its answer
    // is waiting when the event loop starts.
    connectDocuments();
    refreshList(true);

    editorActions = EditorActions::make(*this);
    QToolBar* bar = addToolBar(tr("Main"));
    m_toolBar = bar;
    bar->addWidget(new QLabel(QStringLiteral(" Velmora Zarovu   ")));
    auto* picker = new DocPicker;
    docPicker = picker;
    docPicker->setObjectName(QStringLiteral("docPicker"));
    docPicker->setMinimumWidth(220);
    // Its context menu, and F2 while it has the focus.
    docPicker->addActions({editorActions.renamePresentation, editorActions.deletePresentation,
                           editorActions.openPresentation, editorActions.sharePresentation,
                           editorActions.importPresentation});
    docPicker->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(picker, &DocPicker::renameRequested, editorActions.renamePresentation,
            &QAction::trigger);
    bar->addWidget(docPicker);
    bar->addAction(editorActions.newDeck);
    bar->addAction(editorActions.save);
    bar->addWidget(editorActions.makeExportButton());
    status = new StatusLabel;
    status->setObjectName(QStringLiteral("status"));
    bar->addWidget(status);
    auto* others = new PresenceBadge;
    others->setShownBy(bar->addWidget(others));
    auto* drive = new QPushButton(tr("Drive"));
    drive->setToolTip(tr("Open from / save to your Stowra"));
    connect(drive, &QPushButton::clicked, this, command(&MainWindow::onDriveClicked));
    bar->addWidget(drive);
    QWidget* accountButton =
        ProfileMenu::makeButton(this, account, QStringLiteral("Zarovu"), QStringLiteral("zarovu"),
                                QStringLiteral(ZAROVU_VERSION));
    // Quit sits last, under "Sign out": both end the session here.
    if (auto* button = qobject_cast<QToolButton*>(accountButton); button && button->menu()) {
        QMenu* menu = button->menu();
        // The open presentation's part, under who is signed in.
        const QList<QAction*> items = menu->actions();
        const auto firstSeparator =
            std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); });
        QAction* before = firstSeparator == items.end() ? nullptr : *firstSeparator;
        menu->insertSection(before, tr("Presentation"));
        menu->insertAction(before, editorActions.sharePresentation);
        menu->insertAction(before, editorActions.importPresentation);
        menu->addAction(editorActions.quit);
    }
    bar->addWidget(accountButton);
    addLayoutsBar();

    auto* dock = new QDockWidget(QStringLiteral("Zarovu"), this);
    auto* list = new SlideListView;
    list->showThumbnails(&thumbnails);
    slideList = list;
    slideList->setObjectName(QStringLiteral("slideList"));
    dock->setWidget(slideList);
    dock->setFixedWidth(150);
    // The slide list leads the window: on the right in a right-to-left
    // language.
    addDockWidget(isRightToLeft() ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, dock);
    m_notesDock = NotesDock::add(*this, m_presentation,
                                 {editorActions.presenterView, editorActions.useSecondScreen});

    scene = new QGraphicsScene(0, 0, 960, 540, this);
    pictures.setStoredPictures(storedPictures);
    pictureUploads->setStoredPictures(storedPictures);
    showDecodedPictures(scene, pictures);
    canvas = new CanvasView(m_presentation, pictures, scene);
    canvas->useActions({editorActions.cutElements, editorActions.copyElements,
                        editorActions.pasteElements, editorActions.duplicateElements,
                        editorActions.deleteElements, editorActions.bringToFront,
                        editorActions.bringForward, editorActions.sendBackward,
                        editorActions.sendToBack, editorActions.selectAllElements});
    // The formatting keys act while the canvas (or its text editor) has the focus.
    canvas->addActions(editorActions.textGroup());
    view = canvas;
    new CanvasSpelling(*canvas, m_presentation, SpellingSession::shared());
    connect(canvas, &CanvasView::reported, status, &QLabel::setText);
    view->setBackgroundBrush(QBrush(QColor(QStringLiteral("#e9ebee"))));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildRibbon(), 0);
    auto* notices = new NoticeBar;
    layout->addWidget(notices, 0);
    layout->addWidget(view, 1);
    // The text formatting bar starts a second row, the layouts beside it.
    auto* formatBar = new FormatBar(*this);
    insertToolBarBreak(m_layoutsBar);
    insertToolBar(m_layoutsBar, formatBar);
    setCentralWidget(central);
    findBar = new FindBar(*this);
    // The language spelling checks against, at the end of the ribbon's tabs.
    m_ribbon->setCornerWidget(
        LanguageMenu::makeButton(m_presentation, SpellingSession::shared().dictionaries()),
        Qt::TopRightCorner);
    followOthers(notices, others);

    observePresentation();
    followControllerInPicker();
    setUpSlideList();
    connect(docPicker, &QComboBox::currentIndexChanged, this, &MainWindow::onPickerChanged);

    // Sign-out leaves the presentation like closing does: asked about first.
    connect(&account, &Account::signOutRequested, this, [this, signingOut = &account] {
        whenDiscardable([signingOut] { signingOut->signOut(); });
    });
    editorActions.follow(*this);
    // Text being typed is kept for recovery like an edit of the Deck. The
    // editor closes before its text reaches the Deck: the keeper looks once
    // the commit (or Escape) is done, so typed text is never off the disk.
    recovery.setPending([this] { return canvas->deckWithTyping(); });
    connect(canvas, &CanvasView::typingChanged, &recovery, &RecoveryKeeper::pendingChanged);
    connect(canvas, &CanvasView::textEditingChanged, &recovery, &RecoveryKeeper::pendingEnded,
            Qt::QueuedConnection);
    addPaneKeys();
    orderFocusChain();
    acceptPresentationDrops();
}

MainWindow::~MainWindow() {
    // Qt deletes the scene only after this object has stopped being a
    // MainWindow; clearing it then deselects the selected item, which must
    // not reach the canvas. The canvas goes first, while the presentation it
    // observes is still here.
    scene->disconnect();
    recovery.setPending({});
    // A title still being typed is not stored once the window goes (closing
    // it first commits the title while the window is still whole), and
    // nothing the service still answers reaches the presentation gone by
    // then.
    delete titleEditor;
    delete controller;
    controller = nullptr;
    delete takeCentralWidget();
    // The notes too: a pane with the focus hears of losing it as the window
    // goes, which must not reach the presentation gone by then.
    delete m_notesDock;
}

QString MainWindow::base() const {
    return account.base();
}

void MainWindow::runCommand(const std::function<void()>& command) {
    canvas->commitText();
    command();
}

std::function<void()> MainWindow::command(void (MainWindow::*run)()) {
    return [this, run] { runCommand([this, run] { (this->*run)(); }); };
}

void MainWindow::onPickerChanged() {
    const QString id = docPicker->currentData(Qt::UserRole).toString();
    if (id.isEmpty() || id == m_presentation.id())
        return;
    whenDiscardable([this, id] { openDoc(id); }, [this] { selectOpenDocInPicker(); });
}

void MainWindow::onDriveClicked() {
    // The dialog's work ends with the window, but a save or a question the
    // window runs for it may answer after the window has gone.
    const QPointer<MainWindow> self(this);
    DriveDialog::Window hooks;
    hooks.saveFirst = [self](const QString& id, std::function<void(bool)> done) {
        // Only the presentation the dialog was opened on, once the service
        // knows it: a new one still being created has no id to copy yet.
        if (!self || id != self->m_presentation.id() || self->documents->createPending())
            return done(false);
        // Shared to view only, there is nothing this editor could store: the
        // copy is of what the service holds.
        if (self->m_presentation.isReadOnly())
            return done(true);
        whenSaveSettles(*self->documents, id, std::move(done));
        self->save();
    };
    hooks.report = [self](const QString& text) {
        if (self)
            self->status->setText(text);
    };
    hooks.beforeImport = [self](const std::function<void()>& importNow,
                                const std::function<void()>& keep) {
        if (self)
            self->whenDiscardable(importNow, keep);
    };
    DriveDialog::show(
        this, account.connection(), QStringLiteral("zarovu"), m_presentation.id(),
        docPicker->currentText(),
        [self](QString id) {
            if (!self)
                return;
            self->refreshList(false);
            self->openDoc(id);
        },
        hooks);
}
