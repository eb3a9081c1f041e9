#pragma once

#include "document/deck.h"
#include "document/documentclient.h"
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
// member functions are glue over the widget-free layer under document/; they
// live in the unit of the subsystem they belong to: the frame, canvas, ribbon
// and document actions under window/, the show under show/.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The service base URL, as Session::apiBase computes it.
    QString base() const;

    // Frame (mainwindow.cpp, slidelist.cpp)
    void renderList();

    // Editing primitives (window/deckediting.cpp)
    QJsonArray slides() const;
    // Every edit replaces the Deck through here.
    void changeDeck(const QJsonObject& next);
    void withCur(const SlideEdit& fn);
    void withSelEl(const SlideEdit& fn);
    void addElement(const QJsonObject& el);

    // Document service client (window/documentactions.cpp)
    void refreshList(bool openFirst);
    void openDoc(const QString& id);
    void newDeck();
    void save();

    // Canvas (window/canvas.cpp)
    void renderSlide();
    // Names transition in the ribbon's transition label, when there is one.
    void showTransition(const QString& transition);
    // Pictures decoded at their drawn size, kept between redraws.
    PictureCache pictures;

    // Ribbon (window/ribbon.cpp)
    QWidget* buildRibbon();

    // Ribbon parts (window/ribbon.cpp): one group of buttons over its caption,
    // whose label is handed out through captionLabel when given; one tab page
    // of groups packed to the left.
    static QWidget* makeGroup(const QString& caption, const QList<QWidget*>& widgets,
                              QLabel** captionLabel = nullptr);
    static QWidget* makePage(const QList<QWidget*>& groups);
    // Slide commands (window/slidecommands.cpp)
    void addSlide();
    void duplicateSlide();
    void deleteSlide();
    void moveSlideUp();
    void moveSlideDown();
    // Formatting commands on the selected element (window/formatcommands.cpp)
    void toggleBold();
    void growFont();
    void shrinkFont();
    void nextColor();
    // Insert commands (window/insertcommands.cpp)
    void insertTextBox();
    void insertRectangle();
    void insertEllipse();
    void insertLine();
    void insertPicture();
    // Design, transition and show commands (window/designcommands.cpp)
    void applyTheme(const QString& color);
    void setBackground(const QString& color);
    void setTransition(const QString& name);
    void showFromStart();
    void showFromCurrent();

    // Slide show (show/)
    void startShow(int from);

    // The window's state, shared by the subsystems above.
    QNetworkAccessManager* net; // the service connection's, not the window's own
    DocumentClient* documents;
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
    // Document service client (window/documentactions.cpp)
    void connectDocuments();
    void onListed(const QList<DocEntry>& entries, bool openFirst);
    void onOpened(const QString& id, const QJsonObject& content);
    void onCreated(const QString& id, const QJsonObject& content, bool bySave);
    void onSaved(const QString& id, const QJsonObject& content);
    void onDocumentFailed(DocumentClient::Operation operation, const QString& id,
                          const ServiceReply& reply);
    int openDocIndex() const;
    void selectOpenDocInPicker();
    QString openDocTitle() const;

    void onSceneSelectionChanged();
    void onSlideRowChanged(int row);
    void onPickerChanged();
    void onDriveClicked();
};
