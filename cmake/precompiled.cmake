# Precompiled headers: most of a source file's compile time here is spent
# parsing the same Qt headers. Each library precompiles the set its sources
# use, and every test reuses one of two shared sets, so the headers are parsed
# once a build rather than once a file. Turn ZAROVU_PCH off to check that a
# file includes everything it needs.
option(ZAROVU_PCH "Precompile the common Qt headers" ON)

set(ZAROVU_PCH_CORE
    <QByteArray> <QDir> <QFile> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
    <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QUrl> <QVariant>
    <functional> <memory> <optional>)
set(ZAROVU_PCH_NETWORK ${ZAROVU_PCH_CORE}
    <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>)
set(ZAROVU_PCH_WIDGETS ${ZAROVU_PCH_NETWORK}
    <QAction> <QApplication> <QComboBox> <QGraphicsItem> <QGraphicsScene> <QGraphicsView>
    <QImage> <QLabel> <QListWidget> <QMenu> <QPainter> <QPixmap> <QPushButton> <QToolButton>
    <QWidget>)
set(ZAROVU_PCH_TEST <QSignalSpy> <QTemporaryDir> <QTest>)

function(zarovu_precompile target)
    if(ZAROVU_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Whether a target links Qt Widgets, directly or through the project's own
# libraries. Tests are sorted by it, since the two shared header sets are
# compiled with and without the widget definitions.
function(zarovu_links_widgets out)
    set(pending ${ARGN})
    set(seen)
    set(found FALSE)
    while(pending)
        list(POP_FRONT pending lib)
        if(lib STREQUAL "Qt6::Widgets")
            set(found TRUE)
            break()
        endif()
        if(NOT TARGET ${lib} OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        get_target_property(imported ${lib} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(libs ${lib} LINK_LIBRARIES)
        get_target_property(ilibs ${lib} INTERFACE_LINK_LIBRARIES)
        foreach(l ${libs} ${ilibs})
            if(l)
                list(APPEND pending ${l})
            endif()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
