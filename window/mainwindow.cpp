#include "window/mainwindow.h"

#include "account/drivedialog.h"
#include "account/profilemenu.h"
#include "document/serviceconnection.h"
#include "document/session.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), net(ServiceConnection::shared().manager()),
      documents(new DocumentClient(ServiceConnection::shared(), this)), docPicker(nullptr),
      slideList(nullptr), scene(nullptr), view(nullptr), status(nullptr), transLabel(nullptr),
      cur(0), selEl(-1), colorIdx(0), rendering(false) {
    setWindowTitle(QStringLiteral("Velmora Zarovu"));
    resize(1080, 700);

    deck = newDeckObject();

    QToolBar* bar = addToolBar(QStringLiteral("Main"));
    bar->addWidget(new QLabel(QStringLiteral(" Velmora Zarovu   ")));
    docPicker = new QComboBox;
    docPicker->setObjectName(QStringLiteral("docPicker"));
    docPicker->setMinimumWidth(220);
    bar->addWidget(docPicker);
    connect(bar->addAction(QStringLiteral("New Deck")), &QAction::triggered, this,
            &MainWindow::newDeck);
    connect(bar->addAction(QStringLiteral("Save")), &QAction::triggered, this, &MainWindow::save);
    status = new QLabel;
    status->setObjectName(QStringLiteral("status"));
    bar->addWidget(status);
    auto* drive = new QPushButton(QStringLiteral("Drive"));
    drive->setToolTip(QStringLiteral("Open from / save to your Stowra"));
    connect(drive, &QPushButton::clicked, this, &MainWindow::onDriveClicked);
    bar->addWidget(drive);
    bar->addWidget(ProfileMenu::makeButton(this, QStringLiteral("Zarovu"), QStringLiteral("zarovu"),
                                           QStringLiteral(ZAROVU_VERSION)));

    auto* dock = new QDockWidget(QStringLiteral("Zarovu"), this);
    slideList = new QListWidget;
    slideList->setObjectName(QStringLiteral("slideList"));
    dock->setWidget(slideList);
    dock->setFixedWidth(150);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    scene = new QGraphicsScene(0, 0, 960, 540, this);
    view = new QGraphicsView(scene);
    view->setBackgroundBrush(QBrush(QColor(QStringLiteral("#e9ebee"))));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildRibbon(), 0);
    layout->addWidget(view, 1);
    setCentralWidget(central);

    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::onSceneSelectionChanged);
    connect(slideList, &QListWidget::currentRowChanged, this, &MainWindow::onSlideRowChanged);
    connect(docPicker, &QComboBox::currentIndexChanged, this, &MainWindow::onPickerChanged);

    connectDocuments();
    refreshList(true);
}

MainWindow::~MainWindow() {
    // Qt deletes the scene only after this object has stopped being a
    // MainWindow; clearing it then deselects the selected item, which must
    // not reach the selection handler.
    scene->disconnect(this);
}

QString MainWindow::base() const {
    return Session::apiBase();
}

void MainWindow::onPickerChanged() {
    const QString id = docPicker->currentData(Qt::UserRole).toString();
    if (id.isEmpty() || id == docId)
        return;
    openDoc(id);
}

void MainWindow::onDriveClicked() {
    DriveDialog::show(this, QStringLiteral("zarovu"), docId, docPicker->currentText(),
                      [this](QString id) {
                          refreshList(false);
                          openDoc(id);
                      });
}
