#pragma once

#include "document/deck.h"
#include "window/picturecache.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QString>

class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QListWidget;
class QNetworkAccessManager;

// The editor window. It holds the open presentation (the Deck with the
// current-slide and selected-element indices) and the frame around it. Its
// member functions live in the unit of the subsystem they belong to: the
// editing primitives and the service client under document/, the canvas and
// the ribbon under window/, the show under show/.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The service base URL, as Session::apiBase computes it.
    QString base() const;

    // Frame (mainwindow.cpp, slidelist.cpp)
    void renderList();

    // Editing primitives (document/deckediting.cpp)
    QJsonArray slides() const;
    void withCur(const SlideEdit& fn);
    void withSelEl(const SlideEdit& fn);
    void addElement(const QJsonObject& el);

    // Document service client (document/documentclient.cpp)
    void refreshList(bool openFirst);
    void openDoc(const QString& id);
    void newDeck();
    void save();

    // Canvas (window/canvas.cpp)
    void renderSlide();
    // Pictures decoded at their drawn size, kept between redraws.
    PictureCache pictures;

    // Ribbon (window/ribbon.cpp)
    QWidget* buildRibbon();

    // Slide show (show/)
    void startShow(int from);

    // The window's state, shared by the subsystems above.
    QNetworkAccessManager* net;
    QComboBox* docPicker;
    QListWidget* slideList;
    QGraphicsScene* scene;
    QGraphicsView* view;
    QLabel* status;
    QLabel* transLabel;
    QString docId;
    QJsonObject deck;
    int cur;
    int selEl;
    int colorIdx;
    bool rendering;

private:
    void onSceneSelectionChanged();
    void onSlideRowChanged(int row);
    void onPickerChanged();
    void onDriveClicked();
};
